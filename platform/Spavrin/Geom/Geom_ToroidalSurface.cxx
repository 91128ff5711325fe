/*
 * Evaluates a torus by handing its placement and two radii to the ElSLib torus functions, which
 * give the points, derivatives and iso circles. No result is kept, so an evaluation follows the
 * current placement and radii. Radii given to the constructor or to a radius setter also go
 * through a temporary gp_Torus, whose checks can raise.
 */
#include <Geom_ToroidalSurface.hxx>

#include <ElSLib.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Precision.hxx>
#include <Standard_ConstructionError.hxx>

#include <cmath>

IMPLEMENT_STANDARD_RTTI(Geom_ToroidalSurface, Geom_ElementarySurface)

Geom_ToroidalSurface::Geom_ToroidalSurface(const gp_Ax3& theA3, const Standard_Real theMajorRadius,
                                           const Standard_Real theMinorRadius)
    : Geom_ElementarySurface(theA3), myMajorRadius(theMajorRadius), myMinorRadius(theMinorRadius)
{
  // The temporary is built for its checks alone and then dropped; radii it refuses raise here, so
  // no surface comes out of the constructor.
  gp_Torus(theA3, theMajorRadius, theMinorRadius);
}

void Geom_ToroidalSurface::SetMajorRadius(const Standard_Real theMajorRadius)
{
  // The new radius is checked together with the stored minor radius before the assignment, so a
  // raise leaves the surface unchanged.
  gp_Torus(myPos, theMajorRadius, myMinorRadius);
  myMajorRadius = theMajorRadius;
}

void Geom_ToroidalSurface::SetMinorRadius(const Standard_Real theMinorRadius)
{
  gp_Torus(myPos, myMajorRadius, theMinorRadius);
  myMinorRadius = theMinorRadius;
}

Standard_Real Geom_ToroidalSurface::VReversedParameter(const Standard_Real V) const
{
  // cos(2 pi - V) is cos V and sin(2 pi - V) is -sin V, which matches a turned Z. The result is
  // not wrapped: pi / 2 gives 3 pi / 2, but 3 pi gives -pi.
  return 2.0 * M_PI - V;
}

void Geom_ToroidalSurface::Bounds(Standard_Real& U1, Standard_Real& U2, Standard_Real& V1, Standard_Real& V2) const
{
  U1 = 0.0;
  U2 = 2.0 * M_PI;
  V1 = 0.0;
  V2 = 2.0 * M_PI;
}

Standard_Boolean Geom_ToroidalSurface::IsUClosed() const
{
  return Standard_True;
}

Standard_Boolean Geom_ToroidalSurface::IsVClosed() const
{
  return Standard_True;
}

Standard_Boolean Geom_ToroidalSurface::IsUPeriodic() const
{
  return Standard_True;
}

Standard_Boolean Geom_ToroidalSurface::IsVPeriodic() const
{
  return Standard_True;
}

Handle(Geom_Curve) Geom_ToroidalSurface::UIso(const Standard_Real U) const
{
  return new Geom_Circle(ElSLib::TorusUIso(myPos, myMajorRadius, myMinorRadius, U));
}

Handle(Geom_Curve) Geom_ToroidalSurface::VIso(const Standard_Real V) const
{
  // The radius of the parallel is R + r cos V: with R = 5 and r = 2 it is 7 at V = 0, 5 at pi / 2
  // and 3 at pi.
  return new Geom_Circle(ElSLib::TorusVIso(myPos, myMajorRadius, myMinorRadius, V));
}

void Geom_ToroidalSurface::D0(const Standard_Real U, const Standard_Real V, gp_Pnt& theP) const
{
  // With R = 5 and r = 2, U = 0 and V = pi / 2 give O + 5 X + 2 Z.
  theP = ElSLib::TorusValue(U, V, myPos, myMajorRadius, myMinorRadius);
}

void Geom_ToroidalSurface::D1(const Standard_Real U, const Standard_Real V, gp_Pnt& theP, gp_Vec& theD1U, gp_Vec& theD1V) const
{
  ElSLib::TorusD1(U, V, myPos, myMajorRadius, myMinorRadius, theP, theD1U, theD1V);
}

void Geom_ToroidalSurface::D2(const Standard_Real U, const Standard_Real V, gp_Pnt& theP, gp_Vec& theD1U, gp_Vec& theD1V,
                gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV) const
{
  ElSLib::TorusD2(U, V, myPos, myMajorRadius, myMinorRadius, theP, theD1U, theD1V, theD2U, theD2V, theD2UV);
}

void Geom_ToroidalSurface::D3(const Standard_Real U, const Standard_Real V, gp_Pnt& theP, gp_Vec& theD1U, gp_Vec& theD1V,
                gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV, gp_Vec& theD3U, gp_Vec& theD3V,
                gp_Vec& theD3UUV, gp_Vec& theD3UVV) const
{
  ElSLib::TorusD3(U, V, myPos, myMajorRadius, myMinorRadius, theP, theD1U, theD1V, theD2U, theD2V, theD2UV, theD3U, theD3V, theD3UUV,
                  theD3UVV);
}

gp_Vec Geom_ToroidalSurface::DN(const Standard_Real U, const Standard_Real V, const Standard_Integer Nu,
                  const Standard_Integer Nv) const
{
  return ElSLib::TorusDN(U, V, myPos, myMajorRadius, myMinorRadius, Nu, Nv);
}

void Geom_ToroidalSurface::Transform(const gp_Trsf& theT)
{
  // A mirror through a point has a negative scale factor, while the radii are lengths, hence the
  // absolute value: a scale of -2 takes radii 5 and 2 to 10 and 4.
  const Standard_Real aS = std::fabs(theT.ScaleFactor());
  myMajorRadius *= aS;
  myMinorRadius *= aS;
  myPos.Transform(theT);
}

Handle(Geom_Geometry) Geom_ToroidalSurface::Copy() const
{
  // Goes through the checking constructor, so the radii are tested again.
  return new Geom_ToroidalSurface(myPos, myMajorRadius, myMinorRadius);
}
