// Independent reference evaluations for the 2D curve tests: B-spline basis
// functions by the Cox-de Boor recursion, rational derivatives by the
// quotient rule, and a sampling comparison of two curves.
#ifndef Geom2dReference_HeaderFile
#define Geom2dReference_HeaderFile

#include <Geom2d_Curve.hxx>

#include <cmath>
#include <functional>
#include <vector>

namespace Geom2dReference
{
// Derivative of order theK of the basis function theI (from 0) of degree
// theP on the flat knots theT, at U in the span [theT[theSpan],
// theT[theSpan + 1]).
inline double basis(const std::vector<double>& theT, const int theI, const int theP, const int theK,
                    const double U, const int theSpan)
{
  if (theK > theP)
    return 0.0;
  if (theP == 0)
    return (theI == theSpan) ? 1.0 : 0.0;
  double aRes = 0.0;
  const double aD1 = theT[theI + theP] - theT[theI];
  const double aD2 = theT[theI + theP + 1] - theT[theI + 1];
  if (theK == 0)
  {
    if (aD1 > 0.0)
      aRes += (U - theT[theI]) / aD1 * basis(theT, theI, theP - 1, 0, U, theSpan);
    if (aD2 > 0.0)
      aRes += (theT[theI + theP + 1] - U) / aD2 * basis(theT, theI + 1, theP - 1, 0, U, theSpan);
    return aRes;
  }
  if (aD1 > 0.0)
    aRes += theP / aD1 * basis(theT, theI, theP - 1, theK - 1, U, theSpan);
  if (aD2 > 0.0)
    aRes -= theP / aD2 * basis(theT, theI + 1, theP - 1, theK - 1, U, theSpan);
  return aRes;
}

struct Spline
{
  int                   degree = 1;
  std::vector<double>   flat;    // n + p + 1 flat knots
  std::vector<gp_Pnt2d> poles;   // n poles
  std::vector<double>   weights; // empty: polynomial

  // The span of U: the last one for U at the end of the range.
  int span(const double U) const
  {
    const int n = static_cast<int>(poles.size());
    int       s = degree;
    while (s < n - 1 && U >= flat[s + 1])
      ++s;
    return s;
  }

  // Derivatives 0 .. 3 of the curve at U.
  void eval(const double U, gp_XY theD[4]) const
  {
    const int           n = static_cast<int>(poles.size());
    const int           s = span(U);
    gp_XY               aA[4];
    double              aW[4] = {0.0, 0.0, 0.0, 0.0};
    for (int k = 0; k < 4; ++k)
    {
      aA[k] = gp_XY(0.0, 0.0);
      for (int i = 0; i < n; ++i)
      {
        const double aB = basis(flat, i, degree, k, U, s);
        const double aWi = weights.empty() ? 1.0 : weights[i];
        aA[k] += poles[i].XY() * (aB * aWi);
        aW[k] += aB * aWi;
      }
    }
    // C w = A: C^(k) = (A^(k) - sum_{i=1..k} C(k,i) w^(i) C^(k-i)) / w.
    const double aBin[4][4] = {{1, 0, 0, 0}, {1, 1, 0, 0}, {1, 2, 1, 0}, {1, 3, 3, 1}};
    for (int k = 0; k < 4; ++k)
    {
      gp_XY aV = aA[k];
      for (int i = 1; i <= k; ++i)
        aV -= theD[k - i] * (aBin[k][i] * aW[i]);
      theD[k] = aV / aW[0];
    }
  }
};

// Largest distance between theA at u and theB at theMap(u) over theNb + 1
// parameters evenly spread on [theU1, theU2].
inline double maxGap(const Geom2d_Curve& theA, const Geom2d_Curve& theB, const double theU1, const double theU2,
                     const int theNb = 200, const std::function<double(double)>& theMap = nullptr)
{
  double aMax = 0.0;
  for (int i = 0; i <= theNb; ++i)
  {
    const double u = theU1 + (theU2 - theU1) * i / theNb;
    const double v = theMap ? theMap(u) : u;
    aMax           = std::max(aMax, theA.Value(u).Distance(theB.Value(v)));
  }
  return aMax;
}
} // namespace Geom2dReference

#endif
