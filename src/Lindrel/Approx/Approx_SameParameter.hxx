// Makes a 2D curve on a surface same-parameter with a 3D curve.
//
// Given a 3D curve C3d(t), t in [f3d, l3d], and a 2D curve C2d(w), w in
// [fcons, lcons], on a surface S, with the curve on surface S(C2d(w))
// running along C3d, the object first compares the two at samples placed
// alike in both ranges.  When all agree within the tolerance the pair is
// same parameter and nothing is built.  Otherwise it finds pairs (t, w) of
// parameters giving the same point, fits a monotone cubic law w = f(t)
// through them, and approximates C2d(f(t)) by a 2D B-spline on [f3d, l3d]
// whose image on S follows C3d(t) at the same t.  Where C2d is only C1 (a
// break of its second derivative), the law has a pair and a double knot,
// taking the slope of the curves there, and the approximation is cut there:
// law and composition follow the break instead of refining around it.  An
// affine C2d (a line, or a polynomial or equally weighted curve of degree 1
// over one span) composes with the law exactly: the result is the law's
// B-spline with its poles taken through C2d.
//
// Results: IsSameParameter (the given curves already agree), IsDone (a new
// curve was built and accepted; an approximation of the composition that
// does not reach its tolerance within its pieces is refused), Curve2d
// (that curve, else null) and
// ToleranceReached: 1.5 times the largest sample distance when already same
// parameter, the distance of the accepted curve, and Precision::Infinite()
// when the fitting failed.  Exceptions of the extrema and approximation
// services pass through; a singular interpolation of the law raises
// Standard_ConstructionError.
#ifndef Approx_SameParameter_HeaderFile
#define Approx_SameParameter_HeaderFile

#include <Adaptor2d_HCurve2d.hxx>
#include <Adaptor3d_HCurve.hxx>
#include <Adaptor3d_HSurface.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <Standard_DefineAlloc.hxx>

class Approx_SameParameter
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Approx_SameParameter(const Handle(Geom_Curve)& C3D, const Handle(Geom2d_Curve)& C2D,
                                       const Handle(Geom_Surface)& S, const Standard_Real Tol);
  Standard_EXPORT Approx_SameParameter(const Handle(Adaptor3d_HCurve)& C3D, const Handle(Geom2d_Curve)& C2D,
                                       const Handle(Adaptor3d_HSurface)& S, const Standard_Real Tol);
  Standard_EXPORT Approx_SameParameter(const Handle(Adaptor3d_HCurve)& C3D, const Handle(Adaptor2d_HCurve2d)& C2D,
                                       const Handle(Adaptor3d_HSurface)& S, const Standard_Real Tol);

  Standard_Boolean            IsDone() const noexcept { return myDone; }
  Standard_Boolean            IsSameParameter() const noexcept { return mySameParameter; }
  Standard_Real               ToleranceReached() const noexcept { return myTolReached; }
  Handle(Geom2d_BSplineCurve) Curve2d() const { return myCurve2d; }

private:
  void Build(const Standard_Real Tol);

  Standard_Boolean            mySameParameter = Standard_True;
  Standard_Boolean            myDone          = Standard_False;
  Standard_Real               myTolReached;
  Handle(Geom2d_BSplineCurve) myCurve2d;
  Handle(Adaptor2d_HCurve2d)  myHCurve2d;
  Handle(Adaptor3d_HCurve)    myC3d;
  Handle(Adaptor3d_HSurface)  mySurf;
};

#endif
