// Matrices of the Bernstein basis on [0, 1] for the continuous least
// squares, selected by the classe c (the number of poles, degree n = c - 1):
//   MMatrix     the mass matrix G(n), G(r, s) = integral of B(r-1, n) B(s-1, n),
//               c = 2..24;
//   InvMMatrix  its inverse, c = 2..24;
//   IBPMatrix   the inverse of A_P^T A_P, A_P the columns 2..c-1 of G(n),
//               c = 3..26;
//   IBTMatrix   the inverse of A_T^T A_T, A_T the columns 3..c-2 of G(n),
//               c = 5..26;
//   VBernstein  B(r-1, n) at the m Gauss-Legendre nodes of [0, 1] in
//               increasing order (row r, column s), c = 2..26, m = 1..24.
// The first four come from tables of the exact rational values rounded to
// the nearest double.
//
// The square matrices are written from M's lower bounds, the basis values at
// M(1..c, 1..m) whatever M's bounds; other entries of M are left alone, and
// an entry outside M raises Standard_RangeError at the first write outside.
// A classe above the last one raises Standard_DimensionError ("MMatrix:
// classe > 24", ..., "VBernstein: classe > 26", then "VBernstein: nbpoints
// > 24"), as does a classe below the first one (or fewer than 1 node),
// before anything is written.
#ifndef AppCont_ContMatrices_HeaderFile
#define AppCont_ContMatrices_HeaderFile

#include <Standard_Macro.hxx>
#include <math_Matrix.hxx>

Standard_EXPORT void MMatrix(const Standard_Integer theClasse, math_Matrix& theM);
Standard_EXPORT void InvMMatrix(const Standard_Integer theClasse, math_Matrix& theM);
Standard_EXPORT void IBPMatrix(const Standard_Integer theClasse, math_Matrix& theM);
Standard_EXPORT void IBTMatrix(const Standard_Integer theClasse, math_Matrix& theM);
Standard_EXPORT void VBernstein(const Standard_Integer theClasse, const Standard_Integer theNbPoints,
                                math_Matrix& theM);

#endif
