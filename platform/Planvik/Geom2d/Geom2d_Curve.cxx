/*
 * Gives curves their defaults: a parameterisation unaffected by transformation, a period taken
 * from the bounds, and reversal of a copy.
 */
#include <Geom2d_Curve.hxx>

#include <Standard_NoSuchObject.hxx>

IMPLEMENT_STANDARD_RTTI(Geom2d_Curve, Geom2d_Geometry)

Standard_Real Geom2d_Curve::TransformedParameter(const Standard_Real U, const gp_Trsf2d&) const
{
  return U;
}

Standard_Real Geom2d_Curve::ParametricTransformation(const gp_Trsf2d&) const
{
  return 1.0;
}

Standard_Real Geom2d_Curve::Period() const
{
  if (!IsPeriodic())
    Standard_NoSuchObject::Raise("Geom2d_Curve::Period");
  return LastParameter() - FirstParameter();
}

Handle(Geom2d_Curve) Geom2d_Curve::Reversed() const
{
  // Copy returns a Geom2d_Geometry handle, so the cast is needed to reach Reverse.
  Handle(Geom2d_Curve) aC = Handle(Geom2d_Curve)::DownCast(Copy());
  aC->Reverse();
  return aC;
}
