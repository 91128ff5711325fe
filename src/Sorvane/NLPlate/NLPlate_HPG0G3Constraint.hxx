// Target point, first, second and third derivatives (G0 to G3).
// ActiveOrder answers the stored order, at most 3.
#ifndef NLPlate_HPG0G3Constraint_HeaderFile
#define NLPlate_HPG0G3Constraint_HeaderFile

#include <NLPlate_HPG0G2Constraint.hxx>

DEFINE_STANDARD_HANDLE(NLPlate_HPG0G3Constraint, NLPlate_HPG0G2Constraint)

class NLPlate_HPG0G3Constraint : public NLPlate_HPG0G2Constraint
{
public:
  Standard_EXPORT NLPlate_HPG0G3Constraint(const gp_XY& theUV, const gp_XYZ& theValue, const Plate_D1& theD1, const Plate_D2& theD2, const Plate_D3& theD3);

  Standard_EXPORT Standard_Integer ActiveOrder() const override;
  Standard_EXPORT const Plate_D3& G3Target() const override;

  DEFINE_STANDARD_RTTI(NLPlate_HPG0G3Constraint)

private:
  Plate_D3 g3Target;
};

#endif
