// Curves shared by the tests of the curve solvers.
#ifndef Geom2dGcc_TestTools_HeaderFile
#define Geom2dGcc_TestTools_HeaderFile

#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Line.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <gp_Ax2d.hxx>
#include <gp_Circ2d.hxx>

#include <initializer_list>

namespace Geom2dGccTest
{
inline gp_Circ2d circ(const double x, const double y, const double r)
{
  return gp_Circ2d(gp_Ax2d(gp_Pnt2d(x, y), gp_Dir2d(1.0, 0.0)), r);
}

inline Geom2dAdaptor_Curve circle(const double x, const double y, const double r)
{
  return Geom2dAdaptor_Curve(new Geom2d_Circle(circ(x, y, r)));
}

inline Geom2dAdaptor_Curve line(const gp_Pnt2d& p, const gp_Dir2d& d)
{
  return Geom2dAdaptor_Curve(new Geom2d_Line(p, d));
}

inline Handle(Geom2d_BezierCurve) bezier(std::initializer_list<gp_Pnt2d> thePoles)
{
  TColgp_Array1OfPnt2d aPoles(1, static_cast<int>(thePoles.size()));
  int                  i = 1;
  for (const gp_Pnt2d& p : thePoles)
    aPoles(i++) = p;
  return new Geom2d_BezierCurve(aPoles);
}
// A circle seen as a general curve: an ellipse with equal radii.
inline Geom2dAdaptor_Curve round(const double x, const double y, const double r)
{
  return Geom2dAdaptor_Curve(new Geom2d_Ellipse(gp_Ax2d(gp_Pnt2d(x, y), gp_Dir2d(1.0, 0.0)), r, r));
}

// The straight Bezier segment from p to q, a general curve.
inline Geom2dAdaptor_Curve segment(const gp_Pnt2d& p, const gp_Pnt2d& q)
{
  return Geom2dAdaptor_Curve(bezier({p, q}));
}
} // namespace Geom2dGccTest

#endif
