// Shared fixtures of the curve/surface extrema tests: a cubic B-spline curve
// passing over a bicubic B-spline patch, and an independent reference for
// the smallest distance between a curve and a surface on parameter boxes.
#ifndef Extrema_CurveSurface_Fixtures_HeaderFile
#define Extrema_CurveSurface_Fixtures_HeaderFile

#include <Adaptor3d_Curve.hxx>
#include <Adaptor3d_Surface.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

namespace Extrema_CurveSurfaceFixtures
{
// Clamped uniform knots on [0, 1] for theNbPoles poles of degree theDegree.
struct ClampedKnots
{
  ClampedKnots(const int theNbPoles, const int theDegree)
      : Knots(1, theNbPoles - theDegree + 1), Mults(1, theNbPoles - theDegree + 1)
  {
    const int aNbKnots = Knots.Length();
    for (int k = 1; k <= aNbKnots; ++k)
    {
      Knots(k) = double(k - 1) / (aNbKnots - 1);
      Mults(k) = (k == 1 || k == aNbKnots) ? theDegree + 1 : 1;
    }
  }
  TColStd_Array1OfReal    Knots;
  TColStd_Array1OfInteger Mults;
};

// A bicubic patch of theNb x theNb poles over [0, 1] x [0, 1] in x, y, with
// gentle waves in z; theShift moves the waves.
inline Handle(Geom_BSplineSurface) wavyPatch(const int theNb = 6, const double theShift = 0.0)
{
  TColgp_Array2OfPnt aPoles(1, theNb, 1, theNb);
  for (int i = 1; i <= theNb; ++i)
    for (int j = 1; j <= theNb; ++j)
      aPoles(i, j) = gp_Pnt(double(i - 1) / (theNb - 1), double(j - 1) / (theNb - 1),
                            0.3 * std::sin(1.3 * (i - 1) + theShift) * std::cos(0.9 * (j - 1)));
  const ClampedKnots aK(theNb, 3);
  return new Geom_BSplineSurface(aPoles, aK.Knots, aK.Knots, aK.Mults, aK.Mults, 3, 3);
}

// A cubic curve of six poles dipping over the middle of the patch.
inline Handle(Geom_BSplineCurve) dippingCurve(const double theDepth = 0.45)
{
  const gp_Pnt aPoles[] = {gp_Pnt(-0.1, 0.1, 1.2),      gp_Pnt(0.2, 0.3, 0.8),  gp_Pnt(0.4, 0.45, theDepth),
                           gp_Pnt(0.6, 0.55, theDepth), gp_Pnt(0.8, 0.7, 0.8),  gp_Pnt(1.1, 0.9, 1.2)};
  TColgp_Array1OfPnt aP(1, 6);
  for (int i = 1; i <= 6; ++i)
    aP(i) = aPoles[i - 1];
  const ClampedKnots aK(6, 3);
  return new Geom_BSplineCurve(aP, aK.Knots, aK.Mults, 3);
}

// The smallest squared distance between C on [t0, t1] and S on
// [u0, u1] x [v0, v1] and where it is: the best node of a dense grid, then
// a search of ever finer grids around the best point, kept in the boxes.
struct Reference
{
  double SqDist = DBL_MAX;
  double T = 0.0, U = 0.0, V = 0.0;
};

inline Reference bruteForceMinimum(const Adaptor3d_Curve& C, const Adaptor3d_Surface& S, const double t0,
                                   const double t1, const double u0, const double u1, const double v0,
                                   const double v1, const int theNbT = 200, const int theNbUV = 100)
{
  std::vector<gp_Pnt> aCurve(theNbT + 1);
  for (int k = 0; k <= theNbT; ++k)
    aCurve[k] = C.Value(t0 + (t1 - t0) * k / theNbT);
  Reference aRef;
  for (int i = 0; i <= theNbUV; ++i)
    for (int j = 0; j <= theNbUV; ++j)
    {
      const double u = u0 + (u1 - u0) * i / theNbUV, v = v0 + (v1 - v0) * j / theNbUV;
      const gp_Pnt aP = S.Value(u, v);
      for (int k = 0; k <= theNbT; ++k)
      {
        const double d = aCurve[k].SquareDistance(aP);
        if (d < aRef.SqDist)
          aRef = {d, t0 + (t1 - t0) * k / theNbT, u, v};
      }
    }
  double hT = (t1 - t0) / theNbT, hU = (u1 - u0) / theNbUV, hV = (v1 - v0) / theNbUV;
  for (int aRound = 0; aRound < 40; ++aRound)
  {
    const Reference aCentre = aRef;
    for (int a = -5; a <= 5; ++a)
      for (int b = -5; b <= 5; ++b)
        for (int c = -5; c <= 5; ++c)
        {
          const double t = std::clamp(aCentre.T + a * hT / 5.0, t0, t1);
          const double u = std::clamp(aCentre.U + b * hU / 5.0, u0, u1);
          const double v = std::clamp(aCentre.V + c * hV / 5.0, v0, v1);
          const double d = C.Value(t).SquareDistance(S.Value(u, v));
          if (d < aRef.SqDist)
            aRef = {d, t, u, v};
        }
    hT *= 0.5;
    hU *= 0.5;
    hV *= 0.5;
  }
  return aRef;
}
} // namespace Extrema_CurveSurfaceFixtures

#endif
