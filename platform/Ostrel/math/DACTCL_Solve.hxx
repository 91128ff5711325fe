// Solution of a linear system whose symmetric matrix was decomposed in
// profile storage by DACTCL_Decompose (same storage conventions).
//
// theRHS (one entry per row, numbered from its lower bound) is replaced by
// the solution.  The result is 0 on success; 1, with theRHS unchanged, when
// a pivot of the decomposition is not larger than theMinPivot in absolute
// value (in particular after a decomposition that failed).
#ifndef DACTCL_Solve_HeaderFile
#define DACTCL_Solve_HeaderFile

#include <DACTCL_Decompose.hxx>

Standard_EXPORT Standard_Integer DACTCL_Solve(const math_Vector& theMat, math_Vector& theRHS,
                                              const math_IntegerVector& theDiag,
                                              const Standard_Real theMinPivot = 1.0e-20);

#endif
