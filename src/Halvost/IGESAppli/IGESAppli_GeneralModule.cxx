#include <IGESAppli_GeneralModule.hxx>

#include <IGESAppli_ToolTable.hxx>
#include <Interface_Category.hxx>

IMPLEMENT_STANDARD_RTTI(IGESAppli_GeneralModule, IGESData_GeneralModule)

IGESAppli_GeneralModule::IGESAppli_GeneralModule() {}

Standard_Boolean IGESAppli_GeneralModule::NewVoid(const Standard_Integer      theCN,
                                                  Handle(Standard_Transient)& theEnt) const
{
  return IGESAppli_ToolTable::NewVoid(theCN, theEnt);
}

Standard_Integer IGESAppli_GeneralModule::CategoryNumber(const Standard_Integer theCN,
                                                         const Handle(Standard_Transient)&,
                                                         const Interface_ShareTool&) const
{
  switch (theCN)
  {
    case 4:
    case 5:
    case 17: return Interface_Category::Number("Piping");
    case 2:
    case 3:
    case 9:
    case 10:
    case 11:
    case 12: return Interface_Category::Number("FEA");
    default: return Interface_Category::Number("Professional");
  }
}

void IGESAppli_GeneralModule::OwnSharedCase(const Standard_Integer             theCN,
                                            const Handle(IGESData_IGESEntity)& theEnt,
                                            Interface_EntityIterator&          theIter) const
{
  IGESAppli_ToolTable::OwnShared(theCN, theEnt, theIter);
}

IGESData_DirChecker IGESAppli_GeneralModule::DirChecker(const Standard_Integer             theCN,
                                                        const Handle(IGESData_IGESEntity)& theEnt) const
{
  return IGESAppli_ToolTable::DirChecker(theCN, theEnt);
}

void IGESAppli_GeneralModule::OwnCheckCase(const Standard_Integer             theCN,
                                           const Handle(IGESData_IGESEntity)& theEnt,
                                           const Interface_ShareTool&         theShares,
                                           Handle(Interface_Check)&           theCheck) const
{
  IGESAppli_ToolTable::OwnCheck(theCN, theEnt, theShares, theCheck);
}

void IGESAppli_GeneralModule::OwnCopyCase(const Standard_Integer             theCN,
                                          const Handle(IGESData_IGESEntity)& theEntFrom,
                                          const Handle(IGESData_IGESEntity)& theEntTo,
                                          Interface_CopyTool&                theTC) const
{
  IGESAppli_ToolTable::OwnCopy(theCN, theEntFrom, theEntTo, theTC);
}

