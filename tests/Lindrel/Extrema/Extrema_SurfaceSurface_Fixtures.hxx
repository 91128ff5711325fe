// Surfaces and a brute-force reference shared by the surface/surface tests.
#ifndef Extrema_SurfaceSurface_Fixtures_HeaderFile
#define Extrema_SurfaceSurface_Fixtures_HeaderFile

#include <Adaptor3d_Surface.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Geom_BSplineSurface.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <gp_Pnt.hxx>

#include <algorithm>
#include <cfloat>
#include <vector>

namespace ssfix
{

// Clamped uniform cubic knots on [0, 1] for theNbPoles poles (at least 4):
// theNbPoles - 2 distinct knots, the end ones of multiplicity 4.
inline void cubicKnots(const int theNbPoles, TColStd_Array1OfReal& theKnots, TColStd_Array1OfInteger& theMults)
{
  const int aNbKnots = theNbPoles - 2;
  for (int i = 1; i <= aNbKnots; ++i)
  {
    theKnots(i) = double(i - 1) / double(aNbKnots - 1);
    theMults(i) = (i == 1 || i == aNbKnots) ? 4 : 1;
  }
}

// Greville abscissa of pole i (1-based) of those knots: placing the poles
// there makes the coordinate exactly linear in the parameter.
inline double greville(const int theNbPoles, const int i)
{
  const int           aNbSpans = theNbPoles - 3;
  std::vector<double> aFlat;
  for (int k = 0; k < 3; ++k)
    aFlat.push_back(0.0);
  for (int k = 0; k <= aNbSpans; ++k)
    aFlat.push_back(double(k) / aNbSpans);
  for (int k = 0; k < 3; ++k)
    aFlat.push_back(1.0);
  return (aFlat[i] + aFlat[i + 1] + aFlat[i + 2]) / 3.0;
}

// Bicubic height field on [0, 1]^2: S(u, v) = (u + theDx, v + theDy, z(u, v)),
// z interpolating nothing, its control heights being theHeights (row i is
// the u index).
inline Handle(Geom_BSplineSurface) heightField(const std::vector<std::vector<double>>& theHeights,
                                               const double theDx = 0.0, const double theDy = 0.0)
{
  const int          aNbU = int(theHeights.size()), aNbV = int(theHeights[0].size());
  TColgp_Array2OfPnt aPoles(1, aNbU, 1, aNbV);
  for (int i = 1; i <= aNbU; ++i)
    for (int j = 1; j <= aNbV; ++j)
      aPoles(i, j) = gp_Pnt(greville(aNbU, i) + theDx, greville(aNbV, j) + theDy, theHeights[i - 1][j - 1]);
  TColStd_Array1OfReal    aUKnots(1, aNbU - 2), aVKnots(1, aNbV - 2);
  TColStd_Array1OfInteger aUMults(1, aNbU - 2), aVMults(1, aNbV - 2);
  cubicKnots(aNbU, aUKnots, aUMults);
  cubicKnots(aNbV, aVKnots, aVMults);
  return new Geom_BSplineSurface(aPoles, aUKnots, aVKnots, aUMults, aVMults, 3, 3);
}

struct Box
{
  double UMin, UMax, VMin, VMax;
};

struct PairRef
{
  double SqDist;
  double U1, V1, U2, V2;
};

// Smallest squared distance between S1 on B1 and S2 on B2 by exhaustive
// comparison of two dense grids, then of ever finer grids around the best
// pair (each level a window of two cells either side, cut into 16 steps).
inline PairRef bruteForceMin(const Adaptor3d_Surface& S1, const Box& B1, const Adaptor3d_Surface& S2, const Box& B2,
                             const int theN = 61, const int theLevels = 8)
{
  Box    aW1 = B1, aW2 = B2;
  int    aN  = theN;
  PairRef aBest{DBL_MAX, 0.0, 0.0, 0.0, 0.0};
  for (int aLevel = 0; aLevel <= theLevels; ++aLevel)
  {
    std::vector<gp_Pnt> aP1(size_t(aN) * aN), aP2(size_t(aN) * aN);
    auto at = [aN](const double theMin, const double theMax, const int k) {
      return theMin + (theMax - theMin) * k / (aN - 1);
    };
    for (int i = 0; i < aN; ++i)
      for (int j = 0; j < aN; ++j)
      {
        aP1[size_t(i) * aN + j] = S1.Value(at(aW1.UMin, aW1.UMax, i), at(aW1.VMin, aW1.VMax, j));
        aP2[size_t(i) * aN + j] = S2.Value(at(aW2.UMin, aW2.UMax, i), at(aW2.VMin, aW2.VMax, j));
      }
    int aBi = 0, aBj = 0, aBk = 0, aBl = 0;
    double aMin = DBL_MAX;
    for (int i = 0; i < aN * aN; ++i)
      for (int k = 0; k < aN * aN; ++k)
      {
        const double d = aP1[size_t(i)].SquareDistance(aP2[size_t(k)]);
        if (d < aMin)
        {
          aMin = d;
          aBi = i / aN, aBj = i % aN, aBk = k / aN, aBl = k % aN;
        }
      }
    aBest = {aMin, at(aW1.UMin, aW1.UMax, aBi), at(aW1.VMin, aW1.VMax, aBj), at(aW2.UMin, aW2.UMax, aBk),
             at(aW2.VMin, aW2.VMax, aBl)};
    // The next window: two cells of this grid either side, inside the box.
    auto shrink = [aN](const double theC, const double theMin, const double theMax, const double theLo,
                       const double theHi, double& theNewMin, double& theNewMax) {
      const double aH = 2.0 * (theMax - theMin) / (aN - 1);
      theNewMin = std::max(theLo, theC - aH);
      theNewMax = std::min(theHi, theC + aH);
    };
    Box aN1, aN2;
    shrink(aBest.U1, aW1.UMin, aW1.UMax, B1.UMin, B1.UMax, aN1.UMin, aN1.UMax);
    shrink(aBest.V1, aW1.VMin, aW1.VMax, B1.VMin, B1.VMax, aN1.VMin, aN1.VMax);
    shrink(aBest.U2, aW2.UMin, aW2.UMax, B2.UMin, B2.UMax, aN2.UMin, aN2.UMax);
    shrink(aBest.V2, aW2.VMin, aW2.VMax, B2.VMin, B2.VMax, aN2.VMin, aN2.VMax);
    aW1 = aN1;
    aW2 = aN2;
    aN  = 17;
  }
  return aBest;
}

} // namespace ssfix

#endif
