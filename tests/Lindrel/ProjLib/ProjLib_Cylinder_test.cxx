// Generatrices and parallels of a cylinder: the 2D line evaluated on the
// cylinder gives the 3D curve at the same parameter.
#include <ProjLib_Cylinder.hxx>

#include "ProjLib_TestTools.hxx"

#include <cmath>

using ProjLib_TestTools::expectImage;

namespace
{
gp_Ax3 tiltedFrame(const bool theDirect)
{
  gp_Ax3 aPos(gp_Pnt(1, 2, -1), gp_Dir(1, 1, 2), gp_Dir(1, 1, -1));
  if (!theDirect)
    aPos.YReverse();
  return aPos;
}
} // namespace

TEST(ProjLibCylinder, GeneratricesAndParallelsInClosedForm)
{
  const gp_Cylinder aCyl(gp::XOY(), 3.0);
  // Generatrix through the point at angle -pi/2: U0 = 3 pi/2.
  {
    ProjLib_Cylinder aP(aCyl, gp_Lin(gp_Pnt(0, -3, 7), gp_Dir(0, 0, 1)));
    ASSERT_TRUE(aP.IsDone());
    EXPECT_NEAR(aP.Line().Location().X(), 3 * M_PI / 2, 1e-15);
    EXPECT_NEAR(aP.Line().Location().Y(), 7.0, 1e-15);
    EXPECT_EQ(aP.Line().Direction().Y(), 1.0);
  }
  // Against the axis: direction (0, -1).
  {
    ProjLib_Cylinder aP(aCyl, gp_Lin(gp_Pnt(3, 0, 1), gp_Dir(0, 0, -1)));
    EXPECT_NEAR(aP.Line().Location().X(), 0.0, 0.0);
    EXPECT_EQ(aP.Line().Direction().Y(), -1.0);
  }
  // A parallel at height 2 whose X direction is the cylinder's Y: V = 2
  // from U0 = pi/2, the direction following the circle's sense.
  for (const double aSense : {1.0, -1.0})
  {
    ProjLib_Cylinder aP(aCyl, gp_Circ(gp_Ax2(gp_Pnt(0, 0, 2), gp_Dir(0, 0, aSense), gp_Dir(0, 1, 0)), 3.0));
    ASSERT_TRUE(aP.IsDone());
    EXPECT_FALSE(aP.IsPeriodic());
    EXPECT_NEAR(aP.Line().Location().X(), M_PI / 2, 1e-15);
    EXPECT_NEAR(aP.Line().Location().Y(), 2.0, 0.0);
    EXPECT_EQ(aP.Line().Direction().X(), aSense);
    EXPECT_EQ(aP.Line().Direction().Y(), 0.0);
  }
}

TEST(ProjLibCylinder, ImagesOnTiltedFramesOfBothHands)
{
  for (const bool aDirect : {true, false})
  {
    const gp_Cylinder aCyl(tiltedFrame(aDirect), 1.5);
    const gp_Dir&     aZ = aCyl.Position().Direction();
    for (const double aU : {0.0, 1.0, 3.0, 4.5, 6.2})
      for (const double aSense : {1.0, -1.0})
      {
        const gp_Lin     aL(ElSLib::Value(aU, -0.5, aCyl), aSense > 0 ? aZ : aZ.Reversed());
        ProjLib_Cylinder aPL(aCyl, aL);
        EXPECT_NEAR(aPL.Line().Location().X(), aU, 1e-14);
        expectImage(aCyl, aPL.Line(), aL, -2.0, 2.0);

        // The parallel through that point, starting there, either way round.
        const gp_Pnt  aC = aCyl.Location().Translated(-0.5 * gp_Vec(aZ));
        const gp_Circ aCi(gp_Ax2(aC, aSense > 0 ? aZ : aZ.Reversed(), gp_Dir(gp_Vec(aC, aL.Location()))), 1.5);
        ProjLib_Cylinder aPC(aCyl, aCi);
        expectImage(aCyl, aPC.Line(), aCi);
      }
  }
}

TEST(ProjLibCylinder, EllipsesAndOtherConicsAreNotProjected)
{
  const gp_Cylinder aCyl(gp::XOY(), 1.0);
  const gp_Elips    anE(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 1, 1), gp_Dir(1, 0, 0)), std::sqrt(2.0), 1.0);
  ProjLib_Cylinder  aP(aCyl, anE);
  EXPECT_EQ(aP.GetType(), GeomAbs_OtherCurve);
  EXPECT_FALSE(aP.IsDone());

  // After a projection that succeeded: type 7, the done flag as it was.
  aP.Project(gp_Lin(gp_Pnt(1, 0, 0), gp_Dir(0, 0, 1)));
  ASSERT_TRUE(aP.IsDone());
  aP.Project(anE);
  EXPECT_EQ(aP.GetType(), GeomAbs_OtherCurve);
  EXPECT_TRUE(aP.IsDone());
  aP.Project(gp_Parab(gp::XOY(), 1.0));
  EXPECT_EQ(aP.GetType(), GeomAbs_OtherCurve);
}
