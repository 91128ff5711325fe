// Mesh records, the growable array and section lines.
#include <IntPolyh_ArrayOfCouples.hxx>
#include <IntPolyh_ArrayOfStartPoints.hxx>
#include <IntPolyh_SectionLine.hxx>
#include <IntPolyh_Triangle.hxx>

#include <Standard_NoSuchObject.hxx>
#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

#include <string>

// Pins down, with exact expected values, how points, start points, section lines and growable
// arrays behave. Each test builds its own objects, so the tests share no state and can run in any
// order. Where a call reports a problem on standard output, the test captures that text and checks
// it together with the returned value. The container tests rest on one convention: the slot just
// past the counted items exists, is written first, and is then counted by an increment.
TEST(IntPolyh_Point, FlagsSurviveCopiesAndArithmeticKeepsFiveCoordinates)
{
  IntPolyh_Point A(1, 2, 3, 4, 5);
  EXPECT_EQ(A.PartOfCommon(), 1);
  EXPECT_FALSE(A.Degenerated());
  IntPolyh_Point B;
  B.SetPartOfCommon(0);
  B.SetDegenerated(true);
  // Assignment brings over the coordinates but leaves the target's flags: B keeps 0 and true
  // although A holds 1 and false.
  B = A;
  EXPECT_EQ(B.PartOfCommon(), 0);
  EXPECT_TRUE(B.Degenerated());
  EXPECT_EQ(B.Z(), 3.0);

  // U and V go through the arithmetic like X, Y and Z: X is (1 + 1) * 2 - 0 = 4 and V is (5 + 1) *
  // 2 - 2 = 10.
  const IntPolyh_Point S = (A + IntPolyh_Point(1, 1, 1, 1, 1)) * 2.0 - IntPolyh_Point(0, 0, 0, 0, 2);
  EXPECT_EQ(S.X(), 4.0);
  EXPECT_EQ(S.V(), 10.0);
  EXPECT_EQ(S.PartOfCommon(), 1);

  IntPolyh_Point C(0, 0, 0, 7, 8);
  // The product fills X, Y and Z only, so the parameters 7 and 8 set above must still be there.
  C.Cross(IntPolyh_Point(1, 0, 0, 0, 0), IntPolyh_Point(0, 1, 0, 0, 0));
  EXPECT_EQ(C.Z(), 1.0);
  EXPECT_EQ(C.U(), 7.0);
  EXPECT_EQ(C.V(), 8.0);
  // Lengths ignore U and V: 1 + 4 + 4 = 9 despite the two nines, and below only the Z difference
  // of 2 counts.
  EXPECT_EQ(IntPolyh_Point(1, 2, 2, 9, 9).SquareModulus(), 9.0);
  EXPECT_EQ(A.SquareDistance(IntPolyh_Point(1, 2, 5, 0, 0)), 4.0);
}

TEST(IntPolyh_Point, DivideByTinyNumberReportsAndGivesZero)
{
  // Both signs of 1e-19 are tried because the test for a tiny divisor must work on its magnitude.
  for (const double r : {0.0, 1e-19, -1e-19})
  {
    testing::internal::CaptureStdout();
    const IntPolyh_Point Q = IntPolyh_Point(1, 2, 3, 4, 5) / r;
    const std::string    anOut = testing::internal::GetCapturedStdout();
    EXPECT_NE(anOut.find("Division par zero RR="), std::string::npos) << r;
    // The five numerators are positive and share one divisor, so ordinary quotients could not
    // cancel out to a zero sum.
    EXPECT_EQ(Q.X() + Q.Y() + Q.Z() + Q.U() + Q.V(), 0.0);
  }
  const IntPolyh_Point Q = IntPolyh_Point(1, 2, 3, 4, 5) / 2.0;
  EXPECT_EQ(Q.V(), 2.5);
}

TEST(IntPolyh_StartPoint, DefaultsAndEdgePoints)
{
  const IntPolyh_StartPoint SP;
  EXPECT_EQ(SP.Lambda1(), -1.0);
  EXPECT_EQ(SP.Lambda2(), -1.0);
  EXPECT_EQ(SP.GetAngle(), -2.0);
  EXPECT_EQ(SP.T1(), -1);
  EXPECT_EQ(SP.E2(), -2);
  EXPECT_EQ(SP.ChainList(), -1);
  // This constructor takes no angle, so the angle keeps its default of -2.
  EXPECT_EQ(IntPolyh_StartPoint(1, 2, 3, 4, 5, 6, 7, 8, 9, 0.5, 10, 11, 0.25, 3).GetAngle(), -2.0);

  const IntPolyh_Triangle T(10, 20, 30);
  struct Case
  {
    int myE1, myE2, myAnswer, myF, myS, myL;
  };
  // A non-negative edge 1 wins over edge 2, as in {3, 1}, and the points start at the chosen side:
  // side 2 gives 20, 30, 10. Edge 5 is no side of a triangle, yet the answer is still 2 and the
  // outputs stay untouched.
  const Case aCases[] = {{1, -2, 1, 10, 20, 30}, {-1, 2, 2, 20, 30, 10}, {3, 1, 1, 30, 10, 20},
                         {-1, -1, 0, -7, -7, -7}, {-1, 5, 2, -7, -7, -7}};
  for (const Case& c : aCases)
  {
    IntPolyh_StartPoint P;
    P.SetEdge1(c.myE1);
    P.SetEdge2(c.myE2);
    // No point of T is -7, so an output that was not written shows up.
    int f = -7, s = -7, l = -7;
    EXPECT_EQ(P.GetEdgePoints(T, f, s, l), c.myAnswer) << c.myE1 << " " << c.myE2;
    EXPECT_EQ(f, c.myF);
    EXPECT_EQ(s, c.myS);
    EXPECT_EQ(l, c.myL);
  }
}

namespace
{
IntPolyh_StartPoint sp(const int e1, const double l1, const int e2, const double l2, const double u1 = 0.0,
                       const double v1 = 0.0, const double u2 = 0.0)
{
  return IntPolyh_StartPoint(0, 0, 0, u1, v1, u2, 0, 0, e1, l1, 0, e2, l2, -1);
}
} // namespace

// A shared edge counts only with the position along that same edge; a
// vertex (edge -1) is compared by its parameters on surface 1.
TEST(IntPolyh_StartPoint, CheckSameSPPairsTheEdgeWithItsPosition)
{
  struct Case
  {
    const char*         myWhat;
    IntPolyh_StartPoint myA, myB;
    int                 mySame;
  };
  // The first pair lies 5e-12 apart on edge 5, which is within the tolerance; the second matches
  // through edge 9 alone.
  const Case aCases[] = {
      {"same edge 1, same position", sp(5, 0.25, 9, 0.5), sp(5, 0.25 + 5e-12, 12, 0.7), 1},
      {"same edge 2, same position", sp(3, 0.1, 9, 0.5), sp(4, 0.9, 9, 0.5), 1},
      // Along edge 5 at 0.2 and at 0.8: two points, even though the
      // positions along two different second edges agree.
      {"same edge 1, other position", sp(5, 0.2, 9, 0.5, 0.1), sp(5, 0.8, 12, 0.5, 0.4), 0},
      // Both at vertices of mesh 1 (edge -1) with equal Lambda2 on other
      // edges: different vertices.
      {"vertices, other parameters", sp(-1, -1.0, 9, 0.5, 0.1, 0.1), sp(-1, -1.0, 12, 0.5, 0.3, 0.3), 0},
      {"vertices, same parameters on surface 1", sp(-1, -1.0, 9, 0.5, 0.3, 0.3, 0.0),
       sp(-1, -1.0, 12, 0.6, 0.3, 0.3, 0.9), 1},
      {"different edges", sp(1, 0.5, 2, 0.5), sp(3, 0.5, 4, 0.5), 0},
  };
  for (const Case& c : aCases)
    EXPECT_EQ(c.myA.CheckSameSP(c.myB), c.mySame) << c.myWhat;

  testing::internal::CaptureStdout();
  // With -2 for all edges nothing can be compared: the answer is 0 and both points are printed.
  EXPECT_EQ(sp(-2, -1.0, -2, -1.0, 0.1).CheckSameSP(sp(-2, -1.0, -2, -1.0, 0.2)), 0);
  const std::string anOut = testing::internal::GetCapturedStdout();
  EXPECT_NE(anOut.find("Point(128)"), std::string::npos);
  EXPECT_NE(anOut.find("Point(129)"), std::string::npos);
  EXPECT_NE(anOut.find("e1==-2 & e2==-2 Can't Check\n"), std::string::npos);
}

TEST(IntPolyh_SectionLine, SparePointConvention)
{
  IntPolyh_SectionLine L;
  EXPECT_EQ(L.GetN(), 0);
  EXPECT_EQ(L.NbStartPoints(), -1);
  L.Init(10000);
  // A second Init must not add another spare: one slot remains and no point is counted.
  L.Init(10000);
  EXPECT_EQ(L.GetN(), 1);
  EXPECT_EQ(L.NbStartPoints(), 0);
  // Slot 0 is the spare here; the increment turns it into a point and provides a new spare behind
  // it.
  L.ChangeValue(0).SetXYZ(1, 0, 0);
  L.IncrementNbStartPoints();
  L.Prepend(IntPolyh_StartPoint(0, 0, 0, 0, 0, 0, 0, 0, 1, 0.5, 0, 1, 0.5, 0));
  EXPECT_EQ(L.NbStartPoints(), 2);
  EXPECT_EQ(L[0].X(), 0.0);
  EXPECT_EQ(L[1].X(), 1.0);
  EXPECT_EQ(L[2].X(), 0.0); // the spare
  IntPolyh_SectionLine M;
  // The copy must own its points, so the later change to L may not reach M.
  M = L;
  L.ChangeValue(1).SetXYZ(5, 0, 0);
  EXPECT_EQ(M[1].X(), 1.0);
  // Two points and the spare occupy indices 0 to 2, so 3 is the first one outside.
  EXPECT_THROW(L.Value(3), Standard_OutOfRange);
  EXPECT_THROW(L.Value(-1), Standard_OutOfRange);

  IntPolyh_SeqOfStartPoints S;
  EXPECT_THROW(S.First(), Standard_NoSuchObject);
  S.Append(IntPolyh_StartPoint());
  // The sequence counts from 1, unlike the section line.
  EXPECT_THROW(S.Value(0), Standard_OutOfRange);
  EXPECT_THROW(S.InsertAfter(2, IntPolyh_StartPoint()), Standard_OutOfRange);
}

TEST(IntPolyh_Array, InitGrowthAndBounds)
{
  IntPolyh_ArrayOfCouples A(256);
  EXPECT_EQ(A.NbItems(), 0);
  A.Init(1000);
  EXPECT_EQ(A.NbItems(), 0);
  // Init(1000) makes indices 0 to 1000 valid, one more than the size asked for, and counts no
  // items.
  EXPECT_EQ(A.Value(1000).AngleValue(), -2.0);
  EXPECT_THROW(A.Value(1001), Standard_OutOfRange);
  EXPECT_THROW(A.Value(-1), Standard_OutOfRange);
  A.ChangeValue(3).SetCoupleValue(7, 8);
  for (int i = 0; i < 1000; ++i)
    A.IncrementNbItems();
  EXPECT_EQ(A.NbItems(), 1000);
  // Reaching 1000 items adds one step of 256, and index 1256 itself is valid.
  EXPECT_EQ(A.NbAllocated(), 1256);
  EXPECT_NO_THROW(A.Value(1256));
  EXPECT_EQ(A.Value(3).FirstValue(), 7);
  // The slot at NbItems() exists after every step, from an empty array on.
  IntPolyh_ArrayOfStartPoints B(256);
  B.Init(0);
  for (int i = 0; i < 600; ++i)
  {
    B.ChangeValue(B.NbItems()).SetChainList(i);
    B.IncrementNbItems();
  }
  EXPECT_EQ(B.Value(599).ChainList(), 599);
  // Starting from 0, 600 items take three steps of 256.
  EXPECT_EQ(B.NbAllocated(), 768);
  EXPECT_THROW(B.Init(-1), Standard_OutOfRange);
}
