// Approximation of a whole multi-line by one B-spline multi-curve, written
// once over the multi-line type, its static line tool, the least-squares
// engine, the Bezier gradient and the B-spline gradient.
//
// The end constraints are lowered to what the multi-line carries, the
// points get parameters (computed or given), and for a knot vector the
// degrees are tried from the smallest up: a least-squares fit (squares
// mode) or a gradient refinement of the parameters (a Bezier one for a
// single span, a B-spline one for several).  The first attempt within both
// tolerances is the result.  With cutting, given knots are tried first,
// then uniform knot vectors placed at the point parameters: 2, 3, 4, ...
// knots one by one up to nine, then a search of the smallest count that
// succeeds (the spans doubled until one does, then a bisection), so that
// a line that needs knots in proportion to its points is fitted a
// logarithmic number of times; once the points are fewer than the unknowns
// the line is interpolated by a cubic B-spline (Interpol).
//
// Every Perform starts afresh (no result, both flags false, errors the
// largest double); an attempt with no free pole is skipped; given
// multiplicities serve the given knots only, at the degree their end
// multiplicities fit; degrees below 1 count as 1 and a smallest degree
// above the largest makes Perform return at once.
#ifndef AppDef_MultiLineBSplineCompute_HeaderFile
#define AppDef_MultiLineBSplineCompute_HeaderFile

#include <AppDef_DriverTools.hxx>
#include <AppParCurves_ConstraintCouple.hxx>
#include <AppParCurves_HArray1OfConstraintCouple.hxx>
#include <AppParCurves_MultiBSpCurve.hxx>
#include <AppParCurves_MultiCurve.hxx>
#include <Approx_ParametrizationType.hxx>
#include <StdFail_NotDone.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_HArray1OfInteger.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <math_Vector.hxx>

#include <algorithm>
#include <cfloat>

template <class MultiLine, class LineTool, class LeastSquare, class BezierGradient, class BSplineGradient>
class AppDef_MultiLineBSplineCompute
{
public:
  DEFINE_STANDARD_ALLOC

  AppDef_MultiLineBSplineCompute(const MultiLine& Line, const Standard_Integer degreemin = 4,
                                 const Standard_Integer degreemax = 8, const Standard_Real Tolerance3d = 1.0e-3,
                                 const Standard_Real Tolerance2d = 1.0e-6, const Standard_Integer NbIterations = 5,
                                 const Standard_Boolean            cutting         = Standard_True,
                                 const Approx_ParametrizationType parametrization = Approx_ChordLength,
                                 const Standard_Boolean            Squares         = Standard_False)
  {
    Init(degreemin, degreemax, Tolerance3d, Tolerance2d, NbIterations, cutting, parametrization, Squares);
    Perform(Line);
  }

  AppDef_MultiLineBSplineCompute(const MultiLine& Line, const math_Vector& Parameters,
                                 const Standard_Integer degreemin = 4, const Standard_Integer degreemax = 8,
                                 const Standard_Real Tolerance3d = 1.0e-03, const Standard_Real Tolerance2d = 1.0e-06,
                                 const Standard_Integer NbIterations = 5,
                                 const Standard_Boolean cutting = Standard_True,
                                 const Standard_Boolean Squares = Standard_False)
  {
    Init(degreemin, degreemax, Tolerance3d, Tolerance2d, NbIterations, cutting, Approx_IsoParametric, Squares);
    SetParameters(Parameters);
    Perform(Line);
  }

  AppDef_MultiLineBSplineCompute(const math_Vector& Parameters, const Standard_Integer degreemin = 4,
                                 const Standard_Integer degreemax = 8, const Standard_Real Tolerance3d = 1.0e-03,
                                 const Standard_Real Tolerance2d = 1.0e-06, const Standard_Integer NbIterations = 5,
                                 const Standard_Boolean cutting = Standard_True,
                                 const Standard_Boolean Squares = Standard_False)
  {
    Init(degreemin, degreemax, Tolerance3d, Tolerance2d, NbIterations, cutting, Approx_IsoParametric, Squares);
    SetParameters(Parameters);
  }

  AppDef_MultiLineBSplineCompute(const Standard_Integer degreemin = 4, const Standard_Integer degreemax = 8,
                                 const Standard_Real Tolerance3d = 1.0e-03, const Standard_Real Tolerance2d = 1.0e-06,
                                 const Standard_Integer            NbIterations    = 5,
                                 const Standard_Boolean            cutting         = Standard_True,
                                 const Approx_ParametrizationType parametrization = Approx_ChordLength,
                                 const Standard_Boolean            Squares         = Standard_False)
  {
    Init(degreemin, degreemax, Tolerance3d, Tolerance2d, NbIterations, cutting, parametrization, Squares);
  }

  void Init(const Standard_Integer degreemin = 4, const Standard_Integer degreemax = 8,
            const Standard_Real Tolerance3d = 1.0e-03, const Standard_Real Tolerance2d = 1.0e-06,
            const Standard_Integer NbIterations = 5, const Standard_Boolean cutting = Standard_True,
            const Approx_ParametrizationType parametrization = Approx_ChordLength,
            const Standard_Boolean            Squares         = Standard_False)
  {
    myDegreeMin       = degreemin;
    myDegreeMax       = degreemax;
    myTolerance3d     = Tolerance3d;
    myTolerance2d     = Tolerance2d;
    myNbIterations    = NbIterations;
    myCutting         = cutting;
    myParametrization = parametrization;
    mySquares         = Squares;
  }

  void Perform(const MultiLine& Line);
  void Interpol(const MultiLine& Line);

  void SetParameters(const math_Vector& ThePar)
  {
    myGivenParameters = new TColStd_HArray1OfReal(ThePar.Lower(), ThePar.Upper());
    for (Standard_Integer i = ThePar.Lower(); i <= ThePar.Upper(); ++i)
      myGivenParameters->SetValue(i, ThePar(i));
  }

  // Knots are kept numbered from 1.
  void SetKnots(const TColStd_Array1OfReal& Knots)
  {
    myGivenKnots = new TColStd_HArray1OfReal(1, Knots.Length());
    for (Standard_Integer i = 1; i <= Knots.Length(); ++i)
      myGivenKnots->SetValue(i, Knots(Knots.Lower() + i - 1));
    myHasKnots = Standard_True;
  }

  void SetKnotsAndMultiplicities(const TColStd_Array1OfReal& Knots, const TColStd_Array1OfInteger& Mults)
  {
    SetKnots(Knots);
    myGivenMults = new TColStd_HArray1OfInteger(1, Mults.Length());
    for (Standard_Integer i = 1; i <= Mults.Length(); ++i)
      myGivenMults->SetValue(i, Mults(Mults.Lower() + i - 1));
    myHasMults = Standard_True;
  }

  void SetDegrees(const Standard_Integer degreemin, const Standard_Integer degreemax)
  {
    myDegreeMin = degreemin;
    myDegreeMax = degreemax;
  }

  void SetTolerances(const Standard_Real Tolerance3d, const Standard_Real Tolerance2d)
  {
    myTolerance3d = Tolerance3d;
    myTolerance2d = Tolerance2d;
  }

  void SetContinuity(const Standard_Integer C) noexcept { myContinuity = C; }

  void SetConstraints(const AppParCurves_Constraint firstC, const AppParCurves_Constraint lastC)
  {
    myFirstConstraint = firstC;
    myLastConstraint  = lastC;
  }

  Standard_Boolean IsAllApproximated() const noexcept { return myIsAllApproximated; }
  Standard_Boolean IsToleranceReached() const noexcept { return myIsToleranceReached; }

  void Error(Standard_Real& tol3d, Standard_Real& tol2d) const noexcept
  {
    tol3d = myError3d;
    tol2d = myError2d;
  }

  const AppParCurves_MultiBSpCurve& Value() const noexcept { return myResultCurve; }
  AppParCurves_MultiBSpCurve&       ChangeValue() noexcept { return myResultCurve; }

  // StdFail_NotDone before any run.
  const TColStd_Array1OfReal& Parameters() const
  {
    if (myResultParameters.IsNull())
      StdFail_NotDone::Raise("");
    return myResultParameters->Array1();
  }

private:
  typedef AppDef_DriverTools<MultiLine, LineTool> Tools;

  // What the degrees did for one knot vector: none met the tolerances, one
  // did (or the points were interpolated), or the points became fewer than
  // the unknowns in a run that must not interpolate.
  enum Outcome
  {
    Missed,
    Met,
    TooFewPoints
  };

  // Knot counts that the cutting cycles try one after the other before they
  // search the count.
  static constexpr Standard_Integer THE_NB_KNOTS_ONE_BY_ONE = 10;

  Standard_Boolean Compute(const MultiLine& Line, const Standard_Integer fpt, const Standard_Integer lpt,
                           const math_Vector& Para, const TColStd_Array1OfReal& Knots,
                           TColStd_Array1OfInteger& Mults, const Standard_Boolean theGivenMults)
  {
    return attempt(Line, fpt, lpt, Para, Knots, Mults, theGivenMults, Standard_True) != Missed;
  }

  // The degrees on one knot vector; with theMayInterpolate false, points
  // fewer than the unknowns end the attempt as TooFewPoints and change
  // nothing.
  Outcome attempt(const MultiLine& Line, const Standard_Integer fpt, const Standard_Integer lpt,
                  const math_Vector& Para, const TColStd_Array1OfReal& Knots, TColStd_Array1OfInteger& Mults,
                  const Standard_Boolean theGivenMults, const Standard_Boolean theMayInterpolate);

  // The smallest number of uniform knots for which some degree has more
  // unknowns than theNbPoints (at least 2).
  Standard_Integer lastKnotCount(const Standard_Integer theNbPoints) const
  {
    const Standard_Integer aEnds = (myRealFirstConstraint >= 2 ? 1 : 0) + (myRealLastConstraint >= 2 ? 1 : 0);
    Standard_Integer       aCount = theNbPoints + 3;
    for (Standard_Integer d = degreeMin(); d <= degreeMax(); ++d)
    {
      const Standard_Integer m = myContinuity == -1 ? 1 : std::max(1, d - myContinuity);
      const Standard_Integer r = theNbPoints - (d + 1) - aEnds;
      aCount                   = std::min(aCount, r < 0 ? 2 : 3 + r / m);
    }
    return aCount;
  }

  // One cutting cycle: n uniform knots placed at the parameters P, errors
  // reset, then attempt.
  Outcome cycle(const MultiLine& Line, const Standard_Integer first, const Standard_Integer last,
                const math_Vector& P, const Standard_Integer n, const Standard_Boolean theMayInterpolate);

  void Parameters(const MultiLine& Line, const Standard_Integer firstP, const Standard_Integer LastP,
                  math_Vector& TheParameters) const
  {
    Tools::Parameters(Line, firstP, LastP, TheParameters, myParametrization, Standard_True);
  }
  Standard_Real SearchFirstLambda(const MultiLine& Line, const math_Vector& TheParams,
                                  const TColStd_Array1OfReal& Knots, const math_Vector& V,
                                  const Standard_Integer index) const
  {
    return Tools::SearchLambda(Line, TheParams, &Knots, V, index, Standard_True);
  }
  Standard_Real SearchLastLambda(const MultiLine& Line, const math_Vector& TheParams,
                                 const TColStd_Array1OfReal& Knots, const math_Vector& V,
                                 const Standard_Integer index) const
  {
    return Tools::SearchLambda(Line, TheParams, &Knots, V, index, Standard_False);
  }
  void TangencyVector(const MultiLine& Line, const AppParCurves_MultiCurve& C, const Standard_Real U,
                      math_Vector& V) const
  {
    Tools::CurveTangents(LineTool::NbP3d(Line), LineTool::NbP2d(Line), C, U, V);
  }
  void FirstTangencyVector(const MultiLine& Line, const Standard_Integer index, math_Vector& V) const
  {
    Tools::template EndTangents<LeastSquare>(Line, index, V, Standard_True, myParametrization, Standard_True);
  }
  void LastTangencyVector(const MultiLine& Line, const Standard_Integer index, math_Vector& V) const
  {
    Tools::template EndTangents<LeastSquare>(Line, index, V, Standard_False, myParametrization, Standard_True);
  }
  void FindRealConstraints(const MultiLine& Line)
  {
    Tools::RealConstraints(Line, myFirstConstraint, myLastConstraint, myRealFirstConstraint, myRealLastConstraint);
  }

  // The starting parameters of a run over first..last.
  void startParameters(const MultiLine& Line, const Standard_Integer first, const Standard_Integer last,
                       math_Vector& P) const
  {
    P.Init(0.0);
    if (myGivenParameters.IsNull())
      Parameters(Line, first, last, P);
    else
      for (Standard_Integer i = myGivenParameters->Lower(); i <= myGivenParameters->Upper(); ++i)
        P(i + first - 1) = myGivenParameters->Value(i);
  }

  void storeParameters(const math_Vector& P)
  {
    myResultParameters = new TColStd_HArray1OfReal(P.Lower(), P.Upper());
    for (Standard_Integer i = P.Lower(); i <= P.Upper(); ++i)
      myResultParameters->SetValue(i, P(i));
  }

  void keep(const AppParCurves_MultiBSpCurve& C, const Standard_Real e3, const Standard_Real e2, const math_Vector& P)
  {
    myResultCurve = C;
    myError3d     = e3;
    myError2d     = e2;
    for (Standard_Integer i = P.Lower(); i <= P.Upper(); ++i)
      if (!(P(i) > -1.0e-6 && P(i) < 1.000001))
        return;
    for (Standard_Integer i = P.Lower(); i <= P.Upper(); ++i)
      myResultParameters->SetValue(i, P(i));
  }

  Standard_Integer degreeMin() const noexcept { return std::max(1, myDegreeMin); }
  Standard_Integer degreeMax() const noexcept { return std::max(1, myDegreeMax); }

  AppParCurves_MultiBSpCurve                     myResultCurve;
  Standard_Boolean                               myIsAllApproximated  = Standard_False;
  Standard_Boolean                               myIsToleranceReached = Standard_False;
  Approx_ParametrizationType                     myParametrization    = Approx_ChordLength;
  Handle(TColStd_HArray1OfReal)                  myResultParameters;
  Handle(TColStd_HArray1OfReal)                  myGivenParameters;
  Handle(TColStd_HArray1OfReal)                  myGivenKnots;
  Handle(TColStd_HArray1OfInteger)               myGivenMults;
  Standard_Boolean                               myHasKnots       = Standard_False;
  Standard_Boolean                               myHasMults       = Standard_False;
  Handle(AppParCurves_HArray1OfConstraintCouple) myEndConstraints = new AppParCurves_HArray1OfConstraintCouple(1, 2);
  Standard_Integer                               myDegreeMin      = 4;
  Standard_Integer                               myDegreeMax      = 8;
  Standard_Real                                  myTolerance3d    = 1.0e-3;
  Standard_Real                                  myTolerance2d    = 1.0e-6;
  Standard_Real                                  myError3d        = DBL_MAX;
  Standard_Real                                  myError2d        = DBL_MAX;
  Standard_Boolean                               myCutting        = Standard_True;
  Standard_Boolean                               mySquares        = Standard_False;
  Standard_Integer                               myNbIterations   = 5;
  AppParCurves_Constraint                        myFirstConstraint     = AppParCurves_ConstraintTangency;
  AppParCurves_Constraint                        myLastConstraint      = AppParCurves_ConstraintTangency;
  AppParCurves_Constraint                        myRealFirstConstraint = AppParCurves_ConstraintTangency;
  AppParCurves_Constraint                        myRealLastConstraint  = AppParCurves_ConstraintTangency;
  Standard_Integer                               myContinuity          = -1;
  Standard_Real                                  myFirstLambda         = 0.0;
  Standard_Real                                  myLastLambda          = 0.0;
};

template <class MultiLine, class LineTool, class LeastSquare, class BezierGradient, class BSplineGradient>
void AppDef_MultiLineBSplineCompute<MultiLine, LineTool, LeastSquare, BezierGradient, BSplineGradient>::Perform(
  const MultiLine& Line)
{
  myIsAllApproximated  = Standard_False;
  myIsToleranceReached = Standard_False;
  myError3d = myError2d = DBL_MAX;
  myResultCurve         = AppParCurves_MultiBSpCurve();
  FindRealConstraints(Line);
  const Standard_Integer first = LineTool::FirstPoint(Line), last = LineTool::LastPoint(Line);
  myEndConstraints->SetValue(1, AppParCurves_ConstraintCouple(first, myRealFirstConstraint));
  myEndConstraints->SetValue(2, AppParCurves_ConstraintCouple(last, myRealLastConstraint));
  math_Vector P(first, last, 0.0);
  startParameters(Line, first, last, P);
  storeParameters(P);
  if (degreeMin() > degreeMax())
    return;

  const Standard_Boolean aGiven = myHasKnots && !myGivenKnots.IsNull();
  if (!myCutting || aGiven)
  {
    TColStd_Array1OfReal    aKnots(1, aGiven ? myGivenKnots->Length() : 2);
    TColStd_Array1OfInteger aMults(1, aKnots.Length());
    aMults.Init(0);
    if (aGiven)
      aKnots = myGivenKnots->Array1();
    else
    {
      aKnots(1) = 0.0;
      aKnots(2) = 1.0;
    }
    const Standard_Boolean aMultsGiven = myHasMults && !myGivenMults.IsNull()
                                         && myGivenMults->Length() == aKnots.Length();
    if (aMultsGiven)
      aMults = myGivenMults->Array1();
    myIsAllApproximated = Compute(Line, first, last, P, aKnots, aMults, aMultsGiven);
    if (myIsAllApproximated || !myCutting)
      return;
  }
  // Uniform knot vectors: 2 (or 3 after given knots), 3, 4, ... knots one by
  // one up to a few, then counts that double the spans until one succeeds,
  // and a bisection between the last count that missed and the first that
  // succeeded.  The probes of the last two phases never interpolate (a count
  // too large for the points only bounds the search); the count found is
  // computed again as the one-by-one cycles would compute it, so the result
  // is the one of the smallest count that succeeds whenever success does not
  // come and go as the count grows.  The points are fitted a number of times
  // logarithmic in the knot count instead of linear.
  Standard_Integer n = aGiven ? 3 : 2;
  for (; n < THE_NB_KNOTS_ONE_BY_ONE; ++n)
    if (cycle(Line, first, last, P, n, Standard_True) != Missed)
    {
      myIsAllApproximated = Standard_True;
      return;
    }
  // The count at which a cycle reaches a degree whose unknowns outnumber the
  // points, where the one-by-one cycles end at the latest.
  const Standard_Integer aLargest = lastKnotCount(last - first + 1);
  Standard_Integer       aLow = n - 1, aHigh = n;
  for (;; aHigh = std::min(2 * aHigh - 1, aLargest))
  {
    if (cycle(Line, first, last, P, aHigh, Standard_False) != Missed)
      break;
    aLow = aHigh;
    if (aHigh >= aLargest)
    {
      aHigh = aLargest + 1;
      break;
    }
  }
  while (aHigh - aLow > 1)
  {
    const Standard_Integer aMid = aLow + (aHigh - aLow) / 2;
    if (cycle(Line, first, last, P, aMid, Standard_False) != Missed)
      aHigh = aMid;
    else
      aLow = aMid;
  }
  // The parameters the probes may have refined are those of the run again.
  for (Standard_Integer i = P.Lower(); i <= P.Upper(); ++i)
    myResultParameters->SetValue(i, P(i));
  for (n = aHigh;; ++n)
    if (cycle(Line, first, last, P, n, Standard_True) != Missed)
    {
      myIsAllApproximated = Standard_True;
      return;
    }
}

template <class MultiLine, class LineTool, class LeastSquare, class BezierGradient, class BSplineGradient>
typename AppDef_MultiLineBSplineCompute<MultiLine, LineTool, LeastSquare, BezierGradient, BSplineGradient>::Outcome
AppDef_MultiLineBSplineCompute<MultiLine, LineTool, LeastSquare, BezierGradient, BSplineGradient>::cycle(
  const MultiLine& Line, const Standard_Integer first, const Standard_Integer last, const math_Vector& P,
  const Standard_Integer n, const Standard_Boolean theMayInterpolate)
{
  myError3d = myError2d = DBL_MAX;
  TColStd_Array1OfReal    aKnots(1, n);
  TColStd_Array1OfInteger aMults(1, n);
  aMults.Init(0);
  aKnots(1) = 0.0;
  aKnots(n) = 1.0;
  for (Standard_Integer i = 2; i <= n - 1; ++i)
  {
    const Standard_Real    x = static_cast<Standard_Real>(last - first) * (i - 1) / (n - 1);
    const Standard_Integer j = static_cast<Standard_Integer>(x);
    const Standard_Real    f = x - j;
    aKnots(i)                = (1.0 - f) * P(first + j) + (j + 1 <= last - first ? f * P(first + j + 1) : 0.0);
  }
  return attempt(Line, first, last, P, aKnots, aMults, Standard_False, theMayInterpolate);
}

template <class MultiLine, class LineTool, class LeastSquare, class BezierGradient, class BSplineGradient>
typename AppDef_MultiLineBSplineCompute<MultiLine, LineTool, LeastSquare, BezierGradient, BSplineGradient>::Outcome
AppDef_MultiLineBSplineCompute<MultiLine, LineTool, LeastSquare, BezierGradient, BSplineGradient>::attempt(
  const MultiLine& Line, const Standard_Integer fpt, const Standard_Integer lpt, const math_Vector& Para,
  const TColStd_Array1OfReal& Knots, TColStd_Array1OfInteger& Mults, const Standard_Boolean theGivenMults,
  const Standard_Boolean theMayInterpolate)
{
  const Standard_Integer N = lpt - fpt + 1;
  myFirstLambda = myLastLambda = 0.0;
  math_Vector            P(Para.Lower(), Para.Upper());
  const Standard_Integer cF = myRealFirstConstraint, cL = myRealLastConstraint;
  for (Standard_Integer d = degreeMin(); d <= degreeMax(); ++d)
  {
    P = Para;
    Standard_Integer aNbPoles = 0;
    if (theGivenMults)
    {
      // Given multiplicities fit the one degree their ends tell.
      if (Mults(Mults.Lower()) != d + 1 || Mults(Mults.Upper()) != d + 1)
        continue;
      for (Standard_Integer i = Mults.Lower(); i <= Mults.Upper(); ++i)
        aNbPoles += Mults(i);
      aNbPoles -= d + 1;
    }
    else
    {
      Mults(Mults.Lower()) = Mults(Mults.Upper()) = d + 1;
      const Standard_Integer m = myContinuity == -1 ? 1 : std::max(1, d - myContinuity);
      aNbPoles                 = d + 1;
      for (Standard_Integer i = Mults.Lower() + 1; i < Mults.Upper(); ++i)
      {
        Mults(i) = m;
        aNbPoles += m;
      }
    }
    const Standard_Integer K = aNbPoles + (cF >= 2 ? 1 : 0) + (cL >= 2 ? 1 : 0);
    if (N < K)
    {
      if (!theMayInterpolate)
        return TooFewPoints;
      Interpol(Line);
      myIsToleranceReached = Standard_True;
      return Met;
    }
    if (aNbPoles - cF - cL < 1)
      continue;

    AppParCurves_MultiBSpCurve C;
    Standard_Real              e3, e2;
    if (mySquares)
    {
      LeastSquare aLSQ(Line, Knots, Mults, fpt, lpt, myRealFirstConstraint, myRealLastConstraint, P, aNbPoles);
      if (!aLSQ.IsDone())
        continue;
      Standard_Real aF;
      C = aLSQ.BSplineValue();
      aLSQ.Error(aF, e3, e2);
    }
    else if (aNbPoles == d + 1)
    {
      BezierGradient aGrad(Line, fpt, lpt, myEndConstraints, P, d, myTolerance3d, myTolerance2d, myNbIterations);
      if (!aGrad.IsDone() || aGrad.Value().NbCurves() == 0)
        continue;
      C  = AppParCurves_MultiBSpCurve(aGrad.Value(), Knots, Mults);
      e3 = aGrad.MaxError3d();
      e2 = aGrad.MaxError2d();
    }
    else
    {
      if (d == degreeMin() && (cF >= 2 || cL >= 2))
      {
        LeastSquare aLSQ(Line, Knots, Mults, fpt, lpt, myRealFirstConstraint, myRealLastConstraint, P, aNbPoles);
        if (aLSQ.IsDone())
        {
          myFirstLambda = aLSQ.FirstLambda() * d;
          myLastLambda  = aLSQ.LastLambda() * d;
        }
      }
      BSplineGradient aGrad(Line, fpt, lpt, myEndConstraints, P, Knots, Mults, d, myTolerance3d, myTolerance2d,
                            myNbIterations, myFirstLambda / d, myLastLambda / d);
      if (!aGrad.IsDone())
        continue;
      C  = aGrad.Value();
      e3 = aGrad.MaxError3d();
      e2 = aGrad.MaxError2d();
    }
    if (e3 <= myTolerance3d && e2 <= myTolerance2d)
    {
      myIsToleranceReached = Standard_True;
      keep(C, e3, e2, P);
      return Met;
    }
    if (e3 <= myError3d && e2 <= myError2d)
      keep(C, e3, e2, P);
  }
  return Missed;
}

template <class MultiLine, class LineTool, class LeastSquare, class BezierGradient, class BSplineGradient>
void AppDef_MultiLineBSplineCompute<MultiLine, LineTool, LeastSquare, BezierGradient, BSplineGradient>::Interpol(
  const MultiLine& Line)
{
  myContinuity                 = 2;
  const Standard_Integer first = LineTool::FirstPoint(Line), last = LineTool::LastPoint(Line);
  const Standard_Integer N = last - first + 1, aN3 = LineTool::NbP3d(Line), aN2 = LineTool::NbP2d(Line);
  math_Vector            P(first, last, 0.0);
  startParameters(Line, first, last, P);
  storeParameters(P);
  if (N < 2)
  {
    myIsAllApproximated = Standard_False;
    return;
  }
  if (N == 2)
  {
    // The segment from the first to the last point, over the parameters of
    // the two points.
    math_Vector aU(first, last);
    aU(first) = 0.0;
    aU(last)  = 1.0;
    LeastSquare aLSQ(Line, first, last, AppParCurves_ConstraintNone, AppParCurves_ConstraintNone, aU, 2);
    myIsAllApproximated = aLSQ.IsDone();
    if (!myIsAllApproximated)
      return;
    TColStd_Array1OfReal    aKnots(1, 2);
    TColStd_Array1OfInteger aMults(1, 2);
    aMults.Init(2);
    aKnots(1)     = P(first);
    aKnots(2)     = P(last);
    myResultCurve = AppParCurves_MultiBSpCurve(aLSQ.BezierValue(), aKnots, aMults);
    Standard_Real aF;
    aLSQ.Error(aF, myError3d, myError2d);
    return;
  }
  const Standard_Integer  aNbPoles = N + 2;
  TColStd_Array1OfReal    aKnots(1, N);
  TColStd_Array1OfInteger aMults(1, N);
  aMults.Init(1);
  for (Standard_Integer i = 1; i <= N; ++i)
    aKnots(i) = P(first + i - 1);
  aMults(1) = aMults(N) = 4;
  math_Vector   V1(1, 3 * aN3 + 2 * aN2, 0.0), V2(1, 3 * aN3 + 2 * aN2, 0.0);
  Standard_Real l1, l2;
  const Standard_Real aRange = aKnots(N) - aKnots(1);
  if (N <= 4)
  {
    FirstTangencyVector(Line, first, V1);
    l1 = SearchFirstLambda(Line, P, aKnots, V1, first);
    LastTangencyVector(Line, last, V2);
    l2 = SearchLastLambda(Line, P, aKnots, V2, last);
  }
  else
  {
    // End tangents from Bezier fits over the first and the last points; the
    // scales make the end derivatives those tangents.
    const Standard_Integer m  = std::min(N, 9);
    const Standard_Integer L1 = std::min(last, first + m - 1), F2 = std::max(first, last - m + 1);
    auto aFit = [&](const Standard_Integer theF, const Standard_Integer theL, const Standard_Real theU,
                    math_Vector& theV) {
      math_Vector aPar(theF, theL);
      for (Standard_Integer i = theF; i <= theL; ++i)
        aPar(i) = P(i);
      LeastSquare aLSQ(Line, theF, theL, AppParCurves_ConstraintTangency, AppParCurves_ConstraintTangency, m);
      aLSQ.Perform(aPar);
      if (aLSQ.IsDone())
        TangencyVector(Line, aLSQ.BezierValue(), theU, theV);
    };
    aFit(first, L1, 0.0, V1);
    aFit(F2, last, 1.0, V2);
    l1 = aRange != 0.0 ? (aKnots(2) - aKnots(1)) / aRange : 0.0;
    l2 = aRange != 0.0 ? (aKnots(N) - aKnots(N - 1)) / aRange : 0.0;
  }
  LeastSquare aLSQ(Line, aKnots, aMults, first, last, AppParCurves_ConstraintTangency, AppParCurves_ConstraintTangency,
                   aNbPoles);
  aLSQ.Perform(P, V1, V2, l1 / 3.0, l2 / 3.0);
  myIsAllApproximated = aLSQ.IsDone();
  if (!myIsAllApproximated)
    return;
  myResultCurve = aLSQ.BSplineValue();
  Standard_Real aF;
  aLSQ.Error(aF, myError3d, myError2d);
  myIsToleranceReached = Standard_True;
}

#endif
