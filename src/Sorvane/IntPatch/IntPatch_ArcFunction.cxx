/*
 * Composes three evaluations: the arc turns X into surface parameters, the surface lifts them to a
 * 3D point, and the quadric is evaluated there. Value, Derivative and Values all overwrite myPnt,
 * so GetStateNumber has to be called before the next evaluation if its point is to be recorded.
 * NbSamples and the evaluations read the loaded arc and surface directly, without a null test.
 */
#include <IntPatch_ArcFunction.hxx>

#include <IntPatch_HInterTool.hxx>

#include <algorithm>

IntPatch_ArcFunction::IntPatch_ArcFunction() : myPnt(0.0, 0.0, 0.0) {}

Standard_Boolean IntPatch_ArcFunction::Value(const Standard_Real X, Standard_Real& F)
{
  const gp_Pnt2d aP2d = myArc->Value(X);
  mySurf->D0(aP2d.X(), aP2d.Y(), myPnt);
  F = myQuad.Distance(myPnt);
  return Standard_True;
}

Standard_Boolean IntPatch_ArcFunction::Derivative(const Standard_Real X, Standard_Real& D)
{
  gp_Pnt2d aP2d;
  gp_Vec2d aD2d;
  gp_Vec   aSu, aSv;
  myArc->D1(X, aP2d, aD2d);
  mySurf->D1(aP2d.X(), aP2d.Y(), myPnt, aSu, aSv);
  D = myQuad.Gradient(myPnt).Dot(aD2d.X() * aSu + aD2d.Y() * aSv);
  return Standard_True;
}

Standard_Boolean IntPatch_ArcFunction::Values(const Standard_Real X, Standard_Real& F, Standard_Real& D)
{
  gp_Pnt2d aP2d;
  gp_Vec2d aD2d;
  gp_Vec   aSu, aSv, aGrad;
  myArc->D1(X, aP2d, aD2d);
  mySurf->D1(aP2d.X(), aP2d.Y(), myPnt, aSu, aSv);
  myQuad.ValAndGrad(myPnt, F, aGrad);
  D = aGrad.Dot(aD2d.X() * aSu + aD2d.Y() * aSv);
  return Standard_True;
}

Standard_Integer IntPatch_ArcFunction::GetStateNumber()
{
  // Appends without comparing, so two calls after one evaluation record the same point under two
  // numbers.
  mySeqpt.Append(myPnt);
  return mySeqpt.Length();
}

Standard_Integer IntPatch_ArcFunction::NbSamples() const
{
  return std::max({IntPatch_HInterTool::NbSamplesU(mySurf, 0.0, 0.0), IntPatch_HInterTool::NbSamplesV(mySurf, 0.0, 0.0),
                   IntPatch_HInterTool::NbSamplesOnArc(myArc)});
}
