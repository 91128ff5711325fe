/*
 * Computes the normal of a parametric surface and its derivatives from derivatives the caller
 * supplies. The functions share no state: results go out through reference arguments or the
 * returned vector. Of the three Normal overloads, the first two work on the surface's own
 * derivatives, while the third works on a table of derivatives of D1U ^ D1V, whose entries are
 * what DNNUV computes. The orders that third overload writes are the ones DNNormal takes to divide
 * out the vanishing factor. The helpers below supply the Leibniz coefficients and the tolerance
 * tests.
 */
#include <CSLib.hxx>

#include <Standard_ConstructionError.hxx>
#include <gp.hxx>

#include <cmath>
#include <vector>

namespace
{
const Standard_Real THE_PI = 3.14159265358979323846;

// The running value after step i is C(theN - theK + i, i), a whole number, so multiplying before
// dividing keeps each step exact while the values fit a double. For (4, 2) it goes 1, 3, 3 * 4 / 2
// = 6; theK = 0 gives 1.
Standard_Real binomial(const Standard_Integer theN, const Standard_Integer theK)
{
  Standard_Real aRes = 1.0;
  for (Standard_Integer i = 1; i <= theK; ++i)
    aRes = aRes * (theN - theK + i) / i;
  return aRes;
}

// a! / (a + theShift)!
Standard_Real factorialRatio(const Standard_Integer theA, const Standard_Integer theShift)
{
  // Dividing factor by factor avoids forming the two factorials: for theA = 2 and theShift = 2, 1
  // / 3 / 4 = 1/12, which is 2! / 4!. A shift of 0 gives 1.
  Standard_Real aRes = 1.0;
  for (Standard_Integer i = 1; i <= theShift; ++i)
    aRes /= (theA + i);
  return aRes;
}

// A first derivative that is null by magnitude, or negligible against the
// other one.
Standard_Boolean isNullDerivative(const Standard_Real theMag, const Standard_Real theOtherMag,
                                  const Standard_Real theTol)
{
  // The relative test multiplies instead of dividing, so a null theOtherMag needs no special case.
  return theMag <= theTol || theMag <= theTol * theOtherMag;
}

// theA ^ theB, and whether it counts (neither factor null, and the sine of
// their angle above theTol).
Standard_Boolean crossIfSet(const gp_Vec& theA, const gp_Vec& theB, const Standard_Real theTol, gp_Vec& theCross)
{
  // On a null factor theCross is left as it was, but when only the sine test fails it has already
  // been written. The returned flag, not the vector, tells whether the term may be used.
  const Standard_Real aMagA = theA.Magnitude();
  const Standard_Real aMagB = theB.Magnitude();
  if (aMagA <= theTol || aMagB <= theTol)
    return Standard_False;
  theCross = theA.Crossed(theB);
  return theCross.Magnitude() > theTol * aMagA * aMagB;
}

// Opposite vectors count as parallel too, since only the length of the cross product is tested.
// The callers deal with the sense separately.
Standard_Boolean isParallel(const gp_Vec& theA, const gp_Vec& theB, const Standard_Real theTol)
{
  return theA.Crossed(theB).Magnitude() <= theTol * theA.Magnitude() * theB.Magnitude();
}

// The direction of the terms theTerms (those with theIsSet) when they are
// all parallel: the first one set.  Returns 0 when none is set, 1 when
// they are parallel (theDir written), 2 when they are not.
int commonDirection(const gp_Vec* theTerms, const Standard_Boolean* theIsSet, const int theNb,
                    const Standard_Real theTol, gp_Dir& theDir)
{
  // Each term is compared with the first one set, not with its neighbour, so small deviations
  // cannot add up along the list.
  int aFirst = -1;
  for (int i = 0; i < theNb; ++i)
  {
    if (!theIsSet[i])
      continue;
    if (aFirst < 0)
      aFirst = i;
    else if (!isParallel(theTerms[aFirst], theTerms[i], theTol))
      return 2;
  }
  if (aFirst < 0)
    return 0;
  theDir = gp_Dir(theTerms[aFirst]);
  return 1;
}
} // namespace

void CSLib::Normal(const gp_Vec& theD1U, const gp_Vec& theD1V, const Standard_Real theMagTol,
                   CSLib_NormalStatus& theStatus, gp_Dir& theNormal)
{
  // The order of the tests decides the status: absolute nullity comes before the ratios, and the
  // ratios before parallelism. With a tolerance of 0.001, magnitudes 0.5 and 1000 pass the
  // absolute tests, but 0.5 <= 0.001 * 1000 gives CSLib_D1NuNvRatioIsNull.
  const Standard_Real aNu = theD1U.Magnitude();
  const Standard_Real aNv = theD1V.Magnitude();
  if (aNu <= theMagTol && aNv <= theMagTol)
    theStatus = CSLib_D1NuIsNullAndD1NvIsNull;
  else if (aNu <= theMagTol)
    theStatus = CSLib_D1NuIsNull;
  else if (aNv <= theMagTol)
    theStatus = CSLib_D1NvIsNull;
  else if (aNu <= theMagTol * aNv)
    theStatus = CSLib_D1NuNvRatioIsNull;
  else if (aNv <= theMagTol * aNu)
    theStatus = CSLib_D1NvNuRatioIsNull;
  else
  {
    const gp_Vec aCross = theD1U.Crossed(theD1V);
    // Scaling by both magnitudes turns the test into one on the sine, independent of how the
    // surface is parametrized.
    if (aCross.Magnitude() <= theMagTol * aNu * aNv)
      theStatus = CSLib_D1NuIsParallelD1Nv;
    else
    {
      theStatus = CSLib_Defined;
      theNormal = gp_Dir(aCross);
    }
  }
}

void CSLib::Normal(const gp_Vec& theD1U, const gp_Vec& theD1V, const gp_Vec& theD2U, const gp_Vec& theD2V,
                   const gp_Vec& theD2UV, const Standard_Real theSinTol, Standard_Boolean& theDone,
                   CSLib_NormalStatus& theStatus, gp_Dir& theNormal)
{
  const Standard_Real aNu    = theD1U.Magnitude();
  const Standard_Real aNv    = theD1V.Magnitude();
  // Both flags include the ratio test, so this overload reports a relatively small derivative as
  // D1NuIsNull or D1NvIsNull and does not use the two ratio statuses.
  const Standard_Boolean isNullU = isNullDerivative(aNu, aNv, theSinTol);
  const Standard_Boolean isNullV = isNullDerivative(aNv, aNu, theSinTol);

  gp_Vec           aTerms[3];
  Standard_Boolean isSet[3] = {Standard_False, Standard_False, Standard_False};
  int              aNbTerms = 0;
  CSLib_NormalStatus aFound;
  if (isNullU && isNullV)
  {
    // The order of the terms matters: commonDirection takes its direction from the first one set,
    // so the du^2 term must stay ahead of the mixed one and the dv^2 one.
    isSet[0] = crossIfSet(theD2U, theD2UV, theSinTol, aTerms[0]);
    isSet[1] = crossIfSet(theD2U, theD2V, theSinTol, aTerms[1]);
    isSet[2] = crossIfSet(theD2UV, theD2V, theSinTol, aTerms[2]);
    aNbTerms = 3;
    aFound   = CSLib_D1NuIsNullAndD1NvIsNull;
  }
  else if (isNullU)
  {
    // The u derivative stays on the left of each cross product, as in D1U ^ D1V; swapping the
    // factors would reverse the normal.
    isSet[0] = crossIfSet(theD2U, theD1V, theSinTol, aTerms[0]);
    isSet[1] = crossIfSet(theD2UV, theD1V, theSinTol, aTerms[1]);
    aNbTerms = 2;
    aFound   = CSLib_D1NuIsNull;
  }
  else if (isNullV)
  {
    isSet[0] = crossIfSet(theD1U, theD2UV, theSinTol, aTerms[0]);
    isSet[1] = crossIfSet(theD1U, theD2V, theSinTol, aTerms[1]);
    aNbTerms = 2;
    aFound   = CSLib_D1NvIsNull;
  }
  else
  {
    const gp_Vec aCross = theD1U.Crossed(theD1V);
    if (aCross.Magnitude() <= theSinTol * aNu * aNv)
    {
      theDone   = Standard_False;
      theStatus = CSLib_D1NuIsParallelD1Nv;
    }
    else
    {
      theDone   = Standard_True;
      theStatus = CSLib_Defined;
      theNormal = gp_Dir(aCross);
    }
    // The regular and parallel cases are settled here, so aFound is read below only after one of
    // the three singular branches has set it.
    return;
  }

  // Done means that the second derivatives were examined, not that a normal exists; theStatus has
  // to be read as well.
  theDone = Standard_True;
  // A local direction keeps theNormal untouched in the cases that find no single normal.
  gp_Dir aDir;
  switch (commonDirection(aTerms, isSet, aNbTerms, theSinTol, aDir))
  {
    case 0:
      theStatus = CSLib_Singular;
      break;
    case 1:
      theStatus = aFound;
      theNormal = aDir;
      break;
    default:
      theStatus = CSLib_InfinityOfSolutions;
      break;
  }
}

void CSLib::Normal(const Standard_Integer theMaxOrder, const TColgp_Array2OfVec& theDerNUV,
                   const Standard_Real theMagTol, const Standard_Real theU, const Standard_Real theV,
                   const Standard_Real theUmin, const Standard_Real theUmax, const Standard_Real theVmin,
                   const Standard_Real theVmax, CSLib_NormalStatus& theStatus, gp_Dir& theNormal,
                   Standard_Integer& theOrderU, Standard_Integer& theOrderV)
{
  // This status stands if the loop ends without meeting a derivative above theMagTol.
  theStatus = CSLib_Singular;
  for (Standard_Integer k = 0; k <= theMaxOrder; ++k)
  {
    // The scan runs along i + j = k with i rising, so a pure v derivative is preferred: if (0, 1)
    // and (1, 0) both count, the orders are (0, 1).
    Standard_Integer aFirst = -1;
    for (Standard_Integer i = 0; i <= k && aFirst < 0; ++i)
      if (theDerNUV.Value(i, k - i).Magnitude() > theMagTol)
        aFirst = i;
    if (aFirst < 0)
      continue;

    theOrderU = aFirst;
    theOrderV = k - aFirst;
    const gp_Vec& aLead = theDerNUV.Value(aFirst, k - aFirst);
    const gp_Dir  aDir(aLead);

    // The other terms of the same order must lie along the leading one.
    std::vector<Standard_Real> aDots(static_cast<size_t>(k) + 1, 0.0);
    // Each entry becomes the signed length of its term along aDir, negative when it points the
    // opposite way. Terms taken as null keep 0 and drop out of the sum below.
    for (Standard_Integer i = aFirst; i <= k; ++i)
    {
      const gp_Vec& aTerm = theDerNUV.Value(i, k - i);
      if (aTerm.Magnitude() <= theMagTol)
        continue;
      if (!isParallel(aLead, aTerm, theMagTol))
      {
        theStatus = CSLib_InfinityOfSolutions;
        return;
      }
      aDots[static_cast<size_t>(i)] = aTerm.XYZ().Dot(aDir.XYZ());
    }

    // The sense of V on moves (du, dv) into the larger part of the domain:
    // sample that quadrant and keep the sign of the strongest value of
    // sum C(k, i) du^i dv^(k - i) dots(i).
    const Standard_Real aSu      = (theUmax - theU) > (theU - theUmin) ? 1.0 : -1.0;
    const Standard_Real aSv      = (theVmax - theV) > (theV - theVmin) ? 1.0 : -1.0;
    // On the open quadrant the sum is a nonzero form of degree k, with at most k directions where
    // it vanishes, so 2k + 3 samples cannot all fall on its zeros.
    const int           aNbSteps = 2 * k + 3;
    Standard_Real       aBest    = 0.0;
    for (int s = 0; s < aNbSteps; ++s)
    {
      // The half step keeps the samples off both axes: k = 0 gives 15, 45 and 75 degrees, so
      // neither aDu nor aDv is zero.
      const Standard_Real anAngle = (s + 0.5) / aNbSteps * 0.5 * THE_PI;
      const Standard_Real aDu     = aSu * std::cos(anAngle);
      const Standard_Real aDv     = aSv * std::sin(anAngle);
      Standard_Real       aP      = 0.0;
      for (Standard_Integer i = aFirst; i <= k; ++i)
        aP += binomial(k, i) * std::pow(aDu, i) * std::pow(aDv, k - i) * aDots[static_cast<size_t>(i)];
      if (Abs(aP) > Abs(aBest))
        aBest = aP;
    }
    // If only (1, 0) counts at order 1 and theU = theUmax, aDu is negative in each sample, aBest
    // is negative and the normal is the reverse of that derivative.
    theNormal = aBest < 0.0 ? aDir.Reversed() : aDir;
    theStatus = CSLib_Defined;
    return;
  }
}

gp_Vec CSLib::DNNUV(const Standard_Integer theNu, const Standard_Integer theNv,
                    const TColgp_Array2OfVec& theDerSurf)
{
  gp_XYZ aRes;
  for (Standard_Integer i = 0; i <= theNu; ++i)
  {
    const Standard_Real aCu = binomial(theNu, i);
    for (Standard_Integer j = 0; j <= theNv; ++j)
    {
      // This is the Leibniz rule on D1U ^ D1V: (i, j) derivatives go to D1U and the rest to D1V,
      // hence the + 1 on one index of each. Order (1, 0) gives D1U ^ D2UV + D2U ^ D1V.
      const gp_XYZ aTerm = theDerSurf.Value(i + 1, j).XYZ().Crossed(theDerSurf.Value(theNu - i, theNv - j + 1).XYZ());
      aRes += aTerm * (aCu * binomial(theNv, j));
    }
  }
  return gp_Vec(aRes);
}

gp_Vec CSLib::DNNormal(const Standard_Integer theNu, const Standard_Integer theNv,
                       const TColgp_Array2OfVec& theDerNUV, const Standard_Integer theOrderU,
                       const Standard_Integer theOrderV)
{
  const Standard_Integer aRows = theNu + 1;
  const Standard_Integer aCols = theNv + 1;
  // The tables W, g and f share this row-by-row layout, so entry 0 is the value at the point
  // itself.
  const auto anAt = [aCols](const Standard_Integer i, const Standard_Integer j) {
    return static_cast<size_t>(i * aCols + j);
  };

  // W(i, j) = i! j! / ((i + Ou)! (j + Ov)!) DerNUV(i + Ou, j + Ov): the
  // derivatives of V with its leading factor divided out.
  std::vector<gp_XYZ> aW(static_cast<size_t>(aRows * aCols));
  // In one variable, V = 4u + 3u^2 with order 1 has derivatives 4 and 6; the factors 1 and 1/2
  // give 4 and 3, the value and slope of W = 4 + 3u.
  for (Standard_Integer i = 0; i < aRows; ++i)
    for (Standard_Integer j = 0; j < aCols; ++j)
      aW[anAt(i, j)] = theDerNUV.Value(i + theOrderU, j + theOrderV).XYZ()
                     * (factorialRatio(i, theOrderU) * factorialRatio(j, theOrderV));

  // g = W.W and its derivatives.
  std::vector<Standard_Real> aG(aW.size(), 0.0);
  for (Standard_Integer i = 0; i < aRows; ++i)
    for (Standard_Integer j = 0; j < aCols; ++j)
    {
      Standard_Real aSum = 0.0;
      for (Standard_Integer a = 0; a <= i; ++a)
        for (Standard_Integer b = 0; b <= j; ++b)
          aSum += binomial(i, a) * binomial(j, b) * aW[anAt(a, b)].Dot(aW[anAt(i - a, j - b)]);
      aG[anAt(i, j)] = aSum;
    }
  // The check must precede the recurrence, which takes 1 / sqrt(g) and divides by 2 g. The length
  // of W, not its square, is compared with the resolution.
  if (aG[0] <= 0.0 || std::sqrt(aG[0]) <= gp::Resolution())
    Standard_ConstructionError::Raise("");

  // f = g^(-1/2), from 2 g f' + g' f = 0 differentiated: along u for
  // i >= 1, along v for i = 0.
  std::vector<Standard_Real> aF(aW.size(), 0.0);
  aF[0] = 1.0 / std::sqrt(aG[0]);
  // Row by row order is required: each entry uses only f values from earlier rows or from earlier
  // columns of its own row.
  for (Standard_Integer i = 0; i < aRows; ++i)
    for (Standard_Integer j = 0; j < aCols; ++j)
    {
      if (i == 0 && j == 0)
        continue;
      Standard_Real aSum = 0.0;
      if (i >= 1)
      {
        for (Standard_Integer a = 0; a <= i - 1; ++a)
          for (Standard_Integer b = 0; b <= j; ++b)
          {
            const Standard_Real aC = binomial(i - 1, a) * binomial(j, b);
            // The term skipped at a = b = 0 is 2 g f(i, j), the unknown itself; it is solved for
            // after the sums.
            if (a != 0 || b != 0)
              aSum += aC * 2.0 * aG[anAt(a, b)] * aF[anAt(i - a, j - b)];
            aSum += aC * aG[anAt(a + 1, b)] * aF[anAt(i - 1 - a, j - b)];
          }
      }
      else
      {
        // The first row has no u derivative to lower, so the same recurrence runs on the v index.
        for (Standard_Integer b = 0; b <= j - 1; ++b)
        {
          const Standard_Real aC = binomial(j - 1, b);
          if (b != 0)
            aSum += aC * 2.0 * aG[anAt(0, b)] * aF[anAt(0, j - b)];
          aSum += aC * aG[anAt(0, b + 1)] * aF[anAt(0, j - 1 - b)];
        }
      }
      // With g = 4 and a first u derivative of 2, f(0, 0) = 0.5, the sum is 2 * 0.5 = 1 and f(1,
      // 0) = -1 / 8.
      aF[anAt(i, j)] = -aSum / (2.0 * aG[0]);
    }

  // n = W f.
  gp_XYZ aRes;
  // The Leibniz rule again, now on the product of W and f; order (0, 0) reduces to W / |W|.
  for (Standard_Integer a = 0; a <= theNu; ++a)
    for (Standard_Integer b = 0; b <= theNv; ++b)
      aRes += aW[anAt(a, b)] * (binomial(theNu, a) * binomial(theNv, b) * aF[anAt(theNu - a, theNv - b)]);
  return gp_Vec(aRes);
}
