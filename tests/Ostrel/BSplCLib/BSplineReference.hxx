// Reference B-spline arithmetic for the tests, written from the definitions:
// the Cox-de Boor recursion for the basis functions and their derivatives,
// the quotient rule for rational functions, and the periodic extension of a
// knot vector.  Deliberately slow and simple.
#ifndef BSplineReference_HeaderFile
#define BSplineReference_HeaderFile

#include <algorithm>
#include <cmath>
#include <vector>

namespace ref
{
// N_{i,p}^{(k)}(u) on flat knots t (zero-based), spans half-open on the
// right; with theLastClosed the last non-empty span also holds its end.
inline double Basis(const std::vector<double>& t, int i, int p, int k, double u, bool theLastClosed = true)
{
  if (k > p)
    return 0.0;
  if (p == 0)
  {
    if (t[i] <= u && u < t[i + 1])
      return 1.0;
    if (theLastClosed && u == t[i + 1] && t[i] < t[i + 1])
    {
      // u at the end of the last non-empty span of the sequence
      bool aLast = true;
      for (size_t j = i + 1; j + 1 < t.size(); ++j)
        if (t[j] < t[j + 1])
          aLast = false;
      return aLast ? 1.0 : 0.0;
    }
    return 0.0;
  }
  double aRes = 0.0;
  if (k == 0)
  {
    const double d1 = t[i + p] - t[i], d2 = t[i + p + 1] - t[i + 1];
    if (d1 > 0)
      aRes += (u - t[i]) / d1 * Basis(t, i, p - 1, 0, u, theLastClosed);
    if (d2 > 0)
      aRes += (t[i + p + 1] - u) / d2 * Basis(t, i + 1, p - 1, 0, u, theLastClosed);
    return aRes;
  }
  const double d1 = t[i + p] - t[i], d2 = t[i + p + 1] - t[i + 1];
  if (d1 > 0)
    aRes += p * Basis(t, i, p - 1, k - 1, u, theLastClosed) / d1;
  if (d2 > 0)
    aRes -= p * Basis(t, i + 1, p - 1, k - 1, u, theLastClosed) / d2;
  return aRes;
}

inline std::vector<double> Flat(const std::vector<double>& theKnots, const std::vector<int>& theMults)
{
  std::vector<double> t;
  for (size_t i = 0; i < theKnots.size(); ++i)
    for (int c = 0; c < theMults[i]; ++c)
      t.push_back(theKnots[i]);
  return t;
}

// Derivatives 0..3 at u of the function of poles P (dim reals each) on flat
// knots t, pole i belonging to N_i (rational with w when not empty).
inline std::vector<std::vector<double>> Curve(const std::vector<double>& t, int p, const std::vector<double>& P,
                                              int dim, const std::vector<double>& w, double u)
{
  const int                        n = static_cast<int>(P.size()) / dim;
  std::vector<std::vector<double>> A(4, std::vector<double>(dim, 0.0));
  std::vector<double>              W(4, 0.0);
  for (int i = 0; i < n; ++i)
    for (int k = 0; k < 4; ++k)
    {
      const double b  = Basis(t, i, p, k, u);
      const double wi = w.empty() ? 1.0 : w[i];
      for (int d = 0; d < dim; ++d)
        A[k][d] += b * wi * P[i * dim + d];
      W[k] += b * wi;
    }
  if (w.empty())
    return A;
  std::vector<std::vector<double>> C(4, std::vector<double>(dim));
  for (int d = 0; d < dim; ++d)
  {
    C[0][d] = A[0][d] / W[0];
    C[1][d] = (A[1][d] - W[1] * C[0][d]) / W[0];
    C[2][d] = (A[2][d] - 2 * W[1] * C[1][d] - W[2] * C[0][d]) / W[0];
    C[3][d] = (A[3][d] - 3 * W[1] * C[2][d] - 3 * W[2] * C[1][d] - W[3] * C[0][d]) / W[0];
  }
  return C;
}

// A periodic function (knots K(0..k-1), multiplicities M, degree p, N poles)
// written as a non-periodic one over five periods: the flat knots, and the
// poles repeated so that the span [K(0), K(1)) of the middle period uses
// poles 0 .. p.  Both are meant for Curve() at a parameter of the middle
// period.
inline void Unwrap(const std::vector<double>& K, const std::vector<int>& M, int p, const std::vector<double>& P,
                   const std::vector<double>& w, int dim, std::vector<double>& theFlat, std::vector<double>& thePoles,
                   std::vector<double>& theWeights)
{
  const double        T = K.back() - K.front();
  std::vector<double> aBase;
  for (size_t i = 0; i + 1 < K.size(); ++i)
    for (int c = 0; c < M[i]; ++c)
      aBase.push_back(K[i]);
  const int N = static_cast<int>(aBase.size());
  theFlat.clear();
  for (int r = -2; r <= 2; ++r)
    for (double v : aBase)
      theFlat.push_back(v + r * T);
  // last copy of K(0) in the middle period, and the span's first basis index
  const int j0 = 2 * N + M[0] - 1;
  const int i0 = j0 - p;
  const int aNbBasis = static_cast<int>(theFlat.size()) - p - 1;
  thePoles.assign(static_cast<size_t>(aNbBasis) * dim, 0.0);
  theWeights.clear();
  for (int i = 0; i < aNbBasis; ++i)
  {
    const int q = (((i - i0) % N) + N) % N;
    for (int d = 0; d < dim; ++d)
      thePoles[i * dim + d] = P[q * dim + d];
    if (!w.empty())
      theWeights.push_back(w[q]);
  }
}

// The collocation matrix of degree p on flat knots t: row r holds the
// derivatives of order theOrders[r] at theParams[r] of every basis function.
inline std::vector<std::vector<double>> Collocation(const std::vector<double>& t, int p,
                                                    const std::vector<double>& theParams,
                                                    const std::vector<int>&    theOrders)
{
  const int                        n = static_cast<int>(t.size()) - p - 1;
  std::vector<std::vector<double>> A(theParams.size(), std::vector<double>(n));
  for (size_t r = 0; r < theParams.size(); ++r)
    for (int c = 0; c < n; ++c)
      A[r][c] = Basis(t, c, p, theOrders[r], theParams[r]);
  return A;
}

// The condition number of the square matrix A in the infinity norm, by its
// inverse from a Gauss-Jordan elimination with partial pivoting.
inline double ConditionNumber(std::vector<std::vector<double>> A)
{
  const int                        n = static_cast<int>(A.size());
  std::vector<std::vector<double>> B(n, std::vector<double>(n, 0.0));
  auto                             aRowSum = [](const std::vector<double>& theRow) {
    double aSum = 0.0;
    for (double v : theRow)
      aSum += std::abs(v);
    return aSum;
  };
  double aNorm = 0.0;
  for (int r = 0; r < n; ++r)
  {
    B[r][r] = 1.0;
    aNorm   = std::max(aNorm, aRowSum(A[r]));
  }
  for (int c = 0; c < n; ++c)
  {
    int aPiv = c;
    for (int r = c + 1; r < n; ++r)
      if (std::abs(A[r][c]) > std::abs(A[aPiv][c]))
        aPiv = r;
    std::swap(A[c], A[aPiv]);
    std::swap(B[c], B[aPiv]);
    const double aInv = 1.0 / A[c][c];
    for (int k = 0; k < n; ++k)
    {
      A[c][k] *= aInv;
      B[c][k] *= aInv;
    }
    for (int r = 0; r < n; ++r)
    {
      const double f = A[r][c];
      if (r == c || f == 0.0)
        continue;
      for (int k = 0; k < n; ++k)
      {
        A[r][k] -= f * A[c][k];
        B[r][k] -= f * B[c][k];
      }
    }
  }
  double aInvNorm = 0.0;
  for (const std::vector<double>& aRow : B)
    aInvNorm = std::max(aInvNorm, aRowSum(aRow));
  return aNorm * aInvNorm;
}
} // namespace ref

#endif
