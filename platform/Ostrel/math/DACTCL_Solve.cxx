/*
 * Solves L D L^T x = b in place, in three sweeps over the right-hand side: forward substitution,
 * division by the pivots, back substitution. The size and pivot checks come before the first
 * write.
 */
#include <DACTCL_Solve.hxx>

#include <cmath>

Standard_Integer DACTCL_Solve(const math_Vector& theMat, math_Vector& theRHS,
                              const math_IntegerVector& theDiag, const Standard_Real theMinPivot)
{
  const Standard_Real* const    a  = theMat.Data() - 1;
  const Standard_Integer* const d  = theDiag.Data() - 1;
  const Standard_Integer        aN = theDiag.Length();
  if (aN == 0)
    return 0;
  if (d[aN] > theMat.Length() || d[1] != 1 || theRHS.Length() < aN)
    Standard_DimensionError::Raise(" ");
  // The negated comparison also rejects a NaN pivot.
  for (Standard_Integer j = 1; j <= aN; ++j)
    if (!(std::fabs(a[d[j]]) > theMinPivot))
      return 1;

  Standard_Real* const x = theRHS.ChangeData() - 1;
  // L y = b
  for (Standard_Integer j = 2; j <= aN; ++j)
  {
    // First row held in column j: with d[1] = 1 and d[2] = 3, column 2 has two entries, aFirst is
    // 1, and L(2,1) is read at a[2].
    const Standard_Integer aFirst = j - (d[j] - d[j - 1]) + 1;
    Standard_Real          aSum   = x[j];
    for (Standard_Integer l = aFirst; l < j; ++l)
      aSum -= a[d[j] - j + l] * x[l];
    x[j] = aSum;
  }
  // D z = y
  for (Standard_Integer j = 1; j <= aN; ++j)
    x[j] /= a[d[j]];
  // L^T x = z, by columns of L^T (rows of L) from the last.
  for (Standard_Integer j = aN; j >= 2; --j)
  {
    const Standard_Integer aFirst = j - (d[j] - d[j - 1]) + 1;
    const Standard_Real    aXj    = x[j];
    for (Standard_Integer l = aFirst; l < j; ++l)
      x[l] -= a[d[j] - j + l] * aXj;
  }
  return 0;
}
