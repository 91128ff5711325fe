// Least-squares solution of an over-determined linear system A X = B by
// Householder reflections, one column of X per column of B.
//
// A has m rows and n columns (m >= n), B the same rows as A.  The solution
// has one row per column of A (bounds those of the columns of A) and one
// column per column of B (bounds those of B).  The solve fails (IsDone
// false) when A has fewer rows than columns or is rank-deficient: a column
// whose remaining part after the reflections is not larger than theEPS, or
// is lost in rounding, relative to its original norm.  Reading the solution
// of a failed solve raises StdFail_NotDone.
#ifndef math_Householder_HeaderFile
#define math_Householder_HeaderFile

#include <math_Matrix.hxx>

class math_Householder
{
public:
  DEFINE_STANDARD_ALLOC

  // B with the rows of A; otherwise Standard_DimensionError.
  Standard_EXPORT math_Householder(const math_Matrix& theA, const math_Matrix& theB,
                                   const Standard_Real theEPS = 1.0e-20);
  // One right-hand side; the solution has one column, numbered 1.
  Standard_EXPORT math_Householder(const math_Matrix& theA, const math_Vector& theB,
                                   const Standard_Real theEPS = 1.0e-20);

  Standard_Boolean IsDone() const noexcept { return myDone; }

  // theSol set to column theIndex of the solution (length n).
  Standard_EXPORT void Value(math_Vector& theSol, const Standard_Integer theIndex = 1) const;

  // The whole solution.
  Standard_EXPORT const math_Matrix& AllValues() const;

  Standard_EXPORT void Dump(Standard_OStream& theStream) const;

private:
  void perform(const math_Matrix& theA, const Standard_Real* theB, const Standard_Integer theNbRhs,
               const Standard_Real theEPS);

  math_Matrix      mySol;
  Standard_Boolean myDone;
};

#endif
