// The march along the intersection of two parametric surfaces, on pairs
// whose intersection is known in closed form: every point is checked on
// both surfaces and on the closed-form curve, and the closure, the ends on
// the domain boundaries and the orientation of the line are checked.
#include <IntWalk_PWalking.hxx>

#include <ElSLib.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace
{
const double THE_TOL = 1e-6;

Handle(Adaptor3d_HSurface) boundedPlane(const gp_Ax3& theA, const double theU0, const double theU1,
                                        const double theV0, const double theV1)
{
  return new GeomAdaptor_HSurface(new Geom_Plane(theA), theU0, theU1, theV0, theV1);
}

// The bilinear patch over [0, 1]^2 of corners P11, P21, P12 and P22.
Handle(Adaptor3d_HSurface) bilinear(const gp_Pnt& theP11, const gp_Pnt& theP21, const gp_Pnt& theP12,
                                    const gp_Pnt& theP22)
{
  TColgp_Array2OfPnt aPoles(1, 2, 1, 2);
  aPoles(1, 1) = theP11;
  aPoles(2, 1) = theP21;
  aPoles(1, 2) = theP12;
  aPoles(2, 2) = theP22;
  TColStd_Array1OfReal    aKnots(1, 2);
  TColStd_Array1OfInteger aMults(1, 2);
  aKnots(1) = 0.0;
  aKnots(2) = 1.0;
  aMults.Init(2);
  return new GeomAdaptor_HSurface(new Geom_BSplineSurface(aPoles, aKnots, aKnots, aMults, aMults, 1, 1));
}

TColStd_Array1OfReal params(const double u1, const double v1, const double u2, const double v2)
{
  TColStd_Array1OfReal aP(1, 4);
  aP(1) = u1;
  aP(2) = v1;
  aP(3) = u2;
  aP(4) = v2;
  return aP;
}

// Every point of the line lies on both surfaces (its parameters give the
// same 3D point within THE_TOL) and satisfies the closed-form equations.
void checkLine(const IntWalk_PWalking& theW, const Handle(Adaptor3d_HSurface)& theS1,
               const Handle(Adaptor3d_HSurface)& theS2, const std::function<double(const gp_Pnt&)>& theEq1,
               const std::function<double(const gp_Pnt&)>& theEq2)
{
  for (int i = 1; i <= theW.NbPoints(); ++i)
  {
    const IntSurf_PntOn2S& aP = theW.Value(i);
    double                 u1, v1, u2, v2;
    aP.Parameters(u1, v1, u2, v2);
    const gp_Pnt aP1 = theS1->Value(u1, v1), aP2 = theS2->Value(u2, v2);
    ASSERT_LE(aP1.Distance(aP2), THE_TOL) << i;
    ASSERT_LE(aP.Value().Distance(aP1), THE_TOL) << i;
    ASSERT_LE(std::abs(theEq1(aP.Value())), THE_TOL) << i;
    ASSERT_LE(std::abs(theEq2(aP.Value())), THE_TOL) << i;
  }
}

// The bicubic patch z = x^2 + y^2 over [0, 1]^2, with x = u and y = v (the
// cubic Bernstein coefficients of t are (0, 1/3, 2/3, 1), those of t^2
// (0, 0, 1/3, 1)).
Handle(Adaptor3d_HSurface) paraboloidPatch()
{
  const double       aT[4] = {0.0, 1.0 / 3.0, 2.0 / 3.0, 1.0};
  const double       aT2[4] = {0.0, 0.0, 1.0 / 3.0, 1.0};
  TColgp_Array2OfPnt aPoles(1, 4, 1, 4);
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j)
      aPoles(i, j) = gp_Pnt(aT[i - 1], aT[j - 1], aT2[i - 1] + aT2[j - 1]);
  TColStd_Array1OfReal    aKnots(1, 2);
  TColStd_Array1OfInteger aMults(1, 2);
  aKnots(1) = 0.0;
  aKnots(2) = 1.0;
  aMults(1) = aMults(2) = 4;
  return new GeomAdaptor_HSurface(new Geom_BSplineSurface(aPoles, aKnots, aKnots, aMults, aMults, 3, 3));
}

// Marches the way the surface/surface intersection does: refine, then march.
void march(IntWalk_PWalking& theW, const TColStd_Array1OfReal& theStart)
{
  IntSurf_PntOn2S aFirst;
  ASSERT_TRUE(theW.PerformFirstPoint(theStart, aFirst));
  double u1, v1, u2, v2;
  aFirst.Parameters(u1, v1, u2, v2);
  theW.Perform(params(u1, v1, u2, v2));
}
} // namespace

TEST(IntWalk_PWalkingTest, PlaneSphereCircleCloses)
{
  // The plane x = -0.5 cuts the unit sphere along a circle of radius
  // sqrt(0.75) in longitudes (pi/2, 3pi/2): it crosses no seam.
  const Handle(Adaptor3d_HSurface) aSphere = new GeomAdaptor_HSurface(new Geom_SphericalSurface(gp_Ax3(), 1.0));
  const gp_Ax3                     aPlnAx(gp_Pnt(-0.5, 0, 0), gp_Dir(1, 0, 0), gp_Dir(0, 1, 0));
  const Handle(Adaptor3d_HSurface) aPlane = boundedPlane(aPlnAx, -2, 2, -2, 2);
  const double                     aDefl  = 1e-3;
  IntWalk_PWalking                 aW(aSphere, aPlane, THE_TOL, 1e-7, aDefl, 0.05);

  // A start slightly off the circle: (-0.5, 0, sqrt(0.75)) is at u = pi, v = pi/3.
  double pu, pv;
  ElSLib::PlaneParameters(aPlnAx, gp_Pnt(-0.5, 0.001, 0.866), pu, pv);
  march(aW, params(M_PI + 0.001, M_PI / 3.0, pu, pv));
  ASSERT_TRUE(aW.IsDone());
  EXPECT_TRUE(aW.IsClosed());
  ASSERT_GT(aW.NbPoints(), 20);
  checkLine(aW, aSphere, aPlane, [](const gp_Pnt& p) { return p.XYZ().Modulus() - 1.0; },
            [](const gp_Pnt& p) { return p.X() + 0.5; });
  EXPECT_LE(aW.Value(1).Value().Distance(aW.Value(aW.NbPoints()).Value()), THE_TOL);

  // The chords stay within the deflection (the sagitta of a chord c on a
  // circle of radius r is r - sqrt(r^2 - c^2/4)), and go once around.
  const double r      = std::sqrt(0.75);
  double       anAngle = 0.0;
  for (int i = 2; i <= aW.NbPoints(); ++i)
  {
    const gp_Pnt& aA = aW.Value(i - 1).Value();
    const gp_Pnt& aB = aW.Value(i).Value();
    const double  c  = aA.Distance(aB);
    EXPECT_LE(r - std::sqrt(r * r - c * c / 4.0), 2.0 * aDefl) << i;
    anAngle += std::atan2(aA.Y() * aB.Z() - aA.Z() * aB.Y(), aA.Y() * aB.Y() + aA.Z() * aB.Z());
  }
  EXPECT_NEAR(std::abs(anAngle), 2.0 * M_PI, 1e-6);
}

TEST(IntWalk_PWalkingTest, CrossingCylindersEndOnTheSeam)
{
  // x^2 + y^2 = 1 and y^2 + z^2 = 0.25 (axis x): the loop at x < 0 runs
  // all around the small cylinder, so the march ends on its seam (the
  // parameters are compared raw, not modulo the period) at both ends.
  const Handle(Adaptor3d_HSurface) aBig = new GeomAdaptor_HSurface(
      new Geom_CylindricalSurface(gp_Ax3(), 1.0), 0.0, 2.0 * M_PI, -3.0, 3.0);
  const gp_Ax3                     aSmallAx(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0), gp_Dir(0, 1, 0));
  const Handle(Adaptor3d_HSurface) aSmall = new GeomAdaptor_HSurface(
      new Geom_CylindricalSurface(aSmallAx, 0.5), 0.0, 2.0 * M_PI, -3.0, 3.0);
  IntWalk_PWalking aW(aBig, aSmall, THE_TOL, 1e-7, 1e-3, 0.05);

  // Start near (x, y, z) = (-sqrt(1 - 0.0625), 0.25, sqrt(0.1875)).
  const double y = 0.25, z = std::sqrt(0.25 - y * y), x = -std::sqrt(1.0 - y * y);
  double       u1, v1, u2, v2;
  ElSLib::CylinderParameters(gp_Ax3(), 1.0, gp_Pnt(x, y, z), u1, v1);
  ElSLib::CylinderParameters(aSmallAx, 0.5, gp_Pnt(x, y, z), u2, v2);
  march(aW, params(u1 + 1e-3, v1, u2, v2 - 1e-3));
  ASSERT_TRUE(aW.IsDone());
  EXPECT_FALSE(aW.IsClosed());
  checkLine(aW, aBig, aSmall, [](const gp_Pnt& p) { return p.X() * p.X() + p.Y() * p.Y() - 1.0; },
            [](const gp_Pnt& p) { return p.Y() * p.Y() + p.Z() * p.Z() - 0.25; });
  double aFirstU2, aLastU2, aDummy;
  aW.Value(1).ParametersOnS2(aFirstU2, aDummy);
  aW.Value(aW.NbPoints()).ParametersOnS2(aLastU2, aDummy);
  EXPECT_NEAR(std::min(aFirstU2, aLastU2), 0.0, 1e-9);
  EXPECT_NEAR(std::max(aFirstU2, aLastU2), 2.0 * M_PI, 1e-9);

  // The start point is inside the line and the tangent there runs along it.
  int           aStart = 0;
  const gp_Dir& aTg    = aW.TangentAtStart(aStart);
  ASSERT_GT(aStart, 1);
  ASSERT_LT(aStart, aW.NbPoints());
  EXPECT_GT(gp_Vec(aW.Value(aStart).Value(), aW.Value(aStart + 1).Value()).Dot(gp_Vec(aTg)), 0.0);
  EXPECT_NEAR(aW.Value(aStart).Value().Distance(gp_Pnt(x, y, z)), 0.0, 2e-3);

  // The walker that marches at construction finds the same line.
  const IntWalk_PWalking aW2(aBig, aSmall, THE_TOL, 1e-7, 1e-3, 0.05, u1, v1, u2, v2);
  ASSERT_TRUE(aW2.IsDone());
  EXPECT_GT(aW2.NbPoints(), 10);
  checkLine(aW2, aBig, aSmall, [](const gp_Pnt& p) { return p.X() * p.X() + p.Y() * p.Y() - 1.0; },
            [](const gp_Pnt& p) { return p.Y() * p.Y() + p.Z() * p.Z() - 0.25; });
}

TEST(IntWalk_PWalkingTest, PlaneCutsAGraphPatchFromBoundToBound)
{
  // z = 0.5 cuts z = x^2 + y^2 along the quarter circle of radius sqrt(0.5)
  // from (sqrt(0.5), 0) on the bound v = 0 to (0, sqrt(0.5)) on u = 0.
  const Handle(Adaptor3d_HSurface) aPatch = paraboloidPatch();
  const gp_Ax3                     aPlnAx(gp_Pnt(0, 0, 0.5), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0));
  const Handle(Adaptor3d_HSurface) aPlane = boundedPlane(aPlnAx, -1, 2, -1, 2);
  IntWalk_PWalking                 aW(aPatch, aPlane, THE_TOL, 1e-7, 1e-4, 0.05);
  march(aW, params(0.5, 0.5, 0.51, 0.49));
  ASSERT_TRUE(aW.IsDone());
  EXPECT_FALSE(aW.IsClosed());
  auto anEqGraph = [](const gp_Pnt& p) { return p.Z() - p.X() * p.X() - p.Y() * p.Y(); };
  checkLine(aW, aPatch, aPlane, anEqGraph, [](const gp_Pnt& p) { return p.Z() - 0.5; });

  // One end on v1 = 0, the other on u1 = 0, in either order.
  double ua, va, ub, vb;
  aW.Value(1).ParametersOnS1(ua, va);
  aW.Value(aW.NbPoints()).ParametersOnS1(ub, vb);
  const double r = std::sqrt(0.5);
  if (ua < ub)
  {
    std::swap(ua, ub);
    std::swap(va, vb);
  }
  EXPECT_NEAR(ua, r, 1e-6);
  EXPECT_NEAR(va, 0.0, 1e-9);
  EXPECT_NEAR(ub, 0.0, 1e-9);
  EXPECT_NEAR(vb, r, 1e-6);

  EXPECT_FALSE(aW.PutToBoundary(aPatch, aPlane));
}

TEST(IntWalk_PWalkingTest, BoundaryAndGapPointsOnSplines)
{
  // The same quarter circle, the plane given as a bilinear spline patch
  // (x, y) = (-1 + 3u, -1 + 3v), so that both minimisations apply.
  const Handle(Adaptor3d_HSurface) aPatch = paraboloidPatch();
  const Handle(Adaptor3d_HSurface) aPlane =
      bilinear(gp_Pnt(-1, -1, 0.5), gp_Pnt(2, -1, 0.5), gp_Pnt(-1, 2, 0.5), gp_Pnt(2, 2, 0.5));
  IntWalk_PWalking aW(aPatch, aPlane, THE_TOL, 1e-7, 1e-4, 0.05);
  march(aW, params(0.5, 0.5, 0.5, 0.5));
  ASSERT_TRUE(aW.IsDone());
  auto anEqGraph = [](const gp_Pnt& p) { return p.Z() - p.X() * p.X() - p.Y() * p.Y(); };
  auto anEqPlane = [](const gp_Pnt& p) { return p.Z() - 0.5; };
  checkLine(aW, aPatch, aPlane, anEqGraph, anEqPlane);

  // Pull the last end 5e-4 off the bound v1 = 0 (or u1 = 0): the search
  // brings a new end onto that bound.
  const int aNb = aW.NbPoints();
  double    u, v;
  aW.Value(aNb).ParametersOnS1(u, v);
  const bool   isOnV = v < u;
  const double d = 5e-4, s = std::sqrt(0.5 - d * d);
  const double x = isOnV ? s : d, y = isOnV ? d : s;
  IntSurf_PntOn2S aShort;
  aShort.SetValue(gp_Pnt(x, y, 0.5), x, y, (x + 1.0) / 3.0, (y + 1.0) / 3.0);
  aW.Line()->Value(aNb, aShort);
  EXPECT_TRUE(aW.PutToBoundary(aPatch, aPlane));
  // (a found point just beyond the domain, by less than 1e-8, is kept and
  // the search runs once more from its clipped parameters)
  ASSERT_GE(aW.NbPoints(), aNb + 1);
  aW.Value(aW.NbPoints()).ParametersOnS1(u, v);
  EXPECT_NEAR(isOnV ? v : u, 0.0, 1e-8);
  checkLine(aW, aPatch, aPlane, anEqGraph, anEqPlane);

  // Gaps are split at most once per pass until the count is reached.
  const int aNb1 = aW.NbPoints();
  EXPECT_TRUE(aW.SeekAdditionalPoints(aPatch, aPlane, aNb1 - 1));
  EXPECT_FALSE(aW.SeekAdditionalPoints(aPatch, aPlane, aNb1));
  EXPECT_TRUE(aW.SeekAdditionalPoints(aPatch, aPlane, 3 * aNb1));
  EXPECT_EQ(aW.NbPoints(), 3 * aNb1);
  checkLine(aW, aPatch, aPlane, anEqGraph, anEqPlane);
}

TEST(IntWalk_PWalkingTest, TangentOrDisjointStartsAreNotDone)
{
  // The cylinder y^2 + z^2 = 1 (axis x) touches the plane z = 1 along a line.
  const gp_Ax3                     aCylAx(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0), gp_Dir(0, 0, 1));
  const Handle(Adaptor3d_HSurface) aCyl =
      new GeomAdaptor_HSurface(new Geom_CylindricalSurface(aCylAx, 1.0), 0.0, 2.0 * M_PI, -2.0, 2.0);
  const gp_Ax3                     aTopAx(gp_Pnt(0, 0, 1), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0));
  const Handle(Adaptor3d_HSurface) aTop = boundedPlane(aTopAx, -2, 2, -2, 2);
  IntWalk_PWalking                 aW(aCyl, aTop, THE_TOL, 1e-7, 1e-3, 0.05);
  aW.Perform(params(0.0, 0.3, 0.3, 0.0));
  EXPECT_FALSE(aW.IsDone());
  EXPECT_THROW(aW.NbPoints(), StdFail_NotDone);
  EXPECT_THROW(aW.Line(), StdFail_NotDone);

  // The unit sphere and the plane z = 2 do not meet: the refinement fails
  // and leaves its output as it was.
  const Handle(Adaptor3d_HSurface) aSphere = new GeomAdaptor_HSurface(new Geom_SphericalSurface(gp_Ax3(), 1.0));
  const gp_Ax3                     aFarAx(gp_Pnt(0, 0, 2), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0));
  const Handle(Adaptor3d_HSurface) aFar = boundedPlane(aFarAx, -2, 2, -2, 2);
  IntWalk_PWalking                 aW2(aSphere, aFar, THE_TOL, 1e-7, 1e-3, 0.05);
  IntSurf_PntOn2S                  anOut;
  anOut.SetValue(gp_Pnt(7, 8, 9), 1, 2, 3, 4);
  EXPECT_FALSE(aW2.PerformFirstPoint(params(0.5, 0.5, 0.5, 0.5), anOut));
  EXPECT_EQ(anOut.Value().X(), 7.0);
  aW2.Perform(params(0.5, 0.5, 0.5, 0.5));
  EXPECT_FALSE(aW2.IsDone());
}

TEST(IntWalk_PWalkingTest, DegenerateSettingsEndWithoutHang)
{
  // Two planes crossing along the y axis, bounded or not, marched with
  // null or negative tolerances, deflection and increment.  (Unbounded, the
  // march ends on its point counter, some 250000 points each way.)
  const gp_Ax3 aAx1(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0));
  const gp_Ax3 aAx2(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0), gp_Dir(0, 1, 0));
  const Handle(Adaptor3d_HSurface) aBounded1 = boundedPlane(aAx1, -1, 1, -1, 1);
  const Handle(Adaptor3d_HSurface) aBounded2 = boundedPlane(aAx2, -1, 1, -1, 1);
  const Handle(Adaptor3d_HSurface) anInfinite1 = new GeomAdaptor_HSurface(new Geom_Plane(aAx1));
  const Handle(Adaptor3d_HSurface) anInfinite2 = new GeomAdaptor_HSurface(new Geom_Plane(aAx2));
  struct Case
  {
    bool   infinite;
    double tolTangency, confusion, deflection, increment;
  };
  const Case aCases[] = {{false, THE_TOL, 1e-7, 1e-3, 0.05}, {false, 0.0, 0.0, 0.0, 0.0},
                         {false, -1e-6, -1e-7, -1e-3, -0.05}, {false, THE_TOL, 1e-7, 1e-3, 1e6},
                         {true, THE_TOL, 1e-7, 1e-3, 0.05}};
  for (const Case& aC : aCases)
  {
    const Handle(Adaptor3d_HSurface)& aS1 = aC.infinite ? anInfinite1 : aBounded1;
    const Handle(Adaptor3d_HSurface)& aS2 = aC.infinite ? anInfinite2 : aBounded2;
    IntWalk_PWalking aW(aS1, aS2, aC.tolTangency, aC.confusion, aC.deflection, aC.increment);
    aW.Perform(params(0.0, 0.2, 0.2, 0.0));
    if (!aW.IsDone())
      continue;
    for (int i = 1; i <= aW.NbPoints(); ++i)
    {
      const gp_Pnt& aP = aW.Value(i).Value();
      ASSERT_LE(std::abs(aP.X()) + std::abs(aP.Z()), 1e-6) << i;
    }
  }
}

// The march on a surface far longer than its parameter range: a plane of
// 240 x 240 written as a bilinear patch over [0, 1]^2, crossed by a strip
// 1.84 x 0.0066 (both from an exported model).  One march from the middle
// of their segment goes across the whole strip, from one of its sides to
// the other, whichever surface comes first, though it marches within the
// box of the segment's parameters.
TEST(IntWalk_PWalkingTest, MarchOnALongPlanarPatchCrossesTheWholeStrip)
{
  const double                     y0     = -5.202885287568e-15;
  const Handle(Adaptor3d_HSurface) aPlane = bilinear(
      gp_Pnt(120.0000105868, y0, 119.9999902248), gp_Pnt(119.9999910364, y0, -120.0000097752),
      gp_Pnt(-119.9999991523, y0, 120.0000097752), gp_Pnt(-120.0000187028, y0, -119.9999902248));
  const Handle(Adaptor3d_HSurface) aStrip =
      bilinear(gp_Pnt(1.452922556521, 1.624685494375, 0.0004336563545777),
               gp_Pnt(0.9520728619497, -0.1475369288913, 0.0008019890023951),
               gp_Pnt(1.459217786463, 1.62290621783, -0.0004074197721496),
               gp_Pnt(0.9583680918924, -0.1493162054361, -3.908712433228e-05));
  // Near the middle of the segment: x = 0.997 on the plane (u, v) = ((120 - z) / 240,
  // (120 - x) / 240), the strip's (u, v) = (0.9162, 0.5).
  for (const bool isPlaneFirst : {true, false})
  {
    SCOPED_TRACE(isPlaneFirst ? "plane first" : "strip first");
    const Handle(Adaptor3d_HSurface)& aS1 = isPlaneFirst ? aPlane : aStrip;
    const Handle(Adaptor3d_HSurface)& aS2 = isPlaneFirst ? aStrip : aPlane;
    const double aPlaneU = (120.0 - 0.0004) / 240.0, aPlaneV = (120.0 - 0.997) / 240.0;
    const TColStd_Array1OfReal aStart =
        isPlaneFirst ? params(aPlaneU, aPlaneV, 0.9162, 0.5) : params(0.9162, 0.5, aPlaneU, aPlaneV);
    IntWalk_PWalking aW(aS1, aS2, 1e-7, 1e-7, 0.1, 0.001);
    IntSurf_PntOn2S  aFirst;
    ASSERT_TRUE(aW.PerformFirstPoint(aStart, aFirst));
    double u1, v1, u2, v2;
    aFirst.Parameters(u1, v1, u2, v2);
    // Within the box of the segment's parameters, as the surface
    // intersection marches within the box of a section line.
    const double aPlaneBox[4] = {0.499996, 0.49583, 0.500001, 0.49586};
    const double aStripBox[4] = {0.9157, 0.0, 0.9168, 1.0};
    const double* aB1         = isPlaneFirst ? aPlaneBox : aStripBox; // (u min, v min, u max, v max)
    const double* aB2         = isPlaneFirst ? aStripBox : aPlaneBox;
    aW.Perform(params(u1, v1, u2, v2), aB1[0], aB1[1], aB2[0], aB2[1], aB1[2], aB1[3], aB2[2], aB2[3]);
    ASSERT_TRUE(aW.IsDone());
    // Every point on both surfaces, and the ends on the strip's sides v = 0 and v = 1.
    for (int i = 1; i <= aW.NbPoints(); ++i)
    {
      aW.Value(i).Parameters(u1, v1, u2, v2);
      ASSERT_LT(aS1->Value(u1, v1).Distance(aS2->Value(u2, v2)), 1e-7) << i;
    }
    double aV[2];
    for (int k = 0; k < 2; ++k)
    {
      double u, v;
      const IntSurf_PntOn2S& anEnd = aW.Value(k == 0 ? 1 : aW.NbPoints());
      if (isPlaneFirst)
        anEnd.ParametersOnS2(u, v);
      else
        anEnd.ParametersOnS1(u, v);
      aV[k] = v;
    }
    EXPECT_NEAR(std::min(aV[0], aV[1]), 0.0, 1e-9) << aW.NbPoints() << " points";
    EXPECT_NEAR(std::max(aV[0], aV[1]), 1.0, 1e-9) << aW.NbPoints() << " points";
  }
}
