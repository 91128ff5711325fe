/*
 * Fits B-splines to a 2D curve lying on a surface by passing one of three evaluators (3D only, 2D
 * only, or both) to AdvApprox_ApproxAFunction. The constructor does the whole job in sequence:
 * tolerances, trimming, cuts, approximation, then the copy of status, curves and errors. The
 * sub-space counts, the tolerance arrays and the chosen evaluator must agree, since all three
 * describe the same output vector.
 */
#include <Approx_CurveEvaluator.hxx>
#include <Approx_CurveOnSurface.hxx>

#include <Adaptor3d_CurveOnSurface.hxx>
#include <Adaptor3d_HCurveOnSurface.hxx>
#include <Standard_ConstructionError.hxx>

typedef Approx_CurveEvaluator<false, true, false> Approx_CurveOnSurface_Eval3d;
typedef Approx_CurveEvaluator<true, false, false> Approx_CurveOnSurface_Eval2d;
typedef Approx_CurveEvaluator<true, true, false>  Approx_CurveOnSurface_Eval;

Approx_CurveOnSurface::Approx_CurveOnSurface(const Handle(Adaptor2d_HCurve2d)& theC2D,
                                             const Handle(Adaptor3d_HSurface)& theSurf, const Standard_Real theFirst,
                                             const Standard_Real theLast, const Standard_Real theTol,
                                             const GeomAbs_Shape theS, const Standard_Integer theMaxDegree,
                                             const Standard_Integer theMaxSegments, const Standard_Boolean theOnly3d,
                                             const Standard_Boolean theOnly2d)
    : myIsDone(Standard_False),
      myHasResult(Standard_False),
      myMaxError3d(0.0),
      myMaxError2dU(0.0),
      myMaxError2dV(0.0)
{
  if (theOnly3d && theOnly2d)
    Standard_ConstructionError::Raise("");
  const Standard_Boolean with2d = !theOnly3d, with3d = !theOnly2d;

  Handle(TColStd_HArray1OfReal) aNull, aTol1d, aTol3d;
  if (with2d)
  {
    aTol1d = new TColStd_HArray1OfReal(1, 2);
    aTol1d->SetValue(1, theSurf->UResolution(theTol) / 2);
    aTol1d->SetValue(2, theSurf->VResolution(theTol) / 2);
  }
  if (with3d)
    aTol3d = new TColStd_HArray1OfReal(1, 1, theTol / 2);

  const Handle(Adaptor2d_HCurve2d) aTrimmed = theC2D->Trim(theFirst, theLast, Precision::PConfusion());
  const Handle(Adaptor3d_HCurve)   aCOnS =
    new Adaptor3d_HCurveOnSurface(Adaptor3d_CurveOnSurface(aTrimmed, theSurf));
  // The cuts come from the curve on surface even when a 2D curve alone is wanted, so aCOnS is
  // needed in every case.
  const AdvApprox_PrefAndRec aCutTool = Approx_CurveOnSurface_Eval::CutTool(aCOnS);
  const Standard_Integer     aNb1d = with2d ? 2 : 0, aNb3d = with3d ? 1 : 0;

  // Inside the lambda theEval has a name and so is an lvalue, although the callers pass
  // temporaries. Each temporary lives until its full expression ends, after the approximation has
  // been computed.
  auto run = [&](AdvApprox_EvaluatorFunction&& theEval) {
    return AdvApprox_ApproxAFunction(aNb1d, 0, aNb3d, aTol1d, aNull, aTol3d, theFirst, theLast, theS, theMaxDegree,
                                     theMaxSegments, theEval, aCutTool);
  };
  const AdvApprox_ApproxAFunction anApprox =
    theOnly3d   ? run(Approx_CurveOnSurface_Eval3d(nullptr, aCOnS, theFirst, theLast))
    : theOnly2d ? run(Approx_CurveOnSurface_Eval2d(aTrimmed, nullptr, theFirst, theLast))
                : run(Approx_CurveOnSurface_Eval(aTrimmed, aCOnS, theFirst, theLast));
  // IsDone may be false while HasResult is true, when a curve was built outside the tolerances;
  // the extraction below therefore depends on HasResult.
  myIsDone    = anApprox.IsDone();
  myHasResult = anApprox.HasResult();
  if (!myHasResult)
    return;
  if (with2d)
  {
    myCurve2d     = Approx_CurveOnSurface_Eval::Curve2d(anApprox);
    myMaxError2dU = anApprox.MaxError(1, 1);
    myMaxError2dV = anApprox.MaxError(1, 2);
  }
  if (with3d)
  {
    myCurve3d    = Approx_CurveOnSurface_Eval::Curve3d(anApprox);
    myMaxError3d = anApprox.MaxError(3, 1);
  }
}
