/*
 * Measures how fast the curvature terms of one element's curve vary, through its third derivative.
 * The constructor prepares the reference matrix once, and later calls combine it with whatever
 * coefficients and interval are then set, leaving the arithmetic to FEmTool_LinearEnergy.
 */
#include <FEmTool_LinearJerk.hxx>

#include <FEmTool_LinearEnergy.hxx>
#include <PLib.hxx>
#include <Standard_DomainError.hxx>

IMPLEMENT_STANDARD_RTTI(FEmTool_LinearJerk, FEmTool_ElementaryCriterion)

namespace
{
// Gives the divisor c^5: on [0, 4], c is 2 and x^t R x is divided by 32.
constexpr Standard_Integer THE_DERIVATIVE = 3;
} // namespace

// The constraint order is worked out twice because myRefMatrix is declared before myOrder and so
// initialised first; reading myOrder there would give an unset value.
FEmTool_LinearJerk::FEmTool_LinearJerk(const Standard_Integer theWorkDegree, const GeomAbs_Shape theConstraint)
    : myRefMatrix(FEmTool_LinearEnergy::ReferenceMatrix(THE_DERIVATIVE, theWorkDegree, PLib::NivConstr(theConstraint))),
      myOrder(PLib::NivConstr(theConstraint))
{
}

Handle(TColStd_HArray2OfInteger) FEmTool_LinearJerk::DependenceTable() const
{
  return FEmTool_LinearEnergy::DependenceTable(myCoeff, "FEmTool_LinearJerk::DependenceTable");
}

Standard_Real FEmTool_LinearJerk::Value()
{
  // Without coefficients the error carries the same text as DependenceTable, and is raised before
  // the handle is dereferenced.
  if (myCoeff.IsNull())
    Standard_DomainError::Raise("FEmTool_LinearJerk::DependenceTable");
  return FEmTool_LinearEnergy::Value(THE_DERIVATIVE, myOrder, myRefMatrix, *myCoeff, myFirst, myLast,
                                     FEmTool_LinearEnergy::Clamp_Running);
}

void FEmTool_LinearJerk::Hessian(const Standard_Integer theDim1, const Standard_Integer theDim2, math_Matrix& theH)
{
  // The first text goes with missing coefficients, the second with a wrong pair of coordinates.
  FEmTool_LinearEnergy::Hessian(THE_DERIVATIVE, myOrder, myRefMatrix, myCoeff, myFirst, myLast, theDim1, theDim2,
                                theH, "FEmTool_LinearJerk::DependenceTable", "FEmTool_LinearJerk::Hessian");
}

void FEmTool_LinearJerk::Gradient(const Standard_Integer theDim, math_Vector& theG)
{
  FEmTool_LinearEnergy::Gradient(*this, myCoeff, theDim, theG, "FEmTool_LinearJerk::Gradient");
}
