#include <DACTCL_Decompose.hxx>

#include <cmath>

Standard_Integer DACTCL_Decompose(math_Vector& theMat, const math_IntegerVector& theDiag,
                                  const Standard_Real theMinPivot)
{
  // a[p] is the entry at position p (from 1) of the profile, d[j] the
  // diagonal position of row j (from 1).
  Standard_Real* const          a = theMat.ChangeData() - 1;
  const Standard_Integer* const d = theDiag.Data() - 1;
  const Standard_Integer        aN = theDiag.Length();
  if (aN == 0)
    return 0;
  if (d[aN] > theMat.Length() || d[1] != 1)
    Standard_DimensionError::Raise(" ");
  for (Standard_Integer j = 1; j <= aN; ++j)
  {
    const Standard_Integer aFirstJ = j - (d[j] - (j > 1 ? d[j - 1] : 0)) + 1;
    if (aFirstJ < 1 || aFirstJ > j)
      Standard_DimensionError::Raise(" ");
    // Off-diagonal entries: L(j, l) D(l) = A(j, l) - sum_k L(j, k) D(k) L(l, k).
    // Until the row is complete its entries hold the products L(j, k) D(k);
    // the rows above already hold L.
    for (Standard_Integer l = aFirstJ; l < j; ++l)
    {
      const Standard_Integer aFirstL = l - (d[l] - (l > 1 ? d[l - 1] : 0)) + 1;
      const Standard_Integer aStart  = aFirstJ > aFirstL ? aFirstJ : aFirstL;
      Standard_Real          aSum    = a[d[j] - j + l];
      for (Standard_Integer k = aStart; k < l; ++k)
        aSum -= a[d[j] - j + k] * a[d[l] - l + k];
      a[d[j] - j + l] = aSum;
    }
    // Turn the row into L(j, l) and form the pivot.
    Standard_Real aPivot = a[d[j]];
    for (Standard_Integer l = aFirstJ; l < j; ++l)
    {
      const Standard_Real aLD = a[d[j] - j + l];
      const Standard_Real aL  = aLD / a[d[l]];
      aPivot -= aL * aLD;
      a[d[j] - j + l] = aL;
    }
    if (!(std::fabs(aPivot) > theMinPivot))
    {
      a[d[j]] = 0.0;
      return 1;
    }
    a[d[j]] = aPivot;
  }
  return 0;
}
