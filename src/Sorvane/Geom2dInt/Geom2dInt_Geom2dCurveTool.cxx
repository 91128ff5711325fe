/*
 * Picks the number of samples the intersectors take on a curve. The start is the adaptor's own
 * count, or for part of a B-spline a share of its knots times degree, and circleCount may then
 * raise it for a circle. Only the count on a parameter range has an upper limit.
 */
#include <Geom2dInt_Geom2dCurveTool.hxx>

#include <climits>
#include <cmath>

namespace
{
const Standard_Real THE_CIRCLE_STEP = 0.283079;

// Truncation toward zero, clamped to the 32-bit range (NaN gives 0).
Standard_Integer toCount(const Standard_Real x)
{
  if (!(x == x))
    return 0;
  // The limits are tested before the cast, because converting an out-of-range real to an integer
  // is undefined in C++.
  if (x >= static_cast<Standard_Real>(INT_MAX))
    return INT_MAX;
  if (x <= static_cast<Standard_Real>(INT_MIN))
    return INT_MIN;
  return static_cast<Standard_Integer>(x);
}

Standard_Integer circleCount(const Adaptor2d_Curve2d& C, const Standard_Real theRange, const Standard_Integer n)
{
  if (C.GetType() == GeomAbs_Circle && C.Circle().Radius() > 1.0)
  {
    // A full circle of radius 2 gives 6.2832 / 0.283079 = 22.196, so 22, which counts only when it
    // exceeds n.
    const Standard_Integer m = toCount(theRange / THE_CIRCLE_STEP);
    if (m > n)
      return m;
  }
  return n;
}
} // namespace

Standard_Integer Geom2dInt_Geom2dCurveTool::NbSamples(const Adaptor2d_Curve2d& C)
{
  return circleCount(C, C.LastParameter() - C.FirstParameter(), C.NbSamples());
}

Standard_Integer Geom2dInt_Geom2dCurveTool::NbSamples(const Adaptor2d_Curve2d& C, const Standard_Real U0,
                                                      const Standard_Real U1)
{
  Standard_Integer    n      = C.NbSamples();
  const Standard_Real aRange = std::abs(U1 - U0);
  if (C.GetType() == GeomAbs_BSplineCurve)
  {
    const Standard_Real aWhole = C.LastParameter() - C.FirstParameter();
    // With 5 knots and degree 3, half the range gives 0.5 * 15 = 7.5, cut to 7; a tenth gives 1,
    // raised to 4.
    n = toCount(aRange / aWhole * (static_cast<Standard_Real>(C.NbKnots()) * C.Degree()));
    if (n < 4)
      n = 4;
  }
  n = circleCount(C, aRange, n);
  // Applied last, so that it also bounds what circleCount returned.
  if (n > 300)
    n = 300;
  return n;
}
