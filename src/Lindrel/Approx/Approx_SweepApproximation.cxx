/*
 * Turns a sweep function into B-spline tables by fitting its section poles, weights and 2D curves
 * along the path in one approximation. Perform prepares tolerances, scalings and buffers, then
 * hands over an evaluator that calls back into Eval. Those calls end in evaluate, which asks the
 * sweep function, converts its values to the space being fitted and keeps them for the next
 * request. Approximation then undoes the conversions and stores poles, knots and errors. The
 * result accessors read these tables, so they need a successful Perform first.
 */
#include <Approx_SweepApproximation.hxx>

#include <AdvApprox_ApproxAFunction.hxx>
#include <AdvApprox_DichoCutting.hxx>
#include <AdvApprox_EvaluatorFunction.hxx>
#include <AdvApprox_PrefAndRec.hxx>
#include <Standard_DomainError.hxx>
#include <StdFail_NotDone.hxx>

#include <algorithm>

namespace
{

// The function handed to the approximation service.
class Approx_SweepApproximation_Eval : public AdvApprox_EvaluatorFunction
{
public:
  explicit Approx_SweepApproximation_Eval(Approx_SweepApproximation& theTool) : myTool(theTool) {}

  // theResult[0] goes on as a reference, but the tool fills the array behind it: 4 weights, one 2D
  // curve and 4 poles take 4 + 2 + 12 = 18 reals.
  void Evaluate(Standard_Integer* /*theDimension*/, Standard_Real theStartEnd[2], Standard_Real* theParameter,
                Standard_Integer* theDerivativeRequest, Standard_Real* theResult,
                Standard_Integer* theErrorCode) override
  {
    *theErrorCode = myTool.Eval(*theParameter, *theDerivativeRequest, theStartEnd[0], theStartEnd[1], theResult[0]);
  }

private:
  Approx_SweepApproximation& myTool;
};

} // namespace

Approx_SweepApproximation::Approx_SweepApproximation(const Handle(Approx_SweepFunction)& Func)
    : myFunc(Func),
      myDone(Standard_False),
      Num1DSS(0),
      Num2DSS(0),
      Num3DSS(0),
      udeg(0),
      vdeg(0),
      deg2d(0)
{
  resetCache();
}

// Order -1 is below any request, so the next evaluation misses the cache. The bounds form an
// inverted interval that a real one does not equal, which makes evaluate call SetInterval before
// its first evaluation.
void Approx_SweepApproximation::resetCache()
{
  myOrder = -1;
  myParam = 0.0;
  first   = 1.e100;
  last    = -1.e100;
}

// May be called again on the same object. The buffers must exist before the derivative probes,
// which write to them, and the tolerances, translation and scalings before the fit, whose
// callbacks use them.
void Approx_SweepApproximation::Perform(const Standard_Real First, const Standard_Real Last,
                                        const Standard_Real Tol3d, const Standard_Real BoundTol,
                                        const Standard_Real Tol2dScale, const Standard_Real TolAngular,
                                        const GeomAbs_Shape Continuity, const Standard_Integer Degmax,
                                        const Standard_Integer Segmax)
{
  myDone = Standard_False;
  // Approximation appends one pole array per 2D curve, so without this clearing a second run would
  // leave the old curves in front.
  seqPoles2d.Clear();
  tab2dKnots.Nullify();
  tab2dMults.Nullify();
  tab2dError.Nullify();
  Ave2dError.Nullify();
  MError1d.Nullify();
  AError1d.Nullify();
  COnSurfErr.Nullify();
  AAffin.Nullify();
  resetCache();

  // Shape of the sections.
  Standard_Integer NbPoles = 0, NbKnots = 0, Degree = 0;
  myFunc->SectionShape(NbPoles, NbKnots, Degree);
  Num3DSS = NbPoles;
  udeg    = Degree;
  Num2DSS = myFunc->Nb2dCurves();
  tabUKnots = new TColStd_HArray1OfReal(1, NbKnots);
  tabUMults = new TColStd_HArray1OfInteger(1, NbKnots);
  myFunc->Knots(tabUKnots->ChangeArray1());
  myFunc->Mults(tabUMults->ChangeArray1());

  // Tolerances of the poles.
  Handle(TColStd_HArray1OfReal) OneDTol   = new TColStd_HArray1OfReal(1, Num3DSS);
  Handle(TColStd_HArray1OfReal) ThreeDTol = new TColStd_HArray1OfReal(1, Num3DSS);
  myFunc->GetTolerance(BoundTol, Tol3d, TolAngular, ThreeDTol->ChangeArray1());
  // The smallest tolerance in surface terms, taken before the rational branch rewrites ThreeDTol
  // for homogeneous poles.
  Standard_Real Tol3dMin = Tol3d;
  for (Standard_Integer i = 1; i <= Num3DSS; ++i)
    Tol3dMin = std::min(Tol3dMin, ThreeDTol->Value(i));

  if (myFunc->IsRational())
  {
    Num1DSS = NbPoles;
    TColStd_Array1OfReal Wmin(1, Num1DSS);
    myFunc->GetMinimalWeight(Wmin);
    const Standard_Real Size = myFunc->MaximalSection();
    Translation = myFunc->BarycentreOfSurf().XYZ();
    for (Standard_Integer i = 1; i <= Num3DSS; ++i)
    {
      // Half of the tolerance goes to the weight, half to the homogeneous pole. With a tolerance
      // of 0.01, a minimal weight of 0.5 and Size 100, e is 0.005, the weight gets 0.005 * 0.5 /
      // 100 = 2.5e-5 and the pole 0.0025. MaxErrorOnSurf goes the other way: (100 * 2.5e-5 +
      // 0.0025) / 0.5 = 0.01.
      const Standard_Real e = ThreeDTol->Value(i) / 2.0;
      OneDTol->SetValue(i, e * Wmin(i) / Size);
      ThreeDTol->SetValue(i, std::max(e * Wmin(i), 1.e-20));
    }
  }
  else
  {
    // The 1D tolerances are not read without 1D sub-spaces.
    Num1DSS = 0;
    OneDTol.Nullify();
    Translation.SetCoord(0.0, 0.0, 0.0);
  }

  // Tolerances of the 2D curves, each in a plane scaled to weigh its two
  // parameters alike.
  Handle(TColStd_HArray1OfReal) TwoDTol;
  Standard_Real                 BoundTol2 = 0.0;
  if (Num2DSS > 0)
  {
    TwoDTol   = new TColStd_HArray1OfReal(1, Num2DSS);
    AAffin    = new Approx_HArray1OfGTrsf2d(1, Num2DSS);
    BoundTol2 = 0.9 * BoundTol;
    for (Standard_Integer i = 1; i <= Num2DSS; ++i)
    {
      Standard_Real TolU = 0.0, TolV = 0.0, t = 0.0;
      myFunc->Resolution(i, BoundTol2, TolU, TolV);
      // The coarser parameter is shrunk so that one tolerance suits both. With TolU 0.02 and TolV
      // 0.01, X is scaled by 0.5, a deviation of 0.02 in U becomes 0.01, and t is 0.01. The other
      // diagonal term stays 1 from the default identity.
      if (TolU > TolV)
      {
        AAffin->ChangeValue(i).SetValue(1, 1, TolV / TolU);
        t = TolV;
      }
      else
      {
        AAffin->ChangeValue(i).SetValue(2, 2, TolU / TolV);
        t = TolU;
      }
      TwoDTol->SetValue(i, std::min(Tol2dScale, t));
    }
  }

  // Evaluation buffers, made once for the whole run; a sweep without 2D
  // curves gets one unused 2D place.
  const Standard_Integer aNb2d = std::max(Num2DSS, 1);
  myPoles     = new TColgp_HArray1OfPnt(1, Num3DSS);
  myDPoles    = new TColgp_HArray1OfVec(1, Num3DSS);
  myD2Poles   = new TColgp_HArray1OfVec(1, Num3DSS);
  myWeigths   = new TColStd_HArray1OfReal(1, Num3DSS);
  myDWeigths  = new TColStd_HArray1OfReal(1, Num3DSS);
  myD2Weigths = new TColStd_HArray1OfReal(1, Num3DSS);
  myPoles2d   = new TColgp_HArray1OfPnt2d(1, aNb2d);
  myDPoles2d  = new TColgp_HArray1OfVec2d(1, aNb2d);
  myD2Poles2d = new TColgp_HArray1OfVec2d(1, aNb2d);
  if (Num2DSS > 0)
    COnSurfErr = new TColStd_HArray1OfReal(1, Num2DSS);

  // Which derivatives the function has.
  GeomAbs_Shape aCont = Continuity;
  // A false D2 at First lowers the continuity to C1, and a false D1 then lowers it to C0. The
  // probes leave raw values in the buffers, but myOrder is still -1, so evaluate does not take
  // them for cached ones.
  if (aCont >= GeomAbs_C2)
  {
    if (!myFunc->D2(First, First, Last, myPoles->ChangeArray1(), myDPoles->ChangeArray1(),
                    myD2Poles->ChangeArray1(), myPoles2d->ChangeArray1(), myDPoles2d->ChangeArray1(),
                    myD2Poles2d->ChangeArray1(), myWeigths->ChangeArray1(), myDWeigths->ChangeArray1(),
                    myD2Weigths->ChangeArray1()))
      aCont = GeomAbs_C1;
  }
  if (aCont == GeomAbs_C1)
  {
    if (!myFunc->D1(First, First, Last, myPoles->ChangeArray1(), myDPoles->ChangeArray1(),
                    myPoles2d->ChangeArray1(), myDPoles2d->ChangeArray1(), myWeigths->ChangeArray1(),
                    myDWeigths->ChangeArray1()))
      aCont = GeomAbs_C0;
  }

  myFunc->SetTolerance(Tol3dMin / 20.0, Tol2dScale / 20.0);

  // Cutting: at the breaks of C2 preferably at those of C3, else in halves.
  Approx_SweepApproximation_Eval anEval(*this);
  const Standard_Integer NbIntervalC2 = myFunc->NbIntervals(GeomAbs_C2);
  const Standard_Integer NbIntervalC3 = myFunc->NbIntervals(GeomAbs_C3);
  if (NbIntervalC3 > 1)
  {
    // N intervals have N + 1 bounds, so 3 intervals need 4 places. With a single C3 interval there
    // is no inner break to cut at, and halving is used.
    TColStd_Array1OfReal Param_de_decoupeC2(1, NbIntervalC2 + 1);
    myFunc->Intervals(Param_de_decoupeC2, GeomAbs_C2);
    TColStd_Array1OfReal Param_de_decoupeC3(1, NbIntervalC3 + 1);
    myFunc->Intervals(Param_de_decoupeC3, GeomAbs_C3);
    const AdvApprox_PrefAndRec aPreferentialCutting(Param_de_decoupeC2, Param_de_decoupeC3, 5.0);
    Approximation(OneDTol, TwoDTol, ThreeDTol, BoundTol2, First, Last, aCont, Degmax, Segmax, anEval,
                  aPreferentialCutting);
  }
  else
  {
    const AdvApprox_DichoCutting aDichoCutting;
    Approximation(OneDTol, TwoDTol, ThreeDTol, BoundTol2, First, Last, aCont, Degmax, Segmax, anEval,
                  aDichoCutting);
  }
}

// Runs the fit and fills the result tables. Constructing the approximation already calls Func
// back, so buffers, translation and scalings must be ready on entry.
void Approx_SweepApproximation::Approximation(
  const Handle(TColStd_HArray1OfReal)& OneDTol, const Handle(TColStd_HArray1OfReal)& TwoDTol,
  const Handle(TColStd_HArray1OfReal)& ThreeDTol, const Standard_Real BoundTol, const Standard_Real First,
  const Standard_Real Last, const GeomAbs_Shape Continuity, const Standard_Integer Degmax,
  const Standard_Integer Segmax, const AdvApprox_EvaluatorFunction& Func, const AdvApprox_Cutting& CutTool)
{
  const AdvApprox_ApproxAFunction Approx(Num1DSS, Num2DSS, Num3DSS, OneDTol, TwoDTol, ThreeDTol, First, Last,
                                         Continuity, Degmax, Segmax, Func, CutTool);
  // After a failure the surface tables of an earlier run may still be held; checkDone keeps them
  // from being read.
  myDone = Approx.IsDone();
  if (!myDone)
    return;

  // The surface: U from the sections, V from the approximation.
  vdeg                          = Approx.Degree();
  const Standard_Integer NbPolV = Approx.NbPoles();
  // The approximation numbers a pole by V first and section second, while these tables hold U
  // first, hence (j, i) is read into (i, j).
  tabPoles   = new TColgp_HArray2OfPnt(1, Num3DSS, 1, NbPolV);
  tabWeights = new TColStd_HArray2OfReal(1, Num3DSS, 1, NbPolV);
  const Handle(TColgp_HArray2OfPnt) aPoles3d = Approx.Poles();
  if (Num1DSS == Num3DSS)
  {
    const Handle(TColStd_HArray2OfReal) aPoles1d = Approx.Poles1d();
    for (Standard_Integer i = 1; i <= Num3DSS; ++i)
      for (Standard_Integer j = 1; j <= NbPolV; ++j)
      {
        // Undoes the homogeneous form: a fitted pole (6, 4, 0) with weight 2 and translation (1,
        // 1, 0) becomes (3, 2, 0) + (1, 1, 0) = (4, 3, 0).
        const Standard_Real wpoid = aPoles1d->Value(j, i);
        tabPoles->SetValue(i, j, gp_Pnt(aPoles3d->Value(j, i).XYZ() / wpoid + Translation));
        tabWeights->SetValue(i, j, wpoid);
      }
  }
  else
  {
    tabWeights->Init(1.0);
    for (Standard_Integer i = 1; i <= Num3DSS; ++i)
      for (Standard_Integer j = 1; j <= NbPolV; ++j)
        tabPoles->SetValue(i, j, aPoles3d->Value(j, i));
  }
  tabVKnots = Approx.Knots();
  tabVMults = Approx.Multiplicities();

  // The 2D curves, scaled back.
  if (Num2DSS > 0)
  {
    // One fit serves the surface and the 2D curves, so they share degree, knots and
    // multiplicities, and the parameter of a 2D curve is the V of the surface.
    deg2d      = vdeg;
    tab2dKnots = Approx.Knots();
    tab2dMults = Approx.Multiplicities();
    for (Standard_Integer i = 1; i <= Num2DSS; ++i)
    {
      const gp_GTrsf2d& anAffinity = AAffin->Value(i);
      // Inverts the linear part alone; the translation part is subtracted from each pole
      // beforehand. With X scaled by 0.5, a fitted pole (1, 3) goes back to (2, 3).
      const gp_GTrsf2d  anInverse(anAffinity.VectorialPart().Inverted(), gp_XY());
      Handle(TColgp_HArray1OfPnt2d) aPoles2d = new TColgp_HArray1OfPnt2d(1, NbPolV);
      Approx.Poles2d(i, aPoles2d->ChangeArray1());
      for (Standard_Integer j = 1; j <= NbPolV; ++j)
      {
        gp_XY aP = aPoles2d->Value(j).XY() - anAffinity.TranslationPart();
        anInverse.Transforms(aP);
        aPoles2d->ChangeValue(j).SetXY(aP);
      }
      seqPoles2d.Append(aPoles2d);
    }
  }

  // Errors.
  MError3d = new TColStd_HArray1OfReal(1, Num3DSS);
  AError3d = new TColStd_HArray1OfReal(1, Num3DSS);
  for (Standard_Integer i = 1; i <= Num3DSS; ++i)
  {
    MError3d->SetValue(i, Approx.MaxError(3, i));
    AError3d->SetValue(i, Approx.AverageError(3, i));
  }
  // The weight errors stay null for non-rational sections, so the error accessors test IsRational
  // before reading them.
  if (myFunc->IsRational())
  {
    MError1d = new TColStd_HArray1OfReal(1, Num3DSS);
    AError1d = new TColStd_HArray1OfReal(1, Num3DSS);
    for (Standard_Integer i = 1; i <= Num1DSS; ++i)
    {
      MError1d->SetValue(i, Approx.MaxError(1, i));
      AError1d->SetValue(i, Approx.AverageError(1, i));
    }
  }
  if (Num2DSS > 0)
  {
    tab2dError = new TColStd_HArray1OfReal(1, Num2DSS);
    Ave2dError = new TColStd_HArray1OfReal(1, Num2DSS);
    for (Standard_Integer i = 1; i <= Num2DSS; ++i)
    {
      tab2dError->SetValue(i, Approx.MaxError(2, i));
      Ave2dError->SetValue(i, Approx.AverageError(2, i));
      // Expresses the 2D error in 3D by the share of its tolerance used up: an error of 1.e-4
      // against 2.e-4 is one half, which with BoundTol 0.009 gives 0.0045.
      COnSurfErr->SetValue(i, tab2dError->Value(i) / TwoDTol->Value(i) * BoundTol);
    }
  }
}

Standard_Integer Approx_SweepApproximation::Eval(const Standard_Real Parameter,
                                                 const Standard_Integer DerivativeRequest,
                                                 const Standard_Real First, const Standard_Real Last,
                                                 Standard_Real& Result)
{
  Standard_Boolean isOk = Standard_False;
  switch (DerivativeRequest)
  {
    case 0: isOk = D0(Parameter, First, Last, Result); break;
    case 1: isOk = D1(Parameter, First, Last, Result); break;
    case 2: isOk = D2(Parameter, First, Last, Result); break;
    default: return 2;
  }
  return isOk ? 0 : 1;
}

// Result is the first of a run of reals that evaluate fills, so the caller must provide Num1DSS +
// 2 * Num2DSS + 3 * Num3DSS places.
Standard_Boolean Approx_SweepApproximation::D0(const Standard_Real Param, const Standard_Real First,
                                               const Standard_Real Last, Standard_Real& Result)
{
  return evaluate(0, Param, First, Last, &Result);
}

Standard_Boolean Approx_SweepApproximation::D1(const Standard_Real Param, const Standard_Real First,
                                               const Standard_Real Last, Standard_Real& Result)
{
  return evaluate(1, Param, First, Last, &Result);
}

Standard_Boolean Approx_SweepApproximation::D2(const Standard_Real Param, const Standard_Real First,
                                               const Standard_Real Last, Standard_Real& Result)
{
  return evaluate(2, Param, First, Last, &Result);
}

// The buffers hold converted values, so conversion belongs to the branch that has just refilled
// them; on a cache hit it would multiply by the weight twice. An evaluation at order 2 also
// answers later requests for orders 1 and 0 at the same place, while a cached order 1 does not
// serve order 2.
Standard_Boolean Approx_SweepApproximation::evaluate(const Standard_Integer theOrder, const Standard_Real Param,
                                                     const Standard_Real First, const Standard_Real Last,
                                                     Standard_Real* theResult)
{
  // The function has to know its interval before it is evaluated; the call is spared while the
  // bounds stay the same.
  if (First != first || Last != last)
    myFunc->SetInterval(First, Last);

  if (!(Param == myParam && myOrder >= theOrder && First == first && Last == last))
  {
    TColgp_Array1OfPnt&   aPoles    = myPoles->ChangeArray1();
    TColgp_Array1OfVec&   aDPoles   = myDPoles->ChangeArray1();
    TColgp_Array1OfVec&   aD2Poles  = myD2Poles->ChangeArray1();
    TColgp_Array1OfPnt2d& aPoles2d  = myPoles2d->ChangeArray1();
    TColgp_Array1OfVec2d& aDPoles2d = myDPoles2d->ChangeArray1();
    TColStd_Array1OfReal& aW        = myWeigths->ChangeArray1();
    TColStd_Array1OfReal& aDW       = myDWeigths->ChangeArray1();
    Standard_Boolean      isOk      = Standard_False;
    switch (theOrder)
    {
      case 0: isOk = myFunc->D0(Param, First, Last, aPoles, aPoles2d, aW); break;
      case 1: isOk = myFunc->D1(Param, First, Last, aPoles, aDPoles, aPoles2d, aDPoles2d, aW, aDW); break;
      default:
        isOk = myFunc->D2(Param, First, Last, aPoles, aDPoles, aD2Poles, aPoles2d, aDPoles2d,
                          myD2Poles2d->ChangeArray1(), aW, aDW, myD2Weigths->ChangeArray1());
        break;
    }
    if (!isOk)
    {
      // A failed evaluation is not kept: the same request asks again.
      myOrder = -1;
      // The interval is recorded even so, because SetInterval has already been called for it and a
      // retry need not repeat that.
      first   = First;
      last    = Last;
      return Standard_False;
    }

    // Homogeneous form of rational sections, about the translation.
    for (Standard_Integer i = 1; i <= Num1DSS; ++i)
    {
      // Product rule for w * P. The highest order goes first, since each formula reads the lower
      // derivatives unconverted, and P is a copy for the same reason. With w = 2, w' = 1, P = 3
      // and P' = 4 in one coordinate, the first derivative is 4 * 2 + 3 * 1 = 11. The constant
      // translation drops out of the derivatives.
      gp_XYZ              P = aPoles(i).XYZ() - Translation;
      const Standard_Real w = aW(i);
      if (theOrder >= 2)
      {
        aD2Poles(i).SetXYZ(aD2Poles(i).XYZ() * w + aDPoles(i).XYZ() * (2.0 * aDW(i))
                           + P * myD2Weigths->Value(i));
      }
      if (theOrder >= 1)
        aDPoles(i).SetXYZ(aDPoles(i).XYZ() * w + P * aDW(i));
      aPoles(i).SetXYZ(P * w);
    }

    // The 2D curves in their scaled planes.
    for (Standard_Integer i = 1; i <= Num2DSS; ++i)
    {
      // Derivatives are vectors and take the linear part alone, while the points go through the
      // whole transformation.
      const gp_GTrsf2d& anAffinity = AAffin->Value(i);
      const gp_Mat2d    aLinear    = anAffinity.VectorialPart();
      if (theOrder >= 2)
        myD2Poles2d->ChangeValue(i).SetXY(aLinear.Multiplied(myD2Poles2d->Value(i).XY()));
      if (theOrder >= 1)
        aDPoles2d(i).SetXY(aLinear.Multiplied(aDPoles2d(i).XY()));
      gp_XY aP = aPoles2d(i).XY();
      anAffinity.Transforms(aP);
      aPoles2d(i).SetXY(aP);
    }

    myParam = Param;
    first   = First;
    last    = Last;
    myOrder = theOrder;
  }

  // The derivative of the requested order: weights, 2D points, poles.
  Standard_Real* aRes = theResult;
  // This order must match the sub-spaces given to the approximation: 1D, then 2D, then 3D.
  // Non-rational sections write no weights, as Num1DSS is 0.
  for (Standard_Integer i = 1; i <= Num1DSS; ++i)
  {
    switch (theOrder)
    {
      case 0: *aRes++ = myWeigths->Value(i); break;
      case 1: *aRes++ = myDWeigths->Value(i); break;
      default: *aRes++ = myD2Weigths->Value(i); break;
    }
  }
  for (Standard_Integer i = 1; i <= Num2DSS; ++i)
  {
    const gp_XY aV = theOrder == 0   ? myPoles2d->Value(i).XY()
                     : theOrder == 1 ? myDPoles2d->Value(i).XY()
                                     : myD2Poles2d->Value(i).XY();
    *aRes++ = aV.X();
    *aRes++ = aV.Y();
  }
  for (Standard_Integer i = 1; i <= Num3DSS; ++i)
  {
    const gp_XYZ aV = theOrder == 0   ? myPoles->Value(i).XYZ()
                      : theOrder == 1 ? myDPoles->Value(i).XYZ()
                                      : myD2Poles->Value(i).XYZ();
    *aRes++ = aV.X();
    *aRes++ = aV.Y();
    *aRes++ = aV.Z();
  }
  return Standard_True;
}

void Approx_SweepApproximation::checkDone(const char* theText) const
{
  if (!myDone)
    StdFail_NotDone::Raise(theText);
}

// Callers run checkDone first: before any Perform Num2DSS is 0 too, and this check alone would
// report a missing 2D curve instead of a missing result.
void Approx_SweepApproximation::check2d(const char* theText) const
{
  if (Num2DSS <= 0)
    Standard_DomainError::Raise(theText);
}

void Approx_SweepApproximation::SurfShape(Standard_Integer& UDegree, Standard_Integer& VDegree,
                                          Standard_Integer& NbUPoles, Standard_Integer& NbVPoles,
                                          Standard_Integer& NbUKnots, Standard_Integer& NbVKnots) const
{
  checkDone("Approx_SweepApproximation");
  UDegree  = udeg;
  VDegree  = vdeg;
  // ColLength is the length of a column, so it counts the rows, which are the U poles; RowLength
  // counts the V poles.
  NbUPoles = tabPoles->ColLength();
  NbVPoles = tabPoles->RowLength();
  NbUKnots = tabUKnots->Length();
  NbVKnots = tabVKnots->Length();
}

void Approx_SweepApproximation::Surface(TColgp_Array2OfPnt& TPoles, TColStd_Array2OfReal& TWeights,
                                        TColStd_Array1OfReal& TUKnots, TColStd_Array1OfReal& TVKnots,
                                        TColStd_Array1OfInteger& TUMults, TColStd_Array1OfInteger& TVMults) const
{
  checkDone("Approx_SweepApproximation");
  TPoles   = tabPoles->Array2();
  TWeights = tabWeights->Array2();
  TUKnots  = tabUKnots->Array1();
  TUMults  = tabUMults->Array1();
  TVKnots  = tabVKnots->Array1();
  TVMults  = tabVMults->Array1();
}

// The reference points into a table held by this object, which the next successful Perform
// replaces; Surface gives a copy that lasts.
const TColgp_Array2OfPnt& Approx_SweepApproximation::SurfacePoles() const
{
  checkDone(" Approx_SweepApproximation");
  return tabPoles->Array2();
}

const TColStd_Array2OfReal& Approx_SweepApproximation::SurfaceWeights() const
{
  checkDone(" Approx_SweepApproximation");
  return tabWeights->Array2();
}

// Perform replaces the U knots before it fits, so this reference ends even when the new run fails.
const TColStd_Array1OfReal& Approx_SweepApproximation::SurfaceUKnots() const
{
  checkDone(" Approx_SweepApproximation");
  return tabUKnots->Array1();
}

const TColStd_Array1OfReal& Approx_SweepApproximation::SurfaceVKnots() const
{
  checkDone(" Approx_SweepApproximation");
  return tabVKnots->Array1();
}

const TColStd_Array1OfInteger& Approx_SweepApproximation::SurfaceUMults() const
{
  checkDone(" Approx_SweepApproximation");
  return tabUMults->Array1();
}

const TColStd_Array1OfInteger& Approx_SweepApproximation::SurfaceVMults() const
{
  checkDone(" Approx_SweepApproximation");
  return tabVMults->Array1();
}

Standard_Integer Approx_SweepApproximation::UDegree() const
{
  checkDone(" Approx_SweepApproximation");
  return udeg;
}

Standard_Integer Approx_SweepApproximation::VDegree() const
{
  checkDone(" Approx_SweepApproximation");
  return vdeg;
}

// Asks the sweep function again for weights and size, so that function must still answer as it did
// during Perform.
Standard_Real Approx_SweepApproximation::MaxErrorOnSurf() const
{
  checkDone("Approx_SweepApproximation");
  Standard_Real MaxError = 0.0;
  if (myFunc->IsRational())
  {
    TColStd_Array1OfReal Wmin(1, Num1DSS);
    myFunc->GetMinimalWeight(Wmin);
    const Standard_Real Size = myFunc->MaximalSection();
    // In a quotient P / w, a weight error dw moves the point by about |P / w| * dw / w and a pole
    // error dP by dP / w. Size stands for |P / w| and the minimal weight for w.
    for (Standard_Integer i = 1; i <= Num3DSS; ++i)
      MaxError = std::max(MaxError, (Size * MError1d->Value(i) + MError3d->Value(i)) / Wmin(i));
  }
  else
  {
    for (Standard_Integer i = 1; i <= Num3DSS; ++i)
      MaxError = std::max(MaxError, MError3d->Value(i));
  }
  return MaxError;
}

// Takes the mean over the section poles, each error converted as in MaxErrorOnSurf. Two
// non-rational poles with 0.001 and 0.003 give 0.002.
Standard_Real Approx_SweepApproximation::AverageErrorOnSurf() const
{
  checkDone("Approx_SweepApproximation");
  Standard_Real MoyError = 0.0;
  if (myFunc->IsRational())
  {
    TColStd_Array1OfReal Wmin(1, Num1DSS);
    myFunc->GetMinimalWeight(Wmin);
    const Standard_Real Size = myFunc->MaximalSection();
    for (Standard_Integer i = 1; i <= Num3DSS; ++i)
      MoyError += (Size * AError1d->Value(i) + AError3d->Value(i)) / Wmin(i);
  }
  else
  {
    for (Standard_Integer i = 1; i <= Num3DSS; ++i)
      MoyError += AError3d->Value(i);
  }
  return MoyError / Num3DSS;
}

void Approx_SweepApproximation::Curves2dShape(Standard_Integer& Degree, Standard_Integer& NbPoles,
                                              Standard_Integer& NbKnots) const
{
  checkDone("Approx_SweepApproximation");
  check2d("Approx_SweepApproximation");
  Degree  = deg2d;
  // The first curve speaks for all, since each pole array was made with the same V pole count.
  NbPoles = seqPoles2d.Value(1)->Length();
  NbKnots = tab2dKnots->Length();
}

void Approx_SweepApproximation::Curve2d(const Standard_Integer Index, TColgp_Array1OfPnt2d& TPoles,
                                        TColStd_Array1OfReal& TKnots, TColStd_Array1OfInteger& TMults) const
{
  checkDone("Approx_SweepApproximation");
  check2d("Approx_SweepApproximation");
  TPoles = seqPoles2d.Value(Index)->Array1();
  TKnots = tab2dKnots->Array1();
  TMults = tab2dMults->Array1();
}

// Perform drops the pole arrays as it starts, so the reference does not survive a new run,
// successful or not.
const TColgp_Array1OfPnt2d& Approx_SweepApproximation::Curve2dPoles(const Standard_Integer Index) const
{
  checkDone(" Approx_SweepApproximation");
  check2d("");
  return seqPoles2d.Value(Index)->Array1();
}

Standard_Integer Approx_SweepApproximation::Curves2dDegree() const
{
  checkDone(" Approx_SweepApproximation");
  check2d("");
  return deg2d;
}

const TColStd_Array1OfReal& Approx_SweepApproximation::Curves2dKnots() const
{
  checkDone(" Approx_SweepApproximation");
  check2d("");
  return tab2dKnots->Array1();
}

const TColStd_Array1OfInteger& Approx_SweepApproximation::Curves2dMults() const
{
  checkDone(" Approx_SweepApproximation");
  check2d("");
  return tab2dMults->Array1();
}

// The error is measured in the scaled plane and not scaled back. Where X was scaled by 0.5, an
// error of 0.01 along X means 0.02 in the curve's first parameter.
Standard_Real Approx_SweepApproximation::Max2dError(const Standard_Integer Index) const
{
  checkDone("Approx_SweepApproximation");
  check2d("Approx_SweepApproximation");
  return tab2dError->Value(Index);
}

Standard_Real Approx_SweepApproximation::Average2dError(const Standard_Integer Index) const
{
  checkDone("Approx_SweepApproximation");
  check2d("Approx_SweepApproximation");
  return Ave2dError->Value(Index);
}

// Stays within 0.9 of the BoundTol given to Perform as long as the 2D error keeps to its
// tolerance.
Standard_Real Approx_SweepApproximation::TolCurveOnSurf(const Standard_Integer Index) const
{
  checkDone("Approx_SweepApproximation");
  check2d("Approx_SweepApproximation");
  return COnSurfErr->Value(Index);
}

// Returns early when there is no result, because the error accessors used below would raise.
void Approx_SweepApproximation::Dump(Standard_OStream& o) const
{
  o << "Dump of SweepApproximation" << std::endl;
  if (!myDone)
  {
    o << " Not Done " << std::endl;
    return;
  }
  o << "Error 3d = " << MaxErrorOnSurf() << std::endl;
  if (Num2DSS > 0)
  {
    o << "Error 2d = ";
    for (Standard_Integer i = 1; i <= Num2DSS; ++i)
    {
      o << Max2dError(i);
      if (i < Num2DSS)
        o << " , " << std::endl;
    }
    o << std::endl;
  }
  // Knots bound the segments, so 4 V knots mean 3 segments.
  o << tabVKnots->Length() - 1 << " Segment(s) of degree " << vdeg << std::endl;
}
