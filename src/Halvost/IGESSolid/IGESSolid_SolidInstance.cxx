/*
 * Refers to a solid by handle, so the geometry is shared, not duplicated; Init sets form 0 again
 * after an earlier SetBrep.
 */
#include <IGESSolid_SolidInstance.hxx>

#include <IGESSolid_Directions.hxx>

IMPLEMENT_STANDARD_RTTI(IGESSolid_SolidInstance, IGESData_IGESEntity)

IGESSolid_SolidInstance::IGESSolid_SolidInstance() {}

void IGESSolid_SolidInstance::Init(const Handle(IGESData_IGESEntity)& theEntity)
{
  myEntity = theEntity;
  InitTypeAndForm(430, 0);
}

void IGESSolid_SolidInstance::SetBrep(const Standard_Boolean theFlag)
{
  InitTypeAndForm(430, theFlag ? 1 : 0);
}
