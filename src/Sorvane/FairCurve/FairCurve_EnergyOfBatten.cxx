/*
 * Supplies the batten's integrand to the generic fair-curve energy. The base class drives each
 * evaluation: it calls ComputePoles, which also picks up the sliding length, then Compute, which
 * checks that length and integrates tension and sagging.
 */
#include <FairCurve_EnergyOfBatten.hxx>

// The base receives zero curvatures, so its quadratic forms vanish and the degree 2 merely keeps d
// / (d - 1) finite. A free sliding adds one auxiliary value to both densities, matching the extra
// value counted by the base.
FairCurve_EnergyOfBatten::FairCurve_EnergyOfBatten(const Standard_Integer               BSplOrder,
                                                   const Handle(TColStd_HArray1OfReal)& FlatKnots,
                                                   const Handle(TColgp_HArray1OfPnt2d)& Poles,
                                                   const Standard_Integer               ContrOrder1,
                                                   const Standard_Integer               ContrOrder2,
                                                   const FairCurve_BattenLaw& Law, const Standard_Real LengthSliding,
                                                   const Standard_Boolean FreeSliding, const Standard_Real Angle1,
                                                   const Standard_Real Angle2)
    : FairCurve_Energy(Poles, ContrOrder1, ContrOrder2, FreeSliding, Angle1, Angle2, 2, 0.0, 0.0),
      MyLengthSliding(LengthSliding),
      OriginalSliding(LengthSliding),
      MyTension(BSplOrder, FlatKnots, Poles, 1, LengthSliding, Law, FreeSliding ? 1 : 0, Standard_False),
      MySagging(BSplOrder, FlatKnots, Poles, 1, Law, FreeSliding ? 1 : 0),
      MyStatus(FairCurve_Ok)
{
}

Standard_Boolean FairCurve_EnergyOfBatten::Variable(math_Vector& X) const
{
  const Standard_Boolean isOk = FairCurve_Energy::Variable(X);
  if (MyWithAuxValue)
    X(X.Lower() + MyNbVar - 1) = MyLengthSliding;
  return isOk;
}

// The sliding is the last variable. When it is fixed, X has no such entry and the member keeps its
// value.
void FairCurve_EnergyOfBatten::ComputePoles(const math_Vector& X)
{
  FairCurve_Energy::ComputePoles(X);
  if (MyWithAuxValue)
    MyLengthSliding = X(X.Upper());
}

Standard_Boolean FairCurve_EnergyOfBatten::Compute(const Standard_Integer DerivativeOrder, math_Vector& Result)
{
  // May raise MyLengthSliding, so it has to run before the length is passed to the tension.
  if (!checkSliding(MyLengthSliding, OriginalSliding, MyStatus))
    return Standard_False;
  MyTension.SetDerivativeOrder(DerivativeOrder);
  MySagging.SetDerivativeOrder(DerivativeOrder);
  MyTension.SetSlidingLength(MyLengthSliding);
  math_FunctionSet* const aDensities[2] = {&MyTension, &MySagging};
  const Standard_Real     aWeights[2]   = {1.0, 1.0};
  return integrate(2, aDensities, aWeights, Result);
}
