#include <Geom_Curve.hxx>

#include <Standard_NoSuchObject.hxx>

IMPLEMENT_STANDARD_RTTI(Geom_Curve, Geom_Geometry)

Standard_Real Geom_Curve::TransformedParameter(const Standard_Real U, const gp_Trsf&) const
{
  return U;
}

Standard_Real Geom_Curve::ParametricTransformation(const gp_Trsf&) const
{
  return 1.0;
}

Standard_Real Geom_Curve::Period() const
{
  if (!IsPeriodic())
    Standard_NoSuchObject::Raise("Geom_Curve::Period");
  return LastParameter() - FirstParameter();
}

Handle(Geom_Curve) Geom_Curve::Reversed() const
{
  Handle(Geom_Curve) aCopy = Handle(Geom_Curve)::DownCast(Copy());
  aCopy->Reverse();
  return aCopy;
}
