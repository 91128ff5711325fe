/*
 * Holds first derivatives, an orientation and the incremental flag for a constraint without a
 * position; sliding stays off, as the base answers.
 */
#include <NLPlate_HPG1Constraint.hxx>

IMPLEMENT_STANDARD_RTTI(NLPlate_HPG1Constraint, NLPlate_HGPPConstraint)

NLPlate_HPG1Constraint::NLPlate_HPG1Constraint(const gp_XY& theUV, const Plate_D1& theD1)
    : incrementalLoadAllowed(Standard_False),
      g1Target(theD1),
      orientation(0)
{
  NLPlate_HGPPConstraint::SetUV(theUV);
  NLPlate_HGPPConstraint::SetActiveOrder(1);
}

Standard_Integer NLPlate_HPG1Constraint::ActiveOrder() const
{
  // An order of 0 switches the constraint off, since it has no point to load at that order.
  return activeOrder < 1 ? activeOrder : 1;
}

void NLPlate_HPG1Constraint::SetIncrementalLoadAllowed(const Standard_Boolean theFlag)
{
  incrementalLoadAllowed = theFlag;
}

Standard_Boolean NLPlate_HPG1Constraint::IncrementalLoadAllowed() const
{
  return incrementalLoadAllowed;
}

Standard_Boolean NLPlate_HPG1Constraint::IsG0() const
{
  // False keeps the solver from reading G0Target, which here would be the base's zero point, and
  // from sliding the constraint.
  return Standard_False;
}

void NLPlate_HPG1Constraint::SetOrientation(const Standard_Integer theOrientation)
{
  orientation = theOrientation;
}

Standard_Integer NLPlate_HPG1Constraint::Orientation()
{
  return orientation;
}

const Plate_D1& NLPlate_HPG1Constraint::G1Target() const
{
  return g1Target;
}
