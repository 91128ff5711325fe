/*
 * Forwards reference reading, parameter counting and reference dumping unchanged to
 * IGESData_ToolHelpers; only GeometryChecker has steps of its own. The forwarding functions add no
 * test and hand back the helper's result as it is.
 */
#include <IGESGeom_ToolSupport.hxx>

#include <IGESData_ToolHelpers.hxx>

Standard_Boolean IGESGeom_ToolSupport::ReadRef(IGESData_ParamReader&                  thePR,
                                               const Handle(IGESData_IGESReaderData)& theIR,
                                               const Standard_CString                 theKey,
                                               Handle(IGESData_IGESEntity)&           theEnt,
                                               const Standard_Boolean                 theNullAllowed)
{
  return IGESData_ToolHelpers::ReadRef(thePR, theIR, theKey, theEnt, theNullAllowed);
}

Standard_Boolean IGESGeom_ToolSupport::Fits(const IGESData_ParamReader& thePR, const long long theNeed)
{
  return IGESData_ToolHelpers::Fits(thePR, theNeed);
}

void IGESGeom_ToolSupport::DumpRef(const IGESData_IGESDumper&         theDumper,
                                   const Handle(Message_Messenger)&   theS,
                                   const Standard_Integer             theLevel,
                                   const Handle(IGESData_IGESEntity)& theEnt)
{
  IGESData_ToolHelpers::DumpRef(theDumper, theS, theLevel, theEnt);
}

IGESData_DirChecker IGESGeom_ToolSupport::GeometryChecker(const Standard_Integer theType,
                                                          const Standard_Integer theLow,
                                                          const Standard_Integer theUp)
{
  // Built as a local value and returned by value, so each caller has its own checker and may add
  // rules without touching another entity's.
  IGESData_DirChecker aDC(theType, theLow, theUp);
  aDC.Structure(IGESData_DefTypeVoid);
  aDC.LineFont(IGESData_DefTypeAny);
  aDC.Color(IGESData_DefTypeAny);
  // Blank status, subordinate status and use flag get no call here; a Tool that wants them ignored
  // too sets up its own checker, as IGESGeom_ToolTransformationMatrix does.
  aDC.HierarchyStatusIgnored();
  return aDC;
}
