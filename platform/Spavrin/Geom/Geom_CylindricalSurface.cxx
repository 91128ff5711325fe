#include <Geom_CylindricalSurface.hxx>

#include <ElSLib.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Precision.hxx>
#include <Standard_ConstructionError.hxx>

#include <cmath>

IMPLEMENT_STANDARD_RTTI(Geom_CylindricalSurface, Geom_ElementarySurface)

Geom_CylindricalSurface::Geom_CylindricalSurface(const gp_Ax3& theA3, const Standard_Real theRadius)
    : Geom_ElementarySurface(theA3), myRadius(gp_Cylinder(theA3, theRadius).Radius())
{
}

void Geom_CylindricalSurface::SetRadius(const Standard_Real theRadius)
{
  myRadius = gp_Cylinder(myPos, theRadius).Radius();
}

void Geom_CylindricalSurface::Bounds(Standard_Real& U1, Standard_Real& U2, Standard_Real& V1, Standard_Real& V2) const
{
  U1 = 0.0;
  U2 = 2.0 * M_PI;
  V1 = -Precision::Infinite();
  V2 = Precision::Infinite();
}

Standard_Boolean Geom_CylindricalSurface::IsUClosed() const
{
  return Standard_True;
}

Standard_Boolean Geom_CylindricalSurface::IsVClosed() const
{
  return Standard_False;
}

Standard_Boolean Geom_CylindricalSurface::IsUPeriodic() const
{
  return Standard_True;
}

Standard_Boolean Geom_CylindricalSurface::IsVPeriodic() const
{
  return Standard_False;
}

Handle(Geom_Curve) Geom_CylindricalSurface::UIso(const Standard_Real U) const
{
  return new Geom_Line(ElSLib::CylinderUIso(myPos, myRadius, U));
}

Handle(Geom_Curve) Geom_CylindricalSurface::VIso(const Standard_Real V) const
{
  return new Geom_Circle(ElSLib::CylinderVIso(myPos, myRadius, V));
}

void Geom_CylindricalSurface::D0(const Standard_Real U, const Standard_Real V, gp_Pnt& theP) const
{
  theP = ElSLib::CylinderValue(U, V, myPos, myRadius);
}

void Geom_CylindricalSurface::D1(const Standard_Real U, const Standard_Real V, gp_Pnt& theP, gp_Vec& theD1U, gp_Vec& theD1V) const
{
  ElSLib::CylinderD1(U, V, myPos, myRadius, theP, theD1U, theD1V);
}

void Geom_CylindricalSurface::D2(const Standard_Real U, const Standard_Real V, gp_Pnt& theP, gp_Vec& theD1U, gp_Vec& theD1V,
                gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV) const
{
  ElSLib::CylinderD2(U, V, myPos, myRadius, theP, theD1U, theD1V, theD2U, theD2V, theD2UV);
}

void Geom_CylindricalSurface::D3(const Standard_Real U, const Standard_Real V, gp_Pnt& theP, gp_Vec& theD1U, gp_Vec& theD1V,
                gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV, gp_Vec& theD3U, gp_Vec& theD3V,
                gp_Vec& theD3UUV, gp_Vec& theD3UVV) const
{
  ElSLib::CylinderD3(U, V, myPos, myRadius, theP, theD1U, theD1V, theD2U, theD2V, theD2UV, theD3U, theD3V, theD3UUV,
                  theD3UVV);
}

gp_Vec Geom_CylindricalSurface::DN(const Standard_Real U, const Standard_Real V, const Standard_Integer Nu,
                  const Standard_Integer Nv) const
{
  return ElSLib::CylinderDN(U, V, myPos, myRadius, Nu, Nv);
}

void Geom_CylindricalSurface::Transform(const gp_Trsf& theT)
{
  myRadius *= std::fabs(theT.ScaleFactor());
  myPos.Transform(theT);
}

Handle(Geom_Geometry) Geom_CylindricalSurface::Copy() const
{
  return new Geom_CylindricalSurface(myPos, myRadius);
}

void Geom_CylindricalSurface::TransformParameters(Standard_Real& U, Standard_Real& V, const gp_Trsf& theT) const
{
  const Standard_Real aS = std::fabs(theT.ScaleFactor());
  (void)U;
  V *= aS;
}

gp_GTrsf2d Geom_CylindricalSurface::ParametricTransformation(const gp_Trsf& theT) const
{
  const Standard_Real aS = std::fabs(theT.ScaleFactor());
  gp_GTrsf2d          aT;

  aT.SetValue(2, 2, aS);
  return aT;
}
