/*
 * Measures the stretching of one element's curve through its first derivative. The reference
 * matrix depends only on the working degree and the constraint, so it is built at construction,
 * while coefficients and interval are read anew at each call and handed to FEmTool_LinearEnergy.
 */
#include <FEmTool_LinearTension.hxx>

#include <FEmTool_LinearEnergy.hxx>
#include <PLib.hxx>
#include <Standard_DomainError.hxx>

IMPLEMENT_STANDARD_RTTI(FEmTool_LinearTension, FEmTool_ElementaryCriterion)

namespace
{
// Gives the divisor c: on [0, 4], c is 2 and x^t R x is divided by 2.
constexpr Standard_Integer THE_DERIVATIVE = 1;
} // namespace

// Copies a block of W + 1 rows and columns from the shared table, so constructing further criteria
// does not integrate again.
FEmTool_LinearTension::FEmTool_LinearTension(const Standard_Integer theWorkDegree, const GeomAbs_Shape theConstraint)
    : myRefMatrix(FEmTool_LinearEnergy::ReferenceMatrix(THE_DERIVATIVE, theWorkDegree, PLib::NivConstr(theConstraint))),
      myOrder(PLib::NivConstr(theConstraint))
{
}

Handle(TColStd_HArray2OfInteger) FEmTool_LinearTension::DependenceTable() const
{
  return FEmTool_LinearEnergy::DependenceTable(myCoeff, "FEmTool_LinearTension::DependenceTable");
}

Standard_Real FEmTool_LinearTension::Value()
{
  // The shared Value has no null test of its own, so the handle is checked before it is
  // dereferenced.
  if (myCoeff.IsNull())
    Standard_DomainError::Raise("FEmTool_LinearTension::DependenceTable");
  // No clearing here: rounding may leave a tiny negative energy, which callers must accept.
  return FEmTool_LinearEnergy::Value(THE_DERIVATIVE, myOrder, myRefMatrix, *myCoeff, myFirst, myLast,
                                     FEmTool_LinearEnergy::Clamp_None);
}

void FEmTool_LinearTension::Hessian(const Standard_Integer theDim1, const Standard_Integer theDim2, math_Matrix& theH)
{
  FEmTool_LinearEnergy::Hessian(THE_DERIVATIVE, myOrder, myRefMatrix, myCoeff, myFirst, myLast, theDim1, theDim2,
                                theH, "FEmTool_LinearTension::DependenceTable", "FEmTool_LinearTension::Hessian");
}

void FEmTool_LinearTension::Gradient(const Standard_Integer theDim, math_Vector& theG)
{
  // The shared code asks this object for its Hessian and multiplies it by the coefficients of
  // theDim.
  FEmTool_LinearEnergy::Gradient(*this, myCoeff, theDim, theG, "FEmTool_LinearTension::Gradient");
}
