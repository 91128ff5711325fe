/*
 * Measures the signed distance from a curve point to a quadric and its rate of change along the
 * curve. The object stores no result between calls, and its three evaluations always return true.
 */
#include <IntCurveSurface_TheQuadCurvFuncOfTheQuadCurvExactHInter.hxx>

IntCurveSurface_TheQuadCurvFuncOfTheQuadCurvExactHInter::IntCurveSurface_TheQuadCurvFuncOfTheQuadCurvExactHInter(
    const IntSurf_Quadric& Q, const Handle(Adaptor3d_HCurve)& C)
    : myQuadric(Q), myCurve(C)
{
}

Standard_Boolean IntCurveSurface_TheQuadCurvFuncOfTheQuadCurvExactHInter::Value(const Standard_Real theW,
                                                                                Standard_Real&      theF)
{
  theF = myQuadric.Distance(myCurve->Value(theW));
  return Standard_True;
}

Standard_Boolean IntCurveSurface_TheQuadCurvFuncOfTheQuadCurvExactHInter::Derivative(const Standard_Real theW,
                                                                                     Standard_Real&      theD)
{
  gp_Pnt aP;
  gp_Vec aT;
  myCurve->D1(theW, aP, aT);
  // Chain rule: for the plane z = 0 with its normal along +z and C(w) = (0, 0, 2w), the gradient
  // is (0, 0, 1) and theD is 2.
  theD = aT.Dot(myQuadric.Gradient(aP));
  return Standard_True;
}

Standard_Boolean IntCurveSurface_TheQuadCurvFuncOfTheQuadCurvExactHInter::Values(const Standard_Real theW,
                                                                                 Standard_Real&      theF,
                                                                                 Standard_Real&      theD)
{
  gp_Pnt aP;
  gp_Vec aT, aG;
  // One D1 gives both point and tangent, so the pair costs a single curve evaluation.
  myCurve->D1(theW, aP, aT);
  myQuadric.ValAndGrad(aP, theF, aG);
  theD = aT.Dot(aG);
  return Standard_True;
}
