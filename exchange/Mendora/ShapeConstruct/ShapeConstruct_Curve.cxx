#include <ShapeConstruct_Curve.hxx>

#include <BSplCLib.hxx>
#include <Precision.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>
#include <vector>

Standard_Boolean ShapeConstruct_Curve::FixKnots(TColStd_Array1OfReal& theKnots)
{
  const Standard_Integer aLow = theKnots.Lower(), anUp = theKnots.Upper();
  if (anUp <= aLow)
    return Standard_False;
  const Standard_Real aSpan = std::fabs(theKnots(anUp) - theKnots(aLow));
  const Standard_Real aStep = std::max(Precision::PConfusion(), aSpan * 1.0e-6);
  Standard_Boolean    aMoved = Standard_False;
  for (Standard_Integer i = aLow + 1; i <= anUp; ++i)
    if (!(theKnots(i) > theKnots(i - 1)))
    {
      theKnots(i) = theKnots(i - 1) + aStep;
      aMoved      = Standard_True;
    }
  return aMoved;
}

Standard_Boolean ShapeConstruct_Curve::FixKnots(Handle(TColStd_HArray1OfReal)& theKnots)
{
  return !theKnots.IsNull() && FixKnots(theKnots->ChangeArray1());
}

Handle(Geom2d_BSplineCurve) ShapeConstruct_Curve::Segment2d(const gp_Pnt2d& theP1, const gp_Pnt2d& theP2,
                                                            const Standard_Real theFirst, const Standard_Real theLast)
{
  TColgp_Array1OfPnt2d    aPoles(1, 2);
  TColStd_Array1OfReal    aKnots(1, 2);
  TColStd_Array1OfInteger aMults(1, 2);
  aPoles(1) = theP1;
  aPoles(2) = theP2;
  aKnots(1) = theFirst;
  aKnots(2) = theLast;
  aMults.Init(2);
  return new Geom2d_BSplineCurve(aPoles, aKnots, aMults, 1);
}

// ---- knot removal

namespace
{
// A clamped non-rational B-spline of degree myP in myDim coordinates: its
// poles (relative to an origin, which keeps the removal's sums small far
// from the origin of the model) and its flat knots.
struct FlatSpline
{
  Standard_Integer           myP   = 0;
  Standard_Integer           myDim = 0;
  std::vector<Standard_Real> myPoles;
  std::vector<Standard_Real> myU;

  Standard_Real* Pole(const Standard_Integer i) { return myPoles.data() + static_cast<std::size_t>(i) * myDim; }
};

// One copy of the knot whose last copy is the flat knot theR (of
// multiplicity theS) taken off, when the curve moves by at most what
// theAllowed answers for the parameters it moves: the new poles come from
// the knot insertion equations solved from both ends towards pole m in the
// middle, whose equation is left over.  Inserting the knot back gives the
// old poles but pole m, off by the residual e of that equation: the curve
// moves by e N_m(u) <= e, on the support [U(m), U(m + p + 1)] of N_m.  True
// when taken off; theMove, theFrom and theTo then get e and that support.
template <class Allowed>
Standard_Boolean removeOnce(FlatSpline& theC, const Standard_Integer theR, const Standard_Integer theS,
                            const Allowed& theAllowed, Standard_Real& theMove, Standard_Real& theFrom,
                            Standard_Real& theTo)
{
  const Standard_Integer p = theC.myP, aDim = theC.myDim;
  const Standard_Integer aFirst = theR - p, aLast = theR - theS, m = (aFirst + aLast) / 2;
  const Standard_Real    u     = theC.myU[static_cast<std::size_t>(theR)];
  const Standard_Real    aFrom = theC.myU[static_cast<std::size_t>(m)];
  const Standard_Real    aTo   = theC.myU[static_cast<std::size_t>(m + p + 1)];
  const auto             alpha = [&](const Standard_Integer i) {
    const Standard_Real aUi = theC.myU[static_cast<std::size_t>(i)];
    return (u - aUi) / (theC.myU[static_cast<std::size_t>(i + p + 1)] - aUi);
  };
  // Q(i) for i in aFirst - 1 .. aLast, Q(aFirst - 1) and Q(aLast) being the
  // unchanged poles on either side.
  Standard_Real aQ[(BSplCLib::MaxDegree() + 2) * 3];
  const auto    q = [&](const Standard_Integer i) { return aQ + static_cast<std::size_t>(i - aFirst + 1) * aDim; };
  std::copy_n(theC.Pole(aFirst - 1), aDim, q(aFirst - 1));
  std::copy_n(theC.Pole(aLast + 1), aDim, q(aLast));
  for (Standard_Integer i = aFirst; i < m; ++i)
  {
    const Standard_Real a = alpha(i);
    for (Standard_Integer d = 0; d < aDim; ++d)
      q(i)[d] = (theC.Pole(i)[d] - (1.0 - a) * q(i - 1)[d]) / a;
  }
  for (Standard_Integer j = aLast; j > m; --j)
  {
    const Standard_Real a = alpha(j);
    for (Standard_Integer d = 0; d < aDim; ++d)
      q(j - 1)[d] = (theC.Pole(j)[d] - a * q(j)[d]) / (1.0 - a);
  }
  const Standard_Real a  = alpha(m);
  Standard_Real       e2 = 0.0;
  for (Standard_Integer d = 0; d < aDim; ++d)
  {
    const Standard_Real r = theC.Pole(m)[d] - (a * q(m)[d] + (1.0 - a) * q(m - 1)[d]);
    e2 += r * r;
  }
  const Standard_Real e = std::sqrt(e2);
  if (!(e <= theAllowed(aFrom, aTo)))
    return Standard_False;
  theMove = e;
  theFrom = aFrom;
  theTo   = aTo;
  for (Standard_Integer i = aFirst; i < aLast; ++i)
    std::copy_n(q(i), aDim, theC.Pole(i));
  theC.myPoles.erase(theC.myPoles.begin() + static_cast<std::ptrdiff_t>(aLast) * aDim,
                     theC.myPoles.begin() + static_cast<std::ptrdiff_t>(aLast + 1) * aDim);
  theC.myU.erase(theC.myU.begin() + theR);
  return Standard_True;
}

// The knots of theC lowered within theBudget (see the header), theKnots
// the distinct knots of theC before; the bound of the move.
Standard_Real removeKnots(FlatSpline& theC, const std::vector<Standard_Real>& theKnots, const Standard_Real theBudget)
{
  // The move so far on each span of the original knots.
  std::vector<Standard_Real> aMoved(theKnots.size() - 1, 0.0);
  const auto                 spans = [&](const Standard_Real theFrom, const Standard_Real theTo) {
    const std::ptrdiff_t aA = std::lower_bound(theKnots.begin(), theKnots.end(), theFrom) - theKnots.begin();
    const std::ptrdiff_t aB = std::lower_bound(theKnots.begin(), theKnots.end(), theTo) - theKnots.begin();
    return std::make_pair(static_cast<std::size_t>(aA), static_cast<std::size_t>(std::max(aA, aB)));
  };
  const auto allowed = [&](const Standard_Real theFrom, const Standard_Real theTo) {
    const std::pair<std::size_t, std::size_t> aRange = spans(theFrom, theTo);
    Standard_Real                             aUsed  = 0.0;
    for (std::size_t k = aRange.first; k < aRange.second; ++k)
      aUsed = std::max(aUsed, aMoved[k]);
    return theBudget - aUsed;
  };
  const Standard_Integer p    = theC.myP;
  Standard_Real          aMax = 0.0;
  for (Standard_Boolean isLowered = Standard_True; isLowered;)
  {
    isLowered = Standard_False;
    // Each interior knot once per round, from the first: r runs over the
    // first copies of the interior knots.
    Standard_Integer r = p + 1;
    while (r < static_cast<Standard_Integer>(theC.myU.size()) - p - 1)
    {
      Standard_Integer aLastCopy = r;
      while (theC.myU[static_cast<std::size_t>(aLastCopy + 1)] == theC.myU[static_cast<std::size_t>(r)])
        ++aLastCopy;
      const Standard_Integer s     = aLastCopy - r + 1;
      Standard_Real          aMove = 0.0, aFrom = 0.0, aTo = 0.0;
      if (s > p || !removeOnce(theC, aLastCopy, s, allowed, aMove, aFrom, aTo))
      {
        r = aLastCopy + 1;
        continue;
      }
      isLowered                                      = Standard_True;
      const std::pair<std::size_t, std::size_t> aHit = spans(aFrom, aTo);
      for (std::size_t k = aHit.first; k < aHit.second; ++k)
      {
        aMoved[k] += aMove;
        aMax = std::max(aMax, aMoved[k]);
      }
      // The next knot starts one flat knot earlier now.
      r = aLastCopy;
    }
  }
  return aMax;
}

// The flat spline of the arrays, about theOrigin, and the distinct knots.
template <class Array, class Point>
FlatSpline flatOf(const Array& thePoles, const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger& theMults,
                  const Standard_Integer theDegree, const Point& theOrigin, std::vector<Standard_Real>& theDistinct)
{
  constexpr Standard_Integer aDim = std::is_same_v<Point, gp_Pnt> ? 3 : 2;
  FlatSpline                 aC;
  aC.myP   = theDegree;
  aC.myDim = aDim;
  aC.myPoles.reserve(static_cast<std::size_t>(thePoles.Length()) * aDim);
  for (Standard_Integer i = thePoles.Lower(); i <= thePoles.Upper(); ++i)
    for (Standard_Integer d = 1; d <= aDim; ++d)
      aC.myPoles.push_back(thePoles(i).Coord(d) - theOrigin.Coord(d));
  for (Standard_Integer k = theKnots.Lower(); k <= theKnots.Upper(); ++k)
  {
    theDistinct.push_back(theKnots(k));
    aC.myU.insert(aC.myU.end(), static_cast<std::size_t>(theMults(k - theKnots.Lower() + theMults.Lower())),
                  theKnots(k));
  }
  return aC;
}

template <class Curve, class Array, class Point>
Standard_Handle<Curve> removedKnots(const Array& thePoles, const TColStd_Array1OfReal& theKnots,
                           const TColStd_Array1OfInteger& theMults, const Standard_Integer theDegree,
                           const Standard_Real theBudget, Standard_Real& theMove)
{
  theMove = 0.0;
  // Clamped, knots and poles in agreement, a degree the buffers hold.
  Standard_Integer aSum = 0;
  for (Standard_Integer k = theMults.Lower(); k <= theMults.Upper(); ++k)
    aSum += theMults(k);
  const Standard_Boolean isClamped = theKnots.Length() >= 2 && theKnots.Length() == theMults.Length()
                                  && theMults(theMults.Lower()) == theDegree + 1
                                  && theMults(theMults.Upper()) == theDegree + 1
                                  && aSum == thePoles.Length() + theDegree + 1;
  if (!isClamped || theKnots.Length() == 2 || !(theBudget > 0.0) || theDegree < 1
      || theDegree > BSplCLib::MaxDegree())
    return new Curve(thePoles, theKnots, theMults, theDegree);
  const Point                aOrigin = thePoles(thePoles.Lower());
  std::vector<Standard_Real> aDistinct;
  FlatSpline                 aC = flatOf(thePoles, theKnots, theMults, theDegree, aOrigin, aDistinct);
  const Standard_Real        aMove = removeKnots(aC, aDistinct, theBudget);
  if (!(aMove > 0.0) && aC.myU.size() == aDistinct.size())
    return new Curve(thePoles, theKnots, theMults, theDegree);
  // Back to arrays.
  const Standard_Integer aNbPoles = static_cast<Standard_Integer>(aC.myPoles.size()) / aC.myDim;
  Array                  aPoles(1, aNbPoles);
  for (Standard_Integer i = 0; i < aNbPoles; ++i)
  {
    Point aP = aOrigin;
    for (Standard_Integer d = 1; d <= aC.myDim; ++d)
      aP.SetCoord(d, aOrigin.Coord(d) + aC.Pole(i)[d - 1]);
    aPoles(i + 1) = aP;
  }
  std::vector<Standard_Real>    aK;
  std::vector<Standard_Integer> aM;
  for (const Standard_Real u : aC.myU)
  {
    if (aK.empty() || u != aK.back())
    {
      aK.push_back(u);
      aM.push_back(0);
    }
    ++aM.back();
  }
  TColStd_Array1OfReal    aKnots(1, static_cast<Standard_Integer>(aK.size()));
  TColStd_Array1OfInteger aMults(1, static_cast<Standard_Integer>(aK.size()));
  for (std::size_t i = 0; i < aK.size(); ++i)
  {
    aKnots(static_cast<Standard_Integer>(i) + 1) = aK[i];
    aMults(static_cast<Standard_Integer>(i) + 1) = aM[i];
  }
  theMove = aMove;
  return new Curve(aPoles, aKnots, aMults, theDegree);
}
} // namespace

Handle(Geom_BSplineCurve) ShapeConstruct_Curve::RemoveKnots(const TColgp_Array1OfPnt&      thePoles,
                                                            const TColStd_Array1OfReal&    theKnots,
                                                            const TColStd_Array1OfInteger& theMults,
                                                            const Standard_Integer theDegree, const Standard_Real theBudget,
                                                            Standard_Real& theMove)
{
  return removedKnots<Geom_BSplineCurve, TColgp_Array1OfPnt, gp_Pnt>(thePoles, theKnots, theMults, theDegree,
                                                                      theBudget, theMove);
}

Handle(Geom2d_BSplineCurve) ShapeConstruct_Curve::RemoveKnots(const TColgp_Array1OfPnt2d&    thePoles,
                                                              const TColStd_Array1OfReal&    theKnots,
                                                              const TColStd_Array1OfInteger& theMults,
                                                              const Standard_Integer         theDegree,
                                                              const Standard_Real theBudget, Standard_Real& theMove)
{
  return removedKnots<Geom2d_BSplineCurve, TColgp_Array1OfPnt2d, gp_Pnt2d>(thePoles, theKnots, theMults, theDegree,
                                                                            theBudget, theMove);
}
