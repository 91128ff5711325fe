/*
 * Holds a target point with its two flags, and is the root of the classes that add derivatives to
 * a point condition.
 */
#include <NLPlate_HPG0Constraint.hxx>

IMPLEMENT_STANDARD_RTTI(NLPlate_HPG0Constraint, NLPlate_HGPPConstraint)

NLPlate_HPG0Constraint::NLPlate_HPG0Constraint(const gp_XY& theUV, const gp_XYZ& theValue)
    : g0Target(theValue),
      uvFreeSliding(Standard_False),
      incrementalLoadAllowed(Standard_False)
{
  // The qualified calls name the base setters directly, so no override takes part while the object
  // is under construction.
  NLPlate_HGPPConstraint::SetUV(theUV);
  NLPlate_HGPPConstraint::SetActiveOrder(0);
}

Standard_Integer NLPlate_HPG0Constraint::ActiveOrder() const
{
  // Only the upper side is limited: 2 reads as 0, but -1 stays -1, and the solver's loadPass then
  // loads nothing for this constraint.
  return activeOrder < 0 ? activeOrder : 0;
}

void NLPlate_HPG0Constraint::SetUVFreeSliding(const Standard_Boolean theFlag)
{
  uvFreeSliding = theFlag;
}

void NLPlate_HPG0Constraint::SetIncrementalLoadAllowed(const Standard_Boolean theFlag)
{
  incrementalLoadAllowed = theFlag;
}

Standard_Boolean NLPlate_HPG0Constraint::UVFreeSliding() const
{
  return uvFreeSliding;
}

Standard_Boolean NLPlate_HPG0Constraint::IncrementalLoadAllowed() const
{
  return incrementalLoadAllowed;
}

Standard_Boolean NLPlate_HPG0Constraint::IsG0() const
{
  return Standard_True;
}

const gp_XYZ& NLPlate_HPG0Constraint::G0Target() const
{
  return g0Target;
}
