// The Tool of IGESBasic_AssocGroupType: reads, writes, lists, checks, corrects, copies and dumps it.
#ifndef IGESBasic_ToolAssocGroupType_HeaderFile
#define IGESBasic_ToolAssocGroupType_HeaderFile

#include <IGESBasic_AssocGroupType.hxx>
#include <IGESData_DirChecker.hxx>
#include <IGESData_IGESDumper.hxx>
#include <IGESData_IGESReaderData.hxx>
#include <IGESData_IGESWriter.hxx>
#include <IGESData_ParamReader.hxx>
#include <Interface_CopyTool.hxx>
#include <Interface_EntityIterator.hxx>
#include <Interface_ShareTool.hxx>

class IGESBasic_ToolAssocGroupType
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT IGESBasic_ToolAssocGroupType();

  Standard_EXPORT void ReadOwnParams(const Handle(IGESBasic_AssocGroupType)&        theEnt,
                                     const Handle(IGESData_IGESReaderData)& theIR,
                                     IGESData_ParamReader&                  thePR) const;
  Standard_EXPORT void WriteOwnParams(const Handle(IGESBasic_AssocGroupType)& theEnt, IGESData_IGESWriter& theIW) const;
  Standard_EXPORT void OwnShared(const Handle(IGESBasic_AssocGroupType)& theEnt, Interface_EntityIterator& theIter) const;
  // Repairs the count tested by OwnCheck; true when it changed the entity.
  Standard_EXPORT Standard_Boolean OwnCorrect(const Handle(IGESBasic_AssocGroupType)& theEnt) const;
  Standard_EXPORT IGESData_DirChecker DirChecker(const Handle(IGESBasic_AssocGroupType)& theEnt) const;
  Standard_EXPORT void OwnCheck(const Handle(IGESBasic_AssocGroupType)& theEnt,
                                const Interface_ShareTool&  theShares,
                                Handle(Interface_Check)&    theCheck) const;
  Standard_EXPORT void OwnCopy(const Handle(IGESBasic_AssocGroupType)& theFrom,
                               const Handle(IGESBasic_AssocGroupType)& theTo,
                               Interface_CopyTool&         theTC) const;
  Standard_EXPORT void OwnDump(const Handle(IGESBasic_AssocGroupType)&      theEnt,
                               const IGESData_IGESDumper&       theDumper,
                               const Handle(Message_Messenger)& theS,
                               const Standard_Integer           theLevel) const;
};

#endif
