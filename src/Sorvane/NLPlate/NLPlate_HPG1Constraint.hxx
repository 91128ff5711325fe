// Given first derivatives (G1) with no target point: the surface point
// stays where the solution puts it.
// ActiveOrder answers the stored order, at most 1.
#ifndef NLPlate_HPG1Constraint_HeaderFile
#define NLPlate_HPG1Constraint_HeaderFile

#include <NLPlate_HGPPConstraint.hxx>

DEFINE_STANDARD_HANDLE(NLPlate_HPG1Constraint, NLPlate_HGPPConstraint)

class NLPlate_HPG1Constraint : public NLPlate_HGPPConstraint
{
public:
  Standard_EXPORT NLPlate_HPG1Constraint(const gp_XY& theUV, const Plate_D1& theD1);

  Standard_EXPORT Standard_Integer ActiveOrder() const override;
  Standard_EXPORT void SetIncrementalLoadAllowed(const Standard_Boolean theFlag) override;
  Standard_EXPORT Standard_Boolean IncrementalLoadAllowed() const override;
  Standard_EXPORT Standard_Boolean IsG0() const override;
  Standard_EXPORT void SetOrientation(const Standard_Integer theOrientation) override;
  Standard_EXPORT Standard_Integer Orientation() override;
  Standard_EXPORT const Plate_D1& G1Target() const override;

  DEFINE_STANDARD_RTTI(NLPlate_HPG1Constraint)

private:
  Standard_Boolean incrementalLoadAllowed;
  Plate_D1         g1Target;
  Standard_Integer orientation;
};

#endif
