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
// knots one by one up to nine (the fast fits stop earlier when a count
// misses far and gains little on the one before), then a search of the
// smallest count that succeeds, guided by the errors met (it may end on a
// count up to 2 % above that one), so that a line that needs knots in
// proportion to its points is fitted a number of times that does not grow
// with them; once the points are fewer than the unknowns the line is
// interpolated by a cubic B-spline (Interpol).  In squares mode with ends free or passed through, the
// degrees are fitted by a leaner fit (AppDef_BandedSplineFit) that
// allocates nothing per attempt, and the first that meets the tolerances
// gives the result from its poles; the least-squares engine serves the
// counts where the points become too few for the unknowns.  When the spans
// hold many points, the degrees of one knot vector share one pass over the
// points (the sums by span of the fitter).  On uniform knots the fast
// fits skip a degree whose last error in the run rules it out: it missed by
// more than 1.2 times the tolerances with at least as many knots, or by more
// than 8 times what the shorter spans would gain (the error taken to fall
// as the span length to the power degree + 1) with fewer knots.  The search
// thus reads of each probe more than its outcome: the largest error of every
// degree it fitted (the smallest count they predict guides the next probe),
// and each degree's last error, compared with those two bounds at every
// later probe that reaches the degree.  A degree that misses is therefore
// measured at all its points: only a probe after which the search ends
// whatever it gives is read for its outcome alone, and one probe in a run
// does not pay for a test at every point measured.
//
// Every Perform starts afresh (no result, both flags false, errors the
// largest double); an attempt with no free pole is skipped, and so is a
// degree whose refinement cannot make its first fit (StdFail_NotDone from
// the gradient, on a singular system); given
// multiplicities serve the given knots only, at the degree their end
// multiplicities fit; degrees below 1 count as 1 and a smallest degree
// above the largest makes Perform return at once.
#ifndef AppDef_MultiLineBSplineCompute_HeaderFile
#define AppDef_MultiLineBSplineCompute_HeaderFile

#include <AppDef_BandedSplineFit.hxx>
#include <AppDef_DriverTools.hxx>
#include <AppDef_LineReader.hxx>
#include <AppParCurves_Array1OfMultiPoint.hxx>
#include <AppParCurves_ConstraintCouple.hxx>
#include <AppParCurves_MultiPoint.hxx>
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
#include <climits>
#include <cmath>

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
  // did (or the points were interpolated), the points became fewer than
  // the unknowns in a run that must not interpolate, or the interpolation
  // failed (no result).
  enum Outcome
  {
    Missed,
    Met,
    TooFewPoints,
    Failed
  };

  // Knot counts that the cutting cycles try one after the other before they
  // search the count.
  static constexpr Standard_Integer THE_NB_KNOTS_ONE_BY_ONE = 10;

  // Degrees from the smallest whose errors an attempt records.
  static constexpr Standard_Integer THE_NB_RECORDED_DEGREES = 32;

  Standard_Boolean Compute(const MultiLine& Line, const Standard_Integer fpt, const Standard_Integer lpt,
                           const math_Vector& Para, const TColStd_Array1OfReal& Knots,
                           TColStd_Array1OfInteger& Mults, const Standard_Boolean theGivenMults)
  {
    const Outcome anOutcome = attempt(Line, fpt, lpt, Para, Knots, Mults, theGivenMults, Standard_True);
    return anOutcome != Missed && anOutcome != Failed;
  }

  // The degrees on one knot vector; with theMayInterpolate false, points
  // fewer than the unknowns end the attempt as TooFewPoints and change
  // nothing.
  // With theFast, the degrees are fitted by least squares on the points
  // loaded into myFastFit: the first degree within the tolerances is kept
  // as the result (the poles of the fast fit, the parameters as they were),
  // a degree that misses leaves the result as it was, and the points are
  // never interpolated.
  Outcome attempt(const MultiLine& Line, const Standard_Integer fpt, const Standard_Integer lpt,
                  const math_Vector& Para, const TColStd_Array1OfReal& Knots, TColStd_Array1OfInteger& Mults,
                  const Standard_Boolean theGivenMults, const Standard_Boolean theMayInterpolate,
                  const Standard_Boolean theFast = Standard_False);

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

  // The error of a degree over the tolerances (the larger of the 3D and the
  // 2D one), 0 when there is none to scale (no error, or a NaN).
  static Standard_Real overTolerance(const Standard_Real theE, const Standard_Real theTol)
  {
    return theE > 0.0 ? (theTol > 0.0 ? theE / theTol : DBL_MAX) : 0.0;
  }

  // The knot count at which the errors of the last attempt, on theNbKnots
  // uniform knots, reach the tolerances for the first degree that would:
  // the error of degree d taken to fall as the span length to the power
  // d + 1, with 1 % to spare.  0 when no error tells.
  Standard_Integer predictedCount(const Standard_Integer theNbKnots) const
  {
    Standard_Real aSpans = 0.0;
    for (Standard_Integer k = 0; k < THE_NB_RECORDED_DEGREES; ++k)
    {
      const Standard_Real r = myRatios[k];
      if (!(r > 0.0 && r < DBL_MAX))
        continue;
      const Standard_Real s = (theNbKnots - 1) * std::pow(r, 1.0 / (degreeMin() + k + 1));
      if (aSpans == 0.0 || s < aSpans)
        aSpans = s;
    }
    return aSpans > 0.0 && aSpans < 1.0e9 ? static_cast<Standard_Integer>(std::ceil(1.01 * aSpans)) + 1 : 0;
  }

  // Whether the fast fit of degree theDegree on theNbKnots uniform knots
  // cannot meet the tolerances, from its last measured error: fewer knots
  // than where it missed by a factor 1.2 (noise moves the errors of nearby
  // counts by a few percent), or more knots than where it missed
  // by 8 times what the span length to the power degree + 1 would gain.
  Standard_Boolean hopeless(const Standard_Integer theDegree, const Standard_Integer theNbKnots) const
  {
    const Standard_Integer k = theDegree - degreeMin();
    if (k >= THE_NB_RECORDED_DEGREES || myMeasuredCounts[k] < 2)
      return Standard_False;
    const Standard_Real    r = myMeasuredRatios[k];
    const Standard_Integer m = myMeasuredCounts[k];
    if (theNbKnots <= m)
      return r > THE_HOPELESS_BELOW;
    const Standard_Real aGain = std::pow(static_cast<Standard_Real>(theNbKnots - 1) / (m - 1), theDegree + 1);
    return r > THE_HOPELESS_ABOVE * aGain;
  }
  static constexpr Standard_Real THE_HOPELESS_BELOW = 1.2;
  static constexpr Standard_Real THE_HOPELESS_ABOVE = 8.0;

  // The smallest error over the tolerances among the degrees the last
  // attempt fitted (DBL_MAX when it fitted none).
  Standard_Real bestRatio() const
  {
    Standard_Real aBest = DBL_MAX;
    for (Standard_Integer k = 0; k < THE_NB_RECORDED_DEGREES; ++k)
      if (myRatios[k] > 0.0 && myRatios[k] < aBest)
        aBest = myRatios[k];
    return aBest;
  }

  // The fast fits leave the counts tried one by one for the search once a
  // count misses by more than THE_FAR times the tolerances with no more than
  // half the error of the count before gained: the knots do not resolve the
  // line yet, and the counts up to the search's first probe would miss as
  // well (the search still finds a smaller count that meets, between).
  static constexpr Standard_Real THE_FAR = 3.0;

  // One cutting cycle: n uniform knots placed at the parameters P, errors
  // reset, then attempt.
  Outcome cycle(const MultiLine& Line, const Standard_Integer first, const Standard_Integer last,
                const math_Vector& P, const Standard_Integer n, const Standard_Boolean theMayInterpolate,
                const Standard_Boolean theFast = Standard_False);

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

  // Whether the fast fits of a knot vector share the sums by span of its
  // theNbPoints points over theNbKnots knots: when there are enough points
  // a span (some 40) for the sums to cost less than the fits one by one.
  static Standard_Boolean useSpans(const Standard_Integer theNbPoints, const Standard_Integer theNbKnots)
  {
    return theNbPoints >= THE_SPAN_POINTS * (theNbKnots - 1);
  }
  static constexpr Standard_Integer THE_SPAN_POINTS = 40;

  // The points of first..last into the fast fitter.
  void loadFastFit(const MultiLine& Line, const Standard_Integer first, const Standard_Integer last)
  {
    const Standard_Integer aN3 = LineTool::NbP3d(Line), aN2 = LineTool::NbP2d(Line);
    myFastFit.SetSize(last - first + 1, aN3, aN2);
    TColgp_Array1OfPnt   aP3(1, std::max(aN3, 1));
    TColgp_Array1OfPnt2d aP2(1, std::max(aN2, 1));
    for (Standard_Integer i = first; i <= last; ++i)
    {
      AppDef_LineReader<MultiLine, LineTool>::Points(Line, i, aN3, aN2, aP3, aP2);
      Standard_Real* aRow = myFastFit.ChangeRow(i - first + 1);
      for (Standard_Integer j = 1; j <= aN3; ++j, aRow += 3)
        aP3(j).Coord(aRow[0], aRow[1], aRow[2]);
      for (Standard_Integer j = 1; j <= aN2; ++j, aRow += 2)
        aP2(j).Coord(aRow[0], aRow[1]);
    }
  }

  // The multi-curve of the last fast fit, on Knots and Mults.
  AppParCurves_MultiBSpCurve fastCurve(const MultiLine& Line, const TColStd_Array1OfReal& Knots,
                                       const TColStd_Array1OfInteger& Mults) const
  {
    const Standard_Integer          aN3 = LineTool::NbP3d(Line), aN2 = LineTool::NbP2d(Line);
    AppParCurves_Array1OfMultiPoint aPoles(1, myFastFit.NbPoles());
    for (Standard_Integer j = 1; j <= myFastFit.NbPoles(); ++j)
    {
      AppParCurves_MultiPoint aMP(aN3, aN2);
      Standard_Integer        c = 1;
      for (Standard_Integer k = 1; k <= aN3; ++k, c += 3)
        aMP.SetPoint(k, gp_Pnt(myFastFit.Pole(j, c), myFastFit.Pole(j, c + 1), myFastFit.Pole(j, c + 2)));
      for (Standard_Integer k = 1; k <= aN2; ++k, c += 2)
        aMP.SetPoint2d(aN3 + k, gp_Pnt2d(myFastFit.Pole(j, c), myFastFit.Pole(j, c + 1)));
      aPoles(j) = aMP;
    }
    return AppParCurves_MultiBSpCurve(aPoles, Knots, Mults);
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
  // The errors over the tolerances of the last attempt, by degree from the
  // smallest (0: not fitted).
  Standard_Real myRatios[THE_NB_RECORDED_DEGREES] = {};
  // By degree, the knot count and the error over the tolerances of its last
  // fast fit on uniform knots in this run (count 0: none).
  Standard_Integer myMeasuredCounts[THE_NB_RECORDED_DEGREES] = {};
  Standard_Real    myMeasuredRatios[THE_NB_RECORDED_DEGREES] = {};
  // Whether the fast fits skip the degrees that cannot meet (uniform knots).
  Standard_Boolean mySkipHopeless = Standard_False;
  AppDef_BandedSplineFit myFastFit;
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
  // one up to a few, then a search of the smallest count that succeeds.
  // Its probes never interpolate (a count too large for the points only
  // bounds the search from above).  Each probe costs a fit of every point,
  // so their number is kept small and independent of the points: while no
  // count succeeds, the spans grow by factors that double (2, 4, 8, ...) or
  // to the count the errors predict, if larger; then the bracket between
  // the largest count that missed and the smallest that succeeded narrows to
  // the predicted count, or by bisection when a prediction falls outside
  // or narrows it too slowly, until it is within 2 % of the count that
  // succeeded (rounded up: below 100 knots, 1 knot up to 50, then 2).  The prediction takes the error of a degree d to fall as the
  // span length to the power d + 1, as a smooth line's does once the spans
  // resolve it.  The result is the probe's that succeeded at the smallest
  // count; when only too large counts bounded the search, the engine fits
  // the counts one by one from there, now allowed to interpolate.
  const Standard_Boolean aFast = mySquares && myRealFirstConstraint <= AppParCurves_ConstraintPass
                                 && myRealLastConstraint <= AppParCurves_ConstraintPass;
  // The fast fitter holds a copy of the points for this run only.
  struct Release
  {
    AppDef_BandedSplineFit& Fit;
    ~Release() { Fit.Clear(); }
  } aRelease{myFastFit};
  if (aFast)
    loadFastFit(Line, first, last);
  std::fill(myMeasuredCounts, myMeasuredCounts + THE_NB_RECORDED_DEGREES, 0);
  Standard_Integer n = aGiven ? 3 : 2;
  // Whether the counts one by one ended early (see THE_FAR), and the best
  // error of the last count that fitted a degree.
  Standard_Boolean aFar      = Standard_False;
  Standard_Real    aLastBest = DBL_MAX;
  for (; n < THE_NB_KNOTS_ONE_BY_ONE; ++n)
  {
    if (aFast)
    {
      // A fast fit that meets is the result; the engine takes the counts
      // where the points become too few.
      const Outcome aFastOutcome = cycle(Line, first, last, P, n, Standard_False, Standard_True);
      if (aFastOutcome == Missed)
      {
        const Standard_Real aBest = bestRatio();
        if (n >= 3 && aBest < DBL_MAX && aBest > THE_FAR && aBest > 0.5 * aLastBest)
        {
          aFar = Standard_True;
          ++n;
          break;
        }
        if (aBest < DBL_MAX)
          aLastBest = aBest;
        continue;
      }
      if (aFastOutcome == Met)
      {
        myIsAllApproximated = Standard_True;
        return;
      }
    }
    const Outcome anOutcome = cycle(Line, first, last, P, n, Standard_True);
    if (anOutcome != Missed)
    {
      myIsAllApproximated = anOutcome != Failed;
      return;
    }
  }
  // The count at which a cycle reaches a degree whose unknowns outnumber the
  // points, where the one-by-one cycles end at the latest.
  const Standard_Integer aLargest = lastKnotCount(last - first + 1);
  Standard_Integer       aLow = n - 1, aHigh = 0, aGrowth = 2, aGuess = predictedCount(aLow);
  Standard_Integer       aWidths[2] = {INT_MAX, INT_MAX};
  Standard_Boolean       aHasBest = Standard_False, aLastMissed = Standard_True;
  AppParCurves_MultiBSpCurve    aBest;
  Standard_Real                 aBest3d = DBL_MAX, aBest2d = DBL_MAX;
  Handle(TColStd_HArray1OfReal) aBestParameters;
  for (;;)
  {
    Standard_Integer aProbe;
    if (aHigh == 0)
    {
      if (aLow >= aLargest)
        break;
      // After an early end of the counts one by one the first probe is the
      // one that would follow them.
      const Standard_Integer aBase = aFar ? std::max(aLow, THE_NB_KNOTS_ONE_BY_ONE - 1) : aLow;
      aFar                         = Standard_False;
      const Standard_Real aGrown = aBase + static_cast<Standard_Real>(aGrowth) * (aBase - 1);
      aProbe                     = aGrown >= aLargest ? aLargest : static_cast<Standard_Integer>(aGrown);
      aProbe                     = std::min(std::max(aGuess, aProbe), aLargest);
      aGrowth                    = std::min(2 * aGrowth, 1 << 20);
    }
    else
    {
      const Standard_Integer aWidth = aHigh - aLow;
      if (aWidth <= std::max(1, (aHigh + 49) / 50))
        break;
      // A prediction from a probe that succeeded only bounds the count of
      // the degree that succeeded: it serves when it cuts a quarter of the
      // bracket at least.
      if (aGuess > aLow && aGuess < aHigh && 2 * aWidth <= aWidths[0]
          && (aLastMissed || 4 * (aHigh - aGuess) >= aWidth))
        aProbe = aGuess;
      else if (aHigh > 4 * aLow)
        aProbe = static_cast<Standard_Integer>(std::sqrt(static_cast<Standard_Real>(aLow) * aHigh));
      else
        aProbe = aLow + aWidth / 2;
      aProbe     = std::max(aLow + 1, std::min(aProbe, aHigh - 1));
      aWidths[0] = aWidths[1];
      aWidths[1] = aWidth;
    }
    // A refining probe that succeeds keeps the parameters it reached: each
    // starts from those of the run.
    if (!aFast)
      for (Standard_Integer i = P.Lower(); i <= P.Upper(); ++i)
        myResultParameters->SetValue(i, P(i));
    const Outcome anOutcome = cycle(Line, first, last, P, aProbe, Standard_False, aFast);
    aGuess                  = predictedCount(aProbe);
    aLastMissed             = anOutcome == Missed;
    if (anOutcome == Missed)
    {
      aLow = aProbe;
      continue;
    }
    aHigh = aProbe;
    if (anOutcome == Met)
    {
      aHasBest        = Standard_True;
      aBest           = myResultCurve;
      aBest3d         = myError3d;
      aBest2d         = myError2d;
      aBestParameters = new TColStd_HArray1OfReal(myResultParameters->Array1());
    }
  }
  if (aHasBest)
  {
    myResultCurve        = aBest;
    myError3d            = aBest3d;
    myError2d            = aBest2d;
    myResultParameters   = aBestParameters;
    myIsToleranceReached = Standard_True;
    myIsAllApproximated  = Standard_True;
    return;
  }
  // The parameters the probes may have refined are those of the run again.
  for (Standard_Integer i = P.Lower(); i <= P.Upper(); ++i)
    myResultParameters->SetValue(i, P(i));
  for (n = aHigh != 0 ? aHigh : aLargest + 1;; ++n)
  {
    const Outcome anOutcome = cycle(Line, first, last, P, n, Standard_True);
    if (anOutcome != Missed)
    {
      myIsAllApproximated = anOutcome != Failed;
      return;
    }
  }
}

template <class MultiLine, class LineTool, class LeastSquare, class BezierGradient, class BSplineGradient>
typename AppDef_MultiLineBSplineCompute<MultiLine, LineTool, LeastSquare, BezierGradient, BSplineGradient>::Outcome
AppDef_MultiLineBSplineCompute<MultiLine, LineTool, LeastSquare, BezierGradient, BSplineGradient>::cycle(
  const MultiLine& Line, const Standard_Integer first, const Standard_Integer last, const math_Vector& P,
  const Standard_Integer n, const Standard_Boolean theMayInterpolate, const Standard_Boolean theFast)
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
  mySkipHopeless          = theFast;
  const Outcome anOutcome = attempt(Line, first, last, P, aKnots, aMults, Standard_False, theMayInterpolate, theFast);
  mySkipHopeless          = Standard_False;
  return anOutcome;
}

template <class MultiLine, class LineTool, class LeastSquare, class BezierGradient, class BSplineGradient>
typename AppDef_MultiLineBSplineCompute<MultiLine, LineTool, LeastSquare, BezierGradient, BSplineGradient>::Outcome
AppDef_MultiLineBSplineCompute<MultiLine, LineTool, LeastSquare, BezierGradient, BSplineGradient>::attempt(
  const MultiLine& Line, const Standard_Integer fpt, const Standard_Integer lpt, const math_Vector& Para,
  const TColStd_Array1OfReal& Knots, TColStd_Array1OfInteger& Mults, const Standard_Boolean theGivenMults,
  const Standard_Boolean theMayInterpolate, const Standard_Boolean theFast)
{
  const Standard_Integer N = lpt - fpt + 1;
  myFirstLambda = myLastLambda = 0.0;
  std::fill(myRatios, myRatios + THE_NB_RECORDED_DEGREES, 0.0);
  math_Vector            P(Para.Lower(), Para.Upper());
  const Standard_Integer cF = myRealFirstConstraint, cL = myRealLastConstraint;
  // The fast fits of the degrees share one pass over the points, made at
  // the first degree fitted (when the knots allow it).
  Standard_Boolean aSpansTried = Standard_False, aSpans = Standard_False;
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
      if (!theMayInterpolate || theFast)
        return TooFewPoints;
      Interpol(Line);
      myIsToleranceReached = myIsAllApproximated;
      return myIsAllApproximated ? Met : Failed;
    }
    if (aNbPoles - cF - cL < 1)
      continue;

    AppParCurves_MultiBSpCurve C;
    Standard_Real              e3, e2;
    if (theFast)
    {
      if (mySkipHopeless && hopeless(d, Knots.Length()))
        continue;
      if (!aSpansTried)
      {
        aSpansTried = Standard_True;
        aSpans      = !theGivenMults && useSpans(N, Knots.Length())
                 && myFastFit.PrepareSpans(&Para(Para.Lower()), Knots, degreeMax(), cF >= 1, cL >= 1);
      }
      if (!(aSpans ? myFastFit.PerformOnSpans(Mults, d)
                   : myFastFit.Perform(&Para(Para.Lower()), Knots, Mults, d, cF >= 1, cL >= 1)))
        continue;
      e3 = myFastFit.MaxError3d();
      e2 = myFastFit.MaxError2d();
      if (d - degreeMin() < THE_NB_RECORDED_DEGREES)
      {
        myRatios[d - degreeMin()] = std::max(overTolerance(e3, myTolerance3d), overTolerance(e2, myTolerance2d));
        if (mySkipHopeless)
        {
          myMeasuredCounts[d - degreeMin()] = Knots.Length();
          myMeasuredRatios[d - degreeMin()] = myRatios[d - degreeMin()];
        }
      }
      if (e3 <= myTolerance3d && e2 <= myTolerance2d)
      {
        myIsToleranceReached = Standard_True;
        keep(fastCurve(Line, Knots, Mults), e3, e2, Para);
        return Met;
      }
      continue;
    }
    if (mySquares)
    {
      LeastSquare aLSQ(Line, Knots, Mults, fpt, lpt, myRealFirstConstraint, myRealLastConstraint, P, aNbPoles);
      if (!aLSQ.IsDone())
        continue;
      Standard_Real aF;
      C = aLSQ.BSplineValue();
      aLSQ.Error(aF, e3, e2);
    }
    else
    {
      // A refinement whose first fit fails (a singular system) raises
      // StdFail_NotDone: the degree does not fit these knots.  One that
      // misses a tolerance still tells its errors to the knot search.
      Standard_Boolean isDone = Standard_False;
      try
      {
        if (aNbPoles == d + 1)
        {
          BezierGradient aGrad(Line, fpt, lpt, myEndConstraints, P, d, myTolerance3d, myTolerance2d,
                               myNbIterations);
          isDone = aGrad.IsDone() && aGrad.Value().NbCurves() != 0;
          if (isDone)
            C = AppParCurves_MultiBSpCurve(aGrad.Value(), Knots, Mults);
          e3 = aGrad.MaxError3d();
          e2 = aGrad.MaxError2d();
        }
        else
        {
          if (d == degreeMin() && (cF >= 2 || cL >= 2))
          {
            LeastSquare aLSQ(Line, Knots, Mults, fpt, lpt, myRealFirstConstraint, myRealLastConstraint, P,
                             aNbPoles);
            if (aLSQ.IsDone())
            {
              myFirstLambda = aLSQ.FirstLambda() * d;
              myLastLambda  = aLSQ.LastLambda() * d;
            }
          }
          BSplineGradient aGrad(Line, fpt, lpt, myEndConstraints, P, Knots, Mults, d, myTolerance3d,
                                myTolerance2d, myNbIterations, myFirstLambda / d, myLastLambda / d);
          isDone = aGrad.IsDone();
          if (isDone)
            C = aGrad.Value();
          e3 = aGrad.MaxError3d();
          e2 = aGrad.MaxError2d();
        }
      }
      catch (const StdFail_NotDone&)
      {
        continue;
      }
      if (!isDone)
      {
        if (d - degreeMin() < THE_NB_RECORDED_DEGREES)
          myRatios[d - degreeMin()] = std::max(overTolerance(e3, myTolerance3d), overTolerance(e2, myTolerance2d));
        continue;
      }
    }
    if (d - degreeMin() < THE_NB_RECORDED_DEGREES)
      myRatios[d - degreeMin()] = std::max(overTolerance(e3, myTolerance3d), overTolerance(e2, myTolerance2d));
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
