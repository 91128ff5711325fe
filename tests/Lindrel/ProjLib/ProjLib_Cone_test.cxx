// Generatrices and parallels of a cone: the 2D line evaluated on the cone
// gives the 3D curve at the same parameter (a generatrix of unit direction
// has unit speed in V).
#include <ProjLib_Cone.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_NoSuchObject.hxx>

#include "ProjLib_TestTools.hxx"

#include <cmath>

using ProjLib_TestTools::expectImage;

TEST(ProjLibCone, GeneratricesOfEitherHandAndSemiAngle)
{
  struct Case
  {
    double anAngle;
    bool   isDirect;
  };
  for (const Case& c : {Case{0.4, true}, Case{0.4, false}, Case{-0.3, true}, Case{-0.3, false}})
  {
    gp_Ax3 aPos(gp_Pnt(1, -1, 2), gp_Dir(0, 1, 1), gp_Dir(1, 0, 0));
    if (!c.isDirect)
      aPos.YReverse();
    const gp_Cone aCone(aPos, c.anAngle, 2.0);
    for (const double aU : {0.0, 0.5, 2.5, 4.0, 6.0})
      for (const double aSense : {1.0, -1.0})
      {
        gp_Pnt aP;
        gp_Vec aDU, aDV;
        ElSLib::ConeD1(aU, 1.5, aPos, 2.0, c.anAngle, aP, aDU, aDV);
        const gp_Lin aL(aP, gp_Dir(aSense * aDV));
        ProjLib_Cone aPr(aCone, aL);
        ASSERT_TRUE(aPr.IsDone()) << c.anAngle << " " << c.isDirect << " " << aU;
        EXPECT_NEAR(aPr.Line().Location().X(), aU, 1e-13);
        EXPECT_NEAR(aPr.Line().Location().Y(), 1.5, 1e-13);
        EXPECT_EQ(aPr.Line().Direction().Y(), aSense * (aDV.Dot(gp_Vec(aPos.Direction())) > 0 ? 1.0 : -1.0));
        expectImage(aCone, aPr.Line(), aL, -1.0, 1.0);
      }
  }
}

TEST(ProjLibCone, LinesThatAreNotGeneratrices)
{
  const gp_Cone aCone(gp::XOY(), M_PI / 6, 1.0);
  // Through the apex (0, 0, -sqrt 3) but steeper than the cone.
  const gp_Pnt aApex(0, 0, -1.0 / std::tan(M_PI / 6));
  ProjLib_Cone aP(aCone, gp_Lin(aApex, gp_Dir(0.2, 0, 1)));
  EXPECT_FALSE(aP.IsDone());
  EXPECT_EQ(aP.GetType(), GeomAbs_OtherCurve);
  EXPECT_THROW(aP.Line(), Standard_NoSuchObject);
  // Parallel to the axis: no horizontal part.
  EXPECT_THROW(ProjLib_Cone(aCone, gp_Lin(gp_Pnt(1, 0, 0), gp_Dir(0, 0, 1))), Standard_ConstructionError);
}

TEST(ProjLibCone, ParallelsOnBothNappes)
{
  const double  anA = M_PI / 5, aR = 2.0;
  const gp_Cone aCone(gp::XOY(), anA, aR);
  // Apex at v = -R / sin A.  One parallel on each side of it.
  for (const double aV : {1.0, -aR / std::sin(anA) - 1.5})
    for (const double aSense : {1.0, -1.0})
    {
      const double  aZ = aV * std::cos(anA), aRho = std::fabs(aR + aV * std::sin(anA));
      const gp_Dir  aXc(std::cos(0.8), std::sin(0.8), 0);
      const gp_Circ aC(gp_Ax2(gp_Pnt(0, 0, aZ), gp_Dir(0, 0, aSense), aXc), aRho);
      ProjLib_Cone  aP(aCone, aC);
      ASSERT_TRUE(aP.IsDone());
      // Beyond the apex the circle's start point lies on the half-plane of
      // -Xc: U0 = 0.8 + pi.
      const double aU0 = aV > 0 ? 0.8 : 0.8 + M_PI;
      EXPECT_NEAR(aP.Line().Location().X(), aU0, 1e-14);
      EXPECT_NEAR(aP.Line().Location().Y(), aV, 1e-14);
      expectImage(aCone, aP.Line(), aC);
    }
}
