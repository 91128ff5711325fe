#include <AppDef_BandedSplineFit.hxx>

#include <algorithm>
#include <cmath>

namespace
{
// The largest degree fitted; a B-spline curve goes to 25.
constexpr Standard_Integer THE_MAX_DEGREE = 30;
} // namespace

AppDef_BandedSplineFit::AppDef_BandedSplineFit()
    : mySolver(1, 1, 1),
      myNbPoints(0),
      myNb3d(0),
      myNb2d(0),
      myNbCoords(0),
      myNbPoles(0),
      myMaxError3d(0.0),
      myMaxError2d(0.0)
{
}

void AppDef_BandedSplineFit::SetSize(const Standard_Integer theNbPoints, const Standard_Integer theNb3d,
                                     const Standard_Integer theNb2d)
{
  myNbPoints = std::max(theNbPoints, 0);
  myNb3d     = std::max(theNb3d, 0);
  myNb2d     = std::max(theNb2d, 0);
  myNbCoords = 3 * myNb3d + 2 * myNb2d;
  myPoints.assign(static_cast<std::size_t>(myNbPoints) * myNbCoords, 0.0);
}

Standard_Boolean AppDef_BandedSplineFit::Perform(const Standard_Real* theParameters,
                                                 const TColStd_Array1OfReal& theKnots,
                                                 const TColStd_Array1OfInteger& theMults,
                                                 const Standard_Integer theDegree, const Standard_Boolean theFixFirst,
                                                 const Standard_Boolean theFixLast)
{
  const Standard_Integer d = theDegree, aW = d + 1;
  if (d < 1 || d > THE_MAX_DEGREE || myNbCoords < 1 || theKnots.Length() < 2
      || theKnots.Length() != theMults.Length())
    return Standard_False;
  // Flat knots, 1-based as K(1 .. NbPoles + Degree + 1).
  Standard_Integer aNbFlat = 0;
  for (Standard_Integer i = theMults.Lower(); i <= theMults.Upper(); ++i)
  {
    if (theMults(i) < 1 || theMults(i) > aW)
      return Standard_False;
    aNbFlat += theMults(i);
  }
  if (theMults(theMults.Lower()) != aW || theMults(theMults.Upper()) != aW)
    return Standard_False;
  const Standard_Integer aNbPoles = aNbFlat - aW;
  myFlatKnots.resize(static_cast<std::size_t>(aNbFlat) + 1);
  {
    std::size_t aPos = 1;
    for (Standard_Integer i = theKnots.Lower(); i <= theKnots.Upper(); ++i)
      for (Standard_Integer m = 0; m < theMults(theMults.Lower() + i - theKnots.Lower()); ++m)
        myFlatKnots[aPos++] = theKnots(i);
  }
  const Standard_Real* const K = myFlatKnots.data();

  const Standard_Integer aFirstFit = theFixFirst ? 1 : 0;
  const Standard_Integer aLastFit  = myNbPoints - 1 - (theFixLast ? 1 : 0);
  // Unknown poles p0 .. p1 (numbered from 1).
  const Standard_Integer p0 = theFixFirst ? 2 : 1, p1 = aNbPoles - (theFixLast ? 1 : 0);
  const Standard_Integer aNbUnknowns = p1 - p0 + 1;
  if (aNbUnknowns < 1 || aLastFit - aFirstFit + 1 < aNbUnknowns || myNbPoints < 1)
    return Standard_False;

  const std::size_t aNbRows = static_cast<std::size_t>(myNbPoints);
  myBasis.resize(aNbRows * aW);
  myFirstPole.resize(aNbRows);
  myRow.resize(static_cast<std::size_t>(aW));
  myRhs.resize(static_cast<std::size_t>(myNbCoords));
  mySolver.Reset(aNbUnknowns, std::min(aW, aNbUnknowns), myNbCoords);
  const Standard_Integer aBand = std::min(aW, aNbUnknowns);

  const Standard_Real* const aFirstPoint = ChangeRow(1);
  const Standard_Real* const aLastPoint  = ChangeRow(myNbPoints);
  // The span of the last point, the start of the search of the next one's.
  Standard_Integer aSpan = aW;
  Standard_Real    aLeft[THE_MAX_DEGREE + 1], aRight[THE_MAX_DEGREE + 1];
  for (Standard_Integer i = aFirstFit; i <= aLastFit; ++i)
  {
    const Standard_Real u = theParameters[i];
    if (!std::isfinite(u))
      return Standard_False;
    // The span L (Degree + 1 .. NbPoles) with K(L) <= u < K(L + 1), the last
    // one for u at or past the end.
    if (u < K[aSpan] || (aSpan < aNbPoles && u >= K[aSpan + 1]))
    {
      const Standard_Real* const aFrom = K + aW + 1;
      const Standard_Real* const aTo   = K + aNbPoles + 1;
      aSpan = static_cast<Standard_Integer>(std::upper_bound(aFrom, aTo, u) - K) - 1;
    }
    if (!(K[aSpan + 1] > K[aSpan]))
      return Standard_False;
    // The non-zero basis functions at u, poles aSpan - d .. aSpan.
    Standard_Real* const N = &myBasis[static_cast<std::size_t>(i) * aW];
    N[0]                   = 1.0;
    for (Standard_Integer j = 1; j <= d; ++j)
    {
      aLeft[j]            = u - K[aSpan + 1 - j];
      aRight[j]           = K[aSpan + j] - u;
      Standard_Real aSaved = 0.0;
      for (Standard_Integer r = 0; r < j; ++r)
      {
        const Standard_Real aTemp = N[r] / (aRight[r + 1] + aLeft[j - r]);
        N[r]                      = aSaved + aRight[r + 1] * aTemp;
        aSaved                    = aLeft[j - r] * aTemp;
      }
      N[j] = aSaved;
    }
    const Standard_Integer aFirstPole = aSpan - d;
    myFirstPole[static_cast<std::size_t>(i)] = aFirstPole;

    // The row over the unknown poles, the passed-through end poles moved to
    // the right-hand side.
    const Standard_Real* const aQ = ChangeRow(i + 1);
    for (Standard_Integer c = 0; c < myNbCoords; ++c)
      myRhs[c] = aQ[c];
    const Standard_Integer aCol = std::max(aFirstPole, p0);
    std::fill(myRow.begin(), myRow.end(), 0.0);
    for (Standard_Integer k = 0; k < aW; ++k)
    {
      const Standard_Integer aPole = aFirstPole + k;
      if (aPole < p0 || aPole > p1)
      {
        const Standard_Real* const aFixed = aPole < p0 ? aFirstPoint : aLastPoint;
        for (Standard_Integer c = 0; c < myNbCoords; ++c)
          myRhs[c] -= N[k] * aFixed[c];
      }
      else if (aPole - aCol < aBand)
        myRow[aPole - aCol] = N[k];
    }
    mySolver.AddRow(aCol - p0 + 1, myRow.data(), myRhs.data());
  }
  if (!mySolver.Solve(1.0e-20))
    return Standard_False;

  myNbPoles = aNbPoles;
  myPoles.resize(static_cast<std::size_t>(aNbPoles) * myNbCoords);
  for (Standard_Integer c = 0; c < myNbCoords; ++c)
  {
    if (theFixFirst)
      myPoles[c] = aFirstPoint[c];
    if (theFixLast)
      myPoles[static_cast<std::size_t>(aNbPoles - 1) * myNbCoords + c] = aLastPoint[c];
  }
  for (Standard_Integer j = p0; j <= p1; ++j)
    for (Standard_Integer c = 1; c <= myNbCoords; ++c)
      myPoles[static_cast<std::size_t>(j - 1) * myNbCoords + c - 1] = mySolver.Value(j - p0 + 1, c);

  Standard_Real aMax3 = 0.0, aMax2 = 0.0;
  for (Standard_Integer i = aFirstFit; i <= aLastFit; ++i)
  {
    const Standard_Real* const N  = &myBasis[static_cast<std::size_t>(i) * aW];
    const Standard_Real* const aP = &myPoles[static_cast<std::size_t>(myFirstPole[i] - 1) * myNbCoords];
    const Standard_Real* const aQ = ChangeRow(i + 1);
    Standard_Integer           c  = 0;
    for (Standard_Integer q = 0; q < myNb3d + myNb2d; ++q)
    {
      const Standard_Integer aDim = q < myNb3d ? 3 : 2;
      Standard_Real          e    = 0.0;
      for (Standard_Integer a = 0; a < aDim; ++a, ++c)
      {
        Standard_Real aC = 0.0;
        for (Standard_Integer k = 0; k < aW; ++k)
          aC += N[k] * aP[static_cast<std::size_t>(k) * myNbCoords + c];
        const Standard_Real aDiff = aC - aQ[c];
        e += aDiff * aDiff;
      }
      Standard_Real& aMax = aDim == 3 ? aMax3 : aMax2;
      if (e > aMax || e != e)
        aMax = e;
    }
  }
  myMaxError3d = std::sqrt(aMax3);
  myMaxError2d = std::sqrt(aMax2);
  return Standard_True;
}
