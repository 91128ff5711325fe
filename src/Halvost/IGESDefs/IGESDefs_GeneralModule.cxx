/*
 * Puts the definition entities in the one category Auxiliary, whatever the case number, and
 * inherits its other work from the module template over IGESDefs_ToolTable.
 */
#include <IGESDefs_GeneralModule.hxx>

#include <IGESDefs_ToolTable.hxx>
#include <Interface_Category.hxx>

IMPLEMENT_STANDARD_RTTI(IGESDefs_GeneralModule, IGESData_GeneralModule)

IGESDefs_GeneralModule::IGESDefs_GeneralModule() {}

Standard_Integer IGESDefs_GeneralModule::CategoryNumber(const Standard_Integer,
                                                        const Handle(Standard_Transient)&,
                                                        const Interface_ShareTool&) const
{
  return Interface_Category::Number("Auxiliary");
}

