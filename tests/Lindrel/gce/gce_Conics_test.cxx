// Ellipse, hyperbola and parabola value makers, 3D and 2D.

#include <gce_MakeElips.hxx>
#include <gce_MakeElips2d.hxx>
#include <gce_MakeHypr.hxx>
#include <gce_MakeHypr2d.hxx>
#include <gce_MakeParab.hxx>
#include <gce_MakeParab2d.hxx>

#include <ElCLib.hxx>
#include <Standard_ConstructionError.hxx>
#include <StdFail_NotDone.hxx>
#include <gp_Lin2d.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace
{
constexpr double THE_TOL = 1e-12;

void expectPnt(const gp_Pnt& theP, double theX, double theY, double theZ)
{
  EXPECT_NEAR(theP.X(), theX, THE_TOL);
  EXPECT_NEAR(theP.Y(), theY, THE_TOL);
  EXPECT_NEAR(theP.Z(), theZ, THE_TOL);
}

void expectDir(const gp_Dir& theD, double theX, double theY, double theZ)
{
  expectPnt(gp_Pnt(theD.XYZ()), theX, theY, theZ);
}

void expectPnt2d(const gp_Pnt2d& theP, double theX, double theY)
{
  EXPECT_NEAR(theP.X(), theX, THE_TOL);
  EXPECT_NEAR(theP.Y(), theY, THE_TOL);
}

void expectDir2d(const gp_Dir2d& theD, double theX, double theY)
{
  expectPnt2d(gp_Pnt2d(theD.XY()), theX, theY);
}

// Every result accessor of a failed maker raises StdFail_NotDone with an
// empty message.
template <class Maker, class T>
void expectNotDone(const Maker& theMaker, gce_BuildStatus theStatus)
{
  EXPECT_FALSE(theMaker.IsDone());
  EXPECT_EQ(theMaker.Status(), theStatus);
  auto expectRaise = [](auto&& theCall) {
    try
    {
      theCall();
      ADD_FAILURE() << "no exception";
    }
    catch (const StdFail_NotDone& anExc)
    {
      ASSERT_NE(anExc.GetMessageString(), nullptr);
      EXPECT_STREQ(anExc.GetMessageString(), "");
    }
  };
  expectRaise([&] { (void)theMaker.Value(); });
  expectRaise([&] { (void)theMaker.Operator(); });
  expectRaise([&] { T aCopy = theMaker; (void)aCopy; });
}

struct RadiiCase
{
  double          Major;
  double          Minor;
  gce_BuildStatus Status;
};
} // namespace

TEST(gce_MakeElips, RadiiAreTestedInOrder)
{
  const RadiiCase aCases[] = {
    {1.0, 2.0, gce_RadiiOutOfOrder},   // major below minor
    {2.0, -1.0, gce_RadiusBelowZero},  // negative minor
    {-1.0, -2.0, gce_RadiusBelowZero}, // both negative, in order
    {-1.0, 2.0, gce_RadiiOutOfOrder},  // the order test comes first
    {2.0, 2.0, gce_Built},             // circle-shaped
    {3.0, 0.0, gce_Built},             // flat
  };
  const gp_Ax2 anA2(gp_Pnt(1, 2, 3), gp_Dir(0, 1, 0), gp_Dir(0, 0, 1));
  for (const RadiiCase& aCase : aCases)
  {
    SCOPED_TRACE(testing::Message() << aCase.Major << " " << aCase.Minor);
    const gce_MakeElips aMaker(anA2, aCase.Major, aCase.Minor);
    EXPECT_EQ(aMaker.Status(), aCase.Status);
    if (aCase.Status == gce_Built)
    {
      EXPECT_EQ(aMaker.Value().MajorRadius(), aCase.Major);
      EXPECT_EQ(aMaker.Value().MinorRadius(), aCase.Minor);
      expectPnt(aMaker.Value().Location(), 1, 2, 3);
      expectDir(aMaker.Value().Position().XDirection(), 0, 0, 1);
    }
    else
      expectNotDone<gce_MakeElips, gp_Elips>(aMaker, aCase.Status);
  }
}

TEST(gce_MakeElips, FromThreePointsSpansThePlaneTowardsS2)
{
  const gp_Pnt anO(0, 0, 0);
  {
    const gce_MakeElips aMaker(gp_Pnt(2, 0, 0), gp_Pnt(0, 1, 0), anO);
    ASSERT_TRUE(aMaker.IsDone());
    const gp_Elips& anE = aMaker.Value();
    EXPECT_NEAR(anE.MajorRadius(), 2.0, THE_TOL);
    EXPECT_NEAR(anE.MinorRadius(), 1.0, THE_TOL);
    expectDir(anE.Position().XDirection(), 1, 0, 0);
    expectDir(anE.Axis().Direction(), 0, 0, 1);
    // A copy carries the status and the result.
    const gce_MakeElips aCopy(aMaker);
    EXPECT_TRUE(aCopy.IsDone());
    EXPECT_EQ(aCopy.Value().MajorRadius(), anE.MajorRadius());
    EXPECT_EQ(&aMaker.Value(), &aMaker.Operator());
  }
  // S2 below the major axis turns the normal over.
  expectDir(gce_MakeElips(gp_Pnt(2, 0, 0), gp_Pnt(0, -1, 0), anO).Value().Axis().Direction(), 0, 0, -1);
  // The minor radius is the distance of S2 from the major axis, not from the centre.
  EXPECT_NEAR(gce_MakeElips(gp_Pnt(2, 0, 0), gp_Pnt(5, 1, 0), anO).Value().MinorRadius(), 1.0, THE_TOL);

  // A tilted plane: orthonormal U, V; S1 = C + 3U, S2 = C + 1.5U + 2V.
  const gp_XYZ  aU(2.0 / 3.0, 2.0 / 3.0, 1.0 / 3.0);
  const gp_XYZ  aV(-1.0 / std::sqrt(2.0), 1.0 / std::sqrt(2.0), 0.0);
  const gp_Pnt  aC(1, -2, 4);
  const gp_Pnt  aS1(aC.XYZ() + 3.0 * aU);
  const gp_Pnt  aS2(aC.XYZ() + 1.5 * aU + 2.0 * aV);
  const gp_Elips anE = gce_MakeElips(aS1, aS2, aC);
  EXPECT_NEAR(anE.MajorRadius(), 3.0, THE_TOL);
  EXPECT_NEAR(anE.MinorRadius(), 2.0, THE_TOL);
  expectDir(anE.Position().YDirection(), aV.X(), aV.Y(), aV.Z());
  const gp_XYZ aN = aU.Crossed(aV);
  expectDir(anE.Axis().Direction(), aN.X(), aN.Y(), aN.Z());
  // S1 is the point of parameter 0; the co-vertex is C + 2V.
  expectPnt(ElCLib::Value(0.0, anE), aS1.X(), aS1.Y(), aS1.Z());
  const gp_Pnt aCoVertex(aC.XYZ() + 2.0 * aV);
  expectPnt(ElCLib::Value(M_PI / 2.0, anE), aCoVertex.X(), aCoVertex.Y(), aCoVertex.Z());
}

TEST(gce_MakeElips, DegenerateThreePoints)
{
  const gp_Pnt anO(0, 0, 0);
  // S1 at the centre.
  expectNotDone<gce_MakeElips, gp_Elips>(gce_MakeElips(anO, gp_Pnt(0, 1, 0), anO), gce_AxisUndefined);
  // S2 on the major axis, and S2 farther from it than the major radius.
  expectNotDone<gce_MakeElips, gp_Elips>(gce_MakeElips(gp_Pnt(2, 0, 0), gp_Pnt(1, 0, 0), anO), gce_AxesOutOfOrder);
  expectNotDone<gce_MakeElips, gp_Elips>(gce_MakeElips(gp_Pnt(2, 0, 0), gp_Pnt(0, 3, 0), anO), gce_AxesOutOfOrder);
  // S2 at the centre lies on the major axis too.
  expectNotDone<gce_MakeElips, gp_Elips>(gce_MakeElips(gp_Pnt(2, 0, 0), anO, anO), gce_AxesOutOfOrder);
}

TEST(gce_MakeElips2d, RadiiTestMajorThenOrder)
{
  const gp_Ax2d  anAxis(gp_Pnt2d(1, 1), gp_Dir2d(1, 0));
  const gp_Ax22d anA(gp_Pnt2d(1, 1), gp_Dir2d(0, 1), gp_Dir2d(-1, 0));
  const RadiiCase aCases[] = {
    {-1.0, -2.0, gce_RadiusBelowZero},
    {-1.0, 2.0, gce_RadiusBelowZero}, // unlike 3D, the sign test comes first
    {1.0, 2.0, gce_RadiiOutOfOrder},
    {2.0, 2.0, gce_Built},
  };
  for (const RadiiCase& aCase : aCases)
  {
    SCOPED_TRACE(testing::Message() << aCase.Major << " " << aCase.Minor);
    EXPECT_EQ(gce_MakeElips2d(anAxis, aCase.Major, aCase.Minor).Status(), aCase.Status);
    EXPECT_EQ(gce_MakeElips2d(anA, aCase.Major, aCase.Minor).Status(), aCase.Status);
  }
  // A negative minor radius passes both tests and the ellipse refuses it.
  EXPECT_THROW(gce_MakeElips2d(anAxis, 2.0, -1.0), Standard_ConstructionError);
  EXPECT_THROW(gce_MakeElips2d(anA, 2.0, -1.0), Standard_ConstructionError);

  // Sense false: clockwise, Y = -(0, 1) for X = (1, 0).
  const gp_Elips2d anE = gce_MakeElips2d(anAxis, 3.0, 2.0, Standard_False);
  EXPECT_FALSE(anE.IsDirect());
  expectDir2d(anE.Position().YDirection(), 0, -1);
  EXPECT_EQ(anE.MajorRadius(), 3.0);
  const gp_Elips2d anE2 = gce_MakeElips2d(anA, 3.0, 2.0);
  expectDir2d(anE2.Position().XDirection(), 0, 1);
  EXPECT_TRUE(anE2.IsDirect());
}

TEST(gce_MakeElips2d, FromThreePoints)
{
  const gp_Pnt2d anO(0, 0);
  // S2 below the major axis gives a clockwise ellipse.
  const gp_Elips2d anE = gce_MakeElips2d(gp_Pnt2d(2, 0), gp_Pnt2d(1, -1), anO);
  EXPECT_NEAR(anE.MajorRadius(), 2.0, THE_TOL);
  EXPECT_NEAR(anE.MinorRadius(), 1.0, THE_TOL);
  expectDir2d(anE.Position().XDirection(), 1, 0);
  expectDir2d(anE.Position().YDirection(), 0, -1);
  expectPnt2d(ElCLib::Value(M_PI / 2.0, anE), 0, -1);

  // S2 on the major axis, then farther from it than the major radius.
  expectNotDone<gce_MakeElips2d, gp_Elips2d>(gce_MakeElips2d(gp_Pnt2d(2, 0), gp_Pnt2d(-3, 0), anO),
                                             gce_AxisUndefined);
  expectNotDone<gce_MakeElips2d, gp_Elips2d>(gce_MakeElips2d(gp_Pnt2d(2, 0), gp_Pnt2d(0, 3), anO),
                                             gce_AxesOutOfOrder);
  // Coincident points reach the direction constructor.
  EXPECT_THROW(gce_MakeElips2d(anO, gp_Pnt2d(0, 1), anO), Standard_ConstructionError);
  EXPECT_THROW(gce_MakeElips2d(gp_Pnt2d(2, 0), anO, anO), Standard_ConstructionError);
}

TEST(gce_MakeHypr, RadiiAndPoints)
{
  const gp_Ax2    anA2;
  const RadiiCase aCases[] = {
    {1.0, 2.0, gce_RadiiOutOfOrder},
    {-1.0, -2.0, gce_RadiusBelowZero},
    {3.0, 3.0, gce_Built},
  };
  for (const RadiiCase& aCase : aCases)
    EXPECT_EQ(gce_MakeHypr(anA2, aCase.Major, aCase.Minor).Status(), aCase.Status);
  EXPECT_THROW(gce_MakeHypr(anA2, 2.0, -1.0), Standard_ConstructionError);

  const gp_Pnt anO(0, 0, 0);
  const gp_Hypr aH = gce_MakeHypr(gp_Pnt(3, 0, 0), gp_Pnt(1, 2, 0), anO);
  EXPECT_NEAR(aH.MajorRadius(), 3.0, THE_TOL);
  EXPECT_NEAR(aH.MinorRadius(), 2.0, THE_TOL);
  expectDir(aH.Axis().Direction(), 0, 0, 1);
  expectPnt(ElCLib::Value(0.0, aH), 3, 0, 0);
  // At parameter 1 the point is (3 cosh 1, 2 sinh 1, 0).
  expectPnt(ElCLib::Value(1.0, aH), 3.0 * std::cosh(1.0), 2.0 * std::sinh(1.0), 0);

  expectNotDone<gce_MakeHypr, gp_Hypr>(gce_MakeHypr(gp_Pnt(3, 0, 0), gp_Pnt(0, 4, 0), anO), gce_AxesOutOfOrder);
  // No test stands before the directions: coincident or aligned points raise.
  EXPECT_THROW(gce_MakeHypr(anO, gp_Pnt(0, 1, 0), anO), Standard_ConstructionError);
  EXPECT_THROW(gce_MakeHypr(gp_Pnt(3, 0, 0), anO, anO), Standard_ConstructionError);
  EXPECT_THROW(gce_MakeHypr(gp_Pnt(3, 0, 0), gp_Pnt(-1, 0, 0), anO), Standard_ConstructionError);
}

TEST(gce_MakeHypr2d, AcceptsMinorAboveMajor)
{
  const gp_Ax2d  anAxis(gp_Pnt2d(0, 0), gp_Dir2d(0, 1));
  const gp_Ax22d anA;
  const RadiiCase aCases[] = {
    {1.0, 2.0, gce_Built}, // refused in 3D
    {-1.0, 2.0, gce_RadiusBelowZero},
    {2.0, -1.0, gce_RadiusBelowZero},
    {0.0, 0.0, gce_Built},
  };
  for (const RadiiCase& aCase : aCases)
  {
    EXPECT_EQ(gce_MakeHypr2d(anAxis, aCase.Major, aCase.Minor).Status(), aCase.Status);
    EXPECT_EQ(gce_MakeHypr2d(anA, aCase.Major, aCase.Minor).Status(), aCase.Status);
  }
  const gp_Hypr2d aH = gce_MakeHypr2d(anAxis, 1.0, 2.0, Standard_False);
  expectDir2d(aH.Position().YDirection(), 1, 0); // clockwise from +Y

  const gp_Pnt2d anO(1, 1);
  const gp_Hypr2d aP = gce_MakeHypr2d(gp_Pnt2d(3, 1), gp_Pnt2d(0, 2), anO);
  EXPECT_NEAR(aP.MajorRadius(), 2.0, THE_TOL);
  EXPECT_NEAR(aP.MinorRadius(), 1.0, THE_TOL);
  expectDir2d(aP.Position().YDirection(), 0, 1);
  // S2 on the major axis: minor radius 0, built.
  const gce_MakeHypr2d aFlat(gp_Pnt2d(3, 1), gp_Pnt2d(-4, 1), anO);
  ASSERT_TRUE(aFlat.IsDone());
  EXPECT_EQ(aFlat.Value().MinorRadius(), 0.0);
  expectNotDone<gce_MakeHypr2d, gp_Hypr2d>(gce_MakeHypr2d(gp_Pnt2d(3, 1), gp_Pnt2d(1, 4), anO),
                                           gce_AxesOutOfOrder);
  EXPECT_THROW(gce_MakeHypr2d(anO, gp_Pnt2d(1, 4), anO), Standard_ConstructionError);
}

TEST(gce_MakeParab, FocalAndDirectrix)
{
  const gp_Ax2 anA2;
  expectNotDone<gce_MakeParab, gp_Parab>(gce_MakeParab(anA2, -1.0), gce_FocalBelowZero);
  const gce_MakeParab aZero(anA2, 0.0);
  ASSERT_TRUE(aZero.IsDone());
  EXPECT_EQ(aZero.Value().Focal(), 0.0);

  // Directrix the Y axis, focus (4, 0, 0): focal length 2, apex (2, 0, 0),
  // opening along +X.  Every point is as far from the focus as from the
  // directrix.
  const gp_Pnt   aF(4, 0, 0);
  const gp_Parab aP = gce_MakeParab(gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 1, 0)), aF);
  EXPECT_NEAR(aP.Focal(), 2.0, THE_TOL);
  expectPnt(aP.Location(), 2, 0, 0);
  expectDir(aP.Position().XDirection(), 1, 0, 0);
  for (double aU : {-3.0, 0.5, 7.0})
  {
    const gp_Pnt aQ = ElCLib::Value(aU, aP);
    EXPECT_NEAR(aQ.Distance(aF), std::hypot(aQ.X(), aQ.Z()), 1e-11) << aU;
  }
  EXPECT_THROW(gce_MakeParab(gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 1, 0)), gp_Pnt(0, 5, 0)),
               Standard_ConstructionError);
}

TEST(gce_MakeParab2d, AllConstructors)
{
  // Focus and apex.
  const gp_Parab2d aP = gce_MakeParab2d(gp_Pnt2d(2, 0), gp_Pnt2d(0, 0));
  expectPnt2d(aP.Location(), 0, 0);
  EXPECT_NEAR(aP.Focal(), 2.0, THE_TOL);
  expectDir2d(aP.Position().XDirection(), 1, 0);
  expectNotDone<gce_MakeParab2d, gp_Parab2d>(gce_MakeParab2d(gp_Pnt2d(1, 1), gp_Pnt2d(1, 1)), gce_AxisUndefined);

  // Apex (1, 1), focus 5 away along (0.6, 0.8), clockwise.
  const gp_Parab2d aTilted = gce_MakeParab2d(gp_Pnt2d(4, 5), gp_Pnt2d(1, 1), Standard_False);
  EXPECT_NEAR(aTilted.Focal(), 5.0, THE_TOL);
  expectDir2d(aTilted.Position().XDirection(), 0.6, 0.8);
  expectDir2d(aTilted.Position().YDirection(), 0.8, -0.6);

  // Axis or frame and a focal length.
  const gp_Ax2d anAxis(gp_Pnt2d(0, 0), gp_Dir2d(0, 1));
  expectNotDone<gce_MakeParab2d, gp_Parab2d>(gce_MakeParab2d(anAxis, -1.0), gce_FocalBelowZero);
  expectNotDone<gce_MakeParab2d, gp_Parab2d>(gce_MakeParab2d(gp_Ax22d(), -1.0), gce_FocalBelowZero);
  EXPECT_TRUE(gce_MakeParab2d(anAxis, 0.0).IsDone());
  EXPECT_NEAR(gce_MakeParab2d(gp_Ax22d(), 3.0).Value().Focal(), 3.0, THE_TOL);

  // Directrix x = 0 (along +Y) and focus (2, 0): focal length 1, apex (1, 0);
  // the points are equidistant from focus and directrix.
  const gp_Pnt2d   aF(2, 0);
  const gp_Parab2d aD = gce_MakeParab2d(anAxis, aF);
  EXPECT_NEAR(aD.Focal(), 1.0, THE_TOL);
  expectPnt2d(aD.Location(), 1, 0);
  const gp_Parab2d aD22 = gce_MakeParab2d(gp_Ax22d(gp_Pnt2d(0, 0), gp_Dir2d(0, 1), gp_Dir2d(-1, 0)), aF);
  for (const gp_Parab2d& aPar : {aD, aD22})
    for (double aU : {-2.0, 0.25, 3.0})
    {
      const gp_Pnt2d aQ = ElCLib::Value(aU, aPar);
      EXPECT_NEAR(aQ.Distance(aF), std::fabs(aQ.X()), 1e-11) << aU;
    }
  EXPECT_THROW(gce_MakeParab2d(anAxis, gp_Pnt2d(0, 3)), Standard_ConstructionError);
}
