/*
 * Adds third derivatives, the highest order that the solver loads, to the constraint without a
 * target point.
 */
#include <NLPlate_HPG3Constraint.hxx>

IMPLEMENT_STANDARD_RTTI(NLPlate_HPG3Constraint, NLPlate_HPG2Constraint)

NLPlate_HPG3Constraint::NLPlate_HPG3Constraint(const gp_XY& theUV, const Plate_D1& theD1, const Plate_D2& theD2, const Plate_D3& theD3)
    : NLPlate_HPG2Constraint(theUV, theD1, theD2),
      g3Target(theD3)
{
  NLPlate_HGPPConstraint::SetUV(theUV);
  NLPlate_HGPPConstraint::SetActiveOrder(3);
}

Standard_Integer NLPlate_HPG3Constraint::ActiveOrder() const
{
  // A stored 2 reads as 2 and leaves the third derivatives out; 7 reads as 3.
  return activeOrder < 3 ? activeOrder : 3;
}

const Plate_D3& NLPlate_HPG3Constraint::G3Target() const
{
  return g3Target;
}
