// Passes through a target point (G0).  The only class family whose
// parameter point may slide to the foot of the target on the current surface.
// ActiveOrder answers the stored order, at most 0.
#ifndef NLPlate_HPG0Constraint_HeaderFile
#define NLPlate_HPG0Constraint_HeaderFile

#include <NLPlate_HGPPConstraint.hxx>

DEFINE_STANDARD_HANDLE(NLPlate_HPG0Constraint, NLPlate_HGPPConstraint)

class NLPlate_HPG0Constraint : public NLPlate_HGPPConstraint
{
public:
  Standard_EXPORT NLPlate_HPG0Constraint(const gp_XY& theUV, const gp_XYZ& theValue);

  Standard_EXPORT Standard_Integer ActiveOrder() const override;
  Standard_EXPORT void SetUVFreeSliding(const Standard_Boolean theFlag) override;
  Standard_EXPORT void SetIncrementalLoadAllowed(const Standard_Boolean theFlag) override;
  Standard_EXPORT Standard_Boolean UVFreeSliding() const override;
  Standard_EXPORT Standard_Boolean IncrementalLoadAllowed() const override;
  Standard_EXPORT Standard_Boolean IsG0() const override;
  Standard_EXPORT const gp_XYZ& G0Target() const override;

  DEFINE_STANDARD_RTTI(NLPlate_HPG0Constraint)

private:
  gp_XYZ           g0Target;
  Standard_Boolean uvFreeSliding;
  Standard_Boolean incrementalLoadAllowed;
};

#endif
