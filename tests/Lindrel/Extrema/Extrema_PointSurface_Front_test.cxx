// The point/surface extrema front: the choice of solver by surface type,
// periodic parameters brought into the rectangle, solutions outside it
// dropped, the sampling road on a bicubic B-spline patch against an
// independent dense-grid reference refined by Newton's method.

#include <Extrema_ExtPS.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_OutOfRange.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{

const gp_Ax3 THE_XYZ(gp_Pnt(0.0, 0.0, 0.0), gp_Dir(0.0, 0.0, 1.0), gp_Dir(1.0, 0.0, 0.0));

struct UV
{
  Standard_Real U, V, SqDist;
};

std::vector<UV> results(const Extrema_ExtPS& theExt)
{
  std::vector<UV> aRes;
  for (Standard_Integer i = 1; i <= theExt.NbExt(); ++i)
  {
    Standard_Real U = 0.0, V = 0.0;
    theExt.Point(i).Parameters(U, V);
    aRes.push_back({U, V, theExt.SquareDistance(i)});
  }
  return aRes;
}

// A bicubic patch over [0, 1]^2: 5 x 5 poles on a wavy height field, one
// inner knot in each direction.  With theCollapse the first V row of poles
// is one point, so the V iso-line at V = 0 is degenerate.
Handle(Geom_BSplineSurface) bicubicPatch(const Standard_Boolean theCollapse = Standard_False)
{
  TColgp_Array2OfPnt aPoles(1, 5, 1, 5);
  for (Standard_Integer i = 1; i <= 5; ++i)
    for (Standard_Integer j = 1; j <= 5; ++j)
    {
      const Standard_Real x = (i - 1) / 4.0, y = (j - 1) / 4.0;
      aPoles(i, j)          = gp_Pnt(x, y, 0.4 * std::sin(3.0 * x) * std::cos(2.5 * y) + 0.2 * x * y);
      if (theCollapse && j == 1)
        aPoles(i, j) = gp_Pnt(0.5, -0.2, 0.1);
    }
  TColStd_Array1OfReal    aKnots(1, 3);
  TColStd_Array1OfInteger aMults(1, 3);
  aKnots(1) = 0.0;
  aKnots(2) = 0.5;
  aKnots(3) = 1.0;
  aMults(1) = 4;
  aMults(2) = 1;
  aMults(3) = 4;
  return new Geom_BSplineSurface(aPoles, aKnots, aKnots, aMults, aMults, 3, 3);
}

// The nearest point of S to P over [0, 1]^2: the best node of a 201 x 201
// grid, then Newton's method on the gradient of half the squared distance,
// kept inside the square.
UV referenceNearest(const Adaptor3d_Surface& S, const gp_Pnt& P)
{
  const Standard_Integer aNb = 200;
  UV                     aBest{0.0, 0.0, RealLast()};
  for (Standard_Integer i = 0; i <= aNb; ++i)
    for (Standard_Integer j = 0; j <= aNb; ++j)
    {
      const Standard_Real u = Standard_Real(i) / aNb, v = Standard_Real(j) / aNb;
      const Standard_Real d = P.SquareDistance(S.Value(u, v));
      if (d < aBest.SqDist)
        aBest = {u, v, d};
    }
  Standard_Real u = aBest.U, v = aBest.V;
  for (Standard_Integer k = 0; k < 50; ++k)
  {
    gp_Pnt aS;
    gp_Vec Su, Sv, Suu, Svv, Suv;
    S.D2(u, v, aS, Su, Sv, Suu, Svv, Suv);
    const gp_Vec        W(P, aS);
    const Standard_Real f1 = W.Dot(Su), f2 = W.Dot(Sv);
    const Standard_Real a = Su.Dot(Su) + W.Dot(Suu), b = Su.Dot(Sv) + W.Dot(Suv), c = Sv.Dot(Sv) + W.Dot(Svv);
    const Standard_Real det = a * c - b * b;
    if (std::fabs(det) < 1.0e-300)
      break;
    u = std::min(1.0, std::max(0.0, u - (c * f1 - b * f2) / det));
    v = std::min(1.0, std::max(0.0, v - (a * f2 - b * f1) / det));
  }
  const Standard_Real d = P.SquareDistance(S.Value(u, v));
  return d < aBest.SqDist ? UV{u, v, d} : aBest;
}

Standard_Real nearest(const Extrema_ExtPS& theExt, UV* theUV = nullptr)
{
  Standard_Real aMin = RealLast();
  for (const UV& aR : results(theExt))
    if (aR.SqDist < aMin)
    {
      aMin = aR.SqDist;
      if (theUV != nullptr)
        *theUV = aR;
    }
  return aMin;
}

} // namespace

TEST(Extrema_ExtPS, QuadricsGoToTheClosedFormAndAreFiltered)
{
  const GeomAdaptor_Surface aCyl(new Geom_CylindricalSurface(THE_XYZ, 2.0), 0.0, 2.0 * M_PI, -5.0, 5.0);
  const gp_Pnt              P(3.0, 4.0, 1.0);
  Extrema_ExtPS             anExt(P, aCyl, 1.0e-9, 1.0e-9);
  ASSERT_TRUE(anExt.IsDone());
  std::vector<UV> aRes = results(anExt);
  ASSERT_EQ(aRes.size(), 2u);
  const Standard_Real U1 = std::atan2(4.0, 3.0);
  EXPECT_NEAR(aRes[0].U, U1, 1.0e-12);
  EXPECT_NEAR(aRes[0].V, 1.0, 1.0e-12);
  EXPECT_NEAR(aRes[0].SqDist, 9.0, 1.0e-12);
  EXPECT_NEAR(aRes[1].U, U1 + M_PI, 1.0e-12);
  EXPECT_NEAR(aRes[1].SqDist, 49.0, 1.0e-12);

  // The minimum flag only concerns the sampling solver.
  anExt.SetFlag(Extrema_SeekMinimum);
  anExt.Perform(P);
  EXPECT_EQ(anExt.NbExt(), 2);

  // Restricted to U in [0, pi] the opposite point (U1 + pi) is dropped, and
  // to V in [2, 3] both are: done with nothing kept.
  anExt.Initialize(aCyl, 0.0, M_PI, -5.0, 5.0, 1.0e-9, 1.0e-9);
  anExt.Perform(P);
  ASSERT_EQ(anExt.NbExt(), 1);
  anExt.Initialize(aCyl, 0.0, 2.0 * M_PI, 2.0, 3.0, 1.0e-9, 1.0e-9);
  anExt.Perform(P);
  ASSERT_TRUE(anExt.IsDone());
  EXPECT_EQ(anExt.NbExt(), 0);

  // A sphere's centre: not done, nothing to read.
  const GeomAdaptor_Surface aSph(new Geom_SphericalSurface(THE_XYZ, 1.0));
  anExt.Initialize(aSph, 0.0, 2.0 * M_PI, -M_PI / 2.0, M_PI / 2.0, 1.0e-9, 1.0e-9);
  anExt.Perform(gp_Pnt(0.0, 0.0, 0.0));
  EXPECT_FALSE(anExt.IsDone());
  EXPECT_THROW(anExt.NbExt(), StdFail_NotDone);
  EXPECT_THROW(anExt.Point(1), StdFail_NotDone);
}

TEST(Extrema_ExtPS, PeriodicParametersAreBroughtIntoTheRectangle)
{
  // Torus R 3, r 1, P below the mid-plane: the solver's V + pi lies beyond
  // 2 pi and comes back by one period.
  const GeomAdaptor_Surface aTor(new Geom_ToroidalSurface(THE_XYZ, 3.0, 1.0));
  Extrema_ExtPS             anExt(gp_Pnt(0.0, 3.5, -1.0), aTor, 1.0e-9, 1.0e-9);
  ASSERT_TRUE(anExt.IsDone());
  std::vector<UV> aRes = results(anExt);
  ASSERT_EQ(aRes.size(), 4u);
  const Standard_Real V1 = 2.0 * M_PI + std::atan2(-1.0, 0.5);
  EXPECT_NEAR(aRes[0].V, V1, 1.0e-12);
  EXPECT_NEAR(aRes[1].V, V1 - M_PI, 1.0e-12);
  for (const UV& aR : aRes)
    EXPECT_TRUE(aR.V >= 0.0 && aR.V < 2.0 * M_PI && aR.U >= 0.0 && aR.U <= 2.0 * M_PI);

  // A revolution surface gives U unnormalised: P at the angle -0.1 gives
  // -0.1 and pi - 0.1, kept as 2 pi - 0.1 and pi - 0.1.
  const Handle(Geom_Circle) aMeridian =
    new Geom_Circle(gp_Ax2(gp_Pnt(3.0, 0.0, 0.0), gp_Dir(0.0, -1.0, 0.0), gp_Dir(1.0, 0.0, 0.0)), 1.0);
  const GeomAdaptor_Surface aRev(
    new Geom_SurfaceOfRevolution(aMeridian, gp_Ax1(gp_Pnt(0.0, 0.0, 0.0), gp_Dir(0.0, 0.0, 1.0))));
  anExt.Initialize(aRev, 0.0, 2.0 * M_PI, 0.0, 2.0 * M_PI, 1.0e-9, 1.0e-9);
  anExt.Perform(gp_Pnt(5.0 * std::cos(-0.1), 5.0 * std::sin(-0.1), 0.5));
  aRes = results(anExt);
  ASSERT_EQ(aRes.size(), 4u);
  EXPECT_NEAR(aRes[0].U, 2.0 * M_PI - 0.1, 1.0e-12);
  EXPECT_NEAR(aRes[2].U, M_PI - 0.1, 1.0e-12);
  // The same solver serves the next point, on the outer equator.
  anExt.Perform(gp_Pnt(4.0 * std::cos(2.0), 4.0 * std::sin(2.0), 0.0));
  aRes = results(anExt);
  ASSERT_EQ(aRes.size(), 4u);
  EXPECT_NEAR(aRes[0].U, 2.0, 1.0e-12);
  EXPECT_NEAR(aRes[0].SqDist, 0.0, 1.0e-24);
}

TEST(Extrema_ExtPS, SolutionJustBelowTheLowerBoundIsKept)
{
  // Cylinder, rectangle U in [0, pi], U tolerance 1e-5.  P at the angle
  // -1e-6 has its nearest point at U = 2 pi - 1e-6, one period above a
  // value within the tolerance below 0: it is kept at 0, and the opposite
  // point at pi - 1e-6 too.
  const GeomAdaptor_Surface aCyl(new Geom_CylindricalSurface(THE_XYZ, 1.0));
  const Standard_Real       a = -1.0e-6;
  Extrema_ExtPS anExt(gp_Pnt(2.0 * std::cos(a), 2.0 * std::sin(a), 0.0), aCyl, 0.0, M_PI, -1.0, 1.0, 1.0e-5,
                      1.0e-9);
  ASSERT_TRUE(anExt.IsDone());
  const std::vector<UV> aRes = results(anExt);
  ASSERT_EQ(aRes.size(), 2u);
  EXPECT_EQ(aRes[0].U, 0.0);
  EXPECT_NEAR(aRes[0].SqDist, 1.0, 1.0e-12);
  EXPECT_NEAR(aRes[1].U, M_PI - 1.0e-6, 1.0e-12);
}

TEST(Extrema_ExtPS, BoundsAndTolerancesOfARectangle)
{
  // A plane is not periodic: a foot at Umax + tol/2 is kept, one at
  // Umax + 2 tol dropped.
  const GeomAdaptor_Surface aPln(new Geom_Plane(THE_XYZ));
  const Standard_Real       aTol = 1.0e-3;
  Extrema_ExtPS             anExt;
  anExt.Initialize(aPln, 0.0, 1.0, 0.0, 1.0, aTol, aTol);
  anExt.Perform(gp_Pnt(1.0 + 0.5 * aTol, 0.5, 1.0));
  ASSERT_EQ(anExt.NbExt(), 1);
  anExt.Perform(gp_Pnt(1.0 + 2.0 * aTol, 0.5, 1.0));
  ASSERT_TRUE(anExt.IsDone());
  EXPECT_EQ(anExt.NbExt(), 0);

  // Infinite bounds become +-1e10.
  anExt.Initialize(aPln, aPln.FirstUParameter(), aPln.LastUParameter(), aPln.FirstVParameter(),
                   aPln.LastVParameter(), 1.0e-9, 1.0e-9);
  anExt.Perform(gp_Pnt(9.0e9, -9.0e9, 2.0));
  ASSERT_EQ(anExt.NbExt(), 1);
  EXPECT_NEAR(anExt.SquareDistance(1), 4.0, 1.0e-12);
  anExt.Perform(gp_Pnt(2.0e10, 0.0, 2.0));
  EXPECT_EQ(anExt.NbExt(), 0);
}

TEST(Extrema_ExtPS, ExtrusionThroughTheFront)
{
  // A circle of radius 2 extruded along Z, unbounded in V: the closed form
  // lifted to the height of P, for one point after another.
  const Handle(Geom_Circle) aCirc = new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)), 2.0);
  const GeomAdaptor_Surface aS(new Geom_SurfaceOfLinearExtrusion(aCirc, gp_Dir(0, 0, 1)));
  Extrema_ExtPS             anExt;
  anExt.Initialize(aS, aS.FirstUParameter(), aS.LastUParameter(), aS.FirstVParameter(), aS.LastVParameter(),
                   1.0e-9, 1.0e-9);
  for (const Standard_Real z : {-3.0e9, 0.5, 7.0})
  {
    anExt.Perform(gp_Pnt(0.0, -5.0, z));
    const std::vector<UV> aRes = results(anExt);
    ASSERT_EQ(aRes.size(), 2u) << z;
    EXPECT_NEAR(aRes[0].U, 1.5 * M_PI, 1.0e-12);
    EXPECT_NEAR(aRes[0].V, z, 1.0e-12 * (1.0 + std::fabs(z)));
    EXPECT_NEAR(aRes[0].SqDist, 9.0, 1.0e-9);
    EXPECT_NEAR(aRes[1].U, 0.5 * M_PI, 1.0e-12);
    EXPECT_NEAR(aRes[1].SqDist, 49.0, 1.0e-9);
  }
}

TEST(Extrema_ExtPS, BSplinePatchWithGridAndTree)
{
  // Points at height h along the normal above interior surface points
  // (u0, v0): their nearest point is (u0, v0) at squared distance h^2 as
  // long as h stays below the radii of curvature; the dense-grid reference
  // confirms it is the nearest over the whole patch.
  const GeomAdaptor_Surface aS(bicubicPatch());
  const UV aFeet[] = {{0.3, 0.6, 0.1}, {0.71, 0.2, -0.15}, {0.5, 0.5, 0.05}, {0.12, 0.88, 0.2}, {0.93, 0.41, -0.08}};
  for (const Extrema_ExtAlgo anAlgo : {Extrema_SampleGrid, Extrema_SampleTree})
  {
    // One Initialize, several points: the grid or tree is reused.
    Extrema_ExtPS anExt;
    anExt.SetAlgo(anAlgo);
    anExt.Initialize(aS, 0.0, 1.0, 0.0, 1.0, 1.0e-10, 1.0e-10);
    for (const UV& aFoot : aFeet)
    {
      gp_Pnt aS0;
      gp_Vec Su, Sv;
      aS.D1(aFoot.U, aFoot.V, aS0, Su, Sv);
      const gp_Vec aN = Su.Crossed(Sv).Normalized();
      const gp_Pnt P  = aS0.Translated(aN * aFoot.SqDist);
      const UV     aRef = referenceNearest(aS, P);
      ASSERT_NEAR(aRef.SqDist, aFoot.SqDist * aFoot.SqDist, 1.0e-12);

      anExt.Perform(P);
      ASSERT_TRUE(anExt.IsDone());
      UV aGot{0, 0, 0};
      EXPECT_NEAR(nearest(anExt, &aGot), aFoot.SqDist * aFoot.SqDist, 1.0e-12)
        << "algo " << anAlgo << " foot " << aFoot.U << " " << aFoot.V;
      EXPECT_NEAR(aGot.U, aFoot.U, 1.0e-8);
      EXPECT_NEAR(aGot.V, aFoot.V, 1.0e-8);
      for (const UV& aR : results(anExt))
        EXPECT_TRUE(aR.U >= 0.0 && aR.U <= 1.0 && aR.V >= 0.0 && aR.V <= 1.0);
    }
  }
}

TEST(Extrema_ExtPS, BSplineOfManySpansOnAFreshObject)
{
  // 20 x 20 poles, 17 spans a side: the grid follows the knots and is
  // evaluated patch by patch, also over a rectangle whose lines do not fall
  // on the knots.  Points 0.3 above the surface along its normal (the radii
  // of curvature are above 2) have their foot as nearest point, on the
  // last grid lines too.
  const Standard_Integer N = 20, NK = N - 2;
  TColgp_Array2OfPnt      aPoles(1, N, 1, N);
  TColStd_Array1OfReal    aKnots(1, NK);
  TColStd_Array1OfInteger aMults(1, NK);
  for (Standard_Integer i = 1; i <= N; ++i)
    for (Standard_Integer j = 1; j <= N; ++j)
      aPoles(i, j) = gp_Pnt(i, j, 0.8 * std::sin(0.7 * i) * std::cos(0.5 * j));
  for (Standard_Integer i = 1; i <= NK; ++i)
  {
    aKnots(i) = Standard_Real(i - 1) / (NK - 1);
    aMults(i) = (i == 1 || i == NK) ? 4 : 1;
  }
  const GeomAdaptor_Surface aS(new Geom_BSplineSurface(aPoles, aKnots, aKnots, aMults, aMults, 3, 3));
  struct Case
  {
    Standard_Real U1, U2, V1, V2, U, V;
  };
  const Case aCases[] = {{0.0, 1.0, 0.0, 1.0, 0.31, 0.62},  {0.0, 1.0, 0.0, 1.0, 0.905, 0.07},
                         {0.0, 1.0, 0.0, 1.0, 0.5, 0.5},    {0.13, 0.77, 0.21, 0.93, 0.44, 0.8},
                         {0.13, 0.77, 0.21, 0.93, 0.7, 0.3},  {0.0, 1.0, 0.0, 1.0, 0.6, 1.0},
                         {0.0, 1.0, 0.0, 1.0, 1.0, 0.35},   {0.13, 0.77, 0.21, 0.93, 0.77, 0.93}};
  const Standard_Real h = 0.3;
  for (const Case& c : aCases)
  {
    gp_Pnt aS0;
    gp_Vec Su, Sv;
    aS.D1(c.U, c.V, aS0, Su, Sv);
    const gp_Pnt        P = aS0.Translated(Su.Crossed(Sv).Normalized() * h);
    const Extrema_ExtPS anExt(P, aS, c.U1, c.U2, c.V1, c.V2, 1.0e-10, 1.0e-10);
    ASSERT_TRUE(anExt.IsDone());
    UV aGot{0, 0, 0};
    EXPECT_NEAR(nearest(anExt, &aGot), h * h, 1.0e-12) << c.U << " " << c.V;
    EXPECT_NEAR(aGot.U, c.U, 1.0e-8);
    EXPECT_NEAR(aGot.V, c.V, 1.0e-8);
  }
}

TEST(Extrema_ExtPS, BSplinePatchWithACollapsedEdge)
{
  // The V = 0 edge is one point: the sampling is made denser across it.
  // Points near that pole still find their nearest point.
  const GeomAdaptor_Surface aS(bicubicPatch(Standard_True));
  for (const gp_Pnt& P : {gp_Pnt(0.5, -0.15, 0.2), gp_Pnt(0.45, 0.1, 0.3)})
  {
    Extrema_ExtPS anExt(P, aS, 1.0e-10, 1.0e-10, Extrema_SeekMinimum);
    ASSERT_TRUE(anExt.IsDone());
    EXPECT_NEAR(nearest(anExt), referenceNearest(aS, P).SqDist, 1.0e-9) << P.X() << " " << P.Y();
  }
}

TEST(Extrema_ExtPS, Errors)
{
  Extrema_ExtPS anExt;
  EXPECT_FALSE(anExt.IsDone());
  EXPECT_THROW(anExt.Perform(gp_Pnt(0.0, 0.0, 0.0)), StdFail_NotDone);
  EXPECT_THROW(anExt.NbExt(), StdFail_NotDone);

  Standard_Real d[4] = {1.0, 1.0, 1.0, 1.0};
  gp_Pnt        p[4] = {gp_Pnt(1, 1, 1), gp_Pnt(1, 1, 1), gp_Pnt(1, 1, 1), gp_Pnt(1, 1, 1)};
  anExt.TrimmedSquareDistances(d[0], d[1], d[2], d[3], p[0], p[1], p[2], p[3]);
  for (Standard_Integer i = 0; i < 4; ++i)
  {
    EXPECT_EQ(d[i], 0.0);
    EXPECT_EQ(p[i].SquareDistance(gp_Pnt(0.0, 0.0, 0.0)), 0.0);
  }

  const GeomAdaptor_Surface aPln(new Geom_Plane(THE_XYZ));
  anExt.Initialize(aPln, -1.0, 1.0, -1.0, 1.0, 1.0e-9, 1.0e-9);
  anExt.Perform(gp_Pnt(0.0, 0.0, 1.0));
  ASSERT_EQ(anExt.NbExt(), 1);
  EXPECT_THROW(anExt.SquareDistance(0), Standard_OutOfRange);
  EXPECT_THROW(anExt.SquareDistance(2), Standard_OutOfRange);
  EXPECT_THROW(anExt.Point(2), Standard_OutOfRange);
}
