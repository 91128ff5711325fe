// The tension density h (s - L)^2 / L: the stretching of the batten away
// from its sliding length L, s being the speed |C'(t)| and h the height.
#ifndef FairCurve_DistributionOfTension_HeaderFile
#define FairCurve_DistributionOfTension_HeaderFile

#include <FairCurve_BattenLaw.hxx>
#include <FairCurve_DistributionOfEnergy.hxx>

class FairCurve_DistributionOfTension : public FairCurve_DistributionOfEnergy
{
public:
  DEFINE_STANDARD_ALLOC

  //! Uniform: the height is the law's at t = 0.5 everywhere, unless that
  //! height is not positive.
  Standard_EXPORT FairCurve_DistributionOfTension(const Standard_Integer               BSplOrder,
                                                  const Handle(TColStd_HArray1OfReal)& FlatKnots,
                                                  const Handle(TColgp_HArray1OfPnt2d)& Poles,
                                                  const Standard_Integer               DerivativeOrder,
                                                  const Standard_Real                  LengthSliding,
                                                  const FairCurve_BattenLaw&           Law,
                                                  const Standard_Integer               NbValAux = 0,
                                                  const Standard_Boolean               Uniform  = Standard_False);

  void SetSlidingLength(const Standard_Real LengthSliding) noexcept { MyLengthSliding = LengthSliding; }

  Standard_EXPORT Standard_Boolean Value(const math_Vector& TParam, math_Vector& FTension) override;

private:
  Standard_Real       MyLengthSliding;
  FairCurve_BattenLaw MyLaw;
  Standard_Real       MyHeight;
};

#endif
