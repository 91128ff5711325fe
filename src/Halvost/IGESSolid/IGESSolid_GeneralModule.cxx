#include <IGESSolid_GeneralModule.hxx>

#include <IGESSolid_ToolTable.hxx>
#include <Interface_Category.hxx>

IMPLEMENT_STANDARD_RTTI(IGESSolid_GeneralModule, IGESData_GeneralModule)

IGESSolid_GeneralModule::IGESSolid_GeneralModule() {}

Standard_Boolean IGESSolid_GeneralModule::NewVoid(const Standard_Integer      theCN,
                                                  Handle(Standard_Transient)& theEnt) const
{
  return IGESSolid_ToolTable::NewVoid(theCN, theEnt);
}

Standard_Integer IGESSolid_GeneralModule::CategoryNumber(const Standard_Integer,
                                                         const Handle(Standard_Transient)&,
                                                         const Interface_ShareTool&) const
{
  return Interface_Category::Number("Shape");
}

void IGESSolid_GeneralModule::OwnSharedCase(const Standard_Integer             theCN,
                                            const Handle(IGESData_IGESEntity)& theEnt,
                                            Interface_EntityIterator&          theIter) const
{
  IGESSolid_ToolTable::OwnShared(theCN, theEnt, theIter);
}

IGESData_DirChecker IGESSolid_GeneralModule::DirChecker(const Standard_Integer             theCN,
                                                        const Handle(IGESData_IGESEntity)& theEnt) const
{
  return IGESSolid_ToolTable::DirChecker(theCN, theEnt);
}

void IGESSolid_GeneralModule::OwnCheckCase(const Standard_Integer             theCN,
                                           const Handle(IGESData_IGESEntity)& theEnt,
                                           const Interface_ShareTool&         theShares,
                                           Handle(Interface_Check)&           theCheck) const
{
  IGESSolid_ToolTable::OwnCheck(theCN, theEnt, theShares, theCheck);
}

void IGESSolid_GeneralModule::OwnCopyCase(const Standard_Integer             theCN,
                                          const Handle(IGESData_IGESEntity)& theEntFrom,
                                          const Handle(IGESData_IGESEntity)& theEntTo,
                                          Interface_CopyTool&                theTC) const
{
  IGESSolid_ToolTable::OwnCopy(theCN, theEntFrom, theEntTo, theTC);
}
