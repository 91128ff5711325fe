/*
 * Adds second derivatives on top of the inherited point and first derivatives.
 */
#include <NLPlate_HPG0G2Constraint.hxx>

IMPLEMENT_STANDARD_RTTI(NLPlate_HPG0G2Constraint, NLPlate_HPG0G1Constraint)

NLPlate_HPG0G2Constraint::NLPlate_HPG0G2Constraint(const gp_XY& theUV, const gp_XYZ& theValue, const Plate_D1& theD1, const Plate_D2& theD2)
    : NLPlate_HPG0G1Constraint(theUV, theValue, theD1),
      g2Target(theD2)
{
  NLPlate_HGPPConstraint::SetUV(theUV);
  NLPlate_HGPPConstraint::SetActiveOrder(2);
}

Standard_Integer NLPlate_HPG0G2Constraint::ActiveOrder() const
{
  // The stored order selects how much applies: 1 drops the second derivatives, 0 leaves the point
  // alone, and 3 reads as 2.
  return activeOrder < 2 ? activeOrder : 2;
}

const Plate_D2& NLPlate_HPG0G2Constraint::G2Target() const
{
  return g2Target;
}
