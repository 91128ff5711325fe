#include <Extrema_GenExtPS.hxx>

#include <Adaptor3d_HCurve.hxx>
#include <Adaptor3d_HSurface.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_BezierSurface.hxx>
#include <NCollection_UBTreeFiller.hxx>
#include <Precision.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_OutOfRange.hxx>
#include <math_FunctionSetRoot.hxx>
#include <math_Vector.hxx>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <climits>
#include <vector>

namespace
{

typedef Extrema_GenExtPS::UBTreeOfSphere UBTreeOfSphere;

// Search of the tree of node spheres for one node: the selector keeps the
// best node so far in the caller's sphere (theSol) and prunes with the best
// distance so far.
class Bnd_SphereUBTreeSelector : public UBTreeOfSphere::Selector
{
public:
  Bnd_SphereUBTreeSelector(const Handle(Bnd_HArray1OfSphere)& theSpheres, Bnd_Sphere& theSol)
      : myTargetPnt(), mySpheres(theSpheres), mySol(theSol)
  {
  }

  void SetTargetPnt(const gp_Pnt& thePnt) { myTargetPnt = thePnt; }

  const Bnd_Sphere& Solution() const { return mySol; }

protected:
  gp_Pnt                             myTargetPnt;
  const Handle(Bnd_HArray1OfSphere)& mySpheres;
  Bnd_Sphere&                        mySol;
};

// The node nearest to the target.  A node replaces the solution only when
// strictly nearer.
class Bnd_SphereUBTreeSelectorMin : public Bnd_SphereUBTreeSelector
{
public:
  Bnd_SphereUBTreeSelectorMin(const Handle(Bnd_HArray1OfSphere)& theSpheres, Bnd_Sphere& theSol)
      : Bnd_SphereUBTreeSelector(theSpheres, theSol), myBestDist(RealLast())
  {
  }

  // Nothing in the sphere lies within the best distance.
  Standard_Boolean Reject(const Bnd_Sphere& theBnd) override
  {
    return theBnd.IsOut(myTargetPnt.XYZ(), myBestDist);
  }

  Standard_Boolean Accept(const Standard_Integer& theIndex) override
  {
    const Bnd_Sphere&   aSph  = mySpheres->Value(theIndex);
    const Standard_Real aDist = aSph.Distance(myTargetPnt.XYZ());
    if (aDist < mySol.Distance(myTargetPnt.XYZ()))
    {
      mySol = aSph;
      if (aDist < myBestDist)
        myBestDist = aDist;
      return Standard_True;
    }
    return Standard_False;
  }

private:
  Standard_Real myBestDist;
};

// The node farthest from the target.  A node replaces the solution only when
// strictly farther.
class Bnd_SphereUBTreeSelectorMax : public Bnd_SphereUBTreeSelector
{
public:
  Bnd_SphereUBTreeSelectorMax(const Handle(Bnd_HArray1OfSphere)& theSpheres, Bnd_Sphere& theSol)
      : Bnd_SphereUBTreeSelector(theSpheres, theSol), myBestDist(0.0)
  {
  }

  // Every point of the sphere lies within the best distance, so no node in
  // it can be farther.  (The nearest-point test would reject nearly every
  // subtree here.)
  Standard_Boolean Reject(const Bnd_Sphere& theBnd) override
  {
    Standard_Real aNear = 0.0, aFar = 0.0;
    theBnd.Distances(myTargetPnt.XYZ(), aNear, aFar);
    return aFar <= myBestDist;
  }

  Standard_Boolean Accept(const Standard_Integer& theIndex) override
  {
    const Bnd_Sphere&   aSph  = mySpheres->Value(theIndex);
    const Standard_Real aDist = aSph.Distance(myTargetPnt.XYZ());
    if (aDist > mySol.Distance(myTargetPnt.XYZ()))
    {
      mySol = aSph;
      if (aDist > myBestDist)
        myBestDist = aDist;
      return Standard_True;
    }
    return Standard_False;
  }

private:
  Standard_Real myBestDist;
};

// Grid lines from a knot vector on [theParMin, theParMax]: theParMin, then
// theDegree equal sub-steps per span (the mid-point only for degree 1)
// strictly inside the range, then theParMax.  theResult gets them only when
// there are at least theMinCount of them.
void FillKnotSamples(const TColStd_Array1OfReal& theKnots, const Standard_Integer theDegree,
                     const Standard_Real theParMin, const Standard_Real theParMax,
                     Handle(TColStd_HArray1OfReal)& theResult, const Standard_Integer theMinCount)
{
  const Standard_Real        anEps = Precision::Parametric(Precision::Confusion());
  std::vector<Standard_Real> aList;
  aList.reserve(static_cast<std::size_t>(theKnots.Length()) * static_cast<std::size_t>(Max(theDegree, 1)) + 2);
  aList.push_back(theParMin);
  Standard_Real aPrev = theParMin;
  for (Standard_Integer i = theKnots.Lower(); i < theKnots.Upper(); ++i)
  {
    const Standard_Real aK0 = theKnots(i);
    const Standard_Real aK1 = theKnots(i + 1);
    if (aK0 >= theParMax - anEps)
      break;
    if (aK1 < theParMin + anEps)
      continue;
    const Standard_Real aStep = (aK1 - aK0) / Max(theDegree, 2);
    for (Standard_Integer k = 1; k <= theDegree; ++k)
    {
      const Standard_Real aX = aK0 + k * aStep;
      if (aX > theParMax - anEps)
        break;
      if (aX > aPrev + anEps)
      {
        aList.push_back(aX);
        aPrev = aX;
      }
    }
  }
  aList.push_back(theParMax);

  const Standard_Integer aCount = static_cast<Standard_Integer>(aList.size());
  if (aCount < theMinCount)
    return;
  theResult = new TColStd_HArray1OfReal(1, aCount);
  for (Standard_Integer i = 1; i <= aCount; ++i)
    theResult->SetValue(i, aList[static_cast<std::size_t>(i - 1)]);
}

// Knots and degree of a basis curve, when it is a B-spline or a Bezier curve.
void FillCurveKnotSamples(const Adaptor3d_HCurve& theCurve, const Standard_Real theParMin,
                          const Standard_Real theParMax, Handle(TColStd_HArray1OfReal)& theResult,
                          const Standard_Integer theMinCount)
{
  if (theCurve.GetType() == GeomAbs_BSplineCurve)
  {
    const Handle(Geom_BSplineCurve) aBS = theCurve.BSpline();
    if (!aBS.IsNull())
      FillKnotSamples(aBS->Knots(), aBS->Degree(), theParMin, theParMax, theResult, theMinCount);
  }
  else if (theCurve.GetType() == GeomAbs_BezierCurve)
  {
    const Handle(Geom_BezierCurve) aBZ = theCurve.Bezier();
    if (!aBZ.IsNull())
    {
      TColStd_Array1OfReal aKnots(1, 2);
      aKnots(1) = aBZ->FirstParameter();
      aKnots(2) = aBZ->LastParameter();
      FillKnotSamples(aKnots, aBZ->Degree(), theParMin, theParMax, theResult, theMinCount);
    }
  }
}

// theCount uniform lines on [theMin, theMax], 1/200 of a step inside the
// ends.
Handle(TColStd_HArray1OfReal) UniformLines(const Standard_Real theMin, const Standard_Real theMax,
                                           const Standard_Integer theCount)
{
  const Standard_Real aD    = (theMax - theMin) / theCount / 100.0;
  const Standard_Real aStep = ((theMax - theMin) - aD) / (theCount - 1);
  Handle(TColStd_HArray1OfReal) aLines = new TColStd_HArray1OfReal(1, theCount);
  for (Standard_Integer i = 1; i <= theCount; ++i)
    aLines->SetValue(i, theMin + aD / 2.0 + (i - 1) * aStep);
  return aLines;
}

// The grid lines 1..theLines.Length() cut where they pass from one knot
// span to the next (spans closed at their start, as the patch caches of
// the adaptors take them): theStarts gets the first line of each run and
// then one past the last.  Without knots the lines form one run.  Walking
// the grid run by run in both directions evaluates it one patch at a time;
// the order does not change the points.
void SpanRuns(const TColStd_Array1OfReal* theKnots, const TColStd_Array1OfReal& theLines,
              std::vector<Standard_Integer>& theStarts)
{
  theStarts.clear();
  const Standard_Integer aNb = theLines.Length();
  theStarts.push_back(1);
  if (theKnots != nullptr && theKnots->Length() > 1)
  {
    const Standard_Real* const aFirst = theKnots->begin();
    const Standard_Real* const aLast  = theKnots->end();
    std::ptrdiff_t             aPrev  = -1;
    for (Standard_Integer i = 1; i <= aNb; ++i)
    {
      const std::ptrdiff_t aSpan = std::upper_bound(aFirst, aLast, theLines(theLines.Lower() + i - 1)) - aFirst;
      if (i > 1 && aSpan != aPrev)
        theStarts.push_back(i);
      aPrev = aSpan;
    }
  }
  theStarts.push_back(aNb + 1);
}

// The reference of the frame cells, which no sample has.
const Standard_Integer THE_NO_SAMPLE = INT_MIN;

// The most steps of a descent, as many as the root finder makes.
const Standard_Integer THE_DESCENT_STEPS = 100;

// The cells of the fallback search refined at most, the nearest first.
const std::size_t THE_FOOT_CELLS = 8;

// A descent of the distance from P within the box, from a start whose root
// search failed.  The root finder walks down the squared values of the
// gradient: where the two first derivatives are nearly parallel (beside a
// side collapsed to a point, on a thin patch that folds) the gradient swings
// from one step to the next and the walk crawls.  The distance itself falls
// along Newton's step wherever its Hessian is positive definite, and along
// the Gauss-Newton step (of the first derivatives alone) everywhere else;
// each step is halved until the distance falls.  A parameter on its bound
// that the step would push out is held there, the other one taking its own
// step (a walk held from its start stops).  True when the walk ends on a foot, theX then holding it: Newton's
// step there is within the tolerances and stays in the box (the root
// finder's test), or the distance can no longer fall and the direction from
// P is perpendicular to both derivatives (see below).  False at a minimum on
// a side of the box, where the gradient points out of it, or after
// THE_DESCENT_STEPS.  theIsMinimum tells whether the foot is a minimum of
// the distance (Newton's test also passes at a saddle reached on the way);
// theIsStalled a walk that stopped inside the box where the distance no
// longer fell, short of a foot.
Standard_Boolean descendToFoot(const Adaptor3d_Surface& theS, const gp_Pnt& theP, const Standard_Real theLo[2],
                               const Standard_Real theHi[2], const Standard_Real theTol[2], Standard_Real theX[2],
                               Standard_Boolean& theIsStalled, Standard_Boolean& theIsMinimum)
{
  theIsStalled = Standard_False;
  theIsMinimum = Standard_True;
  gp_Pnt aQ;
  gp_Vec aSu, aSv, aSuu, aSvv, aSuv;
  for (Standard_Integer anIter = 0; anIter < THE_DESCENT_STEPS; ++anIter)
  {
    theS.D2(theX[0], theX[1], aQ, aSu, aSv, aSuu, aSvv, aSuv);
    const gp_Vec        aW(theP, aQ);
    const Standard_Real aSq   = aW.SquareMagnitude();
    const Standard_Real aG[2] = {aW.Dot(aSu), aW.Dot(aSv)};
    // The metric and the Hessian of half the squared distance, (11, 12, 22).
    const Standard_Real aM[3] = {aSu.SquareMagnitude(), aSu.Dot(aSv), aSv.SquareMagnitude()};
    const Standard_Real aH[3] = {aM[0] + aW.Dot(aSuu), aM[1] + aW.Dot(aSuv), aM[2] + aW.Dot(aSvv)};

    Standard_Real       aD[2] = {0.0, 0.0};
    const Standard_Real aDetH = aH[0] * aH[2] - aH[1] * aH[1];
    if (aDetH != 0.0)
    {
      aD[0] = (aH[1] * aG[1] - aH[2] * aG[0]) / aDetH;
      aD[1] = (aH[1] * aG[0] - aH[0] * aG[1]) / aDetH;
      Standard_Boolean isFoot = Standard_True;
      for (Standard_Integer k = 0; k < 2 && isFoot; ++k)
        isFoot = Abs(aD[k]) <= theTol[k] && theX[k] + aD[k] >= theLo[k] - theTol[k]
                 && theX[k] + aD[k] <= theHi[k] + theTol[k];
      if (isFoot)
      {
        for (Standard_Integer k = 0; k < 2; ++k)
          theX[k] = Min(theHi[k], Max(theLo[k], theX[k] + aD[k]));
        // Newton's step ends on any foot, a saddle too.
        theIsMinimum = aH[0] > 0.0 && aDetH > 0.0;
        return Standard_True;
      }
    }
    const Standard_Boolean isConvex = aH[0] > 0.0 && aDetH > 0.0;
    const Standard_Real*   aA       = isConvex ? aH : aM;
    if (!isConvex)
    {
      const Standard_Real aDetM = aM[0] * aM[2] - aM[1] * aM[1];
      if (!(aDetM > 0.0))
        return Standard_False;
      aD[0] = (aM[1] * aG[1] - aM[2] * aG[0]) / aDetM;
      aD[1] = (aM[1] * aG[0] - aM[0] * aG[1]) / aDetM;
    }

    Standard_Boolean isHeld[2];
    for (Standard_Integer k = 0; k < 2; ++k)
      isHeld[k] = (theX[k] <= theLo[k] && aD[k] < 0.0) || (theX[k] >= theHi[k] && aD[k] > 0.0);
    // Held from the start: the root finder has slid along that side in
    // vain already.
    if ((isHeld[0] && isHeld[1]) || ((isHeld[0] || isHeld[1]) && anIter == 0))
      return Standard_False;
    if (isHeld[0] || isHeld[1])
    {
      const Standard_Integer k   = isHeld[0] ? 1 : 0;
      const Standard_Real    aAk = aA[2 * k];
      aD[1 - k]                  = 0.0;
      if (!(aAk > 0.0))
        return Standard_False;
      aD[k] = -aG[k] / aAk;
      // The distance is least on the side here, the foot lies beyond it.
      if (Abs(aD[k]) <= theTol[k])
        return Standard_False;
    }

    Standard_Boolean isLower = Standard_False;
    Standard_Real    aT      = 1.0;
    for (Standard_Integer aHalving = 0; aHalving < 40 && !isLower; ++aHalving, aT *= 0.5)
    {
      Standard_Real    aY[2];
      Standard_Boolean isMoving = Standard_False;
      for (Standard_Integer k = 0; k < 2; ++k)
      {
        aY[k]    = Min(theHi[k], Max(theLo[k], theX[k] + aT * aD[k]));
        isMoving = isMoving || aY[k] != theX[k];
      }
      if (!isMoving)
        break;
      gp_Pnt aR;
      theS.D0(aY[0], aY[1], aR);
      if (theP.SquareDistance(aR) < aSq)
      {
        theX[0] = aY[0];
        theX[1] = aY[1];
        isLower = Standard_True;
      }
    }
    if (!isLower)
    {
      // No step lowers the distance: a foot when the direction from P is
      // perpendicular to both derivatives within the rounding of the points'
      // coordinates, or within the square root of the precision (a flat
      // minimum, where the distance stops falling before the step meets the
      // tolerance).
      if (isHeld[0] || isHeld[1])
        return Standard_False;
      const Standard_Real aRound = 64.0 * DBL_EPSILON * (theP.XYZ().Modulus() + aQ.XYZ().Modulus());
      const Standard_Real aFlat  = std::sqrt(DBL_EPSILON) * std::sqrt(aSq);
      const Standard_Real aBound = Max(aRound, aFlat);
      const Standard_Boolean isFoot = Abs(aG[0]) <= aBound * aSu.Magnitude() && Abs(aG[1]) <= aBound * aSv.Magnitude();
      theIsStalled = !isFoot;
      return isFoot;
    }
  }
  return Standard_False;
}

// The zero line of the gradient's component along a side of the box, from
// the side's minimum into the box.  Parameter theN is held at its bound
// (theHi when theAtHi, else theLo) and the other one, t, slides along the
// side to where the distance is least on it; there the distance rises into
// the box (else false).  Then n steps inwards (at most a grid step,
// theStep, halved where the walk fails) and t follows the line where the
// distance is least along t (Newton on that component, where its derivative
// is positive), while the other component keeps pointing out of the box.
// True when it stops pointing out (the line meets the other component's zero
// line: a foot lies there) or when the walk cannot go on (the line folds
// back, the two branches meeting: the feet lie at the fold); theX then holds
// the point reached.  False when the line leaves the box or after
// THE_DESCENT_STEPS steps.
Standard_Boolean followSideLine(const Adaptor3d_Surface& theS, const gp_Pnt& theP, const Standard_Real theLo[2],
                                const Standard_Real theHi[2], const Standard_Real theTol[2],
                                const Standard_Real theStep, const Standard_Integer theN,
                                const Standard_Boolean theAtHi, Standard_Real theX[2])
{
  const Standard_Integer t    = 1 - theN;
  const Standard_Real    anIn = theAtHi ? -1.0 : 1.0;
  theX[theN]                  = theAtHi ? theHi[theN] : theLo[theN];
  // The component along t made 0 at fixed n; theGn, theHtt and theHtn are
  // those of the last evaluation.
  Standard_Real aGn = 0.0, aHtt = 0.0, aHtn = 0.0;
  const auto    aCorrect = [&](Standard_Real theY[2], const Standard_Integer theIterations) -> Standard_Boolean {
    gp_Pnt aQ;
    gp_Vec aSu, aSv, aSuu, aSvv, aSuv;
    for (Standard_Integer anIter = 0; anIter < theIterations; ++anIter)
    {
      theS.D2(theY[0], theY[1], aQ, aSu, aSv, aSuu, aSvv, aSuv);
      const gp_Vec  aW(theP, aQ);
      const gp_Vec& aSt = t == 0 ? aSu : aSv;
      const gp_Vec& aSn = t == 0 ? aSv : aSu;
      aGn               = aW.Dot(aSn);
      aHtt              = aSt.SquareMagnitude() + aW.Dot(t == 0 ? aSuu : aSvv);
      aHtn              = aSt.Dot(aSn) + aW.Dot(aSuv);
      if (!(aHtt > 0.0))
        return Standard_False;
      const Standard_Real aD = -aW.Dot(aSt) / aHtt;
      const Standard_Real aY = Min(theHi[t], Max(theLo[t], theY[t] + aD));
      // Held on a side of t: the line leaves the box there.
      if (aY != theY[t] + aD)
        return Standard_False;
      theY[t] = aY;
      if (Abs(aD) <= theTol[t])
        return Standard_True;
    }
    return Standard_False;
  };
  if (!aCorrect(theX, THE_DESCENT_STEPS) || !(aGn * anIn > 0.0))
    return Standard_False;

  Standard_Real aH = theStep;
  for (Standard_Integer aStep = 0; aStep < THE_DESCENT_STEPS; ++aStep)
  {
    if (aH <= theTol[theN])
      return Standard_True;
    const Standard_Real aN = theX[theN] + anIn * aH;
    if (aN < theLo[theN] || aN > theHi[theN])
      return Standard_False;
    Standard_Real aY[2];
    aY[theN]                = aN;
    aY[t]                   = Min(theHi[t], Max(theLo[t], theX[t] - aHtn / aHtt * anIn * aH));
    const Standard_Real aGn0 = aGn, aHtt0 = aHtt, aHtn0 = aHtn;
    if (!aCorrect(aY, 12))
    {
      aGn  = aGn0;
      aHtt = aHtt0;
      aHtn = aHtn0;
      aH *= 0.5;
      continue;
    }
    theX[0] = aY[0];
    theX[1] = aY[1];
    if (!(aGn * anIn > 0.0))
      return Standard_True;
    aH = Min(theStep, 2.0 * aH);
  }
  return Standard_False;
}

} // namespace

Extrema_GenExtPS::Extrema_GenExtPS()
    : myIsDone(Standard_False),
      myGridReady(Standard_False),
      myGridCollapsed(Standard_False),
      myTreeCollapsed(Standard_False),
      myUMin(0.0),
      myUMax(0.0),
      myVMin(0.0),
      myVMax(0.0),
      mySamplesU(0),
      mySamplesV(0),
      myParTolU(0.0),
      myParTolV(0.0),
      mySurface(nullptr),
      mySeek(Extrema_SeekBoth),
      mySampling(Extrema_SampleGrid),
      myNbNodes(0)
{
}

Extrema_GenExtPS::Extrema_GenExtPS(const gp_Pnt& P, const Adaptor3d_Surface& S, const Standard_Integer NbU,
                                   const Standard_Integer NbV, const Standard_Real TolU, const Standard_Real TolV,
                                   const Extrema_ExtFlag F, const Extrema_ExtAlgo A)
    : myIsDone(Standard_False),
      myGridReady(Standard_False),
      myGridCollapsed(Standard_False),
      myTreeCollapsed(Standard_False),
      myUMin(0.0),
      myUMax(0.0),
      myVMin(0.0),
      myVMax(0.0),
      mySamplesU(0),
      mySamplesV(0),
      myParTolU(0.0),
      myParTolV(0.0),
      myFunc(P, S),
      mySurface(nullptr),
      mySeek(F),
      mySampling(A),
      myNbNodes(0)
{
  Initialize(S, NbU, NbV, TolU, TolV);
  Perform(P);
}

Extrema_GenExtPS::Extrema_GenExtPS(const gp_Pnt& P, const Adaptor3d_Surface& S, const Standard_Integer NbU,
                                   const Standard_Integer NbV, const Standard_Real Umin, const Standard_Real Usup,
                                   const Standard_Real Vmin, const Standard_Real Vsup, const Standard_Real TolU,
                                   const Standard_Real TolV, const Extrema_ExtFlag F, const Extrema_ExtAlgo A)
    : myIsDone(Standard_False),
      myGridReady(Standard_False),
      myGridCollapsed(Standard_False),
      myTreeCollapsed(Standard_False),
      myUMin(0.0),
      myUMax(0.0),
      myVMin(0.0),
      myVMax(0.0),
      mySamplesU(0),
      mySamplesV(0),
      myParTolU(0.0),
      myParTolV(0.0),
      myFunc(P, S),
      mySurface(nullptr),
      mySeek(F),
      mySampling(A),
      myNbNodes(0)
{
  Initialize(S, NbU, NbV, Umin, Usup, Vmin, Vsup, TolU, TolV);
  Perform(P);
}

void Extrema_GenExtPS::Initialize(const Adaptor3d_Surface& S, const Standard_Integer NbU,
                                  const Standard_Integer NbV, const Standard_Real TolU, const Standard_Real TolV)
{
  Initialize(S, NbU, NbV, S.FirstUParameter(), S.LastUParameter(), S.FirstVParameter(), S.LastVParameter(), TolU,
             TolV);
}

void Extrema_GenExtPS::Initialize(const Adaptor3d_Surface& S, const Standard_Integer NbU,
                                  const Standard_Integer NbV, const Standard_Real Umin, const Standard_Real Usup,
                                  const Standard_Real Vmin, const Standard_Real Vsup, const Standard_Real TolU,
                                  const Standard_Real TolV)
{
  mySurface  = &S;
  mySamplesU = NbU;
  mySamplesV = NbV;
  myUMin     = Umin;
  myUMax     = Usup;
  myVMin     = Vmin;
  myVMax     = Vsup;
  myParTolU  = TolU;
  myParTolV  = TolV;
  if (NbU < 2 || NbV < 2)
    Standard_OutOfRange::Raise("");

  myFunc.Initialize(S);
  mySphereTree.Nullify();
  myUValues.Nullify();
  myVValues.Nullify();
  myGridReady     = Standard_False;
  myGridCollapsed = Standard_False;
  myTreeCollapsed = Standard_False;
  myIsDone        = Standard_False;
  myKept.clear();
}

void Extrema_GenExtPS::Perform(const gp_Pnt& P)
{
  if (mySurface == nullptr)
    StdFail_NotDone::Raise("");
  myIsDone = Standard_False;
  myFunc.SetPoint(P);
  myMinima.clear();
  if (mySampling == Extrema_SampleTree)
    PerformTree(P);
  else
    PerformGrid(P);
  MergeSolutions();
}

void Extrema_GenExtPS::MergeSolutions()
{
  myKept.clear();
  const Standard_Integer aNb  = myFunc.NbExt();
  const Standard_Real    aTol = Precision::SquareConfusion();
  for (Standard_Integer n = 1; n <= aNb; ++n)
  {
    const gp_Pnt&    aPnt  = myFunc.Point(n).Value();
    Standard_Boolean isNew = Standard_True;
    for (const Standard_Integer k : myKept)
      if (myFunc.Point(k).Value().SquareDistance(aPnt) <= aTol)
      {
        isNew = Standard_False;
        break;
      }
    if (isNew)
      myKept.push_back(n);
  }
}

void Extrema_GenExtPS::PerformGrid(const gp_Pnt& P)
{
  BuildGrid(P);
  if (myGridCollapsed)
  {
    // Every start would refine the same point.
    FindSolution(P, myUValues->Value(1), myVValues->Value(1), Standard_False);
    return;
  }

  const Standard_Integer aNbU = mySamplesU;
  const Standard_Integer aNbV = mySamplesV;
  Standard_Real          aU = 0.0, aV = 0.0;

  if (mySeek == Extrema_SeekMinimum || mySeek == Extrema_SeekBoth)
  {
    const Standard_Integer  aRow   = aNbV + 1;
    const Standard_Integer* aCells = myCellSamples.data();
    for (Standard_Integer i = 1; i < aNbU; ++i)
    {
      for (Standard_Integer j = 1; j < aNbV; ++j)
      {
        const Standard_Integer aCell = aCells[i * aRow + j];
        Standard_Boolean       isStart = Standard_False;
        if (aCell >= 0)
        {
          // A node.
          const Standard_Integer a        = aCell / (aNbV + 2);
          const Standard_Integer b        = aCell % (aNbV + 2);
          const Standard_Boolean isUBound = (a == 1 || a == aNbU);
          const Standard_Boolean isVBound = (b == 1 || b == aNbV);
          if (isUBound && isVBound)
            isStart = Standard_True;
          else if (isUBound)
            // Chosen by both cells beside the boundary node.
            isStart = aCells[i * aRow + j - 1] == aCell;
          else if (isVBound)
            isStart = aCells[(i - 1) * aRow + j] == aCell;
          else if (a == i && b == j)
            // An interior node: chosen by all four cells around it.
            isStart = aCells[i * aRow + j - 1] == aCell && aCells[(i - 1) * aRow + j - 1] == aCell
                   && aCells[(i - 1) * aRow + j] == aCell;
        }
        else
        {
          const InnerSample& aSample = mySamples[static_cast<std::size_t>(~aCell)];
          if (aSample.Kind == Extrema_SampleFace)
            isStart = Standard_True;
          else if (aSample.Kind == Extrema_SampleUEdge)
            // On a boundary line, or chosen by both cells beside the segment.
            isStart = aSample.IndexV == 1 || aSample.IndexV == aNbV || aCells[i * aRow + j - 1] == aCell;
          else
            isStart = aSample.IndexU == 1 || aSample.IndexU == aNbU || aCells[(i - 1) * aRow + j] == aCell;
        }

        if (isStart)
        {
          Parameters(aCell, aU, aV);
          FindSolution(P, aU, aV, Standard_True);
        }
      }
    }
    if (myFunc.NbExt() == 0)
      SearchFeet(P);
    LeaveSaddle(P);
  }

  if (mySeek == Extrema_SeekMaximum || mySeek == Extrema_SeekBoth)
  {
    // A node no nearer than any of its eight neighbours (the frame at -1
    // never blocks).
    const Standard_Integer aRow = aNbV + 2;
    const Standard_Real*   aSq  = myNodeSqDist.data();
    for (Standard_Integer i = 1; i <= aNbU; ++i)
    {
      for (Standard_Integer j = 1; j <= aNbV; ++j)
      {
        const Standard_Real* c     = aSq + i * aRow + j;
        const Standard_Real  aDist = *c;
        if (c[-aRow - 1] <= aDist && c[-aRow] <= aDist && c[-aRow + 1] <= aDist && c[-1] <= aDist
            && c[1] <= aDist && c[aRow - 1] <= aDist && c[aRow] <= aDist && c[aRow + 1] <= aDist)
          FindSolution(P, myUValues->Value(i), myVValues->Value(j), Standard_False);
      }
    }
  }
}

void Extrema_GenExtPS::Parameters(const Standard_Integer theRef, Standard_Real& U, Standard_Real& V) const
{
  if (theRef >= 0)
  {
    const Standard_Integer aRow = mySamplesV + 2;
    U                           = myUValues->Value(theRef / aRow);
    V                           = myVValues->Value(theRef % aRow);
  }
  else
  {
    const InnerSample& aSample = mySamples[static_cast<std::size_t>(~theRef)];
    U                          = aSample.U;
    V                          = aSample.V;
  }
}

Standard_Integer Extrema_GenExtPS::AddSample(const Extrema_SampleKind theKind, const Standard_Integer theI,
                                             const Standard_Integer theJ, const Standard_Real U,
                                             const Standard_Real V)
{
  mySamples.emplace_back();
  InnerSample& aSample = mySamples.back();
  aSample.U            = U;
  aSample.V            = V;
  aSample.Kind         = theKind;
  aSample.IndexU       = theI;
  aSample.IndexV       = theJ;
  return ~static_cast<Standard_Integer>(mySamples.size() - 1);
}

void Extrema_GenExtPS::GetGridPoints(const Adaptor3d_Surface& S)
{
  switch (S.GetType())
  {
    case GeomAbs_OffsetSurface: {
      const Handle(Adaptor3d_HSurface) aBasis = S.BasisSurface();
      if (!aBasis.IsNull())
        GetGridPoints(aBasis->Surface());
      break;
    }
    case GeomAbs_BSplineSurface: {
      const Handle(Geom_BSplineSurface) aBS = S.BSpline();
      if (!aBS.IsNull())
      {
        FillKnotSamples(aBS->UKnots(), aBS->UDegree(), myUMin, myUMax, myUValues, mySamplesU);
        FillKnotSamples(aBS->VKnots(), aBS->VDegree(), myVMin, myVMax, myVValues, mySamplesV);
      }
      break;
    }
    case GeomAbs_BezierSurface: {
      const Handle(Geom_BezierSurface) aBZ = S.Bezier();
      if (!aBZ.IsNull())
      {
        Standard_Real aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
        aBZ->Bounds(aU1, aU2, aV1, aV2);
        TColStd_Array1OfReal aUKnots(1, 2), aVKnots(1, 2);
        aUKnots(1) = aU1;
        aUKnots(2) = aU2;
        aVKnots(1) = aV1;
        aVKnots(2) = aV2;
        FillKnotSamples(aUKnots, aBZ->UDegree(), myUMin, myUMax, myUValues, mySamplesU);
        FillKnotSamples(aVKnots, aBZ->VDegree(), myVMin, myVMax, myVValues, mySamplesV);
      }
      break;
    }
    case GeomAbs_SurfaceOfRevolution: {
      const Handle(Adaptor3d_HCurve) aCurve = S.BasisCurve();
      if (!aCurve.IsNull())
        FillCurveKnotSamples(*aCurve, myVMin, myVMax, myVValues, mySamplesV);
      break;
    }
    case GeomAbs_SurfaceOfExtrusion: {
      const Handle(Adaptor3d_HCurve) aCurve = S.BasisCurve();
      if (!aCurve.IsNull())
        FillCurveKnotSamples(*aCurve, myUMin, myUMax, myUValues, mySamplesU);
      break;
    }
    default:
      break;
  }

  if (!myUValues.IsNull())
    mySamplesU = myUValues->Length();
  if (!myVValues.IsNull())
    mySamplesV = myVValues->Length();
}

void Extrema_GenExtPS::BuildGrid(const gp_Pnt& P)
{
  const Adaptor3d_Surface& aSurf = *mySurface;
  if (!myGridReady)
  {
    const Handle(TColStd_HArray1OfReal) anOldU = myUValues;
    const Handle(TColStd_HArray1OfReal) anOldV = myVValues;
    GetGridPoints(aSurf);
    // The tree's nodes are numbered on the lines it was built with: when
    // the knots replace those lines, the tree is built again when next used.
    if (myUValues != anOldU || myVValues != anOldV)
      mySphereTree.Nullify();
    if (myUValues.IsNull())
      myUValues = UniformLines(myUMin, myUMax, mySamplesU);
    if (myVValues.IsNull())
      myVValues = UniformLines(myVMin, myVMax, mySamplesV);

    const Standard_Integer aNbU     = mySamplesU;
    const Standard_Integer aNbV     = mySamplesV;
    const Standard_Integer aRow     = aNbV + 2;
    const std::size_t      aNbNodes = static_cast<std::size_t>(aNbU + 2) * static_cast<std::size_t>(aRow);
    myNbNodes = static_cast<Standard_Integer>(aNbNodes);
    // Room for a point inside every segment: no reallocation per point.
    myPnts.clear();
    myPnts.reserve(3 * aNbNodes);
    myPnts.resize(aNbNodes);
    myNodeSqDist.assign(aNbNodes, -1.0);
    // The nodes patch by patch (see SpanRuns).
    const TColStd_Array1OfReal* aUKnots = nullptr;
    const TColStd_Array1OfReal* aVKnots = nullptr;
    Handle(Geom_BSplineSurface) aBS;
    if (aSurf.GetType() == GeomAbs_BSplineSurface)
    {
      aBS = aSurf.BSpline();
      if (!aBS.IsNull())
      {
        aUKnots = &aBS->UKnots();
        aVKnots = &aBS->VKnots();
      }
    }
    std::vector<Standard_Integer> aURuns, aVRuns;
    SpanRuns(aUKnots, myUValues->Array1(), aURuns);
    SpanRuns(aVKnots, myVValues->Array1(), aVRuns);
    const Standard_Real* aUs = &myUValues->Value(1);
    const Standard_Real* aVs = &myVValues->Value(1);
    gp_Pnt*              aP  = myPnts.data();
    for (std::size_t a = 0; a + 1 < aURuns.size(); ++a)
      for (std::size_t b = 0; b + 1 < aVRuns.size(); ++b)
        for (Standard_Integer i = aURuns[a]; i < aURuns[a + 1]; ++i)
        {
          const Standard_Real aU = aUs[i - 1];
          for (Standard_Integer j = aVRuns[b]; j < aVRuns[b + 1]; ++j)
            aSurf.D0(aU, aVs[j - 1], aP[i * aRow + j]);
        }

    // Whether every node coincides with the first one.
    const gp_Pnt&    aFirst = aP[aRow + 1];
    const Standard_Real aTol = Precision::SquareConfusion();
    myGridCollapsed          = Standard_True;
    for (Standard_Integer i = 1; i <= aNbU && myGridCollapsed; ++i)
      for (Standard_Integer n = i * aRow + 1; n <= i * aRow + aNbV; ++n)
        if (!(aFirst.SquareDistance(aP[n]) <= aTol))
        {
          myGridCollapsed = Standard_False;
          break;
        }

    const EdgeSample aNone = {0.0, THE_NO_SAMPLE, 0};
    myUEdgeSamples.assign(aNbNodes, aNone);
    myVEdgeSamples.assign(aNbNodes, aNone);
    myCellSamples.assign(static_cast<std::size_t>(aNbU + 1) * static_cast<std::size_t>(aNbV + 1), THE_NO_SAMPLE);
    mySamples.clear();
    myGridReady = Standard_True;
  }

  if (myGridCollapsed)
    return;

  const Standard_Integer aNbU = mySamplesU;
  const Standard_Integer aNbV = mySamplesV;
  const Standard_Integer aRow = aNbV + 2;
  Standard_Real*         aSq  = myNodeSqDist.data();
  const gp_Pnt*          aPnt = myPnts.data();
  for (Standard_Integer i = 1; i <= aNbU; ++i)
    for (Standard_Integer n = i * aRow + 1; n <= i * aRow + aNbV; ++n)
      aSq[n] = P.SquareDistance(aPnt[n]);

  if (mySeek != Extrema_SeekMinimum && mySeek != Extrema_SeekBoth)
    return;

  // The edge samples (as ComputeEdgeParameters gives them, the common
  // cases inline): the first node when the segment is shorter than the
  // tolerance, the nearer node (the first one on a tie) when the foot of P on
  // the chord is not strictly inside it, else a sample inside.
  mySamples.clear();
  myPnts.resize(static_cast<std::size_t>(myNbNodes));
  const Standard_Real  aDiffTol = myParTolU + myParTolV;
  EdgeSample*          aUEdges  = myUEdgeSamples.data();
  EdgeSample*          aVEdges  = myVEdgeSamples.data();
  // The squared lengths of the segments are computed as they are met
  // (nothing kept per segment beyond its sample).
  for (Standard_Integer i = 1; i < aNbU; ++i)
    for (Standard_Integer n = i * aRow + 1; n <= i * aRow + aNbV; ++n)
    {
      const Standard_Real    aS1     = aSq[n];
      const Standard_Real    aS2     = aSq[n + aRow];
      const Standard_Real    aLen    = myPnts[static_cast<std::size_t>(n)].SquareDistance(myPnts[static_cast<std::size_t>(n + aRow)]);
      const Standard_Boolean aSecond = aS1 > aS2;
      EdgeSample&            anE     = aUEdges[n];
      anE.SqDist                     = aSecond ? aS2 : aS1;
      anE.Ref                        = aSecond ? n + aRow : n;
      anE.PntIndex                   = anE.Ref;
      if (aDiffTol >= aLen || !(Abs(aS1 - aS2) >= aLen - aDiffTol))
        anE = ComputeEdgeParameters(Standard_True, n, n + aRow, i, n - i * aRow, aLen, P, aDiffTol);
    }
  for (Standard_Integer i = 1; i <= aNbU; ++i)
    for (Standard_Integer n = i * aRow + 1; n < i * aRow + aNbV; ++n)
    {
      const Standard_Real    aS1     = aSq[n];
      const Standard_Real    aS2     = aSq[n + 1];
      const Standard_Real    aLen    = myPnts[static_cast<std::size_t>(n)].SquareDistance(myPnts[static_cast<std::size_t>(n + 1)]);
      const Standard_Boolean aSecond = aS1 > aS2;
      EdgeSample&            anE     = aVEdges[n];
      anE.SqDist                     = aSecond ? aS2 : aS1;
      anE.Ref                        = aSecond ? n + 1 : n;
      anE.PntIndex                   = anE.Ref;
      if (aDiffTol >= aLen || !(Abs(aS1 - aS2) >= aLen - aDiffTol))
        anE = ComputeEdgeParameters(Standard_False, n, n + 1, i, n - i * aRow, aLen, P, aDiffTol);
    }

  const Standard_Integer aCellRow = aNbV + 1;
  Standard_Integer*      aCells   = myCellSamples.data();
  const gp_Pnt*          aPnts    = myPnts.data();
  Standard_Real          aU1 = 0.0, aV1 = 0.0, aU2 = 0.0, aV2 = 0.0, aDummy = 0.0;
  for (Standard_Integer i = 1; i < aNbU; ++i)
    for (Standard_Integer j = 1; j < aNbV; ++j)
    {
      const Standard_Integer n    = i * aRow + j;
      const EdgeSample&      anE1 = aUEdges[n];
      const EdgeSample&      anE2 = aUEdges[n + 1];
      const EdgeSample&      anE3 = aVEdges[n];
      const EdgeSample&      anE4 = aVEdges[n + aRow];
      const Standard_Real    aS1  = anE1.SqDist;
      const Standard_Real    aS2  = anE2.SqDist;
      const Standard_Real    aS3  = anE3.SqDist;
      const Standard_Real    aS4  = anE4.SqDist;

      const Standard_Boolean isOnBoundary =
        Abs(aS1 - aS2) >= aPnts[anE2.PntIndex].SquareDistance(aPnts[anE1.PntIndex]) - aDiffTol
        || Abs(aS3 - aS4) >= aPnts[anE4.PntIndex].SquareDistance(aPnts[anE3.PntIndex]) - aDiffTol;

      Standard_Integer& aCell = aCells[i * aCellRow + j];
      if (isOnBoundary)
      {
        // The nearest of the four edge samples (the later one on a tie).
        const Standard_Real    aSA = aS2 > aS1 ? aS1 : aS2;
        const Standard_Integer aRA = aS2 > aS1 ? anE1.Ref : anE2.Ref;
        const Standard_Real    aSB = aS4 > aS3 ? aS3 : aS4;
        const Standard_Integer aRB = aS4 > aS3 ? anE3.Ref : anE4.Ref;
        aCell                      = aSB > aSA ? aRA : aRB;
      }
      else
      {
        // A face sample; only its parameters serve (as a start point).
        Parameters(anE1.Ref, aU1, aDummy);
        Parameters(anE2.Ref, aU2, aDummy);
        Parameters(anE3.Ref, aDummy, aV1);
        Parameters(anE4.Ref, aDummy, aV2);
        aCell = AddSample(Extrema_SampleFace, i, j, 0.5 * (aU1 + aU2), 0.5 * (aV1 + aV2));
      }
    }
}

Extrema_GenExtPS::EdgeSample Extrema_GenExtPS::ComputeEdgeParameters(
  const Standard_Boolean IsUEdge, const Standard_Integer theN1, const Standard_Integer theN2,
  const Standard_Integer theI, const Standard_Integer theJ, const Standard_Real theLength, const gp_Pnt& P,
  const Standard_Real DiffTol)
{
  const Standard_Real aS1 = myNodeSqDist[static_cast<std::size_t>(theN1)];
  if (DiffTol >= theLength)
    return {aS1, theN1, theN1};

  // The nearer end (the first one on a tie) ...
  const Standard_Real aS2 = myNodeSqDist[static_cast<std::size_t>(theN2)];
  if (Abs(aS1 - aS2) >= theLength - DiffTol)
    return aS1 > aS2 ? EdgeSample{aS2, theN2, theN2} : EdgeSample{aS1, theN1, theN1};

  // ... unless the foot of P on the chord lies strictly inside it.
  const gp_Pnt&       aP1    = myPnts[static_cast<std::size_t>(theN1)];
  const gp_Pnt&       aP2    = myPnts[static_cast<std::size_t>(theN2)];
  const gp_XYZ        aChord = aP2.XYZ() - aP1.XYZ();
  const Standard_Real aRatio = (P.XYZ() - aP1.XYZ()).Dot(aChord) / theLength;
  const Standard_Real aU1    = myUValues->Value(theI);
  const Standard_Real aV1    = myVValues->Value(theJ);
  Standard_Real       aU = aU1, aV = aV1;
  if (IsUEdge)
    aU = aU1 + aRatio * (myUValues->Value(theI + 1) - aU1);
  else
    aV = aV1 + aRatio * (myVValues->Value(theJ + 1) - aV1);

  const Standard_Integer aRef =
    AddSample(IsUEdge ? Extrema_SampleUEdge : Extrema_SampleVEdge, theI, theJ, aU, aV);
  gp_Pnt aPnt;
  mySurface->D0(aU, aV, aPnt);
  myPnts.push_back(aPnt);
  return {P.SquareDistance(aPnt), aRef, static_cast<Standard_Integer>(myPnts.size()) - 1};
}

void Extrema_GenExtPS::BuildTree()
{
  if (!mySphereTree.IsNull())
    return;

  const Adaptor3d_Surface& aSurf = *mySurface;
  if (aSurf.GetType() == GeomAbs_BSplineSurface)
  {
    const Handle(Geom_BSplineSurface) aBS = aSurf.BSpline();
    if (!aBS.IsNull())
    {
      mySamplesU = Max(mySamplesU, aBS->UDegree() * aBS->NbUKnots());
      mySamplesV = Max(mySamplesV, aBS->VDegree() * aBS->NbVKnots());
    }
  }

  const Standard_Integer aNbU = mySamplesU;
  const Standard_Integer aNbV = mySamplesV;
  myUValues                   = UniformLines(myUMin, myUMax, aNbU);
  myVValues                   = UniformLines(myVMin, myVMax, aNbV);

  myNodeSpheres = new Bnd_HArray1OfSphere(0, aNbU * aNbV);
  Standard_Integer aK = 0;
  gp_Pnt           aPnt;
  for (Standard_Integer i = 1; i <= aNbU; ++i)
  {
    const Standard_Real aU = myUValues->Value(i);
    for (Standard_Integer j = 1; j <= aNbV; ++j)
    {
      aSurf.D0(aU, myVValues->Value(j), aPnt);
      myNodeSpheres->SetValue(aK++, Bnd_Sphere(aPnt.XYZ(), 0.0, i, j));
    }
  }

  // Nodes that all coincide would make a tree as deep as they are many;
  // the search then starts from the first node alone.
  const gp_XYZ&       aFirst = myNodeSpheres->Value(0).Center();
  const Standard_Real aTol   = Precision::SquareConfusion();
  myTreeCollapsed            = Standard_True;
  for (Standard_Integer k = 1; k < aK && myTreeCollapsed; ++k)
    myTreeCollapsed = (myNodeSpheres->Value(k).Center() - aFirst).SquareModulus() <= aTol;

  mySphereTree = Handle_UBTreeOfSphere(new UBTreeOfSphere());
  if (myTreeCollapsed)
    return;
  NCollection_UBTreeFiller<Standard_Integer, Bnd_Sphere> aFiller(*mySphereTree, Handle_NCollection_BaseAllocator(),
                                                                 Standard_True);
  for (Standard_Integer k = 0; k < aK; ++k)
    aFiller.Add(k, myNodeSpheres->Value(k));
  aFiller.Fill();
}

void Extrema_GenExtPS::PerformTree(const gp_Pnt& P)
{
  BuildTree();
  if (myTreeCollapsed)
  {
    FindSolution(P, myUValues->Value(1), myVValues->Value(1), Standard_False);
    return;
  }

  const Standard_Boolean isMin = (mySeek == Extrema_SeekMinimum || mySeek == Extrema_SeekBoth);
  const Standard_Boolean isMax = (mySeek == Extrema_SeekMaximum || mySeek == Extrema_SeekBoth);
  for (Standard_Integer aPass = 0; aPass < 2; ++aPass)
  {
    if ((aPass == 0 && !isMin) || (aPass == 1 && !isMax))
      continue;

    // The search starts from node (1, 1).
    Bnd_Sphere aSol = myNodeSpheres->Value(0);
    if (aPass == 0)
    {
      Bnd_SphereUBTreeSelectorMin aSelector(myNodeSpheres, aSol);
      aSelector.SetTargetPnt(P);
      mySphereTree->Select(aSelector);
    }
    else
    {
      Bnd_SphereUBTreeSelectorMax aSelector(myNodeSpheres, aSol);
      aSelector.SetTargetPnt(P);
      mySphereTree->Select(aSelector);
    }

    // The node found starts the refinement.
    FindSolution(P, myUValues->Value(aSol.U()), myVValues->Value(aSol.V()), aPass == 0);
    if (aPass == 0 && myFunc.NbExt() == 0)
      SearchFeet(P);
    if (aPass == 0)
      LeaveSaddle(P);
  }
}

void Extrema_GenExtPS::FindSolution(const gp_Pnt& P, const Standard_Real U, const Standard_Real V,
                                    const Standard_Boolean theIsMinimum)
{
  const Standard_Real aTolData[2]   = {myParTolU, myParTolV};
  const Standard_Real aStartData[2] = {U, V};
  const Standard_Real anInfData[2]  = {myUMin, myVMin};
  const Standard_Real aSupData[2]   = {myUMax, myVMax};
  const math_Vector   aTol(aTolData, 1, 2), aStart(aStartData, 1, 2), anInf(anInfData, 1, 2), aSup(aSupData, 1, 2);

  math_FunctionSetRoot& aSolver = mySolver.Get(myFunc);
  aSolver.SetTolerance(aTol);
  const Standard_Integer aNbBefore = myFunc.NbExt();
  aSolver.Perform(myFunc, aStart, anInf, aSup, Standard_False);
  myIsDone = Standard_True;
  if (aSolver.IsDone())
  {
    // Whether the root is a minimum: its Jacobian, evaluated there, is the
    // Hessian of half the squared distance.
    if (myFunc.NbExt() > aNbBefore)
    {
      const math_Matrix&     aH  = aSolver.Derivative();
      const Standard_Integer aR  = aH.LowerRow();
      const Standard_Integer aC  = aH.LowerCol();
      const Standard_Real    aH11 = aH(aR, aC);
      const Standard_Real    aDet = aH11 * aH(aR + 1, aC + 1) - aH(aR, aC + 1) * aH(aR + 1, aC);
      myMinima.push_back(aH11 > 0.0 && aDet > 0.0 ? 1 : 0);
    }
    return;
  }
  Standard_Boolean isStalled = Standard_False;
  if (theIsMinimum)
  {
    Standard_Real aX[2] = {U, V};
    DescendFrom(P, aX, isStalled);
  }
}

Standard_Boolean Extrema_GenExtPS::DescendFrom(const gp_Pnt& P, Standard_Real theX[2], Standard_Boolean& theIsStalled)
{
  const Standard_Real aTol[2] = {myParTolU, myParTolV};
  const Standard_Real aLo[2]  = {myUMin, myVMin};
  const Standard_Real aHi[2]  = {myUMax, myVMax};
  Standard_Boolean isMinimum = Standard_True;
  if (!descendToFoot(*mySurface, P, aLo, aHi, aTol, theX, theIsStalled, isMinimum))
    return Standard_False;
  // Evaluated there, the function records the foot as the root finder's
  // roots are recorded.
  Standard_Real aValues[2] = {0.0, 0.0};
  math_Vector   aF(aValues, 1, 2);
  const math_Vector aRoot(theX, 1, 2);
  const Standard_Integer aNbBefore = myFunc.NbExt();
  myFunc.Value(aRoot, aF);
  myFunc.GetStateNumber();
  if (myFunc.NbExt() > aNbBefore)
    myMinima.push_back(isMinimum ? 1 : 0);
  return Standard_True;
}

void Extrema_GenExtPS::LeaveSaddle(const gp_Pnt& P)
{
  const Standard_Integer aNb = myFunc.NbExt();
  if (aNb == 0)
    return;
  Standard_Integer aBest = 1;
  for (Standard_Integer n = 2; n <= aNb; ++n)
    if (myFunc.SquareDistance(n) < myFunc.SquareDistance(aBest))
      aBest = n;
  if (static_cast<std::size_t>(aBest) > myMinima.size() || myMinima[static_cast<std::size_t>(aBest - 1)] != 0)
    return;
  const Standard_Real aSqBest = myFunc.SquareDistance(aBest);
  Standard_Real       aU = 0.0, aV = 0.0;
  myFunc.Point(aBest).Parameter(aU, aV);

  // The Hessian of half the squared distance there, in parameters measured
  // in steps of the grid.
  gp_Pnt aQ;
  gp_Vec aSu, aSv, aSuu, aSvv, aSuv;
  mySurface->D2(aU, aV, aQ, aSu, aSv, aSuu, aSvv, aSuv);
  const gp_Vec        aW(P, aQ);
  const Standard_Real aStep[2] = {(myUMax - myUMin) / mySamplesU, (myVMax - myVMin) / mySamplesV};
  const Standard_Real aH11     = (aSu.SquareMagnitude() + aW.Dot(aSuu)) * aStep[0] * aStep[0];
  const Standard_Real aH12     = (aSu.Dot(aSv) + aW.Dot(aSuv)) * aStep[0] * aStep[1];
  const Standard_Real aH22     = (aSv.SquareMagnitude() + aW.Dot(aSvv)) * aStep[1] * aStep[1];

  // A saddle (or a maximum): the distance falls along the direction of its
  // least curvature, on both sides, towards the minima beside it (in the
  // same cell of the grid, where no start of their own is taken).  A
  // quarter of a step along that direction, halved until the distance
  // falls, then the descent.
  const Standard_Real aMean  = 0.5 * (aH11 + aH22);
  const Standard_Real aHalf  = std::sqrt(0.25 * (aH11 - aH22) * (aH11 - aH22) + aH12 * aH12);
  const Standard_Real aLeast = aMean - aHalf;
  Standard_Real       aDir[2];
  if (Abs(aH11 - aLeast) >= Abs(aH22 - aLeast))
  {
    aDir[0] = -aH12;
    aDir[1] = aH11 - aLeast;
  }
  else
  {
    aDir[0] = aH22 - aLeast;
    aDir[1] = -aH12;
  }
  const Standard_Real aLength = std::sqrt(aDir[0] * aDir[0] + aDir[1] * aDir[1]);
  if (!(aLength > 0.0))
  {
    aDir[0] = 1.0;
    aDir[1] = 0.0;
  }
  else
  {
    aDir[0] /= aLength;
    aDir[1] /= aLength;
  }
  for (const Standard_Real aSide : {1.0, -1.0})
  {
    Standard_Real aT = 0.25 * aSide;
    for (Standard_Integer aHalving = 0; aHalving < 20; ++aHalving, aT *= 0.5)
    {
      const Standard_Real aY[2] = {Min(myUMax, Max(myUMin, aU + aT * aDir[0] * aStep[0])),
                                   Min(myVMax, Max(myVMin, aV + aT * aDir[1] * aStep[1]))};
      gp_Pnt aR;
      mySurface->D0(aY[0], aY[1], aR);
      if (P.SquareDistance(aR) < aSqBest)
      {
        // The descent first: a root search from beside a saddle may go
        // back to it.  Where the descent stops short of a foot inside the
        // box (in a narrow valley, the distance resolved no further), the
        // root search from where it stopped.
        Standard_Boolean isStalled = Standard_False;
        Standard_Real    aX[2]     = {aY[0], aY[1]};
        if (!DescendFrom(P, aX, isStalled) && isStalled)
          FindSolution(P, aX[0], aX[1], Standard_False);
        break;
      }
    }
  }
}

void Extrema_GenExtPS::SearchFeet(const gp_Pnt& P)
{
  // The nodes of the lines in use, (i, j) from (0, 0): the grid's, or the
  // tree's (whose squared distances are not taken otherwise).
  const Standard_Integer aNbU   = myUValues->Length();
  const Standard_Integer aNbV   = myVValues->Length();
  const std::size_t      aNb    = static_cast<std::size_t>(aNbU) * static_cast<std::size_t>(aNbV);
  const Standard_Boolean isGrid = mySampling != Extrema_SampleTree;
  const auto aNode = [&](const Standard_Integer i, const Standard_Integer j) -> const gp_XYZ& {
    return isGrid ? myPnts[static_cast<std::size_t>((i + 1) * (aNbV + 2) + j + 1)].XYZ()
                  : myNodeSpheres->Value(i * aNbV + j).Center();
  };
  // The squared distance of node (i, j) at aSqBase[i * aSqRow + j]: the
  // grid's own (in its frame), the tree's taken here.
  const Standard_Real* aSqBase = nullptr;
  std::size_t          aSqRow  = 0;
  if (isGrid)
  {
    aSqRow  = static_cast<std::size_t>(aNbV + 2);
    aSqBase = myNodeSqDist.data() + aSqRow + 1;
  }
  else
  {
    myTreeSqDist.resize(aNb);
    Standard_Real* aTreeSq = myTreeSqDist.data();
    for (Standard_Integer i = 0; i < aNbU; ++i)
      for (Standard_Integer j = 0; j < aNbV; ++j)
        aTreeSq[i * aNbV + j] = (aNode(i, j) - P.XYZ()).SquareModulus();
    aSqRow  = static_cast<std::size_t>(aNbV);
    aSqBase = aTreeSq;
  }
  const auto aSq = [&](const Standard_Integer i, const Standard_Integer j) {
    return aSqBase[static_cast<std::size_t>(i) * aSqRow + static_cast<std::size_t>(j)];
  };

  // The gradient's components at every node, to within positive factors: the
  // differences of the squared distances of the neighbours along each line,
  // |N+ - P|^2 - |N- - P|^2 = 2 (N+ - N-) . ((N+ + N-) / 2 - P), which take
  // the sign of the derivatives' products with the direction from P.  When
  // either keeps one sign over all the nodes (as for a point beyond a side),
  // no cell has a foot: each component is first looked at alone.
  const auto aDiffU = [&](const Standard_Integer i, const Standard_Integer j) {
    return aSq(Min(i + 1, aNbU - 1), j) - aSq(Max(i - 1, 0), j);
  };
  const auto aDiffV = [&](const Standard_Integer i, const Standard_Integer j) {
    return aSq(i, Min(j + 1, aNbV - 1)) - aSq(i, Max(j - 1, 0));
  };
  for (Standard_Integer c = 0; c < 2; ++c)
  {
    // The differences at most and at least 0, counted without branches.
    Standard_Integer aNbNeg = 0, aNbPos = 0;
    const auto       aCount = [&aNbNeg, &aNbPos](const Standard_Real theD) {
      aNbNeg += theD <= 0.0 ? 1 : 0;
      aNbPos += theD >= 0.0 ? 1 : 0;
    };
    for (Standard_Integer i = 0; i < aNbU; ++i)
    {
      const Standard_Real* aRow = aSqBase + static_cast<std::size_t>(i) * aSqRow;
      if (c == 0)
      {
        const Standard_Real* aPrev = aSqBase + static_cast<std::size_t>(Max(i - 1, 0)) * aSqRow;
        const Standard_Real* aNext = aSqBase + static_cast<std::size_t>(Min(i + 1, aNbU - 1)) * aSqRow;
        for (Standard_Integer j = 0; j < aNbV; ++j)
          aCount(aNext[j] - aPrev[j]);
      }
      else
      {
        for (Standard_Integer j = 1; j + 1 < aNbV; ++j)
          aCount(aRow[j + 1] - aRow[j - 1]);
        // The ends of the row, by one-sided differences.
        aCount(aRow[Min(1, aNbV - 1)] - aRow[0]);
        aCount(aRow[aNbV - 1] - aRow[Max(aNbV - 2, 0)]);
      }
    }
    if (aNbNeg == 0 || aNbPos == 0)
    {
      FollowFromSide(P, aSqBase, aSqRow, c, aNbPos == 0);
      return;
    }
  }

  // The signs of both at every node in a mask: bits 0 and 1 for the first
  // component at most and at least 0, bits 2 and 3 for the second.
  mySignMasks.resize(aNb);
  unsigned char* aSigns = mySignMasks.data();
  for (Standard_Integer i = 0; i < aNbU; ++i)
    for (Standard_Integer j = 0; j < aNbV; ++j)
    {
      const Standard_Real aU = aDiffU(i, j), aV = aDiffV(i, j);
      aSigns[i * aNbV + j]   = static_cast<unsigned char>((aU <= 0.0 ? 1u : 0u) | (aU >= 0.0 ? 2u : 0u)
                                                        | (aV <= 0.0 ? 4u : 0u) | (aV >= 0.0 ? 8u : 0u));
    }

  // The larger of the two cosines at a node, the differences brought to the
  // lengths of the chords and of the direction from P: 0 at a foot.
  const auto aSlope = [&](const Standard_Integer i, const Standard_Integer j) {
    const Standard_Integer iPrev = Max(i - 1, 0), iNext = Min(i + 1, aNbU - 1);
    const Standard_Integer jPrev = Max(j - 1, 0), jNext = Min(j + 1, aNbV - 1);
    const Standard_Real    aLength = std::sqrt(aSq(i, j));
    const Standard_Real    aChordU = (aNode(iNext, j) - aNode(iPrev, j)).Modulus();
    const Standard_Real    aChordV = (aNode(i, jNext) - aNode(i, jPrev)).Modulus();
    const Standard_Real    aScaleU = 2.0 * aChordU * aLength;
    const Standard_Real    aScaleV = 2.0 * aChordV * aLength;
    const Standard_Real    aCosU   = aScaleU > 0.0 ? Abs(aDiffU(i, j)) / aScaleU : 0.0;
    const Standard_Real    aCosV   = aScaleV > 0.0 ? Abs(aDiffV(i, j)) / aScaleV : 0.0;
    return Max(aCosU, aCosV);
  };

  // A cell whose corners give each component both signs (or a zero): the
  // lines where either component vanishes cross it, and a foot lies where
  // they meet, in the cell or beside it.  Along a side where a derivative
  // nearly vanishes its direction swings and the cells beside it pass too:
  // the cells whose corners come nearest to a foot go first.
  myFootCells.clear();
  for (Standard_Integer i = 0; i + 1 < aNbU; ++i)
    for (Standard_Integer j = 0; j + 1 < aNbV; ++j)
    {
      const Standard_Integer n = i * aNbV + j;
      if ((aSigns[n] | aSigns[n + 1] | aSigns[n + aNbV] | aSigns[n + aNbV + 1]) != 15u)
        continue;
      const Standard_Real aLeast =
        Min(Min(aSlope(i, j), aSlope(i, j + 1)), Min(aSlope(i + 1, j), aSlope(i + 1, j + 1)));
      myFootCells.push_back({aLeast, 0.5 * (myUValues->Value(i + 1) + myUValues->Value(i + 2)),
                             0.5 * (myVValues->Value(j + 1) + myVValues->Value(j + 2))});
    }

  const std::size_t aNbCells = std::min(myFootCells.size(), THE_FOOT_CELLS);
  std::partial_sort(myFootCells.begin(), myFootCells.begin() + static_cast<std::ptrdiff_t>(aNbCells),
                    myFootCells.end(),
                    [](const FootCell& theA, const FootCell& theB) { return theA.Slope < theB.Slope; });
  for (std::size_t k = 0; k < aNbCells; ++k)
    FindSolution(P, myFootCells[k].U, myFootCells[k].V, Standard_True);
}

void Extrema_GenExtPS::FollowFromSide(const gp_Pnt& P, const Standard_Real* theSq, const std::size_t theRow,
                                      const Standard_Integer theComponent, const Standard_Boolean theFallsOn)
{
  // The nearest node of the lines in use: along the component's lines the
  // node distances fall one way, so it lies on their first line, or on
  // their last one when they fall on.
  const Standard_Integer aNbU   = myUValues->Length();
  const Standard_Integer aNbV   = myVValues->Length();
  const Standard_Integer aNbAlong = theComponent == 0 ? aNbU : aNbV;
  const Standard_Integer aNbAcross = theComponent == 0 ? aNbV : aNbU;
  const Standard_Integer anEndLine = theFallsOn ? aNbAlong - 1 : 0;
  Standard_Integer       aBestK   = 0;
  Standard_Real          aBest    = RealLast();
  for (Standard_Integer k = 0; k < aNbAcross; ++k)
  {
    const std::size_t   i   = static_cast<std::size_t>(theComponent == 0 ? anEndLine : k);
    const std::size_t   j   = static_cast<std::size_t>(theComponent == 0 ? k : anEndLine);
    const Standard_Real aSq = theSq[i * theRow + j];
    if (aSq < aBest)
    {
      aBest  = aSq;
      aBestK = k;
    }
  }
  const Standard_Integer aBestI = theComponent == 0 ? anEndLine : aBestK;
  const Standard_Integer aBestJ = theComponent == 0 ? aBestK : anEndLine;
  const Standard_Real aTol[2]  = {myParTolU, myParTolV};
  const Standard_Real aLo[2]   = {myUMin, myVMin};
  const Standard_Real aHi[2]   = {myUMax, myVMax};
  // Steps of a 32nd of the box at most, whatever the lines.
  const Standard_Real aStep[2] = {(myUMax - myUMin) / Min(aNbU, 32), (myVMax - myVMin) / Min(aNbV, 32)};
  // The sides along the component's parameter that the node lies on: the
  // first or the last line of the other parameter.
  const Standard_Integer aN      = 1 - theComponent;
  const Standard_Integer anIndex = aN == 0 ? aBestI : aBestJ;
  const Standard_Integer aLast   = (aN == 0 ? aNbU : aNbV) - 1;
  for (Standard_Integer anEnd = 0; anEnd < 2; ++anEnd)
  {
    if (anIndex != (anEnd == 0 ? 0 : aLast))
      continue;
    Standard_Real aX[2] = {myUValues->Value(aBestI + 1), myVValues->Value(aBestJ + 1)};
    if (followSideLine(*mySurface, P, aLo, aHi, aTol, aStep[aN], aN, anEnd == 1, aX))
      FindSolution(P, aX[0], aX[1], Standard_True);
  }
}

void Extrema_GenExtPS::checkDone() const
{
  if (!myIsDone)
    StdFail_NotDone::Raise("");
}

Standard_Integer Extrema_GenExtPS::NbExt() const
{
  checkDone();
  return static_cast<Standard_Integer>(myKept.size());
}

Standard_Real Extrema_GenExtPS::SquareDistance(const Standard_Integer N) const
{
  checkDone();
  if (N < 1 || N > static_cast<Standard_Integer>(myKept.size()))
    Standard_OutOfRange::Raise("");
  return myFunc.SquareDistance(myKept[static_cast<std::size_t>(N - 1)]);
}

const Extrema_POnSurf& Extrema_GenExtPS::Point(const Standard_Integer N) const
{
  checkDone();
  if (N < 1 || N > static_cast<Standard_Integer>(myKept.size()))
    Standard_OutOfRange::Raise("");
  return myFunc.Point(myKept[static_cast<std::size_t>(N - 1)]);
}
