/*
 * Dense direct solvers that work in place on the caller's arrays. LUSolve handles general square
 * systems by elimination with row exchanges, choosing a version with a fixed order for small
 * sizes. CholeskySolve handles symmetric positive definite ones, and its refusal also serves as a
 * test of definiteness. DampedStep reduces a rectangular system to a symmetric one of the smaller
 * order and passes it to CholeskySolve. When a solver answers false, its arrays may already be
 * partly overwritten.
 */
#include <math_NonLinearSolve.hxx>

#include <cfloat>
#include <cmath>
#include <utility>

#if defined(__clang__)
  // Has to stand directly before a for statement; with other compilers it expands to nothing.
  #define MATH_UNROLL _Pragma("unroll 16")
#elif defined(__GNUC__)
  #define MATH_UNROLL _Pragma("GCC unroll 16")
#else
  #define MATH_UNROLL
#endif

namespace
{
// LUSolve for an order N known at compile time (N > 0), so that the small
// systems of the Newton solvers run unrolled, or given by theN (N = 0).
template <int N>
Standard_Boolean luSolve(const Standard_Integer theN, Standard_Real* theA, Standard_Real* theB,
                         Standard_Integer* thePivots)
{
  const Standard_Integer n      = N > 0 ? N : theN;
  Standard_Real          aScale = 0.0;
  MATH_UNROLL
  for (Standard_Integer i = 0; i < n * n; ++i)
    aScale = math_NonLinearSolve::Max(aScale, std::fabs(theA[i]));
  if (!(aScale > 0.0) || !std::isfinite(aScale))
    return Standard_False;
  // Pivots are judged against the largest entry, so scaling the whole matrix does not change the
  // verdict. For order 2 and largest entry 1 the limit is about 7.1e-15: the rows (1, 1) and (1, 1
  // + 1.0e-15) leave a second pivot near 1.0e-15 and are refused.
  const Standard_Real aRoundOff = 16.0 * n * DBL_EPSILON * aScale;
  MATH_UNROLL
  for (Standard_Integer k = 0; k < n; ++k)
  {
    Standard_Integer p = k;
    MATH_UNROLL
    for (Standard_Integer i = k + 1; i < n; ++i)
      if (std::fabs(theA[i * n + k]) > std::fabs(theA[p * n + k]))
        p = i;
    // Written as a negated comparison so that a NaN pivot is refused too.
    if (!(std::fabs(theA[p * n + k]) > aRoundOff))
      return Standard_False;
    thePivots[k] = p;
    if (p != k)
    {
      MATH_UNROLL
      for (Standard_Integer j = 0; j < n; ++j)
        std::swap(theA[k * n + j], theA[p * n + j]);
      std::swap(theB[k], theB[p]);
    }
    MATH_UNROLL
    for (Standard_Integer i = k + 1; i < n; ++i)
    {
      // The multiplier is applied to theB at once and not stored, so no separate forward pass is
      // needed. Entries below the diagonal keep stale values that are not read again.
      const Standard_Real f = theA[i * n + k] / theA[k * n + k];
      if (f == 0.0)
        continue;
      MATH_UNROLL
      for (Standard_Integer j = k + 1; j < n; ++j)
        theA[i * n + j] -= f * theA[k * n + j];
      theB[i] -= f * theB[k];
    }
  }
  // Back substitution from the last row up: each row uses the unknowns already solved below it.
  MATH_UNROLL
  for (Standard_Integer i = n - 1; i >= 0; --i)
  {
    Standard_Real s = theB[i];
    MATH_UNROLL
    for (Standard_Integer j = i + 1; j < n; ++j)
      s -= theA[i * n + j] * theB[j];
    theB[i] = s / theA[i * n + i];
  }
  // Max passes over NaN, so a NaN entry can get through the scale test; if no pivot test stops it,
  // it shows up here, as does an overflow.
  MATH_UNROLL
  for (Standard_Integer i = 0; i < n; ++i)
    if (!std::isfinite(theB[i]))
      return Standard_False;
  return Standard_True;
}
} // namespace

Standard_Boolean math_NonLinearSolve::LUSolve(const Standard_Integer theN, Standard_Real* theA, Standard_Real* theB,
                                              Standard_Integer* thePivots)
{
  // Orders 2, 3 and 4 get a loop bound known at compile time; all others, 1 included, take the
  // general version.
  switch (theN)
  {
    case 2:
      return luSolve<2>(theN, theA, theB, thePivots);
    case 3:
      return luSolve<3>(theN, theA, theB, thePivots);
    case 4:
      return luSolve<4>(theN, theA, theB, thePivots);
    default:
      return luSolve<0>(theN, theA, theB, thePivots);
  }
}

Standard_Boolean math_NonLinearSolve::CholeskySolve(const Standard_Integer theN, Standard_Real* theS,
                                                    Standard_Real* theB)
{
  const Standard_Integer n = theN;
  Standard_Real          aMaxDiag = 0.0;
  for (Standard_Integer i = 0; i < n; ++i)
    aMaxDiag = math_NonLinearSolve::Max(aMaxDiag, theS[i * n + i]);
  if (!(aMaxDiag > 0.0) || !std::isfinite(aMaxDiag))
    return Standard_False;
  // Only the lower triangle is read, and it is replaced by the factor L, column by column. For
  // rows (4, 2) and (2, 3), L has the rows (2, 0) and (1, sqrt(2)); b = (8, 7) then gives x =
  // (1.25, 1.5).
  for (Standard_Integer j = 0; j < n; ++j)
  {
    Standard_Real d = theS[j * n + j];
    for (Standard_Integer k = 0; k < j; ++k)
      d -= theS[j * n + k] * theS[j * n + k];
    // What is left of the diagonal must be clearly positive before the square root. Rows (1, 2)
    // and (2, 1) leave 1 - 4 = -3 and are refused; a NaN fails the comparison as well.
    if (!(d > 4.0 * n * DBL_EPSILON * aMaxDiag))
      return Standard_False;
    d                = std::sqrt(d);
    theS[j * n + j] = d;
    for (Standard_Integer i = j + 1; i < n; ++i)
    {
      Standard_Real s = theS[i * n + j];
      for (Standard_Integer k = 0; k < j; ++k)
        s -= theS[i * n + k] * theS[j * n + k];
      theS[i * n + j] = s / d;
    }
  }
  for (Standard_Integer i = 0; i < n; ++i)
  {
    Standard_Real s = theB[i];
    for (Standard_Integer k = 0; k < i; ++k)
      s -= theS[i * n + k] * theB[k];
    theB[i] = s / theS[i * n + i];
  }
  // The second pass solves with the transpose of L, hence the swapped indices k and i.
  for (Standard_Integer i = n - 1; i >= 0; --i)
  {
    Standard_Real s = theB[i];
    for (Standard_Integer k = i + 1; k < n; ++k)
      s -= theS[k * n + i] * theB[k];
    theB[i] = s / theS[i * n + i];
  }
  for (Standard_Integer i = 0; i < n; ++i)
    if (!std::isfinite(theB[i]))
      return Standard_False;
  return Standard_True;
}

Standard_Boolean math_NonLinearSolve::DampedStep(const Standard_Integer theM, const Standard_Integer theN,
                                                 const Standard_Real* theJ, const Standard_Real* theF,
                                                 const Standard_Real theRelMu, Standard_Real* theStep,
                                                 Standard_Real* theWork)
{
  const Standard_Integer m = theM, n = theN;
  if (m >= n)
  {
    // (J^T J + mu I) d = -J^T F
    Standard_Real* aS = theWork;
    // theStep has n entries, so it can serve as right-hand side and solution at once.
    Standard_Real* aB = theStep;
    for (Standard_Integer i = 0; i < n; ++i)
    {
      for (Standard_Integer j = 0; j <= i; ++j)
      {
        Standard_Real s = 0.0;
        for (Standard_Integer k = 0; k < m; ++k)
          s += theJ[k * n + i] * theJ[k * n + j];
        aS[i * n + j] = aS[j * n + i] = s;
      }
      Standard_Real s = 0.0;
      for (Standard_Integer k = 0; k < m; ++k)
        s += theJ[k * n + i] * theF[k];
      aB[i] = -s;
    }
    Standard_Real aMaxDiag = 0.0;
    for (Standard_Integer i = 0; i < n; ++i)
      aMaxDiag = math_NonLinearSolve::Max(aMaxDiag, aS[i * n + i]);
    // The damping lets a rank-deficient Jacobian give a step. With J of rows (1, 1) and (1, 1), F
    // = (1, 1) and theRelMu 0.5, mu is 1 and the step is (-0.4, -0.4). DBL_MIN keeps mu positive
    // when J is zero.
    const Standard_Real aMu = math_NonLinearSolve::Max(theRelMu * aMaxDiag, DBL_MIN);
    for (Standard_Integer i = 0; i < n; ++i)
      aS[i * n + i] += aMu;
    return CholeskySolve(n, aS, aB);
  }
  // d = -J^T (J J^T + mu I)^-1 F
  Standard_Real* aS = theWork;
  // The intermediate solution has m entries and theStep has n, so it lives in the work space
  // behind the m x m matrix.
  Standard_Real* aY = theWork + m * m;
  for (Standard_Integer i = 0; i < m; ++i)
  {
    for (Standard_Integer j = 0; j <= i; ++j)
    {
      Standard_Real s = 0.0;
      for (Standard_Integer k = 0; k < n; ++k)
        s += theJ[i * n + k] * theJ[j * n + k];
      aS[i * m + j] = aS[j * m + i] = s;
    }
    aY[i] = -theF[i];
  }
  Standard_Real aMaxDiag = 0.0;
  for (Standard_Integer i = 0; i < m; ++i)
    aMaxDiag = math_NonLinearSolve::Max(aMaxDiag, aS[i * m + i]);
  const Standard_Real aMu = math_NonLinearSolve::Max(theRelMu * aMaxDiag, DBL_MIN);
  for (Standard_Integer i = 0; i < m; ++i)
    aS[i * m + i] += aMu;
  if (!CholeskySolve(m, aS, aY))
    return Standard_False;
  // Multiplying by J^T gives the short step: for J = (1, 1), F = 2 and negligible mu, y is -1 and
  // the step (-1, -1).
  for (Standard_Integer k = 0; k < n; ++k)
  {
    Standard_Real s = 0.0;
    for (Standard_Integer i = 0; i < m; ++i)
      s += theJ[i * n + k] * aY[i];
    theStep[k] = s;
  }
  return Standard_True;
}
