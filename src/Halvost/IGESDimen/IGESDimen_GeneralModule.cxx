/*
 * Puts the package's entities in one category, looked up by name, while the work by case number
 * comes from the base template over IGESDimen_ToolTable.
 */
#include <IGESDimen_GeneralModule.hxx>

#include <IGESDimen_ToolTable.hxx>
#include <Interface_Category.hxx>

IMPLEMENT_STANDARD_RTTI(IGESDimen_GeneralModule, IGESData_GeneralModule)

IGESDimen_GeneralModule::IGESDimen_GeneralModule() {}

Standard_Integer IGESDimen_GeneralModule::CategoryNumber(const Standard_Integer,
                                                         const Handle(Standard_Transient)&,
                                                         const Interface_ShareTool&) const
{
  return Interface_Category::Number("Drawing");
}

