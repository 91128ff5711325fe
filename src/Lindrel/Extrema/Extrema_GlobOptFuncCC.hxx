// The evaluation routines shared by the curve/curve distance functions of
// the global search (Extrema_GlobOptFuncCCC0, CCC1, CCC2), written once for
// the curves of space and of the plane.
//
// With u = X(first), v = X(second), P1 = C1(u), P2 = C2(v) and W = P2 - P1:
// the value is the distance |W|, the gradient and the Hessian those of
// |W|^2 / 2.  Each routine fails, writing nothing, when u or v lies outside
// its curve's parameter range (the ends are inside).
#ifndef Extrema_GlobOptFuncCC_HeaderFile
#define Extrema_GlobOptFuncCC_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <math_Matrix.hxx>
#include <math_Vector.hxx>

class Extrema_GlobOptFuncCC
{
public:
  DEFINE_STANDARD_ALLOC

  template <class Curve>
  static Standard_Boolean InDomain(const Curve& C1, const Curve& C2, const Standard_Real u,
                                   const Standard_Real v)
  {
    return !(C1.FirstParameter() > u || u > C1.LastParameter() || C2.FirstParameter() > v
             || v > C2.LastParameter());
  }

  template <class Curve>
  static Standard_Boolean Value(const Curve& C1, const Curve& C2, const math_Vector& X, Standard_Real& F)
  {
    const Standard_Real u = X.Data()[0], v = X.Data()[1];
    if (!InDomain(C1, C2, u, v))
      return Standard_False;
    F = C2.Value(v).Distance(C1.Value(u));
    return Standard_True;
  }

  template <class Curve, class Pnt, class Vec>
  static Standard_Boolean Gradient(const Curve& C1, const Curve& C2, const math_Vector& X, math_Vector& G)
  {
    const Standard_Real u = X.Data()[0], v = X.Data()[1];
    if (!InDomain(C1, C2, u, v))
      return Standard_False;
    Pnt P1, P2;
    Vec D1u, D1v;
    C1.D1(u, P1, D1u);
    C2.D1(v, P2, D1v);
    const Vec      W(P1, P2);
    Standard_Real* g = G.ChangeData();
    g[0]             = -W.Dot(D1u);
    g[1]             = W.Dot(D1v);
    return Standard_True;
  }

  template <class Curve, class Pnt, class Vec>
  static Standard_Boolean Hessian(const Curve& C1, const Curve& C2, const math_Vector& X, math_Matrix& H)
  {
    const Standard_Real u = X.Data()[0], v = X.Data()[1];
    if (!InDomain(C1, C2, u, v))
      return Standard_False;
    Pnt P1, P2;
    Vec D1u, D1v, D2u, D2v;
    C1.D2(u, P1, D1u, D2u);
    C2.D2(v, P2, D1v, D2v);
    const Vec           W(P1, P2);
    const Standard_Real h12 = -D1v.Dot(D1u);
    const Standard_Integer r = H.LowerRow(), c = H.LowerCol();
    H(r, c)         = D1u.Dot(D1u) - W.Dot(D2u);
    H(r, c + 1)     = h12;
    H(r + 1, c)     = h12;
    H(r + 1, c + 1) = D1v.Dot(D1v) + W.Dot(D2v);
    return Standard_True;
  }
};

#endif
