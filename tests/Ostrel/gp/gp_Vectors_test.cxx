// Points, vectors, directions and their 2D twins: null vectors, angle
// ranges, equality and default values.
#include <gp.hxx>
#include <gp_Dir.hxx>
#include <gp_Dir2d.hxx>
#include <gp_Mat.hxx>
#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Vec.hxx>
#include <gp_Vec2d.hxx>
#include <gp_VectorWithNullMagnitude.hxx>
#include <gp_XY.hxx>
#include <gp_XYZ.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace
{
// Runs theBody, expects it to raise exactly an exception of class E, and
// returns its message ("<null>" when it has none).
template <class E>
std::string messageOf(const std::function<void()>& theBody)
{
  try
  {
    theBody();
  }
  catch (const E& theFailure)
  {
    EXPECT_EQ(theFailure.DynamicType(), E::get_type_descriptor());
    return theFailure.GetMessageString() == nullptr ? "<null>" : theFailure.GetMessageString();
  }
  catch (...)
  {
    return "<other exception>";
  }
  return "<no exception>";
}
} // namespace

TEST(gpVectors, ResolutionIsTheSmallestNormalisedDouble)
{
  EXPECT_EQ(gp::Resolution(), 2.2250738585072014e-308);
}

// A direction or a normalisation is refused, with an empty message, exactly
// when the modulus is not above the resolution; the test is on the modulus,
// so triples whose square underflows still normalise exactly.
TEST(gpVectors, NullVectorsAreRefusedOnTheModulus)
{
  const double aRes = gp::Resolution();
  const std::function<void()> aRefused[] = {
    [] { gp_Dir(0.0, 0.0, 0.0); },
    [=] { gp_Dir(gp_XYZ(aRes, 0.0, 0.0)); },
    [] { gp_Dir(gp_Vec(0.0, 0.0, 0.0)); },
    [] { gp_Dir2d(0.0, 0.0); },
    [=] { gp_Dir2d(gp_XY(0.0, -aRes)); },
    [] { gp_XYZ().Normalize(); },
    [] { gp_XY().Normalized(); },
    [] { gp_Vec().Normalized(); },
    [] { gp_Vec2d().Normalize(); },
    [] { gp_Dir(1.0, 0.0, 0.0).Crossed(gp_Dir(-2.0, 0.0, 0.0)); },
    [] {
      gp_Dir aD(0.0, 1.0, 0.0);
      aD.SetCoord(2, 0.0);
    },
  };
  for (const auto& aBody : aRefused)
    EXPECT_EQ(messageOf<Standard_ConstructionError>(aBody), "");

  // Tiny and huge triples: (1e-160)^2 underflows, (1e200)^2 overflows.
  const gp_Dir aTiny(gp_XYZ(1e-160, 0.0, 0.0));
  EXPECT_EQ(aTiny.X(), 1.0);
  EXPECT_EQ(aTiny.Y(), 0.0);
  const gp_Dir aBarely(gp_XYZ(0.0, 3.0 * aRes, 4.0 * aRes));
  EXPECT_NEAR(aBarely.Y(), 0.6, 1e-15);
  EXPECT_NEAR(aBarely.Z(), 0.8, 1e-15);
  const gp_Dir aHuge(1e200, -1e200, 0.0);
  EXPECT_NEAR(aHuge.X(), std::sqrt(0.5), 1e-15);
  EXPECT_NEAR(aHuge.Y(), -std::sqrt(0.5), 1e-15);
  EXPECT_NEAR(gp_XYZ(3e-200, 4e-200, 0.0).Modulus(), 5e-200, 1e-214);
  EXPECT_NEAR(gp_XY(3e200, 4e200).Modulus(), 5e200, 1e186);
  const gp_Dir2d aTiny2d(gp_XY(0.0, -1e-170));
  EXPECT_EQ(aTiny2d.Y(), -1.0);
}

// Angles with a null vector raise gp_VectorWithNullMagnitude with " ", an
// exception the translators' handlers for Standard_Failure catch.
TEST(gpVectors, AngleOfANullVectorRaisesWithABlankMessage)
{
  const gp_Vec   aNull, aV(1.0, 2.0, 3.0);
  const gp_Vec2d aNull2d, aV2d(1.0, 2.0);
  const std::function<void()> aBodies[] = {
    [&] { aV.Angle(aNull); },
    [&] { aNull.Angle(aV); },
    [&] { aV.AngleWithRef(aNull, aV); },
    [&] { aNull.IsParallel(aV, 0.1); },
    [&] { aV.IsNormal(aNull, 0.1); },
    [&] { aV.IsOpposite(aNull, 0.1); },
    [&] { aV2d.Angle(aNull2d); },
    [&] { aNull2d.IsParallel(aV2d, 0.1); },
  };
  for (const auto& aBody : aBodies)
    EXPECT_EQ(messageOf<gp_VectorWithNullMagnitude>(aBody), " ");

  bool isCaught = false;
  try
  {
    aV.Angle(aNull);
  }
  catch (const Standard_Failure&)
  {
    isCaught = true;
  }
  EXPECT_TRUE(isCaught);
  EXPECT_TRUE(STANDARD_TYPE(gp_VectorWithNullMagnitude)->SubType(STANDARD_TYPE(Standard_DomainError)));

  // A vector just above the resolution has a direction.
  EXPECT_NEAR(gp_Vec(3.0 * gp::Resolution(), 0.0, 0.0).Angle(gp_Vec(0.0, 5.0, 0.0)), M_PI / 2.0, 1e-15);
}

TEST(gpVectors, UnsignedAnglesLieInZeroPi)
{
  struct Case
  {
    gp_XYZ A, B;
    double Angle;
  };
  const Case aCases[] = {
    {gp_XYZ(1, 0, 0), gp_XYZ(2, 0, 0), 0.0},
    {gp_XYZ(1, 0, 0), gp_XYZ(0, 3, 0), M_PI / 2.0},
    {gp_XYZ(1, 0, 0), gp_XYZ(-1, 0, 0), M_PI},
    {gp_XYZ(1, 1, 0), gp_XYZ(0, 0, -1), M_PI / 2.0},
    {gp_XYZ(1, 0, 0), gp_XYZ(-1, 1e-9, 0), M_PI - 1e-9},
    {gp_XYZ(1, 0, 0), gp_XYZ(1, 1e-9, 0), 1e-9}, // where acos of the dot product loses everything
    {gp_XYZ(1, 2, 3), gp_XYZ(-2, 1, 0), M_PI / 2.0},
    {gp_XYZ(1, 0, 0), gp_XYZ(1, 1, 0), M_PI / 4.0},
  };
  for (const Case& aCase : aCases)
  {
    EXPECT_NEAR(gp_Vec(aCase.A).Angle(gp_Vec(aCase.B)), aCase.Angle, 1e-15);
    EXPECT_NEAR(gp_Dir(aCase.A).Angle(gp_Dir(aCase.B)), aCase.Angle, 1e-15);
    EXPECT_NEAR(gp_Vec(aCase.B * 1e-150).Angle(gp_Vec(aCase.A * 1e150)), aCase.Angle, 1e-15);
  }
}

// AngleWithRef: from A to B, positive when (A ^ B) . Ref > 0, in (-pi, pi].
TEST(gpVectors, SignedAnglesFollowTheReference)
{
  struct Case
  {
    gp_XYZ A, B, Ref;
    double Angle;
  };
  const Case aCases[] = {
    {gp_XYZ(1, 0, 0), gp_XYZ(0, 1, 0), gp_XYZ(0, 0, 1), M_PI / 2.0},
    {gp_XYZ(1, 0, 0), gp_XYZ(0, 1, 0), gp_XYZ(0, 0, -1), -M_PI / 2.0},
    {gp_XYZ(1, 0, 0), gp_XYZ(-1, -1, 0), gp_XYZ(0, 0, 1), -3.0 * M_PI / 4.0},
    {gp_XYZ(1, 0, 0), gp_XYZ(-1, 0, 0), gp_XYZ(0, 0, 1), M_PI},
    {gp_XYZ(1, 0, 0), gp_XYZ(-1, -1e-300, 0), gp_XYZ(0, 0, 1), M_PI}, // never -pi
    {gp_XYZ(0, 0, 1), gp_XYZ(0, 1, 1), gp_XYZ(1, 0, 0), -M_PI / 4.0},
  };
  for (const Case& aCase : aCases)
  {
    EXPECT_NEAR(gp_Dir(aCase.A).AngleWithRef(gp_Dir(aCase.B), gp_Dir(aCase.Ref)), aCase.Angle, 1e-15);
    EXPECT_NEAR(gp_Vec(aCase.A).AngleWithRef(gp_Vec(aCase.B), gp_Vec(aCase.Ref)), aCase.Angle, 1e-15);
    EXPECT_GT(gp_Dir(aCase.A).AngleWithRef(gp_Dir(aCase.B), gp_Dir(aCase.Ref)), -M_PI);
  }
}

// 2D angles: from this to the other, counter-clockwise positive, (-pi, pi].
TEST(gpVectors, PlaneAnglesAreCounterClockwise)
{
  struct Case
  {
    gp_XY  A, B;
    double Angle;
  };
  const Case aCases[] = {
    {gp_XY(1, 0), gp_XY(0, 1), M_PI / 2.0},
    {gp_XY(0, 1), gp_XY(1, 0), -M_PI / 2.0},
    {gp_XY(1, 0), gp_XY(-1, 0), M_PI},
    {gp_XY(1, 0), gp_XY(-1, -1e-300), M_PI},
    {gp_XY(1, 0), gp_XY(-1, -1e-9), -M_PI + 1e-9},
    {gp_XY(1, 1), gp_XY(-1, 1), M_PI / 2.0},
    {gp_XY(2, 0), gp_XY(1, -std::sqrt(3.0)), -M_PI / 3.0},
  };
  for (const Case& aCase : aCases)
  {
    EXPECT_NEAR(gp_Dir2d(aCase.A).Angle(gp_Dir2d(aCase.B)), aCase.Angle, 1e-15);
    EXPECT_NEAR(gp_Vec2d(aCase.A).Angle(gp_Vec2d(aCase.B)), aCase.Angle, 1e-15);
  }
  // Rotations are counter-clockwise.
  const gp_Vec2d aV = gp_Vec2d(2.0, 0.0).Rotated(M_PI / 2.0);
  EXPECT_NEAR(aV.X(), 0.0, 1e-15);
  EXPECT_NEAR(aV.Y(), 2.0, 1e-15);
  const gp_Pnt2d aP = gp_Pnt2d(2.0, 1.0).Rotated(gp_Pnt2d(1.0, 1.0), M_PI / 2.0);
  EXPECT_NEAR(aP.X(), 1.0, 1e-15);
  EXPECT_NEAR(aP.Y(), 2.0, 1e-15);
  EXPECT_DOUBLE_EQ(gp_Vec2d(1.0, 2.0).Crossed(gp_Vec2d(3.0, 4.0)), -2.0);
}

TEST(gpVectors, ParallelNormalOppositeAndEqual)
{
  const double aTol = 1e-6;
  const gp_Dir aD(1.0, 0.0, 0.0), aNear(1.0, 1e-7, 0.0), anOpp(-1.0, 1e-7, 0.0), aNormal(1e-7, 1.0, 0.0);
  EXPECT_TRUE(aD.IsEqual(aNear, aTol));
  EXPECT_FALSE(aD.IsEqual(anOpp, aTol));
  EXPECT_TRUE(aD.IsOpposite(anOpp, aTol));
  EXPECT_TRUE(aD.IsParallel(anOpp, aTol));
  EXPECT_TRUE(aD.IsParallel(aNear, aTol));
  EXPECT_FALSE(aD.IsParallel(aNormal, aTol));
  EXPECT_TRUE(aD.IsNormal(aNormal, aTol));

  // Vectors: opposite ones are parallel; equality is magnitude and angle.
  EXPECT_TRUE(gp_Vec(2, 0, 0).IsParallel(gp_Vec(-5, 1e-7, 0), aTol));
  EXPECT_TRUE(gp_Vec(1, 0, 0).IsEqual(gp_Vec(1.05, 1e-4, 0), 0.1, 1e-3));
  EXPECT_FALSE(gp_Vec(1, 0, 0).IsEqual(gp_Vec(1.2, 0, 0), 0.1, 1e-3));
  EXPECT_FALSE(gp_Vec(1, 0, 0).IsEqual(gp_Vec(1, 0.01, 0), 0.1, 1e-3));
  EXPECT_TRUE(gp_Vec().IsEqual(gp_Vec(0.05, 0, 0), 0.1, 1e-3)); // both within the linear tolerance of zero
  EXPECT_TRUE(gp_Vec2d(1, 0).IsEqual(gp_Vec2d(1, -1e-4), 0.1, 1e-3));

  // Triples compare coordinate by coordinate, points by distance.
  EXPECT_TRUE(gp_XYZ(1, 1, 1).IsEqual(gp_XYZ(1.5, 0.5, 1.5), 0.5));
  EXPECT_FALSE(gp_Pnt(1, 1, 1).IsEqual(gp_Pnt(1.5, 0.5, 1.5), 0.5));
  EXPECT_TRUE(gp_Pnt(1, 1, 1).IsEqual(gp_Pnt(1.3, 1.4, 1), 0.5));
  EXPECT_TRUE(gp_Pnt2d(0, 0).IsEqual(gp_Pnt2d(0.3, 0.4), 0.5));
  EXPECT_FALSE(gp_Pnt2d(0, 0).IsEqual(gp_Pnt2d(0.3, 0.41), 0.5));
}

TEST(gpVectors, ValueDefaults)
{
  EXPECT_TRUE(gp_XYZ().IsEqual(gp_XYZ(0, 0, 0), 0.0));
  EXPECT_TRUE(gp_XY().IsEqual(gp_XY(0, 0), 0.0));
  EXPECT_TRUE(gp_Pnt().XYZ().IsEqual(gp_XYZ(0, 0, 0), 0.0));
  EXPECT_TRUE(gp_Pnt2d().XY().IsEqual(gp_XY(0, 0), 0.0));
  EXPECT_TRUE(gp_Vec().XYZ().IsEqual(gp_XYZ(0, 0, 0), 0.0));
  EXPECT_TRUE(gp_Vec2d().XY().IsEqual(gp_XY(0, 0), 0.0));
  EXPECT_TRUE(gp_Dir2d().XY().IsEqual(gp_XY(1, 0), 0.0));
  const gp_Mat aM;
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      EXPECT_EQ(aM.Value(i, j), 0.0);
}

TEST(gpVectors, CoordinateIndicesOutsideTheRangeRaise)
{
  EXPECT_THROW(gp_XYZ().Coord(0), Standard_OutOfRange);
  EXPECT_THROW(gp_XYZ().Coord(4), Standard_OutOfRange);
  EXPECT_THROW(gp_Pnt2d().Coord(3), Standard_OutOfRange);
  EXPECT_THROW(gp_Mat().Value(1, 4), Standard_OutOfRange);
  EXPECT_EQ(gp_Pnt(1, 2, 3).Coord(3), 3.0);
}

// Cross products, the matrix of a cross product and a rotation matrix,
// checked against the right-hand rule.
TEST(gpVectors, CrossProductsAndRotationMatrices)
{
  const gp_XYZ aA(1.0, 2.0, 3.0), aB(-4.0, 0.5, 2.0);
  gp_Mat       aK;
  aK.SetCross(aA);
  EXPECT_TRUE(aK.Multiplied(aB).IsEqual(aA.Crossed(aB), 1e-15));
  EXPECT_TRUE(gp_Dir(1, 0, 0).Crossed(gp_Dir(0, 1, 0)).XYZ().IsEqual(gp_XYZ(0, 0, 1), 0.0));
  EXPECT_DOUBLE_EQ(aA.DotCross(aB, gp_XYZ(0, 0, 1)), aA.Dot(aB.Crossed(gp_XYZ(0, 0, 1))));

  gp_Mat aR;
  aR.SetRotation(gp_XYZ(0.0, 0.0, 2.0), M_PI / 2.0); // the axis is normalised
  EXPECT_TRUE(aR.Multiplied(gp_XYZ(1, 0, 0)).IsEqual(gp_XYZ(0, 1, 0), 1e-15));
  // A third of a turn about (1, 1, 1) permutes the axes x -> y -> z.
  aR.SetRotation(gp_XYZ(1, 1, 1), 2.0 * M_PI / 3.0);
  EXPECT_TRUE(aR.Multiplied(gp_XYZ(1, 0, 0)).IsEqual(gp_XYZ(0, 1, 0), 1e-15));
  EXPECT_TRUE(aR.Multiplied(gp_XYZ(0, 0, 1)).IsEqual(gp_XYZ(1, 0, 0), 1e-15));
  EXPECT_NEAR(aR.Determinant(), 1.0, 1e-15);

  gp_Mat anInv = aR.Inverted();
  EXPECT_TRUE(anInv.Multiplied(aR).Diagonal().IsEqual(gp_XYZ(1, 1, 1), 1e-15));
  EXPECT_THROW(gp_Mat().Inverted(), Standard_ConstructionError);
}
