/*
 * Evaluates the signed offset of a guide point from a plane, scaled by the length of myVec, and
 * its derivatives in the guide parameter and along the path, overwriting the scratch members G and
 * V, so one object must not serve two threads at once.
 */
#include <GeomFill_PlanFunc.hxx>

GeomFill_PlanFunc::GeomFill_PlanFunc(const gp_Pnt& P, const gp_Vec& V, const Handle(Adaptor3d_HCurve)& C)
    : myPnt(P.XYZ()), myVec(V.XYZ()), myCurve(C)
{
}

Standard_Boolean GeomFill_PlanFunc::Value(const Standard_Real X, Standard_Real& F)
{
  myCurve->D0(X, G);
  V = G.XYZ() - myPnt;
  F = myVec.Dot(V);
  return Standard_True;
}

Standard_Boolean GeomFill_PlanFunc::Derivative(const Standard_Real X, Standard_Real& D)
{
  gp_Vec aD1;
  myCurve->D1(X, G, aD1);
  D = myVec.Dot(aD1.XYZ());
  return Standard_True;
}

Standard_Boolean GeomFill_PlanFunc::Values(const Standard_Real X, Standard_Real& F, Standard_Real& D)
{
  gp_Vec aD1;
  myCurve->D1(X, G, aD1);
  V = G.XYZ() - myPnt;
  F = myVec.Dot(V);
  D = myVec.Dot(aD1.XYZ());
  return Standard_True;
}

void GeomFill_PlanFunc::DEDT(const Standard_Real X, const gp_Vec& DP, const gp_Vec& DV, Standard_Real& DF)
{
  myCurve->D0(X, G);
  V  = G.XYZ() - myPnt;
  // X is held fixed, so G(X) stays put and G - P changes by -DP alone; hence the minus sign.
  DF = DV.XYZ().Dot(V) - myVec.Dot(DP.XYZ());
}

void GeomFill_PlanFunc::D2E(const Standard_Real X, const gp_Vec& DP, const gp_Vec& D2P, const gp_Vec& DV,
                            const gp_Vec& D2V, Standard_Real& DFDT, Standard_Real& D2FDT2, Standard_Real& D2FDTDX)
{
  // E(w, t) = V(t) . (G(w) - P(t)).
  gp_Vec aD1;
  myCurve->D1(X, G, aD1);
  V       = G.XYZ() - myPnt;
  DFDT    = DV.XYZ().Dot(V) - myVec.Dot(DP.XYZ());
  D2FDT2  = D2V.XYZ().Dot(V) - 2.0 * DV.XYZ().Dot(DP.XYZ()) - myVec.Dot(D2P.XYZ());
  // P drops out because only G depends on X.
  D2FDTDX = DV.XYZ().Dot(aD1.XYZ());
}
