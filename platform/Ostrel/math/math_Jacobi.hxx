// Eigenvalues and eigenvectors of a real symmetric matrix by the cyclic
// Jacobi method.
//
// The matrix is read as symmetric (the mean of each pair of entries (i, j)
// and (j, i) is used).  The eigenvalues are numbered 1..n in no particular
// order; eigenvector j is column j of Vectors() (rows 1..n), of unit length,
// the vectors mutually orthogonal.  The solve is not done when the matrix
// holds a non-finite entry or the rotations do not converge; the accessors
// then raise StdFail_NotDone.
#ifndef math_Jacobi_HeaderFile
#define math_Jacobi_HeaderFile

#include <math_Matrix.hxx>

class math_Jacobi
{
public:
  DEFINE_STANDARD_ALLOC

  // A matrix that is not square raises Standard_DimensionError.
  Standard_EXPORT math_Jacobi(const math_Matrix& theA);

  Standard_Boolean IsDone() const noexcept { return myDone; }

  // The eigenvalues, numbered 1..n.
  Standard_EXPORT const math_Vector& Values() const;
  Standard_EXPORT Standard_Real      Value(const Standard_Integer theNum) const;

  // The eigenvectors, one per column (rows and columns 1..n).
  Standard_EXPORT const math_Matrix& Vectors() const;
  // theV set to the eigenvector of eigenvalue theNum.
  Standard_EXPORT void Vector(const Standard_Integer theNum, math_Vector& theV) const;

  Standard_EXPORT void Dump(Standard_OStream& theStream) const;

private:
  math_Matrix      myVectors;
  math_Vector      myValues;
  Standard_Boolean myDone;
};

#endif
