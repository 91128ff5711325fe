#include <AdvApp2Var_MathBase.hxx>

#include <AdvApp2Var_SysBase.hxx>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace
{
// The precision block.
struct PrecisionBlock
{
  double eps1, eps2, eps3, eps4;
  int    niter1, niter2;
};

PrecisionBlock THE_PRECISION = {1.0e-9, 1.0e-8, 1.0e-9, 1.0e-4, 8, 40};

// Sets the defaults when the library is loaded.
const bool THE_PRECISION_SET = []() {
  double anEps1 = 1.0e-9, anEps2 = 1.0e-8, anEps3 = 1.0e-9, anEps4 = 1.0e-4;
  int    anIter1 = 8, anIter2 = 40;
  AdvApp2Var_MathBase::mmwprcs_(&anEps1, &anEps2, &anEps3, &anEps4, &anIter1, &anIter2);
  return true;
}();

// Overlap-safe move of n doubles.
void moveDoubles(const double* theFrom, double* theTo, const long n)
{
  if (n > 0 && theFrom != theTo)
  {
    std::memmove(theTo, theFrom, static_cast<std::size_t>(n) * sizeof(double));
  }
}

void swapColumns(double* t, const int r, const int a, const int b)
{
  double* aColA = t + static_cast<long>(a - 1) * r;
  double* aColB = t + static_cast<long>(b - 1) * r;
  for (int i = 0; i < r; ++i)
  {
    const double aTmp = aColA[i];
    aColA[i]          = aColB[i];
    aColB[i]          = aTmp;
  }
}

// Gauss elimination on the augmented matrix E(n + N, n) stored by equations
// (column j is equation j); the solution goes to X(L, N).  Code 1 when no
// pivot exceeds eps at some step.
void mmrslw(const int L, const int n, const int N, const double eps, double* E, double* X, int& code)
{
  code         = 0;
  const int aLd = n + N;
  auto      e   = [E, aLd](const int i, const int j) -> double& { return E[(i - 1) + static_cast<long>(aLd) * (j - 1)]; };
  for (int k = 1; k <= n; ++k)
  {
    double aPivot = eps;
    int    aRow   = 0;
    for (int j = k; j <= n; ++j)
    {
      if (std::fabs(e(k, j)) > aPivot)
      {
        aPivot = std::fabs(e(k, j));
        aRow   = j;
      }
    }
    if (aRow == 0)
    {
      code = 1;
      return;
    }
    if (aRow != k)
    {
      for (int i = k; i <= aLd; ++i)
      {
        const double aTmp = e(i, k);
        e(i, k)           = e(i, aRow);
        e(i, aRow)        = aTmp;
      }
    }
    const double r = -e(k, k);
    for (int j = k + 1; j <= n; ++j)
    {
      const double f = e(k, j) / r;
      for (int i = k + 1; i <= aLd; ++i)
      {
        e(i, j) += f * e(i, k);
      }
    }
  }
  for (int k = n; k >= 1; --k)
  {
    for (int d = 1; d <= N; ++d)
    {
      double aSum = e(n + d, k);
      for (int i = k + 1; i <= n; ++i)
      {
        aSum -= e(i, k) * X[(i - 1) + static_cast<long>(L) * (d - 1)];
      }
      X[(k - 1) + static_cast<long>(L) * (d - 1)] = aSum / e(k, k);
    }
  }
}

// Profile storage: P(1, i) stored entries left of the diagonal of row i,
// P(2, i) position (from 1) of the diagonal entry; entry (i, j) at
// P(2, i) - (i - j).
struct Profile
{
  const int* P;
  int        width(const int i) const { return P[2 * (i - 1)]; }
  int        diagonal(const int i) const { return P[2 * (i - 1) + 1]; }
  int        entry(const int i, const int j) const { return diagonal(i) - (i - j); }
};

// Cholesky factor C of the profile matrix A (same profile): code 1 when a
// diagonal value before its square root is below 1e-32.
void mmchole(const int n, const double* A, const int* P, const int* Q, double* C, int& code)
{
  code = 0;
  const Profile aProf{P};
  for (int i = 1; i <= n; ++i)
  {
    double d = A[aProf.diagonal(i) - 1];
    for (int j = i - aProf.width(i); j < i; ++j)
    {
      const double c = C[aProf.entry(i, j) - 1];
      d -= c * c;
    }
    if (d < 1.0e-32)
    {
      code = 1;
      return;
    }
    const double aDiag       = std::sqrt(d);
    C[aProf.diagonal(i) - 1] = aDiag;
    int p                    = aProf.diagonal(i);
    int k                    = 0;
    while ((k = Q[p - 1]) > 0)
    {
      p             = aProf.entry(k, i);
      const int j0  = std::max(k - aProf.width(k), i - aProf.width(i));
      double    aSum = A[p - 1];
      for (int j = j0; j <= i - 1; ++j)
      {
        aSum -= C[aProf.entry(k, j) - 1] * C[aProf.entry(i, j) - 1];
      }
      C[p - 1] = aSum / aDiag;
    }
  }
}

// Solves C C^T x = b for the profile factor C.
void mmrslss(const int n, const double* C, const int* P, const int* Q, const double* b, double* x)
{
  const Profile aProf{P};
  for (int i = 1; i <= n; ++i)
  {
    double aSum = b[i - 1];
    for (int j = i - aProf.width(i); j < i; ++j)
    {
      aSum -= C[aProf.entry(i, j) - 1] * x[j - 1];
    }
    x[i - 1] = aSum / C[aProf.diagonal(i) - 1];
  }
  for (int i = n; i >= 1; --i)
  {
    double s = 0.0;
    int    k = Q[aProf.diagonal(i) - 1];
    while (k > 0)
    {
      const int p = aProf.entry(k, i);
      s += C[p - 1] * x[k - 1];
      k = Q[p - 1];
    }
    x[i - 1] = (x[i - 1] - s) / C[aProf.diagonal(i) - 1];
  }
}

// Row-compressed matrix: R(1, i) stored values, R(2, i) position (from 1) of
// the last one, R(3, i) column of the first one.
struct Compressed
{
  const int* R;
  int        count(const int i) const { return R[3 * (i - 1)]; }
  int        last(const int i) const { return R[3 * (i - 1) + 1]; }
  int        firstColumn(const int i) const { return R[3 * (i - 1) + 2]; }
  int        entry(const int i, const int j) const { return last(i) - count(i) + (j - firstColumn(i)) + 1; }
};

// w(1..m) := 0, then w(i) := row i of G times v for i = first..m.
void mmatvec(const int m, const int* R, const double* g, const double* v, const int first, double* w)
{
  const Compressed aG{R};
  for (int i = 0; i < m; ++i)
  {
    w[i] = 0.0;
  }
  for (int i = first; i <= m; ++i)
  {
    double aSum = 0.0;
    for (int j = aG.firstColumn(i); j < aG.firstColumn(i) + aG.count(i); ++j)
    {
      aSum += g[aG.entry(i, j) - 1] * v[j - 1];
    }
    w[i - 1] = aSum;
  }
}

// w := G^T v.
void mmtmave(const int m, const int n, const int* R, const double* g, const double* v, double* w)
{
  const Compressed aG{R};
  for (int i = 1; i <= n; ++i)
  {
    double aSum = 0.0;
    for (int j = 1; j <= m; ++j)
    {
      if (i >= aG.firstColumn(j) && i < aG.firstColumn(j) + aG.count(j))
      {
        aSum += g[aG.entry(j, i) - 1] * v[j - 1];
      }
    }
    w[i - 1] = aSum;
  }
}
} // namespace

void AdvApp2Var_MathBase::mmwprcs_(double* eps1, double* eps2, double* eps3, double* eps4, int* niter1, int* niter2)
{
  THE_PRECISION.eps1   = *eps1;
  THE_PRECISION.eps2   = *eps2;
  THE_PRECISION.eps3   = *eps3;
  THE_PRECISION.eps4   = *eps4;
  THE_PRECISION.niter1 = *niter1;
  THE_PRECISION.niter2 = *niter2;
}

int AdvApp2Var_MathBase::mmeps1_(double* eps)
{
  (void)THE_PRECISION_SET;
  *eps = THE_PRECISION.eps1;
  return 0;
}

int AdvApp2Var_MathBase::mmveps3_(double* eps)
{
  *eps = THE_PRECISION.eps3;
  return 0;
}

double AdvApp2Var_MathBase::mzsnorm_(int* n, double* v)
{
  if (*n < 1)
  {
    return 0.0;
  }
  int r = 0;
  for (int i = 1; i < *n; ++i)
  {
    if (std::fabs(v[r]) < std::fabs(v[i]))
    {
      r = i;
    }
  }
  const double aLargest = std::fabs(v[r]);
  double       aSum     = 0.0;
  if (aLargest < 1.0)
  {
    for (int i = 0; i < *n; ++i)
    {
      aSum += v[i] * v[i];
    }
    return std::sqrt(aSum);
  }
  for (int i = 0; i < *n; ++i)
  {
    if (i == r)
    {
      aSum += 1.0;
    }
    else
    {
      const double q = v[i] / v[r];
      aSum += q * q;
    }
  }
  return aLargest * std::sqrt(aSum);
}

double AdvApp2Var_MathBase::msc_(int* n, double* x, double* y)
{
  double aSum = 0.0;
  for (int i = 0; i < *n; ++i)
  {
    aSum += x[i] * y[i];
  }
  return aSum;
}

int AdvApp2Var_MathBase::mdsptpt_(int* n, double* p1, double* p2, double* dist)
{
  const int           aCount = *n > 0 ? *n : 0;
  double              aBuffer[100];
  std::vector<double> aLarge;
  double*             aDiff = aBuffer;
  if (aCount > 100)
  {
    aLarge.resize(static_cast<std::size_t>(aCount));
    aDiff = aLarge.data();
  }
  for (int i = 0; i < aCount; ++i)
  {
    aDiff[i] = p2[i] - p1[i];
  }
  int aN = aCount;
  *dist  = mzsnorm_(&aN, aDiff);
  return 0;
}

double AdvApp2Var_MathBase::pow__di(double* x, int* e)
{
  const int aPower = *e < 0 ? -*e : *e;
  double    aValue = 1.0;
  for (int i = 0; i < aPower; ++i)
  {
    aValue *= *x;
  }
  return *e < 0 ? 1.0 / aValue : aValue;
}

int AdvApp2Var_MathBase::pow__ii(int* b, int* e)
{
  const int aPower = *e < 0 ? -*e : *e;
  int       aValue = 1;
  for (int i = 0; i < aPower; ++i)
  {
    aValue *= *b;
  }
  return *e < 0 ? 1 / aValue : aValue;
}

int AdvApp2Var_MathBase::mmunivt_(int* n, double* v, double* u, double* eps, int* code)
{
  *code   = 0;
  int aDigits = 0;
  AdvApp2Var_SysBase::maovsr8_(&aDigits);
  double aZero = *eps;
  if (*eps <= 0.0)
  {
    double aTen = 10.0;
    int    aExp = -aDigits;
    aZero       = pow__di(&aTen, &aExp);
  }
  const double s = mzsnorm_(n, v);
  if (s <= aZero)
  {
    for (int i = 0; i < *n; ++i)
    {
      u[i] = 0.0;
    }
    *code = 101;
    return 0;
  }
  double aTen       = 10.0;
  int    aQuotient  = (-aDigits - 1) / 2;
  const double c    = pow__di(&aTen, &aQuotient);
  int          aBelow = 0, aLast = -1;
  for (int i = 0; i < *n; ++i)
  {
    u[i] = v[i] / s;
    if (std::fabs(u[i]) <= c)
    {
      ++aBelow;
    }
    else
    {
      aLast = i;
    }
  }
  if (aBelow == *n - 1 && aLast >= 0)
  {
    const double aSign = u[aLast] > 0.0 ? 1.0 : -1.0;
    for (int i = 0; i < *n; ++i)
    {
      u[i] = 0.0;
    }
    u[aLast] = aSign;
  }
  return 0;
}

int AdvApp2Var_MathBase::mmvncol_(int* n, double* v, double* w, int* code)
{
  *code = 0;
  if (*n < 2 || *n > 3)
  {
    *code = 1;
    return 0;
  }
  double a[3] = {0.0, 0.0, 0.0};
  bool   aZero = true;
  for (int i = 0; i < *n; ++i)
  {
    a[i] = v[i];
    aZero = aZero && v[i] == 0.0;
  }
  if (aZero)
  {
    *code = 1;
    return 0;
  }
  double b[3] = {a[0], a[1], a[2]};
  for (int i = 0; i < 3; ++i)
  {
    b[i] += 1.0;
    const double c0 = a[1] * b[2] - a[2] * b[1];
    const double c1 = a[2] * b[0] - a[0] * b[2];
    const double c2 = a[0] * b[1] - a[1] * b[0];
    if (c0 != 0.0 || c1 != 0.0 || c2 != 0.0)
    {
      for (int d = 0; d < *n; ++d)
      {
        w[d] = b[d];
      }
      return 0;
    }
  }
  *code = 1;
  return 0;
}

int AdvApp2Var_MathBase::mmfmca9_(int* L1, int* M1, int*, int* K1, int* K2, int* N, double* src, double* dst)
{
  // Ascending order with overlap-safe moves: every element moves to a place
  // at or below its own, so the packing may be done in place.
  const long l1 = *L1, m1 = *M1, k1 = *K1, k2 = *K2, aN = *N;
  if (l1 == k1 && m1 == k2)
  {
    moveDoubles(src, dst, k1 * k2 * aN);
  }
  else if (l1 == k1)
  {
    for (long k = 0; k < aN; ++k)
    {
      moveDoubles(src + k * l1 * m1, dst + k * k1 * k2, k1 * k2);
    }
  }
  else
  {
    for (long k = 0; k < aN; ++k)
    {
      for (long j = 0; j < k2; ++j)
      {
        for (long i = 0; i < k1; ++i)
        {
          dst[i + k1 * (j + k2 * k)] = src[i + l1 * (j + m1 * k)];
        }
      }
    }
  }
  return 0;
}

int AdvApp2Var_MathBase::mmfmca8_(const int* N, const int* K1, const int* K2, const int* L1, const int* L2,
                                  const int*, double* src, double* dst)
{
  // Descending order with overlap-safe moves: the spreading may be done in place.
  const long aN = *N, k1 = *K1, k2 = *K2, l1 = *L1, l2 = *L2;
  if (l1 == aN && l2 == k1)
  {
    moveDoubles(src, dst, aN * k1 * k2);
  }
  else if (l1 == aN)
  {
    for (long k = k2 - 1; k >= 0; --k)
    {
      moveDoubles(src + k * aN * k1, dst + k * l1 * l2, aN * k1);
    }
  }
  else
  {
    for (long k = k2 - 1; k >= 0; --k)
    {
      for (long j = k1 - 1; j >= 0; --j)
      {
        for (long i = aN - 1; i >= 0; --i)
        {
          dst[i + l1 * (j + l2 * k)] = src[i + aN * (j + k1 * k)];
        }
      }
    }
  }
  return 0;
}

int AdvApp2Var_MathBase::mmfmcb5_(int* dir, int* L1, int* M1, double* c1, int* K, int* M2, int* N, double* c2,
                                  int* code)
{
  if (*L1 < *N || *M1 < *K || *M2 < *K)
  {
    *code = 3119;
    return 0;
  }
  const long l1 = *L1, m2 = *M2;
  if (*N == 1 && *M1 == *M2)
  {
    if (*dir == 1)
    {
      for (long j = 0; j < m2; ++j)
      {
        c2[j] = c1[j * l1];
      }
    }
    else if (*dir == -1)
    {
      for (long j = 0; j < m2; ++j)
      {
        c1[j * l1] = c2[j];
      }
    }
    *code = -3136;
    return 0;
  }
  *code = 0;
  if (*dir != 1 && *dir != -1)
  {
    *code = 3164;
    return 0;
  }
  for (long i = 0; i < *N; ++i)
  {
    for (long j = 0; j < *K; ++j)
    {
      if (*dir == 1)
      {
        c2[j + m2 * i] = c1[i + l1 * j];
      }
      else
      {
        c1[i + l1 * j] = c2[j + m2 * i];
      }
    }
  }
  return 0;
}

int AdvApp2Var_MathBase::mmfmtb1_(int* L1, double* t1, int* I1, int* J1, int* L2, double* t2, int* I2, int* J2,
                                  int* code)
{
  *code = 0;
  if (*L1 < *I1 || *L2 < *J1)
  {
    *code = 1;
    return 0;
  }
  const long          l1 = *L1, l2 = *L2, i1 = *I1 > 0 ? *I1 : 0, j1 = *J1 > 0 ? *J1 : 0;
  std::vector<double> aScratch(static_cast<std::size_t>(l2 * i1), 0.0);
  for (long i = 0; i < i1; ++i)
  {
    for (long j = 0; j < j1; ++j)
    {
      aScratch[j + l2 * i] = t1[i + l1 * j];
    }
  }
  moveDoubles(aScratch.data(), t2, l2 * i1);
  *I2 = *J1;
  *J2 = *I1;
  return 0;
}

int AdvApp2Var_MathBase::mmcvinv_(int* L, int* K, int* N, double* src, double* dst)
{
  const long l = *L, k = *K;
  for (long i = 0; i < k; ++i)
  {
    for (long d = 0; d < *N; ++d)
    {
      dst[d + l * i] = src[i + k * d];
    }
  }
  return 0;
}

int AdvApp2Var_MathBase::mmapcmp_(int* N, int* L, int* K, double* src, double* dst)
{
  const long l = *L, h = (*K - 1) / 2 + 1;
  for (long d = 0; d < *N; ++d)
  {
    for (long j = 0; j <= (*K - 1) / 2; ++j)
    {
      dst[j + h * (2 * d)] = src[2 * j + l * d];
    }
    if (*K > 1)
    {
      for (long j = 0; j <= (*K - 2) / 2; ++j)
      {
        dst[j + h * (2 * d + 1)] = src[2 * j + 1 + l * d];
      }
    }
  }
  return 0;
}

int AdvApp2Var_MathBase::mmbulld_(int* m, int* r, double* t, int* key)
{
  const int aRows = *r;
  auto      keyOf = [t, aRows, key](const int j) { return t[(*key - 1) + static_cast<long>(aRows) * (j - 1)]; };
  int       aLow = 2, aHigh = *m;
  bool      aSwapped = true;
  while (aSwapped)
  {
    aSwapped = false;
    for (int j = aLow; j <= aHigh; ++j)
    {
      if (keyOf(j - 1) > keyOf(j))
      {
        swapColumns(t, aRows, j - 1, j);
        aSwapped = true;
      }
    }
    --aHigh;
    if (!aSwapped)
    {
      break;
    }
    aSwapped = false;
    for (int j = aHigh; j >= aLow; --j)
    {
      if (keyOf(j - 1) > keyOf(j))
      {
        swapColumns(t, aRows, j - 1, j);
        aSwapped = true;
      }
    }
    ++aLow;
  }
  return 0;
}

int AdvApp2Var_MathBase::mvsheld_(int* m, int* r, double* t, int* key)
{
  if (*m <= 1)
  {
    return 0;
  }
  const int aRows = *r;
  auto      keyOf = [t, aRows, key](const int j) { return t[(*key - 1) + static_cast<long>(aRows) * (j - 1)]; };
  int       h     = 1;
  while (h < *m / 9)
  {
    h = 3 * h + 1;
  }
  for (; h > 0; h /= 3)
  {
    for (int i = h + 1; i <= *m; ++i)
    {
      for (int j = i - h; j >= 1 && keyOf(j + h) < keyOf(j); j -= h)
      {
        swapColumns(t, aRows, j, j + h);
      }
    }
  }
  return 0;
}

int AdvApp2Var_MathBase::mminltt_(int* r, int* mmax, double* t, int* c, int* m, double* line, double*, int* code)
{
  if (*m >= *mmax)
  {
    *code = 1;
    return 0;
  }
  *code           = 0;
  const long aRows = *r;
  auto       value = [t, aRows](const int i, const int j) { return t[(j - 1) + aRows * (i - 1)]; };
  for (int i = 1; i <= *m; ++i)
  {
    if (value(i, 1) < line[0])
    {
      continue;
    }
    if (value(i, 1) > line[0])
    {
      break;
    }
    bool anEqual = true;
    for (int j = 1; j <= *c && anEqual; ++j)
    {
      anEqual = value(i, j) == line[j - 1];
    }
    if (anEqual)
    {
      return 0;
    }
  }
  int aPosition = *m + 1;
  for (int i = 1; i <= *m; ++i)
  {
    int aDecision = 0;
    for (int j = 1; j <= *c && aDecision == 0; ++j)
    {
      if (value(i, j) > line[j - 1])
      {
        aDecision = 1;
      }
      else if (value(i, j) < line[j - 1])
      {
        aDecision = -1;
      }
    }
    if (aDecision > 0)
    {
      aPosition = i;
      break;
    }
  }
  moveDoubles(t + aRows * (aPosition - 1), t + aRows * aPosition, aRows * (*m - aPosition + 1));
  ++*m;
  for (int j = 0; j < *c; ++j)
  {
    t[j + aRows * (aPosition - 1)] = line[j];
  }
  return 0;
}

int AdvApp2Var_MathBase::mmsrre2_(double* x, int* n, double* tab, double* eps, int* index, int* kind, int* code)
{
  *code  = 0;
  *index = 0;
  *kind  = 0;
  if (*n < 2)
  {
    *code = 1;
    return 0;
  }
  if (*x < tab[0] || *x > tab[*n - 1])
  {
    *code = 2;
    return 0;
  }
  int aLow = 1, aHigh = *n;
  while (aLow + 1 != aHigh)
  {
    const int aMid = (aLow + aHigh) / 2;
    if (tab[aLow - 1] <= *x && *x <= tab[aMid - 1])
    {
      aHigh = aMid;
    }
    else
    {
      aLow = aMid;
    }
  }
  *index = aLow;
  if (std::fabs(*x - tab[aLow - 1]) < *eps)
  {
    *kind = 1;
  }
  else if (std::fabs(*x - tab[aHigh - 1]) < *eps)
  {
    *kind = 2;
  }
  return 0;
}

int AdvApp2Var_MathBase::mmmrslwd_(int* L, int* n, int* N, double* A, double* B, double* eps, double* W, double* X,
                                   int* code)
{
  const long l = *L, aLd = *n + *N;
  for (long i = 0; i < *n; ++i)
  {
    for (long j = 0; j < *n; ++j)
    {
      W[j + aLd * i] = A[i + l * j];
    }
    for (long d = 0; d < *N; ++d)
    {
      W[*n + d + aLd * i] = B[i + l * d];
    }
  }
  mmrslw(*L, *n, *N, *eps, W, X, *code);
  return 0;
}

int AdvApp2Var_MathBase::mmposui_(int* n, int*, int* P, int* Q, int* code)
{
  *code = 0;
  const Profile aProf{P};
  for (int i = 1; i <= *n; ++i)
  {
    for (int j = i - aProf.width(i); j <= i; ++j)
    {
      int aNext = -1;
      for (int k = i + 1; k <= *n; ++k)
      {
        if (j >= k - aProf.width(k))
        {
          aNext = k;
          break;
        }
      }
      Q[aProf.entry(i, j) - 1] = aNext;
    }
  }
  return 0;
}

int AdvApp2Var_MathBase::mmresol_(int* n, int* m, int*, int*, int* SM, double* H, double* G, double* b, double* c,
                                  int* PH, int* QH, int* R, int* QM, int* PM, double* x, int* code)
{
  *code        = 0;
  const int aN = *n, aM = *m;
  const Profile aProfH{PH};
  const Profile aProfM{PM};
  const Compressed aG{R};
  const int        aSizeH = aN > 0 ? aProfH.diagonal(aN) : 0;
  std::vector<double> aV1(static_cast<std::size_t>(aN > 0 ? aN : 1), 0.0);
  std::vector<double> aFactorH(static_cast<std::size_t>(aSizeH > 0 ? aSizeH : 1), 0.0);
  std::vector<double> aV2(static_cast<std::size_t>(aM > 0 ? aM : 1), 0.0);
  std::vector<double> aV3(aV1.size(), 0.0);
  std::vector<double> aV4(aV2.size(), 0.0);
  std::vector<double> aMatM(static_cast<std::size_t>(*SM > 0 ? *SM : 1), 0.0);
  std::vector<double> aFactorM(aMatM.size(), 0.0);

  int aCode = 0;
  mmchole(aN, H, PH, QH, aFactorH.data(), aCode);
  if (aCode > 0)
  {
    *code = 1;
    return 0;
  }
  mmrslss(aN, aFactorH.data(), PH, QH, b, aV1.data());
  if (aM < 1)
  {
    for (int i = 0; i < aN; ++i)
    {
      x[i] = aV1[i];
    }
    return 0;
  }
  mmatvec(aM, R, G, aV1.data(), 1, aV2.data());
  for (int i = 0; i < aM; ++i)
  {
    aV2[i] -= c[i];
  }
  for (int i = 1; i <= aM; ++i)
  {
    std::fill(aV1.begin(), aV1.end(), 0.0);
    std::fill(aV3.begin(), aV3.end(), 0.0);
    std::fill(aV4.begin(), aV4.end(), 0.0);
    for (int j = aG.firstColumn(i); j < aG.firstColumn(i) + aG.count(i); ++j)
    {
      aV1[j - 1] = G[aG.entry(i, j) - 1];
    }
    mmrslss(aN, aFactorH.data(), PH, QH, aV1.data(), aV3.data());
    mmatvec(aM, R, G, aV3.data(), i, aV4.data());
    int p         = aProfM.diagonal(i);
    aMatM[p - 1]  = aV4[i - 1];
    int k         = 0;
    while ((k = QM[p - 1]) > 0)
    {
      p            = aProfM.entry(k, i);
      aMatM[p - 1] = aV4[k - 1];
    }
  }
  mmchole(aM, aMatM.data(), PM, QM, aFactorM.data(), aCode);
  if (aCode > 0)
  {
    *code = 1;
    return 0;
  }
  mmrslss(aM, aFactorM.data(), PM, QM, aV2.data(), aV4.data());
  mmtmave(aM, aN, R, G, aV4.data(), aV1.data());
  for (int i = 0; i < aN; ++i)
  {
    aV1[i] = b[i] - aV1[i];
  }
  mmrslss(aN, aFactorH.data(), PH, QH, aV1.data(), x);
  return 0;
}
