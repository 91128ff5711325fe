// The jerk density (h^3 / 12) R^2 with R = Jc / |C'|^2.5 and
// Jc = C' x C''' - 3 (C' x C'')(C' . C'') / |C'|^2: the variation of
// curvature, h being the batten's height.
#ifndef FairCurve_DistributionOfJerk_HeaderFile
#define FairCurve_DistributionOfJerk_HeaderFile

#include <FairCurve_BattenLaw.hxx>
#include <FairCurve_DistributionOfEnergy.hxx>

class FairCurve_DistributionOfJerk : public FairCurve_DistributionOfEnergy
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT FairCurve_DistributionOfJerk(const Standard_Integer               BSplOrder,
                                               const Handle(TColStd_HArray1OfReal)& FlatKnots,
                                               const Handle(TColgp_HArray1OfPnt2d)& Poles,
                                               const Standard_Integer DerivativeOrder, const FairCurve_BattenLaw& Law,
                                               const Standard_Integer NbValAux = 0);

  Standard_EXPORT Standard_Boolean Value(const math_Vector& TParam, math_Vector& Jerk) override;

private:
  FairCurve_BattenLaw MyLaw;
};

#endif
