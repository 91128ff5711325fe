#include <IGESDimen_GeneralModule.hxx>

#include <IGESDimen_ToolTable.hxx>
#include <Interface_Category.hxx>

IMPLEMENT_STANDARD_RTTI(IGESDimen_GeneralModule, IGESData_GeneralModule)

IGESDimen_GeneralModule::IGESDimen_GeneralModule() {}

Standard_Boolean IGESDimen_GeneralModule::NewVoid(const Standard_Integer theCN, Handle(Standard_Transient)& theEnt) const
{
  return IGESDimen_ToolTable::NewVoid(theCN, theEnt);
}

Standard_Integer IGESDimen_GeneralModule::CategoryNumber(const Standard_Integer,
                                                         const Handle(Standard_Transient)&,
                                                         const Interface_ShareTool&) const
{
  return Interface_Category::Number("Drawing");
}

void IGESDimen_GeneralModule::OwnSharedCase(const Standard_Integer             theCN,
                                            const Handle(IGESData_IGESEntity)& theEnt,
                                            Interface_EntityIterator&          theIter) const
{
  IGESDimen_ToolTable::OwnShared(theCN, theEnt, theIter);
}

IGESData_DirChecker IGESDimen_GeneralModule::DirChecker(const Standard_Integer             theCN,
                                                        const Handle(IGESData_IGESEntity)& theEnt) const
{
  return IGESDimen_ToolTable::DirChecker(theCN, theEnt);
}

void IGESDimen_GeneralModule::OwnCheckCase(const Standard_Integer             theCN,
                                           const Handle(IGESData_IGESEntity)& theEnt,
                                           const Interface_ShareTool&         theShares,
                                           Handle(Interface_Check)&           theCheck) const
{
  IGESDimen_ToolTable::OwnCheck(theCN, theEnt, theShares, theCheck);
}

void IGESDimen_GeneralModule::OwnCopyCase(const Standard_Integer             theCN,
                                          const Handle(IGESData_IGESEntity)& theEntFrom,
                                          const Handle(IGESData_IGESEntity)& theEntTo,
                                          Interface_CopyTool&                theTC) const
{
  IGESDimen_ToolTable::OwnCopy(theCN, theEntFrom, theEntTo, theTC);
}
