// The energy of a minimal-variation curve: tension plus a blend of sagging
// (weight PhysicalRatio) and jerk (weight 1 - PhysicalRatio), integrated
// over [0, 1], with the sliding length as an optional last variable and the
// sliding limits of the batten's energy.
#ifndef FairCurve_EnergyOfMVC_HeaderFile
#define FairCurve_EnergyOfMVC_HeaderFile

#include <FairCurve_AnalysisCode.hxx>
#include <FairCurve_DistributionOfJerk.hxx>
#include <FairCurve_DistributionOfSagging.hxx>
#include <FairCurve_DistributionOfTension.hxx>
#include <FairCurve_Energy.hxx>

class FairCurve_EnergyOfMVC : public FairCurve_Energy
{
public:
  DEFINE_STANDARD_ALLOC

  //! Standard_DomainError for a ratio outside [0, 1].
  Standard_EXPORT FairCurve_EnergyOfMVC(const Standard_Integer               BSplOrder,
                                        const Handle(TColStd_HArray1OfReal)& FlatKnots,
                                        const Handle(TColgp_HArray1OfPnt2d)& Poles,
                                        const Standard_Integer ContrOrder1, const Standard_Integer ContrOrder2,
                                        const FairCurve_BattenLaw& Law, const Standard_Real PhysicalRatio,
                                        const Standard_Real LengthSliding,
                                        const Standard_Boolean FreeSliding = Standard_True,
                                        const Standard_Real Angle1 = 0, const Standard_Real Angle2 = 0,
                                        const Standard_Real Curvature1 = 0, const Standard_Real Curvature2 = 0);

  Standard_Real LengthSliding() const noexcept { return MyLengthSliding; }

  FairCurve_AnalysisCode AnalysisStatus() const noexcept { return MyStatus; }

  Standard_EXPORT Standard_Boolean Variable(math_Vector& X) const override;

protected:
  Standard_EXPORT void ComputePoles(const math_Vector& X) override;
  Standard_EXPORT Standard_Boolean Compute(const Standard_Integer DerivativeOrder, math_Vector& Result) override;

private:
  Standard_Real                   MyLengthSliding;
  Standard_Real                   OriginalSliding;
  FairCurve_DistributionOfTension MyTension;
  FairCurve_DistributionOfSagging MySagging;
  FairCurve_DistributionOfJerk    MyJerk;
  Standard_Real                   MyPhysicalRatio;
  FairCurve_AnalysisCode          MyStatus;
};

#endif
