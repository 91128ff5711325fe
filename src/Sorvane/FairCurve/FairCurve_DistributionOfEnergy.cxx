/*
 * Evaluates a planar B-spline's derivatives at one parameter and sizes the output vector of the
 * densities built on them. A derived Value first calls begin, which clears the output, fills the
 * member basis matrix through curveAt and finds the section height. The store template then reads
 * that same matrix, so it has to follow a successful begin at the same parameter.
 */
#include <FairCurve_DistributionOfEnergy.hxx>

#include <BSplCLib.hxx>

#include <cmath>

FairCurve_DistributionOfEnergy::FairCurve_DistributionOfEnergy(const Standard_Integer               BSplOrder,
                                                               const Handle(TColStd_HArray1OfReal)& FlatKnots,
                                                               const Handle(TColgp_HArray1OfPnt2d)& Poles,
                                                               const Standard_Integer DerivativeOrder,
                                                               const Standard_Integer NbValAux)
    : MyBSplOrder(BSplOrder),
      MyFlatKnots(FlatKnots),
      MyPoles(Poles),
      MyDerivativeOrder(0),
      MyNbVar(1),
      MyNbEqua(1),
      MyNbValAux(NbValAux),
      myBasis(1, 5, 1, BSplOrder)
{
  SetDerivativeOrder(DerivativeOrder);
}

void FairCurve_DistributionOfEnergy::SetDerivativeOrder(const Standard_Integer DerivativeOrder)
{
  MyDerivativeOrder = DerivativeOrder;
  MyNbEqua          = 1;
  if (DerivativeOrder >= 1)
    MyNbEqua += 2 * MyPoles->Length() + MyNbValAux;
  // N values give N (N + 1) / 2 packed second derivatives: 10 poles and one auxiliary value make N
  // = 21, and the count goes from 22 to 22 + 21 * 22 / 2 = 253.
  if (DerivativeOrder >= 2)
    MyNbEqua = MyNbEqua + (MyNbEqua - 1) * MyNbEqua / 2;
}

Standard_Boolean FairCurve_DistributionOfEnergy::curveAt(const Standard_Real t, const Standard_Integer theNbDeriv,
                                                         Standard_Integer& theFirst, gp_Vec2d theD[3])
{
  theFirst = 0;
  if (BSplCLib::EvalBsplineBasis(1, theNbDeriv, MyBSplOrder, MyFlatKnots->Array1(), t, theFirst, myBasis) != 0)
    return Standard_False;
  const TColgp_Array1OfPnt2d& aPoles = MyPoles->Array1();
  // The size of the terms of C', against which it vanishes by rounding.
  Standard_Real aScale = 0.0;
  for (Standard_Integer r = 1; r <= theNbDeriv; ++r)
  {
    Standard_Real x = 0.0, y = 0.0;
    for (Standard_Integer k = 1; k <= MyBSplOrder; ++k)
    {
      // theFirst counts from 1 whatever the lower bound of the array, hence the - 2.
      const gp_Pnt2d& aP = aPoles(aPoles.Lower() + theFirst + k - 2);
      x += myBasis(r + 1, k) * aP.X();
      y += myBasis(r + 1, k) * aP.Y();
      if (r == 1)
        aScale += std::fabs(myBasis(2, k)) * (std::fabs(aP.X()) + std::fabs(aP.Y()));
    }
    theD[r - 1].SetCoord(x, y);
  }
  // The bound scales with the poles, so the units of the curve do not matter. The strict
  // comparison also refuses poles that all lie at the origin, where both sides are 0.
  return theD[0].Magnitude() > 1.e-12 * aScale;
}

Standard_Boolean FairCurve_DistributionOfEnergy::begin(const math_Vector& theT, math_Vector& theF,
                                                       const Standard_Integer theNbDeriv, FairCurve_BattenLaw& theLaw,
                                                       const Standard_Real theFixedHeight, Standard_Integer& theFirst,
                                                       gp_Vec2d theD[3], Standard_Real& theH)
{
  // Cleared before the tests below, so that a false return leaves no values of an earlier call.
  theF.Init(0.0);
  const Standard_Real t = theT(theT.Lower());
  if (!curveAt(t, theNbDeriv, theFirst, theD))
    return Standard_False;
  theH = theFixedHeight;
  return theH > 0.0 || theLaw.Value(t, theH);
}
