#include <IGESGeom_GeneralModule.hxx>

#include <IGESGeom_ToolTable.hxx>
#include <Interface_Category.hxx>

IMPLEMENT_STANDARD_RTTI(IGESGeom_GeneralModule, IGESData_GeneralModule)

IGESGeom_GeneralModule::IGESGeom_GeneralModule() {}

Standard_Boolean IGESGeom_GeneralModule::NewVoid(const Standard_Integer theCN, Handle(Standard_Transient)& theEnt) const
{
  return IGESGeom_ToolTable::NewVoid(theCN, theEnt);
}

Standard_Integer IGESGeom_GeneralModule::CategoryNumber(const Standard_Integer            theCN,
                                                        const Handle(Standard_Transient)& theEnt,
                                                        const Interface_ShareTool&) const
{
  Standard_CString aName = "Shape";
  if (theCN == 11)
    aName = "Drawing";
  else if (theCN == 22)
    aName = "Auxiliary";
  else if (IGESGeom_ToolTable::HasSymbol(theCN, theEnt))
    aName = "Drawing";
  return Interface_Category::Number(aName);
}

void IGESGeom_GeneralModule::OwnSharedCase(const Standard_Integer             theCN,
                                           const Handle(IGESData_IGESEntity)& theEnt,
                                           Interface_EntityIterator&          theIter) const
{
  IGESGeom_ToolTable::OwnShared(theCN, theEnt, theIter);
}

IGESData_DirChecker IGESGeom_GeneralModule::DirChecker(const Standard_Integer             theCN,
                                                       const Handle(IGESData_IGESEntity)& theEnt) const
{
  return IGESGeom_ToolTable::DirChecker(theCN, theEnt);
}

void IGESGeom_GeneralModule::OwnCheckCase(const Standard_Integer             theCN,
                                          const Handle(IGESData_IGESEntity)& theEnt,
                                          const Interface_ShareTool&         theShares,
                                          Handle(Interface_Check)&           theCheck) const
{
  IGESGeom_ToolTable::OwnCheck(theCN, theEnt, theShares, theCheck);
}

void IGESGeom_GeneralModule::OwnCopyCase(const Standard_Integer             theCN,
                                         const Handle(IGESData_IGESEntity)& theEntFrom,
                                         const Handle(IGESData_IGESEntity)& theEntTo,
                                         Interface_CopyTool&                theTC) const
{
  IGESGeom_ToolTable::OwnCopy(theCN, theEntFrom, theEntTo, theTC);
}
