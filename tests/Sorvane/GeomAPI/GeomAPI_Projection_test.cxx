/*
 * Projects points on curves and surfaces whose nearest points are known in closed form, or can be
 * bounded by a grid, and compares counts, distances, parameters and feet. The projectors keep
 * state: Init sets the geometry and its range, Perform replaces the result for one point, and the
 * queries then read that result. The failure tests pass their calls to expectRaise, which compares
 * the whole message, so the texts here are part of the contract. The copy tests change the
 * original after copying, to show that projectors share no geometry.
 */
#include "GeomAPI_TestTools.hxx"

#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>

#include <Geom_BezierSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_NullObject.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_OutOfRange.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax3.hxx>

#include <cfloat>
#include <cmath>
#include <functional>

using GeomAPI_Test::expectRaise;

namespace
{
// The circle lies in z = 0 about the origin with its parameter measured from the X axis, so the
// expected parameters below are plain polar angles.
Handle(Geom_Curve) circle(const double theR)
{
  return new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), theR);
}

// z = x^2 + y^2 over [-1, 1]^2 as a biquadratic Bezier patch of (u, v) in
// [0, 1]^2 with x = 2u - 1 and y = 2v - 1.
Handle(Geom_Surface) paraboloid()
{
  // The first index runs along u and so along x, the second along v and y. The Bernstein weights
  // sum to 1 in each direction, which lets the height of a pole be the sum of one coefficient for
  // x^2 and one for y^2.
  TColgp_Array2OfPnt aP(1, 3, 1, 3);
  const double       aX[3] = {-1, 0, 1};
  // The quadratic Bezier coefficients of x^2 on [-1, 1] are 1, -1, 1.
  const double aQ[3] = {1, -1, 1};
  // The middle pole gets z = -1 - 1 = -2, yet the patch passes through z = 0 there: along one
  // direction 0.25 * 1 + 0.5 * (-1) + 0.25 * 1 = 0.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      aP(i + 1, j + 1) = gp_Pnt(aX[i], aX[j], aQ[i] + aQ[j]);
  return new Geom_BezierSurface(aP);
}

// Closed form of the same surface, used to check the projector without evaluating the Bezier
// patch. It takes x and y in [-1, 1], not the patch parameters u and v.
gp_Pnt paraboloidPoint(const double x, const double y)
{
  return gp_Pnt(x, y, x * x + y * y);
}
} // namespace

// A point off the axis of a whole circle: the nearest and the farthest
// point, both found, at the distances of the closed form.
TEST(GeomAPI_ProjectPointOnCurve, CircleNearestAndFarthest)
{
  // In the plane P is 5 from the axis, so the radial gaps to the circle are 5 - 2 = 3 and 5 + 2 =
  // 7. With the height of 1 the distances are sqrt(9 + 1) and sqrt(49 + 1).
  const gp_Pnt                P(3, 4, 1);
  GeomAPI_ProjectPointOnCurve aProj(P, circle(2));
  ASSERT_EQ(aProj.NbPoints(), 2);
  // The conversion to int gives the number of points and the one to double the lowest distance;
  // the explicit casts keep the two apart.
  EXPECT_EQ(static_cast<int>(aProj), 2);
  EXPECT_NEAR(aProj.LowerDistance(), std::sqrt(10.0), 1e-9);
  EXPECT_NEAR(static_cast<double>(aProj), std::sqrt(10.0), 1e-9);
  EXPECT_TRUE(aProj.NearestPoint().IsEqual(gp_Pnt(1.2, 1.6, 0), 1e-9));
  EXPECT_NEAR(aProj.LowerDistanceParameter(), std::atan2(4.0, 3.0), 1e-9);
  // The order of the two solutions is not assumed, hence the maximum over both.
  const double aFar = std::max(aProj.Distance(1), aProj.Distance(2));
  EXPECT_NEAR(aFar, std::sqrt(50.0), 1e-9);
  for (int i = 1; i <= 2; ++i)
  {
    double U = 0;
    aProj.Parameter(i, U);
    // Both overloads of Parameter must give the same stored number, so the comparison is exact.
    EXPECT_EQ(U, aProj.Parameter(i));
    EXPECT_TRUE(aProj.Point(i).IsEqual(circle(2)->Value(U), 1e-9));
    EXPECT_NEAR(aProj.Distance(i), P.Distance(aProj.Point(i)), 1e-12);
  }
}

// Every point of the circle is at the same distance from a point on its
// axis: no result, and every query says so with its own name.
TEST(GeomAPI_ProjectPointOnCurve, NoResultQueriesRaise)
{
  // Two different ways to have no result: infinitely many equal distances here, and a foot that
  // falls outside the range below. The queries must behave alike for both.
  GeomAPI_ProjectPointOnCurve aOnAxis(gp_Pnt(0, 0, 5), circle(2));
  // Perpendicular foot at x = 3, outside [0, 1].
  GeomAPI_ProjectPointOnCurve aOutside(gp_Pnt(3, 1, 0), new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), 0.0, 1.0);
  for (GeomAPI_ProjectPointOnCurve* aProj : {&aOnAxis, &aOutside})
  {
    EXPECT_EQ(aProj->NbPoints(), 0);
    EXPECT_EQ(static_cast<int>(*aProj), 0);
    expectRaise<StdFail_NotDone>([&] { aProj->NearestPoint(); }, "GeomAPI_ProjectPointOnCurve::NearestPoint");
    // The conversion to gp_Pnt reports the failure under the name of NearestPoint.
    expectRaise<StdFail_NotDone>([&] { (void)static_cast<gp_Pnt>(*aProj); },
                                 "GeomAPI_ProjectPointOnCurve::NearestPoint");
    expectRaise<StdFail_NotDone>([&] { aProj->LowerDistanceParameter(); },
                                 "GeomAPI_ProjectPointOnCurve::LowerDistanceParameter");
    expectRaise<StdFail_NotDone>([&] { aProj->LowerDistance(); }, "GeomAPI_ProjectPointOnCurve::LowerDistance");
    // Queries by index raise Standard_OutOfRange even when there is no result at all, unlike the
    // nearest-point queries, which raise StdFail_NotDone.
    expectRaise<Standard_OutOfRange>([&] { aProj->Point(1); }, "GeomAPI_ProjectPointOnCurve::Point");
  }
}

// Indices run from 1 to NbPoints(). With two solutions, 0 and 3 are the closest invalid values on
// either side.
TEST(GeomAPI_ProjectPointOnCurve, IndexOutsideRangeRaises)
{
  GeomAPI_ProjectPointOnCurve aProj(gp_Pnt(3, 4, 1), circle(2));
  for (int anIndex : {0, 3})
  {
    double U = 0;
    expectRaise<Standard_OutOfRange>([&] { aProj.Point(anIndex); }, "GeomAPI_ProjectPointOnCurve::Point");
    expectRaise<Standard_OutOfRange>([&] { aProj.Parameter(anIndex); }, "GeomAPI_ProjectPointOnCurve::Parameter");
    expectRaise<Standard_OutOfRange>([&] { aProj.Parameter(anIndex, U); }, "GeomAPI_ProjectPointOnCurve::Parameter");
    expectRaise<Standard_OutOfRange>([&] { aProj.Distance(anIndex); }, "GeomAPI_ProjectPointOnCurve::Distance");
  }
}

// From the centre of an ellipse of radii 2 and 1 the two nearest points,
// at u = pi/2 and 3 pi/2, are at the same distance: the lower index wins.
TEST(GeomAPI_ProjectPointOnCurve, TieKeepsLowerIndex)
{
  GeomAPI_ProjectPointOnCurve aProj(gp_Pnt(0, 0, 0), new Geom_Ellipse(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 2, 1));
  // The four feet are the ends of the axes, at distances 2, 1, 2 and 1 for u = 0, pi/2, pi and 3
  // pi/2.
  ASSERT_EQ(aProj.NbPoints(), 4);
  // Looks up the first solution at distance 1 instead of assuming its index, so the test depends
  // on the tie rule and not on the order in which the solutions are listed.
  int aFirstNearest = 0;
  for (int i = 1; i <= 4 && aFirstNearest == 0; ++i)
    if (std::abs(aProj.Distance(i) - 1.0) < 1e-9)
      aFirstNearest = i;
  ASSERT_NE(aFirstNearest, 0);
  EXPECT_NEAR(aProj.LowerDistance(), 1.0, 1e-12);
  // Exact equality is meant: the two tied parameters differ by pi, and the answer must be the very
  // value stored at the lower index.
  EXPECT_EQ(aProj.LowerDistanceParameter(), aProj.Parameter(aFirstNearest));
}

// Set up once, then many points; before any point nothing is done.
TEST(GeomAPI_ProjectPointOnCurve, InitOnceProjectMany)
{
  GeomAPI_ProjectPointOnCurve aProj;
  EXPECT_EQ(aProj.NbPoints(), 0);
  aProj.Perform(gp_Pnt(1, 1, 1)); // no curve: stays without result
  EXPECT_EQ(aProj.NbPoints(), 0);

  // Setting the curve alone computes nothing; a result appears only after Perform.
  aProj.Init(circle(1), 0.0, M_PI);
  EXPECT_EQ(aProj.NbPoints(), 0);
  // The angles lie inside [0, pi] while the opposite, farthest points lie outside it. The radial
  // gap is 3 - 1 = 2 and the height 0.5, which gives sqrt(4.25) for all three points.
  for (double anAngle : {0.3, 1.2, 2.9})
  {
    const gp_Pnt P(3 * std::cos(anAngle), 3 * std::sin(anAngle), 0.5);
    aProj.Perform(P);
    ASSERT_GE(aProj.NbPoints(), 1);
    EXPECT_NEAR(aProj.LowerDistanceParameter(), anAngle, 1e-9);
    EXPECT_NEAR(aProj.LowerDistance(), std::sqrt(4.0 + 0.25), 1e-9);
  }
}

// A failed Init must not disturb a projector that already holds a result: the count and distance
// checked at the end are those of the circle of radius 2.
TEST(GeomAPI_ProjectPointOnCurve, LoadErrors)
{
  GeomAPI_ProjectPointOnCurve aProj(gp_Pnt(3, 4, 1), circle(2));
  EXPECT_THROW(aProj.Init(gp_Pnt(0, 0, 0), Handle(Geom_Curve)()), Standard_NullObject);
  // The range is reversed, its first parameter 2 being above its last parameter 1.
  EXPECT_THROW(aProj.Init(gp_Pnt(0, 0, 0), circle(1), 2.0, 1.0), Standard_ConstructionError);
  // The earlier result is untouched.
  EXPECT_EQ(aProj.NbPoints(), 2);
  EXPECT_NEAR(aProj.LowerDistance(), std::sqrt(10.0), 1e-9);
}

// A copy owns its adaptor: once the original is set on another curve (or
// gone), the copy still answers for its own curve.
TEST(GeomAPI_ProjectPointOnCurve, CopyIsIndependent)
{
  Handle(Geom_Curve) aLineA = new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0));
  Handle(Geom_Curve) aLineB = new Geom_Line(gp_Pnt(0, 5, 0), gp_Dir(1, 0, 0));
  // Returns a copy whose source is destroyed on leaving the lambda, so the copy must not refer to
  // anything held inside aLocal.
  auto               aMake  = [&] {
    GeomAPI_ProjectPointOnCurve aLocal(gp_Pnt(2, 1, 0), aLineA);
    return GeomAPI_ProjectPointOnCurve(aLocal);
  };
  GeomAPI_ProjectPointOnCurve aOriginal(gp_Pnt(2, 1, 0), aLineA);
  GeomAPI_ProjectPointOnCurve aCopy(aOriginal);
  GeomAPI_ProjectPointOnCurve aAssigned;
  aAssigned = aOriginal;
  GeomAPI_ProjectPointOnCurve aReturned = aMake();
  // Moves the original to the line y = 5. The copies are checked after this, since before it a
  // shared adaptor would go unnoticed.
  aOriginal.Init(gp_Pnt(0, 0, 0), aLineB);

  for (GeomAPI_ProjectPointOnCurve* aProj : {&aCopy, &aAssigned, &aReturned})
  {
    // The first check reads the copied result; the new Perform then exercises the copied curve.
    EXPECT_NEAR(aProj->LowerDistance(), 1.0, 1e-12);
    aProj->Perform(gp_Pnt(7, 3, 0));
    ASSERT_EQ(aProj->NbPoints(), 1);
    EXPECT_TRUE(aProj->NearestPoint().IsEqual(gp_Pnt(7, 0, 0), 1e-12));
    // On its own line y = 0 the point (7, 3, 0) is at distance 3; on the line of the original, y =
    // 5, it would be at 2.
    EXPECT_NEAR(aProj->LowerDistance(), 3.0, 1e-12);
  }
}

// Surfaces with exact answers: the plane gives a single foot whose parameters are its x and y, the
// sphere a nearest and a farthest point.
TEST(GeomAPI_ProjectPointOnSurf, PlaneAndSphereClosedForms)
{
  // An unbounded plane through (0, 0, 1) with axes X and Y.
  GeomAPI_ProjectPointOnSurf aOnPlane(gp_Pnt(1, 2, 4), new Geom_Plane(gp_Pnt(0, 0, 1), gp_Dir(0, 0, 1)));
  ASSERT_TRUE(aOnPlane.IsDone());
  ASSERT_EQ(aOnPlane.NbPoints(), 1);
  double U = 0, V = 0;
  aOnPlane.LowerDistanceParameters(U, V);
  EXPECT_NEAR(U, 1.0, 1e-12);
  EXPECT_NEAR(V, 2.0, 1e-12);
  EXPECT_NEAR(aOnPlane.LowerDistance(), 3.0, 1e-12);
  EXPECT_TRUE(static_cast<gp_Pnt>(aOnPlane).IsEqual(gp_Pnt(1, 2, 1), 1e-12));

  // A unit sphere seen from (0, 0, 3): nearest at distance 2, farthest 4.
  GeomAPI_ProjectPointOnSurf aOnSphere(gp_Pnt(0, 0, 3), new Geom_SphericalSurface(gp_Ax3(), 1.0));
  ASSERT_TRUE(aOnSphere.IsDone());
  EXPECT_NEAR(static_cast<double>(aOnSphere), 2.0, 1e-9);
  // Only the point is compared: it is a pole of the sphere, where the u parameter is not
  // determined.
  EXPECT_TRUE(aOnSphere.NearestPoint().IsEqual(gp_Pnt(0, 0, 1), 1e-9));
  double aFar = 0;
  for (int i = 1; i <= aOnSphere.NbPoints(); ++i)
    aFar = std::max(aFar, aOnSphere.Distance(i));
  EXPECT_NEAR(aFar, 4.0, 1e-9);
}

// A general surface by both sampling algorithms: the nearest point is a
// foot of perpendicular and no nearer than the best point of a fine grid.
TEST(GeomAPI_ProjectPointOnSurf, BezierPatchBothAlgorithms)
{
  const Handle(Geom_Surface) aS = paraboloid();
  const gp_Pnt               aPoints[] = {gp_Pnt(0, 0, -1), gp_Pnt(0.3, -0.2, 0.5), gp_Pnt(-0.5, 0.4, 0.1)};
  // Both algorithms must meet the same conditions, so neither serves as the reference for the
  // other.
  for (Extrema_ExtAlgo anAlgo : {Extrema_SampleGrid, Extrema_SampleTree})
  {
    GeomAPI_ProjectPointOnSurf aProj;
    // The range covers the whole patch, and IsDone stays false until the first Perform.
    aProj.Init(aS, 0.0, 1.0, 0.0, 1.0, 1e-9, anAlgo);
    EXPECT_FALSE(aProj.IsDone());
    for (const gp_Pnt& P : aPoints)
    {
      aProj.Perform(P);
      ASSERT_TRUE(aProj.IsDone());
      double u = 0, v = 0;
      aProj.LowerDistanceParameters(u, v);
      // Maps the parameters found back to x and y, so that the point returned and the parameters
      // returned are checked against each other.
      const gp_Pnt Q = paraboloidPoint(2 * u - 1, 2 * v - 1);
      EXPECT_TRUE(aProj.NearestPoint().IsEqual(Q, 1e-9));
      // Perpendicular: the tangents (1, 0, 2x) and (0, 1, 2y) are normal
      // to P - Q.
      const gp_Vec aPQ(Q, P);
      EXPECT_NEAR(aPQ.Dot(gp_Vec(1, 0, 2 * Q.X())), 0.0, 1e-6);
      EXPECT_NEAR(aPQ.Dot(gp_Vec(0, 1, 2 * Q.Y())), 0.0, 1e-6);
      // Being perpendicular does not prove that a foot is the nearest one. The grid of 201 by 201
      // points, 0.01 apart in x and y, would reveal a closer part of the patch.
      double aGridBest = DBL_MAX;
      for (int i = 0; i <= 200; ++i)
        for (int j = 0; j <= 200; ++j)
          aGridBest = std::min(aGridBest, P.Distance(paraboloidPoint(-1 + i / 100.0, -1 + j / 100.0)));
      EXPECT_LE(aProj.LowerDistance(), aGridBest + 1e-12);
      EXPECT_NEAR(aProj.LowerDistance(), P.Distance(Q), 1e-12);
    }
  }
  // Without an explicit range the whole patch is used. From (0, 0, -1) the nearest point is the
  // bottom of the bowl, at distance 1.
  GeomAPI_ProjectPointOnSurf aDirect(gp_Pnt(0, 0, -1), aS, Extrema_SampleTree);
  EXPECT_NEAR(aDirect.LowerDistance(), 1.0, 1e-9);
}

// A projector without a surface stays not done even after Perform, and its queries raise. Init
// with a null surface or a reversed range raises too, under the name of the adaptor that loads the
// surface.
TEST(GeomAPI_ProjectPointOnSurf, NotDoneAndErrors)
{
  GeomAPI_ProjectPointOnSurf aEmpty;
  EXPECT_FALSE(aEmpty.IsDone());
  EXPECT_EQ(aEmpty.NbPoints(), 0);
  EXPECT_EQ(static_cast<int>(aEmpty), 0);
  aEmpty.Perform(gp_Pnt(0, 0, 0));
  EXPECT_FALSE(aEmpty.IsDone());
  double U = 0, V = 0;
  expectRaise<StdFail_NotDone>([&] { aEmpty.LowerDistance(); }, "GeomAPI_ProjectPointOnSurf::LowerDistance");
  expectRaise<StdFail_NotDone>([&] { aEmpty.NearestPoint(); }, "GeomAPI_ProjectPointOnSurf::NearestPoint");
  expectRaise<StdFail_NotDone>([&] { aEmpty.LowerDistanceParameters(U, V); },
                               "GeomAPI_ProjectPointOnSurf::LowerDistanceParameters");
  expectRaise<Standard_OutOfRange>([&] { aEmpty.Point(1); }, "GeomAPI_ProjectPointOnSurf::Point");
  // The expected text says Parameter although the method is Parameters; the comparison covers the
  // whole text.
  expectRaise<Standard_OutOfRange>([&] { aEmpty.Parameters(1, U, V); }, "GeomAPI_ProjectPointOnSurf::Parameter");
  expectRaise<Standard_OutOfRange>([&] { aEmpty.Distance(1); }, "GeomAPI_ProjectPointOnSurf::Distance");

  const Handle(Geom_Surface) aNull;
  expectRaise<Standard_NullObject>([&] { aEmpty.Init(gp_Pnt(0, 0, 0), aNull); }, "GeomAdaptor_Surface::Load");
  expectRaise<Standard_NullObject>([&] { aEmpty.Init(gp_Pnt(0, 0, 0), aNull, 0, 1, 0, 1); },
                                   "GeomAdaptor_Surface::Load");
  // Here the u range is reversed, in the next call the v range, so both directions are covered.
  expectRaise<Standard_ConstructionError>([&] { aEmpty.Init(gp_Pnt(0, 0, 0), paraboloid(), 1, 0, 0, 1); },
                                          "GeomAdaptor_Surface::Load");
  expectRaise<Standard_ConstructionError>([&] { aEmpty.Init(paraboloid(), 0, 1, 1, 0); },
                                          "GeomAdaptor_Surface::Load");
}

// The surface counterpart of the curve test: copies keep both their result and their surface when
// the original moves to another one.
TEST(GeomAPI_ProjectPointOnSurf, CopyIsIndependent)
{
  GeomAPI_ProjectPointOnSurf aOriginal;
  aOriginal.Init(paraboloid(), 0.0, 1.0, 0.0, 1.0);
  aOriginal.Perform(gp_Pnt(0, 0, -1));
  GeomAPI_ProjectPointOnSurf aCopy(aOriginal);
  GeomAPI_ProjectPointOnSurf aAssigned;
  aAssigned = aOriginal;
  aOriginal.Init(new Geom_Plane(gp_Pnt(0, 0, 10), gp_Dir(0, 0, 1)), -5, 5, -5, 5);
  for (GeomAPI_ProjectPointOnSurf* aProj : {&aCopy, &aAssigned})
  {
    ASSERT_TRUE(aProj->IsDone());
    EXPECT_NEAR(aProj->LowerDistance(), 1.0, 1e-9);
    // From (0, 0, -2) the patch is at distance 2, while the plane z = 10 now held by the original
    // would give 12.
    aProj->Perform(gp_Pnt(0, 0, -2));
    ASSERT_TRUE(aProj->IsDone());
    EXPECT_NEAR(aProj->LowerDistance(), 2.0, 1e-9);
  }
}
