// The image of a 3D curve in the parameter plane of an elementary surface
// (plane, cylinder, cone, sphere or torus) as one 2D curve, with the
// parametric tolerance reached.
//
// A B-spline or Bezier curve on a plane is mapped exactly, pole by pole
// (BSpline() or Bezier(), the tolerance max(1e-8, Tol)).  Any other case is
// fitted: ProjLib_Function gives the (u, v) of the curve's points, kept
// continuous across seams and poles; Bezier pieces of degree 8 to 10 (12
// when the curve or the surface is not analytic) are fitted within
// max(1e-8, Tol), halving where needed, and joined into one B-spline on the
// curve's range, each piece keeping the curve's parameters.  The B-spline
// is then moved by whole periods (and, after a crossing of a sphere's pole,
// mirrored) so that it starts at the surface parameters of the curve's
// start.  Tolerance() is then the largest 2D error of the pieces.
//
// No curve results (both handles null) for a curve range that is not a
// finite [First, Last] with First < Last (tolerance max(1e-8, Tol)), or
// when the joined B-spline would have more than 100000 poles or knots.
// A surface of another type raises Standard_NoSuchObject
// ("ProjLib_ComputeApprox::Value").
#ifndef ProjLib_ComputeApprox_HeaderFile
#define ProjLib_ComputeApprox_HeaderFile

#include <Adaptor3d_HCurve.hxx>
#include <Adaptor3d_HSurface.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_BezierCurve.hxx>

class ProjLib_ComputeApprox
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT ProjLib_ComputeApprox(const Handle(Adaptor3d_HCurve)& C, const Handle(Adaptor3d_HSurface)& S,
                                        const Standard_Real Tol);

  Handle(Geom2d_BSplineCurve) BSpline() const { return myBSpline; }
  Handle(Geom2d_BezierCurve)  Bezier() const { return myBezier; }
  Standard_Real               Tolerance() const noexcept { return myTolerance; }

private:
  Standard_Real               myTolerance;
  Handle(Geom2d_BSplineCurve) myBSpline;
  Handle(Geom2d_BezierCurve)  myBezier;
};

#endif
