#include <PLib_JacobiPolynomial.hxx>

#include <PLib.hxx>
#include <Standard_ConstructionError.hxx>

#include <algorithm>
#include <cmath>
#include <cstddef>

// With a = 2q the Jacobi polynomials P_m = P_m^(a, a) follow
//   P_0 = 1,  P_1 = (a + 1) t,
//   m (m + 2a) P_m = (m + a) [ (2m + 2a - 1) t P_(m-1) - (m + a - 1) P_(m-2) ],
// and  integral of (1 - t^2)^a P_m^2 = 2^(2a+1) G(m+a+1)^2 / ((2m+2a+1) G(m+2a+1) m!).

namespace
{
// The scales, power coefficients and maxima of F_k, k = 0..theWorkDegree.
// Each F_k depends on k and the constraint order only, so that the tables of
// a lower work degree are the first rows of these.
struct JacobiTables
{
  std::vector<double> myScale, myPower, myMax;
};

void computeTables(const int theWorkDegree, const int theConstraintOrder, JacobiTables& theT)
{
  const int    aW = theWorkDegree;
  const int    aQ = theConstraintOrder + 1;
  const double aA = 2.0 * aQ;
  const int    aFirst = 2 * aQ;

  theT.myScale.assign(static_cast<size_t>(aW) + 1, 0.0);
  theT.myPower.assign(static_cast<size_t>(aW + 1) * (aW + 1), 0.0);
  theT.myMax.assign(static_cast<size_t>(aW) + 1, 0.0);

  // Power coefficients of (1 - t^2)^q.
  std::vector<double> aWeight(static_cast<size_t>(2 * aQ) + 1, 0.0);
  for (int i = 0; i <= aQ; ++i)
    aWeight[2 * i] = ((i % 2) != 0 ? -1.0 : 1.0) * PLib::Bin(aQ, i);

  // Unscaled Jacobi polynomials in the power basis, then F_k.
  const int           aNbJ = aW - aFirst + 1;
  std::vector<double> aPrev2(static_cast<size_t>(aW) + 1, 0.0), aPrev1(aPrev2), aCur(aPrev2);
  for (int m = 0; m < aNbJ; ++m)
  {
    std::fill(aCur.begin(), aCur.end(), 0.0);
    if (m == 0)
      aCur[0] = 1.0;
    else if (m == 1)
      aCur[1] = aA + 1.0;
    else
    {
      const double aF = (m + aA) / (m * (m + 2.0 * aA));
      for (int j = 0; j <= m; ++j)
      {
        double aVal = 0.0;
        if (j >= 1)
          aVal += (2.0 * m + 2.0 * aA - 1.0) * aPrev1[j - 1];
        aVal -= (m + aA - 1.0) * aPrev2[j];
        aCur[j] = aF * aVal;
      }
    }
    const double aNorm = std::pow(2.0, 2.0 * aA + 1.0) * std::exp(2.0 * std::lgamma(m + aA + 1.0)
                                                                  - std::lgamma(m + 2.0 * aA + 1.0)
                                                                  - std::lgamma(m + 1.0))
                         / (2.0 * m + 2.0 * aA + 1.0);
    const int aK  = aFirst + m;
    theT.myScale[aK]   = 1.0 / std::sqrt(aNorm);
    double* aRow = &theT.myPower[static_cast<size_t>(aK) * (aW + 1)];
    for (int i = 0; i <= 2 * aQ; ++i)
      for (int j = 0; j <= m; ++j)
        aRow[i + j] += aWeight[i] * aCur[j] * theT.myScale[aK];
    aPrev2.swap(aPrev1);
    aPrev1.swap(aCur);
  }

  // Maxima: the largest |F_k| on the grid t_s = -1 + 2 s / N, s = 0..N,
  // raised by 0.1%.  Only values are needed, so the recurrence runs over all
  // the samples at once, one degree after the other, with the operations of
  // Evaluate in the same order (the same values, at a small fraction of the
  // cost of N calls of Evaluate).
  // - F_k(-t) = (-1)^k F_k(t) holds in floating point too: the weight's
  //   Horner scheme (odd coefficients zero) and the recurrence only flip
  //   signs when t does, and rounding is symmetric.  A sample t < 0 that is
  //   exactly minus its mirror sample adds nothing and is skipped.
  // - max |S w P| = S max |w P| for a scale S > 0, rounding being monotone.
  if (aNbJ > 0)
  {
    const int           aNbSample = 4000;
    std::vector<double> aT;
    aT.reserve(static_cast<size_t>(aNbSample) + 4);
    for (int s = 0; s <= aNbSample; ++s)
    {
      const double aU = -1.0 + 2.0 * s / aNbSample;
      if (2 * s >= aNbSample || aU != -(-1.0 + 2.0 * (aNbSample - s) / aNbSample))
        aT.push_back(aU);
    }
    // Padding to a multiple of 4 (four running maxima below) with weight 0.
    const size_t aNbT = aT.size();
    aT.resize((aNbT + 3) / 4 * 4, 0.0);
    std::vector<double> aWt(aT.size(), aWeight[static_cast<size_t>(2 * aQ)]);
    for (int i = 2 * aQ - 1; i >= 0; --i)
      for (size_t s = 0; s < aNbT; ++s)
        aWt[s] = aWt[s] * aT[s] + aWeight[static_cast<size_t>(i)];
    std::fill(aWt.begin() + static_cast<std::ptrdiff_t>(aNbT), aWt.end(), 0.0);
    const size_t        aLen = aT.size();
    std::vector<double> aPm2(aLen, 1.0), aPm1(aLen, 0.0);
    for (int m = 0; m < aNbJ; ++m)
    {
      // P_m = CA t P_(m-1) - CB P_(m-2), overwriting P_(m-2); P_0 = 1 and
      // P_1 = (a + 1) t come out exactly with P_(-1) = 0 and P_(-2) = 1.
      double aCA = 0.0, aCB = -1.0;
      if (m == 1)
      {
        aCA = aA + 1.0;
        aCB = 0.0;
      }
      else if (m >= 2)
      {
        const double aF = (m + aA) / (m * (m + 2.0 * aA));
        aCA             = aF * (2.0 * m + 2.0 * aA - 1.0);
        aCB             = aF * (m + aA - 1.0);
      }
      double* const       aCur  = aPm2.data();
      const double* const aPrev = aPm1.data();
      double              aMax0 = 0.0, aMax1 = 0.0, aMax2 = 0.0, aMax3 = 0.0;
      for (size_t i = 0; i < aLen; i += 4)
      {
        const double aV0 = aCA * (aT[i] * aPrev[i]) - aCB * aCur[i];
        const double aV1 = aCA * (aT[i + 1] * aPrev[i + 1]) - aCB * aCur[i + 1];
        const double aV2 = aCA * (aT[i + 2] * aPrev[i + 2]) - aCB * aCur[i + 2];
        const double aV3 = aCA * (aT[i + 3] * aPrev[i + 3]) - aCB * aCur[i + 3];
        aCur[i]          = aV0;
        aCur[i + 1]      = aV1;
        aCur[i + 2]      = aV2;
        aCur[i + 3]      = aV3;
        aMax0            = std::max(aMax0, std::fabs(aWt[i] * aV0));
        aMax1            = std::max(aMax1, std::fabs(aWt[i + 1] * aV1));
        aMax2            = std::max(aMax2, std::fabs(aWt[i + 2] * aV2));
        aMax3            = std::max(aMax3, std::fabs(aWt[i + 3] * aV3));
      }
      aPm2.swap(aPm1);
      const double aM = std::max(std::max(aMax0, aMax1), std::max(aMax2, aMax3));
      theT.myMax[static_cast<size_t>(aFirst + m)] = theT.myScale[static_cast<size_t>(aFirst + m)] * aM * 1.001;
    }
  }
}

// The work degree whose tables are made once per constraint order; the
// approximations ask for this much at the most.
constexpr int THE_TABLED_DEGREE = 30;

const JacobiTables& tabledFor(const int theConstraintOrder)
{
  static const JacobiTables THE_TABLES[3] = {
    [] { JacobiTables aT; computeTables(THE_TABLED_DEGREE, 0, aT); return aT; }(),
    [] { JacobiTables aT; computeTables(THE_TABLED_DEGREE, 1, aT); return aT; }(),
    [] { JacobiTables aT; computeTables(THE_TABLED_DEGREE, 2, aT); return aT; }(),
  };
  return THE_TABLES[theConstraintOrder];
}
} // namespace

PLib_JacobiPolynomial::PLib_JacobiPolynomial(const Standard_Integer theWorkDegree,
                                             const Standard_Integer theConstraintOrder)
    : myWorkDegree(theWorkDegree), myNivConstr(theConstraintOrder)
{
  if (theConstraintOrder < 0 || theConstraintOrder > 2 || theWorkDegree < 2 * theConstraintOrder + 1)
    Standard_ConstructionError::Raise("PLib_JacobiPolynomial");
  if (theWorkDegree > THE_TABLED_DEGREE)
  {
    JacobiTables aT;
    computeTables(theWorkDegree, theConstraintOrder, aT);
    myScale.swap(aT.myScale);
    myPower.swap(aT.myPower);
    myMax.swap(aT.myMax);
    return;
  }
  const JacobiTables& aT = tabledFor(theConstraintOrder);
  const size_t        aN = static_cast<size_t>(theWorkDegree) + 1, aStride = THE_TABLED_DEGREE + 1;
  myScale.assign(aT.myScale.begin(), aT.myScale.begin() + static_cast<std::ptrdiff_t>(aN));
  myMax.assign(aT.myMax.begin(), aT.myMax.begin() + static_cast<std::ptrdiff_t>(aN));
  myPower.resize(aN * aN);
  for (size_t k = 0; k < aN; ++k)
    std::copy_n(aT.myPower.begin() + static_cast<std::ptrdiff_t>(k * aStride), aN,
                myPower.begin() + static_cast<std::ptrdiff_t>(k * aN));
}

//=================================================================================================

void PLib_JacobiPolynomial::Evaluate(const Standard_Real theU, const Standard_Integer theOrder,
                                     Standard_Real* const theValues[4], const Standard_Integer theOffset) const
{
  const int    aQ     = myNivConstr + 1;
  const double aA     = 2.0 * aQ;
  const int    aFirst = 2 * aQ;
  const int    aNbJ   = myWorkDegree - aFirst + 1;
  const int    aOrder = theOrder < 0 ? 0 : (theOrder > 3 ? 3 : theOrder);
  if (aNbJ <= 0)
    return;

  // Derivatives 0..3 of the weight w = (1 - t^2)^q at theU.
  double aW[4] = {0.0, 0.0, 0.0, 0.0};
  {
    double aCoef[7] = {0, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i <= aQ; ++i)
      aCoef[2 * i] = ((i % 2) != 0 ? -1.0 : 1.0) * PLib::Bin(aQ, i);
    PLib::EvalPolynomial(theU, 3, 2 * aQ, 1, aCoef[0], aW[0]);
  }

  // The recurrence and its derivatives: with P_m = A t P_(m-1) - B P_(m-2),
  //   P_m^(r) = A (r P_(m-1)^(r-1) + t P_(m-1)^(r)) - B P_(m-2)^(r).
  double aP2[4] = {0.0, 0.0, 0.0, 0.0}; // P_(m-2)
  double aP1[4] = {0.0, 0.0, 0.0, 0.0}; // P_(m-1)
  double aP[4]  = {0.0, 0.0, 0.0, 0.0};
  for (int m = 0; m < aNbJ; ++m)
  {
    if (m == 0)
    {
      aP[0] = 1.0;
      aP[1] = aP[2] = aP[3] = 0.0;
    }
    else if (m == 1)
    {
      aP[0] = (aA + 1.0) * theU;
      aP[1] = aA + 1.0;
      aP[2] = aP[3] = 0.0;
    }
    else
    {
      const double aF  = (m + aA) / (m * (m + 2.0 * aA));
      const double aCA = aF * (2.0 * m + 2.0 * aA - 1.0);
      const double aCB = aF * (m + aA - 1.0);
      for (int r = 0; r <= 3; ++r)
        aP[r] = aCA * ((r > 0 ? r * aP1[r - 1] : 0.0) + theU * aP1[r]) - aCB * aP2[r];
    }
    const double aS = myScale[aFirst + m];
    // Leibniz: F^(r) = sum_s C(r, s) w^(s) P^(r-s).
    for (int r = 0; r <= aOrder; ++r)
    {
      double aSum = 0.0;
      for (int s = 0; s <= r; ++s)
        aSum += PLib::Bin(r, s) * aW[s] * aP[r - s];
      theValues[r][theOffset + m] = aS * aSum;
    }
    for (int r = 0; r <= 3; ++r)
    {
      aP2[r] = aP1[r];
      aP1[r] = aP[r];
    }
  }
}
