// The Tool of IGESBasic_SingleParent: reads, writes, lists, checks, corrects, copies and dumps it.
#ifndef IGESBasic_ToolSingleParent_HeaderFile
#define IGESBasic_ToolSingleParent_HeaderFile

#include <IGESBasic_SingleParent.hxx>
#include <IGESData_DirChecker.hxx>
#include <IGESData_IGESDumper.hxx>
#include <IGESData_IGESReaderData.hxx>
#include <IGESData_IGESWriter.hxx>
#include <IGESData_ParamReader.hxx>
#include <Interface_CopyTool.hxx>
#include <Interface_EntityIterator.hxx>
#include <Interface_ShareTool.hxx>

class IGESBasic_ToolSingleParent
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT IGESBasic_ToolSingleParent();

  Standard_EXPORT void ReadOwnParams(const Handle(IGESBasic_SingleParent)&        theEnt,
                                     const Handle(IGESData_IGESReaderData)& theIR,
                                     IGESData_ParamReader&                  thePR) const;
  Standard_EXPORT void WriteOwnParams(const Handle(IGESBasic_SingleParent)& theEnt, IGESData_IGESWriter& theIW) const;
  Standard_EXPORT void OwnShared(const Handle(IGESBasic_SingleParent)& theEnt, Interface_EntityIterator& theIter) const;
  // Repairs the count tested by OwnCheck; true when it changed the entity.
  Standard_EXPORT Standard_Boolean OwnCorrect(const Handle(IGESBasic_SingleParent)& theEnt) const;
  Standard_EXPORT IGESData_DirChecker DirChecker(const Handle(IGESBasic_SingleParent)& theEnt) const;
  Standard_EXPORT void OwnCheck(const Handle(IGESBasic_SingleParent)& theEnt,
                                const Interface_ShareTool&  theShares,
                                Handle(Interface_Check)&    theCheck) const;
  Standard_EXPORT void OwnCopy(const Handle(IGESBasic_SingleParent)& theFrom,
                               const Handle(IGESBasic_SingleParent)& theTo,
                               Interface_CopyTool&         theTC) const;
  Standard_EXPORT void OwnDump(const Handle(IGESBasic_SingleParent)&      theEnt,
                               const IGESData_IGESDumper&       theDumper,
                               const Handle(Message_Messenger)& theS,
                               const Standard_Integer           theLevel) const;
};

#endif
