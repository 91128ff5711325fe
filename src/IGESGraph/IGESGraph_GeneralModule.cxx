/*
 * Answers general services on IGES entities (creation, shared items, directory check, own check,
 * copy) by passing the case number and the entity unchanged to a static tool table, so this module
 * makes no choice by case itself. The category is the one answer it gives without the table.
 */
#include <IGESGraph_GeneralModule.hxx>

#include <IGESGraph_ToolTable.hxx>
#include <Interface_Category.hxx>

IMPLEMENT_STANDARD_RTTI(IGESGraph_GeneralModule, IGESData_GeneralModule)

IGESGraph_GeneralModule::IGESGraph_GeneralModule() {}

Standard_Boolean IGESGraph_GeneralModule::NewVoid(const Standard_Integer      theCN,
                                                  Handle(Standard_Transient)& theEnt) const
{
  // The flag returned and the entity put in theEnt are those of the table; the case number is not
  // tested here first.
  return IGESGraph_ToolTable::NewVoid(theCN, theEnt);
}

Standard_Integer IGESGraph_GeneralModule::CategoryNumber(const Standard_Integer,
                                                         const Handle(Standard_Transient)&,
                                                         const Interface_ShareTool&) const
{
  // All three arguments are ignored, so entities of every case fall in the same category. The
  // number is looked up by name at each call, not held as a constant.
  return Interface_Category::Number("Drawing");
}

void IGESGraph_GeneralModule::OwnSharedCase(const Standard_Integer             theCN,
                                            const Handle(IGESData_IGESEntity)& theEnt,
                                            Interface_EntityIterator&          theIter) const
{
  IGESGraph_ToolTable::OwnShared(theCN, theEnt, theIter);
}

IGESData_DirChecker IGESGraph_GeneralModule::DirChecker(const Standard_Integer             theCN,
                                                        const Handle(IGESData_IGESEntity)& theEnt) const
{
  return IGESGraph_ToolTable::DirChecker(theCN, theEnt);
}

void IGESGraph_GeneralModule::OwnCheckCase(const Standard_Integer             theCN,
                                           const Handle(IGESData_IGESEntity)& theEnt,
                                           const Interface_ShareTool&         theShares,
                                           Handle(Interface_Check)&           theCheck) const
{
  IGESGraph_ToolTable::OwnCheck(theCN, theEnt, theShares, theCheck);
}

void IGESGraph_GeneralModule::OwnCopyCase(const Standard_Integer             theCN,
                                          const Handle(IGESData_IGESEntity)& theEntFrom,
                                          const Handle(IGESData_IGESEntity)& theEntTo,
                                          Interface_CopyTool&                theTC) const
{
  IGESGraph_ToolTable::OwnCopy(theCN, theEntFrom, theEntTo, theTC);
}
