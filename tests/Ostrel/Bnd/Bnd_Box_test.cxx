// Axis-aligned boxes in 3D and 2D: void and whole states, the gap, open
// sides, the point and box tests, and the image of a box by a
// transformation.  Expected bounds are worked out by hand.
#include <Bnd_Box.hxx>
#include <Bnd_Box2d.hxx>
#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax2d.hxx>
#include <gp_Dir.hxx>
#include <gp_Dir2d.hxx>
#include <gp_Trsf.hxx>
#include <gp_Trsf2d.hxx>
#include <gp_Vec.hxx>
#include <gp_Vec2d.hxx>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>

namespace
{
std::array<double, 6> bounds(const Bnd_Box& theBox)
{
  std::array<double, 6> aB;
  theBox.Get(aB[0], aB[1], aB[2], aB[3], aB[4], aB[5]);
  return aB;
}

std::array<double, 4> bounds(const Bnd_Box2d& theBox)
{
  std::array<double, 4> aB;
  theBox.Get(aB[0], aB[1], aB[2], aB[3]);
  return aB;
}

template <size_t N>
void expectBounds(const std::array<double, N>& theActual, const std::array<double, N>& theExpected,
                  const double theTol = 1e-14)
{
  for (size_t i = 0; i < N; ++i)
    EXPECT_NEAR(theActual[i], theExpected[i], theTol) << "bound " << i;
}
} // namespace

TEST(BndBox, VoidBoxHoldsNothingAndStaysVoidWhenEnlarged)
{
  Bnd_Box aBox;
  EXPECT_TRUE(aBox.IsVoid());
  EXPECT_FALSE(aBox.IsWhole());
  aBox.Enlarge(0.5);
  aBox.Enlarge(2.0);
  EXPECT_TRUE(aBox.IsVoid());
  EXPECT_TRUE(aBox.IsOut(gp_Pnt(0, 0, 0)));
  EXPECT_EQ(aBox.SquareExtent(), 0.0);

  // Get reports an empty range without raising.
  const auto aB = bounds(aBox);
  EXPECT_GT(aB[0], aB[3]);
  EXPECT_GT(aB[1], aB[4]);
  EXPECT_GT(aB[2], aB[5]);

  // A void box meets nothing, not even the whole space.
  Bnd_Box aWhole;
  aWhole.SetWhole();
  EXPECT_TRUE(aBox.IsOut(aWhole));
  EXPECT_TRUE(aWhole.IsOut(aBox));

  // Adding a void box changes nothing; a block with min > max holds nothing.
  Bnd_Box aPoint;
  aPoint.Set(gp_Pnt(1, 2, 3));
  aPoint.Add(aBox);
  expectBounds(bounds(aPoint), {1, 2, 3, 1, 2, 3});
  aBox.Update(1, 0, 0, 0, 1, 1);
  EXPECT_TRUE(aBox.IsVoid());
}

TEST(BndBox, EnlargeKeepsTheLargerGapAndGetWidensByIt)
{
  Bnd_Box aBox;
  aBox.Add(gp_Pnt(1, 2, 3));
  aBox.Add(gp_Pnt(-1, 0, 5));
  expectBounds(bounds(aBox), {-1, 0, 3, 1, 2, 5});

  aBox.Enlarge(0.5);
  expectBounds(bounds(aBox), {-1.5, -0.5, 2.5, 1.5, 2.5, 5.5});
  aBox.Enlarge(0.2); // smaller: no change, gaps do not add up
  EXPECT_EQ(aBox.GetGap(), 0.5);
  aBox.Enlarge(-0.7); // the magnitude counts
  EXPECT_EQ(aBox.GetGap(), 0.7);
  expectBounds(bounds(aBox), {-1.7, -0.7, 2.3, 1.7, 2.7, 5.7});

  // Diagonal of [-1.7, 1.7] x [-0.7, 2.7] x [2.3, 5.7].
  EXPECT_NEAR(aBox.SquareExtent(), 3.4 * 3.4 * 3.0, 1e-12);

  // Reading the bounds and feeding them back grows the box by the gap each
  // time, as the gap is kept apart from the bounds.
  const auto aB = bounds(aBox);
  aBox.Update(aB[0], aB[1], aB[2], aB[3], aB[4], aB[5]);
  expectBounds(bounds(aBox), {-2.4, -1.4, 1.6, 2.4, 3.4, 6.4});

  // Adding a box keeps the larger of the two gaps.
  Bnd_Box aSmall;
  aSmall.Set(gp_Pnt(0, 0, 0));
  aSmall.Enlarge(0.1);
  aSmall.Add(aBox);
  EXPECT_EQ(aSmall.GetGap(), 0.7);
  aSmall.SetVoid();
  EXPECT_EQ(aSmall.GetGap(), 0.0);
}

TEST(BndBox, UpdateGrowsToContainTheBlock)
{
  Bnd_Box aBox;
  aBox.Update(0, 0, 0, 1, 1, 1);
  aBox.Update(2, -1, 0.5, 3, 0, 0.7);
  expectBounds(bounds(aBox), {0, -1, 0, 3, 1, 1});
  aBox.Update(0.5, 0.5, 2); // a point
  expectBounds(bounds(aBox), {0, -1, 0, 3, 1, 2});
}

// A plain box (neither void nor open) reads its bounds as added, without
// the gap; a void or an opened box is not plain.
TEST(BndBox, PlainBoxesReadTheirBoundsAsAdded)
{
  Bnd_Box aBox;
  EXPECT_FALSE(aBox.IsPlain());
  aBox.Update(1, -2, 3, 4, 5, 6);
  aBox.SetGap(0.5);
  ASSERT_TRUE(aBox.IsPlain());
  const double aMin[] = {1, -2, 3}, aMax[] = {4, 5, 6};
  for (int i = 0; i < 3; ++i)
  {
    EXPECT_EQ(aBox.AddedMin()[i], aMin[i]);
    EXPECT_EQ(aBox.AddedMax()[i], aMax[i]);
  }
  aBox.OpenZmax();
  EXPECT_FALSE(aBox.IsPlain());
  Bnd_Box anOpened;
  anOpened.OpenXmin();
  EXPECT_FALSE(anOpened.IsPlain());
}

TEST(BndBox, PointAndBoxTestsIncludeBothGaps)
{
  Bnd_Box aUnit;
  aUnit.Update(0, 0, 0, 1, 1, 1);
  aUnit.Enlarge(0.1);

  struct PointCase
  {
    gp_Pnt P;
    bool   Out;
  };
  const PointCase aPoints[] = {
    {gp_Pnt(0.5, 0.5, 0.5), false}, {gp_Pnt(1.1, 0.5, 0.5), false}, {gp_Pnt(-0.1, -0.1, 1.1), false},
    {gp_Pnt(1.11, 0.5, 0.5), true}, {gp_Pnt(0.5, -0.11, 0.5), true}, {gp_Pnt(0.5, 0.5, 1.2), true},
  };
  for (const PointCase& aCase : aPoints)
    EXPECT_EQ(aUnit.IsOut(aCase.P), aCase.Out) << aCase.P.X() << " " << aCase.P.Y() << " " << aCase.P.Z();

  // The box [1.25, 2] x [0, 1] x [0, 1] with gap g starts at 1.25 - g, the
  // unit box ends at 1.1: apart for g < 0.15.
  struct BoxCase
  {
    double Gap;
    bool   Out;
  };
  const BoxCase aBoxes[] = {{0.0, true}, {0.1, true}, {0.2, false}};
  for (const BoxCase& aCase : aBoxes)
  {
    Bnd_Box aRight;
    aRight.Update(1.25, 0, 0, 2, 1, 1);
    aRight.Enlarge(aCase.Gap);
    EXPECT_EQ(aUnit.IsOut(aRight), aCase.Out) << aCase.Gap;
    EXPECT_EQ(aRight.IsOut(aUnit), aCase.Out) << aCase.Gap;
  }

  // Apart on Z only.
  Bnd_Box aAbove;
  aAbove.Update(0.2, 0.2, 1.3, 0.8, 0.8, 2);
  EXPECT_TRUE(aUnit.IsOut(aAbove));
  aAbove.Enlarge(0.25); // 1.3 - 0.25 < 1.1
  EXPECT_FALSE(aUnit.IsOut(aAbove));
}

TEST(BndBox, OpenSidesReachInfinity)
{
  Bnd_Box aBox;
  aBox.Set(gp_Pnt(1, 2, 3));
  aBox.OpenXmax();
  aBox.Enlarge(0.5);
  EXPECT_TRUE(aBox.IsOpenXmax());
  EXPECT_FALSE(aBox.IsOpenXmin());
  EXPECT_FALSE(aBox.IsWhole());

  const auto aB = bounds(aBox);
  EXPECT_GE(aB[3], 1e100);
  expectBounds(std::array<double, 3>{aB[0], aB[1], aB[2]}, {0.5, 1.5, 2.5});
  EXPECT_FALSE(aBox.IsOut(gp_Pnt(1e50, 2, 3)));
  EXPECT_TRUE(aBox.IsOut(gp_Pnt(0.4, 2, 3)));
  EXPECT_TRUE(aBox.IsOut(gp_Pnt(1e50, 2.6, 3)));

  // An open side meets a box however far it lies on that side.
  Bnd_Box aFar;
  aFar.Update(1e80, 2, 3, 2e80, 2, 3);
  EXPECT_FALSE(aBox.IsOut(aFar));
  aFar.Update(1e80, 3, 3, 2e80, 3, 3); // now [2, 3] in Y: still meets
  EXPECT_FALSE(aBox.IsOut(aFar));
  Bnd_Box aBehind;
  aBehind.Update(-5, 2, 3, -4, 2, 3);
  EXPECT_TRUE(aBox.IsOut(aBehind));

  // Opening every side makes the box whole.
  aBox.OpenXmin();
  aBox.OpenYmin();
  aBox.OpenYmax();
  aBox.OpenZmin();
  aBox.OpenZmax();
  EXPECT_TRUE(aBox.IsWhole());
  for (const double aV : bounds(aBox))
    EXPECT_GE(std::fabs(aV), 1e100);
}

TEST(BndBox, SidesOpenedBeforeAnyPointStayOpen)
{
  // Open first, then add a point: the half-space x <= 4 through the point.
  Bnd_Box aBox;
  aBox.OpenXmin();
  EXPECT_FALSE(aBox.IsVoid());
  EXPECT_TRUE(aBox.IsOut(gp_Pnt(0, 0, 0))); // nothing in Y and Z yet
  aBox.Add(gp_Pnt(4, 5, 6));
  EXPECT_TRUE(aBox.IsOpenXmin());
  EXPECT_FALSE(aBox.IsOut(gp_Pnt(-1e30, 5, 6)));
  EXPECT_TRUE(aBox.IsOut(gp_Pnt(4.5, 5, 6)));
  const auto aB = bounds(aBox);
  EXPECT_LE(aB[0], -1e100);
  expectBounds(std::array<double, 5>{aB[1], aB[2], aB[3], aB[4], aB[5]}, {5, 6, 4, 5, 6});
}

TEST(BndBox, PointAndDirectionGiveHalfLinesAndLines)
{
  const gp_Pnt aP(1, 2, 3);
  const gp_Dir aD(1, -1, 0);

  // Half-line from P along (1, -1, 0): X opens above, Y below, Z is exact.
  Bnd_Box aHalf;
  aHalf.Set(aP, aD);
  EXPECT_TRUE(aHalf.IsOpenXmax());
  EXPECT_TRUE(aHalf.IsOpenYmin());
  EXPECT_FALSE(aHalf.IsOpenXmin() || aHalf.IsOpenYmax() || aHalf.IsOpenZmin() || aHalf.IsOpenZmax());
  EXPECT_FALSE(aHalf.IsOut(gp_Pnt(1e6, -1e6, 3)));
  EXPECT_TRUE(aHalf.IsOut(gp_Pnt(0, 2, 3)));

  // Adding the reversed direction gives the whole line.
  Bnd_Box aLine = aHalf;
  aLine.Add(aD.Reversed());
  EXPECT_TRUE(aLine.IsOpenXmin() && aLine.IsOpenXmax() && aLine.IsOpenYmin() && aLine.IsOpenYmax());
  EXPECT_FALSE(aLine.IsOut(gp_Pnt(-1e6, 1e6, 3)));
  EXPECT_TRUE(aLine.IsOut(gp_Pnt(0, 0, 3.1)));
  const auto aB = bounds(aLine);
  EXPECT_DOUBLE_EQ(aB[2], 3.0);
  EXPECT_DOUBLE_EQ(aB[5], 3.0);

  // A direction along an axis opens only that axis.
  Bnd_Box anAxial;
  anAxial.Set(aP, gp_Dir(0, 0, -1));
  EXPECT_TRUE(anAxial.IsOpenZmin());
  EXPECT_FALSE(anAxial.IsOpenXmin() || anAxial.IsOpenXmax() || anAxial.IsOpenYmin() || anAxial.IsOpenYmax()
               || anAxial.IsOpenZmax());
}

TEST(BndBox, WholeBoxContainsEverything)
{
  Bnd_Box aBox;
  aBox.Set(gp_Pnt(0, 0, 0));
  aBox.SetWhole();
  EXPECT_TRUE(aBox.IsWhole());
  EXPECT_FALSE(aBox.IsVoid());
  EXPECT_FALSE(aBox.IsOut(gp_Pnt(-1e90, 1e90, 7)));
  Bnd_Box aFar;
  aFar.Set(gp_Pnt(1e90, -1e90, 1e90));
  EXPECT_FALSE(aBox.IsOut(aFar));
  Bnd_Box aCopy;
  aCopy.Add(aBox);
  EXPECT_TRUE(aCopy.IsWhole());
}

namespace
{
// Transformations of every kind, composed with translations.
std::vector<gp_Trsf> sampleTransformations()
{
  std::vector<gp_Trsf> aRes;
  gp_Trsf aT;
  aT.SetTranslation(gp_Vec(1, -2, 3));
  aRes.push_back(aT);
  aT.SetRotation(gp_Ax1(gp_Pnt(1, 1, 0), gp_Dir(1, 2, 3)), 0.7);
  aRes.push_back(aT);
  aT.SetRotation(gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), M_PI / 2);
  aRes.push_back(aT);
  aT.SetScale(gp_Pnt(2, 0, -1), -1.5);
  aRes.push_back(aT);
  aT.SetMirror(gp_Ax2(gp_Pnt(0, 1, 0), gp_Dir(1, 1, 0)));
  aRes.push_back(aT);
  gp_Trsf aRot;
  aRot.SetRotation(gp_Ax1(gp_Pnt(3, 0, 0), gp_Dir(-1, 0.5, 2)), 2.1);
  gp_Trsf aScale;
  aScale.SetScale(gp_Pnt(0, 0, 1), 0.25);
  aRot.Multiply(aScale);
  aRes.push_back(aRot);
  return aRes;
}
} // namespace

TEST(BndBox, TransformedBoxIsTheBoxOfTheTransformedCorners)
{
  std::mt19937                           aGen(7);
  std::uniform_real_distribution<double> aCoord(-5.0, 5.0);
  std::uniform_real_distribution<double> aGap(0.0, 0.5);
  for (const gp_Trsf& aT : sampleTransformations())
  {
    for (int aTrial = 0; aTrial < 20; ++aTrial)
    {
      Bnd_Box aBox;
      aBox.Add(gp_Pnt(aCoord(aGen), aCoord(aGen), aCoord(aGen)));
      aBox.Add(gp_Pnt(aCoord(aGen), aCoord(aGen), aCoord(aGen)));
      aBox.Enlarge(aGap(aGen));
      const auto aB = bounds(aBox);

      // The images of the eight corners of the widened box.
      double aLo[3] = {1e300, 1e300, 1e300}, aHi[3] = {-1e300, -1e300, -1e300};
      for (int c = 0; c < 8; ++c)
      {
        const gp_Pnt anImage =
          gp_Pnt(aB[(c & 1) ? 3 : 0], aB[(c & 2) ? 4 : 1], aB[(c & 4) ? 5 : 2]).Transformed(aT);
        for (int i = 0; i < 3; ++i)
        {
          aLo[i] = std::min(aLo[i], anImage.Coord(i + 1));
          aHi[i] = std::max(aHi[i], anImage.Coord(i + 1));
        }
      }
      const Bnd_Box aRes = aBox.Transformed(aT);
      expectBounds(bounds(aRes), {aLo[0], aLo[1], aLo[2], aHi[0], aHi[1], aHi[2]}, 1e-12);
      EXPECT_NEAR(aRes.GetGap(), std::fabs(aT.ScaleFactor()) * aBox.GetGap(), 1e-15);
    }
  }

  Bnd_Box aVoid;
  EXPECT_TRUE(aVoid.Transformed(sampleTransformations()[1]).IsVoid());
}

TEST(BndBox, TransformedOpenSidesFollowTheirDirections)
{
  Bnd_Box aBox;
  aBox.Update(0, 0, 0, 1, 1, 1);
  aBox.OpenXmax();

  // A quarter turn about Z takes +X to +Y.
  gp_Trsf aQuarter;
  aQuarter.SetRotation(gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), M_PI / 2);
  const Bnd_Box aTurned = aBox.Transformed(aQuarter);
  EXPECT_TRUE(aTurned.IsOpenYmax());
  EXPECT_FALSE(aTurned.IsOpenXmin() || aTurned.IsOpenXmax() || aTurned.IsOpenYmin() || aTurned.IsOpenZmin()
               || aTurned.IsOpenZmax());
  const auto aB = bounds(aTurned);
  expectBounds(std::array<double, 5>{aB[0], aB[1], aB[2], aB[3], aB[5]}, {-1, 0, 0, 0, 1}, 1e-12);

  // A translation keeps the open side; a point mirror swaps it.
  gp_Trsf aShift;
  aShift.SetTranslation(gp_Vec(5, 0, 0));
  EXPECT_TRUE(aBox.Transformed(aShift).IsOpenXmax());
  gp_Trsf aMirror;
  aMirror.SetMirror(gp_Pnt(0, 0, 0));
  const Bnd_Box aMirrored = aBox.Transformed(aMirror);
  EXPECT_TRUE(aMirrored.IsOpenXmin());
  EXPECT_FALSE(aMirrored.IsOpenXmax());
  EXPECT_FALSE(aMirrored.IsOut(gp_Pnt(-1e40, -0.5, -0.5)));

  // An oblique rotation spreads the open side over two axes.
  gp_Trsf anOblique;
  anOblique.SetRotation(gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), M_PI / 4);
  const Bnd_Box aSpread = aBox.Transformed(anOblique);
  EXPECT_TRUE(aSpread.IsOpenXmax() && aSpread.IsOpenYmax());
  EXPECT_FALSE(aSpread.IsOpenXmin() || aSpread.IsOpenYmin());
}

TEST(BndBox2d, GapOpenSidesAndTests)
{
  Bnd_Box2d aBox;
  EXPECT_TRUE(aBox.IsVoid());
  EXPECT_TRUE(aBox.IsOut(gp_Pnt2d(0, 0)));
  aBox.Enlarge(0.05);
  EXPECT_TRUE(aBox.IsVoid());
  EXPECT_TRUE(aBox.IsOut(gp_Pnt2d(0, 0)));

  aBox.Update(0, 0);
  aBox.Update(10, 2);
  aBox.Enlarge(0.01 * 10); // a tenth of the larger side
  expectBounds(bounds(aBox), {-0.1, -0.1, 10.1, 2.1});
  EXPECT_FALSE(aBox.IsOut(gp_Pnt2d(10.05, 1)));
  EXPECT_TRUE(aBox.IsOut(gp_Pnt2d(10.2, 1)));
  aBox.Enlarge(0.05);
  EXPECT_DOUBLE_EQ(aBox.GetGap(), 0.1);

  // Restoring the gap after rebuilding from the bounds grows the box.
  const double aGap = aBox.GetGap();
  const auto   aB   = bounds(aBox);
  aBox.SetVoid();
  aBox.Update(aB[0], aB[1], aB[2], aB[3]);
  aBox.SetGap(aGap);
  expectBounds(bounds(aBox), {-0.2, -0.2, 10.2, 2.2});

  // Box against box, with both gaps.
  Bnd_Box2d anOther;
  anOther.Update(10.35, 0, 11, 1);
  EXPECT_TRUE(aBox.IsOut(anOther));
  anOther.Enlarge(0.2);
  EXPECT_FALSE(aBox.IsOut(anOther));
  EXPECT_FALSE(anOther.IsOut(aBox));

  // Open sides and lines.
  Bnd_Box2d aLine;
  aLine.Set(gp_Pnt2d(1, 1), gp_Dir2d(0, 1));
  aLine.Add(gp_Dir2d(0, -1));
  EXPECT_TRUE(aLine.IsOpenYmin() && aLine.IsOpenYmax());
  EXPECT_FALSE(aLine.IsOpenXmin() || aLine.IsOpenXmax());
  EXPECT_FALSE(aLine.IsOut(gp_Pnt2d(1, -1e60)));
  EXPECT_TRUE(aLine.IsOut(gp_Pnt2d(1.001, 0)));
  const auto aL = bounds(aLine);
  EXPECT_LE(aL[1], -1e100);
  EXPECT_GE(aL[3], 1e100);

  Bnd_Box2d aWhole;
  aWhole.SetWhole();
  EXPECT_FALSE(aWhole.IsOut(gp_Pnt2d(1e99, -1e99)));
  EXPECT_FALSE(aWhole.IsOut(aLine));
  Bnd_Box2d aVoid;
  EXPECT_TRUE(aWhole.IsOut(aVoid));

  // Adding boxes: bounds, open sides and the larger gap.
  Bnd_Box2d aSum;
  aSum.Add(gp_Pnt2d(-3, 4));
  aSum.Add(aLine);
  aSum.Add(aVoid);
  EXPECT_TRUE(aSum.IsOpenYmin() && aSum.IsOpenYmax());
  EXPECT_FALSE(aSum.IsOut(gp_Pnt2d(-2, 1e50)));
  const auto aS = bounds(aSum);
  EXPECT_DOUBLE_EQ(aS[0], -3.0);
  EXPECT_DOUBLE_EQ(aS[2], 1.0);
}

TEST(BndBox2d, TransformedBoxIsTheBoxOfTheTransformedCorners)
{
  std::vector<gp_Trsf2d> aTrsfs;
  gp_Trsf2d              aT;
  aT.SetRotation(gp_Pnt2d(1, -1), 0.9);
  aTrsfs.push_back(aT);
  aT.SetMirror(gp_Ax2d(gp_Pnt2d(0, 2), gp_Dir2d(1, 3)));
  aTrsfs.push_back(aT);
  aT.SetScale(gp_Pnt2d(-1, 0), -2.5);
  aTrsfs.push_back(aT);

  Bnd_Box2d aBox;
  aBox.Update(-1, 2, 3, 2.5);
  aBox.Enlarge(0.3);
  const auto aB = bounds(aBox);
  for (const gp_Trsf2d& aTr : aTrsfs)
  {
    double aLo[2] = {1e300, 1e300}, aHi[2] = {-1e300, -1e300};
    for (int c = 0; c < 4; ++c)
    {
      const gp_Pnt2d anImage = gp_Pnt2d(aB[(c & 1) ? 2 : 0], aB[(c & 2) ? 3 : 1]).Transformed(aTr);
      for (int i = 0; i < 2; ++i)
      {
        aLo[i] = std::min(aLo[i], anImage.Coord(i + 1));
        aHi[i] = std::max(aHi[i], anImage.Coord(i + 1));
      }
    }
    expectBounds(bounds(aBox.Transformed(aTr)), {aLo[0], aLo[1], aHi[0], aHi[1]}, 1e-12);
  }

  // A quarter turn takes the open Xmax side to Ymax.
  Bnd_Box2d aHalf;
  aHalf.Set(gp_Pnt2d(1, 0), gp_Dir2d(1, 0));
  aHalf.Enlarge(1e-9);
  gp_Trsf2d aQuarter;
  aQuarter.SetRotation(gp_Pnt2d(0, 0), M_PI / 2);
  const Bnd_Box2d aTurned = aHalf.Transformed(aQuarter);
  EXPECT_TRUE(aTurned.IsOpenYmax());
  EXPECT_FALSE(aTurned.IsOpenXmin() || aTurned.IsOpenXmax() || aTurned.IsOpenYmin());
  EXPECT_FALSE(aTurned.IsOut(gp_Pnt2d(0, 1e9)));
  EXPECT_TRUE(aTurned.IsOut(gp_Pnt2d(0, 0.5)));
}
