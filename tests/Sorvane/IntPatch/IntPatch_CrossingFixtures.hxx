// Surfaces and arcs for the tests of restriction crossings: planes and
// cylinders given as adaptors, arcs as 2D curves on them.
#ifndef IntPatch_CrossingFixtures_HeaderFile
#define IntPatch_CrossingFixtures_HeaderFile

#include <Geom2dAdaptor_HCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_Line.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

#include <vector>

namespace IntPatch_CrossingFixtures
{
// The plane z = theZ parametrized by (u, v) -> (u, v, theZ) over
// [u1, u2] x [v1, v2].
inline Handle(Adaptor3d_HSurface) planeXY(const double theZ, const double u1 = -10, const double u2 = 10,
                                          const double v1 = -10, const double v2 = 10)
{
  return new GeomAdaptor_HSurface(new Geom_Plane(gp_Ax3(gp_Pnt(0, 0, theZ), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0))),
                                  u1, u2, v1, v2);
}

// The plane y = 0 parametrized by (s, t) -> (s, 0, t).
inline Handle(Adaptor3d_HSurface) planeXZ()
{
  return new GeomAdaptor_HSurface(new Geom_Plane(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, -1, 0), gp_Dir(1, 0, 0))),
                                  -10, 10, -10, 10);
}

// The cylinder (u, v) -> (R cos u, R sin u, v), u in [0, 2 pi].
inline Handle(Adaptor3d_HSurface) cylinder(const double theR, const double v1 = -10, const double v2 = 10)
{
  return new GeomAdaptor_HSurface(new Geom_CylindricalSurface(gp_Ax3(), theR), 0, 2 * M_PI, v1, v2);
}

// The segment of the 2D line through theP along theD, parametrized by arc
// length on [theA, theB].
inline Handle(Adaptor2d_HCurve2d) lineArc(const gp_Pnt2d& theP, const gp_Dir2d& theD, const double theA,
                                          const double theB)
{
  return new Geom2dAdaptor_HCurve(new Geom2d_Line(theP, theD), theA, theB);
}

// The Bezier curve of the given poles, on [0, 1].
inline Handle(Adaptor2d_HCurve2d) bezierArc(const std::vector<gp_Pnt2d>& thePoles)
{
  TColgp_Array1OfPnt2d aPoles(1, static_cast<int>(thePoles.size()));
  for (int i = 0; i < aPoles.Length(); ++i)
    aPoles(i + 1) = thePoles[i];
  return new Geom2dAdaptor_HCurve(new Geom2d_BezierCurve(aPoles));
}

// The 2D cubic s -> (s, a0 + a1 s + a2 s^2 + a3 s^3) on [0, 1] as a Bezier
// curve (its Bernstein coefficients).
inline Handle(Adaptor2d_HCurve2d) cubicGraph(const double a0, const double a1, const double a2, const double a3)
{
  return bezierArc({gp_Pnt2d(0, a0), gp_Pnt2d(1.0 / 3, a0 + a1 / 3), gp_Pnt2d(2.0 / 3, a0 + 2 * a1 / 3 + a2 / 3),
                    gp_Pnt2d(1, a0 + a1 + a2 + a3)});
}
} // namespace IntPatch_CrossingFixtures

#endif
