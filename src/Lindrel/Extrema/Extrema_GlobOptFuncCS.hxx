// The squared distance between a point of a curve and a point of a surface
// as a function of X = (t, u, v), for the global minimiser, with the
// gradient and the Hessian of half of it.  With W = C(t) - S(u, v):
//   F = |W|^2,  G = (W . Ct, -(W . Su), -(W . Sv)).
// X is read by position (its lower bound may be anything); G and H are
// written at indices 1..3.  Outside the curve's or the surface's own
// parameter ranges an evaluation answers false and writes nothing.
//
// The curve and the surface are held by address and must stay alive and
// unchanged while the function is used (their ranges are read once).
#ifndef Extrema_GlobOptFuncCS_HeaderFile
#define Extrema_GlobOptFuncCS_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <math_MultipleVarFunctionWithHessian.hxx>

class Adaptor3d_Curve;
class Adaptor3d_Surface;

class Extrema_GlobOptFuncCS : public math_MultipleVarFunctionWithHessian
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Extrema_GlobOptFuncCS(const Adaptor3d_Curve* C, const Adaptor3d_Surface* S);

  Standard_EXPORT Standard_Integer NbVariables() const override;

  Standard_EXPORT Standard_Boolean Value(const math_Vector& X, Standard_Real& F) override;

  Standard_EXPORT Standard_Boolean Gradient(const math_Vector& X, math_Vector& G) override;

  Standard_EXPORT Standard_Boolean Values(const math_Vector& X, Standard_Real& F, math_Vector& G) override;

  // H(1,1) = |Ct|^2 + W . Ctt, H(1,2) = -(Ct . Su), H(1,3) = -(Ct . Sv),
  // H(2,2) = |Su|^2 - W . Suu, H(2,3) = Su . Sv - W . Suv,
  // H(3,3) = |Sv|^2 - W . Svv; symmetric.
  Standard_EXPORT Standard_Boolean Values(const math_Vector& X, Standard_Real& F, math_Vector& G,
                                          math_Matrix& H) override;

private:
  Standard_Boolean isInside(const math_Vector& X, Standard_Real& T, Standard_Real& U, Standard_Real& V) const;
  Standard_Boolean hessian(const math_Vector& X, math_Matrix& H) const;

  const Adaptor3d_Curve*   myCurve;
  const Adaptor3d_Surface* mySurface;
  Standard_Real            myTFirst, myTLast;
  Standard_Real            myUFirst, myULast;
  Standard_Real            myVFirst, myVLast;
};

#endif
