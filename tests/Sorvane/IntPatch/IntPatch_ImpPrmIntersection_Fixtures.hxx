// Graph patches z = p(u) + q(v) over [-1, 1] x [-1, 1] (x = u, y = v) as
// Bezier B-spline surfaces, built exactly from the polynomials' blossoms,
// and the checks shared by the quadric/parametric intersection tests.
#ifndef IntPatch_ImpPrmIntersection_Fixtures_HeaderFile
#define IntPatch_ImpPrmIntersection_Fixtures_HeaderFile

#include <GeomAdaptor_HSurface.hxx>
#include <Geom_BSplineSurface.hxx>
#include <IntPatch_PointLine.hxx>
#include <IntSurf_Quadric.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <gtest/gtest.h>

#include <vector>

namespace IntPatch_ImpPrmFixtures
{
// Control values on [-1, 1] of degree theDeg of the polynomial with
// coefficients theC (theC[k] of t^k): the blossom of t^k at i arguments 1
// and theDeg - i arguments -1 is e_k(args) / C(theDeg, k).
inline std::vector<double> bernstein(const std::vector<double>& theC, const int theDeg)
{
  std::vector<double> aB(theDeg + 1, 0.0);
  for (int i = 0; i <= theDeg; ++i)
  {
    // e_k of i ones and (theDeg - i) minus ones: coefficient of x^k in
    // (1 + x)^i (1 - x)^(theDeg - i).
    std::vector<double> aE(1, 1.0);
    for (int j = 0; j < theDeg; ++j)
    {
      const double        s = j < i ? 1.0 : -1.0;
      std::vector<double> aN(aE.size() + 1, 0.0);
      for (size_t k = 0; k < aE.size(); ++k)
      {
        aN[k] += aE[k];
        aN[k + 1] += s * aE[k];
      }
      aE = aN;
    }
    double aBinom = 1.0, aV = 0.0;
    for (int k = 0; k <= theDeg; ++k)
    {
      if (k > 0)
        aBinom = aBinom * (theDeg - k + 1) / k;
      if (k < static_cast<int>(theC.size()))
        aV += theC[k] * aE[k] / aBinom;
    }
    aB[i] = aV;
  }
  return aB;
}

// z = p(u) + q(v), p and q of degrees at most theDU and theDV.
inline Handle(Adaptor3d_HSurface) graphPatch(const std::vector<double>& theP, const int theDU,
                                             const std::vector<double>& theQ, const int theDV)
{
  const std::vector<double> aX = bernstein({0.0, 1.0}, theDU), aY = bernstein({0.0, 1.0}, theDV);
  const std::vector<double> aZu = bernstein(theP, theDU), aZv = bernstein(theQ, theDV);
  TColgp_Array2OfPnt        aPoles(1, theDU + 1, 1, theDV + 1);
  for (int i = 0; i <= theDU; ++i)
    for (int j = 0; j <= theDV; ++j)
      aPoles(i + 1, j + 1) = gp_Pnt(aX[i], aY[j], aZu[i] + aZv[j]);
  TColStd_Array1OfReal    aKnots(1, 2);
  TColStd_Array1OfInteger aMU(1, 2), aMV(1, 2);
  aKnots(1) = -1.0;
  aKnots(2) = 1.0;
  aMU(1) = aMU(2) = theDU + 1;
  aMV(1) = aMV(2) = theDV + 1;
  return new GeomAdaptor_HSurface(new Geom_BSplineSurface(aPoles, aKnots, aKnots, aMU, aMV, theDU, theDV));
}

// The bicubic paraboloid z = u^2 + v^2.
inline Handle(Adaptor3d_HSurface) paraboloid()
{
  return graphPatch({0, 0, 1}, 3, {0, 0, 1}, 3);
}

// Every point of theLine lies on the quadric theQ (by its implicit
// equation and by its parameters) and on the parametric surface thePS (by
// its parameters), within theTol.
inline void expectOnBothSurfaces(const Handle(IntPatch_PointLine)& theLine, const IntSurf_Quadric& theQ,
                                 const Handle(Adaptor3d_HSurface)& thePS, const bool theReversed,
                                 const double theTol)
{
  for (int i = 1; i <= theLine->PointCount(); ++i)
  {
    const IntSurf_PntOn2S& aP = theLine->PointAt(i);
    double                 aUq, aVq, aUp, aVp;
    if (theReversed)
    {
      aP.ParametersOnS1(aUp, aVp);
      aP.ParametersOnS2(aUq, aVq);
    }
    else
    {
      aP.ParametersOnS1(aUq, aVq);
      aP.ParametersOnS2(aUp, aVp);
    }
    EXPECT_NEAR(theQ.Distance(aP.Value()), 0.0, theTol) << "point " << i;
    EXPECT_LE(theQ.Value(aUq, aVq).Distance(aP.Value()), theTol) << "point " << i;
    EXPECT_LE(thePS->Value(aUp, aVp).Distance(aP.Value()), theTol) << "point " << i;
  }
}
} // namespace IntPatch_ImpPrmFixtures

#endif
