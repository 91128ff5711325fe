/*
 * Fits B-spline surfaces to small grids of points or heights and checks the distance to the data,
 * the degrees and knots, and how unusable input is reported. Most samples come from one analytic
 * height function, and a projection-based measure gives the worst distance from a sample to the
 * fitted surface. Several tests run one fitter repeatedly, so the order of calls matters: a later
 * check shows what the last call did to the result held before it.
 */
#include "GeomAPI_TestTools.hxx"

#include <GeomAPI_PointsToBSplineSurface.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>

#include <Standard_ConstructionError.hxx>
#include <StdFail_NotDone.hxx>

#include <cmath>
#include <limits>

using GeomAPI_Test::expectRaise;

namespace
{
double height(const double x, const double y)
{
  return 0.5 * std::sin(x) * std::cos(y) + 0.1 * x * y;
}

// Rows advance in X by 1 and columns in Y by 0.8, both counted from 1, so point (2, 3) is (2, 2.4,
// height(2, 2.4)).
TColgp_Array2OfPnt grid(const int theRows, const int theCols)
{
  TColgp_Array2OfPnt aP(1, theRows, 1, theCols);
  for (int i = 1; i <= theRows; ++i)
    for (int j = 1; j <= theCols; ++j)
      aP(i, j) = gp_Pnt(i, 0.8 * j, height(i, 0.8 * j));
  return aP;
}

// Takes the nearest distance for each point and returns the largest. It looks from the points to
// the surface only, so a swing of the surface between samples goes unnoticed.
double largestGap(const TColgp_Array2OfPnt& thePoints, const Handle(Geom_Surface)& theS)
{
  double aMax = 0;
  for (int i = thePoints.LowerRow(); i <= thePoints.UpperRow(); ++i)
    for (int j = thePoints.LowerCol(); j <= thePoints.UpperCol(); ++j)
    {
      // A point beyond the surface's edge has no foot of perpendicular
      // inside: its nearest point is then on the boundary.
      GeomAPI_ProjectPointOnSurf aProj(thePoints(i, j), theS);
      // The huge start value only seeds the minimum taken over the edges below; if nothing lowered
      // it, the caller's bound would fail.
      double                     aD = aProj.IsDone() ? aProj.LowerDistance() : 1e100;
      if (!aProj.IsDone())
      {
        double u1, u2, v1, v2;
        theS->Bounds(u1, u2, v1, v2);
        for (const Handle(Geom_Curve)& anEdge : {theS->UIso(u1), theS->UIso(u2), theS->VIso(v1), theS->VIso(v2)})
        {
          GeomAPI_ProjectPointOnCurve anOnEdge(thePoints(i, j), anEdge);
          // An edge may have no perpendicular foot either, and LowerDistance needs at least one
          // solution.
          if (anOnEdge.NbPoints() > 0)
            aD = std::min(aD, anOnEdge.LowerDistance());
          // The ends of the four edges are the corners of the patch, which are nearest when a
          // point lies diagonally outside it.
          aD = std::min(aD, thePoints(i, j).Distance(anEdge->Value(anEdge->FirstParameter())));
          aD = std::min(aD, thePoints(i, j).Distance(anEdge->Value(anEdge->LastParameter())));
        }
      }
      aMax = std::max(aMax, aD);
    }
  return aMax;
}
} // namespace

// Interpolation: bicubic through every grid point, simple interior knots.
TEST(GeomAPI_PointsToBSplineSurface, InterpolateGrid)
{
  const TColgp_Array2OfPnt       aP = grid(5, 6);
  GeomAPI_PointsToBSplineSurface aFit;
  aFit.Interpolate(aP);
  ASSERT_TRUE(aFit.IsDone());
  const Handle(Geom_BSplineSurface)& aS = aFit.Surface();
  EXPECT_EQ(aS->UDegree(), 3);
  EXPECT_EQ(aS->VDegree(), 3);
  // One knot per row and per column: 5 rows give 5 U knots and 6 columns give 6 V knots.
  EXPECT_EQ(aS->NbUKnots(), 5);
  EXPECT_EQ(aS->NbVKnots(), 6);
  // The end knots are left out because their multiplicity differs; a simple inner knot keeps a
  // cubic C2.
  for (int k = 2; k < aS->NbUKnots(); ++k)
    EXPECT_EQ(aS->UMultiplicity(k), 1);
  for (int k = 2; k < aS->NbVKnots(); ++k)
    EXPECT_EQ(aS->VMultiplicity(k), 1);
  EXPECT_LE(largestGap(aP, aS), 1e-7);

  // A tolerance of 0 interpolates too; two columns give degree 1 in V.
  aFit.Init(aP, Approx_Centripetal, 3, 8, GeomAbs_C2, 0.0);
  EXPECT_LE(largestGap(aP, aFit.Surface()), 1e-7);
  // Four rows are just enough for a cubic in U, while two columns only determine a straight line
  // in V.
  const TColgp_Array2OfPnt aNarrow = grid(4, 2);
  aFit.Interpolate(aNarrow);
  EXPECT_EQ(aFit.Surface()->VDegree(), 1);
  EXPECT_EQ(aFit.Surface()->UDegree(), 3);
  EXPECT_LE(largestGap(aNarrow, aFit.Surface()), 1e-7);
}

// Heights: the surface's parameters are its X and Y, and it meets every
// height at its grid node.
TEST(GeomAPI_PointsToBSplineSurface, InterpolateHeights)
{
  const double         x0 = -1.0, dx = 0.5, y0 = 2.0, dy = 0.25;
  TColStd_Array2OfReal aZ(1, 6, 1, 5);
  for (int i = 1; i <= 6; ++i)
    for (int j = 1; j <= 5; ++j)
      aZ(i, j) = height(x0 + dx * (i - 1), y0 + dy * (j - 1));
  GeomAPI_PointsToBSplineSurface aFit;
  aFit.Interpolate(aZ, x0, dx, y0, dy);
  ASSERT_TRUE(aFit.IsDone());
  const Handle(Geom_BSplineSurface) aS = aFit;
  double                            u1, u2, v1, v2;
  aS->Bounds(u1, u2, v1, v2);
  EXPECT_NEAR(u1, x0, 1e-12);
  // Six rows make five steps, so U ends at -1 + 5 * 0.5 = 1.5; likewise V ends at 2 + 4 * 0.25 =
  // 3.
  EXPECT_NEAR(u2, x0 + 5 * dx, 1e-12);
  EXPECT_NEAR(v1, y0, 1e-12);
  EXPECT_NEAR(v2, y0 + 4 * dy, 1e-12);
  for (int i = 1; i <= 6; ++i)
    for (int j = 1; j <= 5; ++j)
    {
      const double x = x0 + dx * (i - 1), y = y0 + dy * (j - 1);
      EXPECT_TRUE(aS->Value(x, y).IsEqual(gp_Pnt(x, y, aZ(i, j)), 1e-9)) << i << " " << j;
    }
  // Between the nodes too, X = u and Y = v.
  const gp_Pnt aMid = aS->Value(-0.37, 2.61);
  // The pair lies inside the cell from -0.5 to 0 in X and 2.5 to 2.75 in Y, so neither value is a
  // node.
  EXPECT_NEAR(aMid.X(), -0.37, 1e-12);
  EXPECT_NEAR(aMid.Y(), 2.61, 1e-12);
}

TEST(GeomAPI_PointsToBSplineSurface, Approximation)
{
  const TColgp_Array2OfPnt       aP = grid(12, 10);
  // Two stages, each off by up to 1e-3, can add up, hence the bound of 2e-3 below.
  GeomAPI_PointsToBSplineSurface aFit(aP, 3, 8, GeomAbs_C2, 1e-3);
  ASSERT_TRUE(aFit.IsDone());
  // Each stage is within the tolerance of what it fits.
  EXPECT_LE(largestGap(aP, aFit.Surface()), 2e-3);

  // The three weights select the smoothing fit, which is held to a looser bound, fifty times the
  // tolerance passed in.
  GeomAPI_PointsToBSplineSurface aSmooth(aP, 0.4, 0.2, 0.4, 8, GeomAbs_C2, 1e-3);
  ASSERT_TRUE(aSmooth.IsDone());
  EXPECT_LE(largestGap(aP, aSmooth.Surface()), 5e-2);
  EXPECT_THROW(aSmooth.Init(aP, 0.4, 0.2, 0.4, 8, GeomAbs_G1, 1e-3), Standard_ConstructionError);
  // The refused continuity raises without discarding the earlier surface, unlike non-finite input,
  // which clears it.
  EXPECT_TRUE(aSmooth.IsDone());
}

TEST(GeomAPI_PointsToBSplineSurface, SmallGridsAndNotDone)
{
  GeomAPI_PointsToBSplineSurface aFit;
  expectRaise<StdFail_NotDone>([&] { aFit.Surface(); }, "GeomAPI_PointsToBSplineSurface: Surface not done");
  // The conversion raises just as Surface() does, rather than handing back a null handle.
  expectRaise<StdFail_NotDone>([&] { (void)static_cast<Handle(Geom_BSplineSurface)>(aFit); },
                               "GeomAPI_PointsToBSplineSurface: Surface not done");
  // A single row or a single column leaves one direction without extent, so point and height input
  // alike are refused.
  const TColgp_Array2OfPnt aRow = grid(1, 5);
  TColStd_Array2OfReal     aZ(1, 3, 1, 1);
  aZ.Init(0.0);
  expectRaise<Standard_ConstructionError>([&] { aFit.Interpolate(aRow); }, "");
  expectRaise<Standard_ConstructionError>([&] { aFit.Init(aRow, 0.4, 0.2, 0.4); }, "");
  expectRaise<Standard_ConstructionError>([&] { aFit.Interpolate(aZ, 0, 1, 0, 1); }, "");
  EXPECT_FALSE(aFit.IsDone());
}

// Non-finite points, heights, tolerances, weights or grid steps leave the
// fit not done, without a surface, even after an earlier success.
TEST(GeomAPI_PointsToBSplineSurface, NonFiniteInputIsRefused)
{
  const double       aNaN = std::numeric_limits<double>::quiet_NaN();
  const double       anInf = std::numeric_limits<double>::infinity();
  TColgp_Array2OfPnt aBad = grid(4, 5);
  aBad(2, 3).SetZ(aNaN);
  TColStd_Array2OfReal aZ(1, 4, 1, 5);
  aZ.Init(1.0);

  // A success comes first, so that the check after the next Init shows the old surface being
  // dropped.
  GeomAPI_PointsToBSplineSurface aFit(grid(4, 5));
  ASSERT_TRUE(aFit.IsDone());
  aFit.Init(aBad);
  EXPECT_FALSE(aFit.IsDone());
  expectRaise<StdFail_NotDone>([&] { aFit.Surface(); }, "GeomAPI_PointsToBSplineSurface: Surface not done");
  EXPECT_FALSE(GeomAPI_PointsToBSplineSurface(grid(4, 5), 3, 8, GeomAbs_C2, anInf).IsDone());
  GeomAPI_PointsToBSplineSurface aSmooth;
  aSmooth.Init(grid(4, 5), 0.4, aNaN, 0.4);
  EXPECT_FALSE(aSmooth.IsDone());
  aSmooth.Init(aBad, 0.4, 0.2, 0.4);
  EXPECT_FALSE(aSmooth.IsDone());
  GeomAPI_PointsToBSplineSurface aHeights;
  aHeights.Interpolate(aZ, 0, 1, 0, 1);
  ASSERT_TRUE(aHeights.IsDone());
  aHeights.Interpolate(aZ, 0, anInf, 0, 1);
  EXPECT_FALSE(aHeights.IsDone());
  // The steps are finite again in the next call, which leaves this one height as the only reason
  // for refusal.
  aZ(3, 2) = aNaN;
  aHeights.Interpolate(aZ, 0, 1, 0, 1);
  EXPECT_FALSE(aHeights.IsDone());
}
