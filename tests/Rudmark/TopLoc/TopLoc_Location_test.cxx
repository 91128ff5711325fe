// Locations: composition order, inversion and comparison by value.
#include <TopLoc_Location.hxx>

#include <gp_Ax1.hxx>
#include <gp_Vec.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
gp_Trsf translation(const double theX, const double theY, const double theZ)
{
  gp_Trsf aT;
  aT.SetTranslation(gp_Vec(theX, theY, theZ));
  return aT;
}

gp_Trsf quarterTurnAboutZ()
{
  gp_Trsf aT;
  aT.SetRotation(gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), M_PI / 2.0);
  return aT;
}
} // namespace

TEST(TopLocLocation, ProductAppliesTheRightFactorFirst)
{
  const TopLoc_Location aT(translation(1, 0, 0)), aR(quarterTurnAboutZ());
  // (R * T)(0) = R(1, 0, 0) = (0, 1, 0); (T * R)(0) = T(0) = (1, 0, 0).
  const gp_Pnt aRT = gp_Pnt(0, 0, 0).Transformed((aR * aT).Transformation());
  const gp_Pnt aTR = gp_Pnt(0, 0, 0).Transformed((aT * aR).Transformation());
  EXPECT_LT(aRT.Distance(gp_Pnt(0, 1, 0)), 1e-15);
  EXPECT_LT(aTR.Distance(gp_Pnt(1, 0, 0)), 1e-15);
  // L^-1 * L brings a point back; the identity is neutral on both sides.
  const gp_Pnt aP(3, -2, 7);
  EXPECT_LT(aP.Transformed(((aR * aT).Inverted() * (aR * aT)).Transformation()).Distance(aP), 1e-14);
  EXPECT_TRUE((TopLoc_Location() * aT).IsEqual(aT));
  EXPECT_TRUE((aT * TopLoc_Location()).IsEqual(aT));
  // Predivided(L) is L^-1 * this: R seen from inside T.
  EXPECT_LT(aP.Transformed(aR.Predivided(aT).Transformation())
              .Distance(aP.Transformed(aR.Transformation()).Transformed(aT.Inverted().Transformation())),
            1e-14);
}

TEST(TopLocLocation, EqualityIsByValueAndHashFollows)
{
  const TopLoc_Location aA(translation(1, 2, 3)), aB(translation(1, 2, 3)), aC(translation(1, 2, 4));
  EXPECT_TRUE(aA == aB);
  EXPECT_EQ(aA.HashCode(1000), aB.HashCode(1000));
  EXPECT_TRUE(aA != aC);
  EXPECT_TRUE(TopLoc_Location(gp_Trsf()).IsIdentity());
  EXPECT_FALSE(aA.IsIdentity());
  EXPECT_TRUE(TopLoc_Location() == TopLoc_Location(gp_Trsf()));
}

TEST(TopLocLocation, TheInverseOfAnInverseIsTheLocationItself)
{
  // A tilted placement whose inverse does not invert back to the same bits
  // in floating point: a face placed so, seen unplaced, must find the
  // curves stored for it under the same location.
  gp_Trsf aRot;
  aRot.SetRotation(gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(1, 2, 3)), 0.7);
  gp_Trsf aPlace = translation(10, -5, 3);
  aPlace.Multiply(aRot);
  const TopLoc_Location aL(aPlace);
  const TopLoc_Location aBack = aL.Inverted().Inverted();
  EXPECT_TRUE(aBack == aL);
  EXPECT_EQ(aBack.HashCode(1 << 20), aL.HashCode(1 << 20));
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 4; ++c)
      EXPECT_EQ(aBack.Transformation().Value(r, c), aL.Transformation().Value(r, c));
  // As a sub-shape's key sees it: the placement seen from inside its inverse.
  EXPECT_TRUE(aL.Inverted().Inverted().Multiplied(TopLoc_Location()) == aL);
  EXPECT_TRUE(TopLoc_Location().Predivided(aL.Inverted()) == aL);
}
