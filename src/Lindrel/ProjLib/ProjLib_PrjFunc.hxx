// The system whose roots are the feet of the normals from a curve point to a
// surface, for the local projection solver.
//
// Of the three parameters t (curve), U and V (surface), one is held fixed and
// the other two are the variables:
//   fixed 1 (t): variables (U, V);  fixed 2 (U): (t, V);  fixed 3 (V): (t, U).
// With D = S(U, V) - C(t), the equations are D.Su = 0 and D.Sv = 0, both
// scaled by min(1, UResolution(1), VResolution(1)) of the surface, as is the
// Jacobian.  The adaptors are not owned and must outlive the function.
#ifndef ProjLib_PrjFunc_HeaderFile
#define ProjLib_PrjFunc_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <gp_Pnt2d.hxx>
#include <math_FunctionSetWithDerivatives.hxx>

class Adaptor3d_Curve;
class Adaptor3d_Surface;

class ProjLib_PrjFunc : public math_FunctionSetWithDerivatives
{
public:
  DEFINE_STANDARD_ALLOC

  // Raises Standard_ConstructionError when Fix is not 1, 2 or 3.
  Standard_EXPORT ProjLib_PrjFunc(const Adaptor3d_Curve* const& C, const Standard_Real FixVal,
                                  const Adaptor3d_Surface* const& S, const Standard_Integer Fix);

  Standard_EXPORT Standard_Integer NbVariables() const override;
  Standard_EXPORT Standard_Integer NbEquations() const override;
  Standard_EXPORT Standard_Boolean Value(const math_Vector& X, math_Vector& F) override;
  Standard_EXPORT Standard_Boolean Derivatives(const math_Vector& X, math_Matrix& D) override;
  Standard_EXPORT Standard_Boolean Values(const math_Vector& X, math_Vector& F, math_Matrix& D) override;

  // The two variables of the last evaluation, in the order of the table above.
  Standard_EXPORT gp_Pnt2d Solution() const;

private:
  // Residuals and row-major Jacobian at the variables (x1, x2).
  void        evaluate(const Standard_Real x1, const Standard_Real x2, Standard_Real theF[2], Standard_Real theD[4]);
  static void copyJacobian(const Standard_Real theD[4], math_Matrix& D);

  const Adaptor3d_Curve*   myCurve;
  const Adaptor3d_Surface* mySurface;
  Standard_Real            myParT;
  Standard_Real            myParU;
  Standard_Real            myParV;
  Standard_Integer         myFixedIndex;
  Standard_Real            myScale;
};

#endif
