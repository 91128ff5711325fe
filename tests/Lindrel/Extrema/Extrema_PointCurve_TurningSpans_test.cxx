// Point/curve extrema on B-splines of one long span of degree 5 to 9 with two
// minima of the distance close together: the graph of a polynomial y(x) with
// a W near one end of the span and a long arm, and a point under the W, so
// that the two valleys are two minima with a maximum between them.  The
// reference is worked out from the polynomial itself, not from the curve:
// a dense scan of the squared distance, each local minimum refined by Newton
// on (C - P) . C'.

#include <Extrema_ExtPC.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{

typedef std::vector<double> Poly; // coefficients from the constant on

Poly times(const Poly& a, const Poly& b)
{
  Poly c(a.size() + b.size() - 1, 0.0);
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t j = 0; j < b.size(); ++j)
      c[i + j] += a[i] * b[j];
  return c;
}

Poly plus(Poly a, const Poly& b, const double theFactor)
{
  a.resize(std::max(a.size(), b.size()), 0.0);
  for (std::size_t i = 0; i < b.size(); ++i)
    a[i] += theFactor * b[i];
  return a;
}

// The value of derivative theOrder (0 to 2) of a at t.
double value(const Poly& a, const double t, const int theOrder)
{
  double v = 0.0;
  for (std::size_t i = a.size(); i-- > static_cast<std::size_t>(theOrder);)
  {
    double c = a[i];
    for (int k = 0; k < theOrder; ++k)
      c *= static_cast<double>(i - k);
    v = v * t + c;
  }
  return v;
}

double binomial(const int n, const int k)
{
  double c = 1.0;
  for (int i = 1; i <= k; ++i)
    c = c * (n - k + i) / i;
  return c;
}

// y = (x^2 - 1)^2 + theTilt x + theHigh x^p over x in [x0, x1], as the
// curve t -> (x0 + (x1 - x0) t, y, 0) of t in [0, 1] in power form.
struct WCurve
{
  int  degree;
  Poly x, y;

  WCurve(const int p, const double x0, const double x1, const double theTilt, const double theHigh)
      : degree(p), x{x0, x1 - x0}
  {
    const Poly x2 = times(x, x);
    const Poly w  = plus(x2, Poly{1.0}, -1.0);
    Poly       xp{1.0};
    for (int k = 0; k < p; ++k)
      xp = times(xp, x);
    y = plus(plus(times(w, w), x, theTilt), xp, theHigh);
    y.resize(p + 1, 0.0);
    x.resize(p + 1, 0.0);
  }

  // The Bezier poles of the power form, as one span of a B-spline.
  Handle(Geom_BSplineCurve) BSpline() const
  {
    TColgp_Array1OfPnt aPoles(1, degree + 1);
    for (int i = 0; i <= degree; ++i)
    {
      double bx = 0.0, by = 0.0;
      for (int j = 0; j <= i; ++j)
      {
        const double c = binomial(i, j) / binomial(degree, j);
        bx += c * x[j];
        by += c * y[j];
      }
      aPoles(i + 1) = gp_Pnt(bx, by, 0.0);
    }
    TColStd_Array1OfReal    aKnots(1, 2);
    TColStd_Array1OfInteger aMults(1, 2);
    aKnots(1) = 0.0;
    aKnots(2) = 1.0;
    aMults(1) = aMults(2) = degree + 1;
    return new Geom_BSplineCurve(aPoles, aKnots, aMults, degree);
  }

  // Half the derivative of the squared distance to P, and its derivative.
  void slope(const gp_Pnt& P, const double t, double& g, double& dg) const
  {
    const double dx = value(x, t, 0) - P.X(), dy = value(y, t, 0) - P.Y();
    const double x1 = value(x, t, 1), y1 = value(y, t, 1);
    g  = dx * x1 + dy * y1;
    dg = x1 * x1 + y1 * y1 + dx * value(x, t, 2) + dy * value(y, t, 2);
  }

  double distance(const gp_Pnt& P, const double t) const
  {
    return std::hypot(value(x, t, 0) - P.X(), value(y, t, 0) - P.Y());
  }

  // The parameters of the local minima of the distance inside (0, 1).
  std::vector<double> minima(const gp_Pnt& P) const
  {
    const int           aNb = 20000;
    std::vector<double> aD(aNb + 1), aFound;
    for (int i = 0; i <= aNb; ++i)
      aD[i] = distance(P, double(i) / aNb);
    for (int i = 1; i < aNb; ++i)
    {
      if (!(aD[i] < aD[i - 1] && aD[i] <= aD[i + 1]))
        continue;
      double t = double(i) / aNb;
      for (int k = 0; k < 30; ++k)
      {
        double g, dg;
        slope(P, t, g, dg);
        t -= g / dg;
      }
      aFound.push_back(t);
    }
    return aFound;
  }
};

struct WCase
{
  int    degree;
  double x0, x1, tilt, high;
  double px, py;
};

} // namespace

TEST(Extrema_ExtPC, CloseMinimaOnALongSpanThatTurns)
{
  // Points 0.1 under the W, a little off its middle: the valleys lie in
  // one or two steps of degree + 1 samples of the span.
  const WCase aCases[] = {
    {5, -1.2, 3.0, 0.03, 1.0e-4, -0.2, -0.1},
    {6, -3.0, 1.7, 0.03, 1.0e-4, 0.2, -0.1},
    {7, -1.2, 5.0, 0.03, 1.0e-5, -0.2, -0.1},
    {8, -1.7, 5.0, 0.03, 1.0e-6, 0.3, -0.1},
    {9, -5.0, 1.7, 0.03, 1.0e-7, 0.2, -0.1},
  };
  for (const WCase& aCase : aCases)
  {
    SCOPED_TRACE(aCase.degree);
    const WCurve              aW(aCase.degree, aCase.x0, aCase.x1, aCase.tilt, aCase.high);
    const gp_Pnt              P(aCase.px, aCase.py, 0.0);
    const std::vector<double> aMinima = aW.minima(P);
    ASSERT_EQ(aMinima.size(), 2u);
    const GeomAdaptor_Curve aCurve(aW.BSpline());
    const Extrema_ExtPC     anExt(P, aCurve, 0.0, 1.0, 1.0e-10);
    ASSERT_TRUE(anExt.IsDone());
    for (const double t : aMinima)
    {
      bool isFound = false;
      for (int i = 1; i <= anExt.NbExt(); ++i)
        isFound = isFound
                  || (anExt.IsMin(i) && std::fabs(anExt.Point(i).Parameter() - t) < 1.0e-7
                      && std::fabs(std::sqrt(anExt.SquareDistance(i)) - aW.distance(P, t)) < 1.0e-9);
      EXPECT_TRUE(isFound) << "the minimum " << aW.distance(P, t) << " at " << t;
    }
  }
}
