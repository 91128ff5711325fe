// The difference S(u, v) - C(w) of a surface and a curve as a system of
// three equations in (u, v, w), with its Jacobian (dS/du, dS/dv, -dC/dw).
// Value and Values also keep the squared distance and the midpoint of the
// two points of the last evaluation (Root and Point).
#ifndef IntCurveSurface_TheCSFunctionOfHInter_HeaderFile
#define IntCurveSurface_TheCSFunctionOfHInter_HeaderFile

#include <Adaptor3d_HCurve.hxx>
#include <Adaptor3d_HSurface.hxx>
#include <math_FunctionSetWithDerivatives.hxx>

class IntCurveSurface_TheCSFunctionOfHInter : public math_FunctionSetWithDerivatives
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT IntCurveSurface_TheCSFunctionOfHInter(const Handle(Adaptor3d_HSurface)& S,
                                                        const Handle(Adaptor3d_HCurve)&   C);

  Standard_EXPORT Standard_Integer NbVariables() const override;
  Standard_EXPORT Standard_Integer NbEquations() const override;
  Standard_EXPORT Standard_Boolean Value(const math_Vector& X, math_Vector& F) override;
  Standard_EXPORT Standard_Boolean Derivatives(const math_Vector& X, math_Matrix& D) override;
  Standard_EXPORT Standard_Boolean Values(const math_Vector& X, math_Vector& F, math_Matrix& D) override;

  // The midpoint of S(u, v) and C(w) at the last Value or Values.
  const gp_Pnt& Point() const noexcept { return p; }

  // The squared distance |S(u, v) - C(w)|^2 at the last Value or Values.
  Standard_Real Root() const noexcept { return f; }

  const Handle(Adaptor3d_HSurface)& AuxillarSurface() const noexcept { return surface; }
  const Handle(Adaptor3d_HCurve)&   AuxillarCurve() const noexcept { return curve; }

private:
  Handle(Adaptor3d_HSurface) surface;
  Handle(Adaptor3d_HCurve)   curve;
  gp_Pnt                     p;
  Standard_Real              f;
};

#endif
