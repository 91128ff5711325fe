// E(w) = V . (G(w) - P): zero where the guide point G(w) lies in the plane
// through P normal to V.
#ifndef GeomFill_PlanFunc_HeaderFile
#define GeomFill_PlanFunc_HeaderFile

#include <Adaptor3d_HCurve.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>
#include <gp_XYZ.hxx>
#include <math_FunctionWithDerivative.hxx>

class GeomFill_PlanFunc : public math_FunctionWithDerivative
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT GeomFill_PlanFunc(const gp_Pnt& P, const gp_Vec& V, const Handle(Adaptor3d_HCurve)& C);

  Standard_EXPORT Standard_Boolean Value(const Standard_Real X, Standard_Real& F) override;
  Standard_EXPORT Standard_Boolean Derivative(const Standard_Real X, Standard_Real& D) override;
  Standard_EXPORT Standard_Boolean Values(const Standard_Real X, Standard_Real& F, Standard_Real& D) override;

  //! The derivative of E along the path, P and V moving at DP and DV.
  Standard_EXPORT void DEDT(const Standard_Real X, const gp_Vec& DP, const gp_Vec& DV, Standard_Real& DF);

  //! Leaves its outputs as they are.
  void D2(const Standard_Real, Standard_Real&, Standard_Real&, Standard_Real&) {}

  //! The first and second derivatives of E along the path and the cross
  //! derivative in the path and the guide parameter, P and V moving at
  //! DP, D2P and DV, D2V.
  Standard_EXPORT void D2E(const Standard_Real X, const gp_Vec& DP, const gp_Vec& D2P, const gp_Vec& DV,
                           const gp_Vec& D2V, Standard_Real& DFDT, Standard_Real& D2FDT2, Standard_Real& D2FDTDX);

private:
  gp_XYZ                   myPnt;
  gp_XYZ                   myVec;
  gp_XYZ                   V;
  gp_Pnt                   G;
  Handle(Adaptor3d_HCurve) myCurve;
};

#endif
