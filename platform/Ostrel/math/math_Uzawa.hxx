// The point X nearest to a starting point X0 that satisfies the linear
// equations C X = S.
//
// With the dual variables L, one per row of C, the solution is
// X = X0 - C^T L, where (C C^T) L = C X0 - S.  The system in L is solved with
// the inverse of C C^T, taken as a pseudo-inverse when C C^T is singular
// (rows of C that are zero or depend on other rows): consistent redundant
// equations are then satisfied as well, and the dual variables are the ones
// of least norm.  The first solution is refined by up to NbIterations
// corrections, until a correction moves X by no more than EpsLix (relative
// to the size of X, at least 1).  The solve is done when every equation then
// holds within EpsLic (relative to the size of its terms, at least 1); it
// is not done for inconsistent equations or non-finite data.  The accessors
// raise StdFail_NotDone when the solve is not done.
#ifndef math_Uzawa_HeaderFile
#define math_Uzawa_HeaderFile

#include <math_Matrix.hxx>

class math_Uzawa
{
public:
  DEFINE_STANDARD_ALLOC

  // C has one row per equation and one column per entry of X0; S one entry
  // per row of C (Standard_DimensionError otherwise).
  Standard_EXPORT math_Uzawa(const math_Matrix& theCont, const math_Vector& theSecont,
                             const math_Vector& theStartingPoint, const Standard_Real theEpsLix = 1.0e-06,
                             const Standard_Real theEpsLic = 1.0e-06,
                             const Standard_Integer theNbIterations = 500);

  Standard_Boolean IsDone() const noexcept { return myDone; }

  // The solution X, with the bounds of the starting point.
  Standard_EXPORT const math_Vector& Value() const;

  // theV (one entry per row of C) set to the dual variables.
  Standard_EXPORT void Duale(math_Vector& theV) const;

  // The (pseudo-)inverse of C C^T, rows and columns with the row bounds of C.
  Standard_EXPORT const math_Matrix& InverseMatrix() const;

  // Number of refinement steps made after the first solution.
  Standard_EXPORT Standard_Integer NbIterations() const;

  Standard_EXPORT void Dump(Standard_OStream& theStream) const;

private:
  void check() const;

  math_Vector      myResult;
  math_Vector      myDual;
  math_Matrix      myInverse;
  Standard_Integer myNbIterations;
  Standard_Boolean myDone;
};

#endif
