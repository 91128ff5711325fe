// A square matrix stored sparsely, with the operations a finite-element
// solver needs: filling, factorisation, solving and the product by a vector.
//
// Vectors are read and written from their lower bounds on: entry
// Lower() + k - 1 belongs to row k.
#ifndef FEmTool_SparseMatrix_HeaderFile
#define FEmTool_SparseMatrix_HeaderFile

#include <MMgt_TShared.hxx>
#include <math_Vector.hxx>

DEFINE_STANDARD_HANDLE(FEmTool_SparseMatrix, MMgt_TShared)

class FEmTool_SparseMatrix : public MMgt_TShared
{
public:
  DEFINE_STANDARD_ALLOC

  // Every stored coefficient set to theValue; any factorisation is dropped.
  virtual void Init(const Standard_Real theValue) = 0;

  // The coefficient of entry (theI, theJ).
  virtual Standard_Real& ChangeValue(const Standard_Integer theI, const Standard_Integer theJ) = 0;

  // Direct factorisation; false when it fails.
  virtual Standard_Boolean Decompose() = 0;

  // Iterative solve of M X = B from theInit.
  virtual void Solve(const math_Vector& theB, const math_Vector& theInit, math_Vector& theX,
                     math_Vector& theResidual, const Standard_Real theTolerance,
                     const Standard_Integer theNbIterations) const = 0;

  // Solve of M X = B with the factorisation.
  virtual void Solve(const math_Vector& theB, math_Vector& theX) const = 0;

  // Preparation of the iterative solve.
  virtual Standard_Boolean Prepare() = 0;

  // theMX = M theX.
  virtual void Multiplied(const math_Vector& theX, math_Vector& theMX) const = 0;

  virtual Standard_Integer RowNumber() const = 0;
  virtual Standard_Integer ColNumber() const = 0;

  DEFINE_STANDARD_RTTI(FEmTool_SparseMatrix)
};

#endif
