// Independent evaluation of (rational) B-splines for the converter tests:
// plain de Boor on the flat knots, no code of the library under test.
#ifndef ConvertTestTools_HeaderFile
#define ConvertTestTools_HeaderFile

#include <cmath>
#include <vector>

namespace ConvertTest
{
// A B-spline curve of any dimension, clamped (or periodic, see below).
struct Curve
{
  int                              degree = 0;
  std::vector<double>              knots;
  std::vector<int>                 mults;
  std::vector<std::vector<double>> poles; // each of the curve's dimension
  std::vector<double>              weights;
  bool                             periodic = false;
};

// A periodic spline whose end knots have multiplicity degree is the clamped
// spline with the first pole repeated at the end and end multiplicities
// degree + 1 (pole 1 is the point at the first knot).
inline Curve clamped(const Curve& c)
{
  if (!c.periodic)
    return c;
  Curve r = c;
  r.periodic = false;
  r.poles.push_back(c.poles.front());
  r.weights.push_back(c.weights.front());
  r.mults.front() += 1;
  r.mults.back() += 1;
  return r;
}

inline std::vector<double> flatKnots(const Curve& c)
{
  std::vector<double> f;
  for (size_t i = 0; i < c.knots.size(); ++i)
    for (int m = 0; m < c.mults[i]; ++m)
      f.push_back(c.knots[i]);
  return f;
}

// Value at u (u within the knot range) of the rational curve.
inline std::vector<double> value(const Curve& theCurve, const double u)
{
  const Curve               c    = clamped(theCurve);
  const std::vector<double> t    = flatKnots(c);
  const int                 p    = c.degree;
  const int                 n    = static_cast<int>(c.poles.size());
  const int                 dim  = static_cast<int>(c.poles.front().size());
  // Span l with t[l] <= u < t[l+1], the last span at the end.
  int l = p;
  while (l < n - 1 && !(u < t[l + 1]))
    ++l;
  std::vector<std::vector<double>> d(p + 1, std::vector<double>(dim + 1));
  for (int j = 0; j <= p; ++j)
  {
    const int    k = l - p + j;
    const double w = c.weights.empty() ? 1.0 : c.weights[k];
    for (int e = 0; e < dim; ++e)
      d[j][e] = c.poles[k][e] * w;
    d[j][dim] = w;
  }
  for (int r = 1; r <= p; ++r)
    for (int j = p; j >= r; --j)
    {
      const int    i     = l - p + j;
      const double alpha = (u - t[i]) / (t[i + p + 1 - r] - t[i]);
      for (int e = 0; e <= dim; ++e)
        d[j][e] = (1 - alpha) * d[j - 1][e] + alpha * d[j][e];
    }
  std::vector<double> res(dim);
  for (int e = 0; e < dim; ++e)
    res[e] = d[p][e] / d[p][dim];
  return res;
}

// Tensor-product rational surface: poles[i][j] (U index i), weights alike.
struct Surface
{
  Curve                                         u, v; // degrees, knots, mults, periodic flags
  std::vector<std::vector<std::vector<double>>> poles;
  std::vector<std::vector<double>>              weights;
};

// Value at (s, t): the V curves of each U row give the poles of a U curve
// in homogeneous form.
inline std::vector<double> value(const Surface& S, const double s, const double t)
{
  const size_t nu = S.poles.size();
  Curve        uc = S.u;
  uc.poles.clear();
  uc.weights.clear();
  for (size_t i = 0; i < nu; ++i)
  {
    Curve vc = S.v;
    vc.poles.clear();
    vc.weights.clear();
    for (size_t j = 0; j < S.poles[i].size(); ++j)
    {
      const double        w = S.weights.empty() ? 1.0 : S.weights[i][j];
      std::vector<double> h = S.poles[i][j];
      for (double& x : h)
        x *= w;
      h.push_back(w);
      vc.poles.push_back(h);
    }
    // Homogeneous coordinates as a non-rational curve of one more dimension.
    std::vector<double> hv = value(vc, t);
    const double        w  = hv.back();
    hv.pop_back();
    for (double& x : hv)
      x /= w;
    uc.poles.push_back(hv);
    uc.weights.push_back(w);
  }
  return value(uc, s);
}
} // namespace ConvertTest

#endif
