// Closed-form extrema between a point and a plane, cylinder, cone, sphere
// or torus.  Expected parameters and distances are worked out in each test
// from the geometry (feet of perpendiculars, distances to circle centres),
// not from the solver.

#include <Extrema_ExtPElS.hxx>
#include <ElSLib.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_OutOfRange.hxx>
#include <gp_Ax3.hxx>
#include <gp_VectorWithNullMagnitude.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{

const gp_Ax3 THE_XYZ(gp_Pnt(0.0, 0.0, 0.0), gp_Dir(0.0, 0.0, 1.0), gp_Dir(1.0, 0.0, 0.0));

struct Expected
{
  Standard_Real U;
  Standard_Real V;
  Standard_Real SqDist;
};

// Checks the results in order against theExp; every result point must be
// the surface point at its parameters and its squared distance that of P.
template <class Surf>
void expectResults(const Extrema_ExtPElS& theExt, const gp_Pnt& P, const Surf& S,
                   const std::vector<Expected>& theExp, const Standard_Real theTol = 1.0e-12)
{
  ASSERT_TRUE(theExt.IsDone());
  ASSERT_EQ(theExt.NbExt(), static_cast<Standard_Integer>(theExp.size()));
  for (Standard_Integer i = 1; i <= theExt.NbExt(); ++i)
  {
    Standard_Real U = 0.0, V = 0.0;
    theExt.Point(i).Parameters(U, V);
    const Expected& anExp = theExp[i - 1];
    EXPECT_NEAR(U, anExp.U, theTol) << "result " << i;
    EXPECT_NEAR(V, anExp.V, theTol) << "result " << i;
    EXPECT_NEAR(theExt.SquareDistance(i), anExp.SqDist, theTol * (1.0 + anExp.SqDist)) << "result " << i;
    EXPECT_LT(theExt.Point(i).Pnt().Distance(ElSLib::Value(U, V, S)), 1.0e-12) << "result " << i;
    EXPECT_NEAR(theExt.SquareDistance(i), P.SquareDistance(theExt.Point(i).Pnt()), 1.0e-12) << "result " << i;
  }
}

} // namespace

TEST(Extrema_ExtPElS, PlaneFootAndParameters)
{
  // A tilted plane: normal n = (1, 1, 1)/sqrt 3 through (1, 0, 0), X along
  // (1, -1, 0)/sqrt 2.  The foot is P - ((P - O).n) n; U, V its coordinates.
  const gp_Dir aN(1.0, 1.0, 1.0);
  const gp_Dir aX(1.0, -1.0, 0.0);
  const gp_Pln aPln(gp_Ax3(gp_Pnt(1.0, 0.0, 0.0), aN, aX));
  const gp_Pnt P(2.0, 3.0, -1.0);
  const gp_XYZ OP(1.0, 3.0, -1.0);
  const Standard_Real h = OP.Dot(aN.XYZ());
  const gp_Dir        aY = aN.Crossed(aX);
  expectResults(Extrema_ExtPElS(P, aPln, 1.0e-7), P, aPln,
                {{OP.Dot(aX.XYZ()), OP.Dot(aY.XYZ()), h * h}});

  // A point of the plane: distance 0; Tol plays no part, even a huge one.
  const gp_Pnt anOn(1.0, 0.0, 0.0);
  expectResults(Extrema_ExtPElS(anOn, aPln, 1.0e3), anOn, aPln, {{0.0, 0.0, 0.0}});
}

TEST(Extrema_ExtPElS, CylinderNearestAndOppositePoints)
{
  const gp_Cylinder aCyl(THE_XYZ, 2.0);
  // rho = 5: distances 5 - 2 and 5 + 2 on the circle at height 5.
  const gp_Pnt        P(3.0, 4.0, 5.0);
  const Standard_Real U1 = std::atan2(4.0, 3.0);
  Extrema_ExtPElS     anExt(P, aCyl, 1.0e-7);
  expectResults(anExt, P, aCyl, {{U1, 5.0, 9.0}, {U1 + M_PI, 5.0, 49.0}});

  // The point within Tol of the axis: infinitely many extrema.  The same
  // object, done before, is now not done.
  anExt.Perform(gp_Pnt(5.0e-8, 0.0, 1.0), aCyl, 1.0e-7);
  EXPECT_FALSE(anExt.IsDone());
  EXPECT_THROW(anExt.NbExt(), StdFail_NotDone);
  EXPECT_THROW(anExt.Point(1), StdFail_NotDone);
  EXPECT_THROW(anExt.SquareDistance(1), StdFail_NotDone);
}

TEST(Extrema_ExtPElS, CylinderAngleNormalisation)
{
  const gp_Cylinder   aCyl(THE_XYZ, 1.0);
  const Standard_Real aTol = 1.0e-7;
  struct Case
  {
    gp_Pnt        P;
    Standard_Real U1, U2;
  };
  const Case aCases[] = {
    // A raw angle below the angular epsilon is exactly 0, so U2 is exactly pi.
    {gp_Pnt(3.0, -1.0e-17, 0.0), 0.0, M_PI},
    // A raw angle in (-Tol, 0) ends at 0 rather than just below 2 pi; its
    // partner was taken before and stays pi - 1e-8.
    {gp_Pnt(1.0, -1.0e-8, 0.0), 0.0, M_PI - 1.0e-8},
    // A raw angle of exactly pi.
    {gp_Pnt(-3.0, 0.0, 0.0), M_PI, 2.0 * M_PI},
    // A negative raw angle beyond Tol goes up by 2 pi.
    {gp_Pnt(0.0, -2.0, 0.0), 1.5 * M_PI, M_PI / 2.0},
  };
  for (const Case& aCase : aCases)
  {
    const Extrema_ExtPElS anExt(aCase.P, aCyl, aTol);
    ASSERT_TRUE(anExt.IsDone());
    Standard_Real U = 0.0, V = 0.0;
    anExt.Point(1).Parameters(U, V);
    EXPECT_NEAR(U, aCase.U1, 1.0e-15) << aCase.P.X() << " " << aCase.P.Y();
    anExt.Point(2).Parameters(U, V);
    EXPECT_NEAR(U, aCase.U2, 1.0e-15) << aCase.P.X() << " " << aCase.P.Y();
  }
  // The exact values asked for by the first and third cases.
  Standard_Real U = 0.0, V = 0.0;
  Extrema_ExtPElS(aCases[0].P, aCyl, aTol).Point(2).Parameters(U, V);
  EXPECT_EQ(U, M_PI);
  Extrema_ExtPElS(aCases[2].P, aCyl, aTol).Point(2).Parameters(U, V);
  EXPECT_EQ(U, 2.0 * M_PI);
}

TEST(Extrema_ExtPElS, LeftHandedFrameMeasuresUFromYOfTheFrame)
{
  // Y of the frame is -Y of space: the point (0, 3) lies at U = 3 pi / 2.
  gp_Ax3 aPos = THE_XYZ;
  aPos.YReverse();
  const gp_Cylinder aCyl(aPos, 1.0);
  const gp_Pnt      P(0.0, 3.0, 2.0);
  expectResults(Extrema_ExtPElS(P, aCyl, 1.0e-7), P, aCyl, {{1.5 * M_PI, 2.0, 4.0}, {M_PI / 2.0, 2.0, 16.0}});
}

TEST(Extrema_ExtPElS, SphereGeneralPointAndAxis)
{
  const gp_Sphere aSph(THE_XYZ, 1.0);
  // |OP| = 5; latitude asin(4/5) on the meridian at pi/2.
  const gp_Pnt        P(0.0, 3.0, 4.0);
  const Standard_Real V = std::asin(0.8);
  expectResults(Extrema_ExtPElS(P, aSph, 1.0e-7), P, aSph, {{M_PI / 2.0, V, 16.0}, {1.5 * M_PI, -V, 36.0}});

  // On the axis below the centre: the south pole first, both with U = 0;
  // above it the north pole first.
  const gp_Pnt aBelow(0.0, 0.0, -3.0);
  expectResults(Extrema_ExtPElS(aBelow, aSph, 1.0e-7), aBelow, aSph,
                {{0.0, -M_PI / 2.0, 4.0}, {0.0, M_PI / 2.0, 16.0}});
  const gp_Pnt anAbove(0.0, 0.0, 0.5);
  expectResults(Extrema_ExtPElS(anAbove, aSph, 1.0e-7), anAbove, aSph,
                {{0.0, M_PI / 2.0, 0.25}, {0.0, -M_PI / 2.0, 2.25}});

  // The centre: not done.
  EXPECT_FALSE(Extrema_ExtPElS(gp_Pnt(0.0, 5.0e-8, 0.0), aSph, 1.0e-7).IsDone());
}

namespace
{
// Unit direction of the generatrix of the cone at U: ConeValue(U, V) is
// Apex + (V - Vapex) g(U).
gp_XYZ generatrix(const gp_Cone& theCone, const Standard_Real U)
{
  const gp_Ax3&       aPos = theCone.Position();
  const Standard_Real A    = theCone.SemiAngle();
  return aPos.XDirection().XYZ() * (std::sin(A) * std::cos(U)) + aPos.YDirection().XYZ() * (std::sin(A) * std::sin(U))
         + aPos.Direction().XYZ() * std::cos(A);
}

// The feet of the perpendiculars from P on the generatrices at U1 and
// U1 + pi, in that order (U2 brought back into [0, 2 pi]).
std::vector<Expected> coneFeet(const gp_Cone& theCone, const gp_Pnt& P, const Standard_Real U1)
{
  const Standard_Real R     = theCone.RefRadius();
  const Standard_Real A     = theCone.SemiAngle();
  const gp_XYZ        M     = theCone.Location().XYZ() - theCone.Position().Direction().XYZ() * (R / std::tan(A));
  const gp_XYZ        MP    = P.XYZ() - M;
  const Standard_Real Vapex = -R / std::sin(A);
  Standard_Real       U2    = U1 + M_PI;
  if (U2 > 2.0 * M_PI)
    U2 -= 2.0 * M_PI;
  std::vector<Expected> aRes;
  for (const Standard_Real U : {U1, U2})
  {
    const Standard_Real T = MP.Dot(generatrix(theCone, U));
    aRes.push_back({U, Vapex + T, MP.SquareModulus() - T * T});
  }
  return aRes;
}
} // namespace

TEST(Extrema_ExtPElS, ConeFeetOnBothGeneratrices)
{
  // Semi-angle 30 degrees, radius 1: apex (0, 0, -sqrt 3), Vapex = -2.
  const gp_Cone aCone(THE_XYZ, M_PI / 6.0, 1.0);
  // In the XZ plane: MP = (3, 0, sqrt 3); on the +X generatrix T = 3
  // (V = 1, squared distance 12 - 9), on the -X one T = 0 (the apex).
  const gp_Pnt P(3.0, 0.0, 0.0);
  expectResults(Extrema_ExtPElS(P, aCone, 1.0e-7), P, aCone, {{0.0, 1.0, 3.0}, {M_PI, -2.0, 12.0}}, 1.0e-12);

  // A general point, off every symmetry plane.
  const gp_Pnt Q(-1.0, 2.5, 0.7);
  expectResults(Extrema_ExtPElS(Q, aCone, 1.0e-7), Q, aCone, coneFeet(aCone, Q, std::atan2(2.5, -1.0)));

  // Behind the apex: U1 is the point's own meridian plus pi, both feet on
  // the nappe behind the apex (V below Vapex on result 1).
  const gp_Pnt aBehind(1.0, 1.0, -5.0);
  const std::vector<Expected> aFeet = coneFeet(aCone, aBehind, M_PI / 4.0 + M_PI);
  expectResults(Extrema_ExtPElS(aBehind, aCone, 1.0e-7), aBehind, aCone, aFeet);
  EXPECT_LT(aFeet[0].V, -2.0);
}

TEST(Extrema_ExtPElS, ConeApexAxisAndNegativeAngle)
{
  const gp_Cone aCone(THE_XYZ, M_PI / 6.0, 1.0);
  const gp_Pnt  anApex(0.0, 0.0, -std::sqrt(3.0));

  // Within Tol of the apex: one result, the apex itself.
  const gp_Pnt    aNear(anApex.X() + 3.0e-8, anApex.Y(), anApex.Z());
  Extrema_ExtPElS anExt(aNear, aCone, 1.0e-7);
  ASSERT_TRUE(anExt.IsDone());
  ASSERT_EQ(anExt.NbExt(), 1);
  Standard_Real U = 1.0, V = 0.0;
  anExt.Point(1).Parameters(U, V);
  EXPECT_EQ(U, 0.0);
  EXPECT_NEAR(V, -2.0, 1.0e-15);
  EXPECT_LT(anExt.Point(1).Pnt().Distance(anApex), 1.0e-15);
  EXPECT_NEAR(anExt.SquareDistance(1), 9.0e-16, 1.0e-20);

  // On the axis elsewhere: not done.
  anExt.Perform(gp_Pnt(0.0, 0.0, 4.0), aCone, 1.0e-7);
  EXPECT_FALSE(anExt.IsDone());

  // Apex at the origin (R = 0) with a negative semi-angle: the cone opens
  // towards -Z; result 1 is the foot on the generatrix of P's own meridian
  // half-plane.
  const gp_Cone aDown(THE_XYZ, -M_PI / 4.0, 0.0);
  const gp_Pnt  P(2.0, 0.0, -3.0);
  expectResults(Extrema_ExtPElS(P, aDown, 1.0e-7), P, aDown, coneFeet(aDown, P, 0.0));
  // That foot is (2.5, 0, -2.5), at distance sqrt(0.5) from P.
  EXPECT_NEAR(Extrema_ExtPElS(P, aDown, 1.0e-7).SquareDistance(1), 0.5, 1.0e-12);
}

TEST(Extrema_ExtPElS, TorusFourPointsInFixedOrder)
{
  const gp_Torus aTor(THE_XYZ, 3.0, 1.0);
  // P = (5, 0, 1): |P - O1| = sqrt 5 from the centre (3, 0, 0) at angle
  // atan2(1, 2); |P - O2| = sqrt 65 from (-3, 0, 0), the farthest point of
  // that circle below the plane at V2 = 2 pi - atan(1/8).
  const gp_Pnt        P(5.0, 0.0, 1.0);
  const Standard_Real V1 = std::atan2(1.0, 2.0);
  const Standard_Real V2 = 2.0 * M_PI - std::atan(1.0 / 8.0);
  const Standard_Real d1 = std::sqrt(5.0), d2 = std::sqrt(65.0);
  expectResults(Extrema_ExtPElS(P, aTor, 1.0e-7), P, aTor,
                {{0.0, V1, (d1 - 1.0) * (d1 - 1.0)},
                 {0.0, V1 + M_PI, (d1 + 1.0) * (d1 + 1.0)},
                 {M_PI, V2, (d2 + 1.0) * (d2 + 1.0)},
                 {M_PI, V2 + M_PI, (d2 - 1.0) * (d2 - 1.0)}});

  // Below the mid-plane V1 is near 2 pi and its partner beyond 2 pi.
  const gp_Pnt aLow(0.0, 3.5, -1.0);
  const Extrema_ExtPElS anExt(aLow, aTor, 1.0e-7);
  ASSERT_TRUE(anExt.IsDone());
  Standard_Real U = 0.0, V = 0.0;
  anExt.Point(2).Parameters(U, V);
  EXPECT_NEAR(U, M_PI / 2.0, 1.0e-12);
  EXPECT_NEAR(V, 3.0 * M_PI + std::atan2(-1.0, 0.5), 1.0e-12);
  EXPECT_GT(V, 2.0 * M_PI);
}

TEST(Extrema_ExtPElS, TorusDegeneratePoints)
{
  const gp_Torus aTor(THE_XYZ, 3.0, 1.0);
  // On the axis: not done.
  EXPECT_FALSE(Extrema_ExtPElS(gp_Pnt(0.0, 0.0, 2.0), aTor, 1.0e-7).IsDone());
  // Within Tol of the core circle: not done.
  EXPECT_FALSE(Extrema_ExtPElS(gp_Pnt(0.0, 3.0, 5.0e-8), aTor, 1.0e-7).IsDone());
  // 2e-4 from the core circle is far beyond Tol: four results, the nearest
  // at distance 1 - 2e-4 and the farthest of that circle at 1 + 2e-4.
  const gp_Pnt    P(3.0 + 2.0e-4, 0.0, 0.0);
  Extrema_ExtPElS anExt(P, aTor, 1.0e-7);
  ASSERT_TRUE(anExt.IsDone());
  ASSERT_EQ(anExt.NbExt(), 4);
  EXPECT_NEAR(anExt.SquareDistance(1), (1.0 - 2.0e-4) * (1.0 - 2.0e-4), 1.0e-12);
  EXPECT_NEAR(anExt.SquareDistance(2), (1.0 + 2.0e-4) * (1.0 + 2.0e-4), 1.0e-12);
}

TEST(Extrema_ExtPElS, IndexAndNullVectorErrors)
{
  const gp_Cylinder aCyl(THE_XYZ, 1.0);
  Extrema_ExtPElS   anExt(gp_Pnt(2.0, 0.0, 0.0), aCyl, 1.0e-7);
  ASSERT_TRUE(anExt.IsDone());
  EXPECT_THROW(anExt.SquareDistance(0), Standard_OutOfRange);
  EXPECT_THROW(anExt.Point(3), Standard_OutOfRange);
  EXPECT_THROW(Extrema_ExtPElS().NbExt(), StdFail_NotDone);

  // With Tol = 0 a point exactly on the axis reaches the angle with a null
  // vector; the object is then not done.
  EXPECT_THROW(anExt.Perform(gp_Pnt(0.0, 0.0, 1.0), aCyl, 0.0), gp_VectorWithNullMagnitude);
  EXPECT_FALSE(anExt.IsDone());
}
