/*
 * Evaluates the tension integrand at one parameter together with its derivatives. The base class
 * prepares the curve derivative and the height, a three-variable jet differentiates the formula
 * exactly, and the base class stores the outcome in the result vector. The sliding length is read
 * afresh on each call, so it must be set before integrating.
 */
#include <FairCurve_DistributionOfTension.hxx>

FairCurve_DistributionOfTension::FairCurve_DistributionOfTension(const Standard_Integer               BSplOrder,
                                                                 const Handle(TColStd_HArray1OfReal)& FlatKnots,
                                                                 const Handle(TColgp_HArray1OfPnt2d)& Poles,
                                                                 const Standard_Integer     DerivativeOrder,
                                                                 const Standard_Real        LengthSliding,
                                                                 const FairCurve_BattenLaw& Law,
                                                                 const Standard_Integer     NbValAux,
                                                                 const Standard_Boolean     Uniform)
    : FairCurve_DistributionOfEnergy(BSplOrder, FlatKnots, Poles, DerivativeOrder, NbValAux),
      MyLengthSliding(LengthSliding),
      MyLaw(Law),
      MyHeight(0.0)
{
  // Without Uniform, MyHeight keeps its 0, which is not a usable height, and the law is followed
  // along the curve.
  if (Uniform)
    MyLaw.Value(0.5, MyHeight);
}

Standard_Boolean FairCurve_DistributionOfTension::Value(const math_Vector& TParam, math_Vector& FTension)
{
  Standard_Integer aFirst;
  gp_Vec2d         aD[3];
  Standard_Real    h = 0.0;
  if (!begin(TParam, FTension, 1, MyLaw, MyHeight, aFirst, aD, h))
    return Standard_False;

  typedef FairCurve_Jet<3> Jet;
  const Jet cx = Jet::Variable(0, aD[0].X());
  const Jet cy = Jet::Variable(1, aD[0].Y());
  const Jet L  = Jet::Variable(2, MyLengthSliding);
  const Jet s  = (cx * cx + cy * cy).Pow(0.5);
  // With C' = (3, 4), L = 4 and h = 2, s is 5 and e is (1 / 4) * 2 = 0.5. Neither the speed nor L
  // may be zero, since Pow divides by its base.
  const Jet e  = (s - L) * (s - L) * L.Pow(-1.0) * h;
  static const int anOrder[3] = {1, 1, 0}, aCoord[3] = {0, 1, 0};
  store(e, anOrder, aCoord, aFirst, FTension);
  return Standard_True;
}
