/*
 * Stores radius and centre as given, a zero or negative radius included, and computes the
 * transformed centre anew at each call.
 */
#include <IGESSolid_Sphere.hxx>

#include <IGESSolid_Directions.hxx>

IMPLEMENT_STANDARD_RTTI(IGESSolid_Sphere, IGESData_IGESEntity)

IGESSolid_Sphere::IGESSolid_Sphere()
    : myRadius(0.0)
    , myCenter(0.0, 0.0, 0.0)
{}

void IGESSolid_Sphere::Init(const Standard_Real theRadius, const gp_XYZ& theCenter)
{
  myRadius = theRadius;
  myCenter = theCenter;
  InitTypeAndForm(158, 0);
}

gp_Pnt IGESSolid_Sphere::TransformedCenter() const
{
  return IGESSolid_Directions::TransformedPoint(*this, myCenter);
}
