/*
 * Checks curve/surface intersection through GeomAPI_IntCS, and the passage of curves between space
 * and a plane's parameters through GeomAPI::To2d and To3d. The intersection tests compare points
 * and parameters with values worked out by hand, then evaluate the curve or surface at those
 * parameters to get the same point back. The conversion tests share one plane with turned axes,
 * and a helper computes the expected 2D point on its own, so swapped or negated axes would show.
 */
#include "GeomAPI_TestTools.hxx"

#include <GeomAPI.hxx>
#include <GeomAPI_IntCS.hxx>

#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Standard_NullObject.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_OutOfRange.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax3.hxx>
#include <gp_Pln.hxx>

#include <cmath>

using GeomAPI_Test::expectRaise;

namespace
{
// A plane through (1, 2, 3) with normal Z, X axis (0, 1, 0) and therefore
// Y axis (-1, 0, 0): a point P has the parameters ((P - O).X, (P - O).Y).
const gp_Pln& plane()
{
  // Built once, on the first call, so the reference returned stays valid and every test uses the
  // same axes.
  static const gp_Pln aPln(gp_Ax3(gp_Pnt(1, 2, 3), gp_Dir(0, 0, 1), gp_Dir(0, 1, 0)));
  return aPln;
}

gp_Pnt2d inPlane(const gp_Pnt& theP)
{
  // For (4, 0, 3) the vector from the origin is (3, -2, 0), which gives (-2, -3). The two
  // directions are written out here, not read from plane(), so a change of its axes must be made
  // here too. The height over the plane is lost.
  const gp_Vec aV(plane().Location(), theP);
  return gp_Pnt2d(aV.Dot(gp_Vec(0, 1, 0)), aV.Dot(gp_Vec(-1, 0, 0)));
}

// A cubic B-spline in the plane z = 3 with one interior knot.
Handle(Geom_BSplineCurve) planarBSpline()
{
  TColgp_Array1OfPnt aPoles(1, 5);
  aPoles(1) = gp_Pnt(0, 0, 3);
  aPoles(2) = gp_Pnt(1, 2, 3);
  aPoles(3) = gp_Pnt(3, 2, 3);
  aPoles(4) = gp_Pnt(4, -1, 3);
  aPoles(5) = gp_Pnt(6, 0, 3);
  TColStd_Array1OfReal    aKnots(1, 3);
  TColStd_Array1OfInteger aMults(1, 3);
  aKnots(1) = 0;
  aKnots(2) = 0.4;
  aKnots(3) = 1;
  // The multiplicities add up to 4 + 1 + 4 = 9, which must equal 5 poles + degree 3 + 1. The
  // fourfold end knots make the curve start at the first pole and end at the last.
  aMults(1) = 4;
  aMults(2) = 1;
  aMults(3) = 4;
  return new Geom_BSplineCurve(aPoles, aKnots, aMults, 3);
}
} // namespace

TEST(GeomAPI_IntCS, LineThroughPlane)
{
  // The plane z = 0 with the usual axes: the parameters are x and y.
  const Handle(Geom_Curve) aLine = new Geom_Line(gp_Pnt(1, 2, -3), gp_Dir(0, 0, 1));
  GeomAPI_IntCS            anInt(aLine, new Geom_Plane(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)));
  ASSERT_TRUE(anInt.IsDone());
  ASSERT_EQ(anInt.NbPoints(), 1);
  EXPECT_EQ(anInt.NbSegments(), 0);
  EXPECT_TRUE(anInt.Point(1).IsEqual(gp_Pnt(1, 2, 0), 1e-9));
  double U = 0, V = 0, W = 0;
  anInt.Parameters(1, U, V, W);
  EXPECT_NEAR(U, 1.0, 1e-9);
  EXPECT_NEAR(V, 2.0, 1e-9);
  // The line starts at z = -3 with a unit direction, so it reaches z = 0 at parameter 3.
  EXPECT_NEAR(W, 3.0, 1e-9);
  EXPECT_TRUE(aLine->Value(W).IsEqual(anInt.Point(1), 1e-9));
  // Points and segments are counted from 1: 0 is below the range, and with no segment even 1 is
  // above it.
  expectRaise<Standard_OutOfRange>([&] { anInt.Point(0); }, "");
  expectRaise<Standard_OutOfRange>([&] { anInt.Segment(1); }, "");
}

// The line y = 1 crosses the sphere of radius 2 at x = +-sqrt(3); the line
// y = 3 misses it.
TEST(GeomAPI_IntCS, LineAndSphere)
{
  const Handle(Geom_Surface) aSphere = new Geom_SphericalSurface(gp_Ax3(), 2.0);
  GeomAPI_IntCS              anInt(new Geom_Line(gp_Pnt(0, 1, 0), gp_Dir(1, 0, 0)), aSphere);
  ASSERT_EQ(anInt.NbPoints(), 2);
  // The order of the two points is not relied on, hence the min and max below.
  const double aX[2] = {anInt.Point(1).X(), anInt.Point(2).X()};
  EXPECT_NEAR(std::min(aX[0], aX[1]), -std::sqrt(3.0), 1e-9);
  EXPECT_NEAR(std::max(aX[0], aX[1]), std::sqrt(3.0), 1e-9);
  for (int i = 1; i <= 2; ++i)
  {
    double U, V, W;
    anInt.Parameters(i, U, V, W);
    EXPECT_TRUE(aSphere->Value(U, V).IsEqual(anInt.Point(i), 1e-9));
    // The line starts at x = 0 and runs along X, so its parameter is the x of the point.
    EXPECT_NEAR(W, anInt.Point(i).X(), 1e-9);
  }

  // The same object is used again: the two points found before must be gone. A miss is still a
  // finished intersection, done with zero points.
  anInt.Perform(new Geom_Line(gp_Pnt(0, 3, 0), gp_Dir(1, 0, 0)), aSphere);
  EXPECT_TRUE(anInt.IsDone());
  EXPECT_EQ(anInt.NbPoints(), 0);
  EXPECT_EQ(anInt.NbSegments(), 0);
}

TEST(GeomAPI_IntCS, NotPerformedAndNullGeometry)
{
  GeomAPI_IntCS anInt;
  EXPECT_FALSE(anInt.IsDone());
  // Before any Perform the counts raise instead of answering 0, which would look like a miss.
  expectRaise<StdFail_NotDone>([&] { anInt.NbPoints(); }, "");
  expectRaise<StdFail_NotDone>([&] { anInt.NbSegments(); }, "");
  EXPECT_THROW(anInt.Perform(Handle(Geom_Curve)(), new Geom_Plane(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1))),
               Standard_NullObject);
  expectRaise<Standard_NullObject>(
    [&] { anInt.Perform(new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), Handle(Geom_Surface)()); },
    "GeomAdaptor_Surface::Load");
}

TEST(GeomAPI, LineAndCircleToThePlane)
{
  // A line of the plane through (2, 5, 3) along (1, 1, 0).
  const Handle(Geom2d_Curve) aL2d = GeomAPI::To2d(new Geom_Line(gp_Pnt(2, 5, 3), gp_Dir(1, 1, 0)), plane());
  ASSERT_FALSE(aL2d.IsNull());
  const Handle(Geom2d_Line) aLine = Handle(Geom2d_Line)::DownCast(aL2d);
  ASSERT_FALSE(aLine.IsNull());
  for (double t : {-1.0, 0.0, 2.5})
  {
    // gp_Dir normalises (1, 1, 0), so t is a length in space and must be the same length in the
    // plane. At t = 0 the expected point is (3, -1).
    const gp_Pnt2d aExpected = inPlane(gp_Pnt(2, 5, 3).Translated(gp_Vec(gp_Dir(1, 1, 0)) * t));
    EXPECT_TRUE(aLine->Value(t).IsEqual(aExpected, 1e-9));
  }

  // A circle of radius 1.5 centred at (4, 0, 3) in the plane.
  const Handle(Geom_Curve)    aC3d = new Geom_Circle(gp_Ax2(gp_Pnt(4, 0, 3), gp_Dir(0, 0, 1)), 1.5);
  const Handle(Geom2d_Circle) aC2d = Handle(Geom2d_Circle)::DownCast(GeomAPI::To2d(aC3d, plane()));
  ASSERT_FALSE(aC2d.IsNull());
  EXPECT_NEAR(aC2d->Radius(), 1.5, 1e-12);
  EXPECT_TRUE(aC2d->Circ2d().Location().IsEqual(inPlane(gp_Pnt(4, 0, 3)), 1e-9));

  // Back to space on the same plane: the points of the circle again.
  const Handle(Geom_Curve) aBack = GeomAPI::To3d(aC2d, plane());
  // Only the height and the distance from the centre are checked, so where the circle's parameter
  // starts is left open.
  for (double t : {0.0, 1.0, 2.0, 4.0})
  {
    const gp_Pnt P = aBack->Value(t);
    EXPECT_NEAR(P.Z(), 3.0, 1e-9);
    EXPECT_NEAR(P.Distance(gp_Pnt(4, 0, 3)), 1.5, 1e-9);
  }
}

TEST(GeomAPI, BSplineRoundTrip)
{
  const Handle(Geom_BSplineCurve) aC   = planarBSpline();
  const Handle(Geom2d_Curve)      aC2d = GeomAPI::To2d(aC, plane());
  ASSERT_FALSE(aC2d.IsNull());
  // The result must still be a B-spline, not just some curve through the same points.
  ASSERT_FALSE(Handle(Geom2d_BSplineCurve)::DownCast(aC2d).IsNull());
  const Handle(Geom_Curve) aBack = GeomAPI::To3d(aC2d, plane());
  ASSERT_FALSE(aBack.IsNull());
  for (int i = 0; i <= 20; ++i)
  {
    // 21 parameters from 0 to 1; i = 8 falls on the interior knot 0.4. All three curves are
    // compared at the same t, so the parametrisation must survive both ways, not only the shape.
    const double t = aC->FirstParameter() + (aC->LastParameter() - aC->FirstParameter()) * i / 20.0;
    EXPECT_TRUE(aC2d->Value(t).IsEqual(inPlane(aC->Value(t)), 1e-7)) << t;
    EXPECT_TRUE(aBack->Value(t).IsEqual(aC->Value(t), 1e-7)) << t;
  }
  EXPECT_THROW(GeomAPI::To2d(Handle(Geom_Curve)(), plane()), Standard_NullObject);
}
