// The Tool of IGESBasic_SubfigureDef: reads, writes, lists, checks, copies and dumps it.
#ifndef IGESBasic_ToolSubfigureDef_HeaderFile
#define IGESBasic_ToolSubfigureDef_HeaderFile

#include <IGESBasic_SubfigureDef.hxx>
#include <IGESData_DirChecker.hxx>
#include <IGESData_IGESDumper.hxx>
#include <IGESData_IGESReaderData.hxx>
#include <IGESData_IGESWriter.hxx>
#include <IGESData_ParamReader.hxx>
#include <Interface_CopyTool.hxx>
#include <Interface_EntityIterator.hxx>
#include <Interface_ShareTool.hxx>

class IGESBasic_ToolSubfigureDef
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT IGESBasic_ToolSubfigureDef();

  Standard_EXPORT void ReadOwnParams(const Handle(IGESBasic_SubfigureDef)&        theEnt,
                                     const Handle(IGESData_IGESReaderData)& theIR,
                                     IGESData_ParamReader&                  thePR) const;
  Standard_EXPORT void WriteOwnParams(const Handle(IGESBasic_SubfigureDef)& theEnt, IGESData_IGESWriter& theIW) const;
  Standard_EXPORT void OwnShared(const Handle(IGESBasic_SubfigureDef)& theEnt, Interface_EntityIterator& theIter) const;
  Standard_EXPORT IGESData_DirChecker DirChecker(const Handle(IGESBasic_SubfigureDef)& theEnt) const;
  Standard_EXPORT void OwnCheck(const Handle(IGESBasic_SubfigureDef)& theEnt,
                                const Interface_ShareTool&  theShares,
                                Handle(Interface_Check)&    theCheck) const;
  Standard_EXPORT void OwnCopy(const Handle(IGESBasic_SubfigureDef)& theFrom,
                               const Handle(IGESBasic_SubfigureDef)& theTo,
                               Interface_CopyTool&         theTC) const;
  Standard_EXPORT void OwnDump(const Handle(IGESBasic_SubfigureDef)&      theEnt,
                               const IGESData_IGESDumper&       theDumper,
                               const Handle(Message_Messenger)& theS,
                               const Standard_Integer           theLevel) const;
};

#endif
