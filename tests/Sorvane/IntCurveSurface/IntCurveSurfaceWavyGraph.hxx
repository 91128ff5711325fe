// The wavy crossing of the curve/surface intersection tests and benchmark:
// a bicubic B-spline graph z = f(x, y) of n x n poles over [0, n - 1]^2 and
// a cubic B-spline curve of 4n poles weaving through it along a diagonal,
// about n crossings.  The poles stand at the Greville abscissae of uniform
// clamped knots, so that x = (n - 1) u and y = (n - 1) v on the surface
// exactly: the height of the surface above a point (x, y) is one
// evaluation, without a projection.
#ifndef QVR_TEST_INTCURVESURFACE_WAVYGRAPH_HXX
#define QVR_TEST_INTCURVESURFACE_WAVYGRAPH_HXX

#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <cmath>
#include <vector>

namespace IntCurveSurfaceWavyGraph
{
// Uniform clamped knots of degree theDegree on [0, 1] for theNbPoles poles
// (theNbPoles - theDegree + 1 knots), and the Greville abscissae of the
// poles: poles at x = L g_i make x = L u exactly, whatever the degree.
inline void clampedKnots(const int theNbPoles, const int theDegree, TColStd_Array1OfReal& theK,
                         TColStd_Array1OfInteger& theM, std::vector<double>& theGreville)
{
  const int n = theNbPoles - theDegree + 1;
  for (int i = 1; i <= n; ++i)
  {
    theK(i) = double(i - 1) / (n - 1);
    theM(i) = (i == 1 || i == n) ? theDegree + 1 : 1;
  }
  std::vector<double> aFlat;
  for (int i = 1; i <= n; ++i)
    for (int k = 0; k < theM(i); ++k)
      aFlat.push_back(theK(i));
  theGreville.assign(size_t(theNbPoles), 0.0);
  for (int i = 0; i < theNbPoles; ++i)
  {
    double aSum = 0.0;
    for (int k = 1; k <= theDegree; ++k)
      aSum += aFlat[size_t(i + k)];
    theGreville[size_t(i)] = aSum / theDegree;
  }
}

inline void cubicKnots(const int theNbPoles, TColStd_Array1OfReal& theK, TColStd_Array1OfInteger& theM,
                       std::vector<double>& theGreville)
{
  clampedKnots(theNbPoles, 3, theK, theM, theGreville);
}

// The side of the graph's square.
inline double side(const int theN)
{
  return theN - 1.0;
}

// z = A sin(a x) cos(b y) at the poles, by default sin(1.7 x) cos(1.3 y):
// a wave about every 3.7 poles in x and 4.8 in y.  Of degrees theDegU and
// theDegV, bicubic by default.
inline Handle(Geom_BSplineSurface) surface(const int theN, const double theA = 1.0, const double theFx = 1.7,
                                           const double theFy = 1.3, const int theDegU = 3, const int theDegV = 3)
{
  TColStd_Array1OfReal    aKU(1, theN - theDegU + 1), aKV(1, theN - theDegV + 1);
  TColStd_Array1OfInteger aMU(1, theN - theDegU + 1), aMV(1, theN - theDegV + 1);
  std::vector<double>     aGU, aGV;
  clampedKnots(theN, theDegU, aKU, aMU, aGU);
  clampedKnots(theN, theDegV, aKV, aMV, aGV);
  const double       L = side(theN);
  TColgp_Array2OfPnt aP(1, theN, 1, theN);
  for (int i = 1; i <= theN; ++i)
    for (int j = 1; j <= theN; ++j)
    {
      const double x = L * aGU[size_t(i - 1)], y = L * aGV[size_t(j - 1)];
      aP(i, j)       = gp_Pnt(x, y, theA * std::sin(theFx * x) * std::cos(theFy * y));
    }
  return new Geom_BSplineSurface(aP, aKU, aKV, aMU, aMV, theDegU, theDegV);
}

// From (0.5, 0.7) to (L - 0.5, L - 0.9), z = 0.8 sin(pi n t) at the poles:
// n half-waves.
inline Handle(Geom_BSplineCurve) curve(const int theN)
{
  const int               aNb = 4 * theN;
  TColStd_Array1OfReal    aK(1, aNb - 2);
  TColStd_Array1OfInteger aM(1, aNb - 2);
  std::vector<double>     aG;
  cubicKnots(aNb, aK, aM, aG);
  const double       L = side(theN);
  TColgp_Array1OfPnt aP(1, aNb);
  for (int i = 1; i <= aNb; ++i)
  {
    const double t = aG[size_t(i - 1)];
    aP(i)          = gp_Pnt(0.5 + (L - 1.0) * t, 0.7 + (L - 1.6) * t, 0.8 * std::sin(M_PI * theN * t));
  }
  return new Geom_BSplineCurve(aP, aK, aM, 3);
}

// From (0.5, 0.7) to (L - 0.5, L - 0.9) likewise, of theNbPoles poles at
// z = theB sin(pi theHalfWaves t + thePhase).
inline Handle(Geom_BSplineCurve) curve(const int theN, const int theNbPoles, const double theB,
                                       const double theHalfWaves, const double thePhase)
{
  TColStd_Array1OfReal    aK(1, theNbPoles - 2);
  TColStd_Array1OfInteger aM(1, theNbPoles - 2);
  std::vector<double>     aG;
  cubicKnots(theNbPoles, aK, aM, aG);
  const double       L = side(theN);
  TColgp_Array1OfPnt aP(1, theNbPoles);
  for (int i = 1; i <= theNbPoles; ++i)
  {
    const double t = aG[size_t(i - 1)];
    aP(i) = gp_Pnt(0.5 + (L - 1.0) * t, 0.7 + (L - 1.6) * t, theB * std::sin(M_PI * theHalfWaves * t + thePhase));
  }
  return new Geom_BSplineCurve(aP, aK, aM, 3);
}

// The height of the curve at t above the surface under it.
inline double heightAbove(const Handle(Geom_BSplineCurve)& theC, const Handle(Geom_BSplineSurface)& theS,
                          const double theSide, const double theT)
{
  const gp_Pnt aC = theC->Value(theT);
  return aC.Z() - theS->Value(aC.X() / theSide, aC.Y() / theSide).Z();
}

// The number of sign changes of that height over theNbSamples steps of t.
inline int signChanges(const Handle(Geom_BSplineCurve)& theC, const Handle(Geom_BSplineSurface)& theS,
                       const double theSide, const int theNbSamples)
{
  int    aNb   = 0;
  double aPrev = heightAbove(theC, theS, theSide, 0.0);
  for (int k = 1; k <= theNbSamples; ++k)
  {
    const double h = heightAbove(theC, theS, theSide, double(k) / theNbSamples);
    if ((h < 0.0) != (aPrev < 0.0))
      ++aNb;
    aPrev = h;
  }
  return aNb;
}
} // namespace IntCurveSurfaceWavyGraph

#endif
