// The curve and surface transition accumulators: the element kept before
// and after a crossing, ties decided by curvature, internal elements,
// sectors of the surface transition and its defined state.
#include <TopTrans_Array2OfOrientation.hxx>
#include <TopTrans_CurveTransition.hxx>
#include <TopTrans_SurfaceTransition.hxx>

#include <Standard_OutOfRange.hxx>
#include <Standard_RangeError.hxx>

#include <gtest/gtest.h>

namespace
{
const gp_Dir THE_X(1, 0, 0), THE_Y(0, 1, 0), THE_Z(0, 0, 1);
}

TEST(TopTrans_CurveTransitionTest, OneElementDecidesBothStates)
{
  TopTrans_CurveTransition aT;
  aT.Reset(THE_X, THE_Z, 0.0);
  EXPECT_EQ(aT.StateBefore(), TopAbs_UNKNOWN);
  EXPECT_EQ(aT.StateAfter(), TopAbs_UNKNOWN);
  aT.Compare(1e-9, THE_Y, THE_Z, 0.0, TopAbs_FORWARD, TopAbs_FORWARD);
  EXPECT_EQ(aT.StateBefore(), TopAbs_OUT);
  EXPECT_EQ(aT.StateAfter(), TopAbs_IN);

  // An internal crossing takes the reverse of the orientation when the
  // element runs against the curve.
  aT.Reset(THE_X);
  aT.Compare(1e-9, gp_Dir(-1, 1, 0), THE_Z, 0.0, TopAbs_INTERNAL, TopAbs_FORWARD);
  EXPECT_EQ(aT.StateBefore(), TopAbs_IN);
  EXPECT_EQ(aT.StateAfter(), TopAbs_OUT);
}

TEST(TopTrans_CurveTransitionTest, TieGoesToTheLowerCurvature)
{
  // Both elements cross at the same angle with normals orthogonal to a
  // straight reference: the lower curvature lies nearer before.
  for (const bool isLowFirst : {true, false})
  {
    TopTrans_CurveTransition aT;
    aT.Reset(THE_X, THE_Z, 0.0);
    const double aFirstC = isLowFirst ? 1.0 : 2.0, aSecondC = isLowFirst ? 2.0 : 1.0;
    const TopAbs_Orientation aFirstS  = isLowFirst ? TopAbs_REVERSED : TopAbs_FORWARD;
    const TopAbs_Orientation aSecondS = isLowFirst ? TopAbs_FORWARD : TopAbs_REVERSED;
    aT.Compare(1e-9, THE_Y, THE_Z, aFirstC, aFirstS, TopAbs_FORWARD);
    aT.Compare(1e-9, THE_Y, THE_Z, aSecondC, aSecondS, TopAbs_FORWARD);
    // The kept before-element is the reversed one of curvature 1.
    EXPECT_EQ(aT.StateBefore(), TopAbs_IN) << isLowFirst;
  }
}

TEST(TopTrans_SurfaceTransitionTest, FlatFaceAndTies)
{
  // Edge along X in the plane z = 0; a face of normal Y makes the angle
  // -pi/2 about X from Z ^ X = Y, which fills sectors (1, 2) and (2, 2).
  TopTrans_SurfaceTransition aT;
  EXPECT_EQ(aT.StateBefore(), TopAbs_UNKNOWN);
  aT.Reset(THE_X, THE_Z);
  aT.Compare(0.0, THE_Y, TopAbs_FORWARD, TopAbs_FORWARD);
  EXPECT_EQ(aT.StateBefore(), TopAbs_OUT);
  EXPECT_EQ(aT.StateAfter(), TopAbs_IN);

  // The same face again with the complementary orientation: internal.
  aT.Compare(0.0, THE_Y, TopAbs_REVERSED, TopAbs_FORWARD);
  EXPECT_EQ(aT.StateBefore(), TopAbs_IN);
  EXPECT_EQ(aT.StateAfter(), TopAbs_IN);

  // The same face with the same orientation cannot be classified.
  aT.Reset(THE_X, THE_Z);
  aT.Compare(0.0, THE_Y, TopAbs_FORWARD, TopAbs_FORWARD);
  aT.Compare(0.0, THE_Y, TopAbs_FORWARD, TopAbs_FORWARD);
  EXPECT_EQ(aT.StateBefore(), TopAbs_UNKNOWN);
  EXPECT_EQ(aT.StateAfter(), TopAbs_UNKNOWN);
}

TEST(TopTrans_SurfaceTransitionTest, EachObjectKeepsItsOwnDefinedState)
{
  TopTrans_SurfaceTransition aFirst;
  aFirst.Reset(THE_X, THE_Z);
  aFirst.Compare(0.0, THE_Y, TopAbs_FORWARD, TopAbs_FORWARD);
  const TopTrans_SurfaceTransition aSecond;
  EXPECT_EQ(aSecond.StateAfter(), TopAbs_UNKNOWN);
  EXPECT_EQ(aFirst.StateAfter(), TopAbs_IN);
}

TEST(TopTrans_SurfaceTransitionTest, CurvatureReferences)
{
  // Principal curvatures below the angular precision: the flat reference.
  TopTrans_SurfaceTransition aT;
  aT.Reset(THE_X, THE_Z, THE_Y, THE_X, 1e-13, -1e-13);
  aT.Compare(0.0, THE_Y, THE_Z, THE_X, 0.0, 0.0, TopAbs_FORWARD, TopAbs_FORWARD);
  EXPECT_EQ(aT.StateAfter(), TopAbs_IN);

  // Principal directions both oblique to the tangent: undefined.
  const gp_Dir aOblique(1, 1, 0);
  aT.Reset(THE_X, THE_Z, aOblique, gp_Dir(1, -1, 0), 1.0, 0.5);
  aT.Compare(0.0, THE_Y, TopAbs_FORWARD, TopAbs_FORWARD);
  EXPECT_EQ(aT.StateAfter(), TopAbs_UNKNOWN);

  // A curved reference and a curved face: the face is kept in its sectors.
  aT.Reset(THE_X, THE_Z, THE_Y, THE_X, 1.0, 0.0);
  aT.Compare(0.0, THE_Y, THE_Z, THE_X, -0.5, 0.0, TopAbs_REVERSED, TopAbs_FORWARD);
  EXPECT_EQ(aT.StateBefore(), TopAbs_IN);
}

TEST(TopTrans_Array2OfOrientationTest, BoundsAndErrors)
{
  TopTrans_Array2OfOrientation anA(1, 2, 1, 3);
  anA.Init(TopAbs_INTERNAL);
  EXPECT_EQ(anA(2, 3), TopAbs_INTERNAL);
  EXPECT_EQ(anA.RowLength(), 3);
  EXPECT_THROW(anA(3, 1), Standard_OutOfRange);
  EXPECT_THROW(TopTrans_Array2OfOrientation(1, 0, 1, 1), Standard_RangeError);
}
