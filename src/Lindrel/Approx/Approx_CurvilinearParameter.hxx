// Approximation of a curve re-parameterised by its normalised arc length.
//
// The result is a B-spline curve on [0, 1] whose parameter is proportional
// to the arc length of the given curve, in the three cases of
// Approx_CurvlinFunc: a 3D curve; a curve on a surface, with its 2D curve in
// the same parameterisation; two curves on two surfaces sharing their
// parameter, with both 2D curves and one 3D curve through the mid-points of
// their points at equal abscissa.  All the work is done by the constructors,
// through AdvApprox_ApproxAFunction, cut preferably at the breaks of C2 and
// C3 of the curve.
//
// IsDone tells whether the tolerances were met, HasResult whether a curve
// was built (possibly outside them).  Without a result the curves are null
// and every error is 0; MaxError2d1 is 0 in case 1, MaxError2d2 0 in cases
// 1 and 2.  Exceptions of the arc-length function pass through.
#ifndef Approx_CurvilinearParameter_HeaderFile
#define Approx_CurvilinearParameter_HeaderFile

#include <Adaptor2d_HCurve2d.hxx>
#include <Adaptor3d_HCurve.hxx>
#include <Adaptor3d_HSurface.hxx>
#include <Approx_CurvlinFunc.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <GeomAbs_Shape.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Standard_DefineAlloc.hxx>
#include <Standard_OStream.hxx>
#include <TColStd_HArray1OfReal.hxx>

class AdvApprox_EvaluatorFunction;

class Approx_CurvilinearParameter
{
public:
  DEFINE_STANDARD_ALLOC

  // A 3D curve.
  Standard_EXPORT Approx_CurvilinearParameter(const Handle(Adaptor3d_HCurve)& C3D, const Standard_Real Tol,
                                              const GeomAbs_Shape Order, const Standard_Integer MaxDegree,
                                              const Standard_Integer MaxSegments);

  // A 2D curve on a surface.
  Standard_EXPORT Approx_CurvilinearParameter(const Handle(Adaptor2d_HCurve2d)& C2D,
                                              const Handle(Adaptor3d_HSurface)& Surf, const Standard_Real Tol,
                                              const GeomAbs_Shape Order, const Standard_Integer MaxDegree,
                                              const Standard_Integer MaxSegments);

  // Two 2D curves, each on its surface, sharing their parameter.
  Standard_EXPORT Approx_CurvilinearParameter(const Handle(Adaptor2d_HCurve2d)& C2D1,
                                              const Handle(Adaptor3d_HSurface)& Surf1,
                                              const Handle(Adaptor2d_HCurve2d)& C2D2,
                                              const Handle(Adaptor3d_HSurface)& Surf2, const Standard_Real Tol,
                                              const GeomAbs_Shape Order, const Standard_Integer MaxDegree,
                                              const Standard_Integer MaxSegments);

  Standard_Boolean IsDone() const noexcept { return myDone; }
  Standard_Boolean HasResult() const noexcept { return myHasResult; }

  Handle(Geom_BSplineCurve)   Curve3d() const { return myCurve3d; }
  Handle(Geom2d_BSplineCurve) Curve2d1() const { return myCurve2d1; }
  Handle(Geom2d_BSplineCurve) Curve2d2() const { return myCurve2d2; }

  Standard_Real MaxError3d() const noexcept { return myMaxError3d; }
  Standard_Real MaxError2d1() const noexcept { return myMaxError2d1; }
  Standard_Real MaxError2d2() const noexcept { return myMaxError2d2; }

  Standard_EXPORT void Dump(Standard_OStream& o) const;

private:
  // Tolerances on the two surface parameters for the 3D tolerance Tol,
  // from the largest first derivatives of S at MaxNumber points of C2D.
  static void ToleranceComputation(const Handle(Adaptor2d_HCurve2d)& C2D, const Handle(Adaptor3d_HSurface)& S,
                                   const Standard_Integer MaxNumber, const Standard_Real Tol, Standard_Real& TolV,
                                   Standard_Real& TolW);

  // The steps the three cases share: theNb1d 1D sub-spaces (the 2D curves'
  // coordinates) and one 3D sub-space.
  void perform(const Handle(Approx_CurvlinFunc)& theFunc, const Standard_Integer theNb1d,
               const Handle(TColStd_HArray1OfReal)& theTol1d, const Standard_Real theTol3d,
               AdvApprox_EvaluatorFunction& theEval, const GeomAbs_Shape Order, const Standard_Integer MaxDegree,
               const Standard_Integer MaxSegments);

  Standard_Integer            myCase;
  Standard_Boolean            myDone      = Standard_False;
  Standard_Boolean            myHasResult = Standard_False;
  Handle(Geom_BSplineCurve)   myCurve3d;
  Standard_Real               myMaxError3d = 0.0;
  Handle(Geom2d_BSplineCurve) myCurve2d1;
  Standard_Real               myMaxError2d1 = 0.0;
  Handle(Geom2d_BSplineCurve) myCurve2d2;
  Standard_Real               myMaxError2d2 = 0.0;

};

#endif
