#include <AdvApp2Var_ApproxF2var.hxx>

#include <AdvApp2Var_Data.hxx>
#include <AdvApp2Var_MathBase.hxx>

namespace
{
const int THE_NB_RULES             = 9;
const int THE_RULES[THE_NB_RULES]  = {8, 10, 15, 20, 25, 30, 40, 50, 61};

// Main and zero-node sections of the weighted basis table of order q.
void weightedBasis(const int q, const double*& theMain, const double*& theZero)
{
  switch (q)
  {
    case -1:
      theMain = AdvApp2Var_Data::Getmmapgss().gslxjs;
      theZero = AdvApp2Var_Data::Getmmapgss().gsl0js;
      break;
    case 0:
      theMain = AdvApp2Var_Data::Getmmapgs0().gslxj0;
      theZero = AdvApp2Var_Data::Getmmapgs0().gsl0j0;
      break;
    case 1:
      theMain = AdvApp2Var_Data::Getmmapgs1().gslxj1;
      theZero = AdvApp2Var_Data::Getmmapgs1().gsl0j1;
      break;
    default:
      theMain = AdvApp2Var_Data::Getmmapgs2().gslxj2;
      theZero = AdvApp2Var_Data::Getmmapgs2().gsl0j2;
      break;
  }
}
} // namespace

int AdvApp2Var_ApproxF2var::mma2roo_(int* NbPntU, int* NbPntV, double* UR, double* VR)
{
  int*    aCounts[2] = {NbPntU, NbPntV};
  double* aRoots[2]  = {UR, VR};
  for (int aDir = 0; aDir < 2; ++aDir)
  {
    const int n = *aCounts[aDir];
    double*   R = aRoots[aDir];
    AdvApp2Var_MathBase::mmrtptt_(aCounts[aDir], R + (n + 1) / 2);
    for (int i = 1; i <= n / 2; ++i)
    {
      R[i - 1] = -R[n - i];
    }
    if (n % 2 == 1)
    {
      R[n / 2] = 0.0;
    }
  }
  return 0;
}

int AdvApp2Var_ApproxF2var::mmapptt_(const int* M, const int* N, const int* q, double* G, int* code)
{
  *code        = 0;
  int aRule    = -1;
  for (int r = 0; r < THE_NB_RULES; ++r)
  {
    if (THE_RULES[r] == *N)
    {
      aRule = r;
    }
  }
  if (aRule < 0)
  {
    *code = 11;
    return 0;
  }
  if (*q < -1 || *q > 2)
  {
    *code = 21;
    return 0;
  }
  const int c = 2 * *q + 2;
  if (*M < c || *M >= *N)
  {
    *code = 31;
    return 0;
  }
  const double* aMain = nullptr;
  const double* aZero = nullptr;
  weightedBasis(*q, aMain, aZero);
  const int aHalf = *N / 2;
  int       anOffset = 0;
  for (int r = 0; r < aRule; ++r)
  {
    anOffset += (THE_RULES[r] / 2) * (THE_RULES[r] - c);
  }
  const int aLd = aHalf + 1;
  for (int k = 0; k <= *M - c; ++k)
  {
    for (int i = 1; i <= aHalf; ++i)
    {
      G[i + aLd * k] = aMain[anOffset + aHalf * k + i - 1];
    }
  }
  if (*N % 2 == 1)
  {
    int e = 1;
    if (*N == 25)
    {
      e = (14 - c) / 2 + 2;
    }
    else if (*N == 61)
    {
      e = (14 - c) / 2 + 2 + (24 - c) / 2 + 1;
    }
    for (int k = 0; k <= *M - c; ++k)
    {
      G[aLd * k] = (k % 2 == 0) ? aZero[e - 1 + k / 2] : 0.0;
    }
  }
  return 0;
}

int AdvApp2Var_ApproxF2var::mma2jmx_(const int* M, const int* q, double* X)
{
  if (*q < -1 || *q > 2)
  {
    return 0;
  }
  const int n = *M - 2 * *q - 2;
  for (int k = 0; k <= n; ++k)
  {
    X[k] = AdvApp2Var_MathBase::BasisMaximum(*q, k);
  }
  return 0;
}

int AdvApp2Var_ApproxF2var::mma1her_(const int* q, double* H, int* code)
{
  *code = 0;
  if (*q < 0 || *q > 2)
  {
    *code = 1;
    return 0;
  }
  // Each function by Hermite interpolation of its own end conditions.
  const int c = 2 * *q + 2;
  for (int s = 1; s <= 2; ++s)
  {
    for (int d = 0; d <= *q; ++d)
    {
      double aConditions[6] = {0, 0, 0, 0, 0, 0}, W[12], X[3], aCoeff[6];
      aConditions[(s - 1) + 2 * d] = 1.0;
      int aOne = 1, aLd = c, anOrder = *q, aCode = 0;
      AdvApp2Var_MathBase::mmcvctx_(&aOne, &aLd, &anOrder, aConditions, aCoeff, W, X, &aCode);
      if (aCode > 0)
      {
        *code = 1;
        return 0;
      }
      for (int m = 1; m <= c; ++m)
      {
        H[(m - 1) + c * ((s - 1) + 2 * d)] = aCoeff[m - 1];
      }
    }
  }
  return 0;
}
