#include <Extrema_GlobOptFuncCCC1.hxx>

#include <Adaptor2d_Curve2d.hxx>
#include <Adaptor3d_Curve.hxx>
#include <Extrema_GlobOptFuncCC.hxx>

Extrema_GlobOptFuncCCC1::Extrema_GlobOptFuncCCC1(const Adaptor3d_Curve& C1, const Adaptor3d_Curve& C2)
    : myC1_3d(&C1), myC2_3d(&C2), myC1_2d(nullptr), myC2_2d(nullptr), myType(1)
{
}

Extrema_GlobOptFuncCCC1::Extrema_GlobOptFuncCCC1(const Adaptor2d_Curve2d& C1, const Adaptor2d_Curve2d& C2)
    : myC1_3d(nullptr), myC2_3d(nullptr), myC1_2d(&C1), myC2_2d(&C2), myType(2)
{
}

Standard_Integer Extrema_GlobOptFuncCCC1::NbVariables() const
{
  return 2;
}

Standard_Boolean Extrema_GlobOptFuncCCC1::Value(const math_Vector& X, Standard_Real& F)
{
  return myType == 1 ? Extrema_GlobOptFuncCC::Value(*myC1_3d, *myC2_3d, X, F)
                     : Extrema_GlobOptFuncCC::Value(*myC1_2d, *myC2_2d, X, F);
}

Standard_Boolean Extrema_GlobOptFuncCCC1::Gradient(const math_Vector& X, math_Vector& G)
{
  return myType == 1 ? Extrema_GlobOptFuncCC::Gradient<Adaptor3d_Curve, gp_Pnt, gp_Vec>(*myC1_3d, *myC2_3d, X, G)
                     : Extrema_GlobOptFuncCC::Gradient<Adaptor2d_Curve2d, gp_Pnt2d, gp_Vec2d>(*myC1_2d, *myC2_2d,
                                                                                           X, G);
}

Standard_Boolean Extrema_GlobOptFuncCCC1::Values(const math_Vector& X, Standard_Real& F, math_Vector& G)
{
  return Value(X, F) && Gradient(X, G);
}
