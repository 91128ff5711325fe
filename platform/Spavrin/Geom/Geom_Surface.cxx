/*
 * Supplies defaults for concrete surfaces: parameters left unchanged by a transformation, periods
 * taken from Bounds, and reversed copies.
 */
#include <Geom_Surface.hxx>

#include <Standard_NoSuchObject.hxx>

IMPLEMENT_STANDARD_RTTI(Geom_Surface, Geom_Geometry)

void Geom_Surface::TransformParameters(Standard_Real&, Standard_Real&, const gp_Trsf&) const {}

gp_GTrsf2d Geom_Surface::ParametricTransformation(const gp_Trsf&) const
{
  return gp_GTrsf2d();
}

Standard_Real Geom_Surface::UPeriod() const
{
  if (!IsUPeriodic())
    Standard_NoSuchObject::Raise("Geom_Surface::UPeriod");
  // The period is the width of the natural bounds, so a subclass whose bounds span anything else
  // must override this.
  Standard_Real aU1, aU2, aV1, aV2;
  Bounds(aU1, aU2, aV1, aV2);
  return aU2 - aU1;
}

Standard_Real Geom_Surface::VPeriod() const
{
  if (!IsVPeriodic())
    Standard_NoSuchObject::Raise("Geom_Surface::VPeriod");
  Standard_Real aU1, aU2, aV1, aV2;
  Bounds(aU1, aU2, aV1, aV2);
  return aV2 - aV1;
}

Handle(Geom_Surface) Geom_Surface::UReversed() const
{
  // UReverse works in place, so it is applied to a copy to keep this surface as it was.
  Handle(Geom_Surface) aCopy = Handle(Geom_Surface)::DownCast(Copy());
  aCopy->UReverse();
  return aCopy;
}

Handle(Geom_Surface) Geom_Surface::VReversed() const
{
  Handle(Geom_Surface) aCopy = Handle(Geom_Surface)::DownCast(Copy());
  aCopy->VReverse();
  return aCopy;
}
