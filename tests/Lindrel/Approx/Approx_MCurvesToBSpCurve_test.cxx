// Joining Bezier multi-curves: the knot structure the joiner gives the
// leading curve, and the poles the other curves take to follow it, checked
// by evaluating the joined curves against the pieces.
#include <Approx_MCurvesToBSpCurve.hxx>
#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

#include <vector>

namespace
{
// A piece with one 3D and one 2D curve.
AppParCurves_MultiCurve piece(const std::vector<gp_Pnt>& the3d, const std::vector<gp_Pnt2d>& the2d)
{
  AppParCurves_MultiCurve MC(static_cast<int>(the3d.size()));
  for (int i = 1; i <= MC.NbPoles(); ++i)
  {
    AppParCurves_MultiPoint MP(1, 1);
    MP.SetPoint(1, the3d[i - 1]);
    MP.SetPoint2d(2, the2d[i - 1]);
    MC.SetValue(i, MP);
  }
  return MC;
}

// Largest gap between the joined curve c on [k_i, k_i+1] and piece i.
double gap(const AppParCurves_MultiBSpCurve& theBS, const AppParCurves_SequenceOfMultiCurve& theSeq)
{
  double aMax = 0;
  for (int i = 1; i <= theSeq.Length(); ++i)
  {
    const double a = theBS.Knots()(i), b = theBS.Knots()(i + 1);
    for (int k = 0; k <= 20; ++k)
    {
      const double t = k / 20.0;
      gp_Pnt       P, Q;
      theBS.Value(1, a + t * (b - a), P);
      theSeq.Value(i).Value(1, t, Q);
      aMax = std::max(aMax, P.Distance(Q));
      gp_Pnt2d P2, Q2;
      theBS.Value(2, a + t * (b - a), P2);
      theSeq.Value(i).Value(2, t, Q2);
      aMax = std::max(aMax, P2.Distance(Q2));
    }
  }
  return aMax;
}
} // namespace

TEST(Approx_MCurvesToBSpCurve, OnePiece)
{
  Approx_MCurvesToBSpCurve aJoin;
  aJoin.Append(piece({gp_Pnt(0, 0, 0), gp_Pnt(1, 1, 0), gp_Pnt(2, 1, 0), gp_Pnt(3, 0, 0)},
                     {gp_Pnt2d(0, 0), gp_Pnt2d(0, 1), gp_Pnt2d(1, 1), gp_Pnt2d(1, 0)}));
  aJoin.Perform();
  const AppParCurves_MultiBSpCurve& R = aJoin.Value();
  EXPECT_EQ(R.Degree(), 3);
  EXPECT_EQ(R.NbPoles(), 4);
  EXPECT_EQ(R.Knots()(1), 0.0);
  EXPECT_EQ(R.Knots()(2), 1.0);
  EXPECT_EQ(R.Multiplicities()(1), 4);
  EXPECT_EQ(R.Multiplicities()(2), 4);
  EXPECT_TRUE(R.Pole2d(2, 3).IsEqual(gp_Pnt2d(1, 1), 0.0));
  aJoin.Reset();
  EXPECT_THROW(aJoin.Perform(), Standard_OutOfRange);
  EXPECT_EQ(aJoin.Value().NbPoles(), 4);
}

TEST(Approx_MCurvesToBSpCurve, CornerAndTangentJunctions)
{
  // Two cubic pieces; piece 1's 2D curve ends with the leg (1, -2).
  const std::vector<gp_Pnt2d> a2 = {gp_Pnt2d(0, 0), gp_Pnt2d(1, 2), gp_Pnt2d(2, 2), gp_Pnt2d(3, 0)};
  const std::vector<gp_Pnt>   aStraight = {gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(2, 0, 0), gp_Pnt(3, 0, 0)};
  const std::vector<gp_Pnt>   aTurn     = {gp_Pnt(3, 0, 0), gp_Pnt(3, 1, 0), gp_Pnt(3, 2, 0), gp_Pnt(3, 3, 0)};
  const std::vector<gp_Pnt>   aRising   = {gp_Pnt(0, 0, 0), gp_Pnt(1, 1, 0), gp_Pnt(2, 1, 0), gp_Pnt(3, 1, 0)};
  const std::vector<gp_Pnt>   aOn       = {gp_Pnt(3, 1, 0), gp_Pnt(4, 1, 0), gp_Pnt(5, 2, 0), gp_Pnt(6, 0, 0)};
  const std::vector<gp_Pnt2d> aSmooth2d = {gp_Pnt2d(3, 0), gp_Pnt2d(4, -2), gp_Pnt2d(5, 0), gp_Pnt2d(6, 1)};
  const std::vector<gp_Pnt2d> aCorner2d = {gp_Pnt2d(3, 0), gp_Pnt2d(4, 1), gp_Pnt2d(5, -2), gp_Pnt2d(6, 0)};
  struct Case
  {
    const char*                  what;
    std::vector<gp_Pnt>          first3d, second3d;
    std::vector<gp_Pnt2d>        second2d;
    int                          mult; // at the junction; 3 keeps the junction pole
  };
  const Case aCases[] = {
    // The 3D curve turns: (4, 3, 4), 7 poles.
    {"3D corner", aStraight, aTurn, aSmooth2d, 3},
    // Tangent 3D junction with equal legs, the 2D curve tangent in the same
    // ratio: (4, 2, 4), 6 poles, the junction pole dropped.
    {"all tangent", aRising, aOn, aSmooth2d, 2},
    // The same 3D junction, the 2D curve turning there: the junction keeps
    // multiplicity 3 and the 2D curve its junction point.
    {"2D corner", aRising, aOn, aCorner2d, 3}};
  for (const Case& c : aCases)
  {
    AppParCurves_SequenceOfMultiCurve S;
    S.Append(piece(c.first3d, a2));
    S.Append(piece(c.second3d, c.second2d));
    Approx_MCurvesToBSpCurve aJoin;
    aJoin.Perform(S);
    const AppParCurves_MultiBSpCurve& R = aJoin.Value();
    EXPECT_EQ(R.Degree(), 3) << c.what;
    EXPECT_EQ(R.Multiplicities()(2), c.mult) << c.what;
    // The 2D poles: piece 1's (its last one only when kept), then poles 2..4
    // of piece 2.
    std::vector<gp_Pnt2d> anExpected(a2.begin(), a2.end() - (c.mult == 3 ? 0 : 1));
    anExpected.insert(anExpected.end(), c.second2d.begin() + 1, c.second2d.end());
    ASSERT_EQ(R.NbPoles(), static_cast<int>(anExpected.size())) << c.what;
    for (int j = 1; j <= R.NbPoles(); ++j)
      EXPECT_TRUE(R.Pole2d(2, j).IsEqual(anExpected[j - 1], 0.0)) << c.what << " " << j;
    EXPECT_LT(gap(R, S), 1e-13) << c.what;
  }
}

TEST(Approx_MCurvesToBSpCurve, MixedDegreesAndOnly2d)
{
  // A quadratic piece then a cubic: the quadratic 2D curve is raised to
  // degree 3 before its poles are taken; the joined curves follow both
  // pieces exactly.
  AppParCurves_SequenceOfMultiCurve S;
  S.Append(piece({gp_Pnt(0, 0, 0), gp_Pnt(1, 2, 0), gp_Pnt(2, 0, 1)}, {gp_Pnt2d(0, 0), gp_Pnt2d(1, 3), gp_Pnt2d(2, 0)}));
  S.Append(piece({gp_Pnt(2, 0, 1), gp_Pnt(2, -1, 2), gp_Pnt(3, -1, 2), gp_Pnt(4, 0, 0)},
                 {gp_Pnt2d(2, 0), gp_Pnt2d(2, -1), gp_Pnt2d(3, -1), gp_Pnt2d(4, 0)}));
  Approx_MCurvesToBSpCurve aJoin;
  aJoin.Perform(S);
  EXPECT_EQ(aJoin.Value().Degree(), 3);
  EXPECT_EQ(aJoin.Value().NbPoles(), 7);
  // Degree elevation of (0,0) (1,3) (2,0): (0,0) (2/3,2) (4/3,2) (2,0).
  EXPECT_TRUE(aJoin.Value().Pole2d(2, 2).IsEqual(gp_Pnt2d(2.0 / 3, 2), 1e-15));
  EXPECT_LT(gap(aJoin.Value(), S), 1e-13);

  // Only 2D curves: the leading curve is curve 1.
  AppParCurves_SequenceOfMultiCurve S2;
  for (int k = 0; k < 2; ++k)
  {
    AppParCurves_MultiCurve MC(3);
    for (int i = 1; i <= 3; ++i)
    {
      AppParCurves_MultiPoint MP(0, 2);
      MP.SetPoint2d(1, gp_Pnt2d(2 * k + i - 1, i == 2 ? 1 + k : 0));
      MP.SetPoint2d(2, gp_Pnt2d(k + 0.5 * (i - 1), 0));
      MC.SetValue(i, MP);
    }
    S2.Append(MC);
  }
  aJoin.Perform(S2);
  const AppParCurves_MultiBSpCurve& R = aJoin.Value();
  EXPECT_EQ(R.NbPoles(), 5);
  EXPECT_EQ(R.Degree(), 2);
  gp_Pnt2d P;
  R.Value(2, R.Knots()(3), P);
  EXPECT_TRUE(P.IsEqual(gp_Pnt2d(2, 0), 1e-14));
}
