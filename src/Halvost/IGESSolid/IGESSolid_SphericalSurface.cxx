/*
 * Holds the centre, axis and reference direction as handles to other entities, and reads the
 * centre's coordinates only when the transformed centre is asked for.
 */
#include <IGESSolid_SphericalSurface.hxx>

#include <IGESSolid_Directions.hxx>

IMPLEMENT_STANDARD_RTTI(IGESSolid_SphericalSurface, IGESData_IGESEntity)

IGESSolid_SphericalSurface::IGESSolid_SphericalSurface()
    : myRadius(0.0)
{}

void IGESSolid_SphericalSurface::Init(const Handle(IGESGeom_Point)&     theCenter,
                                      const Standard_Real               theRadius,
                                      const Handle(IGESGeom_Direction)& theAxis,
                                      const Handle(IGESGeom_Direction)& theRefDir)
{
  myCenter = theCenter;
  myRadius = theRadius;
  myAxis   = theAxis;
  myRefDir = theRefDir;
  // The axis plays no part in the form: given without a reference direction it is stored, yet the
  // form is 0.
  InitTypeAndForm(196, myRefDir.IsNull() ? 0 : 1);
}

gp_Pnt IGESSolid_SphericalSurface::TransformedCenter() const
{
  // With a null centre and a translation by (0, 0, 5) the result is (0, 0, 5).
  const gp_XYZ aCenter = myCenter.IsNull() ? gp_XYZ(0.0, 0.0, 0.0) : myCenter->Value().XYZ();
  return IGESSolid_Directions::TransformedPoint(*this, aCenter);
}
