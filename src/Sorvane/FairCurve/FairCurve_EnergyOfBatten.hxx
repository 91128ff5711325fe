// The energy of a batten: tension plus sagging, integrated over [0, 1],
// with the sliding length as an optional last variable.  An evaluation
// fails, with the status FairCurve_InfiniteSliding, when the sliding grows
// beyond 10 times its reference; below 1/100 of it, it is raised to that.
#ifndef FairCurve_EnergyOfBatten_HeaderFile
#define FairCurve_EnergyOfBatten_HeaderFile

#include <FairCurve_AnalysisCode.hxx>
#include <FairCurve_DistributionOfSagging.hxx>
#include <FairCurve_DistributionOfTension.hxx>
#include <FairCurve_Energy.hxx>

class FairCurve_EnergyOfBatten : public FairCurve_Energy
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT FairCurve_EnergyOfBatten(const Standard_Integer               BSplOrder,
                                           const Handle(TColStd_HArray1OfReal)& FlatKnots,
                                           const Handle(TColgp_HArray1OfPnt2d)& Poles,
                                           const Standard_Integer ContrOrder1, const Standard_Integer ContrOrder2,
                                           const FairCurve_BattenLaw& Law, const Standard_Real LengthSliding,
                                           const Standard_Boolean FreeSliding = Standard_True,
                                           const Standard_Real Angle1 = 0, const Standard_Real Angle2 = 0);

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
  FairCurve_AnalysisCode          MyStatus;
};

#endif
