// Bezier and B-spline multi-curves: evaluation against the Bernstein and
// B-spline forms worked out by hand, sharing of copies, index checks and
// dumps.
#include <AppParCurves_MultiBSpCurve.hxx>
#include <AppParCurves_MultiCurve.hxx>
#include <Standard_NoSuchObject.hxx>
#include <Standard_OutOfRange.hxx>
#include <Standard_RangeError.hxx>

#include <gtest/gtest.h>

#include <sstream>

namespace
{
// One 3D and one 2D cubic: 3D poles (0,0,0) (1,2,0) (3,2,1) (4,0,3), 2D
// poles (0,0) (1,1) (2,1) (3,0).
const gp_Pnt   P3[4] = {gp_Pnt(0, 0, 0), gp_Pnt(1, 2, 0), gp_Pnt(3, 2, 1), gp_Pnt(4, 0, 3)};
const gp_Pnt2d P2[4] = {gp_Pnt2d(0, 0), gp_Pnt2d(1, 1), gp_Pnt2d(2, 1), gp_Pnt2d(3, 0)};

// Each multi-point holds one 3D and one 2D point, so the 3D cubic is curve 1 and the 2D cubic is
// curve 2. Poles count from 1, the tables from 0.
AppParCurves_MultiCurve cubic()
{
  AppParCurves_MultiCurve MC(4);
  for (int i = 1; i <= 4; ++i)
  {
    AppParCurves_MultiPoint MP(1, 1);
    MP.SetPoint(1, P3[i - 1]);
    MP.SetPoint2d(2, P2[i - 1]);
    MC.SetValue(i, MP);
  }
  return MC;
}

// The cubic Bernstein form and its derivatives on the pole values c0..c3.
double bez(const double c[4], const double t)
{
  const double s = 1 - t;
  return s * s * s * c[0] + 3 * s * s * t * c[1] + 3 * s * t * t * c[2] + t * t * t * c[3];
}
// Three times the quadratic Bernstein form on the differences of neighbouring poles. For the X
// values 0, 1, 3, 4 it gives 3 * (1 - 0) = 3 at t = 0.
double bez1(const double c[4], const double t)
{
  const double s = 1 - t;
  return 3 * (s * s * (c[1] - c[0]) + 2 * s * t * (c[2] - c[1]) + t * t * (c[3] - c[2]));
}
// Six times the linear blend of the two second differences. For 0, 1, 3, 4 these are 1 and -1, so
// the result runs from 6 at t = 0 to -6 at t = 1.
double bez2(const double c[4], const double t)
{
  return 6 * ((1 - t) * (c[2] - 2 * c[1] + c[0]) + t * (c[3] - 2 * c[2] + c[1]));
}
} // namespace

TEST(AppParCurves_MultiCurve, BezierEvaluation)
{
  const AppParCurves_MultiCurve MC = cubic();
  EXPECT_EQ(MC.NbPoles(), 4);
  EXPECT_EQ(MC.Degree(), 3);
  EXPECT_EQ(MC.NbCurves(), 2);
  EXPECT_EQ(MC.Dimension(2), 2);
  // Both ends and two inner parameters; each coordinate is checked on its own as a scalar
  // Bernstein form.
  for (const double t : {0.0, 0.25, 0.6, 1.0})
  {
    gp_Pnt P;
    gp_Vec V1, V2;
    MC.D2(1, t, P, V1, V2);
    for (int d = 1; d <= 3; ++d)
    {
      const double c[4] = {P3[0].Coord(d), P3[1].Coord(d), P3[2].Coord(d), P3[3].Coord(d)};
      EXPECT_NEAR(P.Coord(d), bez(c, t), 1e-14);
      EXPECT_NEAR(V1.Coord(d), bez1(c, t), 1e-13);
      EXPECT_NEAR(V2.Coord(d), bez2(c, t), 1e-13);
    }
    gp_Pnt2d Q;
    gp_Vec2d W1;
    MC.D1(2, t, Q, W1);
    for (int d = 1; d <= 2; ++d)
    {
      const double c[4] = {P2[0].Coord(d), P2[1].Coord(d), P2[2].Coord(d), P2[3].Coord(d)};
      EXPECT_NEAR(Q.Coord(d), bez(c, t), 1e-14);
      EXPECT_NEAR(W1.Coord(d), bez1(c, t), 1e-13);
    }
  }
  gp_Pnt P;
  MC.Value(1, 0.0, P);
  EXPECT_TRUE(P.IsEqual(P3[0], 0.0));
  MC.Value(1, 1.0, P);
  EXPECT_TRUE(P.IsEqual(P3[3], 1e-15));
  gp_Pnt2d Q;
  // The type of the output point selects the 3D or 2D overload, and the curve number must match
  // it: curve 2 is 2D, curve 1 is 3D, and curve 3 does not exist.
  EXPECT_THROW(MC.Value(2, 0.5, P), Standard_OutOfRange);
  EXPECT_THROW(MC.Value(1, 0.5, Q), Standard_OutOfRange);
  EXPECT_THROW(MC.Value(3, 0.5, Q), Standard_OutOfRange);
}

TEST(AppParCurves_MultiCurve, PolesChecksAndSharing)
{
  AppParCurves_MultiCurve MC = cubic();
  EXPECT_TRUE(MC.Pole(1, 2).IsEqual(P3[1], 0.0));
  EXPECT_TRUE(MC.Pole2d(2, 3).IsEqual(P2[2], 0.0));
  EXPECT_THROW(MC.Pole(0, 1), Standard_OutOfRange);
  EXPECT_THROW(MC.Pole(1, 0), Standard_OutOfRange);
  EXPECT_THROW(MC.Pole(1, 5), Standard_OutOfRange);
  EXPECT_THROW(MC.Pole(2, 1), Standard_OutOfRange);
  EXPECT_THROW(MC.Pole2d(1, 1), Standard_OutOfRange);
  EXPECT_THROW(MC.SetValue(5, MC.Value(1)), Standard_OutOfRange);

  TColgp_Array1OfPnt2d aTab(1, 4);
  MC.Curve(2, aTab);
  EXPECT_TRUE(aTab(4).IsEqual(P2[3], 0.0));

  // Copies share one pole array.
  AppParCurves_MultiCurve B = MC;
  AppParCurves_MultiPoint aNew(1, 1);
  aNew.SetPoint(1, gp_Pnt(9, 9, 9));
  aNew.SetPoint2d(2, gp_Pnt2d(9, 9));
  B.SetValue(2, aNew);
  EXPECT_EQ(MC.Pole(1, 2).X(), 9.0);
  // After the curve number come an offset and a factor for each axis. X becomes 1 + 1 * old X, so
  // the first pole moves from 0 to 1, and MC sees it through the shared poles.
  B.Transform(1, 1, 1, 0, 1, 0, 1);
  EXPECT_EQ(MC.Pole(1, 1).X(), 1.0);
  // X is doubled with no offset: the last 2D pole goes from 3 to 6.
  B.Transform2d(2, 0, 2, 0, 1);
  EXPECT_EQ(MC.Pole2d(2, 4).X(), 6.0);
  EXPECT_THROW(B.Transform(2, 0, 1, 0, 1, 0, 1), Standard_OutOfRange);

  // A default-built curve has no poles and no curves, so even index 1 is out of range.
  const AppParCurves_MultiCurve anEmpty;
  EXPECT_EQ(anEmpty.NbPoles(), 0);
  EXPECT_EQ(anEmpty.NbCurves(), 0);
  gp_Pnt P;
  EXPECT_THROW(anEmpty.Value(1, 0.5, P), Standard_OutOfRange);
  EXPECT_THROW(anEmpty.Dimension(1), Standard_OutOfRange);
  // The poles are all set and curve 1 exists, so the exception below comes from the missing knots
  // and not from an index.
  AppParCurves_MultiBSpCurve aNoKnots(4);
  for (int i = 1; i <= 4; ++i)
    aNoKnots.SetValue(i, MC.Value(i));
  EXPECT_THROW(aNoKnots.Knots(), Standard_NoSuchObject);
  EXPECT_THROW(aNoKnots.Value(1, 0.5, P), Standard_NoSuchObject);
  EXPECT_THROW(AppParCurves_MultiCurve(0), Standard_RangeError);
  // Resizing gives MC a pole array of its own and ends the sharing: B keeps its four poles, while
  // the two of MC start as empty multi-points.
  MC.SetNbPoles(2);
  EXPECT_EQ(B.NbPoles(), 4);
  EXPECT_EQ(MC.NbPoles(), 2);
  EXPECT_EQ(MC.Value(1).NbPoints(), 0);
}

TEST(AppParCurves_MultiBSpCurve, DegreeAndEvaluation)
{
  // Five 3D poles; multiplicities (4, 1, 4): a cubic.
  AppParCurves_Array1OfMultiPoint aPoles(1, 5);
  const double                    y[5] = {0, 1, 3, 1, 0};
  for (int i = 1; i <= 5; ++i)
  {
    AppParCurves_MultiPoint MP(1, 0);
    MP.SetPoint(1, gp_Pnt(i - 1, y[i - 1], 0));
    aPoles(i) = MP;
  }
  TColStd_Array1OfReal    aKnots(1, 3);
  TColStd_Array1OfInteger aMults(1, 3);
  aKnots(1) = 0, aKnots(2) = 1, aKnots(3) = 2;
  aMults(1) = 4, aMults(2) = 1, aMults(3) = 4;
  // The degree follows from the multiplicities: their sum less the number of poles less one, here
  // 9 - 5 - 1 = 3.
  AppParCurves_MultiBSpCurve BS(aPoles, aKnots, aMults);
  EXPECT_EQ(BS.Degree(), 3);
  EXPECT_EQ(BS.NbPoles(), 5);
  gp_Pnt P;
  // The end multiplicities equal the degree plus one, so the curve starts at the first pole and
  // ends at the last.
  BS.Value(1, 0.0, P);
  EXPECT_TRUE(P.IsEqual(gp_Pnt(0, 0, 0), 1e-15));
  BS.Value(1, 2.0, P);
  EXPECT_TRUE(P.IsEqual(gp_Pnt(4, 0, 0), 1e-14));

  // Multiplicities (3, 2, 3) on the same five poles: two quadratic Bezier
  // spans (P1 P2 P3) on [0, 1] and (P3 P4 P5) on [1, 2].
  aMults(1) = 3, aMults(2) = 2, aMults(3) = 3;
  // The degree is derived again from the new sum, 8 - 5 - 1 = 2, while poles and knots stay as
  // they are.
  BS.SetMultiplicities(aMults);
  EXPECT_EQ(BS.Degree(), 2);
  gp_Vec V1, V2;
  // With P3 = (2, 3), P4 = (3, 1) and P5 = (4, 0), the point is (12 / 4, 5 / 4). The span has
  // length 1, so the derivatives need no scaling by the knots.
  BS.D2(1, 1.5, P, V1, V2);
  // t = 0.5 on the second span: (P3 + 2 P4 + P5) / 4, derivative P5 - P3,
  // second derivative 2 (P3 - 2 P4 + P5).
  EXPECT_TRUE(P.IsEqual(gp_Pnt(3, 1.25, 0), 1e-14));
  EXPECT_TRUE(V1.IsEqual(gp_Vec(2, -3, 0), 1e-13, 1e-13));
  EXPECT_TRUE(V2.IsEqual(gp_Vec(0, 2, 0), 1e-12, 1e-12));
  gp_Pnt2d Q;
  EXPECT_THROW(BS.Value(1, 0.5, Q), Standard_OutOfRange);

  // The multi-curve part of a copy is shared.
  const AppParCurves_MultiCurve& aBase = BS;
  AppParCurves_MultiBSpCurve     aCopy(aBase, aKnots, aMults);
  EXPECT_EQ(aCopy.Degree(), 2);
  // Y becomes 5 + 1 * old Y; the first pole had Y = 0, so BS reads 5 through the shared poles.
  aCopy.Transform(1, 0, 1, 5, 1, 0, 1);
  EXPECT_EQ(BS.Pole(1, 1).Y(), 5.0);
}

TEST(AppParCurves_MultiCurve, Dumps)
{
  std::ostringstream aBez, aBSp;
  // The expected text ends after the heading for the poles, with no coordinates following it.
  cubic().Dump(aBez);
  EXPECT_EQ(aBez.str(), "AppParCurves_MultiCurve dump:\n It contains 2 Bezier curves of degree 3\n The poles are: \n");
  TColStd_Array1OfReal    aKnots(1, 2);
  TColStd_Array1OfInteger aMults(1, 2);
  aKnots(1) = 0, aKnots(2) = 1;
  aMults(1) = aMults(2) = 4;
  // Multiplicities 4 and 4 fit the four poles of a cubic: 8 - 4 - 1 = 3.
  AppParCurves_MultiBSpCurve(cubic(), aKnots, aMults).Dump(aBSp);
  EXPECT_EQ(aBSp.str(), "AppParCurves_MultiBSpCurve dump:\n It contains 2 BSpline curves \n The poles are: \n");
}
