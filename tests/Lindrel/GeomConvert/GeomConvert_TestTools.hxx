// Shared helpers of the conversion tests: curve builders and sampled
// comparisons.
#ifndef GeomConvert_TestTools_HeaderFile
#define GeomConvert_TestTools_HeaderFile

#include <Geom_BSplineCurve.hxx>
#include <Geom_Curve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <vector>

namespace GeomConvertTest
{
inline TColgp_Array1OfPnt poles(std::initializer_list<gp_Pnt> theP)
{
  TColgp_Array1OfPnt anA(1, static_cast<int>(theP.size()));
  int                i = 1;
  for (const gp_Pnt& aP : theP)
    anA(i++) = aP;
  return anA;
}

inline TColStd_Array1OfReal reals(std::initializer_list<double> theV)
{
  TColStd_Array1OfReal anA(1, static_cast<int>(theV.size()));
  int                  i = 1;
  for (const double v : theV)
    anA(i++) = v;
  return anA;
}

inline TColStd_Array1OfInteger ints(std::initializer_list<int> theV)
{
  TColStd_Array1OfInteger anA(1, static_cast<int>(theV.size()));
  int                     i = 1;
  for (const int v : theV)
    anA(i++) = v;
  return anA;
}

// A Bezier-like cubic B-spline on [a, b].
inline Handle(Geom_BSplineCurve) cubic(std::initializer_list<gp_Pnt> theP, double a = 0.0, double b = 1.0)
{
  return new Geom_BSplineCurve(poles(theP), reals({a, b}), ints({4, 4}), 3);
}

inline Handle(Geom_BSplineCurve) segment(const gp_Pnt& A, const gp_Pnt& B, double a = 0.0, double b = 1.0)
{
  return new Geom_BSplineCurve(poles({A, B}), reals({a, b}), ints({2, 2}), 1);
}

// Largest distance from samples of theC to the shape, measured by theDist.
inline double maxDeviation(const Handle(Geom_Curve)& theC, const std::function<double(const gp_Pnt&)>& theDist,
                           int theNb = 200)
{
  double aMax = 0.0;
  for (int i = 0; i <= theNb; ++i)
  {
    const double u =
        theC->FirstParameter() + (theC->LastParameter() - theC->FirstParameter()) * i / static_cast<double>(theNb);
    aMax = std::max(aMax, theDist(theC->Value(u)));
  }
  return aMax;
}

// Largest distance between two curves sampled at the same parameters.
inline double maxGap(const Handle(Geom_Curve)& A, const Handle(Geom_Curve)& B, double a, double b, int theNb = 200)
{
  double aMax = 0.0;
  for (int i = 0; i <= theNb; ++i)
  {
    const double u = a + (b - a) * i / static_cast<double>(theNb);
    aMax           = std::max(aMax, A->Value(u).Distance(B->Value(u)));
  }
  return aMax;
}

// Distance from P to curve B: the nearest of dense samples, refined by a
// golden-section search around it.
inline double distanceTo(const gp_Pnt& P, const Handle(Geom_Curve)& B, int theDense = 400)
{
  const double f = B->FirstParameter(), l = B->LastParameter(), h = (l - f) / theDense;
  int          aBest = 0;
  double       aMin  = 1e300;
  for (int i = 0; i <= theDense; ++i)
  {
    const double d = P.SquareDistance(B->Value(f + h * i));
    if (d < aMin)
    {
      aMin  = d;
      aBest = i;
    }
  }
  double       a = std::max(f, f + h * (aBest - 1)), b = std::min(l, f + h * (aBest + 1));
  const double g = 0.5 * (std::sqrt(5.0) - 1.0);
  for (int k = 0; k < 100; ++k)
  {
    const double c = b - g * (b - a), d = a + g * (b - a);
    if (P.SquareDistance(B->Value(c)) < P.SquareDistance(B->Value(d)))
      b = d;
    else
      a = c;
  }
  return std::min(std::sqrt(aMin), P.Distance(B->Value(0.5 * (a + b))));
}

// Largest distance from samples of A to curve B (the same shape under
// another parameterisation).
inline double shapeGap(const Handle(Geom_Curve)& A, const Handle(Geom_Curve)& B, int theNb = 100)
{
  return maxDeviation(A, [&B](const gp_Pnt& P) { return distanceTo(P, B); }, theNb);
}

inline gp_Vec d1(const Handle(Geom_Curve)& theC, double u)
{
  gp_Pnt aP;
  gp_Vec aV;
  theC->D1(u, aP, aV);
  return aV;
}
} // namespace GeomConvertTest

#endif
