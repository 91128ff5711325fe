// Given first, second and third derivatives (G1 to G3), no target point.
// ActiveOrder answers the stored order, at most 3.
#ifndef NLPlate_HPG3Constraint_HeaderFile
#define NLPlate_HPG3Constraint_HeaderFile

#include <NLPlate_HPG2Constraint.hxx>

DEFINE_STANDARD_HANDLE(NLPlate_HPG3Constraint, NLPlate_HPG2Constraint)

class NLPlate_HPG3Constraint : public NLPlate_HPG2Constraint
{
public:
  Standard_EXPORT NLPlate_HPG3Constraint(const gp_XY& theUV, const Plate_D1& theD1, const Plate_D2& theD2, const Plate_D3& theD3);

  Standard_EXPORT Standard_Integer ActiveOrder() const override;
  Standard_EXPORT const Plate_D3& G3Target() const override;

  DEFINE_STANDARD_RTTI(NLPlate_HPG3Constraint)

private:
  Plate_D3 g3Target;
};

#endif
