/*
 * Stores a property count and a status without testing them; a new entity has status 0, not
 * highlighted.
 */
#include <IGESGraph_HighLight.hxx>

IMPLEMENT_STANDARD_RTTI(IGESGraph_HighLight, IGESData_IGESEntity)

IGESGraph_HighLight::IGESGraph_HighLight() : myNbProps(0), myStatus(0) {}

void IGESGraph_HighLight::Init(const Standard_Integer theNbProps, const Standard_Integer theStatus)
{
  myNbProps = theNbProps;
  myStatus  = theStatus;
  InitTypeAndForm(406, 20);
}
