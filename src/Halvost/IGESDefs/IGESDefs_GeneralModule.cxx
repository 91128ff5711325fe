#include <IGESDefs_GeneralModule.hxx>

#include <IGESDefs_ToolTable.hxx>
#include <Interface_Category.hxx>

IMPLEMENT_STANDARD_RTTI(IGESDefs_GeneralModule, IGESData_GeneralModule)

IGESDefs_GeneralModule::IGESDefs_GeneralModule() {}

Standard_Boolean IGESDefs_GeneralModule::NewVoid(const Standard_Integer theCN, Handle(Standard_Transient)& theEnt) const
{
  return IGESDefs_ToolTable::NewVoid(theCN, theEnt);
}

Standard_Integer IGESDefs_GeneralModule::CategoryNumber(const Standard_Integer,
                                                        const Handle(Standard_Transient)&,
                                                        const Interface_ShareTool&) const
{
  return Interface_Category::Number("Auxiliary");
}

void IGESDefs_GeneralModule::OwnSharedCase(const Standard_Integer             theCN,
                                           const Handle(IGESData_IGESEntity)& theEnt,
                                           Interface_EntityIterator&          theIter) const
{
  IGESDefs_ToolTable::OwnShared(theCN, theEnt, theIter);
}

IGESData_DirChecker IGESDefs_GeneralModule::DirChecker(const Standard_Integer             theCN,
                                                       const Handle(IGESData_IGESEntity)& theEnt) const
{
  return IGESDefs_ToolTable::DirChecker(theCN, theEnt);
}

void IGESDefs_GeneralModule::OwnCheckCase(const Standard_Integer             theCN,
                                          const Handle(IGESData_IGESEntity)& theEnt,
                                          const Interface_ShareTool&         theShares,
                                          Handle(Interface_Check)&           theCheck) const
{
  IGESDefs_ToolTable::OwnCheck(theCN, theEnt, theShares, theCheck);
}

void IGESDefs_GeneralModule::OwnCopyCase(const Standard_Integer             theCN,
                                         const Handle(IGESData_IGESEntity)& theEntFrom,
                                         const Handle(IGESData_IGESEntity)& theEntTo,
                                         Interface_CopyTool&                theTC) const
{
  IGESDefs_ToolTable::OwnCopy(theCN, theEntFrom, theEntTo, theTC);
}

