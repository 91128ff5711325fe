// The sagging density (h^3 / 12) R^2 with R = (C' x C'') / |C'|^2.5: the
// bending of the batten, h being its height.
#ifndef FairCurve_DistributionOfSagging_HeaderFile
#define FairCurve_DistributionOfSagging_HeaderFile

#include <FairCurve_BattenLaw.hxx>
#include <FairCurve_DistributionOfEnergy.hxx>

// One of the integrands that the energies sum over [0, 1]. They hold it by value and hand it to
// the integration as a math_FunctionSet.
class FairCurve_DistributionOfSagging : public FairCurve_DistributionOfEnergy
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT FairCurve_DistributionOfSagging(const Standard_Integer               BSplOrder,
                                                  const Handle(TColStd_HArray1OfReal)& FlatKnots,
                                                  const Handle(TColgp_HArray1OfPnt2d)& Poles,
                                                  const Standard_Integer               DerivativeOrder,
                                                  const FairCurve_BattenLaw&           Law,
                                                  const Standard_Integer               NbValAux = 0);

  // Called once per integration point. A false return makes the integration fail, and with it the
  // whole energy evaluation.
  Standard_EXPORT Standard_Boolean Value(const math_Vector& TParam, math_Vector& Sagging) override;

private:
  // Held by value, so this object keeps no reference to the constructor's argument.
  FairCurve_BattenLaw MyLaw;
};

#endif
