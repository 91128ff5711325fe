/*
 * Evaluates a cone from the inherited frame myPos, the radius in the plane at V = 0 and the
 * semi-angle. Points, derivatives and isoparametric curves are delegated to ElSLib, which receives
 * the current values of all three. Edits of radius or angle first pass through gp_Cone. Transform
 * scales the lengths, and the two parameter methods give the matching change of U and V.
 */
#include <Geom_ConicalSurface.hxx>

#include <ElSLib.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Precision.hxx>
#include <Standard_ConstructionError.hxx>

#include <cmath>

IMPLEMENT_STANDARD_RTTI(Geom_ConicalSurface, Geom_ElementarySurface)

Geom_ConicalSurface::Geom_ConicalSurface(const gp_Ax3& theA3, const Standard_Real theAngle,
                                         const Standard_Real theRadius)
    : Geom_ElementarySurface(theA3), myRadius(theRadius), mySemiAngle(theAngle)
{
  // The temporary is built only for the checks gp_Cone makes on angle and radius; its value is
  // dropped.
  gp_Cone(theA3, theAngle, theRadius);
}

void Geom_ConicalSurface::SetRadius(const Standard_Real theRadius)
{
  // Checked against the current angle before myRadius is written, so an exception leaves the
  // surface unchanged.
  gp_Cone(myPos, mySemiAngle, theRadius);
  myRadius = theRadius;
}

void Geom_ConicalSurface::SetSemiAngle(const Standard_Real theAngle)
{
  gp_Cone(myPos, theAngle, myRadius);
  mySemiAngle = theAngle;
}

void Geom_ConicalSurface::VReverse()
{
  // Both changes are needed for the old point at V to be found at -V. With radius 2 and semi-angle
  // 30 degrees, V = 4 lies at distance 2 + 4 * 0.5 = 4 from the axis; afterwards V = -4 gives 2 +
  // (-4) * (-0.5) = 4, at the same height because Z is turned too.
  myPos.ZReverse();
  mySemiAngle = -mySemiAngle;
}

void Geom_ConicalSurface::Bounds(Standard_Real& U1, Standard_Real& U2, Standard_Real& V1, Standard_Real& V2) const
{
  U1 = 0.0;
  U2 = 2.0 * M_PI;
  // Precision::Infinite() is a large finite number that marks an unbounded direction, so test
  // these bounds with Precision rather than for an IEEE infinity.
  V1 = -Precision::Infinite();
  V2 = Precision::Infinite();
}

Standard_Boolean Geom_ConicalSurface::IsUClosed() const
{
  return Standard_True;
}

Standard_Boolean Geom_ConicalSurface::IsVClosed() const
{
  return Standard_False;
}

Standard_Boolean Geom_ConicalSurface::IsUPeriodic() const
{
  return Standard_True;
}

Standard_Boolean Geom_ConicalSurface::IsVPeriodic() const
{
  return Standard_False;
}

Handle(Geom_Curve) Geom_ConicalSurface::UIso(const Standard_Real U) const
{
  return new Geom_Line(ElSLib::ConeUIso(myPos, myRadius, mySemiAngle, U));
}

Handle(Geom_Curve) Geom_ConicalSurface::VIso(const Standard_Real V) const
{
  return new Geom_Circle(ElSLib::ConeVIso(myPos, myRadius, mySemiAngle, V));
}

void Geom_ConicalSurface::D0(const Standard_Real U, const Standard_Real V, gp_Pnt& theP) const
{
  theP = ElSLib::ConeValue(U, V, myPos, myRadius, mySemiAngle);
}

void Geom_ConicalSurface::D1(const Standard_Real U, const Standard_Real V, gp_Pnt& theP, gp_Vec& theD1U, gp_Vec& theD1V) const
{
  ElSLib::ConeD1(U, V, myPos, myRadius, mySemiAngle, theP, theD1U, theD1V);
}

void Geom_ConicalSurface::D2(const Standard_Real U, const Standard_Real V, gp_Pnt& theP, gp_Vec& theD1U, gp_Vec& theD1V,
                gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV) const
{
  ElSLib::ConeD2(U, V, myPos, myRadius, mySemiAngle, theP, theD1U, theD1V, theD2U, theD2V, theD2UV);
}

void Geom_ConicalSurface::D3(const Standard_Real U, const Standard_Real V, gp_Pnt& theP, gp_Vec& theD1U, gp_Vec& theD1V,
                gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV, gp_Vec& theD3U, gp_Vec& theD3V,
                gp_Vec& theD3UUV, gp_Vec& theD3UVV) const
{
  ElSLib::ConeD3(U, V, myPos, myRadius, mySemiAngle, theP, theD1U, theD1V, theD2U, theD2V, theD2UV, theD3U, theD3V, theD3UUV,
                  theD3UVV);
}

gp_Vec Geom_ConicalSurface::DN(const Standard_Real U, const Standard_Real V, const Standard_Integer Nu,
                  const Standard_Integer Nv) const
{
  return ElSLib::ConeDN(U, V, myPos, myRadius, mySemiAngle, Nu, Nv);
}

void Geom_ConicalSurface::Transform(const gp_Trsf& theT)
{
  // The semi-angle is left alone, since a similarity preserves angles; only the length is scaled,
  // by its absolute value.
  myRadius *= std::fabs(theT.ScaleFactor());
  myPos.Transform(theT);
}

Handle(Geom_Geometry) Geom_ConicalSurface::Copy() const
{
  // The constructor takes the angle before the radius, the reverse of the ElSLib calls above;
  // swapping two reals would still compile.
  return new Geom_ConicalSurface(myPos, mySemiAngle, myRadius);
}

void Geom_ConicalSurface::TransformParameters(Standard_Real& U, Standard_Real& V, const gp_Trsf& theT) const
{
  const Standard_Real aS = std::fabs(theT.ScaleFactor());
  (void)U;
  // V is a length along the generating line and scales with the cone, while U is an angle and
  // stays.
  V *= aS;
}

gp_GTrsf2d Geom_ConicalSurface::ParametricTransformation(const gp_Trsf& theT) const
{
  const Standard_Real aS = std::fabs(theT.ScaleFactor());
  gp_GTrsf2d          aT;

  // The default gp_GTrsf2d is the identity, so setting this one term maps (U, V) to (U, V * aS),
  // in agreement with TransformParameters: a scale of -2 takes (1, 3) to (1, 6).
  aT.SetValue(2, 2, aS);
  return aT;
}
