/*
 * Evaluates a line held as an axis: origin plus U times a unit direction, so U is a signed length
 * from the origin. That is why the line overrides the two parameter maps for transformations,
 * which circles and other conics here inherit as identity.
 */
#include <Geom2d_Line.hxx>

#include <ElCLib.hxx>
#include <Precision.hxx>
#include <Standard_RangeError.hxx>

#include <cmath>

IMPLEMENT_STANDARD_RTTI(Geom2d_Line, Geom2d_Curve)

void Geom2d_Line::Reverse()
{
  // The origin stays put and only the direction flips, so the point at U = 0 does not move.
  myPos.Reverse();
}

Standard_Real Geom2d_Line::ReversedParameter(const Standard_Real U) const
{
  return -U;
}

Standard_Real Geom2d_Line::TransformedParameter(const Standard_Real U, const gp_Trsf2d& theT) const
{
  // An unbounded end must stay recognisable as infinite; multiplying it by a small scale could
  // bring it below that threshold.
  if (Precision::IsInfinite(U))
    return U;
  // The direction stays a unit vector and takes the sign of the scale, so only the magnitude
  // stretches U. With scale -2, U = 3 becomes 6 along the reversed direction.
  return U * std::abs(theT.ScaleFactor());
}

Standard_Real Geom2d_Line::ParametricTransformation(const gp_Trsf2d& theT) const
{
  return std::abs(theT.ScaleFactor());
}

Standard_Real Geom2d_Line::FirstParameter() const
{
  return -Precision::Infinite();
}

Standard_Real Geom2d_Line::LastParameter() const
{
  return Precision::Infinite();
}

Standard_Boolean Geom2d_Line::IsClosed() const
{
  return Standard_False;
}

Standard_Boolean Geom2d_Line::IsPeriodic() const
{
  return Standard_False;
}

GeomAbs_Shape Geom2d_Line::Continuity() const
{
  return GeomAbs_CN;
}

Standard_Boolean Geom2d_Line::IsCN(const Standard_Integer) const
{
  return Standard_True;
}

void Geom2d_Line::D0(const Standard_Real U, gp_Pnt2d& theP) const
{
  theP = ElCLib::LineValue(U, myPos);
}

void Geom2d_Line::D1(const Standard_Real U, gp_Pnt2d& theP, gp_Vec2d& theV1) const
{
  ElCLib::LineD1(U, myPos, theP, theV1);
}

void Geom2d_Line::D2(const Standard_Real U, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2) const
{
  ElCLib::LineD1(U, myPos, theP, theV1);
  // The first derivative is constant, so the higher ones are zero; they are written explicitly
  // because the caller's vectors may hold old values.
  theV2.SetCoord(0.0, 0.0);
}

void Geom2d_Line::D3(const Standard_Real U, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2,
                     gp_Vec2d& theV3) const
{
  ElCLib::LineD1(U, myPos, theP, theV1);
  theV2.SetCoord(0.0, 0.0);
  theV3.SetCoord(0.0, 0.0);
}

gp_Vec2d Geom2d_Line::DN(const Standard_Real U, const Standard_Integer N) const
{
  if (N < 1)
    Standard_RangeError::Raise("Geom2d_Line::DN");
  return ElCLib::LineDN(U, myPos, N);
}

void Geom2d_Line::Transform(const gp_Trsf2d& theT)
{
  myPos.Transform(theT);
}

Handle(Geom2d_Geometry) Geom2d_Line::Copy() const
{
  return new Geom2d_Line(myPos);
}
