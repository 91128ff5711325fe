// The distance between a point of one curve and a point of another as a
// function of (u, v), for the global minimiser: the distance, and the gradient and Hessian of half its square.
// Built on two curves of space or two curves of the plane; the curves are
// held by address (the caller keeps them alive).  An evaluation fails,
// writing nothing, outside the parameter ranges of the curves.
#ifndef Extrema_GlobOptFuncCCC2_HeaderFile
#define Extrema_GlobOptFuncCCC2_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <math_MultipleVarFunctionWithHessian.hxx>

class Adaptor3d_Curve;
class Adaptor2d_Curve2d;

class Extrema_GlobOptFuncCCC2 : public math_MultipleVarFunctionWithHessian
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Extrema_GlobOptFuncCCC2(const Adaptor3d_Curve& C1, const Adaptor3d_Curve& C2);
  Standard_EXPORT Extrema_GlobOptFuncCCC2(const Adaptor2d_Curve2d& C1, const Adaptor2d_Curve2d& C2);

  Standard_EXPORT Standard_Integer NbVariables() const override;

  // F = |C2(v) - C1(u)|.
  Standard_EXPORT Standard_Boolean Value(const math_Vector& X, Standard_Real& F) override;

  // G = (-(W . C1'(u)), W . C2'(v)) with W = C2(v) - C1(u).
  Standard_EXPORT Standard_Boolean Gradient(const math_Vector& X, math_Vector& G) override;

  Standard_EXPORT Standard_Boolean Values(const math_Vector& X, Standard_Real& F, math_Vector& G) override;

  // H = [[C1'.C1' - W.C1'', -C1'.C2'], [-C1'.C2', C2'.C2' + W.C2'']].  True
  // only when the three parts succeed.
  Standard_EXPORT Standard_Boolean Values(const math_Vector& X, Standard_Real& F, math_Vector& G,
                                          math_Matrix& H) override;

private:
  const Adaptor3d_Curve*   myC1_3d;
  const Adaptor3d_Curve*   myC2_3d;
  const Adaptor2d_Curve2d* myC1_2d;
  const Adaptor2d_Curve2d* myC2_2d;
  Standard_Integer         myType; // 1: curves of space, 2: curves of the plane
};

#endif
