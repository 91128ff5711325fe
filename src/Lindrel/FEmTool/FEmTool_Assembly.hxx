// The quadratic problem of a finite-element approximation gathered into one
// symmetric system, min 1/2 x^t H x - B^t x under linear equality
// constraints C x = D, solved by condensation onto the constraint
// multipliers: G = C H^-1 C^t, G mu = C H^-1 B - D, H x = B - C^t mu.
//
// The assembly table gives, for dimension d and element e, the global
// numbers of the element's unknowns in that dimension; with min and max the
// smallest and largest of them, the system has max - min + 1 unknowns and
// global number g is row g - min + 1.  Every number between min and max
// occurs in the table, and min is 1 when constraints are used.  The profile
// of H couples the unknowns of one element in one dimension.
#ifndef FEmTool_Assembly_HeaderFile
#define FEmTool_Assembly_HeaderFile

#include <FEmTool_HAssemblyTable.hxx>
#include <FEmTool_ProfileMatrix.hxx>
#include <FEmTool_SeqOfLinConstr.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array2OfInteger.hxx>
#include <TColStd_SequenceOfReal.hxx>
#include <math_Matrix.hxx>
#include <math_Vector.hxx>

class FEmTool_Assembly
{
public:
  DEFINE_STANDARD_ALLOC

  // theDependenceTable(d1, d2) != 0: dimensions d1 and d2 may be coupled by
  // element matrices.  H and B start at 0, without constraints.
  Standard_EXPORT FEmTool_Assembly(const TColStd_Array2OfInteger&        theDependenceTable,
                                   const Handle(FEmTool_HAssemblyTable)& theTable);

  // H = 0; the system is no longer solved.
  Standard_EXPORT void NullifyMatrix();

  // Adds the lower triangle of theMat (rows beyond the element's unknowns
  // ignored) to H for element theElement, rows of dimension theDim1 and
  // columns of dimension theDim2 (read with the local numbers of theDim1).
  // Standard_DomainError "FEmTool_Assembly::AddMatrix" when the two
  // dimensions are independent; Standard_OutOfRange
  // "FEmTool_ProfileMatrix::ChangeValue" for a term outside the profile.
  Standard_EXPORT void AddMatrix(const Standard_Integer theElement, const Standard_Integer theDim1,
                                 const Standard_Integer theDim2, const math_Matrix& theMat);

  Standard_EXPORT void NullifyVector();

  // B += theVec over the unknowns of element theElement in dimension theDim.
  Standard_EXPORT void AddVector(const Standard_Integer theElement, const Standard_Integer theDim,
                                 const math_Vector& theVec);

  // No constraint left.
  Standard_EXPORT void ResetConstraint();

  // Every coefficient and value of every constraint set to 0; the
  // constraints and the ranges of their coefficients are kept.
  Standard_EXPORT void NullifyConstraint();

  // Adds the linear form theVec over the unknowns of element theElement in
  // dimension theDim to constraint theIndex (from 1; the constraints before
  // it are created empty when missing), and theValue to its value.
  Standard_EXPORT void AddConstraint(const Standard_Integer theIndex, const Standard_Integer theElement,
                                     const Standard_Integer theDim, const math_Vector& theVec,
                                     const Standard_Real theValue);

  // Factorises H and, with constraints, G; false when a factorisation fails
  // (H not positive definite, dependent constraints, or a constraint without
  // any non-zero coefficient).
  Standard_EXPORT Standard_Boolean Solve();

  // The solution for the current B and constraint values with the
  // factorisations of the last Solve; unknown of row k at
  // theSolution.Lower() + k - 1.  StdFail_NotDone "FEmTool_Assembly::Solution"
  // when the system is not solved.
  Standard_EXPORT void Solution(math_Vector& theSolution) const;

  Standard_EXPORT Standard_Integer NbGlobVar() const;

  // The table given at construction (the same object).
  Standard_EXPORT void GetAssemblyTable(Handle(FEmTool_HAssemblyTable)& theTable) const;

private:
  // The value C(c) . theX over the coefficients of constraint theC (theX
  // indexed by global numbers).
  Standard_Real constraintProduct(const FEmTool_ListOfVectors& theC, const math_Vector& theX) const;
  // A new G whose profile couples the constraints that touch a common block
  // of H (a run of unknowns that no entry of H couples with earlier ones).
  void buildConstraintProfile();

  Standard_Integer               myMin; // smallest global number
  TColStd_Array2OfInteger        myDepTable;
  Handle(FEmTool_HAssemblyTable) myRefTable;
  Standard_Boolean               myIsSolved;
  Handle(FEmTool_ProfileMatrix)  myH;
  math_Vector                    myB;
  Handle(FEmTool_ProfileMatrix)  myG;
  FEmTool_SeqOfLinConstr         myConstraints;
  TColStd_SequenceOfReal         myConstraintValues;
  TColStd_Array1OfInteger        myFirst; // first stored column of each row of H
};

#endif
