// Given first and second derivatives (G1, G2), no target point.
// ActiveOrder answers the stored order, at most 2.
#ifndef NLPlate_HPG2Constraint_HeaderFile
#define NLPlate_HPG2Constraint_HeaderFile

#include <NLPlate_HPG1Constraint.hxx>

DEFINE_STANDARD_HANDLE(NLPlate_HPG2Constraint, NLPlate_HPG1Constraint)

class NLPlate_HPG2Constraint : public NLPlate_HPG1Constraint
{
public:
  Standard_EXPORT NLPlate_HPG2Constraint(const gp_XY& theUV, const Plate_D1& theD1, const Plate_D2& theD2);

  Standard_EXPORT Standard_Integer ActiveOrder() const override;
  Standard_EXPORT const Plate_D2& G2Target() const override;

  DEFINE_STANDARD_RTTI(NLPlate_HPG2Constraint)

private:
  Plate_D2 g2Target;
};

#endif
