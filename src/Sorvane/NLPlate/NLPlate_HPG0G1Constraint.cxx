/*
 * Adds first derivatives and an orientation to the point constraint, whose flags and target it
 * inherits unchanged.
 */
#include <NLPlate_HPG0G1Constraint.hxx>

IMPLEMENT_STANDARD_RTTI(NLPlate_HPG0G1Constraint, NLPlate_HPG0Constraint)

NLPlate_HPG0G1Constraint::NLPlate_HPG0G1Constraint(const gp_XY& theUV, const gp_XYZ& theValue, const Plate_D1& theD1)
    : NLPlate_HPG0Constraint(theUV, theValue),
      g1Target(theD1),
      orientation(0)
{
  NLPlate_HGPPConstraint::SetUV(theUV);
  // Must follow the base constructor, which stored order 0; left at 0, the first derivatives would
  // never be loaded.
  NLPlate_HGPPConstraint::SetActiveOrder(1);
}

Standard_Integer NLPlate_HPG0G1Constraint::ActiveOrder() const
{
  return activeOrder < 1 ? activeOrder : 1;
}

void NLPlate_HPG0G1Constraint::SetOrientation(const Standard_Integer theOrientation)
{
  orientation = theOrientation;
}

Standard_Integer NLPlate_HPG0G1Constraint::Orientation()
{
  return orientation;
}

const Plate_D1& NLPlate_HPG0G1Constraint::G1Target() const
{
  return g1Target;
}
