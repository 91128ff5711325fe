/*
 * Evaluates a sphere from its placement and radius by handing each point, derivative and iso-curve
 * to ElSLib with the current myPos and myRadius. No result is cached, so a change made by
 * SetRadius or Transform shows in the next evaluation. Radii given as plain numbers pass through
 * gp_Sphere first, which refuses negative ones.
 */
#include <Geom_SphericalSurface.hxx>

#include <ElSLib.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Precision.hxx>
#include <Standard_ConstructionError.hxx>

#include <cmath>

IMPLEMENT_STANDARD_RTTI(Geom_SphericalSurface, Geom_ElementarySurface)

Geom_SphericalSurface::Geom_SphericalSurface(const gp_Ax3& theA3, const Standard_Real theRadius)
    : Geom_ElementarySurface(theA3), myRadius(gp_Sphere(theA3, theRadius).Radius())
{
}

void Geom_SphericalSurface::SetRadius(const Standard_Real theRadius)
{
  // The temporary gp_Sphere is the range check: a negative radius raises before the assignment, so
  // myRadius keeps its old value.
  myRadius = gp_Sphere(myPos, theRadius).Radius();
}

void Geom_SphericalSurface::Bounds(Standard_Real& U1, Standard_Real& U2, Standard_Real& V1, Standard_Real& V2) const
{
  U1 = 0.0;
  U2 = 2.0 * M_PI;
  // V is a latitude whose two ends are the poles, where cos V is zero and every U gives the same
  // point.
  V1 = -0.5 * M_PI;
  V2 = 0.5 * M_PI;
}

Standard_Boolean Geom_SphericalSurface::IsUClosed() const
{
  return Standard_True;
}

Standard_Boolean Geom_SphericalSurface::IsVClosed() const
{
  return Standard_False;
}

Standard_Boolean Geom_SphericalSurface::IsUPeriodic() const
{
  return Standard_True;
}

Standard_Boolean Geom_SphericalSurface::IsVPeriodic() const
{
  return Standard_False;
}

Handle(Geom_Curve) Geom_SphericalSurface::UIso(const Standard_Real U) const
{
  return new Geom_Circle(ElSLib::SphereUIso(myPos, myRadius, U));
}

Handle(Geom_Curve) Geom_SphericalSurface::VIso(const Standard_Real V) const
{
  // The parallel has radius R cos V: R = 2 and V = pi/3 give 1, and at the poles it shrinks to
  // zero.
  return new Geom_Circle(ElSLib::SphereVIso(myPos, myRadius, V));
}

void Geom_SphericalSurface::D0(const Standard_Real U, const Standard_Real V, gp_Pnt& theP) const
{
  theP = ElSLib::SphereValue(U, V, myPos, myRadius);
}

void Geom_SphericalSurface::D1(const Standard_Real U, const Standard_Real V, gp_Pnt& theP, gp_Vec& theD1U, gp_Vec& theD1V) const
{
  // theD1U carries the factor cos V, so it vanishes at the poles and theD1U ^ theD1V gives no
  // normal there.
  ElSLib::SphereD1(U, V, myPos, myRadius, theP, theD1U, theD1V);
}

void Geom_SphericalSurface::D2(const Standard_Real U, const Standard_Real V, gp_Pnt& theP, gp_Vec& theD1U, gp_Vec& theD1V,
                gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV) const
{
  ElSLib::SphereD2(U, V, myPos, myRadius, theP, theD1U, theD1V, theD2U, theD2V, theD2UV);
}

void Geom_SphericalSurface::D3(const Standard_Real U, const Standard_Real V, gp_Pnt& theP, gp_Vec& theD1U, gp_Vec& theD1V,
                gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV, gp_Vec& theD3U, gp_Vec& theD3V,
                gp_Vec& theD3UUV, gp_Vec& theD3UVV) const
{
  ElSLib::SphereD3(U, V, myPos, myRadius, theP, theD1U, theD1V, theD2U, theD2V, theD2UV, theD3U, theD3V, theD3UUV,
                  theD3UVV);
}

gp_Vec Geom_SphericalSurface::DN(const Standard_Real U, const Standard_Real V, const Standard_Integer Nu,
                  const Standard_Integer Nv) const
{
  return ElSLib::SphereDN(U, V, myPos, myRadius, Nu, Nv);
}

void Geom_SphericalSurface::Transform(const gp_Trsf& theT)
{
  // The absolute value keeps the radius non-negative when the scale factor is negative: radius 3
  // and factor -2 give 6.
  myRadius *= std::fabs(theT.ScaleFactor());
  myPos.Transform(theT);
}

Handle(Geom_Geometry) Geom_SphericalSurface::Copy() const
{
  return new Geom_SphericalSurface(myPos, myRadius);
}
