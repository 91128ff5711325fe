/*
 * Puts the solid entities in one category, looked up by name on each call; the case number, entity
 * and share tool play no part.
 */
#include <IGESSolid_GeneralModule.hxx>

#include <IGESSolid_ToolTable.hxx>
#include <Interface_Category.hxx>

IMPLEMENT_STANDARD_RTTI(IGESSolid_GeneralModule, IGESData_GeneralModule)

IGESSolid_GeneralModule::IGESSolid_GeneralModule() {}

Standard_Integer IGESSolid_GeneralModule::CategoryNumber(const Standard_Integer,
                                                         const Handle(Standard_Transient)&,
                                                         const Interface_ShareTool&) const
{
  return Interface_Category::Number("Shape");
}

