// Line, direction and plane makers. Expected frames are worked out by hand
// from the construction rules: a parallel moves to the left of the
// direction, planes at a distance move along the normal, the normal of a
// plane through three points follows the right-hand rule.
#include <gce_MakeDir.hxx>
#include <gce_MakeDir2d.hxx>
#include <gce_MakeLin.hxx>
#include <gce_MakeLin2d.hxx>
#include <gce_MakePln.hxx>

#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax2d.hxx>
#include <gp_Ax3.hxx>
#include <gp_Dir.hxx>
#include <gp_Dir2d.hxx>
#include <gp_Lin.hxx>
#include <gp_Lin2d.hxx>
#include <gp_Pln.hxx>
#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Vec.hxx>
#include <gp_Vec2d.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// An absolute bound, about 45 rounding units at 1.0. It leaves room for one normalisation and a
// few products on coordinates of order one, and would be too tight for large coordinates.
const double THE_TOL = 1e-14;

// The three checks are non-fatal, so one call reports all the coordinates that differ. A NaN
// coordinate fails as well, because it compares false with the tolerance.
void expectXYZ(const gp_XYZ& theActual, const gp_XYZ& theExpected)
{
  EXPECT_NEAR(theActual.X(), theExpected.X(), THE_TOL);
  EXPECT_NEAR(theActual.Y(), theExpected.Y(), THE_TOL);
  EXPECT_NEAR(theActual.Z(), theExpected.Z(), THE_TOL);
}

void expectXY(const gp_XY& theActual, const gp_XY& theExpected)
{
  EXPECT_NEAR(theActual.X(), theExpected.X(), THE_TOL);
  EXPECT_NEAR(theActual.Y(), theExpected.Y(), THE_TOL);
}

// (X ^ Y) . N: +1 for a right-handed frame, -1 for a left-handed one.
double handedness(const gp_Ax3& thePos)
{
  // The axes of a frame are unit vectors at right angles, so this is +1 or -1 up to rounding; the
  // tests therefore look at its sign alone.
  return thePos.XDirection().XYZ().Crossed(thePos.YDirection().XYZ()).Dot(thePos.Direction().XYZ());
}
} // namespace

// ---- lines of space ---------------------------------------------------------

TEST(gce_MakeLin, FromAxisPointDirectionAndParallel)
{
  const gp_Ax1 anAxis(gp_Pnt(1.0, 2.0, 3.0), gp_Dir(0.0, 1.0, 0.0));
  // The maker converts to the line it built. The conversion raises StdFail_NotDone when nothing
  // was built, so a failure here would end the test with an exception.
  const gp_Lin aL1 = gce_MakeLin(anAxis);
  expectXYZ(aL1.Location().XYZ(), gp_XYZ(1.0, 2.0, 3.0));
  expectXYZ(aL1.Direction().XYZ(), gp_XYZ(0.0, 1.0, 0.0));

  const gp_Lin aL2 = gce_MakeLin(gp_Pnt(-1.0, 0.0, 4.0), gp_Dir(0.0, 0.0, -1.0));
  expectXYZ(aL2.Location().XYZ(), gp_XYZ(-1.0, 0.0, 4.0));
  expectXYZ(aL2.Direction().XYZ(), gp_XYZ(0.0, 0.0, -1.0));

  // The parallel keeps the sense of the given line.
  const gp_Lin aL3 = gce_MakeLin(aL2, gp_Pnt(5.0, 5.0, 5.0));
  // The given point itself becomes the location; it is not projected onto the old line or replaced
  // by a shifted copy of the old origin.
  expectXYZ(aL3.Location().XYZ(), gp_XYZ(5.0, 5.0, 5.0));
  expectXYZ(aL3.Direction().XYZ(), gp_XYZ(0.0, 0.0, -1.0));
}

// The first point becomes the location and the direction runs from the first point to the second,
// so swapping the arguments would change both.
TEST(gce_MakeLin, FromTwoPoints)
{
  const gce_MakeLin anX(gp_Pnt(0.0, 0.0, 0.0), gp_Pnt(1.0, 0.0, 0.0));
  ASSERT_TRUE(anX.IsDone());
  expectXYZ(anX.Value().Location().XYZ(), gp_XYZ(0.0, 0.0, 0.0));
  expectXYZ(anX.Value().Direction().XYZ(), gp_XYZ(1.0, 0.0, 0.0));

  // (1,2,3) -> (4,6,3): the 3-4-5 direction (0.6, 0.8, 0).
  const gce_MakeLin aSlant(gp_Pnt(1.0, 2.0, 3.0), gp_Pnt(4.0, 6.0, 3.0));
  // The fatal form is needed before Value(), which throws on a maker that built nothing.
  ASSERT_TRUE(aSlant.IsDone());
  expectXYZ(aSlant.Value().Location().XYZ(), gp_XYZ(1.0, 2.0, 3.0));
  expectXYZ(aSlant.Value().Direction().XYZ(), gp_XYZ(0.6, 0.8, 0.0));

  // Only the resolution separates distinct points, not a modelling tolerance.
  const gce_MakeLin aTiny(gp_Pnt(0.0, 0.0, 0.0), gp_Pnt(0.0, 0.0, 1e-200));
  // The square of 1e-200 underflows to zero in a double, so a test or a normalisation that squared
  // the raw coordinates would lose this direction. The points differ, so a line is expected.
  ASSERT_TRUE(aTiny.IsDone());
  expectXYZ(aTiny.Value().Direction().XYZ(), gp_XYZ(0.0, 0.0, 1.0));

  const gce_MakeLin aSame(gp_Pnt(1.0, 2.0, 3.0), gp_Pnt(1.0, 2.0, 3.0));
  // A failed construction does not throw; it leaves a status to read. Value() is not called here
  // because it would throw.
  EXPECT_EQ(aSame.Status(), gce_CoincidentPoints);
}

// ---- lines of the plane -----------------------------------------------------

TEST(gce_MakeLin2d, FromAxisPointDirectionAndParallelThroughPoint)
{
  gce_MakeLin2d aM1(gp_Ax2d(gp_Pnt2d(1.0, 2.0), gp_Dir2d(0.0, -1.0)));
  ASSERT_TRUE(aM1.IsDone());
  const gp_Lin2d aL1 = aM1.Value();
  expectXY(aL1.Location().XY(), gp_XY(1.0, 2.0));
  expectXY(aL1.Direction().XY(), gp_XY(0.0, -1.0));

  gce_MakeLin2d aM2(gp_Pnt2d(3.0, 4.0), gp_Dir2d(1.0, 1.0));
  // gp_Dir2d normalises (1, 1) to length one, hence sqrt(0.5) for both coordinates.
  expectXY(aM2.Operator().Direction().XY(), gp_XY(std::sqrt(0.5), std::sqrt(0.5)));

  gce_MakeLin2d aM3(aL1, gp_Pnt2d(-7.0, 0.5));
  const gp_Lin2d aL3 = aM3;
  expectXY(aL3.Location().XY(), gp_XY(-7.0, 0.5));
  // The direction comes from aL1, which points down; the new point changes the location alone.
  expectXY(aL3.Direction().XY(), gp_XY(0.0, -1.0));
}

TEST(gce_MakeLin2d, FromEquation)
{
  // 3x + 4y - 10 = 0: normal (3, 4)/5, distance 2 from the origin.
  gce_MakeLin2d aM(3.0, 4.0, -10.0);
  ASSERT_TRUE(aM.IsDone());
  const gp_Lin2d aL = aM.Value();
  // A zero dot product shows the line is at right angles to the normal (3, 4). Either sense of the
  // direction would pass, so this check does not fix the sense.
  EXPECT_NEAR(aL.Direction().XY().Dot(gp_XY(3.0, 4.0)), 0.0, THE_TOL);
  // The parameter 0 tests the location itself; the values on either side show that the line stays
  // on the equation away from it.
  for (const double t : {-3.0, 0.0, 2.5})
  {
    const gp_XY aP = aL.Location().XY() + aL.Direction().XY() * t;
    // The bound is wider than THE_TOL because the coordinates are multiplied by 3 and 4 and then
    // cancel against 10, which enlarges their rounding errors.
    EXPECT_NEAR(3.0 * aP.X() + 4.0 * aP.Y() - 10.0, 0.0, 1e-13);
  }
  // The distance is |-10| / sqrt(3 * 3 + 4 * 4) = 10 / 5 = 2.
  EXPECT_NEAR(aL.Distance(gp_Pnt2d(0.0, 0.0)), 2.0, THE_TOL);

  // No normal whatever the constant term; squares that underflow count as 0.
  const double aNoNormal[][3] = {{0.0, 0.0, 0.0}, {0.0, 0.0, 5.0}, {0.0, -0.0, -1e300}, {1e-160, 0.0, 1.0}};
  for (const auto& aCoef : aNoNormal)
  {
    // In the last row the square of 1e-160 is about 1e-320, below the smallest normal double
    // (about 2.2e-308), and is expected to count as zero. The constant term 1 or -1e300 cannot
    // rescue a missing normal.
    const gce_MakeLin2d aBad(aCoef[0], aCoef[1], aCoef[2]);
    // The coefficients go into the message because the four rows share this line and could not be
    // told apart otherwise.
    EXPECT_EQ(aBad.Status(), gce_AxisUndefined) << aCoef[0] << " " << aCoef[1] << " " << aCoef[2];
  }
}

TEST(gce_MakeLin2d, ParallelAtSignedDistanceLiesToTheLeft)
{
  // The expected location is Loc + Dist * (-Dir.Y, Dir.X), the direction turned a quarter turn
  // counter-clockwise. A negative Dist therefore lies to the right.
  struct Case
  {
    gp_Pnt2d Loc;
    gp_Dir2d Dir;
    double   Dist;
    gp_XY    Expected; // location of the parallel
  };
  // Fourth row: direction (0, 1) has its left at (-1, 0), so (1, 5) moves by 3 to (-2, 5). Fifth
  // row: the left of (1, 1) is (-1, 1) / sqrt(2), and sqrt(2) times that is (-1, 1), giving (0,
  // 2).
  const Case aCases[] = {
      {gp_Pnt2d(0.0, 0.0), gp_Dir2d(1.0, 0.0), 2.0, gp_XY(0.0, 2.0)},
      {gp_Pnt2d(0.0, 0.0), gp_Dir2d(1.0, 0.0), -2.0, gp_XY(0.0, -2.0)},
      {gp_Pnt2d(0.0, 0.0), gp_Dir2d(-1.0, 0.0), 2.0, gp_XY(0.0, -2.0)},
      {gp_Pnt2d(1.0, 5.0), gp_Dir2d(0.0, 1.0), 3.0, gp_XY(-2.0, 5.0)},
      {gp_Pnt2d(1.0, 1.0), gp_Dir2d(1.0, 1.0), std::sqrt(2.0), gp_XY(0.0, 2.0)},
      {gp_Pnt2d(4.0, 4.0), gp_Dir2d(1.0, 0.0), 0.0, gp_XY(4.0, 4.0)},
  };
  for (const Case& aCase : aCases)
  {
    gce_MakeLin2d aM(gp_Lin2d(aCase.Loc, aCase.Dir), aCase.Dist);
    // A fatal failure leaves the whole test, so the rows after it are not run.
    ASSERT_TRUE(aM.IsDone());
    const gp_Lin2d aL = aM.Value();
    expectXY(aL.Location().XY(), aCase.Expected);
    // The sense must survive a negative distance too: the sign selects a side and does not turn
    // the line round.
    expectXY(aL.Direction().XY(), aCase.Dir.XY());
  }
}

TEST(gce_MakeLin2d, FromTwoPoints)
{
  gce_MakeLin2d aM(gp_Pnt2d(1.0, 1.0), gp_Pnt2d(-2.0, 5.0));
  ASSERT_TRUE(aM.IsDone());
  const gp_Lin2d aL = aM.Value();
  expectXY(aL.Location().XY(), gp_XY(1.0, 1.0));
  // The difference of the points is (-3, 4), of length 5.
  expectXY(aL.Direction().XY(), gp_XY(-0.6, 0.8));

  const gce_MakeLin2d aSame(gp_Pnt2d(1.0, 1.0), gp_Pnt2d(1.0, 1.0));
  EXPECT_EQ(aSame.Status(), gce_CoincidentPoints);
}

// ---- directions -------------------------------------------------------------

TEST(gce_MakeDir, AllInputsAndNullVectors)
{
  // The input has length 5, so it is divided by 5; its signs are kept.
  expectXYZ(gce_MakeDir(gp_Vec(3.0, 0.0, -4.0)).Value().XYZ(), gp_XYZ(0.6, 0.0, -0.8));
  expectXYZ(gce_MakeDir(gp_XYZ(0.0, 2.0, 0.0)).Value().XYZ(), gp_XYZ(0.0, 1.0, 0.0));
  // The length is sqrt(1 + 4 + 4) = 3.
  expectXYZ(gce_MakeDir(1.0, 2.0, 2.0).Value().XYZ(), gp_XYZ(1.0 / 3.0, 2.0 / 3.0, 2.0 / 3.0));
  // The direction runs from the first point to the second: (0, 0, -3) normalised.
  expectXYZ(gce_MakeDir(gp_Pnt(1.0, 1.0, 1.0), gp_Pnt(1.0, 1.0, -2.0)).Value().XYZ(), gp_XYZ(0.0, 0.0, -1.0));

  // The vector and triple forms test a length, the three-number form the sum
  // of squares: (1e-160, 0, 0) is a direction as a triple but not as numbers.
  const gce_MakeDir aTriple(gp_XYZ(1e-160, 0.0, 0.0));
  ASSERT_TRUE(aTriple.IsDone());
  expectXYZ(aTriple.Value().XYZ(), gp_XYZ(1.0, 0.0, 0.0));
  const gce_MakeDir aVec(gp_Vec(0.0, -1e-160, 0.0));
  ASSERT_TRUE(aVec.IsDone());
  expectXYZ(aVec.Value().XYZ(), gp_XYZ(0.0, -1.0, 0.0));
  // The length 1e-160 is far above the smallest normal double, but its square, about 1e-320, is
  // below it. The same numbers thus pass one form and fail the other, so replacing one call by the
  // other changes the result for tiny input.
  EXPECT_EQ(gce_MakeDir(1e-160, 0.0, 0.0).Status(), gce_ZeroVector);

  EXPECT_EQ(gce_MakeDir(gp_Vec(0.0, 0.0, 0.0)).Status(), gce_ZeroVector);
  EXPECT_EQ(gce_MakeDir(gp_XYZ(0.0, 0.0, 0.0)).Status(), gce_ZeroVector);
  EXPECT_EQ(gce_MakeDir(0.0, 0.0, 0.0).Status(), gce_ZeroVector);
  // Two equal points have their own code, which tells this failure from a null vector passed in
  // directly.
  EXPECT_EQ(gce_MakeDir(gp_Pnt(2.0, 3.0, 4.0), gp_Pnt(2.0, 3.0, 4.0)).Status(), gce_CoincidentPoints);
}

TEST(gce_MakeDir2d, AllInputsAndNullVectors)
{
  expectXY(gce_MakeDir2d(gp_Vec2d(-3.0, 4.0)).Value().XY(), gp_XY(-0.6, 0.8));
  expectXY(gce_MakeDir2d(gp_XY(0.0, -7.0)).Value().XY(), gp_XY(0.0, -1.0));
  // A 5-12-13 triangle, so the divisor is exactly 13.
  expectXY(gce_MakeDir2d(5.0, 12.0).Value().XY(), gp_XY(5.0 / 13.0, 12.0 / 13.0));
  expectXY(gce_MakeDir2d(gp_Pnt2d(1.0, 1.0), gp_Pnt2d(0.0, 1.0)).Value().XY(), gp_XY(-1.0, 0.0));

  const gce_MakeDir2d aTiny(gp_XY(0.0, 1e-160));
  ASSERT_TRUE(aTiny.IsDone());
  expectXY(aTiny.Value().XY(), gp_XY(0.0, 1.0));
  // The same split as in space: the length test accepts (0, 1e-160), the sum of squares does not.
  EXPECT_EQ(gce_MakeDir2d(0.0, 1e-160).Status(), gce_ZeroVector);

  EXPECT_EQ(gce_MakeDir2d(gp_Vec2d(0.0, 0.0)).Status(), gce_ZeroVector);
  EXPECT_EQ(gce_MakeDir2d(gp_XY(0.0, 0.0)).Status(), gce_ZeroVector);
  EXPECT_EQ(gce_MakeDir2d(0.0, 0.0).Status(), gce_ZeroVector);
  EXPECT_EQ(gce_MakeDir2d(gp_Pnt2d(2.0, 3.0), gp_Pnt2d(2.0, 3.0)).Status(), gce_CoincidentPoints);
}

// ---- planes -----------------------------------------------------------------

TEST(gce_MakePln, FromAxesPointNormalAndAxis)
{
  // The arguments are the origin, the normal and then the X direction; Y follows from the last
  // two.
  const gp_Ax2 anA2(gp_Pnt(1.0, 2.0, 3.0), gp_Dir(0.0, 0.0, -1.0), gp_Dir(0.0, 1.0, 0.0));
  const gp_Pln aP1 = gce_MakePln(anA2);
  expectXYZ(aP1.Location().XYZ(), gp_XYZ(1.0, 2.0, 3.0));
  expectXYZ(aP1.Position().Direction().XYZ(), gp_XYZ(0.0, 0.0, -1.0));
  expectXYZ(aP1.Position().XDirection().XYZ(), gp_XYZ(0.0, 1.0, 0.0));
  // Y = N ^ X = (0,0,-1) ^ (0,1,0) = (1,0,0).
  expectXYZ(aP1.Position().YDirection().XYZ(), gp_XYZ(1.0, 0.0, 0.0));

  // A point and a normal leave the rotation of the frame within the plane open, so the test checks
  // the location and the normal and makes no claim on X or Y.
  const gp_Pln aP2 = gce_MakePln(gp_Pnt(0.0, 0.0, 5.0), gp_Dir(0.0, 1.0, 0.0));
  expectXYZ(aP2.Location().XYZ(), gp_XYZ(0.0, 0.0, 5.0));
  expectXYZ(aP2.Position().Direction().XYZ(), gp_XYZ(0.0, 1.0, 0.0));

  // The direction of the axis becomes the normal, so the axis pierces the plane x = -1 and does
  // not lie in it.
  const gp_Pln aP3 = gce_MakePln(gp_Ax1(gp_Pnt(-1.0, 0.0, 0.0), gp_Dir(1.0, 0.0, 0.0)));
  expectXYZ(aP3.Location().XYZ(), gp_XYZ(-1.0, 0.0, 0.0));
  expectXYZ(aP3.Position().Direction().XYZ(), gp_XYZ(1.0, 0.0, 0.0));
}

TEST(gce_MakePln, FromEquation)
{
  // x + 2y + 2z - 6 = 0: unit normal (1,2,2)/3, at distance 2 from the origin
  // on the side of the normal; (2,2,0) lies on it.
  const gce_MakePln aM(1.0, 2.0, 2.0, -6.0);
  ASSERT_TRUE(aM.IsDone());
  // The reference points at the plane stored in aM, so aM has to outlive it.
  const gp_Pln& aPln = aM.Value();
  expectXYZ(aPln.Position().Direction().XYZ(), gp_XYZ(1.0, 2.0, 2.0) / 3.0);
  EXPECT_NEAR(aPln.Distance(gp_Pnt(0.0, 0.0, 0.0)), 2.0, THE_TOL);
  // 2 + 2 * 2 + 2 * 0 - 6 = 0, so the distance vanishes. Together with the distance from the
  // origin this fixes the side on which the plane lies.
  EXPECT_NEAR(aPln.Distance(gp_Pnt(2.0, 2.0, 0.0)), 0.0, THE_TOL);
  double a, b, c, d;
  // The coefficients come back for the unit normal, so the input is divided by 3: d = -6 / 3 = -2.
  // They are not the numbers given to the maker.
  aPln.Coefficients(a, b, c, d);
  EXPECT_NEAR(a, 1.0 / 3.0, THE_TOL);
  EXPECT_NEAR(b, 2.0 / 3.0, THE_TOL);
  EXPECT_NEAR(c, 2.0 / 3.0, THE_TOL);
  EXPECT_NEAR(d, -2.0, THE_TOL);

  // The constant term is varied to show that it has no say when a, b and c are all zero.
  for (const double aD : {0.0, 1.0, -1e300})
    EXPECT_EQ(gce_MakePln(0.0, 0.0, 0.0, aD).Status(), gce_NoPlaneNormal) << aD;
  EXPECT_EQ(gce_MakePln(0.0, 1e-160, 0.0, 1.0).Status(), gce_NoPlaneNormal);
}

TEST(gce_MakePln, ParallelThroughPointIsRightHanded)
{
  // A left-handed base plane: normal +Z, X = +X, Y = -Y.
  gp_Ax3 aLeft;
  // This flips Y and leaves X and the normal alone, so X ^ Y now points against the normal.
  aLeft.YReverse();
  // A guard on the premise: with a right-handed base the checks below would pass without showing
  // that the frame is rebuilt.
  ASSERT_LT(handedness(aLeft), 0.0);
  const gce_MakePln aM(gp_Pln(aLeft), gp_Pnt(1.0, 2.0, 3.0));
  ASSERT_TRUE(aM.IsDone());
  const gp_Ax3& aPos = aM.Value().Position();
  expectXYZ(aPos.Location().XYZ(), gp_XYZ(1.0, 2.0, 3.0));
  expectXYZ(aPos.Direction().XYZ(), gp_XYZ(0.0, 0.0, 1.0));
  expectXYZ(aPos.XDirection().XYZ(), gp_XYZ(1.0, 0.0, 0.0));
  // The base plane has Y = -Y, so a copied frame would fail here. The expected Y is N ^ X =
  // (0,0,1) ^ (1,0,0) = (0,1,0).
  expectXYZ(aPos.YDirection().XYZ(), gp_XYZ(0.0, 1.0, 0.0));
  EXPECT_GT(handedness(aPos), 0.0);
}

TEST(gce_MakePln, ParallelAtDistanceMovesAlongNormal)
{
  // Origin is the expected location, (1, 1, 1) + Dist * Normal with the normal at unit length.
  struct Case
  {
    gp_Dir Normal;
    double Dist;
    gp_XYZ Origin;
  };
  // Third row: the normal points down, so a distance of +3 lowers z from 1 to -2. Fourth row:
  // sqrt(2) * (1, 1, 0) / sqrt(2) = (1, 1, 0), giving (2, 2, 1).
  const Case aCases[] = {
      {gp_Dir(0.0, 0.0, 1.0), 3.0, gp_XYZ(1.0, 1.0, 4.0)},
      {gp_Dir(0.0, 0.0, 1.0), -3.0, gp_XYZ(1.0, 1.0, -2.0)},
      {gp_Dir(0.0, 0.0, -1.0), 3.0, gp_XYZ(1.0, 1.0, -2.0)},
      {gp_Dir(1.0, 1.0, 0.0), std::sqrt(2.0), gp_XYZ(2.0, 2.0, 1.0)},
      {gp_Dir(0.0, 1.0, 0.0), 0.0, gp_XYZ(1.0, 1.0, 1.0)},
  };
  for (const Case& aCase : aCases)
  {
    const gp_Pln      aBase(gp_Pnt(1.0, 1.0, 1.0), aCase.Normal);
    const gce_MakePln aM(aBase, aCase.Dist);
    ASSERT_TRUE(aM.IsDone());
    const gp_Ax3& aPos = aM.Value().Position();
    expectXYZ(aPos.Location().XYZ(), aCase.Origin);
    expectXYZ(aPos.Direction().XYZ(), aCase.Normal.XYZ());
    // The X direction of the base was picked by the library, so it is compared with the base and
    // not with a value worked out by hand.
    expectXYZ(aPos.XDirection().XYZ(), aBase.Position().XDirection().XYZ());
    EXPECT_GT(handedness(aPos), 0.0);
    // The signed distance from the base plane is Dist.
    EXPECT_NEAR((aPos.Location().XYZ() - aBase.Location().XYZ()).Dot(aCase.Normal.XYZ()), aCase.Dist, THE_TOL);
  }
}

TEST(gce_MakePln, ThroughThreePoints)
{
  // The normal is (P2 - P1) ^ (P3 - P1), here X ^ Y = Z.
  const gce_MakePln aXY(gp_Pnt(0.0, 0.0, 0.0), gp_Pnt(1.0, 0.0, 0.0), gp_Pnt(0.0, 1.0, 0.0));
  ASSERT_TRUE(aXY.IsDone());
  expectXYZ(aXY.Value().Position().Direction().XYZ(), gp_XYZ(0.0, 0.0, 1.0));
  expectXYZ(aXY.Value().Position().XDirection().XYZ(), gp_XYZ(1.0, 0.0, 0.0));

  // Swapping the last two points reverses the cross product and hence the normal. X follows the
  // new second point, so it changes to (0, 1, 0).
  const gce_MakePln aSwapped(gp_Pnt(0.0, 0.0, 0.0), gp_Pnt(0.0, 1.0, 0.0), gp_Pnt(1.0, 0.0, 0.0));
  ASSERT_TRUE(aSwapped.IsDone());
  expectXYZ(aSwapped.Value().Position().Direction().XYZ(), gp_XYZ(0.0, 0.0, -1.0));
  expectXYZ(aSwapped.Value().Position().XDirection().XYZ(), gp_XYZ(0.0, 1.0, 0.0));

  // The intercept plane x + y/2 + z/3 = 1, normal (6,3,2)/7; origin at P1,
  // X towards P2.
  const gp_Pnt      aP1(1.0, 0.0, 0.0), aP2(0.0, 2.0, 0.0), aP3(0.0, 0.0, 3.0);
  const gce_MakePln aM(aP1, aP2, aP3);
  ASSERT_TRUE(aM.IsDone());
  const gp_Pln& aPln = aM.Value();
  // (-1, 2, 0) ^ (-1, 0, 3) = (6, 3, 2), whose length is sqrt(36 + 9 + 4) = 7.
  expectXYZ(aPln.Position().Direction().XYZ(), gp_XYZ(6.0, 3.0, 2.0) / 7.0);
  expectXYZ(aPln.Location().XYZ(), aP1.XYZ());
  expectXYZ(aPln.Position().XDirection().XYZ(), gp_XYZ(-1.0, 2.0, 0.0) / std::sqrt(5.0));
  EXPECT_GT(handedness(aPln.Position()), 0.0);
  for (const gp_Pnt& aP : {aP1, aP2, aP3})
    EXPECT_NEAR(aPln.Distance(aP), 0.0, THE_TOL);

  // Coincident or collinear points span no plane; coincidence is not
  // reported separately.
  const gp_Pnt aBad[][3] = {
      {gp_Pnt(0.0, 0.0, 0.0), gp_Pnt(0.0, 0.0, 0.0), gp_Pnt(1.0, 0.0, 0.0)},
      {gp_Pnt(0.0, 0.0, 0.0), gp_Pnt(1.0, 0.0, 0.0), gp_Pnt(1.0, 0.0, 0.0)},
      {gp_Pnt(2.0, 2.0, 2.0), gp_Pnt(2.0, 2.0, 2.0), gp_Pnt(2.0, 2.0, 2.0)},
      {gp_Pnt(0.0, 0.0, 0.0), gp_Pnt(1.0, 1.0, 1.0), gp_Pnt(-3.0, -3.0, -3.0)},
  };
  // The rows repeat P1 in P2, repeat P2 in P3, use one point three times and put three distinct
  // points on one line. The cross product of the two sides is null in all four.
  for (const auto& aPts : aBad)
    EXPECT_EQ(gce_MakePln(aPts[0], aPts[1], aPts[2]).Status(), gce_AlignedPoints);
}

TEST(gce_MakePln, FromTwoPoints)
{
  // The plane passes through the first point at right angles to the segment; the second point
  // gives the normal, (0, 3, 4) / 5, and does not lie on the plane.
  const gce_MakePln aM(gp_Pnt(1.0, 1.0, 1.0), gp_Pnt(1.0, 4.0, 5.0));
  ASSERT_TRUE(aM.IsDone());
  expectXYZ(aM.Value().Location().XYZ(), gp_XYZ(1.0, 1.0, 1.0));
  expectXYZ(aM.Value().Position().Direction().XYZ(), gp_XYZ(0.0, 0.6, 0.8));

  // Unlike the form with three points, this one does report equal points as coincident.
  EXPECT_EQ(gce_MakePln(gp_Pnt(1.0, 1.0, 1.0), gp_Pnt(1.0, 1.0, 1.0)).Status(), gce_CoincidentPoints);
}
