// The implicit marching of a quadric over a B-spline patch: closed loops,
// open lines from boundary to boundary, lines reopened at the frame, and the
// step rules (prediction clamped to the domain, deflection test).
#include <IntPatch_TheIWalking.hxx>

#include <GeomAdaptor_HSurface.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Standard_ConstructionError.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <gp_Ax3.hxx>
#include <gp_Cylinder.hxx>
#include <gp_Pln.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// A biquadratic Bezier patch over [-1, 1] x [-1, 1] with x = u, y = v and
// z given by its control heights Z(i, j) (i along u, j along v).
Handle(Adaptor3d_HSurface) graphPatch(const double (&Z)[3][3], const int theUKnots = 2)
{
  TColStd_Array1OfReal    VK(1, 2);
  TColStd_Array1OfInteger VM(1, 2);
  VK(1) = -1;
  VK(2) = 1;
  VM(1) = VM(2) = 3;
  const double ctl[3] = {-1, 0, 1};
  TColgp_Array2OfPnt P(1, 3, 1, 3);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      P(i + 1, j + 1) = gp_Pnt(ctl[i], ctl[j], Z[i][j]);
  (void)theUKnots;
  return new GeomAdaptor_HSurface(new Geom_BSplineSurface(P, VK, VK, VM, VM, 2, 2));
}

// z = g(u) v + v^2 over [-1, 1] x [-1, 1], with g = 0 for u <= 0 and u^2
// for u >= 0 (a C1 quadratic spline, knot at 0).  Its section by z = 0
// holds the line v = 0, crossed for u > 0 and touched for u <= 0.
Handle(Adaptor3d_HSurface) halfTouchingPatch()
{
  TColStd_Array1OfReal    UK(1, 3), VK(1, 2);
  TColStd_Array1OfInteger UMu(1, 3), VMu(1, 2);
  UK(1) = -1;
  UK(2) = 0;
  UK(3) = 1;
  UMu(1) = UMu(3) = 3;
  UMu(2)          = 1;
  VK(1)           = -1;
  VK(2)           = 1;
  VMu(1) = VMu(2) = 3;
  // Control values from the blossoms: x = u gives (-1, -1/2, 1/2, 1), g
  // gives (0, 0, 0, 1); y = v gives (-1, 0, 1) and v^2 gives (1, -1, 1).
  const double       x[4] = {-1, -0.5, 0.5, 1}, g[4] = {0, 0, 0, 1};
  const double       y[3] = {-1, 0, 1}, y2[3] = {1, -1, 1};
  TColgp_Array2OfPnt P(1, 4, 1, 3);
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 3; ++j)
      P(i + 1, j + 1) = gp_Pnt(x[i], y[j], g[i] * y[j] + y2[j]);
  return new GeomAdaptor_HSurface(new Geom_BSplineSurface(P, UK, VK, UMu, VMu, 2, 2));
}

// The paraboloid z = u^2 + v^2 (control heights a_i + a_j, a = (1, -1, 1)).
Handle(Adaptor3d_HSurface) paraboloid()
{
  const double Z[3][3] = {{2, 0, 2}, {0, -2, 0}, {2, 0, 2}};
  return graphPatch(Z);
}

IntSurf_Quadric horizontalPlane(const double z) { return IntSurf_Quadric(gp_Pln(gp_Pnt(0, 0, z), gp_Dir(0, 0, 1))); }

IntSurf_Quadric verticalCylinder(const double r)
{
  return IntSurf_Quadric(gp_Cylinder(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), r));
}

// An interior point of the paraboloid at (u, v) on its level curve, going
// along the level curve with the orientation of the function's direction.
IntSurf_InteriorPoint interiorPoint(IntPatch_TheSurfFunction& F, const Handle(Adaptor3d_HSurface)& S, const double u,
                                    const double v)
{
  F.SetSurface(S);
  math_Vector X(1, 2), Fv(1, 1);
  math_Matrix D(1, 1, 1, 2);
  X(1) = u;
  X(2) = v;
  F.Values(X, Fv, D);
  const gp_Dir2d d = F.TangentDirection2d();
  return IntSurf_InteriorPoint(S->Value(u, v), u, v, F.TangentDirection3d(), gp_Vec2d(d.X(), d.Y()));
}

// A stop path point on the paraboloid at (u, v) going along theDir (u, v).
IntSurf_PathPoint pathPoint(const Handle(Adaptor3d_HSurface)& S, const double u, const double v, const gp_Vec2d& theDir)
{
  IntSurf_PathPoint aP(S->Value(u, v), u, v);
  const gp_Dir2d    d(theDir.X(), theDir.Y());
  aP.SetDirections(gp_Vec(d.X(), d.Y(), 2 * u * d.X() + 2 * v * d.Y()), d);
  aP.SetPassing(Standard_False);
  return aP;
}

void parametric(const IntSurf_PntOn2S& P, const bool theReversed, double& u, double& v)
{
  if (theReversed)
    P.ParametersOnS1(u, v);
  else
    P.ParametersOnS2(u, v);
}

// Every point of L lies on the circle u^2 + v^2 = r2 of the patch, at height
// z = r2 in 3D, and every chord's midpoint is within theSag of the circle.
void expectOnCircle(const Handle(IntPatch_TheIWLineOfTheIWalking)& L, const double r2, const bool theReversed,
                    const double theSag)
{
  const double r = std::sqrt(r2);
  for (int k = 1; k <= L->NbPoints(); ++k)
  {
    double u, v;
    parametric(L->Value(k), theReversed, u, v);
    EXPECT_NEAR(std::hypot(u, v), r, 1e-7) << k;
    const gp_Pnt& P = L->Value(k).Value();
    EXPECT_NEAR(P.Distance(gp_Pnt(u, v, r2)), 0.0, 1e-7) << k;
    if (k > 1)
    {
      const gp_Pnt& Q = L->Value(k - 1).Value();
      EXPECT_LE(r - std::hypot((P.X() + Q.X()) / 2, (P.Y() + Q.Y()) / 2), theSag) << k;
    }
  }
}

double angleOf(const IntSurf_PntOn2S& P)
{
  double u, v;
  P.ParametersOnS2(u, v);
  return std::atan2(v, u);
}

class Probe : public IntPatch_TheIWalking
{
public:
  Probe() : IntPatch_TheIWalking(1e-3, 0.01, 0.2) {}
  using IntPatch_TheIWalking::Cadrage;
  using IntPatch_TheIWalking::MakeWalkingPoint;
  using IntPatch_TheIWalking::TestDeflection;

  void SetDomain(const double u0, const double u1, const double v0, const double v1)
  {
    Um = u0;
    UM = u1;
    Vm = v0;
    VM = v1;
    tolerance(1) = tolerance(2) = 1e-7;
  }
  void SetPrevious(const gp_Pnt& P, const double u, const double v, const gp_Vec& d3, const gp_Vec2d& d2)
  {
    previousPoint.SetValue(P, Standard_False, u, v);
    previousd3d = d3;
    previousd2d = d2;
  }
};
} // namespace

TEST(IntPatch_TheIWalkingTest, ResultsRaiseBeforePerformAndAnEmptyRunIsDone)
{
  IntPatch_TheIWalking aW(1e-6, 0.01, 0.1);
  EXPECT_FALSE(aW.IsDone());
  EXPECT_THROW(aW.NbLines(), StdFail_NotDone);
  EXPECT_THROW(aW.Value(1), StdFail_NotDone);
  const Handle(Adaptor3d_HSurface) S = paraboloid();
  const IntSurf_Quadric            Q = horizontalPlane(0.5);
  IntPatch_TheSurfFunction         F(Q);
  F.SetTolerance(1e-7);
  aW.Perform(IntSurf_SequenceOfPathPoint(), IntSurf_SequenceOfInteriorPoint(), F, S);
  ASSERT_TRUE(aW.IsDone());
  EXPECT_EQ(aW.NbLines(), 0);
  EXPECT_THROW(aW.Value(1), Standard_OutOfRange);
}

TEST(IntPatch_TheIWalkingTest, InteriorPointOnALoopGivesOneClosedLine)
{
  // z = u^2 + v^2 against the plane z = 1/2: the circle of radius 1/sqrt 2,
  // inside the domain.  Both sides of the point pairs, and a second run on
  // the same object, which replaces the first.
  const Handle(Adaptor3d_HSurface) S = paraboloid();
  const IntSurf_Quadric            Q = horizontalPlane(0.5);
  IntPatch_TheSurfFunction         F(Q);
  F.SetTolerance(1e-7);
  const double r = std::sqrt(0.5);
  for (const bool aReversed : {false, true})
  {
    IntSurf_SequenceOfInteriorPoint aIn;
    aIn.Append(interiorPoint(F, S, r, 0.0));
    // A second interior point on the same loop is passed, not traced again.
    aIn.Append(interiorPoint(F, S, r * std::cos(2.0), r * std::sin(2.0)));
    IntPatch_TheIWalking aW(1e-6, 0.005, 0.05);
    for (int aRun = 0; aRun < 2; ++aRun)
    {
      aW.Perform(IntSurf_SequenceOfPathPoint(), aIn, F, S, aReversed);
      ASSERT_TRUE(aW.IsDone());
      ASSERT_EQ(aW.NbLines(), 1);
    }
    const Handle(IntPatch_TheIWLineOfTheIWalking)& L = aW.Value(1);
    EXPECT_TRUE(L->IsClosed());
    EXPECT_FALSE(L->HasFirstPoint());
    EXPECT_FALSE(L->HasLastPoint());
    ASSERT_GT(L->NbPoints(), 20);
    EXPECT_TRUE(L->Value(1).Value().IsEqual(L->Value(L->NbPoints()).Value(), 0.0));
    expectOnCircle(L, 0.5, aReversed, 0.005 + 1e-7);
    // The loop goes once round: the angle changes monotonically by 2 pi.
    double aTurn = 0.0;
    for (int k = 2; k <= L->NbPoints(); ++k)
    {
      double u0, v0, u1, v1;
      parametric(L->Value(k - 1), aReversed, u0, v0);
      parametric(L->Value(k), aReversed, u1, v1);
      const double d = std::remainder(std::atan2(v1, u1) - std::atan2(v0, u0), 2 * M_PI);
      EXPECT_GT(d * aTurn, -1e-300) << k;
      aTurn += d;
    }
    EXPECT_NEAR(std::abs(aTurn), 2 * M_PI, 1e-9);
  }
}

TEST(IntPatch_TheIWalkingTest, OpenLinesRunFromBoundaryToBoundary)
{
  // z = u^2 + v^2 against the plane z = 3/2 or the cylinder of radius
  // sqrt(3/2) about the z axis: the circle u^2 + v^2 = 3/2 leaves the
  // square through its four corners, four arcs from (1, +-a) to (+-a, 1)...
  // with a = 1/sqrt 2.  Path points come in pairs, the first of each pair
  // going into the square.  An interior point on an arc is used up.
  const Handle(Adaptor3d_HSurface) S = paraboloid();
  const double                     a = std::sqrt(0.5);
  for (const IntSurf_Quadric& Q : {horizontalPlane(1.5), verticalCylinder(std::sqrt(1.5))})
  {
    IntPatch_TheSurfFunction F(Q);
    F.SetTolerance(1e-7);
    IntSurf_SequenceOfPathPoint aPP;
    for (int q = 0; q < 4; ++q)
    {
      // The arc of quadrant q runs counterclockwise from angle q pi/2 + t0
      // to q pi/2 + pi/2 - t0, t0 = atan(a).
      const double t0 = std::atan(a), t1 = q * M_PI_2 + t0, t2 = q * M_PI_2 + M_PI_2 - t0;
      const double R  = std::sqrt(1.5);
      aPP.Append(pathPoint(S, R * std::cos(t1), R * std::sin(t1), gp_Vec2d(-std::sin(t1), std::cos(t1))));
      aPP.Append(pathPoint(S, R * std::cos(t2), R * std::sin(t2), gp_Vec2d(-std::sin(t2), std::cos(t2))));
    }
    IntSurf_SequenceOfInteriorPoint aIn;
    aIn.Append(interiorPoint(F, S, std::sqrt(1.5) * std::cos(M_PI_4), std::sqrt(1.5) * std::sin(M_PI_4)));

    IntPatch_TheIWalking aW(1e-6, 0.002, 0.05);
    aW.Perform(aPP, aIn, F, S);
    ASSERT_TRUE(aW.IsDone());
    // Each arc, then the one-point line that leaves its end point again in
    // the arriving direction and meets the frame at once (the intersector
    // drops lines of one point).
    ASSERT_EQ(aW.NbLines(), 8);
    for (int q = 0; q < 4; ++q)
    {
      const Handle(IntPatch_TheIWLineOfTheIWalking)& aStub = aW.Value(2 * q + 2);
      ASSERT_EQ(aStub->NbPoints(), 1);
      EXPECT_EQ(aStub->FirstPointIndex(), 2 * q + 2);
      EXPECT_FALSE(aStub->HasLastPoint());
      EXPECT_TRUE(aStub->Value(1).Value().IsEqual(aPP.Value(2 * q + 2).Value(), 1e-12));

      const Handle(IntPatch_TheIWLineOfTheIWalking)& L = aW.Value(2 * q + 1);
      EXPECT_FALSE(L->IsClosed());
      ASSERT_TRUE(L->HasFirstPoint());
      ASSERT_TRUE(L->HasLastPoint());
      EXPECT_EQ(L->FirstPointIndex(), 2 * q + 1);
      EXPECT_EQ(L->LastPointIndex(), 2 * q + 2);
      EXPECT_FALSE(L->IsStartTangent());
      EXPECT_FALSE(L->IsEndTangent());
      ASSERT_GT(L->NbPoints(), 3);
      expectOnCircle(L, 1.5, false, 0.002 + 1e-7);
      // Its ends are the path points themselves.
      EXPECT_TRUE(L->Value(1).Value().IsEqual(aPP.Value(2 * q + 1).Value(), 1e-12));
      EXPECT_TRUE(L->Value(L->NbPoints()).Value().IsEqual(aPP.Value(2 * q + 2).Value(), 1e-12));
      EXPECT_NEAR(std::remainder(angleOf(L->Value(L->NbPoints())) - angleOf(L->Value(1)), 2 * M_PI),
                  M_PI_2 - 2 * std::atan(a), 1e-9);
    }
  }
}

TEST(IntPatch_TheIWalkingTest, LoopCutByTheFrameIsTracedInTwoHalves)
{
  // The circle u^2 + v^2 = 3/2 from an interior point at angle pi/4 and no
  // path point: the first half meets the frame, the line is reopened and
  // the second half runs to the frame in the other direction.
  const Handle(Adaptor3d_HSurface) S = paraboloid();
  const IntSurf_Quadric            Q = horizontalPlane(1.5);
  IntPatch_TheSurfFunction         F(Q);
  F.SetTolerance(1e-7);
  const double                    R = std::sqrt(1.5);
  IntSurf_SequenceOfInteriorPoint aIn;
  aIn.Append(interiorPoint(F, S, R * std::cos(M_PI_4), R * std::sin(M_PI_4)));
  IntPatch_TheIWalking aW(1e-6, 0.002, 0.05);
  aW.Perform(IntSurf_SequenceOfPathPoint(), aIn, F, S);
  ASSERT_EQ(aW.NbLines(), 1);
  const Handle(IntPatch_TheIWLineOfTheIWalking)& L = aW.Value(1);
  EXPECT_FALSE(L->IsClosed());
  EXPECT_FALSE(L->HasFirstPoint());
  EXPECT_FALSE(L->HasLastPoint());
  expectOnCircle(L, 1.5, false, 0.002 + 1e-7);
  // Both ends on the frame, at the angles pi/4 -+ (pi/4 - atan a).
  const double t0 = std::atan(std::sqrt(0.5));
  const double aA = angleOf(L->Value(1)), aB = angleOf(L->Value(L->NbPoints()));
  EXPECT_NEAR(std::min(aA, aB), t0, 1e-7);
  EXPECT_NEAR(std::max(aA, aB), M_PI_2 - t0, 1e-7);
  // The interior point is among the points, not at an end.
  bool aFound = false;
  for (int k = 2; k < L->NbPoints(); ++k)
    aFound = aFound || std::abs(angleOf(L->Value(k)) - M_PI_4) < 1e-12;
  EXPECT_TRUE(aFound);
}

TEST(IntPatch_TheIWalkingTest, CadrageClampsToTheNearerBoundary)
{
  Probe aP;
  aP.SetDomain(0, 1, 0, 1);
  const gp_Vec2d d(-1 / std::sqrt(2.0), -1 / std::sqrt(2.0));
  aP.SetPrevious(gp_Pnt(0.2, 0.3, 0), 0.2, 0.3, gp_Vec(d.X(), d.Y(), 0), d);
  math_Vector Inf(1, 2), Sup(1, 2), UV(1, 2);
  Inf(1) = Inf(2) = 0;
  Sup(1) = Sup(2) = 1;

  // Inside: the plain prediction.
  double aStep = 0.1;
  EXPECT_FALSE(aP.Cadrage(Inf, Sup, UV, aStep, 1));
  EXPECT_NEAR(UV(1), 0.2 - 0.1 * std::sqrt(0.5), 1e-15);
  EXPECT_NEAR(UV(2), 0.3 - 0.1 * std::sqrt(0.5), 1e-15);

  // Beyond both lower bounds: U = 0 comes first, after 0.2 sqrt 2.
  aStep = 1.0;
  EXPECT_TRUE(aP.Cadrage(Inf, Sup, UV, aStep, 1));
  EXPECT_NEAR(aStep, 0.2 * std::sqrt(2.0), 1e-15);
  EXPECT_EQ(UV(1), 0.0);
  EXPECT_NEAR(UV(2), 0.1, 1e-15);
  EXPECT_EQ(Sup(1), 0.0);
  EXPECT_EQ(Inf(2), 0.0);
  EXPECT_EQ(Sup(2), 1.0);

  // Backwards beyond the upper V bound only.
  Sup(1) = 1;
  aStep  = 1.0;
  EXPECT_TRUE(aP.Cadrage(Inf, Sup, UV, aStep, -1));
  EXPECT_NEAR(aStep, 0.7 * std::sqrt(2.0), 1e-15);
  EXPECT_EQ(UV(2), 1.0);
  EXPECT_NEAR(UV(1), 0.9, 1e-15);
  EXPECT_EQ(Inf(2), 1.0);
}

TEST(IntPatch_TheIWalkingTest, DeflectionTestVerdicts)
{
  // The circle u^2 + v^2 = 1/2 of the paraboloid cut by z = 1/2, previous
  // point at angle 0 going along +v.
  const Handle(Adaptor3d_HSurface) S = paraboloid();
  const IntSurf_Quadric            Q = horizontalPlane(0.5);
  IntPatch_TheSurfFunction         F(S, Q);
  Probe                            aP;
  aP.SetDomain(-1, 1, -1, 1);
  const double r = std::sqrt(0.5);
  math_Vector  UV(1, 2), Fv(1, 1);
  math_Matrix  D(1, 1, 1, 2);
  // The function's own orientation of the circle: +-1 along +v at angle 0.
  UV(1) = r;
  UV(2) = 0;
  F.Values(UV, Fv, D);
  const double o = F.TangentDirection2d().Y() > 0 ? 1.0 : -1.0;
  aP.SetPrevious(gp_Pnt(r, 0, 0.5), r, 0, gp_Vec(0, o, 0), gp_Vec2d(0, o));
  auto at = [&](const double t) {
    UV(1) = r * std::cos(o * t);
    UV(2) = r * std::sin(o * t);
    F.Values(UV, Fv, D);
  };
  int    aDiv  = 0;
  double aStep = 0.1;

  // A repeated point (within epsilon = 1e-3) after a halving: stop on the
  // previous point.
  at(1e-4);
  EXPECT_EQ(aP.TestDeflection(F, Standard_False, UV, IntWalk_StepTooLarge, aDiv, aStep, 1),
            IntWalk_StopAtPreviousPoint);

  // A small turn t is accepted; its sag is far below the deflection, so the
  // next step is 1.5 times the move, measured along the new direction
  // (-sin t, cos t): min(1.5 r (1 - cos t) / sin t, 1.5 r sin t / cos t).
  const double t = 0.05;
  at(t);
  aStep = 0.05 * r;
  EXPECT_EQ(aP.TestDeflection(F, Standard_False, UV, IntWalk_StepOK, aDiv, aStep, 1), IntWalk_StepOK);
  EXPECT_NEAR(aStep, 1.5 * r * std::tan(t / 2), 1e-12);

  // A chord turned by more than about 8 degrees halves the step (verdict 0
  // while the halved step stays above the tolerances).
  at(0.6);
  aStep = 0.4;
  EXPECT_EQ(aP.TestDeflection(F, Standard_False, UV, IntWalk_StepOK, aDiv, aStep, 1), IntWalk_StepTooLarge);
  EXPECT_EQ(aStep, 0.2);
  // Going backwards against the marching sign also halves.
  at(0.05);
  aStep = 0.1;
  EXPECT_EQ(aP.TestDeflection(F, Standard_False, UV, IntWalk_StepOK, aDiv, aStep, -1), IntWalk_StepTooLarge);
}

TEST(IntPatch_TheIWalkingTest, MakeWalkingPointCases)
{
  const Handle(Adaptor3d_HSurface) S = paraboloid();
  const IntSurf_Quadric            Q = horizontalPlane(0.5);
  IntPatch_TheSurfFunction         F(S, Q);
  Probe                            aP;
  IntSurf_PntOn2S                  P;
  aP.MakeWalkingPoint(11, 0.5, 0.25, F, P);
  EXPECT_TRUE(P.Value().IsEqual(gp_Pnt(0.5, 0.25, 0.3125), 1e-14));
  double u, v;
  P.ParametersOnS2(u, v);
  EXPECT_EQ(u, 0.5);
  EXPECT_EQ(v, 0.25);
  // Case 2 takes the function's current point as it stands.
  aP.MakeWalkingPoint(2, 0.0, 0.0, F, P);
  EXPECT_TRUE(P.Value().IsEqual(gp_Pnt(0.5, 0.25, 0.3125), 1e-14));
  EXPECT_THROW(aP.MakeWalkingPoint(3, 0.0, 0.0, F, P), Standard_ConstructionError);
}

TEST(IntPatch_TheIWalkingTest, ReopenedLineStoppingOnATangentPassingPointHasATangentEnd)
{
  // From the interior point (1/2, 0) of v = 0 the first half runs to the
  // frame u = 1; the line is reopened and its second half runs into the
  // region u <= 0 where the surfaces touch, crossing the tangent passing
  // point (0, 0) on the way.  The line ends there, on that path point, and
  // its end is a tangent end (the reader takes no direction from a tangent
  // path point).
  const Handle(Adaptor3d_HSurface) S = halfTouchingPatch();
  EXPECT_NEAR(S->Value(0.5, 0.3).Z(), 0.25 * 0.3 + 0.09, 1e-14);
  EXPECT_NEAR(S->Value(-0.5, 0.3).Z(), 0.09, 1e-14);
  const IntSurf_Quadric    Q = horizontalPlane(0.0);
  IntPatch_TheSurfFunction F(Q);
  F.SetTolerance(1e-7);

  IntSurf_SequenceOfPathPoint aPP;
  IntSurf_PathPoint           aTouch(gp_Pnt(0, 0, 0), 0.0, 0.0);
  aTouch.SetPassing(Standard_True);
  aTouch.SetTangency(Standard_True);
  aPP.Append(aTouch);
  IntSurf_SequenceOfInteriorPoint aIn;
  aIn.Append(interiorPoint(F, S, 0.5, 0.0));

  IntPatch_TheIWalking aW(1e-6, 0.01, 0.1);
  aW.Perform(aPP, aIn, F, S);
  ASSERT_EQ(aW.NbLines(), 1);
  const Handle(IntPatch_TheIWLineOfTheIWalking)& L = aW.Value(1);
  EXPECT_FALSE(L->IsClosed());
  EXPECT_FALSE(L->HasFirstPoint());
  ASSERT_TRUE(L->HasLastPoint());
  EXPECT_EQ(L->LastPointIndex(), 1);
  EXPECT_TRUE(L->IsEndTangent());
  EXPECT_FALSE(L->IsStartTangent());
  double u, v;
  L->Value(1).ParametersOnS2(u, v);
  EXPECT_NEAR(u, 1.0, 1e-12);
  L->Value(L->NbPoints()).ParametersOnS2(u, v);
  EXPECT_EQ(u, 0.0);
  EXPECT_EQ(v, 0.0);
  for (int k = 1; k <= L->NbPoints(); ++k)
  {
    L->Value(k).ParametersOnS2(u, v);
    EXPECT_NEAR(v, 0.0, 1e-7);
    EXPECT_NEAR(L->Value(k).Value().Distance(gp_Pnt(u, v, 0)), 0.0, 1e-7);
  }
}

TEST(IntPatch_TheIWalkingTest, EveryStepHoldsTheDeflection)
{
  // Loops u^2 + v^2 = r2 from interior points at several angles, and the
  // four arcs of u^2 + v^2 = 3/2 between path points on the sides: every
  // chord, the first and the one that closes or ends the line included,
  // within the deflection of the circle.
  const Handle(Adaptor3d_HSurface) S = paraboloid();
  for (const double aDefl : {1e-3, 3e-4})
  {
    for (const double r2 : {0.25, 0.5, 0.8})
      for (const double a0 : {0.0, 0.3, M_PI_4, 2.0})
      {
        SCOPED_TRACE(testing::Message() << "deflection " << aDefl << ", loop r2 = " << r2 << " from " << a0);
        const IntSurf_Quadric    Q = horizontalPlane(r2);
        IntPatch_TheSurfFunction F(Q);
        F.SetTolerance(1e-7);
        const double                    r = std::sqrt(r2);
        IntSurf_SequenceOfInteriorPoint aIn;
        aIn.Append(interiorPoint(F, S, r * std::cos(a0), r * std::sin(a0)));
        IntPatch_TheIWalking aW(1e-7, aDefl, 0.05);
        aW.Perform(IntSurf_SequenceOfPathPoint(), aIn, F, S);
        ASSERT_EQ(aW.NbLines(), 1);
        expectOnCircle(aW.Value(1), r2, false, aDefl);
      }
    SCOPED_TRACE(testing::Message() << "deflection " << aDefl << ", arcs r2 = 3/2");
    const IntSurf_Quadric    Q = horizontalPlane(1.5);
    IntPatch_TheSurfFunction F(Q);
    F.SetTolerance(1e-7);
    const double                R = std::sqrt(1.5), t0 = std::atan(std::sqrt(0.5));
    IntSurf_SequenceOfPathPoint aPP;
    for (int q = 0; q < 4; ++q)
      for (const double t : {q * M_PI_2 + t0, q * M_PI_2 + M_PI_2 - t0})
        aPP.Append(pathPoint(S, R * std::cos(t), R * std::sin(t), gp_Vec2d(-std::sin(t), std::cos(t))));
    IntPatch_TheIWalking aW(1e-7, aDefl, 0.05);
    aW.Perform(aPP, IntSurf_SequenceOfInteriorPoint(), F, S);
    ASSERT_EQ(aW.NbLines(), 8);
    for (int i = 1; i <= 8; ++i)
      expectOnCircle(aW.Value(i), 1.5, false, aDefl);
  }
}
