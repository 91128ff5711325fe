/*
 * Supplies the small numeric kernels of a polynomial approximation: norms, block repacking,
 * sorting, linear solvers, canonical polynomials, Gauss quadrature, and the Hermite-Jacobi bases
 * with their error bounds. Arrays are flat and column-ordered; curves come either dimension-major
 * (components adjacent) or coefficient-major, and several routines exist only to change between
 * the two. The basis routines build on one another: mmherm0_ fills a Hermite cache, mmherm1_ reads
 * it, and mmpobas_ and mmhjcan_ combine it with Jacobi terms, while mmaperx_ and mmtrpjj_ turn
 * dropped coefficients into errors. Process-wide state is the precision block, the Hermite cache
 * and the table of basis maxima. In the status arguments a positive code reports a refusal or a
 * failure, and a negative one a notice.
 */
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
  // In this code eps1 is the pivot threshold of mmcvctx_ and the size below which mmtrpjj_ ignores
  // a constraint coefficient; eps3 is the shortest interval mmarcin_ accepts.
  double eps1, eps2, eps3, eps4;
  int    niter1, niter2;
};

// The constant initialiser puts these values in place before any dynamic initialiser runs, so a
// reader called during static initialisation already finds them.
PrecisionBlock THE_PRECISION = {1.0e-9, 1.0e-8, 1.0e-9, 1.0e-4, 8, 40};

// Sets the defaults when the library is loaded.
const bool THE_PRECISION_SET = []() {
  // These repeat the values of the static initialiser. A call of mmwprcs_ made by an earlier
  // static initialiser is overwritten here.
  double anEps1 = 1.0e-9, anEps2 = 1.0e-8, anEps3 = 1.0e-9, anEps4 = 1.0e-4;
  int    anIter1 = 8, anIter2 = 40;
  AdvApp2Var_MathBase::mmwprcs_(&anEps1, &anEps2, &anEps3, &anEps4, &anIter1, &anIter2);
  return true;
}();

// Overlap-safe move of n doubles.
void moveDoubles(const double* theFrom, double* theTo, const long n)
{
  // The sign test matters because a negative n would turn into a huge size_t in the memmove call.
  if (n > 0 && theFrom != theTo)
  {
    std::memmove(theTo, theFrom, static_cast<std::size_t>(n) * sizeof(double));
  }
}

// Columns a and b count from 1 and hold r values each; equal numbers leave the table unchanged.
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
  // The first index of e runs over the n unknowns and then the N right sides, the second over the
  // equations. On code 1 the routine leaves at once, with E partly reduced and X not written.
  code         = 0;
  const int aLd = n + N;
  auto      e   = [E, aLd](const int i, const int j) -> double& { return E[(i - 1) + static_cast<long>(aLd) * (j - 1)]; };
  for (int k = 1; k <= n; ++k)
  {
    // Starting the search at eps makes the test strict: a coefficient of exactly eps is refused as
    // pivot.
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
      // Entries before position k belong to unknowns already eliminated and are not read again, so
      // the exchange may start at k.
      for (int i = k; i <= aLd; ++i)
      {
        const double aTmp = e(i, k);
        e(i, k)           = e(i, aRow);
        e(i, aRow)        = aTmp;
      }
    }
    // With the negated pivot, adding f times equation k cancels unknown k in equation j: pivot 2
    // and entry 6 give r = -2, f = -3 and 6 - 3 * 2 = 0. That zero is never stored, because the
    // inner loop starts at k + 1.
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
  // Back substitution runs from the last unknown, since the sum for unknown k needs the finished
  // values of unknowns k + 1 to n. The divisor is the pivot, already known to exceed eps in size.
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
  // Pairs (width, diagonal position) per row. Full rows of widths 0, 1, 2 have diagonals at 1, 3,
  // 6, so entry(3, 1) = 6 - 2 = 4. The formula holds only for columns from i - width(i) to i;
  // others give a position inside another row.
  const int* P;
  int        width(const int i) const { return P[2 * (i - 1)]; }
  int        diagonal(const int i) const { return P[2 * (i - 1) + 1]; }
  int        entry(const int i, const int j) const { return diagonal(i) - (i - j); }
};

// Cholesky factor C of the profile matrix A (same profile): code 1 when a
// diagonal value before its square root is below 1e-32.
void mmchole(const int n, const double* A, const int* P, const int* Q, double* C, int& code)
{
  // Works column by column: step i finishes the diagonal from row i, whose earlier entries were
  // set by previous steps, and then fills column i below it. Q must be the chain built by mmposui_
  // for the same profile. On code 1 the factor is only partly filled.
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
    // A pivot this small, zero or negative means the matrix is not numerically positive definite;
    // the test also keeps the square root and the later divisions defined.
    if (d < 1.0e-32)
    {
      code = 1;
      return;
    }
    const double aDiag       = std::sqrt(d);
    C[aProf.diagonal(i) - 1] = aDiag;
    // Follows column i downwards: Q at the position of an entry names the next row that stores
    // this column, and a value that is not positive ends the chain.
    int p                    = aProf.diagonal(i);
    int k                    = 0;
    while ((k = Q[p - 1]) > 0)
    {
      p             = aProf.entry(k, i);
      // The product runs only over columns stored in both rows. If row k starts at column 3 and
      // row i at column 1, the sum starts at 3; an earlier start would address entries of another
      // row.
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
  // Two triangular sweeps, first C y = b downwards and then C^T x = y upwards, with y kept in x.
  // Each b value is read before the x value of the same index is written, so b and x may be the
  // same array.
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
  // Row i of C^T is column i of C, which the profile does not store contiguously; the Q chain
  // visits its entries. The x values of the rows k > i it meets are already final.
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
  // Triples per row. A row with 2 values, the last at position 5 and the first in column 3, has
  // its columns 3 and 4 at positions 4 and 5. Columns outside this run count as zero and must not
  // be passed to entry.
  const int* R;
  int        count(const int i) const { return R[3 * (i - 1)]; }
  int        last(const int i) const { return R[3 * (i - 1) + 1]; }
  int        firstColumn(const int i) const { return R[3 * (i - 1) + 2]; }
  int        entry(const int i, const int j) const { return last(i) - count(i) + (j - firstColumn(i)) + 1; }
};

// w(1..m) := 0, then w(i) := row i of G times v for i = first..m.
void mmatvec(const int m, const int* R, const double* g, const double* v, const int first, double* w)
{
  // The start row lets mmresol_ compute only the part of a symmetric column it will store; the
  // results before it stay zero.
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
  // Storage is by rows, so a column of G has no direct access: each row is tested for whether its
  // run contains column i. The cost is therefore n times m tests, whatever the number of stored
  // values.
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

// Replaces the thresholds for the whole process, without a lock, so it belongs before computations
// start and not beside them.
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

// Euclidean norm, scaled by the largest component once that reaches 1, so that squaring large
// values does not overflow. For (3, 4): 4 * sqrt(0.75^2 + 1) = 4 * 1.25 = 5. An empty vector has
// norm 0.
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
    // The largest component contributes exactly 1; adding it directly avoids a needless division.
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

// Scalar product of two n-vectors; 0 when n is not positive.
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
  // Distance as the norm of the difference vector. Up to 100 components use the stack buffer, and
  // only larger points cost an allocation. A negative count is taken as 0 and gives distance 0.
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
  // Plain repeated multiplication: exponent 0 gives 1 for any base, and a negative exponent
  // inverts the finished product, so 10 to the power -2 is 1 / 100.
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
  // The integer division makes a negative exponent give 0 unless the base is 1 or -1: 2 to the
  // power -1 is 1 / 2 = 0. The base must not be 0 with a negative exponent, nor the power exceed
  // the int range.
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
  // Normalises v into u. The norm counts as zero up to eps or, when eps is not positive, up to
  // 10^-aDigits; then u is zeroed and the code is 101.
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
  // A unit vector's component below c changes the norm by less than the working precision, as its
  // square is below 10^-aDigits. With 15 digits the exponent is -16 / 2 = -8, so c = 1e-8.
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
  // When only one component is above c, the direction is snapped to that axis with an exact 1 or
  // -1, which removes rounding noise from vectors meant to be parallel to an axis.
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

// Finds a vector not parallel to v, for 2 or 3 components; other sizes and a zero v give code 1.
// The result is neither normalised nor orthogonal to v.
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
  // The increments accumulate until the cross product differs from zero. For v = (1, 0, 0) the
  // first try (2, 0, 0) is still parallel, and the second, (2, 1, 0), gives c2 = 1 and is
  // returned.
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

// Packs the leading K1 x K2 part of each L1 x M1 plane into contiguous planes; K1 <= L1 and K2 <=
// M1 must hold.
int AdvApp2Var_MathBase::mmfmca9_(int* L1, int* M1, int*, int* K1, int* K2, int* N, double* src, double* dst)
{
  // Ascending order with overlap-safe moves: every element moves to a place
  // at or below its own, so the packing may be done in place.
  const long l1 = *L1, m1 = *M1, k1 = *K1, k2 = *K2, aN = *N;
  // With equal dimensions the blocks are already contiguous and move in one piece; with only the
  // first one equal, each plane still does.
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
    // Element by element, lowest index first: with L1 = 4 and K1 = 2 the first value of column 2
    // goes from offset 4 to 2, a place whose own value has already been read or is dropped.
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

// The inverse of mmfmca9_: spreads packed N x K1 planes into L1 x L2 planes, with N <= L1 and K1
// <= L2. The cells between the spread values keep what they held.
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
    // The last element must go first in place. With N = 2 and L1 = 4, column 2 moves from offset 2
    // to 4, where column 3 of the packed data still lies if the order is ascending.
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
  // Exchanges the index order of a curve: direction 1 writes c1(L1, .) transposed into c2(M2, .),
  // direction -1 goes back. Dimensions smaller than the curve are refused with 3119 before
  // anything is written, an unknown direction with 3164.
  if (*L1 < *N || *M1 < *K || *M2 < *K)
  {
    *code = 3119;
    return 0;
  }
  const long l1 = *L1, m2 = *M2;
  // A single component needs no real transposition, only a copy with stride L1. It covers all M2
  // entries, not just the first K, and reports the negative code -3136.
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

// Transposes an I1 x J1 table and returns the exchanged sizes in I2 and J2.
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
  // The detour through a scratch table lets t1 and t2 share storage. It starts at zero and is
  // copied whole, so the cells of t2 beyond row J1 in each of its I1 columns become zero.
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
  // Turns a coefficient-major curve src(K, N) into a dimension-major one dst(L, K). It writes
  // directly, so the two arrays must not overlap.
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
  // Splits each component into its even and then its odd coefficients, the layout mmjacan_ reads.
  // For K = 5, h = 3: coefficients 0, 2, 4 go to cells 0 to 2 and coefficients 1, 3 to cells 3 and
  // 4; cell 5 is left as it was.
  const long l = *L, h = (*K - 1) / 2 + 1;
  for (long d = 0; d < *N; ++d)
  {
    for (long j = 0; j <= (*K - 1) / 2; ++j)
    {
      dst[j + h * (2 * d)] = src[2 * j + l * d];
    }
    // Needed for K = 1: (1 - 2) / 2 truncates to 0, so the loop would run once and read a
    // coefficient that does not exist.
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
  // Two-way bubble sort of the m columns, ascending by the value in row key. Only strictly larger
  // neighbours are swapped, so columns with equal keys keep their order. It suits short or nearly
  // sorted tables, since a pass without a swap ends it.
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
    // The upward pass has carried the largest key to the end, so the range loses its last column;
    // the downward pass does the same for the smallest key at the start.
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

// Shell sort with the same table layout and order as mmbulld_, for larger tables; columns with
// equal keys may change their relative order.
int AdvApp2Var_MathBase::mvsheld_(int* m, int* r, double* t, int* key)
{
  if (*m <= 1)
  {
    return 0;
  }
  const int aRows = *r;
  auto      keyOf = [t, aRows, key](const int j) { return t[(*key - 1) + static_cast<long>(aRows) * (j - 1)]; };
  int       h     = 1;
  // Builds the gaps 1, 4, 13, 40 and so on. For 100 columns the limit is 100 / 9 = 11, so sorting
  // starts at gap 13, and h /= 3 then gives 4, 1 and finally 0, which ends the loop.
  while (h < *m / 9)
  {
    h = 3 * h + 1;
  }
  for (; h > 0; h /= 3)
  {
    for (int i = h + 1; i <= *m; ++i)
    {
      // The bound j >= 1 is tested before the keys, so no column in front of the table is read.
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
  // Inserts a line into a table kept in ascending lexicographic order of its first c values. The
  // capacity test comes first, so a full table gives code 1 even when the line is already there.
  if (*m >= *mmax)
  {
    *code = 1;
    return 0;
  }
  *code           = 0;
  const long aRows = *r;
  auto       value = [t, aRows](const int i, const int j) { return t[(j - 1) + aRows * (i - 1)]; };
  // Looks for a duplicate. The order of the table lets it skip lines with a smaller first value
  // and stop at the first larger one; an equal line means return with code 0 and the table
  // unchanged.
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
  // The new line goes before the first line that is larger, or after the last one if none is. The
  // first differing value decides the comparison.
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

// Locates x among n ascending values: index is the interval's lower end, counted from 1, and kind
// tells whether x lies within eps of the lower (1) or upper (2) end. Code 1 means fewer than two
// values, code 2 an x outside the table.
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
    // An x equal to an inner value stays in the interval on its left: in 0, 1, 2 with x = 1 the
    // upper end becomes 2, which gives index 1 and, for a positive eps, kind 2.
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
  // The comparison is strict, so eps = 0 always leaves kind at 0. The lower end wins when both are
  // near.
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
  // Solves A X = B for N right sides. A and B are copied into W, one augmented equation of n + N
  // values per column, because the elimination destroys its input; W needs (n + N) * n cells.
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

// Builds the column chains used by mmchole and mmrslss: for each stored entry (i, j), the next row
// below i that also stores column j, or -1. It must run again whenever the profile changes.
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
        // Row k stores column j when j is not left of its first column. With widths 0, 0, 2, row 2
        // starts at column 2 and row 3 at column 1, so the chain from entry (1, 1) leads straight
        // to row 3.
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
  // Solves H x + G^T y = b with G x = c, the stationarity conditions of a quadratic form under
  // linear constraints. It eliminates x: with M = G H^-1 G^T, it solves M y = G H^-1 b - c and
  // then H x = b - G^T y. Code 1 means H or M has no Cholesky factor; x is then left unwritten.
  const int aN = *n, aM = *m;
  const Profile aProfH{PH};
  const Profile aProfM{PM};
  const Compressed aG{R};
  // The position of the last diagonal entry is also the number of stored entries, hence the size
  // of the factor.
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
  // Without constraints the first solve is already the answer.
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
  // Column i of M comes from one solve with row i of G as right side. M is symmetric, so the
  // product is needed only from row i down.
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
    // Stores the column only where the profile PM has room, following the chain from the diagonal;
    // a nonzero value outside that profile would be lost, so PM must cover the pattern of M.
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
  // From here aV4 holds the multipliers y, and aV1 is reused for the corrected right side b - G^T
  // y.
  mmrslss(aM, aFactorM.data(), PM, QM, aV2.data(), aV4.data());
  mmtmave(aM, aN, R, G, aV4.data(), aV1.data());
  for (int i = 0; i < aN; ++i)
  {
    aV1[i] = b[i] - aV1[i];
  }
  mmrslss(aN, aFactorH.data(), PH, QH, aV1.data(), x);
  return 0;
}

// ============================================================================
// Canonical polynomials
// ============================================================================

#include <AdvApp2Var_Data.hxx>

namespace
{
// The table has 61 rows per value of p, so n may not exceed 60. Curves of up to 61 coefficients,
// the limit set in mmarcin_ and mmarc41, stay within it.
double binomial(const int n, const int p)
{
  return AdvApp2Var_Data::Getmmcmcnp().cnp[n + 61 * p];
}

// Computed in double, so orders beyond 12 do not overflow an int; 0 and 1 give 1.
double factorial(const int n)
{
  double aValue = 1.0;
  for (int i = 2; i <= n; ++i)
  {
    aValue *= i;
  }
  return aValue;
}

// Value and derivatives 0..k at t of the dimension-major curve a(N, K) into
// T(N, 0:k); code 1 when k < 0 or K < 1.
void mmdrvcb(const int k, const int N, const int K, const double* a, const double t, double* T, int& code)
{
  if (k < 0 || K < 1)
  {
    code = 1;
    return;
  }
  // Horner's scheme carried through all orders at once: during the loop T(m) holds the m-th
  // derivative divided by m!. For 1 + 2t + 3t^2 at t = 2 it ends with 17, 14 and 3, and the last
  // loop turns 3 into the second derivative 6.
  code = 0;
  for (int d = 0; d < N; ++d)
  {
    T[d] = a[d + N * (K - 1)];
    for (int m = 1; m <= k; ++m)
    {
      T[d + N * m] = 0.0;
    }
  }
  for (int j = 1; j <= K - 1; ++j)
  {
    for (int d = 0; d < N; ++d)
    {
      // Orders go downwards because T(m) needs the value T(m - 1) had before this step.
      for (int m = k; m >= 1; --m)
      {
        T[d + N * m] = T[d + N * m] * t + T[d + N * (m - 1)];
      }
      T[d] = T[d] * t + a[d + N * (K - 1 - j)];
    }
  }
  for (int m = 2; m <= k; ++m)
  {
    const double f = factorial(m);
    for (int d = 0; d < N; ++d)
    {
      T[d + N * m] *= f;
    }
  }
}

// b(t) = a(x0 + x1 t) for a curve of N components and K coefficients, the
// input read through theIn(d, j) and the output written through theOut(d, j)
// (coefficients j from 1, components d from 0).  Every output coefficient is
// set by its own power before the higher powers add to it, so input and
// output may share storage.
template <typename In, typename Out>
void composeAffine(const int N, const int K, const double x0, const double x1, In theIn, Out theOut)
{
  // Holds the coefficients of (x0 + x1 t)^(j-1) while coefficient j is treated. The fixed size
  // limits K to 61, which callers must check.
  double aTau[61];
  for (int d = 0; d < N; ++d)
  {
    theOut(d, 1) = theIn(d, 1);
  }
  if (K <= 1)
  {
    return;
  }
  aTau[0] = x0;
  aTau[1] = x1;
  for (int j = 2; j <= K; ++j)
  {
    for (int d = 0; d < N; ++d)
    {
      // The input is read before the output of the same index is written; this is what allows
      // shared storage.
      const double aCoeff = theIn(d, j);
      for (int i = 1; i <= j - 1; ++i)
      {
        theOut(d, i) += aCoeff * aTau[i - 1];
      }
      theOut(d, j) = aCoeff * aTau[j - 1];
    }
    if (j < K)
    {
      aTau[j] = aTau[j - 1] * x1;
      // Multiplies the power by x0 + x1 t in place, from the top down so that aTau[i - 1] is still
      // the old value. For x0 = 1, x1 = 2 the entries 1, 2 become 1, 4, 4, which is (1 + 2t)^2.
      for (int i = j - 1; i >= 1; --i)
      {
        aTau[i] = aTau[i] * x0 + aTau[i - 1] * x1;
      }
      aTau[0] *= x0;
    }
  }
}

// b(t) = a(1 - t) for the dimension-major curve a(N, K), 1 <= K <= 61.
void reverseCurve(const int N, const int K, const double* a, double* b)
{
  // The copy allows a and b to be the same array, since each output needs all the higher input
  // coefficients.
  std::vector<double> aCopy(a, a + static_cast<long>(N) * K);
  for (int d = 0; d < N; ++d)
  {
    double aSum = 0.0;
    for (int j = 1; j <= K; ++j)
    {
      aSum += aCopy[d + N * (j - 1)];
    }
    b[d] = aSum;
    for (int i = 2; i <= K; ++i)
    {
      double aValue = aCopy[d + N * (i - 1)];
      for (int j = i + 1; j <= K; ++j)
      {
        aValue += binomial(j - 1, i - 1) * aCopy[d + N * (j - 1)];
      }
      // Odd powers of -t bring the minus sign; index i belongs to power i - 1, so even i are
      // negated. For 1 + 2t the result is 3 - 2t.
      b[d + N * (i - 1)] = (i % 2 == 0) ? -aValue : aValue;
    }
  }
}

// b(t) = a(u0 + (u1 - u0) t) for the dimension-major curves a(L, K), b(L, K).
void mmarc41(const int L, const int N, const int K, double* a, const double u0, const double u1, double* b, int& code)
{
  code = 0;
  if (K < 1 || K > 61)
  {
    code = 10;
    return;
  }
  // The unchanged interval is a plain copy. It moves whole columns of L values, so it is taken
  // only when the curve fills them; otherwise the unused cells of b would be overwritten.
  if (N == L && u0 == 0.0 && u1 == 1.0)
  {
    moveDoubles(a, b, static_cast<long>(L) * K);
    return;
  }
  // Exact reversal needs only binomial sums. Other shapes go through composeAffine, which yields
  // the same polynomial.
  if (u0 == 1.0 && u1 == 0.0 && K <= 21 && N == L && (N == 2 || N == 3))
  {
    reverseCurve(N, K, a, b);
    return;
  }
  composeAffine(
    N, K, u0, u1 - u0, [a, L](const int d, const int j) { return a[d + static_cast<long>(L) * (j - 1)]; },
    [b, L](const int d, const int j) -> double& { return b[d + static_cast<long>(L) * (j - 1)]; });
}

// b(s) = a(2 s - 1): a(0:L1-1, N) coefficient-major, b(L2, 0:K-1) dimension-major.
void mmcvstd(const int L1, const int L2, const int K, const int N, const double* a, double* b)
{
  // Coefficient i of the result is 2^i times the sum over j >= i of (-1)^(j-i) C(j, i) a(j). For
  // t^2 this gives 1, 2 * (-2) = -4 and 4, that is (2s - 1)^2.
  for (int d = 0; d < N; ++d)
  {
    double aPower = 1.0;
    for (int i = 0; i < K; ++i)
    {
      double aSum = 0.0;
      for (int j = i; j < K; ++j)
      {
        const double aTerm = binomial(j, i) * a[j + static_cast<long>(L1) * d];
        aSum += ((j - i) % 2 == 0) ? aTerm : -aTerm;
      }
      b[d + static_cast<long>(L2) * i] = aPower * aSum;
      aPower *= 2.0;
    }
  }
}
} // namespace

int AdvApp2Var_MathBase::mmpocrb_(int* L, int* K, double* a, int* N, double* t, double* p)
{
  const long l = *L;
  for (int d = 0; d < *N; ++d)
  {
    p[d] = 0.0;
  }
  if (*K < 1)
  {
    return 0;
  }
  // Parameters exactly 0 and 1 need no products: the value is the first coefficient or the sum of
  // all of them. Other parameters use Horner's scheme.
  for (int d = 0; d < *N; ++d)
  {
    if (*t == 0.0)
    {
      p[d] = a[d];
    }
    else if (*t == 1.0)
    {
      double aSum = 0.0;
      for (int j = 0; j < *K; ++j)
      {
        aSum += a[d + l * j];
      }
      p[d] = aSum;
    }
    else
    {
      double aValue = 0.0;
      for (int j = *K - 1; j >= 1; --j)
      {
        aValue = (aValue + a[d + l * j]) * *t;
      }
      p[d] = aValue + a[d];
    }
  }
  return 0;
}

int AdvApp2Var_MathBase::mmmpocur_(int* L, int* N, int* K, double* a, double* t, double* p)
{
  // The counterpart of mmpocrb_ for coefficient-major curves; with K = 0 the result is zero.
  const long l = *L;
  for (int d = 0; d < *N; ++d)
  {
    double aValue = 0.0;
    for (int i = *K - 1; i >= 0; --i)
    {
      aValue = aValue * *t + a[i + l * d];
    }
    p[d] = aValue;
  }
  return 0;
}

int AdvApp2Var_MathBase::mmdrvck_(int* K, int* N, double* a, int* k, double* t, double* p)
{
  const int aN = *N, aK = *K, aOrder = *k;
  // A derivative of order K or more of a polynomial with K coefficients vanishes; stopping here
  // also keeps the index of the binomial table valid.
  if (aOrder >= aK)
  {
    for (int d = 0; d < aN; ++d)
    {
      p[d] = 0.0;
    }
    return 0;
  }
  // Horner's scheme on the differentiated coefficients: power i - 1 gains the factor C(i - 1, k) *
  // k!. For t^3 and k = 2 this is 3 * 2 = 6, as in 6t.
  const double f = factorial(aOrder);
  for (int d = 0; d < aN; ++d)
  {
    double aValue = a[d + aN * (aK - 1)] * binomial(aK - 1, aOrder) * f;
    for (int i = aK - 1; i >= aOrder + 1; --i)
    {
      aValue = aValue * *t + a[d + aN * (i - 1)] * binomial(i - 1, aOrder) * f;
    }
    p[d] = aValue;
  }
  return 0;
}

int AdvApp2Var_MathBase::mmcdriv_(int* N, int* K, double* a, int* k, int* Kd, double* b)
{
  const int aN = *N;
  // A vanishing derivative is still returned as a curve, with one zero coefficient, so that Kd is
  // never 0.
  if (*k >= *K)
  {
    for (int d = 0; d < aN; ++d)
    {
      b[d] = 0.0;
    }
    *Kd = 1;
    return 0;
  }
  const double f = factorial(*k);
  // Coefficients move towards lower indices in ascending order, so a and b may be the same array.
  for (int i = *k + 1; i <= *K; ++i)
  {
    for (int d = 0; d < aN; ++d)
    {
      b[d + aN * (i - *k - 1)] = binomial(i - 1, *k) * f * a[d + aN * (i - 1)];
    }
  }
  *Kd = *K - *k;
  return 0;
}

int AdvApp2Var_MathBase::mmdrc11_(int* k, int* N, int* K, double* a, double* T, double* F)
{
  const int aOrder = *k, aK = *K;
  // Values and derivatives 0 to k at both ends of [-1, 1], into T(2, 0:k, N) with index 1 for -1
  // and 2 for +1. Invalid sizes return with T untouched.
  if (aOrder < 0 || aK < 1)
  {
    return 0;
  }
  auto at = [T, aOrder](const int e, const int m, const int d) -> double& {
    return T[(e - 1) + 2 * (m + (aOrder + 1) * d)];
  };
  for (int d = 0; d < *N; ++d)
  {
    const double* aCoeff = a + static_cast<long>(aK) * d;
    at(1, 0, d) = at(2, 0, d) = aCoeff[aK - 1];
    for (int m = 1; m <= aOrder; ++m)
    {
      at(1, m, d) = at(2, m, d) = 0.0;
    }
    for (int j = 1; j <= aK - 1; ++j)
    {
      const double c = aCoeff[aK - 1 - j];
      // The steps of mmdrvcb with t = -1 and t = +1 put in, so the products become signs. For 1 +
      // t^2 the end -1 gets value 2 and first derivative -2.
      for (int m = aOrder; m >= 1; --m)
      {
        at(1, m, d) = at(1, m - 1, d) - at(1, m, d);
        at(2, m, d) = at(2, m, d) + at(2, m - 1, d);
      }
      at(1, 0, d) = c - at(1, 0, d);
      at(2, 0, d) = at(2, 0, d) + c;
    }
  }
  // Orders 0 and 1 have the factor 1, so F is written only from order 2 up, and then in cells 1 to
  // k.
  if (aOrder > 1)
  {
    F[1] = 1.0;
    for (int i = 2; i <= aOrder; ++i)
    {
      F[i] = i * F[i - 1];
    }
    for (int d = 0; d < *N; ++d)
    {
      for (int m = 2; m <= aOrder; ++m)
      {
        at(1, m, d) *= F[m];
        at(2, m, d) *= F[m];
      }
    }
  }
  return 0;
}

int AdvApp2Var_MathBase::mmarcin_(int* L, int* N, int* K, double* a, double* u0, double* u1, double* b, int* code)
{
  double anEps3 = 0.0;
  mmveps3_(&anEps3);
  // The interval length is a divisor below, so a length under eps3 is refused with code 13.
  if (std::fabs(*u1 - *u0) < anEps3)
  {
    *code = 13;
    return 0;
  }
  *code = 0;
  if (*K < 1 || *K > 61)
  {
    *code = 10;
    return 0;
  }
  // On [-1, 1] only the index order changes.
  if (*N == *L && *u0 == -1.0 && *u1 == 1.0)
  {
    mmcvinv_(N, K, N, a, b);
    return 0;
  }
  if (*u0 == 0.0 && *u1 == 1.0)
  {
    mmcvstd(*K, *L, *K, *N, a, b);
    return 0;
  }
  // Carries a curve from [-1, 1] to [u0, u1] by b(t) = a(x0 + x1 t). For [2, 4], x0 = -3 and x1 =
  // 1, so t = 2 reaches -1 and t = 4 reaches 1. Input is coefficient-major, output
  // dimension-major.
  const double x0 = -(*u1 + *u0) / (*u1 - *u0);
  const double x1 = 2.0 / (*u1 - *u0);
  const long   l = *L, aK = *K;
  composeAffine(
    *N, *K, x0, x1, [a, aK](const int d, const int j) { return a[(j - 1) + aK * d]; },
    [b, l](const int d, const int j) -> double& { return b[d + l * (j - 1)]; });
  return 0;
}

// Restricts the patch A(N, L, KV) to [ua, ub] x [va, vb] and maps it back to the unit square,
// first in U and then in V. A direction whose range is already [0, 1] is skipped.
int AdvApp2Var_MathBase::mmfmcar_(int* N, int* L, int* KU, int* KV, double* A, double* ua, double* ub, double* va,
                                  double* vb, double* B, int* code)
{
  *code = 0;
  if (*L < *KU || *KU < 1 || *KU > 61 || *KV < 1 || *KV > 61)
  {
    *code = 10;
    return 0;
  }
  const long aN = *N, l = *L;
  if (*ua == 0.0 && *ub == 1.0 && *va == 0.0 && *vb == 1.0)
  {
    moveDoubles(A, B, aN * l * *KV);
    return 0;
  }
  bool aDoneU = false;
  if (*ua != 0.0 || *ub != 1.0)
  {
    // For U, each V coefficient is a curve of its own with N components and KU coefficients.
    for (int j = 0; j < *KV; ++j)
    {
      mmarc41(*N, *N, *KU, A + aN * l * j, *ua, *ub, B + aN * l * j, *code);
      if (*code > 0)
      {
        return 0;
      }
    }
    aDoneU = true;
  }
  if (*va != 0.0 || *vb != 1.0)
  {
    // For V, the whole block of N * KU values counts as one point with that many components. After
    // a U pass the source is B itself, which mmarc41 accepts in place.
    double*   aSource = aDoneU ? B : A;
    const int aLong   = *N * *KU;
    if (*L == *KU)
    {
      mmarc41(aLong, aLong, *KV, aSource, *va, *vb, B, *code);
    }
    else
    {
      // With L larger than KU the blocks have gaps, so the patch is packed, transformed and spread
      // out again; the gap cells of B are not touched.
      std::vector<double> aPacked(static_cast<std::size_t>(aLong) * static_cast<std::size_t>(*KV));
      int                 anUnused = 0;
      mmfmca9_(N, L, KV, N, KU, KV, aSource, aPacked.data());
      mmarc41(aLong, aLong, *KV, aPacked.data(), *va, *vb, aPacked.data(), *code);
      mmfmca8_(N, KU, KV, N, L, &anUnused, aPacked.data(), B);
    }
  }
  return 0;
}

int AdvApp2Var_MathBase::mmcvctx_(int* N, int* L, int* k, double* c, double* r, double* W, double* X, int* code)
{
  // Finds the 2(k + 1) coefficients of the polynomial with given derivatives 0 to k at -1 and +1.
  // Its even and odd parts are found separately, which takes two systems of size k + 1 instead of
  // one of double size.
  const int aN = *N, n = *k + 1;
  double    anEps1 = 0.0;
  mmeps1_(&anEps1);
  auto cond = [c, aN](const int d, const int e, const int i) { return c[d + aN * ((e - 1) + 2 * (i - 1))]; };
  auto w    = [W, n, aN](const int i, const int j) -> double& { return W[(i - 1) + (n + aN) * (j - 1)]; };
  for (int aPart = 0; aPart < 2; ++aPart)
  {
    // aPart 0: even powers t^(2i-2); 1: odd powers t^(2i-1).
    for (int i = 1; i <= n; ++i)
    {
      w(i, 1) = 1.0;
      for (int j = 2; j <= n; ++j)
      {
        // Entry (i, j) is the derivative of order j - 1 at t = 1 of the power 2i - 2 + aPart,
        // built up factor by factor; it becomes 0 once the order exceeds the power.
        w(i, j) = w(i, j - 1) * (2 * i - j + aPart);
      }
    }
    for (int j = 1; j <= n; ++j)
    {
      // The even part's condition at 1 is half the sum of the two end values for even orders and
      // half the difference for odd ones; for the odd part it is the reverse. End values 1 and 3
      // with k = 0 give 2 and 1, hence 2 + t.
      const double s = (j % 2 == 1) ? 1.0 : -1.0;
      for (int d = 0; d < aN; ++d)
      {
        const double aSigned = (aPart == 0 ? s : -s) * cond(d, 1, j);
        w(n + d + 1, j)      = 0.5 * (cond(d, 2, j) + aSigned);
      }
    }
    mmrslw(n, n, aN, anEps1, W, X, *code);
    if (*code >= 1)
    {
      return 0;
    }
    for (int i = 1; i <= n; ++i)
    {
      for (int d = 0; d < aN; ++d)
      {
        r[(2 * i - 2 + aPart) + static_cast<long>(*L) * d] = X[(i - 1) + n * d];
      }
    }
  }
  return 0;
}

// ============================================================================
// Legendre roots, Gauss quadrature and arc length
// ============================================================================

namespace
{
// First entry (from 0) of the positive roots of P_n in the root table.
int rootStart(const int n)
{
  // Roots of even n come first, n / 2 per rule, and those of odd n start 465 entries later. For n
  // = 6 the rules 2 and 4 take 1 + 2 entries, so the offset is 3.
  const int h = n / 2;
  return h * (h - 1) / 2 + 465 * (n % 2);
}

// All n values of a rule from its stored positive half (theHalf, from the
// first entry of P_n's roots): the positive half in place, its mirror with
// theMirrorSign before it, and theMiddle in the middle for odd n.
void mirroredRule(const int n, const double* theHalf, const double theMirrorSign, const double theMiddle, double* x)
{
  // For n = 5, places 4 and 5 come from the table, places 1 and 2 mirror 5 and 4, and place 3 gets
  // the middle value. The mirror loop must come second, since it reads the upper half.
  const int h      = n / 2;
  const int aFirst = (n + 1) / 2 + 1;
  for (int i = aFirst; i <= n; ++i)
  {
    x[i - 1] = theHalf[rootStart(n) + i - aFirst];
  }
  for (int i = 1; i <= h; ++i)
  {
    x[i - 1] = theMirrorSign * x[n - i];
  }
  if (n % 2 == 1)
  {
    x[h] = theMiddle;
  }
}

// All n roots of P_n, ascending.
void mmextrl(const int n, double* x)
{
  mirroredRule(n, AdvApp2Var_Data::Getmlgdrtl().rootab, -1.0, 0.0, x);
}

// The Gauss-Legendre weights matching mmextrl.
void mmexthi(const int n, double* w)
{
  const mlgdrtl_1_& aTable = AdvApp2Var_Data::Getmlgdrtl();
  // The middle weight is looked up only for odd n; even rules have no node at 0.
  mirroredRule(n, aTable.hiltab, 1.0, n % 2 == 1 ? aTable.hi0tab[n / 2] : 0.0, w);
}

// The 2k positive nodes (decreasing) and weights of the 4k-point rule; k
// outside 1..10 is taken as 10 with the warning -1.
void mmgaupt(int k, double* x, double* w, int& m, int& code)
{
  code = 0;
  if (k < 1 || k > 10)
  {
    k    = 10;
    code = -1;
  }
  m = 2 * k;
  double aBuffer[40];
  mmextrl(4 * k, aBuffer);
  // The first half of the ascending roots is negative, so negating it gives the positive nodes in
  // decreasing order. The weights are symmetric, so their first half matches without a change.
  for (int i = 0; i < 2 * k; ++i)
  {
    x[i] = -aBuffer[i];
  }
  mmexthi(4 * k, aBuffer);
  for (int i = 0; i < 2 * k; ++i)
  {
    w[i] = aBuffer[i];
  }
}

// Arc length of the dimension-major curve c(L, K) on [t0, t1] by one rule.
void mmloncv(const int L, const int N, const int K, const double* c, const double t0, const double t1,
             double& len, int& code)
{
  // A placeholder that each return below replaces.
  code = 999999;
  len  = 0.0;
  if (t0 == t1)
  {
    code = 0;
    return;
  }
  if (N < 1 || K < 1)
  {
    code = 1;
    return;
  }
  // More coefficients call for more points: K = 8 gives g = 3 and a 12-point rule, and g stops at
  // 10, the largest mmgaupt offers.
  const int g = std::min(K / 4 + 1, 10);
  double    x[20], w[20];
  int       m = 0, e = 0;
  mmgaupt(g, x, w, m, e);
  if (e > 0)
  {
    code = 2;
    return;
  }
  // Maps the nodes from [-1, 1] to [t0, t1]. If t1 < t0, tr is negative, and so is the length.
  const double tm = 0.5 * (t1 + t0), tr = 0.5 * (t1 - t0);
  auto         speed = [c, L, N, K](const double t) {
    double aSum = 0.0;
    for (int d = 0; d < N; ++d)
    {
      double aValue = 0.0;
      // Horner's scheme on the first derivative, whose coefficients are (j - 1) c(j); the norm of
      // that vector is the speed to integrate.
      for (int j = K; j >= 2; --j)
      {
        aValue = aValue * t + (j - 1) * c[d + static_cast<long>(L) * (j - 1)];
      }
      aSum += aValue * aValue;
    }
    return std::sqrt(aSum);
  };
  for (int i = 0; i < m; ++i)
  {
    len += w[i] * tr * (speed(tm + tr * x[i]) + speed(tm - tr * x[i]));
  }
  code = 0;
}
} // namespace

int AdvApp2Var_MathBase::mmrtptt_(int* n, double* x)
{
  // Delivers only the n / 2 positive roots; the others follow by symmetry. For n below 2 there are
  // none, and x is left as it was.
  if (*n > 1)
  {
    const mlgdrtl_1_& aTable = AdvApp2Var_Data::Getmlgdrtl();
    for (int i = 0; i < *n / 2; ++i)
    {
      x[i] = aTable.rootab[rootStart(*n) + i];
    }
  }
  return 0;
}

int AdvApp2Var_MathBase::mmgaus1_(int* N, Function f, int* k, double* a, double* b, double* f1, double* f2,
                                  double* s, int* m, int* code)
{
  // Integrates the N-valued function f over [a, b] by the 4k-point rule. f1 and f2 are work arrays
  // of N values, and m receives the number of evaluations on success.
  for (int d = 0; d < *N; ++d)
  {
    s[d] = 0.0;
  }
  *code = 0;
  double x[20], w[20];
  int    g = 0;
  mmgaupt(*k, x, w, g, *code);
  if (*code >= 1)
  {
    return 0;
  }
  const double c = 0.5 * (*b + *a), r = 0.5 * (*b - *a);
  for (int i = 0; i < g; ++i)
  {
    double tPlus = c + r * x[i], tMinus = c - r * x[i];
    // A nonzero code from f stops the integration and is passed on; s then holds an unfinished sum
    // without the interval factor.
    f(N, &tPlus, f1, code);
    if (*code != 0)
    {
      return 0;
    }
    f(N, &tMinus, f2, code);
    if (*code != 0)
    {
      return 0;
    }
    for (int d = 0; d < *N; ++d)
    {
      s[d] += w[i] * (f1[d] + f2[d]);
    }
  }
  *m = 2 * g;
  // The rule is made for [-1, 1], so the sum is scaled by half the interval length.
  for (int d = 0; d < *N; ++d)
  {
    s[d] *= r;
  }
  return 0;
}

int AdvApp2Var_MathBase::mmcglc1_(int* L, int* N, int* K, double* c, double* t0, double* t1, double* eps,
                                  double* len, double* err, int* code)
{
  *code = 0;
  *len  = 0.0;
  *err  = 0.0;
  if (*t0 == *t1)
  {
    return 0;
  }
  if (*N < 1 || *K < 1)
  {
    *code = 3;
    return 0;
  }
  // Doubles the number of equal segments until two successive totals differ by at most eps. The
  // last difference is returned as the error estimate.
  int    aSegments = 1, aPass = 1;
  double aPrevious = 0.0, aSum = 0.0, aDiff = 0.0;
  for (;;)
  {
    const double h = (*t1 - *t0) / aSegments;
    aSum           = 0.0;
    for (int j = 1; j <= aSegments; ++j)
    {
      const double aStart  = *t0 + (j - 1) * h;
      double       aLength = 0.0;
      int          aCode   = 0;
      mmloncv(*L, *N, *K, c, aStart, aStart + h, aLength, aCode);
      if (aCode > 0)
      {
        *code = 2;
        return 0;
      }
      aSum += aLength;
    }
    // The first pass has nothing to compare with, so it only sets the reference.
    if (aPass == 1)
    {
      aPrevious = aSum;
      aSegments *= 2;
      aPass = 2;
      continue;
    }
    ++aPass;
    aDiff = std::fabs(aSum - aPrevious);
    if (aDiff <= *eps)
    {
      break;
    }
    // Gives up after 13 passes, the last with 4096 segments. Code 1 then still comes with the last
    // length and difference, while code 2 leaves both at zero.
    if (aPass > 13)
    {
      *code = 1;
      break;
    }
    aPrevious = aSum;
    aSegments *= 2;
  }
  *len = aSum;
  *err = aDiff;
  return 0;
}

// ============================================================================
// Constrained Jacobi and Hermite bases
// ============================================================================

namespace
{
// The Hermite cache: the Hermite tables H(6, 3, 2) of the 16 order pairs on
// one interval.  An interval is recorded only once all tables are computed.
struct HermiteCache
{
  // The tables may be read only while recorded is true and cacheHolds accepts the interval; check
  // is a redundant value derived from the two ends.
  bool   recorded;
  double interval[2];
  double check;
  double tables[576];
};

HermiteCache THE_HERMITE = {false, {0.0, 0.0}, 0.0, {}};

const double THE_CHECK_MULTIPLIER = 1.0e3;

int hermiteBlock(const int o1, const int o2)
{
  // Orders run from -1 to 2, where -1 means no condition at that end. Each pair takes 36 values
  // and each o2 four pairs: (0, 0) starts at 36 + 144 = 180. Inside a block, coefficient i of the
  // function for end e and order m is at i + 6m + 18e, all from 0.
  return 36 * (o1 + 1) + 144 * (o2 + 1);
}

bool cacheHolds(const double* d)
{
  // The comparison is exact, so an interval that differs in the last bit is computed anew. The
  // check value must be formed by the same expression as in mmherm0_.
  return THE_HERMITE.recorded && THE_HERMITE.interval[0] == d[0] && THE_HERMITE.interval[1] == d[1]
         && THE_HERMITE.check == (std::fabs(d[0]) + std::fabs(d[1])) * THE_CHECK_MULTIPLIER;
}

// Values and derivatives 0..k at t of the K normalised Jacobi polynomials of
// parameter alpha into J(K, 0:k); code 1 for k > 3 or K > 100.
void mmpojac(const double t, const int alpha, const int K, const int k, double* J, int& code)
{
  code = 0;
  if (k > 3 || K > 100)
  {
    code = 1;
    return;
  }
  double P[100][4];
  for (int n = 0; n < K; ++n)
  {
    // The zeros are used: they are the derivatives of the constant and the higher derivatives of
    // the linear polynomial, on which the recurrence builds.
    for (int m = 0; m < 4; ++m)
    {
      P[n][m] = 0.0;
    }
  }
  if (K >= 1)
  {
    P[0][0] = 1.0;
  }
  if (K >= 2)
  {
    P[1][0] = (alpha + 1) * t;
    P[1][1] = alpha + 1;
  }
  for (int n = 2; n < K; ++n)
  {
    // Three-term recurrence for Jacobi polynomials with equal parameters. For alpha = 0 and n = 2:
    // e1 = 24, e2 = -8 and g = 1 / 16, which gives (3t^2 - 1) / 2.
    const double c  = alpha + n - 1;
    const double D  = 2.0 * c;
    const double e1 = D * (D + 1.0) * (D + 2.0);
    const double e2 = -2.0 * (D + 2.0) * c * c;
    const double g  = 1.0 / (2.0 * n * (n + 2 * alpha) * D);
    P[n][0]         = (e1 * t * P[n - 1][0] + e2 * P[n - 2][0]) * g;
    for (int m = 1; m <= k; ++m)
    {
      // The recurrence differentiated m times; the product t * P contributes the extra term with m
      // times the derivative one order lower.
      P[n][m] = (e1 * t * P[n - 1][m] + m * e1 * P[n - 1][m - 1] + e2 * P[n - 2][m]) * g;
    }
  }
  int aTwo = 2, aPower = 2 * alpha + 1;
  const double aScale = AdvApp2Var_MathBase::pow__ii(&aTwo, &aPower);
  for (int n = 0; n < K; ++n)
  {
    // Scales each polynomial to unit norm under the weight (1 - t^2)^alpha. The running quotient
    // replaces factorials that would grow large. For alpha = 0 and n = 0 the factor is sqrt(1 /
    // 2).
    double c = 1.0;
    for (int j = 1; j <= alpha; ++j)
    {
      c *= double(alpha + n + j) / double(n + j);
    }
    const double f = std::sqrt(c * (2 * n + 2 * alpha + 1) / aScale);
    for (int m = 0; m <= k; ++m)
    {
      J[n + K * m] = f * P[n][m];
    }
  }
}

// Maxima of |(1 - t^2)^q J_k| on [-1, 1], for q = 0..3 and k = 0..60.
struct BasisMaxima
{
  double values[4][61];

  BasisMaxima()
  {
    for (int q = 0; q <= 3; ++q)
    {
      // Row q stops at 60 - 2q because 2q Hermite functions stand before the Jacobi terms, for 61
      // coefficients together.
      for (int k = 0; k <= 60 - 2 * q; ++k)
      {
        values[q][k] = compute(q, k);
      }
    }
  }

  static double evaluate(const int q, const int k, const double t)
  {
    // The parameter 2q matches the factor (1 - t^2)^q: squared, it is the weight under which these
    // polynomials are orthogonal.
    double J[100];
    int    aCode = 0;
    mmpojac(t, 2 * q, k + 1, 0, J, aCode);
    return std::fabs(std::pow(1.0 - t * t, q) * J[k]);
  }

  // The functions are even or odd: search [0, 1] on a grid finer than the
  // distance between their extrema, then refine by golden sections.
  static double compute(const int q, const int k)
  {
    if (q == 0)
    {
      // The normalised Legendre polynomials reach their maximum at t = 1.
      return std::sqrt((2.0 * k + 1.0) / 2.0);
    }
    const int aNbSamples = 16 * (k + 2 * q + 2);
    double    aBest = -1.0, aBestT = 0.0;
    for (int i = 0; i <= aNbSamples; ++i)
    {
      const double t = double(i) / aNbSamples;
      const double v = evaluate(q, k, t);
      if (v > aBest)
      {
        aBest  = v;
        aBestT = t;
      }
    }
    // One grid step to either side of the best sample, cut to [0, 1], encloses the maximum to
    // refine.
    const double aStep = 1.0 / aNbSamples;
    double       a = std::max(0.0, aBestT - aStep), b = std::min(1.0, aBestT + aStep);
    // The golden ratio lets one inner point serve again after each cut, so a step costs a single
    // new evaluation.
    const double r = 0.5 * (std::sqrt(5.0) - 1.0);
    double       x1 = b - r * (b - a), x2 = a + r * (b - a);
    double       f1 = evaluate(q, k, x1), f2 = evaluate(q, k, x2);
    for (int anIter = 0; anIter < 80 && b - a > 1e-15; ++anIter)
    {
      if (f1 < f2)
      {
        a  = x1;
        x1 = x2;
        f1 = f2;
        x2 = a + r * (b - a);
        f2 = evaluate(q, k, x2);
      }
      else
      {
        b  = x2;
        x2 = x1;
        f2 = f1;
        x1 = b - r * (b - a);
        f1 = evaluate(q, k, x1);
      }
    }
    // Taking the best sample into account means the refinement can only raise the result.
    return std::max(aBest, std::max(f1, f2));
  }
};

const BasisMaxima& basisMaxima()
{
  // Built on the first call and kept; the language guarantees a single initialisation even with
  // concurrent first calls.
  static const BasisMaxima THE_MAXIMA;
  return THE_MAXIMA;
}

// mu_o(i): the bound of the basis function of coefficient i (from 1).
double coefficientBound(const int o, const int i)
{
  // Skips the 2(o + 1) Hermite coefficients: with o = 0, coefficient 3 is the first Jacobi term
  // and reads values[1][0]. Smaller i would give a negative index.
  return basisMaxima().values[o + 1][i - 1 - 2 * (o + 1)];
}

// Fills the Hermite cache for [-1, 1] when the library is loaded, so that
// the cache is never filled while the numeric core runs.
const bool THE_HERMITE_FILLED = []() {
  // The basis routines below ask for this interval, so their later calls only read. Asking
  // mmherm0_ for another interval replaces the content.
  double anInterval[2] = {-1.0, 1.0};
  int    aCode         = 0;
  AdvApp2Var_MathBase::mmherm0_(anInterval, &aCode);
  return aCode <= 0;
}();
} // namespace

double AdvApp2Var_MathBase::BasisMaximum(const int o, const int k)
{
  return basisMaxima().values[o + 1][k];
}

int AdvApp2Var_MathBase::mmherm0_(double* d, int* code)
{
  // Refuses ends beyond 100 in size, an interval squeezed near 0, and one too short for its
  // position: [99, 100] gives 1 / 199, below the limit, hence code 1. The limit is the float 0.01
  // widened to double.
  const double aSingle = static_cast<double>(0.01f);
  const double aSum    = std::fabs(d[0]) + std::fabs(d[1]);
  if (std::fabs(d[0]) > 100.0 || std::fabs(d[1]) > 100.0 || aSum < aSingle
      || std::fabs(d[1] - d[0]) / aSum < aSingle)
  {
    *code = 1;
    return 0;
  }
  *code = 0;
  // Code -1 says that the tables for this interval were already there; callers must not take it as
  // a failure.
  if (cacheHolds(d))
  {
    *code = -1;
    return 0;
  }
  // The cache is forgotten before it is cleared, and recorded only after
  // every table is computed.
  THE_HERMITE.recorded = false;
  for (double& aValue : THE_HERMITE.tables)
  {
    aValue = 0.0;
  }
  for (int o1 = -1; o1 <= 2; ++o1)
  {
    for (int o2 = -1; o2 <= 2; ++o2)
    {
      // One polynomial coefficient per condition. With -1 at both ends there is no condition, and
      // the block stays zero.
      const int n = o1 + o2 + 2;
      if (n <= 0)
      {
        continue;
      }
      double M[36] = {}, anIdentity[36] = {}, W[72], X[36];
      for (int r = 1; r <= n; ++r)
      {
        // Row r stands for one condition: first the orders 0 to o1 at the start, then 0 to o2 at
        // the end. With o1 = 0 and o2 = 1, rows 1, 2, 3 are the start value, the end value and the
        // end slope.
        const int    e = (r <= o1 + 1) ? 0 : 1;
        const int    m = (e == 0) ? r - 1 : r - o1 - 2;
        const double t = d[e];
        for (int c = 1; c <= n; ++c)
        {
          if (c - 1 >= m)
          {
            // The derivative of order m of t^(c-1) at the end t: c = 4 and m = 2 give 2 * 3 * t.
            // Columns with a power below m stay zero.
            double aValue = 1.0;
            for (int i = c - m; i <= c - 1; ++i)
            {
              aValue *= i;
            }
            for (int i = 0; i < c - 1 - m; ++i)
            {
              aValue *= t;
            }
            M[(r - 1) + 6 * (c - 1)] = aValue;
          }
        }
      }
      for (int i = 0; i < 6; ++i)
      {
        anIdentity[i + 6 * i] = 1.0;
      }
      int    aSix = 6, aN = n, aCode = 0;
      double anEps = 1.0e-10;
      // With the identity as right side, solution r is the polynomial that has 1 for condition r
      // and 0 for the others. W holds up to 6 equations of 12 values.
      mmmrslwd_(&aSix, &aN, &aN, M, anIdentity, &anEps, W, X, &aCode);
      // recorded is still false here, so the tables filled so far are not used.
      if (aCode > 0)
      {
        *code = 1;
        return 0;
      }
      double* aBlock = THE_HERMITE.tables + hermiteBlock(o1, o2);
      for (int r = 1; r <= n; ++r)
      {
        const int e = (r <= o1 + 1) ? 0 : 1;
        const int m = (e == 0) ? r - 1 : r - o1 - 2;
        for (int i = 1; i <= n; ++i)
        {
          aBlock[(i - 1) + 6 * m + 18 * e] = X[(i - 1) + 6 * (r - 1)];
        }
      }
    }
  }
  THE_HERMITE.interval[0] = d[0];
  THE_HERMITE.interval[1] = d[1];
  THE_HERMITE.check       = aSum * THE_CHECK_MULTIPLIER;
  THE_HERMITE.recorded    = true;
  return 0;
}

int AdvApp2Var_MathBase::mmherm1_(double* d, int* nr, int* o, double* H, int* code)
{
  *code = 0;
  // Two ends are the only supported case, and nr also serves as the highest order, 2.
  if (*nr != 2 || o[0] < -1 || o[0] > *nr || o[1] < -1 || o[1] > *nr)
  {
    *code = 2;
    return 0;
  }
  // Another interval than the cached one triggers a refill, which writes shared state; code 1
  // means the interval was refused.
  if (!cacheHolds(d))
  {
    int e = 0;
    mmherm0_(d, &e);
    if (e >= 1)
    {
      *code = 1;
      return 0;
    }
  }
  const double* aBlock = THE_HERMITE.tables + hermiteBlock(o[0], o[1]);
  for (int i = 0; i < 36; ++i)
  {
    H[i] = aBlock[i];
  }
  return 0;
}

int AdvApp2Var_MathBase::mmpobas_(double* t, int* o, int* K, int* k, double* V, int* code)
{
  *code = 0;
  // Evaluates the K basis functions and their derivatives up to k at t into V(K, 0:k): first the
  // 2q Hermite functions of order o on [-1, 1], then the Jacobi terms multiplied by (1 - t^2)^q,
  // which vanish at both ends up to order o.
  const int aK = *K, aOrder = *k, q = *o + 1;
  if (aOrder > 3 || aK > 20 || *o > 2 || *o < -1 || aK < 2 * q || aOrder < 0)
  {
    *code = 1;
    return 0;
  }
  (void)THE_HERMITE_FILLED;
  // Stays unset for order -1, where q = 0 and the Hermite loop does not run.
  double H[36];
  if (*o >= 0)
  {
    double anInterval[2] = {-1.0, 1.0};
    int    aTwo = 2, anOrders[2] = {*o, *o}, e = 0;
    mmherm1_(anInterval, &aTwo, anOrders, H, &e);
    if (e > 0)
    {
      *code = 2;
      return 0;
    }
  }
  // Hermite functions: end -1 with orders 0..o, then end +1.
  for (int i = 0; i < 2 * q; ++i)
  {
    const int     e      = i / q;
    const int     m      = i % q;
    const double* aCoeff = H + 6 * m + 18 * e;
    double        T[4];
    int           e2 = 0;
    mmdrvcb(aOrder, 1, 2 * q, aCoeff, *t, T, e2);
    if (e2 > 0)
    {
      *code = 2;
      return 0;
    }
    for (int mm = 0; mm <= aOrder; ++mm)
    {
      V[i + aK * mm] = T[mm];
    }
  }
  const int aFree = aK - 2 * q;
  double    J[20 * 4];
  int       e = 0;
  mmpojac(*t, 2 * q, aFree, aOrder, J, e);
  if (e >= 1)
  {
    *code = 2;
    return 0;
  }
  // Row q holds the coefficients of (1 - t^2)^q in ascending powers, with 2q + 1 of them in use.
  static const double THE_WEIGHTS[4][7] = {
    {1, 0, 0, 0, 0, 0, 0}, {1, 0, -1, 0, 0, 0, 0}, {1, 0, -2, 0, 1, 0, 0}, {1, 0, -3, 0, 3, 0, -1}};
  double w[4];
  mmdrvcb(aOrder, 1, 2 * q + 1, THE_WEIGHTS[q], *t, w, e);
  if (e > 0)
  {
    *code = 2;
    return 0;
  }
  // The derivatives of weight times polynomial follow the product rule, with binomial factors 1,
  // 2, 1 and 1, 3, 3, 1.
  for (int j = 0; j < aFree; ++j)
  {
    auto   jac     = [&J, aFree, j](const int m) { return J[j + aFree * m]; };
    double* aColumn = V + 2 * q + j;
    aColumn[0]      = w[0] * jac(0);
    if (aOrder >= 1)
    {
      aColumn[aK] = w[0] * jac(1) + w[1] * jac(0);
    }
    if (aOrder >= 2)
    {
      aColumn[2 * aK] = w[0] * jac(2) + 2.0 * w[1] * jac(1) + w[2] * jac(0);
    }
    if (aOrder >= 3)
    {
      aColumn[3 * aK] = w[0] * jac(3) + 3.0 * w[1] * jac(2) + 3.0 * w[2] * jac(1) + w[3] * jac(0);
    }
  }
  return 0;
}

int AdvApp2Var_MathBase::mmjacan_(const int* o, int* n, double* P, double* C)
{
  // Converts degree n from the constrained basis to powers of t. P holds the even coefficients
  // first and then the odd ones, while C comes out interleaved, so the two must not overlap. Even
  // and odd terms do not mix, so each parity has its own triangular table.
  const double* aBlock = AdvApp2Var_Data::Getmmjcobi().plgcan + 992 * (*o + 1);
  const int     aHalfEven = *n / 2, aHalfOdd = (*n - 1) / 2;
  // Row k of the triangle holds columns k to 30 only, so each row is one shorter than the last:
  // row 2 starts at 31 + 30 = 61. A full triangle takes 496 values, where the odd table begins.
  auto          at = [](const int k, const int j) { return 31 * k - k * (k - 1) / 2 + (j - k); };
  for (int k = 0; k <= aHalfEven; ++k)
  {
    double aSum = 0.0;
    for (int j = k; j <= aHalfEven; ++j)
    {
      aSum += aBlock[at(k, j)] * P[j];
    }
    C[2 * k] = aSum;
  }
  // For degree 0, (0 - 1) / 2 truncates to 0, so the odd loop would run once and set C[1].
  if (*n != 0)
  {
    for (int k = 0; k <= aHalfOdd; ++k)
    {
      double aSum = 0.0;
      for (int j = k; j <= aHalfOdd; ++j)
      {
        aSum += aBlock[496 + at(k, j)] * P[aHalfEven + 1 + j];
      }
      C[2 * k + 1] = aSum;
    }
  }
  return 0;
}

int AdvApp2Var_MathBase::mmjaccv_(const int* K, const int* N, const int* o, const double* A, double* W, double* C)
{
  const int aK = *K;
  for (int d = 0; d < *N; ++d)
  {
    const double* aCoeff = A + static_cast<long>(aK) * d;
    // The number of even coefficients, which is where mmjacan_ expects the odd ones to begin. W
    // needs K cells and is refilled for each component.
    const int     aHalf  = (aK - 1) / 2 + 1;
    for (int j = 0; 2 * j < aK; ++j)
    {
      W[j] = aCoeff[2 * j];
    }
    for (int j = 0; 2 * j + 1 < aK; ++j)
    {
      W[aHalf + j] = aCoeff[2 * j + 1];
    }
    int aDegree = aK - 1;
    mmjacan_(o, &aDegree, W, C + static_cast<long>(aK) * d);
  }
  return 0;
}

int AdvApp2Var_MathBase::mmhjcan_(int* N, int* S, int* nc, int* o, int* Lc, double* A, double* u, double* B,
                                  int* code)
{
  *code = 0;
  // Converts S curve pieces from Hermite-Jacobi to canonical form, each on [-1, 1]. The limit of
  // 21 coefficients comes from the local work arrays.
  if (*o >= 3 || *o < -1 || *Lc >= 22)
  {
    *code = 1;
    return 0;
  }
  double H[36];
  {
    double anInterval[2] = {-1.0, 1.0};
    int    aTwo = 2, anOrders[2] = {*o, *o}, e = 0;
    mmherm1_(anInterval, &aTwo, anOrders, H, &e);
    if (e >= 1)
    {
      *code = 2;
      return 0;
    }
  }
  const int  q  = *o + 1;
  const long aN = *N, aLc = *Lc;
  for (int s = 1; s <= *S; ++s)
  {
    // Derivatives are given for the real parameter, so order m is scaled by h^m to suit [-1, 1]:
    // on [0, 4], h = 2 and a slope counts twice.
    const double h = 0.5 * (u[s] - u[s - 1]);
    const int    aCount = nc[s - 1];
    // A count that is too large is found only when its piece is reached; the pieces before it are
    // already written.
    if (aCount > 21)
    {
      *code = 1;
      return 0;
    }
    auto a = [A, aN, aLc, s](const long d, const int l) { return A[d + aN * ((l - 1) + aLc * (s - 1))]; };
    for (long d = 0; d < aN; ++d)
    {
      double w[21] = {};
      for (int r = 1; r <= 2 * q; ++r)
      {
        double aSum = 0.0, aPower = 1.0;
        for (int l = 1; l <= q; ++l)
        {
          // Sums the constraints of both ends, the first q coefficients for the start and the next
          // q for the end, into the first 2q polynomial coefficients.
          aSum += (a(d, l) * H[(r - 1) + 6 * (l - 1)] + a(d, q + l) * H[(r - 1) + 6 * (l - 1) + 18]) * aPower;
          aPower *= h;
        }
        w[r - 1] = aSum;
      }
      for (int l = 2 * q + 1; l <= aCount; ++l)
      {
        w[l - 1] = a(d, l);
      }
      double aHalves[22] = {};
      int    aOne = 1, aLd = 21, aK = aCount, aDegree = aCount - 1;
      mmapcmp_(&aOne, &aLd, &aK, w, aHalves);
      mmjacan_(o, &aDegree, aHalves, w);
      // A component is read completely before it is written, so B may be the same array as A.
      for (int l = 1; l <= aCount; ++l)
      {
        B[d + aN * ((l - 1) + aLc * (s - 1))] = w[l - 1];
      }
    }
  }
  return 0;
}

int AdvApp2Var_MathBase::mmaperx_(int* L, int* N, int* K, int* o, double* A, int* Kn, double* y, double* err,
                                  int* code)
{
  *code = 0;
  if (*o < -1 || *o > 2)
  {
    *code = 1;
    return 0;
  }
  const int q = *o + 1;
  for (int d = 0; d < *N; ++d)
  {
    y[d] = 0.0;
  }
  // Bounds the error of keeping only the first Kn coefficients: each dropped one counts with its
  // size times the maximum of its function. Constraint coefficients have no such bound, so the sum
  // starts after them: for o = 1 and Kn = 2 at coefficient 5.
  for (int i = std::max(*Kn + 1, 2 * q + 1); i <= *K; ++i)
  {
    const double mu = coefficientBound(*o, i);
    for (int d = 0; d < *N; ++d)
    {
      y[d] += std::fabs(A[(i - 1) + static_cast<long>(*L) * d]) * mu;
    }
  }
  *err = mzsnorm_(N, y);
  return 0;
}

int AdvApp2Var_MathBase::mmtrpjj_(int* L, int* N, int* K, double* eps, int* o, double* A, double* y, double* err,
                                  int* Kn)
{
  // Finds how few coefficients keep the error within eps, and returns that number with the bound
  // for the dropped ones. An order other than -1, 0 and 1 is treated as 2.
  const int  aOrder = (*o == -1 || *o == 0 || *o == 1) ? *o : 2;
  const int  c      = 2 * (aOrder + 1);
  const long l      = *L;
  auto       a      = [A, l](const int i, const int d) { return A[(i - 1) + l * d]; };
  *Kn               = (aOrder == -1) ? 1 : c;
  *err              = 0.0;
  for (int d = 0; d < *N; ++d)
  {
    y[d] = 0.0;
  }
  const int aLowest = (aOrder == -1) ? 2 : c + 1;
  // Drops coefficients from the top while the summed bound allows. The first one to exceed eps is
  // kept, and err stays at the previous bound; y, however, already contains the term of the kept
  // one.
  for (int i = *K; i >= aLowest; --i)
  {
    const double mu = coefficientBound(aOrder, i);
    for (int d = 0; d < *N; ++d)
    {
      y[d] += std::fabs(a(i, d)) * mu;
    }
    const double b = mzsnorm_(N, y);
    if (b > *eps)
    {
      *Kn = i;
      return 0;
    }
    *err = b;
  }
  // All Jacobi terms could go, so trailing constraint coefficients are cut too while their
  // absolute sum over the components is at most eps1. At least one coefficient remains, and err
  // does not count these cuts.
  if (aOrder >= 0)
  {
    double anEps1 = 0.0;
    mmeps1_(&anEps1);
    for (int i = c; i >= 2; --i)
    {
      double aSum = 0.0;
      for (int d = 0; d < *N; ++d)
      {
        aSum += std::fabs(a(i, d));
      }
      if (aSum > anEps1)
      {
        *Kn = i;
        return 0;
      }
    }
    *Kn = 1;
  }
  return 0;
}
