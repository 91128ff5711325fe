/*
 * Measures the bending of one element's curve through its second derivative. The constructor fixes
 * the reference matrix and the constraint order; the other methods pass them to
 * FEmTool_LinearEnergy with the current coefficients and interval, so those must be set before a
 * call.
 */
#include <FEmTool_LinearFlexion.hxx>

#include <FEmTool_LinearEnergy.hxx>
#include <PLib.hxx>
#include <Standard_DomainError.hxx>

IMPLEMENT_STANDARD_RTTI(FEmTool_LinearFlexion, FEmTool_ElementaryCriterion)

namespace
{
// Gives the divisor c^3: on [0, 4], c is 2 and x^t R x is divided by 8.
constexpr Standard_Integer THE_DERIVATIVE = 2;
} // namespace

// A working degree above 14 raises out of the initialiser list, so no object is made.
FEmTool_LinearFlexion::FEmTool_LinearFlexion(const Standard_Integer theWorkDegree, const GeomAbs_Shape theConstraint)
    : myRefMatrix(FEmTool_LinearEnergy::ReferenceMatrix(THE_DERIVATIVE, theWorkDegree, PLib::NivConstr(theConstraint))),
      myOrder(PLib::NivConstr(theConstraint))
{
}

Handle(TColStd_HArray2OfInteger) FEmTool_LinearFlexion::DependenceTable() const
{
  return FEmTool_LinearEnergy::DependenceTable(myCoeff, "FEmTool_LinearFlexion::DependenceTable");
}

Standard_Real FEmTool_LinearFlexion::Value()
{
  // Tested here because the shared Value takes a reference and the handle is dereferenced in the
  // call.
  if (myCoeff.IsNull())
    Standard_DomainError::Raise("FEmTool_LinearFlexion::DependenceTable");
  // Only the finished total is raised to 0, so a small negative sum at one coordinate still counts
  // against the others.
  return FEmTool_LinearEnergy::Value(THE_DERIVATIVE, myOrder, myRefMatrix, *myCoeff, myFirst, myLast,
                                     FEmTool_LinearEnergy::Clamp_Final);
}

void FEmTool_LinearFlexion::Hessian(const Standard_Integer theDim1, const Standard_Integer theDim2, math_Matrix& theH)
{
  FEmTool_LinearEnergy::Hessian(THE_DERIVATIVE, myOrder, myRefMatrix, myCoeff, myFirst, myLast, theDim1, theDim2,
                                theH, "FEmTool_LinearFlexion::DependenceTable", "FEmTool_LinearFlexion::Hessian");
}

void FEmTool_LinearFlexion::Gradient(const Standard_Integer theDim, math_Vector& theG)
{
  // Passes itself so that the shared code calls back the Hessian above.
  FEmTool_LinearEnergy::Gradient(*this, myCoeff, theDim, theG, "FEmTool_LinearFlexion::Gradient");
}
