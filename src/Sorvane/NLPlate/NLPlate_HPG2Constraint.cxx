/*
 * Adds second derivatives to the constraint that has no target point.
 */
#include <NLPlate_HPG2Constraint.hxx>

IMPLEMENT_STANDARD_RTTI(NLPlate_HPG2Constraint, NLPlate_HPG1Constraint)

NLPlate_HPG2Constraint::NLPlate_HPG2Constraint(const gp_XY& theUV, const Plate_D1& theD1, const Plate_D2& theD2)
    : NLPlate_HPG1Constraint(theUV, theD1),
      g2Target(theD2)
{
  NLPlate_HGPPConstraint::SetUV(theUV);
  // Replaces the order 1 stored by the base constructor, which would hide the second derivatives.
  NLPlate_HGPPConstraint::SetActiveOrder(2);
}

Standard_Integer NLPlate_HPG2Constraint::ActiveOrder() const
{
  return activeOrder < 2 ? activeOrder : 2;
}

const Plate_D2& NLPlate_HPG2Constraint::G2Target() const
{
  return g2Target;
}
