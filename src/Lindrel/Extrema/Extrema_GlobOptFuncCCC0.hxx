// The distance between a point of one curve and a point of another as a
// function of (u, v), for the global minimiser: the distance alone.
// Built on two curves of space or two curves of the plane; the curves are
// held by address (the caller keeps them alive).  An evaluation fails,
// writing nothing, outside the parameter ranges of the curves.
#ifndef Extrema_GlobOptFuncCCC0_HeaderFile
#define Extrema_GlobOptFuncCCC0_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <math_MultipleVarFunction.hxx>

class Adaptor3d_Curve;
class Adaptor2d_Curve2d;

class Extrema_GlobOptFuncCCC0 : public math_MultipleVarFunction
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Extrema_GlobOptFuncCCC0(const Adaptor3d_Curve& C1, const Adaptor3d_Curve& C2);
  Standard_EXPORT Extrema_GlobOptFuncCCC0(const Adaptor2d_Curve2d& C1, const Adaptor2d_Curve2d& C2);

  Standard_EXPORT Standard_Integer NbVariables() const override;

  // F = |C2(v) - C1(u)|.
  Standard_EXPORT Standard_Boolean Value(const math_Vector& X, Standard_Real& F) override;

private:
  const Adaptor3d_Curve*   myC1_3d;
  const Adaptor3d_Curve*   myC2_3d;
  const Adaptor2d_Curve2d* myC1_2d;
  const Adaptor2d_Curve2d* myC2_2d;
  Standard_Integer         myType; // 1: curves of space, 2: curves of the plane
};

#endif
