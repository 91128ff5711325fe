/*
 * Sorts entities into named categories by case number and returns the number registered for the
 * name.
 */
#include <IGESGeom_GeneralModule.hxx>

#include <IGESGeom_ToolTable.hxx>
#include <Interface_Category.hxx>

IMPLEMENT_STANDARD_RTTI(IGESGeom_GeneralModule, IGESData_GeneralModule)

IGESGeom_GeneralModule::IGESGeom_GeneralModule() {}

Standard_Integer IGESGeom_GeneralModule::CategoryNumber(const Standard_Integer            theCN,
                                                        const Handle(Standard_Transient)& theEnt,
                                                        const Interface_ShareTool&) const
{
  Standard_CString aName = "Shape";
  // Cases 11 and 22 are settled by number alone; the entity itself is examined for the other
  // cases, and without a symbol the name stays "Shape".
  if (theCN == 11)
    aName = "Drawing";
  else if (theCN == 22)
    aName = "Auxiliary";
  else if (IGESGeom_ToolTable::HasSymbol(theCN, theEnt))
    aName = "Drawing";
  return Interface_Category::Number(aName);
}

