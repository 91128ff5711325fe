// The jerk: the integral of |C'''(U)|^2 over the element's interval
// [First, Last], summed over the coordinates, for coefficients in the
// Hermite-Jacobi base of the curve (derivative rows relative to U).
// The running sum is cleared whenever it turns negative (rounding).
#ifndef FEmTool_LinearJerk_HeaderFile
#define FEmTool_LinearJerk_HeaderFile

#include <FEmTool_ElementaryCriterion.hxx>
#include <GeomAbs_Shape.hxx>

DEFINE_STANDARD_HANDLE(FEmTool_LinearJerk, FEmTool_ElementaryCriterion)

class FEmTool_LinearJerk : public FEmTool_ElementaryCriterion
{
public:
  DEFINE_STANDARD_ALLOC

  // theWorkDegree at most 14 (else Standard_ConstructionError "Degree too
  // high"); theConstraint the continuity of the base (C0, C1, C2).
  Standard_EXPORT FEmTool_LinearJerk(const Standard_Integer theWorkDegree, const GeomAbs_Shape theConstraint);

  // The identity over the coefficient columns (each coordinate depends on
  // itself only); Standard_DomainError "FEmTool_LinearJerk::DependenceTable"
  // without coefficients.
  Standard_EXPORT Handle(TColStd_HArray2OfInteger) DependenceTable() const override;

  // The energy, from the coefficient rows 0..min(rows - 1, W).
  Standard_EXPORT Standard_Real Value() override;

  // theH (square, equal bounds, addressed from its lower row and column),
  // rows and columns 0..min(W, size - 1), the rest 0: 1/2 x^t H x is the
  // energy of coordinate theDim1.  Standard_OutOfRange for a coordinate
  // outside the coefficient columns, Standard_DomainError for two different
  // coordinates, both "FEmTool_LinearJerk::Hessian".
  Standard_EXPORT void Hessian(const Standard_Integer theDim1, const Standard_Integer theDim2,
                               math_Matrix& theH) override;

  // theG = H x over the first theG.Length() rows of coordinate theDim
  // (Standard_OutOfRange "FEmTool_LinearJerk::Gradient" outside the columns).
  Standard_EXPORT void Gradient(const Standard_Integer theDim, math_Vector& theG) override;

  DEFINE_STANDARD_RTTI(FEmTool_LinearJerk)

private:
  math_Matrix      myRefMatrix; // rows and columns 0..W
  Standard_Integer myOrder;     // constraint order of the base
};

#endif
