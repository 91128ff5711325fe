// The three equations L(w) - S(u, v) = 0 of a draft line L meeting a stop
// surface S, in the unknowns X = (w, u, v), with the derivatives the draft
// location law needs to follow the root along the path.
#ifndef GeomFill_FunctionDraft_HeaderFile
#define GeomFill_FunctionDraft_HeaderFile

#include <Adaptor3d_HCurve.hxx>
#include <Adaptor3d_HSurface.hxx>
#include <GeomFill_Tensor.hxx>
#include <math_FunctionSetWithDerivatives.hxx>

class GeomFill_FunctionDraft : public math_FunctionSetWithDerivatives
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT GeomFill_FunctionDraft(const Handle(Adaptor3d_HSurface)& S, const Handle(Adaptor3d_HCurve)& C);

  Standard_Integer NbVariables() const override { return 3; }
  Standard_Integer NbEquations() const override { return 3; }

  Standard_EXPORT Standard_Boolean Value(const math_Vector& X, math_Vector& F) override;
  Standard_EXPORT Standard_Boolean Derivatives(const math_Vector& X, math_Matrix& D) override;
  Standard_EXPORT Standard_Boolean Values(const math_Vector& X, math_Vector& F, math_Matrix& D) override;

  //! The derivative of the equations along the path at fixed X:
  //! F = C'(Param) + W . sin(teta) . DN.
  Standard_EXPORT Standard_Boolean DerivT(const Handle(Adaptor3d_HCurve)& C, const Standard_Real Param,
                                          const Standard_Real W, const gp_Vec& DN, const Standard_Real teta,
                                          math_Vector& F);
  //! F = C''(Param) + W . sin(teta) . D2N.
  Standard_EXPORT Standard_Boolean Deriv2T(const Handle(Adaptor3d_HCurve)& C, const Standard_Real Param,
                                           const Standard_Real W, const gp_Vec& D2N, const Standard_Real teta,
                                           math_Vector& F);
  //! The cross derivative: column 1 is sin(teta) . DN, the others zero.
  Standard_EXPORT Standard_Boolean DerivTX(const gp_Vec& DN, const Standard_Real teta, math_Matrix& D);
  //! The second derivatives in X (only the surface's are not zero).
  Standard_EXPORT Standard_Boolean Deriv2X(const math_Vector& X, GeomFill_Tensor& T);

private:
  Handle(Adaptor3d_HCurve)   TheCurve;
  Handle(Adaptor3d_HSurface) TheSurface;
};

#endif
