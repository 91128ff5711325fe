/*
 * Turns an arc-length function into B-splines: each constructor builds an Approx_CurvlinFunc, sets
 * the tolerances of its case and wraps the function in an evaluator, then perform runs the
 * approximation and stores curves and errors. The approximation calls back into Evaluate, which
 * picks the EvalCase method from a template argument. The function object is shared and changes
 * during the run, because the evaluators of cases 1 and 2 trim it. The order of the 1D sub-spaces
 * must match the order in which EvalCase2 and EvalCase3 write their values.
 */
#include <Approx_CurvilinearParameter.hxx>

#include <AdvApprox_ApproxAFunction.hxx>
#include <AdvApprox_EvaluatorFunction.hxx>
#include <AdvApprox_PrefAndRec.hxx>
#include <GeomLib_MakeCurvefromApprox.hxx>
#include <Precision.hxx>
#include <TColStd_Array1OfReal.hxx>

#include <algorithm>

namespace
{

// The function handed to the approximation service: the arc-length
// function of case Case, of Dim values, trimmed to the service's interval
// in the one-curve cases.
template <Standard_Integer Dim, Standard_Integer Case>
class Approx_CurvilinearParameter_Eval : public AdvApprox_EvaluatorFunction
{
public:
  // StartEndSav starts as the full range of the function, so a first call on that whole range
  // needs no trim.
  Approx_CurvilinearParameter_Eval(const Handle(Approx_CurvlinFunc)& theFunc, const Standard_Real theFirst,
                                   const Standard_Real theLast)
      : fonct(theFunc), StartEndSav{theFirst, theLast}
  {
  }

  // The error codes are 1 for a wrong dimension, 2 for a parameter outside the interval and 3 for
  // a refused evaluation. The checks run in that order and each overwrites the code before it, so
  // the last one to fail is reported.
  void Evaluate(Standard_Integer* Dimension, Standard_Real StartEnd[2], Standard_Real* Param,
                Standard_Integer* Order, Standard_Real* Result, Standard_Integer* ErrorCode) override
  {
    *ErrorCode = 0;
    if (*Dimension != Dim)
      *ErrorCode = 1;
    const Standard_Real S = *Param;
    if (S < StartEnd[0] || S > StartEnd[1])
      *ErrorCode = 2;

    // The bounds are compared exactly: successive calls on one interval reuse the trimmed curve,
    // and a change of either bound trims again. Trim counts its bounds on the whole curve, so the
    // intervals may come in any order.
    if (Case != 3 && (StartEnd[0] != StartEndSav[0] || StartEnd[1] != StartEndSav[1]))
    {
      fonct->Trim(StartEnd[0], StartEnd[1], Precision::Confusion());
      StartEndSav[0] = StartEnd[0];
      StartEndSav[1] = StartEnd[1];
    }

    Standard_Real        aValues[Dim];
    // Res is a view on aValues, not a copy, so the EvalCase methods write straight into the
    // buffer. They fill it with zeros when they refuse an order, which keeps the copy below from
    // reading unset values.
    TColStd_Array1OfReal Res(aValues[0], 0, Dim - 1);
    Standard_Boolean     isOk = Standard_False;
    switch (Case)
    {
      case 1: isOk = fonct->EvalCase1(S, *Order, Res); break;
      case 2: isOk = fonct->EvalCase2(S, *Order, Res); break;
      default: isOk = fonct->EvalCase3(S, *Order, Res); break;
    }
    if (!isOk)
      *ErrorCode = 3;
    std::copy(aValues, aValues + Dim, Result);
  }

private:
  Handle(Approx_CurvlinFunc) fonct;
  Standard_Real              StartEndSav[2];
};

class Approx_CurvilinearParameter_EvalCurv : public Approx_CurvilinearParameter_Eval<3, 1>
{
  using Approx_CurvilinearParameter_Eval<3, 1>::Approx_CurvilinearParameter_Eval;
};

class Approx_CurvilinearParameter_EvalCurvOnSurf : public Approx_CurvilinearParameter_Eval<5, 2>
{
  using Approx_CurvilinearParameter_Eval<5, 2>::Approx_CurvilinearParameter_Eval;
};

// Seven values: u and v on the first surface, u and v on the second, then the three coordinates of
// the mid-point.
class Approx_CurvilinearParameter_EvalCurvOn2Surf : public Approx_CurvilinearParameter_Eval<7, 3>
{
  using Approx_CurvilinearParameter_Eval<7, 3>::Approx_CurvilinearParameter_Eval;
};

} // namespace

Approx_CurvilinearParameter::Approx_CurvilinearParameter(const Handle(Adaptor3d_HCurve)& C3D, const Standard_Real Tol,
                                                         const GeomAbs_Shape Order, const Standard_Integer MaxDegree,
                                                         const Standard_Integer MaxSegments)
    : myCase(1)
{
  // Lengths are computed ten times finer than the fit, so that their error stays small beside it:
  // Tol 0.01 gives 0.001.
  const Handle(Approx_CurvlinFunc)     fonct = new Approx_CurvlinFunc(C3D, Tol / 10.0);
  Approx_CurvilinearParameter_EvalCurv anEval(fonct, fonct->FirstParameter(), fonct->LastParameter());
  perform(fonct, 0, Handle(TColStd_HArray1OfReal)(), Tol, anEval, Order, MaxDegree, MaxSegments);
}

Approx_CurvilinearParameter::Approx_CurvilinearParameter(const Handle(Adaptor2d_HCurve2d)& C2D,
                                                         const Handle(Adaptor3d_HSurface)& Surf,
                                                         const Standard_Real Tol, const GeomAbs_Shape Order,
                                                         const Standard_Integer MaxDegree,
                                                         const Standard_Integer MaxSegments)
    : myCase(2)
{
  const Handle(Approx_CurvlinFunc)           fonct = new Approx_CurvlinFunc(C2D, Surf, Tol / 20.0);
  const Handle(TColStd_HArray1OfReal)        aTol1d = new TColStd_HArray1OfReal(1, 2, Tol);
  Approx_CurvilinearParameter_EvalCurvOnSurf anEval(fonct, fonct->FirstParameter(), fonct->LastParameter());
  perform(fonct, 2, aTol1d, Tol / 2.0, anEval, Order, MaxDegree, MaxSegments);
}

Approx_CurvilinearParameter::Approx_CurvilinearParameter(const Handle(Adaptor2d_HCurve2d)& C2D1,
                                                         const Handle(Adaptor3d_HSurface)& Surf1,
                                                         const Handle(Adaptor2d_HCurve2d)& C2D2,
                                                         const Handle(Adaptor3d_HSurface)& Surf2,
                                                         const Standard_Real Tol, const GeomAbs_Shape Order,
                                                         const Standard_Integer MaxDegree,
                                                         const Standard_Integer MaxSegments)
    : myCase(3)
{
  const Handle(Approx_CurvlinFunc)    fonct  = new Approx_CurvlinFunc(C2D1, C2D2, Surf1, Surf2, Tol / 20.0);
  const Handle(TColStd_HArray1OfReal) aTol1d = new TColStd_HArray1OfReal(1, 4);
  // Each call writes two tolerances in place through the references, in the order u1, v1, u2, v2
  // that EvalCase3 uses for its first four values.
  ToleranceComputation(C2D1, Surf1, 10, Tol, aTol1d->ChangeValue(1), aTol1d->ChangeValue(2));
  ToleranceComputation(C2D2, Surf2, 10, Tol, aTol1d->ChangeValue(3), aTol1d->ChangeValue(4));
  Approx_CurvilinearParameter_EvalCurvOn2Surf anEval(fonct, fonct->FirstParameter(), fonct->LastParameter());
  perform(fonct, 4, aTol1d, Tol / 2.0, anEval, Order, MaxDegree, MaxSegments);
}

void Approx_CurvilinearParameter::perform(const Handle(Approx_CurvlinFunc)& theFunc, const Standard_Integer theNb1d,
                                          const Handle(TColStd_HArray1OfReal)& theTol1d,
                                          const Standard_Real theTol3d, AdvApprox_EvaluatorFunction& theEval,
                                          const GeomAbs_Shape Order, const Standard_Integer MaxDegree,
                                          const Standard_Integer MaxSegments)
{
  // The range and the cuts are read before the approximation starts. The evaluators of cases 1 and
  // 2 trim theFunc while it runs, and afterwards these calls would describe the last interval
  // evaluated.
  const Standard_Real FirstS = theFunc->FirstParameter();
  const Standard_Real LastS  = theFunc->LastParameter();

  // Cut at the breaks of C2, preferably at those of C3.
  TColStd_Array1OfReal CutPnts_C2(1, theFunc->NbIntervals(GeomAbs_C2) + 1);
  theFunc->Intervals(CutPnts_C2, GeomAbs_C2);
  TColStd_Array1OfReal CutPnts_C3(1, theFunc->NbIntervals(GeomAbs_C3) + 1);
  theFunc->Intervals(CutPnts_C3, GeomAbs_C3);
  const AdvApprox_PrefAndRec CutTool(CutPnts_C2, CutPnts_C3, 5.0);

  const Handle(TColStd_HArray1OfReal) aTol3d = new TColStd_HArray1OfReal(1, 1, theTol3d);
  const AdvApprox_ApproxAFunction     aApprox(theNb1d, 0, 1, theTol1d, Handle(TColStd_HArray1OfReal)(), aTol3d,
                                              FirstS, LastS, Order, MaxDegree, MaxSegments, theEval, CutTool);
  myDone      = aApprox.IsDone();
  myHasResult = aApprox.HasResult();
  if (!myHasResult)
    return;

  // The curves, and their errors (read only with a result).
  const GeomLib_MakeCurvefromApprox aCurves(aApprox);
  myCurve3d    = aCurves.Curve(1);
  myMaxError3d = aApprox.MaxError(3, 1);
  if (myCase >= 2)
  {
    myCurve2d1    = aCurves.Curve2dFromTwo1d(1, 2);
    // One figure stands for both coordinates, the worse of the two: 0.002 in u and 0.005 in v give
    // 0.005.
    myMaxError2d1 = std::max(aApprox.MaxError(1, 1), aApprox.MaxError(1, 2));
  }
  if (myCase == 3)
  {
    myCurve2d2    = aCurves.Curve2dFromTwo1d(3, 4);
    myMaxError2d2 = std::max(aApprox.MaxError(1, 3), aApprox.MaxError(1, 4));
  }
}

// Divides Tol by four times the largest derivative length found along the curve. The maxima start
// at 1, so a result never exceeds Tol / 4. With Tol 0.01, a largest D1U of 5 gives TolV = 0.01 /
// 20 = 0.0005, and a largest D1V of 0.3 counts as 1 and gives TolW = 0.0025. MaxNumber must be at
// least 2.
void Approx_CurvilinearParameter::ToleranceComputation(const Handle(Adaptor2d_HCurve2d)& C2D,
                                                       const Handle(Adaptor3d_HSurface)& S,
                                                       const Standard_Integer MaxNumber, const Standard_Real Tol,
                                                       Standard_Real& TolV, Standard_Real& TolW)
{
  const Standard_Real FirstU = C2D->FirstParameter();
  const Standard_Real LastU  = C2D->LastParameter();
  Standard_Real       MaxV = 1.0, MaxW = 1.0;
  gp_Pnt              P;
  gp_Vec              D1U, D1V;
  for (Standard_Integer i = 1; i <= MaxNumber; ++i)
  {
    // The samples are evenly spaced and include both ends: with MaxNumber 10 the steps are ninths
    // of the range.
    const Standard_Real t   = FirstU + (i - 1) * (LastU - FirstU) / (MaxNumber - 1);
    const gp_Pnt2d      aUV = C2D->Value(t);
    S->D1(aUV.X(), aUV.Y(), P, D1U, D1V);
    MaxV = std::max(MaxV, D1U.Magnitude());
    MaxW = std::max(MaxW, D1V.Magnitude());
  }
  TolV = Tol / (4.0 * MaxV);
  TolW = Tol / (4.0 * MaxW);
}

void Approx_CurvilinearParameter::Dump(Standard_OStream& o) const
{
  o << "Dump of Approx_CurvilinearParameter" << std::endl;
  if (myCase == 2 || myCase == 3)
    o << "myMaxError2d1 = " << myMaxError2d1 << std::endl;
  if (myCase == 3)
    o << "myMaxError2d2 = " << myMaxError2d2 << std::endl;
  o << "myMaxError3d = " << myMaxError3d << std::endl;
}
