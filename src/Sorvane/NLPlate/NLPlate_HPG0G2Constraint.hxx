// Target point, first and second derivatives (G0 to G2).
// ActiveOrder answers the stored order, at most 2.
#ifndef NLPlate_HPG0G2Constraint_HeaderFile
#define NLPlate_HPG0G2Constraint_HeaderFile

#include <NLPlate_HPG0G1Constraint.hxx>

DEFINE_STANDARD_HANDLE(NLPlate_HPG0G2Constraint, NLPlate_HPG0G1Constraint)

class NLPlate_HPG0G2Constraint : public NLPlate_HPG0G1Constraint
{
public:
  Standard_EXPORT NLPlate_HPG0G2Constraint(const gp_XY& theUV, const gp_XYZ& theValue, const Plate_D1& theD1, const Plate_D2& theD2);

  Standard_EXPORT Standard_Integer ActiveOrder() const override;
  Standard_EXPORT const Plate_D2& G2Target() const override;

  DEFINE_STANDARD_RTTI(NLPlate_HPG0G2Constraint)

private:
  Plate_D2 g2Target;
};

#endif
