/*
 * Supplies the minimal-variation integrand to the generic fair-curve energy. The base class calls
 * ComputePoles to move the poles and the sliding length, then Compute to integrate the weighted
 * densities. Both steps share MyLengthSliding, which is checked against the initial length on
 * every evaluation.
 */
#include <FairCurve_EnergyOfMVC.hxx>

#include <Standard_DomainError.hxx>

// Unlike the batten, this energy passes real curvatures and the true degree to the base, so order
// 2 ends can impose a curvature; BSplOrder must therefore exceed 2. The tension is built as
// uniform, taking its height from the middle of the law.
FairCurve_EnergyOfMVC::FairCurve_EnergyOfMVC(const Standard_Integer               BSplOrder,
                                             const Handle(TColStd_HArray1OfReal)& FlatKnots,
                                             const Handle(TColgp_HArray1OfPnt2d)& Poles,
                                             const Standard_Integer ContrOrder1, const Standard_Integer ContrOrder2,
                                             const FairCurve_BattenLaw& Law, const Standard_Real PhysicalRatio,
                                             const Standard_Real LengthSliding, const Standard_Boolean FreeSliding,
                                             const Standard_Real Angle1, const Standard_Real Angle2,
                                             const Standard_Real Curvature1, const Standard_Real Curvature2)
    : FairCurve_Energy(Poles, ContrOrder1, ContrOrder2, FreeSliding, Angle1, Angle2, BSplOrder - 1, Curvature1,
                       Curvature2),
      MyLengthSliding(LengthSliding),
      OriginalSliding(LengthSliding),
      MyTension(BSplOrder, FlatKnots, Poles, 1, LengthSliding, Law, FreeSliding ? 1 : 0, Standard_True),
      MySagging(BSplOrder, FlatKnots, Poles, 1, Law, FreeSliding ? 1 : 0),
      MyJerk(BSplOrder, FlatKnots, Poles, 1, Law, FreeSliding ? 1 : 0),
      MyPhysicalRatio(PhysicalRatio),
      MyStatus(FairCurve_Ok)
{
  if (PhysicalRatio < 0 || PhysicalRatio > 1)
    Standard_DomainError::Raise("FairCurve_EnergyOfMVC: PhysicalRatio error");
}

// Completes the base's starting point with the current sliding length in the last slot.
Standard_Boolean FairCurve_EnergyOfMVC::Variable(math_Vector& X) const
{
  const Standard_Boolean isOk = FairCurve_Energy::Variable(X);
  if (MyWithAuxValue)
    X(X.Lower() + MyNbVar - 1) = MyLengthSliding;
  return isOk;
}

void FairCurve_EnergyOfMVC::ComputePoles(const math_Vector& X)
{
  FairCurve_Energy::ComputePoles(X);
  if (MyWithAuxValue)
    MyLengthSliding = X(X.Upper());
}

Standard_Boolean FairCurve_EnergyOfMVC::Compute(const Standard_Integer DerivativeOrder, math_Vector& Result)
{
  if (!checkSliding(MyLengthSliding, OriginalSliding, MyStatus))
    return Standard_False;
  // All densities need the same derivative order, because integrate reads as many values from each
  // as Result holds.
  MyTension.SetDerivativeOrder(DerivativeOrder);
  MySagging.SetDerivativeOrder(DerivativeOrder);
  MyJerk.SetDerivativeOrder(DerivativeOrder);
  MyTension.SetSlidingLength(MyLengthSliding);
  // A ratio of 0.25 weights sagging by 0.25 and jerk by 0.75. At or below the threshold sagging is
  // not integrated at all, which saves its evaluations, and jerk takes the full weight.
  if (MyPhysicalRatio > 1.e-12)
  {
    math_FunctionSet* const aDensities[3] = {&MyTension, &MySagging, &MyJerk};
    const Standard_Real     aWeights[3]   = {1.0, MyPhysicalRatio, 1.0 - MyPhysicalRatio};
    return integrate(3, aDensities, aWeights, Result);
  }
  math_FunctionSet* const aDensities[2] = {&MyTension, &MyJerk};
  const Standard_Real     aWeights[2]   = {1.0, 1.0};
  return integrate(2, aDensities, aWeights, Result);
}
