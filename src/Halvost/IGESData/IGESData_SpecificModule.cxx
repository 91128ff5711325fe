/*
 * Provides the default correction, which leaves the entity untouched and reports no change.
 */
#include <IGESData_SpecificModule.hxx>

IMPLEMENT_STANDARD_RTTI(IGESData_SpecificModule, Standard_Transient)

Standard_Boolean IGESData_SpecificModule::OwnCorrect(const Standard_Integer, const Handle(IGESData_IGESEntity)&) const
{
  return Standard_False;
}
