/*
 * Approximates u and v as two 1D functions, which lets each have its own tolerance, then joins
 * their poles into one 2D curve, all within the constructor.
 */
#include <Approx_Curve2d.hxx>
#include <Approx_CurveEvaluator.hxx>

typedef Approx_CurveEvaluator<true, false, true> Approx_Curve2d_Eval;

Approx_Curve2d::Approx_Curve2d(const Handle(Adaptor2d_HCurve2d)& theC2D, const Standard_Real theFirst,
                               const Standard_Real theLast, const Standard_Real theTolU, const Standard_Real theTolV,
                               const GeomAbs_Shape theContinuity, const Standard_Integer theMaxDegree,
                               const Standard_Integer theMaxSegments)
    : myIsDone(Standard_False), myHasResult(Standard_False), myMaxError2dU(0.0), myMaxError2dV(0.0)
{
  Handle(TColStd_HArray1OfReal) aNull, aTol1d = new TColStd_HArray1OfReal(1, 2);
  aTol1d->SetValue(1, theTolU);
  aTol1d->SetValue(2, theTolV);
  const AdvApprox_PrefAndRec      aCutTool = Approx_Curve2d_Eval::CutTool(theC2D);
  // The evaluator takes theC2D as already covering [theFirst, theLast] and trims it only when
  // asked for another interval.
  Approx_Curve2d_Eval             anEval(theC2D, nullptr, theFirst, theLast);
  const AdvApprox_ApproxAFunction anApprox(2, 0, 0, aTol1d, aNull, aNull, theFirst, theLast, theContinuity,
                                           theMaxDegree, theMaxSegments, anEval, aCutTool);
  myIsDone    = anApprox.IsDone();
  myHasResult = anApprox.HasResult();
  // The test is on the result, not on IsDone(), so a curve that misses the tolerances is still
  // kept with its errors.
  if (!myHasResult)
    return;
  myCurve       = Approx_Curve2d_Eval::Curve2d(anApprox);
  myMaxError2dU = anApprox.MaxError(1, 1);
  myMaxError2dV = anApprox.MaxError(1, 2);
}
