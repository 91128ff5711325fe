// Surfaces and an independent reference for the tests of the sampling
// point/surface solver: the extreme squared distance from a point to a
// surface patch by a dense scan of the patch, polished by a compass search
// that only evaluates points (no derivatives, no root finder).
#ifndef Extrema_PointSurface_SamplingFixtures_HeaderFile
#define Extrema_PointSurface_SamplingFixtures_HeaderFile

#include <Adaptor3d_Surface.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <algorithm>
#include <cmath>

namespace Extrema_PointSurfaceFixtures
{

// A bicubic B-spline of 10 x 10 poles over [1, 10] x [1, 10] with bumps of
// different heights, on uneven knots of [0, 1] in both directions.
inline Handle(Geom_BSplineSurface) WavySurface()
{
  TColgp_Array2OfPnt aPoles(1, 10, 1, 10);
  for (Standard_Integer i = 1; i <= 10; ++i)
    for (Standard_Integer j = 1; j <= 10; ++j)
      aPoles(i, j) = gp_Pnt(i, j, 1.2 * std::sin(0.9 * i) * std::cos(0.7 * j) + 0.05 * i);
  const Standard_Real     aK[] = {0.0, 0.1, 0.25, 0.4, 0.5, 0.7, 0.8, 1.0};
  TColStd_Array1OfReal    aKnots(1, 8);
  TColStd_Array1OfInteger aMults(1, 8);
  for (Standard_Integer i = 1; i <= 8; ++i)
  {
    aKnots(i) = aK[i - 1];
    aMults(i) = (i == 1 || i == 8) ? 4 : 1;
  }
  return new Geom_BSplineSurface(aPoles, aKnots, aKnots, aMults, aMults, 3, 3);
}

// A bicubic B-spline of 10 x 10 poles over [1, 10] x [1, 10] (uniform knots
// of [0, 1]), flat along its boundary and with bumps of different heights
// inside, the highest near pole (6, 4): seen from far below, the farthest
// points are bump tops, all inside the patch.
inline Handle(Geom_BSplineSurface) BumpySurface()
{
  const Standard_Real aPi = 3.14159265358979323846;
  TColgp_Array2OfPnt  aPoles(1, 10, 1, 10);
  for (Standard_Integer i = 1; i <= 10; ++i)
    for (Standard_Integer j = 1; j <= 10; ++j)
    {
      const Standard_Real aWindow = std::sin(aPi * (i - 1) / 9.0) * std::sin(aPi * (j - 1) / 9.0);
      const Standard_Real aBumps  = 1.0 + 0.6 * std::sin(1.3 * i) * std::cos(1.1 * j)
                                   + 0.8 * std::exp(-((i - 6.0) * (i - 6.0) + (j - 4.0) * (j - 4.0)) / 2.0);
      aPoles(i, j) = gp_Pnt(i, j, 1.5 * aWindow * aBumps);
    }
  TColStd_Array1OfReal    aKnots(1, 8);
  TColStd_Array1OfInteger aMults(1, 8);
  for (Standard_Integer i = 1; i <= 8; ++i)
  {
    aKnots(i) = (i - 1) / 7.0;
    aMults(i) = (i == 1 || i == 8) ? 4 : 1;
  }
  return new Geom_BSplineSurface(aPoles, aKnots, aKnots, aMults, aMults, 3, 3);
}

// A cubic B-spline curve in the plane z = 0 whose last span, [0.12, 1], is
// the segment near y = 1, while twelve short spans on [0, 0.12] make a lobe
// along y = -1.5: grid lines taken from the knots crowd into [0, 0.12].
inline Handle(Geom_BSplineCurve) CrowdedKnotCurve()
{
  const Standard_Real aXY[16][2] = {{6, -6},    {5, -6},  {4, -6},  {3, -6}, {3, -4},   {3, -2.5},
                                    {2, -1.5},  {1, -1.5}, {0, -1.5}, {-1, -1.5}, {-2, -1.5}, {-3, -0.5},
                                    {-3, 1},    {-1, 1},  {1, 1},   {3, 1}};
  TColgp_Array1OfPnt      aPoles(1, 16);
  for (Standard_Integer i = 1; i <= 16; ++i)
    aPoles(i) = gp_Pnt(aXY[i - 1][0], aXY[i - 1][1], 0.0);
  TColStd_Array1OfReal    aKnots(1, 14);
  TColStd_Array1OfInteger aMults(1, 14);
  for (Standard_Integer i = 1; i <= 13; ++i)
  {
    aKnots(i) = 0.01 * (i - 1);
    aMults(i) = 1;
  }
  aKnots(14) = 1.0;
  aMults(1) = aMults(14) = 4;
  return new Geom_BSplineCurve(aPoles, aKnots, aMults, 3);
}

// The extreme (least, or greatest with theSeekMax) squared distance from P
// to S over [U1, U2] x [V1, V2], and where it is reached.
struct Reference
{
  Standard_Real SqDist;
  Standard_Real U;
  Standard_Real V;
};

inline Reference ExtremeSqDist(const Adaptor3d_Surface& S, const gp_Pnt& P, const Standard_Real U1,
                               const Standard_Real U2, const Standard_Real V1, const Standard_Real V2,
                               const bool theSeekMax = false, const Standard_Integer theNbScan = 300)
{
  const Standard_Real aSign = theSeekMax ? -1.0 : 1.0;
  auto                aCost = [&](const Standard_Real u, const Standard_Real v) {
    return aSign * P.SquareDistance(S.Value(u, v));
  };

  Reference aBest{aCost(U1, V1), U1, V1};
  for (Standard_Integer i = 0; i <= theNbScan; ++i)
    for (Standard_Integer j = 0; j <= theNbScan; ++j)
    {
      const Standard_Real u = U1 + (U2 - U1) * i / theNbScan;
      const Standard_Real v = V1 + (V2 - V1) * j / theNbScan;
      const Standard_Real c = aCost(u, v);
      if (c < aBest.SqDist)
        aBest = Reference{c, u, v};
    }

  // Compass search from the best scanned point, kept in the rectangle.
  Standard_Real aStepU = (U2 - U1) / theNbScan;
  Standard_Real aStepV = (V2 - V1) / theNbScan;
  while (aStepU > 1e-13 * (U2 - U1) || aStepV > 1e-13 * (V2 - V1))
  {
    bool aMoved = false;
    for (Standard_Integer du = -1; du <= 1; ++du)
      for (Standard_Integer dv = -1; dv <= 1; ++dv)
      {
        const Standard_Real u = std::clamp(aBest.U + du * aStepU, U1, U2);
        const Standard_Real v = std::clamp(aBest.V + dv * aStepV, V1, V2);
        const Standard_Real c = aCost(u, v);
        if (c < aBest.SqDist)
        {
          aBest  = Reference{c, u, v};
          aMoved = true;
        }
      }
    if (!aMoved)
    {
      aStepU *= 0.5;
      aStepV *= 0.5;
    }
  }
  aBest.SqDist *= aSign;
  return aBest;
}

} // namespace Extrema_PointSurfaceFixtures

#endif
