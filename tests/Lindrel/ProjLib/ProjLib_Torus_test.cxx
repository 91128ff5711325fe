// Meridians and parallels of a torus; each 2D line evaluated on the torus
// gives the circle at the same parameter.
#include <ProjLib_Torus.hxx>
#include <gp_VectorWithNullMagnitude.hxx>

#include "ProjLib_TestTools.hxx"

#include <cmath>

using ProjLib_TestTools::expectImage;

namespace
{
gp_Torus torus(const bool theDirect)
{
  gp_Ax3 aPos(gp_Pnt(-1, 0, 2), gp_Dir(1, 0, 1), gp_Dir(0, 1, 0));
  if (!theDirect)
    aPos.YReverse();
  return gp_Torus(aPos, 5.0, 2.0);
}
} // namespace

TEST(ProjLibTorus, EquatorsAndAMeridianInClosedForm)
{
  const gp_Torus aT(gp::XOY(), 5.0, 2.0);
  // Outer equator V = 0, inner equator V = pi.
  ProjLib_Torus aOut(aT, gp_Circ(gp::XOY(), 7.0));
  ASSERT_TRUE(aOut.IsDone());
  EXPECT_NEAR(aOut.Line().Location().Y(), 0.0, 0.0);
  EXPECT_EQ(aOut.Line().Direction().X(), 1.0);
  ProjLib_Torus aIn(aT, gp_Circ(gp::XOY(), 3.0));
  EXPECT_NEAR(aIn.Line().Location().Y(), M_PI, 1e-15);
  // The meridian in the plane at angle pi/2 about the axis: U0 = pi/2.
  const gp_Circ aM(gp_Ax2(gp_Pnt(0, 5, 0), gp_Dir(-1, 0, 0), gp_Dir(0, 1, 0)), 2.0);
  ProjLib_Torus aP(aT, aM);
  EXPECT_NEAR(aP.Line().Location().X(), M_PI / 2, 1e-15);
  EXPECT_NEAR(aP.Line().Location().Y(), 0.0, 1e-15);
  expectImage(aT, aP.Line(), aM);
}

TEST(ProjLibTorus, ImagesOfMeridiansAndParallelsOnBothHands)
{
  for (const bool aDirect : {true, false})
  {
    const gp_Torus aT = torus(aDirect);
    const gp_Ax3&  aPos = aT.Position();
    const gp_Dir&  aZ   = aPos.Direction();
    for (const double aU : {0.3, 2.0, 4.0, 5.9})
      for (const double aV : {0.2, 1.8, 3.5, 5.5})
        for (const double aSense : {1.0, -1.0})
        {
          // The meridian through (aU, aV), starting there: centre O + R E,
          // in the plane of E = cos u X + sin u Y and Z, normal E ^ Z.
          const gp_Dir  aE(std::cos(aU) * aPos.XDirection().XYZ() + std::sin(aU) * aPos.YDirection().XYZ());
          const gp_Pnt  aCentre = aPos.Location().Translated(5.0 * gp_Vec(aE));
          const gp_Pnt  aP      = ElSLib::Value(aU, aV, aT);
          const gp_Dir  aN      = aE.Crossed(aZ);
          const gp_Circ aM(gp_Ax2(aCentre, aSense > 0 ? aN : aN.Reversed(), gp_Dir(gp_Vec(aCentre, aP))), 2.0);
          ProjLib_Torus aPM(aT, aM);
          ASSERT_TRUE(aPM.IsDone());
          EXPECT_NEAR(aPM.Line().Location().X(), aU, 1e-13);
          EXPECT_NEAR(aPM.Line().Location().Y(), aV, 1e-13);
          expectImage(aT, aPM.Line(), aM);

          // The parallel through that point, starting there.
          const gp_Pnt  aC = aPos.Location().Translated(2.0 * std::sin(aV) * gp_Vec(aZ));
          const gp_Circ aPa(gp_Ax2(aC, aSense > 0 ? aZ : aZ.Reversed(), gp_Dir(gp_Vec(aC, aP))),
                            5.0 + 2.0 * std::cos(aV));
          ProjLib_Torus aPP(aT, aPa);
          EXPECT_NEAR(aPP.Line().Location().X(), aU, 1e-13);
          EXPECT_NEAR(aPP.Line().Location().Y(), aV, 1e-13);
          expectImage(aT, aPP.Line(), aPa);
        }
  }
}

TEST(ProjLibTorus, MeridianCandidateOnTheAxis)
{
  const gp_Torus aT(gp::XOY(), 5.0, 2.0);
  EXPECT_THROW(ProjLib_Torus(aT, gp_Circ(gp_Ax2(gp_Pnt(0, 0, 1), gp_Dir(1, 0, 0)), 2.0)),
               gp_VectorWithNullMagnitude);
}
