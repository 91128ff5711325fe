// Basis matrices of the least-squares fitting of multi-curves: for each
// parameter, the values and derivatives of every Bernstein polynomial of one
// degree, or of every B-spline basis function of a flat knot vector.
//
// Row i of an output matrix belongs to parameter i (the matrix has the rows
// of the parameter vector); columns 1..NbPoles, one per basis function.  The
// Bernstein degree is NbPoles - 1 (NbPoles >= 2).  No check of their own:
// the matrix and vector accessors raise on an index outside them.
#ifndef AppParCurves_HeaderFile
#define AppParCurves_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <math_IntegerVector.hxx>
#include <math_Matrix.hxx>
#include <math_Vector.hxx>

class AppParCurves
{
public:
  DEFINE_STANDARD_ALLOC

  // A(i, j) = Bernstein polynomial j (from 1) of degree NbPoles - 1 at U(i).
  Standard_EXPORT static void BernsteinMatrix(const Standard_Integer theNbPoles, const math_Vector& theU,
                                              math_Matrix& theA);

  // The same, and DA(i, j) its first derivative.
  Standard_EXPORT static void Bernstein(const Standard_Integer theNbPoles, const math_Vector& theU,
                                        math_Matrix& theA, math_Matrix& theDA);

  // DDA(j) = second derivative at theU of Bernstein polynomial j of degree
  // (length of DDA) - 1, written at 1..length.
  Standard_EXPORT static void SecondDerivativeBernstein(const Standard_Real theU, math_Vector& theDDA);

  // Values and first derivatives of the B-spline basis functions of degree
  // theDegree on theFlatKnots (1..NbPoles + Degree + 1, non-periodic) at each
  // parameter; the columns other than the Degree + 1 of the span are 0, and
  // theIndex(i) is the number of zero columns before them.
  Standard_EXPORT static void SplineFunction(const Standard_Integer theNbPoles, const Standard_Integer theDegree,
                                             const math_Vector& theParameters, const math_Vector& theFlatKnots,
                                             math_Matrix& theA, math_Matrix& theDA, math_IntegerVector& theIndex);

  // The same in band form: only the Degree + 1 basis functions of the span
  // of each parameter are written, column k of theA and theDA (counted from
  // their lower column) holding basis function theIndex(i) + k, so that the
  // cost does not depend on the number of poles.
  Standard_EXPORT static void SplineBand(const Standard_Integer theNbPoles, const Standard_Integer theDegree,
                                         const math_Vector& theParameters, const math_Vector& theFlatKnots,
                                         math_Matrix& theA, math_Matrix& theDA, math_IntegerVector& theIndex);
};

#endif
