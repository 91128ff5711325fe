/*
 * Evaluates an unbounded plane from the frame myPos, its one piece of state, through ElSLib.
 * Reversal and transformation change that frame alone, and the matching parameter methods tell a
 * caller which (U, V) then names the same point.
 */
#include <Geom_Plane.hxx>

#include <ElSLib.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Precision.hxx>
#include <Standard_ConstructionError.hxx>

#include <cmath>

IMPLEMENT_STANDARD_RTTI(Geom_Plane, Geom_ElementarySurface)

Geom_Plane::Geom_Plane(const Standard_Real theA, const Standard_Real theB, const Standard_Real theC,
                       const Standard_Real theD)
    : Geom_ElementarySurface(gp_Pln(theA, theB, theC, theD).Position())
{
}

void Geom_Plane::UReverse()
{
  // Turns X alone and leaves Y and the main direction, so the frame changes handedness and X ^ Y
  // comes to point against the main direction. VReverse() does the same through Y, and doing both
  // restores the handedness.
  myPos.XReverse();
}

Standard_Real Geom_Plane::UReversedParameter(const Standard_Real U) const
{
  return -U;
}

void Geom_Plane::VReverse()
{
  myPos.YReverse();
}

Standard_Real Geom_Plane::VReversedParameter(const Standard_Real V) const
{
  return -V;
}

void Geom_Plane::Bounds(Standard_Real& U1, Standard_Real& U2, Standard_Real& V1, Standard_Real& V2) const
{
  // Precision::Infinite() is a large finite number, so test bounds with Precision::IsInfinite()
  // rather than std::isinf().
  U1 = -Precision::Infinite();
  U2 = Precision::Infinite();
  V1 = -Precision::Infinite();
  V2 = Precision::Infinite();
}

Standard_Boolean Geom_Plane::IsUClosed() const
{
  return Standard_False;
}

Standard_Boolean Geom_Plane::IsVClosed() const
{
  return Standard_False;
}

Standard_Boolean Geom_Plane::IsUPeriodic() const
{
  return Standard_False;
}

Standard_Boolean Geom_Plane::IsVPeriodic() const
{
  return Standard_False;
}

Handle(Geom_Curve) Geom_Plane::UIso(const Standard_Real U) const
{
  // The line runs along Y through O + U X, so its own parameter is V.
  return new Geom_Line(ElSLib::PlaneUIso(myPos, U));
}

Handle(Geom_Curve) Geom_Plane::VIso(const Standard_Real V) const
{
  return new Geom_Line(ElSLib::PlaneVIso(myPos, V));
}

void Geom_Plane::D0(const Standard_Real U, const Standard_Real V, gp_Pnt& theP) const
{
  theP = ElSLib::PlaneValue(U, V, myPos);
}

void Geom_Plane::D1(const Standard_Real U, const Standard_Real V, gp_Pnt& theP, gp_Vec& theD1U, gp_Vec& theD1V) const
{
  ElSLib::PlaneD1(U, V, myPos, theP, theD1U, theD1V);
}

void Geom_Plane::D2(const Standard_Real U, const Standard_Real V, gp_Pnt& theP, gp_Vec& theD1U, gp_Vec& theD1V,
                    gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV) const
{
  ElSLib::PlaneD1(U, V, myPos, theP, theD1U, theD1V);
  // The point is linear in U and V, so every derivative above the first is zero, the mixed one
  // included.
  theD2U = theD2V = theD2UV = gp_Vec(0.0, 0.0, 0.0);
}

void Geom_Plane::D3(const Standard_Real U, const Standard_Real V, gp_Pnt& theP, gp_Vec& theD1U, gp_Vec& theD1V,
                    gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV, gp_Vec& theD3U, gp_Vec& theD3V,
                    gp_Vec& theD3UUV, gp_Vec& theD3UVV) const
{
  ElSLib::PlaneD1(U, V, myPos, theP, theD1U, theD1V);
  theD2U = theD2V = theD2UV = theD3U = theD3V = theD3UUV = theD3UVV = gp_Vec(0.0, 0.0, 0.0);
}

gp_Vec Geom_Plane::DN(const Standard_Real U, const Standard_Real V, const Standard_Integer Nu,
                      const Standard_Integer Nv) const
{
  return ElSLib::PlaneDN(U, V, myPos, Nu, Nv);
}

void Geom_Plane::Transform(const gp_Trsf& theT)
{
  myPos.Transform(theT);
}

Handle(Geom_Geometry) Geom_Plane::Copy() const
{
  return new Geom_Plane(myPos);
}

void Geom_Plane::TransformParameters(Standard_Real& U, Standard_Real& V, const gp_Trsf& theT) const
{
  // The absolute value leaves the sign of the factor to the frame's directions: under a scale of
  // -2, U = 3 becomes 6 along a turned X.
  const Standard_Real aS = std::fabs(theT.ScaleFactor());
  U *= aS;
  V *= aS;
}

gp_GTrsf2d Geom_Plane::ParametricTransformation(const gp_Trsf& theT) const
{
  const Standard_Real aS = std::fabs(theT.ScaleFactor());
  // Starts as the identity, so setting the two diagonal terms gives a pure scaling with no shift.
  // It must give the same result as TransformParameters().
  gp_GTrsf2d          aT;
  aT.SetValue(1, 1, aS);
  aT.SetValue(2, 2, aS);
  return aT;
}
