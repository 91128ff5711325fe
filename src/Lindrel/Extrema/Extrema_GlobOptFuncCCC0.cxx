#include <Extrema_GlobOptFuncCCC0.hxx>

#include <Adaptor2d_Curve2d.hxx>
#include <Adaptor3d_Curve.hxx>
#include <Extrema_GlobOptFuncCC.hxx>

Extrema_GlobOptFuncCCC0::Extrema_GlobOptFuncCCC0(const Adaptor3d_Curve& C1, const Adaptor3d_Curve& C2)
    : myC1_3d(&C1), myC2_3d(&C2), myC1_2d(nullptr), myC2_2d(nullptr), myType(1)
{
}

Extrema_GlobOptFuncCCC0::Extrema_GlobOptFuncCCC0(const Adaptor2d_Curve2d& C1, const Adaptor2d_Curve2d& C2)
    : myC1_3d(nullptr), myC2_3d(nullptr), myC1_2d(&C1), myC2_2d(&C2), myType(2)
{
}

Standard_Integer Extrema_GlobOptFuncCCC0::NbVariables() const
{
  return 2;
}

Standard_Boolean Extrema_GlobOptFuncCCC0::Value(const math_Vector& X, Standard_Real& F)
{
  return myType == 1 ? Extrema_GlobOptFuncCC::Value(*myC1_3d, *myC2_3d, X, F)
                     : Extrema_GlobOptFuncCC::Value(*myC1_2d, *myC2_2d, X, F);
}
