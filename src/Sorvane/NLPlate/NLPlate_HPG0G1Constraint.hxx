// Passes through a target point with given first derivatives (G0, G1).
// ActiveOrder answers the stored order, at most 1.
#ifndef NLPlate_HPG0G1Constraint_HeaderFile
#define NLPlate_HPG0G1Constraint_HeaderFile

#include <NLPlate_HPG0Constraint.hxx>

DEFINE_STANDARD_HANDLE(NLPlate_HPG0G1Constraint, NLPlate_HPG0Constraint)

class NLPlate_HPG0G1Constraint : public NLPlate_HPG0Constraint
{
public:
  Standard_EXPORT NLPlate_HPG0G1Constraint(const gp_XY& theUV, const gp_XYZ& theValue, const Plate_D1& theD1);

  Standard_EXPORT Standard_Integer ActiveOrder() const override;
  Standard_EXPORT void SetOrientation(const Standard_Integer theOrientation) override;
  Standard_EXPORT Standard_Integer Orientation() override;
  Standard_EXPORT const Plate_D1& G1Target() const override;

  DEFINE_STANDARD_RTTI(NLPlate_HPG0G1Constraint)

private:
  Plate_D1         g1Target;
  Standard_Integer orientation;
};

#endif
