/*
 * Answers the general module's questions for drawing entities by case number. The category is
 * chosen here, while implied references, renewals and releases are passed on to
 * IGESDraw_ToolTable. The case numbers used here must therefore agree with those of the table.
 */
#include <IGESDraw_GeneralModule.hxx>

#include <IGESDraw_ToolTable.hxx>
#include <Interface_Category.hxx>

IMPLEMENT_STANDARD_RTTI(IGESDraw_GeneralModule, IGESData_GeneralModule)

IGESDraw_GeneralModule::IGESDraw_GeneralModule() {}

Standard_Integer IGESDraw_GeneralModule::CategoryNumber(const Standard_Integer theCN,
                                                        const Handle(Standard_Transient)&,
                                                        const Interface_ShareTool&) const
{
  // The names are looked up as category numbers on each call, so their spelling must match the
  // registered categories exactly.
  switch (theCN)
  {
    case 1:
    case 2:
    case 10: return Interface_Category::Number("Structure");
    case 9: return Interface_Category::Number("Auxiliary");
    default: return Interface_Category::Number("Drawing");
  }
}

void IGESDraw_GeneralModule::OwnImpliedCase(const Standard_Integer             theCN,
                                            const Handle(IGESData_IGESEntity)& theEnt,
                                            Interface_EntityIterator&          theIter) const
{
  IGESDraw_ToolTable::OwnImplied(theCN, theEnt, theIter);
}

void IGESDraw_GeneralModule::OwnRenewCase(const Standard_Integer             theCN,
                                          const Handle(IGESData_IGESEntity)& theEntFrom,
                                          const Handle(IGESData_IGESEntity)& theEntTo,
                                          const Interface_CopyTool&          theTC) const
{
  // The order of the two entities matters: the source comes first, then its copy. The copy tool
  // goes along as the link between originals and their copies.
  IGESDraw_ToolTable::OwnRenew(theCN, theEntFrom, theEntTo, theTC);
}

void IGESDraw_GeneralModule::OwnDeleteCase(const Standard_Integer             theCN,
                                           const Handle(IGESData_IGESEntity)& theEnt) const
{
  IGESDraw_ToolTable::OwnWhenDelete(theCN, theEnt);
}
