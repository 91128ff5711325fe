// The step rules of the walking at their numerical limits: growth of
// steps that sit within rounding of their initial values, the restart
// from a line along which a parameter is constant, the Newton projection
// at a singular Hessian and the turn test of a common zone with repeated
// points.
#include <IntWalk_PWalking.hxx>

#include <GeomAdaptor_HSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace
{
class WalkerProbe : public IntWalk_PWalking
{
public:
  using IntWalk_PWalking::IntWalk_PWalking;
  using IntWalk_PWalking::DistanceMinimizeByExtrema;
  using IntWalk_PWalking::ExtendLineInCommonZone;
  using IntWalk_PWalking::GrowSteps;
  using IntWalk_PWalking::IsZoneTurning;

  double*       Steps() { return myStep; }
  double*       InitialSteps() { return myInitialStep; }
  double        ResoU1() const { return myResoU1; }
  void          SetLine(const Handle(IntSurf_LineOn2S)& theLine) { myLine = theLine; }
};

Handle(Adaptor3d_HSurface) unitPlane()
{
  return new GeomAdaptor_HSurface(new Geom_Plane(gp_Ax3()), 0.0, 1.0, 0.0, 1.0);
}

IntSurf_PntOn2S pointAt(const double u1, const double v1)
{
  IntSurf_PntOn2S aP;
  aP.SetValue(gp_Pnt(u1, v1, 0.0), u1, v1, u1, v1);
  return aP;
}
} // namespace

TEST(IntWalk_PWalkingStepsTest, GrowthEndsWhenTheIncreaseRoundsAway)
{
  const Handle(Adaptor3d_HSurface) aPlane = unitPlane();
  WalkerProbe                      aW(aPlane, aPlane, 1e-6, 1e-7, 1e-3, 0.05);
  // Steps one ulp below their initial values (the increase rounds away)
  // and a null step (a fraction of it is null): each growth rule ends.
  for (const bool isFull : {false, true})
  {
    for (int k = 0; k < 4; ++k)
    {
      aW.InitialSteps()[k] = 1.0;
      aW.Steps()[k]        = k == 3 ? 0.0 : std::nextafter(1.0, 0.0);
    }
    aW.GrowSteps(isFull);
    for (int k = 0; k < 3; ++k)
      EXPECT_EQ(aW.Steps()[k], std::nextafter(1.0, 0.0));
    EXPECT_EQ(aW.Steps()[3], isFull ? 0.25 : 0.0);
  }
}

TEST(IntWalk_PWalkingStepsTest, RestartKeepsStepsPositive)
{
  // The first chord runs along v: u1 and u2 are constant on it.
  const Handle(Adaptor3d_HSurface) aPlane = unitPlane();
  WalkerProbe                      aW(aPlane, aPlane, 1e-6, 1e-7, 1e-3, 0.05);
  Handle(IntSurf_LineOn2S)         aLine = new IntSurf_LineOn2S();
  aLine->Add(pointAt(0.5, 0.5));
  aLine->Add(pointAt(0.5, 0.6));
  aLine->Add(pointAt(0.5, 0.7));
  aW.SetLine(aLine);
  Standard_Boolean          isRestarted = Standard_False, isArrived = Standard_True;
  IntImp_ConstIsoparametric aCode       = IntImp_ConstU1;
  aW.RepartirOuDiviser(isRestarted, aCode, isArrived);
  EXPECT_TRUE(isRestarted);
  EXPECT_FALSE(isArrived);
  EXPECT_EQ(aW.Steps()[0], aW.ResoU1());
  EXPECT_GT(aW.Steps()[0], 0.0);
  EXPECT_NEAR(aW.Steps()[1], 0.1, 1e-15);
  EXPECT_EQ(aLine->Value(3).Value().Y(), 0.5);
}

TEST(IntWalk_PWalkingStepsTest, ProjectionStopsAtASingularHessian)
{
  // P0 on the axis of the unit cylinder: every point of a circle is at the
  // same distance, so the Hessian in u vanishes and Newton has no step.
  const Handle(Adaptor3d_HSurface) aCyl =
      new GeomAdaptor_HSurface(new Geom_CylindricalSurface(gp_Ax3(), 1.0), 0.0, 2.0 * M_PI, -2.0, 2.0);
  WalkerProbe aW(aCyl, aCyl, 1e-6, 1e-7, 1e-3, 0.05);
  double      u = 0.0, v = 0.5;
  EXPECT_FALSE(aW.DistanceMinimizeByExtrema(aCyl, gp_Pnt(0, 0, 2), u, v));
  EXPECT_EQ(u, 0.0);
  EXPECT_EQ(v, 0.5);
  // Off the axis the projection converges: (2, 0, 1) projects to u = 0, v = 1.
  u = 0.3, v = 0.5;
  EXPECT_TRUE(aW.DistanceMinimizeByExtrema(aCyl, gp_Pnt(1, 0, 1), u, v));
  EXPECT_NEAR(u, 0.0, 1e-7);
  EXPECT_NEAR(v, 1.0, 1e-7);
}

TEST(IntWalk_PWalkingStepsTest, ZoneTurnSkipsRepeatedPoints)
{
  const Handle(Adaptor3d_HSurface)      aPlane = unitPlane();
  WalkerProbe                           aW(aPlane, aPlane, 1e-6, 1e-7, 1e-3, 0.05);
  NCollection_Sequence<IntSurf_PntOn2S> aStraight, aZigzag;
  for (int i = 0; i < 5; ++i)
  {
    // Every point twice: null chords between the copies.
    aStraight.Append(pointAt(0.1 * i, 0.1 * i));
    aStraight.Append(pointAt(0.1 * i, 0.1 * i));
    aZigzag.Append(pointAt(0.1 * i, i % 2 == 0 ? 0.0 : 0.1));
    aZigzag.Append(pointAt(0.1 * i, i % 2 == 0 ? 0.0 : 0.1));
  }
  EXPECT_FALSE(aW.IsZoneTurning(aStraight, Standard_True));
  EXPECT_TRUE(aW.IsZoneTurning(aZigzag, Standard_False));
}

TEST(IntWalk_PWalkingStepsTest, NoCommonZoneAfterATransversalPoint)
{
  // Two planes crossing along the y axis: the last solved point is not a
  // tangent point, so there is no zone to extend through.
  const gp_Ax3 aAx1(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0));
  const gp_Ax3 aAx2(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0), gp_Dir(0, 1, 0));
  const Handle(Adaptor3d_HSurface) aS1 = new GeomAdaptor_HSurface(new Geom_Plane(aAx1), -1, 1, -1, 1);
  const Handle(Adaptor3d_HSurface) aS2 = new GeomAdaptor_HSurface(new Geom_Plane(aAx2), -1, 1, -1, 1);
  WalkerProbe                      aW(aS1, aS2, 1e-6, 1e-7, 1e-3, 0.05);
  TColStd_Array1OfReal             aStart(1, 4);
  aStart(1) = 0.0, aStart(2) = 0.2, aStart(3) = 0.2, aStart(4) = 0.0;
  aW.Perform(aStart);
  ASSERT_TRUE(aW.IsDone());
  const int aNb = aW.NbPoints();
  EXPECT_GT(aNb, 2);
  EXPECT_FALSE(aW.ExtendLineInCommonZone(IntImp_ConstV1, Standard_True));
  EXPECT_EQ(aW.NbPoints(), aNb);
}
