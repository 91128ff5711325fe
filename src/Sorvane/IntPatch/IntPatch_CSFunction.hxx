// Where a restriction arc of one surface meets another surface: the system
// S1(u, v) - S2(C(w)) = 0 of three equations in (u, v, w), with S1 the
// auxiliary surface, C the arc (a 2D curve in the parameters of S2) and S2
// the surface that carries it.  The Jacobian columns are dS1/du, dS1/dv and
// -(C'.x dS2/du + C'.y dS2/dv).
//
// Value and Values keep the squared residual (Root) and the midpoint of the
// two 3D points (Point) of their evaluation; Derivatives leaves both alone.
//
// The function holds the addresses of the three handles it was given, not
// copies: those handles must outlive it and every copy of it.
#ifndef IntPatch_CSFunction_HeaderFile
#define IntPatch_CSFunction_HeaderFile

#include <Adaptor2d_HCurve2d.hxx>
#include <Adaptor3d_HSurface.hxx>
#include <math_FunctionSetWithDerivatives.hxx>

class IntPatch_CSFunction : public math_FunctionSetWithDerivatives
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT IntPatch_CSFunction(const Handle(Adaptor3d_HSurface)& S1, const Handle(Adaptor2d_HCurve2d)& C,
                                      const Handle(Adaptor3d_HSurface)& S2) noexcept;

  Standard_EXPORT Standard_Integer NbVariables() const override;
  Standard_EXPORT Standard_Integer NbEquations() const override;
  Standard_EXPORT Standard_Boolean Value(const math_Vector& X, math_Vector& F) override;
  Standard_EXPORT Standard_Boolean Derivatives(const math_Vector& X, math_Matrix& D) override;
  Standard_EXPORT Standard_Boolean Values(const math_Vector& X, math_Vector& F, math_Matrix& D) override;

  const gp_Pnt& Point() const noexcept { return myPoint; }
  Standard_Real Root() const noexcept { return myRoot; }

  const Handle(Adaptor3d_HSurface)& AuxillarSurface() const noexcept { return *mySurf1; }
  const Handle(Adaptor2d_HCurve2d)& AuxillarCurve() const noexcept { return *myArc; }

private:
  // The point of S1 at (u, v), and of S2 on the arc at w, with their first
  // derivatives when theD is given (the arc tangent carried onto S2).
  void evaluate(const math_Vector& X, gp_Pnt& thePs, gp_Pnt& thePc, math_Matrix* theD) const;
  void keep(const gp_Pnt& thePs, const gp_Pnt& thePc, math_Vector& F) noexcept;

  const Handle(Adaptor2d_HCurve2d)* myArc;
  const Handle(Adaptor3d_HSurface)* mySurf1;
  const Handle(Adaptor3d_HSurface)* mySurf2;
  gp_Pnt                            myPoint;
  Standard_Real                     myRoot;
};

#endif
