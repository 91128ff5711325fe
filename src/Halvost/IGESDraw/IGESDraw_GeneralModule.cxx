#include <IGESDraw_GeneralModule.hxx>

#include <IGESDraw_ToolTable.hxx>
#include <Interface_Category.hxx>

IMPLEMENT_STANDARD_RTTI(IGESDraw_GeneralModule, IGESData_GeneralModule)

IGESDraw_GeneralModule::IGESDraw_GeneralModule() {}

Standard_Boolean IGESDraw_GeneralModule::NewVoid(const Standard_Integer theCN, Handle(Standard_Transient)& theEnt) const
{
  return IGESDraw_ToolTable::NewVoid(theCN, theEnt);
}

Standard_Integer IGESDraw_GeneralModule::CategoryNumber(const Standard_Integer theCN,
                                                        const Handle(Standard_Transient)&,
                                                        const Interface_ShareTool&) const
{
  switch (theCN)
  {
    case 1:
    case 2:
    case 10: return Interface_Category::Number("Structure");
    case 9: return Interface_Category::Number("Auxiliary");
    default: return Interface_Category::Number("Drawing");
  }
}

void IGESDraw_GeneralModule::OwnSharedCase(const Standard_Integer             theCN,
                                           const Handle(IGESData_IGESEntity)& theEnt,
                                           Interface_EntityIterator&          theIter) const
{
  IGESDraw_ToolTable::OwnShared(theCN, theEnt, theIter);
}

void IGESDraw_GeneralModule::OwnImpliedCase(const Standard_Integer             theCN,
                                            const Handle(IGESData_IGESEntity)& theEnt,
                                            Interface_EntityIterator&          theIter) const
{
  IGESDraw_ToolTable::OwnImplied(theCN, theEnt, theIter);
}

IGESData_DirChecker IGESDraw_GeneralModule::DirChecker(const Standard_Integer             theCN,
                                                       const Handle(IGESData_IGESEntity)& theEnt) const
{
  return IGESDraw_ToolTable::DirChecker(theCN, theEnt);
}

void IGESDraw_GeneralModule::OwnCheckCase(const Standard_Integer             theCN,
                                          const Handle(IGESData_IGESEntity)& theEnt,
                                          const Interface_ShareTool&         theShares,
                                          Handle(Interface_Check)&           theCheck) const
{
  IGESDraw_ToolTable::OwnCheck(theCN, theEnt, theShares, theCheck);
}

void IGESDraw_GeneralModule::OwnCopyCase(const Standard_Integer             theCN,
                                         const Handle(IGESData_IGESEntity)& theEntFrom,
                                         const Handle(IGESData_IGESEntity)& theEntTo,
                                         Interface_CopyTool&                theTC) const
{
  IGESDraw_ToolTable::OwnCopy(theCN, theEntFrom, theEntTo, theTC);
}

void IGESDraw_GeneralModule::OwnRenewCase(const Standard_Integer             theCN,
                                          const Handle(IGESData_IGESEntity)& theEntFrom,
                                          const Handle(IGESData_IGESEntity)& theEntTo,
                                          const Interface_CopyTool&          theTC) const
{
  IGESDraw_ToolTable::OwnRenew(theCN, theEntFrom, theEntTo, theTC);
}

void IGESDraw_GeneralModule::OwnDeleteCase(const Standard_Integer             theCN,
                                           const Handle(IGESData_IGESEntity)& theEnt) const
{
  IGESDraw_ToolTable::OwnWhenDelete(theCN, theEnt);
}
