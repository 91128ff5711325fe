// A walking line whose exact curve is known: the plane z = c + t x cut by
// the cylinder x^2 + y^2 = R^2 (axis Z) along the ellipse
//   P(a) = (R cos a, R sin a, c + t R cos a),
// with (u, v) = (R s cos a, R sin a) on the plane (s = sqrt(1 + t^2), its
// X direction (1, 0, t) / s, its Y direction the Y axis) and (a, c + t R cos a)
// on the cylinder.
#ifndef GeomInt_TestSection_HeaderFile
#define GeomInt_TestSection_HeaderFile

#include <GeomAdaptor_HSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <IntPatch_WLine.hxx>
#include <IntSurf_LineOn2S.hxx>
#include <gp_Ax3.hxx>
#include <gp_Cylinder.hxx>
#include <gp_Pln.hxx>

#include <cmath>

struct GeomInt_TestSection
{
  double R = 2.0, c = 1.0, t = 0.5;

  double s() const { return std::sqrt(1.0 + t * t); }
  gp_Pln plane() const
  {
    return gp_Pln(gp_Ax3(gp_Pnt(0, 0, c), gp_Dir(-t, 0, 1), gp_Dir(1, 0, t)));
  }
  gp_Cylinder cylinder() const { return gp_Cylinder(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)), R); }

  Handle(Adaptor3d_HSurface) planeSurface() const
  {
    return new GeomAdaptor_HSurface(new Geom_Plane(plane()), -10.0, 10.0, -10.0, 10.0);
  }
  Handle(Adaptor3d_HSurface) cylinderSurface() const
  {
    return new GeomAdaptor_HSurface(new Geom_CylindricalSurface(cylinder()), 0.0, 2.0 * M_PI, -10.0, 10.0);
  }

  gp_Pnt   point(const double a) const { return gp_Pnt(R * std::cos(a), R * std::sin(a), c + t * R * std::cos(a)); }
  gp_Vec   tangent(const double a) const { return gp_Vec(-R * std::sin(a), R * std::cos(a), -t * R * std::sin(a)); }
  gp_Pnt2d onPlane(const double a) const { return gp_Pnt2d(R * s() * std::cos(a), R * std::sin(a)); }
  gp_Vec2d tangentOnPlane(const double a) const { return gp_Vec2d(-R * s() * std::sin(a), R * std::cos(a)); }
  gp_Pnt2d onCylinder(const double a) const { return gp_Pnt2d(a, c + t * R * std::cos(a)); }
  gp_Vec2d tangentOnCylinder(const double a) const { return gp_Vec2d(1.0, -t * R * std::sin(a)); }

  // Points a0, a0 + da, ..., n of them; surface 1 is the plane.
  Handle(IntPatch_WLine) line(const double a0, const double da, const int n) const
  {
    Handle(IntSurf_LineOn2S) aPts = new IntSurf_LineOn2S();
    for (int i = 0; i < n; ++i)
    {
      const double    a = a0 + i * da;
      IntSurf_PntOn2S aP;
      aP.SetValue(point(a), onPlane(a).X(), onPlane(a).Y(), onCylinder(a).X(), onCylinder(a).Y());
      aPts->Add(aP);
    }
    return new IntPatch_WLine(aPts, Standard_False);
  }
};

#endif
