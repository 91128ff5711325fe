// Approximation of a multi-line by a sequence of Bezier multi-curves (the
// pieces), written once over the multi-line type, its static line tool, the
// least-squares engine and the Bezier gradient engine.
//
// For one range of multi-points the degrees are tried from the smallest up;
// an attempt is a linear least-squares fit (squares mode) or a gradient
// refinement of the point parameters.  The first attempt within both
// tolerances becomes a piece; the best failing one is kept as candidate.
// Without cutting the whole line is one range and a failure keeps the
// candidate.  With cutting a failing range is halved while its halves keep
// more than DegreeMax + 5 points, otherwise its candidate becomes the piece
// and the rest of the line follows; a whole short line that cannot be
// fitted is interpolated with end tangents (two points: a segment).
// Consecutive pieces share their end multi-point.
//
// Every top-level Perform starts afresh: no piece, both flags false.
// Attempts that cannot be solved are skipped, never raised; degrees below 1
// count as 1; equal line parameters over a range are rescaled uniformly.
// An attempt whose refinement leaves the parameters out of order is never
// accepted as a piece (it may stay as candidate, with the parameters it was
// fitted with).
//
// Given parameters: without cutting entry i goes to multi-point
// FirstPoint + i - 1; with cutting, where they serve the first range only,
// entry i goes to multi-point i.  An entry that falls outside the
// multi-line raises Standard_RangeError.
#ifndef AppDef_MultiLineBezierCompute_HeaderFile
#define AppDef_MultiLineBezierCompute_HeaderFile

#include <AppDef_DriverTools.hxx>
#include <AppParCurves_ConstraintCouple.hxx>
#include <AppParCurves_HArray1OfConstraintCouple.hxx>
#include <AppParCurves_MultiBSpCurve.hxx>
#include <AppParCurves_MultiCurve.hxx>
#include <AppParCurves_MultiPoint.hxx>
#include <AppParCurves_SequenceOfMultiCurve.hxx>
#include <Approx_MCurvesToBSpCurve.hxx>
#include <Approx_ParametrizationType.hxx>
#include <Approx_SequenceOfHArray1OfReal.hxx>
#include <Approx_Status.hxx>
#include <Precision.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColStd_SequenceOfReal.hxx>
#include <math_Vector.hxx>

#include <algorithm>
#include <cfloat>

// Cuts a multi-line into ranges, fits them and stores the pieces in four parallel lists (curve,
// parameters, 3d error, 2d error). Perform chooses a range and its parameters and calls Compute,
// which appends a piece on success or leaves its best failing attempt in the candidate fields.
// Perform then advances, halves the range, or falls back on keepCandidate, densify or
// ComputeCurve. densify may call Perform again on a denser line, and that nested run adds to the
// same lists. The end couples must be set for a range before Compute runs on it.
template <class MultiLine, class LineTool, class LeastSquare, class Gradient>
class AppDef_MultiLineBezierCompute
{
public:
  DEFINE_STANDARD_ALLOC

  AppDef_MultiLineBezierCompute(const MultiLine& theLine, const Standard_Integer degreemin = 4,
                                const Standard_Integer degreemax = 8, const Standard_Real Tolerance3d = 1.0e-3,
                                const Standard_Real Tolerance2d = 1.0e-6, const Standard_Integer NbIterations = 5,
                                const Standard_Boolean            cutting      = Standard_True,
                                const Approx_ParametrizationType parametrization = Approx_ChordLength,
                                const Standard_Boolean            Squares         = Standard_False)
  {
    Init(degreemin, degreemax, Tolerance3d, Tolerance2d, NbIterations, cutting, parametrization, Squares);
    // Runs with tangency at both ends, because SetConstraints cannot have been called yet. Other
    // end constraints need the constructor without a line, then SetConstraints, then Perform.
    Perform(theLine);
  }

  AppDef_MultiLineBezierCompute(const MultiLine& theLine, const math_Vector& Parameters,
                                const Standard_Integer degreemin = 4, const Standard_Integer degreemax = 8,
                                const Standard_Real Tolerance3d = 1.0e-03, const Standard_Real Tolerance2d = 1.0e-06,
                                const Standard_Integer NbIterations = 5,
                                const Standard_Boolean cutting = Standard_True,
                                const Standard_Boolean Squares = Standard_False)
  {
    // Approx_IsoParametric is what Parametrization() then reports. It also drives the tangent
    // estimates, and the parameters of the line when the given entries do not cover it.
    Init(degreemin, degreemax, Tolerance3d, Tolerance2d, NbIterations, cutting, Approx_IsoParametric, Squares);
    setGiven(Parameters);
    Perform(theLine);
  }

  AppDef_MultiLineBezierCompute(const math_Vector& Parameters, const Standard_Integer degreemin = 4,
                                const Standard_Integer degreemax = 8, const Standard_Real Tolerance3d = 1.0e-03,
                                const Standard_Real Tolerance2d = 1.0e-06, const Standard_Integer NbIterations = 5,
                                const Standard_Boolean cutting = Standard_True,
                                const Standard_Boolean Squares = Standard_False)
  {
    Init(degreemin, degreemax, Tolerance3d, Tolerance2d, NbIterations, cutting, Approx_IsoParametric, Squares);
    setGiven(Parameters);
  }

  AppDef_MultiLineBezierCompute(const Standard_Integer degreemin = 4, const Standard_Integer degreemax = 8,
                                const Standard_Real Tolerance3d = 1.0e-03, const Standard_Real Tolerance2d = 1.0e-06,
                                const Standard_Integer            NbIterations    = 5,
                                const Standard_Boolean            cutting         = Standard_True,
                                const Approx_ParametrizationType parametrization = Approx_ChordLength,
                                const Standard_Boolean            Squares         = Standard_False)
  {
    Init(degreemin, degreemax, Tolerance3d, Tolerance2d, NbIterations, cutting, parametrization, Squares);
  }

  // Sets the options only. Stored pieces, given parameters and end constraints stay as they are,
  // so a call between two runs does not discard results.
  void Init(const Standard_Integer degreemin = 4, const Standard_Integer degreemax = 8,
            const Standard_Real Tolerance3d = 1.0e-03, const Standard_Real Tolerance2d = 1.0e-06,
            const Standard_Integer NbIterations = 5, const Standard_Boolean cutting = Standard_True,
            const Approx_ParametrizationType parametrization = Approx_ChordLength,
            const Standard_Boolean            Squares         = Standard_False)
  {
    myDegreeMin      = degreemin;
    myDegreeMax      = degreemax;
    myTolerance3d    = Tolerance3d;
    myTolerance2d    = Tolerance2d;
    myNbIterations   = NbIterations;
    myCutting        = cutting;
    myParametrization = parametrization;
    mySquares        = Squares;
  }

  void Perform(const MultiLine& Line);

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

  void SetConstraints(const AppParCurves_Constraint firstC, const AppParCurves_Constraint lastC)
  {
    myFirstConstraint = firstC;
    myLastConstraint  = lastC;
  }

  // With cutting, true means that the run got to the last multi-point, even if some pieces are
  // kept candidates outside the tolerances. Without cutting, it means that the single fit met both
  // tolerances.
  Standard_Boolean IsAllApproximated() const noexcept { return myIsAllApproximated; }
  Standard_Boolean IsToleranceReached() const noexcept { return myIsToleranceReached; }
  Standard_Integer NbMultiCurves() const noexcept { return myPieceCurves.Length(); }

  const AppParCurves_MultiCurve& Value(const Standard_Integer Index = 1) const { return myPieceCurves.Value(Index); }
  AppParCurves_MultiCurve&       ChangeValue(const Standard_Integer Index = 1) { return myPieceCurves.ChangeValue(Index); }

  void Error(const Standard_Integer Index, Standard_Real& tol3d, Standard_Real& tol2d) const
  {
    tol3d = myPieceErrors3d.Value(Index);
    tol2d = myPieceErrors2d.Value(Index);
  }

  // The array is indexed by the multi-points of the piece, not from 1. For a piece made by a
  // nested run these are the indices of the denser line, not those of the line passed by the
  // caller.
  const TColStd_Array1OfReal& Parameters(const Standard_Integer Index = 1) const
  {
    return myPieceParameters.Value(Index)->Array1();
  }

  void Parametrization(Approx_ParametrizationType& partype) const noexcept { partype = myParametrization; }

  // The pieces joined into one B-spline multi-curve, rebuilt on every call.
  const AppParCurves_MultiBSpCurve& SplineValue()
  {
    Approx_MCurvesToBSpCurve aJoin;
    aJoin.Perform(myPieceCurves);
    mySplineResult = aJoin.Value();
    return mySplineResult;
  }

private:
  typedef AppDef_DriverTools<MultiLine, LineTool> Tools;

  Standard_Boolean Compute(const MultiLine& Line, const Standard_Integer fpt, const Standard_Integer lpt,
                           math_Vector& Para, Standard_Real& TheTol3d, Standard_Real& TheTol2d);
  Standard_Boolean ComputeCurve(const MultiLine& Line, const Standard_Integer firspt, const Standard_Integer lastpt);

  void Parameters(const MultiLine& Line, const Standard_Integer firstP, const Standard_Integer LastP,
                  math_Vector& TheParameters) const
  {
    Tools::Parameters(Line, firstP, LastP, TheParameters, myParametrization, Standard_False);
  }
  // The null argument stands where the search could take more data. The last argument selects the
  // end: true here for the first point, false in SearchLastLambda.
  Standard_Real SearchFirstLambda(const MultiLine& Line, const math_Vector& Para, const math_Vector& V,
                                  const Standard_Integer index) const
  {
    return Tools::SearchLambda(Line, Para, nullptr, V, index, Standard_True);
  }
  Standard_Real SearchLastLambda(const MultiLine& Line, const math_Vector& Para, const math_Vector& V,
                                 const Standard_Integer index) const
  {
    return Tools::SearchLambda(Line, Para, nullptr, V, index, Standard_False);
  }
  void FirstTangencyVector(const MultiLine& Line, const Standard_Integer index, math_Vector& V) const
  {
    Tools::template EndTangents<LeastSquare>(Line, index, V, Standard_True, myParametrization, Standard_False);
  }
  void LastTangencyVector(const MultiLine& Line, const Standard_Integer index, math_Vector& V) const
  {
    Tools::template EndTangents<LeastSquare>(Line, index, V, Standard_False, myParametrization, Standard_False);
  }

  // Copies the entries with their own bounds, because Perform places an entry by its index. An
  // array starting at 3 keeps 3 as its first index.
  void setGiven(const math_Vector& theParameters)
  {
    myGivenParameters = new TColStd_HArray1OfReal(theParameters.Lower(), theParameters.Upper());
    for (Standard_Integer i = theParameters.Lower(); i <= theParameters.Upper(); ++i)
      myGivenParameters->SetValue(i, theParameters(i));
  }

  // The clamp is applied on reading, so the value passed by the user stays stored as given.
  // ComputeCurve divides by this degree and relies on it being at least 1.
  Standard_Integer degreeMin() const noexcept { return std::max(1, myDegreeMin); }
  Standard_Integer degreeMax() const noexcept { return std::max(1, myDegreeMax); }

  // The couples carry multi-point indices, so they go stale as soon as the range changes. In
  // gradient mode they are the way the end constraints reach the engine.
  void setEnds(const Standard_Integer theA, const Standard_Integer theB)
  {
    myEndConstraints->SetValue(1, AppParCurves_ConstraintCouple(theA, myFirstConstraint));
    myEndConstraints->SetValue(2, AppParCurves_ConstraintCouple(theB, myLastConstraint));
  }

  void clearPieces()
  {
    myPieceCurves.Clear();
    myPieceParameters.Clear();
    myPieceErrors3d.Clear();
    myPieceErrors2d.Clear();
  }

  // Must precede Compute on a new range. Compute resets the two errors but not the curve, so if no
  // attempt could be solved, the curve of an earlier range would still look like a candidate.
  void resetCandidate()
  {
    myBestCandidate = AppParCurves_MultiCurve();
    myBestParameters.Nullify();
    myBestError3d = myBestError2d = DBL_MAX;
  }

  // Copies the parameters, since the caller's vector is reused or refined afterwards. The four
  // lists grow together here and in keepCandidate, which keeps entry i of each about the same
  // piece.
  void append(const AppParCurves_MultiCurve& theC, const math_Vector& theP, const Standard_Real theE3,
              const Standard_Real theE2)
  {
    Handle(TColStd_HArray1OfReal) aP = new TColStd_HArray1OfReal(theP.Lower(), theP.Upper());
    for (Standard_Integer i = theP.Lower(); i <= theP.Upper(); ++i)
      aP->SetValue(i, theP(i));
    myPieceCurves.Append(theC);
    myPieceParameters.Append(aP);
    myPieceErrors3d.Append(theE3);
    myPieceErrors2d.Append(theE2);
  }

  // Appends the candidate of a..b; false (and every piece dropped) when
  // there is none.
  Standard_Boolean keepCandidate(const Standard_Integer theA, const Standard_Integer theB)
  {
    // The bounds test rejects a candidate computed on a range that does not cover theA..theB,
    // which would otherwise be read out of bounds. Dropping the earlier pieces as well avoids
    // handing back a sequence that stops partway.
    if (myBestCandidate.NbCurves() == 0 || myBestParameters.IsNull() || myBestParameters->Lower() > theA
        || myBestParameters->Upper() < theB)
    {
      clearPieces();
      return Standard_False;
    }
    Handle(TColStd_HArray1OfReal) aP = new TColStd_HArray1OfReal(theA, theB);
    for (Standard_Integer i = theA; i <= theB; ++i)
      aP->SetValue(i, myBestParameters->Value(i));
    myPieceCurves.Append(myBestCandidate);
    myPieceParameters.Append(aP);
    myPieceErrors3d.Append(myBestError3d);
    myPieceErrors2d.Append(myBestError2d);
    return Standard_True;
  }

  // P(a..b) from the line parameters W rescaled to [0, 1]; uniform when the
  // range has one line parameter only.
  static void rescale(const math_Vector& theW, const Standard_Integer theA, const Standard_Integer theB,
                      math_Vector& theP)
  {
    const Standard_Real aDelta = theW(theB) - theW(theA);
    // Written as a negation so that a NaN difference also takes the uniform branch, as do a zero
    // or negative one. This keeps the division below away from a zero divisor.
    if (!(aDelta > 0.0) || !std::isfinite(aDelta))
    {
      Tools::Uniform(theA, theB, theP);
      return;
    }
    // With 0.2 and 0.6 at the ends, a point at 0.3 gets (0.3 - 0.2) / 0.4 = 0.25. The ends come
    // out as exactly 0 and 1.
    for (Standard_Integer i = theA; i <= theB; ++i)
      theP(i) = (theW(i) - theW(theA)) / aDelta;
  }

  // Densified short range a..b; false when the run must stop.
  Standard_Boolean densify(const MultiLine& theML, Standard_Integer& theA, Standard_Integer& theB,
                           const Standard_Integer theLast);

  // This list and myPieceParameters, myPieceErrors3d and myPieceErrors2d are parallel: the same
  // index names the same piece. A change to one must be made to the others.
  AppParCurves_SequenceOfMultiCurve              myPieceCurves;
  // The best failing attempt, described together with myBestParameters, myBestError3d and
  // myBestError2d. An empty curve (no sub-curve) means that there is no candidate.
  AppParCurves_MultiCurve                        myBestCandidate;
  AppParCurves_MultiBSpCurve                     mySplineResult;
  Standard_Boolean                               myIsAllApproximated  = Standard_False;
  Standard_Boolean                               myIsToleranceReached = Standard_False;
  Approx_ParametrizationType                     myParametrization    = Approx_ChordLength;
  Handle(TColStd_HArray1OfReal)                  myBestParameters;
  // Null when parameters are to be computed. A run with cutting releases it once its first range
  // has taken the entries, so a later Perform on the same object computes its own.
  Handle(TColStd_HArray1OfReal)                  myGivenParameters;
  Approx_SequenceOfHArray1OfReal                 myPieceParameters;
  TColStd_SequenceOfReal                         myPieceErrors3d;
  TColStd_SequenceOfReal                         myPieceErrors2d;
  Handle(AppParCurves_HArray1OfConstraintCouple) myEndConstraints = new AppParCurves_HArray1OfConstraintCouple(1, 2);
  Standard_Integer                               myDegreeMin      = 4;
  Standard_Integer                               myDegreeMax      = 8;
  Standard_Real                                  myTolerance3d    = 1.0e-3;
  Standard_Real                                  myTolerance2d    = 1.0e-6;
  Standard_Real                                  myBestError3d    = DBL_MAX;
  Standard_Real                                  myBestError2d    = DBL_MAX;
  Standard_Boolean                               myCutting        = Standard_True;
  Standard_Boolean                               mySquares        = Standard_False;
  Standard_Integer                               myNbIterations   = 5;
  AppParCurves_Constraint                        myFirstConstraint = AppParCurves_ConstraintTangency;
  AppParCurves_Constraint                        myLastConstraint  = AppParCurves_ConstraintTangency;
  // Counts the nested runs of one top-level Perform, at whatever depth they start, because a
  // nested run does not reset it. densify stops starting new ones at three, which bounds the
  // recursion.
  Standard_Integer                               myNbNestedRuns    = 0;
  // A one-shot signal from densify to the Perform call it makes next, telling it to keep the
  // pieces already stored.
  Standard_Boolean                               myIsNestedRun     = Standard_False;
};


template <class MultiLine, class LineTool, class LeastSquare, class Gradient>
void AppDef_MultiLineBezierCompute<MultiLine, LineTool, LeastSquare, Gradient>::Perform(const MultiLine& Line)
{
  // The signal is cleared at once, so that the next call from outside counts as a fresh start
  // whichever way this run ends.
  if (myIsNestedRun)
    myIsNestedRun = Standard_False;
  else
  {
    clearPieces();
    myNbNestedRuns       = 0;
    myIsAllApproximated  = Standard_False;
    myIsToleranceReached = Standard_False;
  }
  const Standard_Integer first = LineTool::FirstPoint(Line), last = LineTool::LastPoint(Line);
  if (last < first)
    return;
  setEnds(first, last);
  math_Vector   W(first, last);
  Standard_Real e3 = DBL_MAX, e2 = DBL_MAX;

  // The line parameters: given ones, entry i written at multi-point
  // i + Shift (any multi-point they leave out keeps its computed
  // parameter), or computed ones.
  auto aLineParameters = [&](math_Vector& theW, const Standard_Integer theShift) {
    // Computes the parameters when none are given or when the given ones miss one of the ends. The
    // given entries are then written over them, so a partial array mixes both kinds.
    if (myGivenParameters.IsNull() || myGivenParameters->Lower() + theShift > first
        || myGivenParameters->Upper() + theShift < last)
      Parameters(Line, first, last, theW);
    if (!myGivenParameters.IsNull())
      for (Standard_Integer i = myGivenParameters->Lower(); i <= myGivenParameters->Upper(); ++i)
        theW(i + theShift) = myGivenParameters->Value(i);
  };

  // Without cutting the given entries are counted from the first
  // multi-point; with cutting they are read at their own indices.
  if (!myCutting)
  {
    // With first = 3 the shift is 2, so entry 1 lands on multi-point 3, the start of the line.
    aLineParameters(W, first - 1);
    resetCandidate();
    myIsAllApproximated = Compute(Line, first, last, W, e3, e2);
    // The candidate is stored as the single piece while myIsAllApproximated stays false. If no
    // attempt was solved, the lists stay empty.
    if (!myIsAllApproximated && myBestCandidate.NbCurves() > 0)
      keepCandidate(first, last);
    return;
  }

  // The current range is a..b. ok holds the outcome of the last fit. settled says that the
  // previous pass already moved a and b itself, so this pass must neither advance nor halve them.
  Standard_Integer a = first, b = last;
  Standard_Boolean starting = Standard_True, ok = Standard_False, settled = Standard_False;
  for (;;)
  {
    // Taken before any halving, so it still names the end of the range that was last fitted, the
    // one the candidate belongs to.
    const Standard_Integer bPrev = b;
    if (!starting && !settled)
    {
      if (ok)
      {
        // The next range starts on the end point of the last one, which makes neighbouring pieces
        // meet there.
        a = b;
        b = last;
        if (a == last)
        {
          myIsAllApproximated = Standard_True;
          return;
        }
      }
      else
      {
        // Ranges this short are fitted only as the first one, since later ones are settled below
        // without a fit. So this is the whole line, and success ends the run.
        if (LineTool::WhatStatus(Line, a, b) == Approx_NoPointsAdded && b - a + 1 <= degreeMax() + 1
            && ComputeCurve(Line, a, b) && b == last)
        {
          myIsAllApproximated = Standard_True;
          return;
        }
        // Integer division rounds down: 1..20 becomes 1..10. The second half is not lost, because
        // the next range after a piece extends to the last point again.
        b = (a + b) / 2;
      }
    }
    settled                  = Standard_False;
    const Approx_Status s    = LineTool::WhatStatus(Line, a, b);
    // Too few points for another fit with freedom to spare. With a maximum degree of 8 the limit
    // is 13 points, and the line tool's status decides what happens.
    if (b - a + 1 <= degreeMax() + 5)
    {
      ok = Standard_True;
      if (s == Approx_NoPointsAdded && !starting)
      {
        settled              = Standard_True;
        myIsToleranceReached = Standard_False;
        // Example with maximum degree 8: 1..20 failed and was halved to 1..10, which is 10 points
        // and so too short. The candidate fitted on 1..20 becomes the piece, and the run goes on
        // from 20, not from 10.
        if (!keepCandidate(a, bPrev))
          return;
        a = bPrev;
        b = last;
      }
      else if (s == Approx_NoApproximation)
      {
        // The range is passed over without a piece when the line tool declares that it is not to
        // be approximated, so the pieces on either side need not touch.
        settled = Standard_True;
        a       = b;
        b       = last;
      }
      else if (s == Approx_PointsAdded)
      {
        settled = Standard_True;
        if (!densify(Line, a, b, last))
          return;
      }
    }
    // Reached after a settled range that ended the line. A line with a single multi-point also
    // stops here, as approximated and with no piece.
    if (a == last)
    {
      myIsAllApproximated = Standard_True;
      return;
    }
    if (settled)
      continue;
    if (a == b)
      return;
    setEnds(a, b);
    math_Vector P(a, b);
    if (starting)
    {
      aLineParameters(P, 0);
      myGivenParameters.Nullify();
      // Saved before Compute, which may refine P in place. Later ranges are rescaled from these
      // unrefined line parameters, so one range's refinement does not leak into the next.
      W        = P;
      starting = Standard_False;
    }
    else
      rescale(W, a, b, P);
    resetCandidate();
    ok = Compute(Line, a, b, P, e3, e2);
  }
}

template <class MultiLine, class LineTool, class LeastSquare, class Gradient>
Standard_Boolean AppDef_MultiLineBezierCompute<MultiLine, LineTool, LeastSquare, Gradient>::densify(
  const MultiLine& theML, Standard_Integer& theA, Standard_Integer& theB, const Standard_Integer theLast)
{
  const Standard_Integer n = theB - theA + 1;
  {
    // Asks the line tool for a denser line over the same range. If its first and last indices
    // coincide there is nothing to run on, and the range itself is fitted below.
    const MultiLine aML2 = LineTool::MakeMLBetween(theML, theA, theB, n - 1);
    if (LineTool::FirstPoint(aML2) != LineTool::LastPoint(aML2) && myNbNestedRuns < 3)
    {
      // Both must be set before the call: the flag keeps the nested run from clearing the stored
      // pieces, and the counter has to be visible to runs nested deeper.
      myIsNestedRun = Standard_True;
      ++myNbNestedRuns;
      Perform(aML2);
      // A nested run that could store nothing has emptied every list: the
      // line is not approximated, so the outer run ends too rather than
      // hand back the pieces after the range alone.
      if (myPieceCurves.IsEmpty())
        return Standard_False;
      theA = theB;
      theB = theLast;
      return Standard_True;
    }
  }
  if (theA == theB)
    return Standard_False;
  setEnds(theA, theB);
  math_Vector                      P(theA, theB);
  Standard_Real                    e3 = DBL_MAX, e2 = DBL_MAX;
  const Approx_ParametrizationType aSaved = myParametrization;
  // First try with isoparametric parameters. The user's choice is put back further down, before
  // the piece is stored and on failure too, because other ranges and Parametrization() read this
  // field.
  myParametrization                       = Approx_IsoParametric;
  Parameters(theML, theA, theB, P);
  resetCandidate();
  Standard_Boolean ok = Compute(theML, theA, theB, P, e3, e2);
  if (!ok)
  {
    // The second Compute restarts the best errors and may overwrite the candidate, so the first
    // one is set aside.
    const AppParCurves_MultiCurve       aC  = myBestCandidate;
    const Standard_Real                 aE3 = myBestError3d, aE2 = myBestError2d;
    const Handle(TColStd_HArray1OfReal) aBP = myBestParameters;
    // The second try must differ from the first, so chord length replaces a saved choice that was
    // isoparametric itself.
    myParametrization                       = aSaved == Approx_IsoParametric ? Approx_ChordLength : aSaved;
    Parameters(theML, theA, theB, P);
    ok = Compute(theML, theA, theB, P, e3, e2);
    // The first candidate returns when the second is no better in either error. Errors of 0.02 and
    // 1e-5 followed by 0.03 and 1e-5 restore the first, whereas 0.03 and 5e-6 keep the second. A
    // second try that solved nothing leaves DBL_MAX and so restores the first too.
    if (!ok && myBestError3d >= aE3 && myBestError2d >= aE2)
    {
      myBestCandidate  = aC;
      myBestError3d    = aE3;
      myBestError2d    = aE2;
      myBestParameters = aBP;
    }
  }
  myParametrization = aSaved;
  if (!ok)
  {
    myIsToleranceReached = Standard_False;
    if (!keepCandidate(theA, theB))
      return Standard_False;
  }
  // Moves the caller's range past the stored piece, sharing its end point. Perform then treats the
  // range as settled.
  theA = theB;
  theB = theLast;
  return Standard_True;
}

template <class MultiLine, class LineTool, class LeastSquare, class Gradient>
Standard_Boolean AppDef_MultiLineBezierCompute<MultiLine, LineTool, LeastSquare, Gradient>::Compute(
  const MultiLine& Line, const Standard_Integer fpt, const Standard_Integer lpt, math_Vector& Para,
  Standard_Real& TheTol3d, Standard_Real& TheTol2d)
{
  const Standard_Integer n = lpt - fpt + 1;
  // The starting parameters, needed because the gradient engine refines Para in place.
  const math_Vector      aStart(Para);
  Standard_Integer       aDMax = degreeMax();
  // A short range gets a lower top degree, so that points outnumber poles. With a maximum of 8 and
  // 10 points it is 5, so a minimum of 4 gives attempts at 4 and 5.
  if (myCutting && n < degreeMax() + 5)
    aDMax = n - 5;
  // The minimum degree wins over a smaller maximum: 8 and 4 still give an attempt at degree 8.
  aDMax         = std::max(aDMax, degreeMin());
  myBestError3d = myBestError2d = DBL_MAX;
  // The start is capped at n - 1, the degree whose poles equal the points in number. With 3 points
  // and a minimum of 4, degrees 2, 3 and 4 are tried.
  for (Standard_Integer d = std::min(n - 1, degreeMin()); d <= aDMax; ++d)
  {
    AppParCurves_MultiCurve C;
    Standard_Boolean        done;
    Standard_Real           e3, e2;
    if (mySquares)
    {
      LeastSquare aLSQ(Line, fpt, lpt, myFirstConstraint, myLastConstraint, Para, d + 1);
      if (!aLSQ.IsDone())
        continue;
      Standard_Real aF;
      C = aLSQ.BezierValue();
      aLSQ.Error(aF, e3, e2);
      done = Standard_True;
    }
    else
    {
      // Starts from the parameters left by the previous degree, so refinement accumulates as the
      // degree rises. An attempt without a curve is skipped.
      Gradient aGrad(Line, fpt, lpt, myEndConstraints, Para, d, myTolerance3d, myTolerance2d, myNbIterations);
      C = aGrad.Value();
      if (C.NbCurves() == 0)
        continue;
      done = aGrad.IsDone();
      e3   = aGrad.MaxError3d();
      e2   = aGrad.MaxError2d();
    }
    // The caller receives the errors of the last solved attempt, which need not be those of the
    // candidate.
    TheTol3d                 = e3;
    TheTol2d                 = e2;
    Standard_Boolean ordered = Standard_True;
    // The parameters must rise strictly, so two equal ones count as out of order, and so does a
    // NaN.
    for (Standard_Integer i = Para.Lower() + 1; i <= Para.Upper() && ordered; ++i)
      ordered = Para(i) > Para(i - 1);
    if (ordered && done && e3 <= myTolerance3d && e2 <= myTolerance2d)
    {
      myIsToleranceReached = Standard_True;
      append(C, Para, e3, e2);
      return Standard_True;
    }
    // Both errors must be no worse. After 0.01 and 1e-5, an attempt with 0.005 and 2e-5 does not
    // replace the candidate. Equal errors favour the higher degree, and a NaN error is never kept.
    if (e3 <= myBestError3d && e2 <= myBestError2d)
    {
      myBestCandidate  = C;
      myBestError3d    = e3;
      myBestError2d    = e2;
      myBestParameters = new TColStd_HArray1OfReal(Para.Lower(), Para.Upper());
      for (Standard_Integer i = Para.Lower(); i <= Para.Upper(); ++i)
        myBestParameters->SetValue(i, Para(i));
    }
    // Without this the next degree would start from crossed parameters. The candidate made its own
    // copy above and is not affected.
    if (!ordered)
      Para = aStart;
  }
  return Standard_False;
}

template <class MultiLine, class LineTool, class LeastSquare, class Gradient>
Standard_Boolean AppDef_MultiLineBezierCompute<MultiLine, LineTool, LeastSquare, Gradient>::ComputeCurve(
  const MultiLine& Line, const Standard_Integer firspt, const Standard_Integer lastpt)
{
  const Standard_Integer n   = lastpt - firspt + 1;
  const Standard_Integer aN3 = LineTool::NbP3d(Line), aN2 = LineTool::NbP2d(Line);
  if (n < 2 || aN3 + aN2 == 0)
    return Standard_False;
  math_Vector P(firspt, lastpt);
  Parameters(Line, firspt, lastpt, P);
  if (n == 2)
  {
    // The segment, its poles evenly spaced on the chord.
    typedef AppDef_LineReader<MultiLine, LineTool> Reader;
    // A multi-line may have no 3d or no 2d points, and the lower limit of 1 keeps the array bounds
    // valid then.
    TColgp_Array1OfPnt   aA3(1, std::max(1, aN3)), aB3(1, std::max(1, aN3));
    TColgp_Array1OfPnt2d aA2(1, std::max(1, aN2)), aB2(1, std::max(1, aN2));
    Reader::Points(Line, firspt, aN3, aN2, aA3, aA2);
    Reader::Points(Line, lastpt, aN3, aN2, aB3, aB2);
    const Standard_Integer  aDeg = degreeMin();
    AppParCurves_MultiCurve C(aDeg + 1);
    for (Standard_Integer k = 1; k <= aDeg + 1; ++k)
    {
      // Degree 4 gives 0, 0.25, 0.5, 0.75 and 1. Evenly spaced poles make the curve a segment run
      // through at constant speed. The last pole is copied from the end point rather than
      // computed, so no rounding separates it from the next piece.
      const Standard_Real    t = static_cast<Standard_Real>(k - 1) / aDeg;
      AppParCurves_MultiPoint aMP(aN3, aN2);
      for (Standard_Integer j = 1; j <= aN3; ++j)
        aMP.SetPoint(j, k == aDeg + 1 ? aB3(j) : gp_Pnt(aA3(j).XYZ() + t * (aB3(j).XYZ() - aA3(j).XYZ())));
      for (Standard_Integer j = 1; j <= aN2; ++j)
        aMP.SetPoint2d(aN3 + j, k == aDeg + 1 ? aB2(j) : gp_Pnt2d(aA2(j).XY() + t * (aB2(j).XY() - aA2(j).XY())));
      C.SetValue(k, aMP);
    }
    myIsToleranceReached = Standard_True;
    // The stored errors are nominal precision values, not measured ones, as the segment passes
    // through both points.
    append(C, P, Precision::Confusion(), Precision::Parametric(Precision::Confusion()));
    return Standard_True;
  }

  // Interpolation of every point with the end tangents.
  const Standard_Integer d = n + 1;
  // One flat vector for the whole multi-point: three components for each 3d point, then two for
  // each 2d point.
  math_Vector            V1(1, 3 * aN3 + 2 * aN2, 0.0), V2(1, 3 * aN3 + 2 * aN2, 0.0);
  FirstTangencyVector(Line, firspt, V1);
  const Standard_Real aL1 = SearchFirstLambda(Line, P, V1, firspt);
  LastTangencyVector(Line, lastpt, V2);
  const Standard_Real aL2 = SearchLastLambda(Line, P, V2, lastpt);
  // Tangency is imposed at both ends whatever SetConstraints asked for, since the count of
  // conditions depends on it.
  LeastSquare         aLSQ(Line, firspt, lastpt, AppParCurves_ConstraintTangency, AppParCurves_ConstraintTangency,
                           n + 2);
  // The end derivative of a Bezier curve of degree d is d times the difference of its first two
  // poles. Dividing the lambdas by d turns derivative lengths into pole offsets.
  aLSQ.Perform(P, V1, V2, aL1 / d, aL2 / d);
  if (!aLSQ.IsDone())
    return Standard_False;
  const AppParCurves_MultiCurve C = aLSQ.BezierValue();
  Standard_Real                 aF, e3, e2;
  aLSQ.Error(aF, e3, e2);
  myIsToleranceReached = Standard_True;
  append(C, P, e3, e2);
  return Standard_True;
}

#endif
