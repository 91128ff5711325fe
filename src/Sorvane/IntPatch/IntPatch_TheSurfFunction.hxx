// The implicit function that a quadric/parametric intersection marches on:
// F(u, v) = Q.Distance(S(u, v)), one equation in two variables, with its
// Jacobian (Su . grad Q, Sv . grad Q), its tangency test and the tangent
// direction of the intersection at the last point evaluated.
//
// The function keeps the addresses of the caller's surface handle and
// quadric: both must outlive it.  IsTangent computes once per evaluation;
// when the last evaluation was a Value alone, it first takes the surface
// derivatives and the quadric gradient at that point.  The tangent
// directions raise StdFail_UndefinedDerivative (empty message) at a
// tangent point.
#ifndef IntPatch_TheSurfFunction_HeaderFile
#define IntPatch_TheSurfFunction_HeaderFile

#include <Adaptor3d_HSurface.hxx>
#include <IntSurf_Quadric.hxx>
#include <gp_Dir2d.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>
#include <math_FunctionSetWithDerivatives.hxx>
#include <math_Matrix.hxx>
#include <math_Vector.hxx>

class IntPatch_TheSurfFunction : public math_FunctionSetWithDerivatives
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT IntPatch_TheSurfFunction();
  Standard_EXPORT IntPatch_TheSurfFunction(const Handle(Adaptor3d_HSurface)& PS, const IntSurf_Quadric& IS);
  Standard_EXPORT explicit IntPatch_TheSurfFunction(const IntSurf_Quadric& IS);

  void SetSurface(const Handle(Adaptor3d_HSurface)& PS) noexcept { surf = &PS; }
  void SetQuadric(const IntSurf_Quadric& IS) noexcept { func = &IS; }
  void SetTolerance(const Standard_Real Tolerance) noexcept { tol = Tolerance; }
  Standard_Real RootTolerance() const noexcept { return tol; }

  Standard_Integer NbVariables() const override { return 2; }
  Standard_Integer NbEquations() const override { return 1; }
  Standard_EXPORT Standard_Boolean Value(const math_Vector& X, math_Vector& F) override;
  Standard_EXPORT Standard_Boolean Derivatives(const math_Vector& X, math_Matrix& D) override;
  Standard_EXPORT Standard_Boolean Values(const math_Vector& X, math_Vector& F, math_Matrix& D) override;

  // True where the intersection has no tangent: the quadric's normal is
  // normal to the surface there (to a relative 1e-8).
  Standard_EXPORT Standard_Boolean IsTangent();

  const gp_Pnt& Point() const noexcept { return pntsol; }
  Standard_Real Root() const noexcept { return valf; }

  Standard_EXPORT const gp_Vec&   TangentDirection3d();
  Standard_EXPORT const gp_Dir2d& TangentDirection2d();

private:
  const Handle(Adaptor3d_HSurface)* surf = nullptr;
  const IntSurf_Quadric*            func = nullptr;
  Standard_Real                     u    = 0.0;
  Standard_Real                     v    = 0.0;
  Standard_Real                     tol  = 0.0;
  gp_Pnt                            pntsol;
  Standard_Real                     valf     = 0.0;
  Standard_Boolean                  computed = Standard_False;
  Standard_Boolean                  tangent  = Standard_False;
  Standard_Real                     tgdu     = 0.0;
  Standard_Real                     tgdv     = 0.0;
  gp_Vec                            gradient;
  Standard_Boolean                  derived = Standard_False;
  gp_Vec                            d1u;
  gp_Vec                            d1v;
  gp_Vec                            d3d;
  gp_Dir2d                          d2d;
};

#endif
