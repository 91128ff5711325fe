#include "GeomAPI_TestTools.hxx"

#include <GeomAPI_ExtremaCurveCurve.hxx>
#include <GeomAPI_ExtremaCurveSurface.hxx>
#include <GeomAPI_ExtremaSurfaceSurface.hxx>

#include <Extrema_ExtCC.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Precision.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_NullObject.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_OutOfRange.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax3.hxx>

#include <cfloat>
#include <cmath>

using GeomAPI_Test::expectRaise;

namespace
{
Handle(Geom_Curve) line(const gp_Pnt& theP, const gp_Dir& theD)
{
  return new Geom_Line(theP, theD);
}

Handle(Geom_Curve) segment(const gp_Pnt& theA, const gp_Pnt& theB)
{
  return new Geom_TrimmedCurve(line(theA, gp_Dir(gp_Vec(theA, theB))), 0.0, theA.Distance(theB));
}
} // namespace

// Two skew lines: the common perpendicular from (0, 0, 0) to (0, 0, 1).
TEST(GeomAPI_ExtremaCurveCurve, SkewLines)
{
  GeomAPI_ExtremaCurveCurve anExt(line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), line(gp_Pnt(2, 0, 1), gp_Dir(0, 1, 0)));
  ASSERT_EQ(anExt.NbExtrema(), 1);
  EXPECT_EQ(static_cast<int>(anExt), 1);
  gp_Pnt P1, P2;
  anExt.NearestPoints(P1, P2);
  EXPECT_TRUE(P1.IsEqual(gp_Pnt(2, 0, 0), 1e-12));
  EXPECT_TRUE(P2.IsEqual(gp_Pnt(2, 0, 1), 1e-12));
  double U1 = 0, U2 = 0;
  anExt.LowerDistanceParameters(U1, U2);
  EXPECT_NEAR(U1, 2.0, 1e-12);
  EXPECT_NEAR(U2, 0.0, 1e-12);
  EXPECT_NEAR(static_cast<double>(anExt), 1.0, 1e-12);
  EXPECT_NEAR(anExt.TotalLowerDistance(), 1.0, 1e-12);
  gp_Pnt Q1, Q2;
  EXPECT_TRUE(anExt.TotalNearestPoints(Q1, Q2));
  EXPECT_TRUE(Q1.IsEqual(P1, 1e-12) && Q2.IsEqual(P2, 1e-12));
}

// A circle of radius 1 and a line parallel to its axis at distance 3: the
// front answers what the solver computes on the same curves.
TEST(GeomAPI_ExtremaCurveCurve, AgreesWithSolver)
{
  const Handle(Geom_Curve) aC = new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 1.0);
  const Handle(Geom_Curve) aL = line(gp_Pnt(3, 0, -1), gp_Dir(0, 0, 1));
  GeomAPI_ExtremaCurveCurve anExt(aC, aL);
  GeomAdaptor_Curve         aA1(aC), aA2(aL);
  Extrema_ExtCC             aSolver(aA1, aA2, 1e-9, 1e-9);
  ASSERT_TRUE(aSolver.IsDone());
  ASSERT_EQ(anExt.NbExtrema(), aSolver.NbExt());
  EXPECT_NEAR(anExt.LowerDistance(), 2.0, 1e-9);
  for (int i = 1; i <= anExt.NbExtrema(); ++i)
    EXPECT_NEAR(anExt.Distance(i), std::sqrt(aSolver.SquareDistance(i)), 1e-12);
  gp_Pnt P1, P2;
  anExt.NearestPoints(P1, P2);
  EXPECT_TRUE(P1.IsEqual(gp_Pnt(1, 0, 0), 1e-9));
  EXPECT_TRUE(P2.IsEqual(gp_Pnt(3, 0, 0), 1e-9));
}

// Two parallel unbounded lines 5 apart: only the distance is known.
TEST(GeomAPI_ExtremaCurveCurve, ParallelUnboundedLines)
{
  GeomAPI_ExtremaCurveCurve anExt(line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), line(gp_Pnt(7, 3, 4), gp_Dir(-1, 0, 0)));
  EXPECT_NEAR(anExt.TotalLowerDistance(), 5.0, 1e-9);
  gp_Pnt P1(1, 2, 3), P2(4, 5, 6);
  double U1 = -7, U2 = -8;
  EXPECT_FALSE(anExt.TotalNearestPoints(P1, P2));
  EXPECT_FALSE(anExt.TotalLowerDistanceParameters(U1, U2));
  EXPECT_TRUE(P1.IsEqual(gp_Pnt(1, 2, 3), 0.0) && P2.IsEqual(gp_Pnt(4, 5, 6), 0.0));
  EXPECT_EQ(U1, -7);
  EXPECT_EQ(U2, -8);
}

// Segments meeting at an end: the total distance is 0 at the shared end;
// parts of two long lines keep every total parameter in its range.
TEST(GeomAPI_ExtremaCurveCurve, TotalOnBoundedCurves)
{
  GeomAPI_ExtremaCurveCurve aTouching(segment(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0)),
                                      segment(gp_Pnt(1, 0, 0), gp_Pnt(1, 2, 0)));
  EXPECT_NEAR(aTouching.TotalLowerDistance(), 0.0, 1e-7);
  gp_Pnt P1, P2;
  ASSERT_TRUE(aTouching.TotalNearestPoints(P1, P2));
  EXPECT_TRUE(P1.IsEqual(gp_Pnt(1, 0, 0), 1e-7) && P2.IsEqual(gp_Pnt(1, 0, 0), 1e-7));

  // x axis on [5, 6] against the line x = 0, z = 1 along y on [2, 3]: the
  // nearest pair is (5, 0, 0) - (0, 2, 1), at distance sqrt(30).
  GeomAPI_ExtremaCurveCurve aParts(line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), line(gp_Pnt(0, 0, 1), gp_Dir(0, 1, 0)),
                                   5.0, 6.0, 2.0, 3.0);
  EXPECT_NEAR(aParts.TotalLowerDistance(), std::sqrt(30.0), 1e-9);
  double U1 = 0, U2 = 0;
  ASSERT_TRUE(aParts.TotalLowerDistanceParameters(U1, U2));
  EXPECT_NEAR(U1, 5.0, 1e-9);
  EXPECT_NEAR(U2, 2.0, 1e-9);

  // The search is cached per Init and replaced by the next one.
  EXPECT_NEAR(aParts.TotalLowerDistance(), std::sqrt(30.0), 1e-9);
  aParts.Init(segment(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0)), segment(gp_Pnt(0, 0, 4), gp_Pnt(1, 0, 4)));
  EXPECT_NEAR(aParts.TotalLowerDistance(), 4.0, 1e-9);
}

// A branch of the hyperbola x^2/9 - y^2/16 = 1 against its asymptote
// 4x = 3y: the distance tends to 0 with no minimum, the solver finds no
// extremum and every end is at infinity.  There is no candidate: no
// points, no parameters, the largest distance.
TEST(GeomAPI_ExtremaCurveCurve, NoCandidateAtInfinity)
{
  const Handle(Geom_Curve) aH  = new Geom_Hyperbola(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 3.0, 4.0);
  const Handle(Geom_Curve) aAs = line(gp_Pnt(0, 0, 0), gp_Dir(3, 4, 0));
  GeomAPI_ExtremaCurveCurve anExt(aH, aAs);
  ASSERT_EQ(anExt.NbExtrema(), 0);
  gp_Pnt P1(1, 2, 3), P2(4, 5, 6);
  double U1 = -7, U2 = -8;
  EXPECT_FALSE(anExt.TotalNearestPoints(P1, P2));
  EXPECT_FALSE(anExt.TotalLowerDistanceParameters(U1, U2));
  EXPECT_EQ(anExt.TotalLowerDistance(), DBL_MAX);
  EXPECT_TRUE(P1.IsEqual(gp_Pnt(1, 2, 3), 0.0));
  EXPECT_EQ(U1, -7);

  // One finite end is enough: the half line from (3, 4, 0) is measured
  // from that end.
  const double              anInf = Precision::Infinite();
  GeomAPI_ExtremaCurveCurve aFinite(aH, aAs, -anInf, anInf, 5.0, anInf);
  const double              aD = aFinite.TotalLowerDistance();
  EXPECT_LT(aD, 4.0);
  ASSERT_TRUE(aFinite.TotalNearestPoints(P1, P2));
  EXPECT_NEAR(P1.Distance(P2), aD, 1e-9);
  EXPECT_NEAR(P1.X() * P1.X() / 9 - P1.Y() * P1.Y() / 16, 1.0, 1e-6);
  EXPECT_NEAR(4 * P2.X(), 3 * P2.Y(), 1e-9);
  EXPECT_GE(P2.X(), 3.0 - 1e-9);
}

// No extremum of the solver: the nearest queries raise, the total answers
// from the ends.
TEST(GeomAPI_ExtremaCurveCurve, NotDoneQueries)
{
  // Two segments of one line, apart: parallel, with no common stretch.
  GeomAPI_ExtremaCurveCurve anExt(segment(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0)),
                                  segment(gp_Pnt(3, 0, 0), gp_Pnt(4, 0, 0)));
  ASSERT_EQ(anExt.NbExtrema(), 0);
  EXPECT_EQ(static_cast<int>(anExt), 0);
  {
    gp_Pnt P1, P2;
    double U1, U2;
    expectRaise<StdFail_NotDone>([&] { anExt.LowerDistance(); }, "GeomAPI_ExtremaCurveCurve::LowerDistance");
    expectRaise<StdFail_NotDone>([&] { anExt.NearestPoints(P1, P2); }, "GeomAPI_ExtremaCurveCurve::NearestPoints");
    expectRaise<StdFail_NotDone>([&] { anExt.LowerDistanceParameters(U1, U2); },
                                 "GeomAPI_ExtremaCurveCurve::LowerDistanceParameters");
    expectRaise<Standard_OutOfRange>([&] { anExt.Points(1, P1, P2); }, "GeomAPI_ExtremaCurveCurve::Points");
    expectRaise<Standard_OutOfRange>([&] { anExt.Parameters(1, U1, U2); }, "GeomAPI_ExtremaCurveCurve::Parameters");
    expectRaise<Standard_OutOfRange>([&] { anExt.Distance(1); }, "GeomAPI_ExtremaCurveCurve::Distance");
  }
  EXPECT_NEAR(anExt.TotalLowerDistance(), 2.0, 1e-9);

  // Nothing loaded: the solver never ran.
  GeomAPI_ExtremaCurveCurve anEmpty;
  EXPECT_EQ(anEmpty.NbExtrema(), 0);
  EXPECT_THROW((void)static_cast<int>(anEmpty), StdFail_NotDone);
  gp_Pnt P1, P2;
  EXPECT_FALSE(anEmpty.TotalNearestPoints(P1, P2));
  EXPECT_EQ(anEmpty.TotalLowerDistance(), DBL_MAX);

  EXPECT_THROW(anEmpty.Init(Handle(Geom_Curve)(), line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0))), Standard_NullObject);
  EXPECT_THROW(anEmpty.Init(line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), line(gp_Pnt(0, 0, 0), gp_Dir(0, 1, 0)), 1, 0, 0, 1),
               Standard_ConstructionError);
}

// The line y = 3 against the unit sphere: nearest (0, 3, 0) - (0, 1, 0).
TEST(GeomAPI_ExtremaCurveSurface, LineAndSphere)
{
  const Handle(Geom_Surface)  aS = new Geom_SphericalSurface(gp_Ax3(), 1.0);
  GeomAPI_ExtremaCurveSurface anExt(line(gp_Pnt(-4, 3, 0), gp_Dir(1, 0, 0)), aS);
  ASSERT_GE(anExt.NbExtrema(), 1);
  EXPECT_EQ(static_cast<int>(anExt), anExt.NbExtrema());
  EXPECT_NEAR(anExt.LowerDistance(), 2.0, 1e-9);
  gp_Pnt PC, PS;
  anExt.NearestPoints(PC, PS);
  EXPECT_TRUE(PC.IsEqual(gp_Pnt(0, 3, 0), 1e-9));
  EXPECT_TRUE(PS.IsEqual(gp_Pnt(0, 1, 0), 1e-9));
  double W = 0, U = 0, V = 0;
  anExt.LowerDistanceParameters(W, U, V);
  EXPECT_NEAR(W, 4.0, 1e-9);
  EXPECT_TRUE(aS->Value(U, V).IsEqual(PS, 1e-9));

  // Bounded: the line on [0, 1] and the sphere's half u in [pi, 2 pi].
  GeomAPI_ExtremaCurveSurface aBounded(line(gp_Pnt(-4, 3, 0), gp_Dir(1, 0, 0)), aS, 0.0, 1.0, M_PI, 2 * M_PI,
                                       -M_PI / 2, M_PI / 2);
  for (int i = 1; i <= aBounded.NbExtrema(); ++i)
  {
    aBounded.Parameters(i, W, U, V);
    EXPECT_GE(W, -1e-9);
    EXPECT_LE(W, 1.0 + 1e-9);
  }
}

TEST(GeomAPI_ExtremaCurveSurface, ParallelAndErrors)
{
  // A line parallel to a plane: a distance but no point pair.
  GeomAPI_ExtremaCurveSurface anExt(line(gp_Pnt(0, 0, 2), gp_Dir(1, 1, 0)),
                                    new Geom_Plane(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)));
  EXPECT_EQ(anExt.NbExtrema(), 0);
  gp_Pnt P1, P2;
  expectRaise<StdFail_NotDone>([&] { anExt.LowerDistance(); }, "GeomAPI_ExtremaCurveSurface::LowerDistance");
  expectRaise<StdFail_NotDone>([&] { anExt.NearestPoints(P1, P2); }, "GeomAPI_ExtremaCurveSurface::NearestPoints");
  EXPECT_THROW(anExt.Points(1, P1, P2), Standard_OutOfRange);
  expectRaise<Standard_NullObject>(
    [&] { anExt.Init(line(gp_Pnt(0, 0, 2), gp_Dir(1, 1, 0)), Handle(Geom_Surface)()); },
    "GeomAdaptor_Surface::Load");
}

TEST(GeomAPI_ExtremaSurfaceSurface, PlanesAndSphere)
{
  // Parallel planes 3 apart: one distance, no point pair.
  GeomAPI_ExtremaSurfaceSurface aPlanes(new Geom_Plane(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)),
                                        new Geom_Plane(gp_Pnt(1, 1, 3), gp_Dir(0, 0, -1)));
  ASSERT_EQ(aPlanes.NbExtrema(), 1);
  EXPECT_NEAR(aPlanes.LowerDistance(), 3.0, 1e-12);
  EXPECT_NEAR(aPlanes.Distance(1), 3.0, 1e-12);
  gp_Pnt P1, P2;
  double U1, V1, U2, V2;
  expectRaise<Standard_OutOfRange>([&] { aPlanes.NearestPoints(P1, P2); }, "");
  expectRaise<Standard_OutOfRange>([&] { aPlanes.Parameters(1, U1, V1, U2, V2); }, "");
  expectRaise<Standard_OutOfRange>([&] { aPlanes.LowerDistanceParameters(U1, V1, U2, V2); }, "");
  expectRaise<Standard_OutOfRange>([&] { aPlanes.Distance(2); }, "GeomAPI_ExtremaSurfaceSurface::Distance");

  // A unit sphere centred 5 above a bounded plane: 4 apart, from
  // (0, 0, 4) to (0, 0, 0).
  GeomAPI_ExtremaSurfaceSurface aSphere(new Geom_SphericalSurface(gp_Ax3(gp_Pnt(0, 0, 5), gp_Dir(0, 0, 1)), 1.0),
                                        new Geom_Plane(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 0, 2 * M_PI, -M_PI / 2,
                                        M_PI / 2, -3, 3, -3, 3);
  ASSERT_GE(aSphere.NbExtrema(), 1);
  EXPECT_NEAR(aSphere.LowerDistance(), 4.0, 1e-6);
  aSphere.NearestPoints(P1, P2);
  EXPECT_TRUE(P1.IsEqual(gp_Pnt(0, 0, 4), 1e-4));
  EXPECT_TRUE(P2.IsEqual(gp_Pnt(0, 0, 0), 1e-4));

  GeomAPI_ExtremaSurfaceSurface anEmpty;
  EXPECT_EQ(anEmpty.NbExtrema(), 0);
  expectRaise<StdFail_NotDone>([&] { anEmpty.LowerDistance(); }, "GeomAPI_ExtremaSurfaceSurface::LowerDistance");
  expectRaise<Standard_NullObject>([&] { anEmpty.Init(Handle(Geom_Surface)(), Handle(Geom_Surface)()); },
                                   "GeomAdaptor_Surface::Load");
}
