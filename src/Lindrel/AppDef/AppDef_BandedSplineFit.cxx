#include <AppDef_BandedSplineFit.hxx>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace
{
// The largest degree fitted; a B-spline curve goes to 25.
constexpr Standard_Integer THE_MAX_DEGREE = 30;
} // namespace

AppDef_BandedSplineFit::AppDef_BandedSplineFit()
    : myNbPoints(0),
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

void AppDef_BandedSplineFit::Clear()
{
  for (std::vector<Standard_Real>* aV : {&myPoints, &myFlatKnots, &myBasis, &myPoles, &myRow, &myRhs, &myNormal, &mySums})
    std::vector<Standard_Real>().swap(*aV);
  std::vector<int>().swap(myFirstPole);
  myNbPoints = myNbCoords = myNb3d = myNb2d = myNbPoles = 0;
}

// The Cholesky factor U (A = U^T U) of the band in place, then the
// solutions of the sums in place of them.  False on a pivot that is not
// above 1e-20 times its diagonal entry (a singular system), or not finite.
Standard_Boolean AppDef_BandedSplineFit::solveNormal(const Standard_Integer theN, const Standard_Integer theW)
{
  Standard_Real* const A = myNormal.data();
  auto at = [&](const Standard_Integer i, const Standard_Integer j) -> Standard_Real& {
    return A[static_cast<std::size_t>(i) * theW + (j - i)];
  };
  for (Standard_Integer i = 0; i < theN; ++i)
  {
    const Standard_Integer aK0 = std::max(0, i - theW + 1);
    const Standard_Real    aDiag = at(i, i);
    Standard_Real          d     = aDiag;
    for (Standard_Integer k = aK0; k < i; ++k)
      d -= at(k, i) * at(k, i);
    if (!(d > 1.0e-20 * aDiag) || !std::isfinite(d))
      return Standard_False;
    const Standard_Real u = std::sqrt(d);
    at(i, i)              = u;
    for (Standard_Integer j = i + 1; j < std::min(theN, i + theW); ++j)
    {
      Standard_Real v = at(i, j);
      for (Standard_Integer k = std::max(aK0, j - theW + 1); k < i; ++k)
        v -= at(k, i) * at(k, j);
      at(i, j) = v / u;
    }
  }
  const Standard_Integer aNbC = myNbCoords;
  for (Standard_Integer c = 0; c < aNbC; ++c)
  {
    auto x = [&](const Standard_Integer i) -> Standard_Real& {
      return mySums[static_cast<std::size_t>(i) * aNbC + c];
    };
    // U^T y = b, then U x = y.
    for (Standard_Integer i = 0; i < theN; ++i)
    {
      Standard_Real v = x(i);
      for (Standard_Integer k = std::max(0, i - theW + 1); k < i; ++k)
        v -= at(k, i) * x(k);
      x(i) = v / at(i, i);
    }
    for (Standard_Integer i = theN - 1; i >= 0; --i)
    {
      Standard_Real v = x(i);
      for (Standard_Integer j = i + 1; j < std::min(theN, i + theW); ++j)
        v -= at(i, j) * x(j);
      x(i) = v / at(i, i);
      if (!std::isfinite(x(i)))
        return Standard_False;
    }
  }
  return Standard_True;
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
  // The normal equations of the unknown poles: row j of the band holds
  // (A^T A)(j, j .. j + W - 1), row j of the sums (A^T B)(j, 1 .. NbCoords).
  const Standard_Integer aBand = std::min(aW, aNbUnknowns);
  myNormal.assign(static_cast<std::size_t>(aNbUnknowns) * aBand, 0.0);
  mySums.assign(static_cast<std::size_t>(aNbUnknowns) * myNbCoords, 0.0);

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
    const std::size_t aC0 = static_cast<std::size_t>(aCol - p0);
    for (Standard_Integer a = 0; a < aBand && aC0 + a < static_cast<std::size_t>(aNbUnknowns); ++a)
    {
      const Standard_Real aVa = myRow[a];
      if (aVa == 0.0)
        continue;
      Standard_Real* const aN = &myNormal[(aC0 + a) * aBand];
      for (Standard_Integer b = a; b < aBand; ++b)
        aN[b - a] += aVa * myRow[b];
      Standard_Real* const aS = &mySums[(aC0 + a) * myNbCoords];
      for (Standard_Integer c = 0; c < myNbCoords; ++c)
        aS[c] += aVa * myRhs[c];
    }
  }
  if (!solveNormal(aNbUnknowns, aBand))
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
      myPoles[static_cast<std::size_t>(j - 1) * myNbCoords + c - 1] =
        mySums[static_cast<std::size_t>(j - p0) * myNbCoords + c - 1];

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
