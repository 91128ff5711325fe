#include <PLib_JacobiPolynomial.hxx>

#include <PLib.hxx>
#include <Standard_ConstructionError.hxx>

#include <algorithm>
#include <cmath>

// With a = 2q the Jacobi polynomials P_m = P_m^(a, a) follow
//   P_0 = 1,  P_1 = (a + 1) t,
//   m (m + 2a) P_m = (m + a) [ (2m + 2a - 1) t P_(m-1) - (m + a - 1) P_(m-2) ],
// and  integral of (1 - t^2)^a P_m^2 = 2^(2a+1) G(m+a+1)^2 / ((2m+2a+1) G(m+2a+1) m!).

PLib_JacobiPolynomial::PLib_JacobiPolynomial(const Standard_Integer theWorkDegree,
                                             const Standard_Integer theConstraintOrder)
    : myWorkDegree(theWorkDegree), myNivConstr(theConstraintOrder)
{
  if (theConstraintOrder < 0 || theConstraintOrder > 2 || theWorkDegree < 2 * theConstraintOrder + 1)
    Standard_ConstructionError::Raise("PLib_JacobiPolynomial");
  const int    aW = theWorkDegree;
  const int    aQ = theConstraintOrder + 1;
  const double aA = 2.0 * aQ;
  const int    aFirst = 2 * aQ;

  myScale.assign(static_cast<size_t>(aW) + 1, 0.0);
  myPower.assign(static_cast<size_t>(aW + 1) * (aW + 1), 0.0);
  myMax.assign(static_cast<size_t>(aW) + 1, 0.0);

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
    myScale[aK]   = 1.0 / std::sqrt(aNorm);
    double* aRow = &myPower[static_cast<size_t>(aK) * (aW + 1)];
    for (int i = 0; i <= 2 * aQ; ++i)
      for (int j = 0; j <= m; ++j)
        aRow[i + j] += aWeight[i] * aCur[j] * myScale[aK];
    aPrev2.swap(aPrev1);
    aPrev1.swap(aCur);
  }

  // Maxima by dense sampling, padded to stay above the true maxima.
  if (aNbJ > 0)
  {
    std::vector<double> aVal(static_cast<size_t>(aW) + 1, 0.0);
    double* const       aTab[4] = {aVal.data(), nullptr, nullptr, nullptr};
    const int           aNbSample = 4000;
    for (int s = 0; s <= aNbSample; ++s)
    {
      const double aT = -1.0 + 2.0 * s / aNbSample;
      Evaluate(aT, 0, aTab, 0);
      for (int m = 0; m < aNbJ; ++m)
        myMax[aFirst + m] = std::fmax(myMax[aFirst + m], std::fabs(aVal[m]));
    }
    for (int k = aFirst; k <= aW; ++k)
      myMax[k] *= 1.001;
  }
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
