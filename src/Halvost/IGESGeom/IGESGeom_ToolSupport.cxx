#include <IGESGeom_ToolSupport.hxx>

Standard_Boolean IGESGeom_ToolSupport::ReadRef(IGESData_ParamReader&                  thePR,
                                               const Handle(IGESData_IGESReaderData)& theIR,
                                               const Standard_CString                 theKey,
                                               Handle(IGESData_IGESEntity)&           theEnt,
                                               const Standard_Boolean                 theNullAllowed)
{
  IGESData_Status        aStatus = IGESData_EntityOK;
  const Standard_Boolean aRes    = thePR.ReadEntity(theIR, thePR.Current(), aStatus, theEnt, theNullAllowed);
  if (!aRes)
  {
    theEnt.Nullify();
    IGESGeom_ToolHelpers::SendReferenceFail(thePR, theKey, aStatus);
  }
  return aRes;
}

Standard_Boolean IGESGeom_ToolSupport::Fits(const IGESData_ParamReader& thePR, const long long theNeed)
{
  const long long aLeft = static_cast<long long>(thePR.NbParams()) - thePR.CurrentNumber() + 1;
  return theNeed >= 0 && theNeed <= (aLeft > 0 ? aLeft : 0);
}

void IGESGeom_ToolSupport::DumpRef(const IGESData_IGESDumper&         theDumper,
                                   const Handle(Message_Messenger)&   theS,
                                   const Standard_Integer             theLevel,
                                   const Handle(IGESData_IGESEntity)& theEnt)
{
  theDumper.Dump(theEnt, theS, theLevel > 4 ? 1 : 0, -1);
}

IGESData_DirChecker IGESGeom_ToolSupport::GeometryChecker(const Standard_Integer theType,
                                                          const Standard_Integer theLow,
                                                          const Standard_Integer theUp)
{
  IGESData_DirChecker aDC(theType, theLow, theUp);
  aDC.Structure(IGESData_DefTypeVoid);
  aDC.LineFont(IGESData_DefTypeAny);
  aDC.Color(IGESData_DefTypeAny);
  aDC.HierarchyStatusIgnored();
  return aDC;
}
