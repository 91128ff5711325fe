/*
 * Evaluates an infinite line from the axis myPos, its one piece of state. ElCLib computes the
 * points and derivatives from it, while Reverse and Transform change it in place. The parameter
 * methods tell a caller where an old parameter lies after such a change.
 */
#include <Geom_Line.hxx>

#include <ElCLib.hxx>
#include <Precision.hxx>

#include <cmath>

IMPLEMENT_STANDARD_RTTI(Geom_Line, Geom_Curve)

void Geom_Line::Reverse()
{
  myPos.Reverse();
}

// The location stays put while the direction flips, so the point once at U = 3 is now at -3.
Standard_Real Geom_Line::ReversedParameter(const Standard_Real U) const
{
  return -U;
}

// A negative scale factor also flips the axis direction, so just its size counts: with a factor of
// -2 the point at 3 moves to 6.
Standard_Real Geom_Line::TransformedParameter(const Standard_Real U, const gp_Trsf& theT) const
{
  return U * std::fabs(theT.ScaleFactor());
}

Standard_Real Geom_Line::ParametricTransformation(const gp_Trsf& theT) const
{
  return std::fabs(theT.ScaleFactor());
}

Standard_Real Geom_Line::FirstParameter() const
{
  return -Precision::Infinite();
}

Standard_Real Geom_Line::LastParameter() const
{
  return Precision::Infinite();
}

Standard_Boolean Geom_Line::IsClosed() const
{
  return Standard_False;
}

Standard_Boolean Geom_Line::IsPeriodic() const
{
  return Standard_False;
}

GeomAbs_Shape Geom_Line::Continuity() const
{
  return GeomAbs_CN;
}

Standard_Boolean Geom_Line::IsCN(const Standard_Integer) const
{
  return Standard_True;
}

void Geom_Line::D0(const Standard_Real U, gp_Pnt& theP) const
{
  theP = ElCLib::LineValue(U, myPos);
}

void Geom_Line::D1(const Standard_Real U, gp_Pnt& theP, gp_Vec& theV1) const
{
  ElCLib::LineD1(U, myPos, theP, theV1);
}

// LineD1 fills theP and theV1 alone; without the explicit zero theV2 would keep the caller's old
// value.
void Geom_Line::D2(const Standard_Real U, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2) const
{
  ElCLib::LineD1(U, myPos, theP, theV1);
  theV2.SetCoord(0.0, 0.0, 0.0);
}

void Geom_Line::D3(const Standard_Real U, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2, gp_Vec& theV3) const
{
  ElCLib::LineD1(U, myPos, theP, theV1);
  theV2.SetCoord(0.0, 0.0, 0.0);
  theV3.SetCoord(0.0, 0.0, 0.0);
}

gp_Vec Geom_Line::DN(const Standard_Real U, const Standard_Integer N) const
{
  return ElCLib::LineDN(U, myPos, N);
}

void Geom_Line::Transform(const gp_Trsf& theT)
{
  myPos.Transform(theT);
}

Handle(Geom_Geometry) Geom_Line::Copy() const
{
  return new Geom_Line(myPos);
}
