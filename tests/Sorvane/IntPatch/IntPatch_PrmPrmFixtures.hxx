// Graph patches for the parametric/parametric intersection tests: B-spline
// patches z = f(x, y) over a rectangle, with x and y linear in the
// parameters, so that the intersection curves can be computed apart.
#ifndef IntPatch_PrmPrmFixtures_HeaderFile
#define IntPatch_PrmPrmFixtures_HeaderFile

#include <Adaptor3d_TopolTool.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <Geom_BSplineSurface.hxx>
#include <IntPatch_WLine.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <cmath>
#include <functional>
#include <vector>

namespace IntPatch_PrmPrmFixtures
{
inline double binomial(const int n, const int k)
{
  double c = 1.;
  for (int i = 1; i <= k; ++i)
    c = c * (n - k + i) / i;
  return c;
}

// The polynomial sum a[i][j] u^i v^j (i up to du, j up to dv) over
// [0, 1]^2.
struct Polynomial
{
  std::vector<std::vector<double>> a;

  double operator()(const double u, const double v) const
  {
    double z = 0.;
    for (size_t i = 0; i < a.size(); ++i)
      for (size_t j = 0; j < a[i].size(); ++j)
        z += a[i][j] * std::pow(u, double(i)) * std::pow(v, double(j));
    return z;
  }
};

// The Bezier patch x = x0 + (x1 - x0) u, y = y0 + (y1 - y0) v, z = f(u, v)
// of degrees du x dv (those of f), as a B-spline surface on [0, 1]^2:
// u^i in the Bernstein basis of degree d has the coefficients
// C(k, i) / C(d, i).
inline Handle(Adaptor3d_HSurface) graph(const Polynomial& f, const int du, const int dv, const double x0,
                                        const double x1, const double y0, const double y1)
{
  TColgp_Array2OfPnt P(1, du + 1, 1, dv + 1);
  for (int k = 0; k <= du; ++k)
    for (int l = 0; l <= dv; ++l)
    {
      double z = 0.;
      for (size_t i = 0; i < f.a.size(); ++i)
        for (size_t j = 0; j < f.a[i].size(); ++j)
          if (int(i) <= k && int(j) <= l)
            z += f.a[i][j] * binomial(k, int(i)) / binomial(du, int(i)) * binomial(l, int(j)) / binomial(dv, int(j));
      P(k + 1, l + 1) = gp_Pnt(x0 + (x1 - x0) * k / du, y0 + (y1 - y0) * l / dv, z);
    }
  TColStd_Array1OfReal    K(1, 2);
  TColStd_Array1OfInteger MU(1, 2), MV(1, 2);
  K(1)  = 0.;
  K(2)  = 1.;
  MU(1) = MU(2) = du + 1;
  MV(1) = MV(2) = dv + 1;
  return new GeomAdaptor_HSurface(new Geom_BSplineSurface(P, K, K, MU, MV, du, dv));
}

// The largest distance from the points of a walking line to each surface,
// measured at the line's own parameters.
inline double offSurfaces(const Handle(IntPatch_WLine)& L, const Handle(Adaptor3d_HSurface)& S1,
                          const Handle(Adaptor3d_HSurface)& S2)
{
  double d = 0.;
  for (int i = 1; i <= L->PointCount(); ++i)
  {
    double u1, v1, u2, v2;
    const IntSurf_PntOn2S& P = L->PointAt(i);
    P.Parameters(u1, v1, u2, v2);
    d = std::max(d, std::max(S1->Value(u1, v1).Distance(P.Value()), S2->Value(u2, v2).Distance(P.Value())));
  }
  return d;
}

// The root of g on [a, b] by bisection (g(a) and g(b) of opposite signs).
inline double bisect(const std::function<double(double)>& g, double a, double b)
{
  double ga = g(a);
  for (int k = 0; k < 100; ++k)
  {
    const double m = 0.5 * (a + b), gm = g(m);
    if ((gm < 0.) == (ga < 0.))
    {
      a  = m;
      ga = gm;
    }
    else
      b = m;
  }
  return 0.5 * (a + b);
}

// Whether the parameter point lies on the boundary of [0, 1]^2.
inline bool onUnitBoundary(const double u, const double v, const double tol)
{
  return std::abs(u) < tol || std::abs(u - 1.) < tol || std::abs(v) < tol || std::abs(v - 1.) < tol;
}

// z = 0.1 + 0.5 u + 0.2 u^2 v + 0.2 v^3 over [0, 1]^2: against the plane
// z = 0.5 its curve runs from v = 0 to v = 1.
inline Polynomial slope()
{
  return Polynomial{{{0.1, 0., 0., 0.2}, {0.5, 0., 0., 0.}, {0., 0.2, 0., 0.}}};
}

// 64 u (1 - u) (u - 1/2)^2 4 v (1 - v) (degrees 4 x 2): two domes of
// height 1, at u = 1/2 -+ 1/sqrt(8), v = 1/2.
inline Polynomial twoDomes()
{
  // 64 u (1 - u) (u - 1/2)^2 = 16 u - 80 u^2 + 128 u^3 - 64 u^4.
  const double h[5] = {0., 16., -80., 128., -64.};
  Polynomial   f;
  f.a.assign(5, std::vector<double>(3, 0.));
  for (int i = 0; i < 5; ++i)
  {
    f.a[i][1] = 4. * h[i];
    f.a[i][2] = -4. * h[i];
  }
  return f;
}

// The plane z = c as a patch over [-0.5, 1.5]^2.
inline Handle(Adaptor3d_HSurface) flat(const double c)
{
  return graph(Polynomial{{{c}}}, 1, 1, -0.5, 1.5, -0.5, 1.5);
}

// The largest |f(u1, v1) - c| over the line's points.
inline double offLevel(const Handle(IntPatch_WLine)& L, const Polynomial& f, const double c)
{
  double d = 0.;
  for (int i = 1; i <= L->PointCount(); ++i)
  {
    double u1, v1;
    L->PointAt(i).ParametersOnS1(u1, v1);
    d = std::max(d, std::abs(f(u1, v1) - c));
  }
  return d;
}

// The range of the parameter k (0 to 3: U1, V1, U2, V2) over the line.
inline void parameterRange(const Handle(IntPatch_WLine)& L, const int k, double& theMin, double& theMax)
{
  theMin = 1e100;
  theMax = -1e100;
  for (int i = 1; i <= L->PointCount(); ++i)
  {
    double p[4];
    L->PointAt(i).Parameters(p[0], p[1], p[2], p[3]);
    theMin = std::min(theMin, p[k]);
    theMax = std::max(theMax, p[k]);
  }
}
} // namespace IntPatch_PrmPrmFixtures

#endif
