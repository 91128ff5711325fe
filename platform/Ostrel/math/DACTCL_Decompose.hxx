// Decomposition in place of a symmetric matrix held in profile storage.
//
// Profile storage: the lower triangle of a symmetric matrix of order N, row
// after row in one vector numbered from theMat.Lower(); row j holds its
// entries from its first stored column f(j) up to the diagonal.
// theDiag(j), j = theDiag.Lower() .. theDiag.Lower() + N - 1 (rows counted
// from 1 within the profile), is the position of the diagonal entry of row
// j counted from 1 (theDiag of the first row is 1), so that entry (j, l),
// f(j) <= l <= j, lies at position theDiag(j) - j + l.
//
// The matrix becomes its L D L^T factors (L unit lower triangular with the
// same profile, D on the diagonal).  The result is 0 on success; 1 when a
// pivot is not larger than theMinPivot in absolute value, in which case the
// decomposition stops and marks the matrix as not decomposed (a zero on the
// diagonal of that row), so that DACTCL_Solve refuses it.
#ifndef DACTCL_Decompose_HeaderFile
#define DACTCL_Decompose_HeaderFile

#include <math_IntegerVector.hxx>
#include <math_Vector.hxx>

Standard_EXPORT Standard_Integer DACTCL_Decompose(math_Vector& theMat, const math_IntegerVector& theDiag,
                                                  const Standard_Real theMinPivot = 1.0e-20);

#endif
