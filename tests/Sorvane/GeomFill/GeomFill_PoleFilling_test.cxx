#include <GeomFill_Coons.hxx>
#include <GeomFill_Curved.hxx>
#include <GeomFill_Stretch.hxx>

#include <Standard_DomainError.hxx>
#include <Standard_NotImplemented.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <gtest/gtest.h>

#include <functional>

namespace
{
// n poles evenly spaced from A to B.
TColgp_Array1OfPnt line(const gp_Pnt& A, const gp_Pnt& B, int n)
{
  TColgp_Array1OfPnt aP(1, n);
  for (int i = 1; i <= n; ++i)
  {
    const double t = double(i - 1) / (n - 1);
    aP(i).SetXYZ((1 - t) * A.XYZ() + t * B.XYZ());
  }
  return aP;
}

TColStd_Array1OfReal ones(int n)
{
  TColStd_Array1OfReal aW(1, n);
  aW.Init(1.0);
  return aW;
}

TColgp_Array2OfPnt net(const GeomFill_Filling& F)
{
  TColgp_Array2OfPnt aS(1, F.NbUPoles(), 1, F.NbVPoles());
  F.Poles(aS);
  return aS;
}

void expectNear(const gp_XYZ& theA, const gp_XYZ& theB, double theTol)
{
  EXPECT_NEAR(theA.X(), theB.X(), theTol);
  EXPECT_NEAR(theA.Y(), theB.Y(), theTol);
  EXPECT_NEAR(theA.Z(), theB.Z(), theTol);
}

// The square [0, 2]^2 with NU x NV poles, stretch order: P1 at v = 0, P2 at
// u = 1, P3 at v = 1, P4 at u = 0.
struct SquareNet
{
  TColgp_Array1OfPnt P1, P2, P3, P4;
  SquareNet(int NU, int NV)
      : P1(line(gp_Pnt(0, 0, 0), gp_Pnt(2, 0, 0), NU)), P2(line(gp_Pnt(2, 0, 0), gp_Pnt(2, 2, 0), NV)),
        P3(line(gp_Pnt(0, 2, 0), gp_Pnt(2, 2, 0), NU)), P4(line(gp_Pnt(0, 0, 0), gp_Pnt(0, 2, 0), NV))
  {
  }
};
} // namespace

TEST(GeomFill_PoleFilling, StretchAndCurvedOnASquare)
{
  SquareNet q(3, 3);
  GeomFill_Stretch aS(q.P1, q.P2, q.P3, q.P4);
  GeomFill_Curved  aC(q.P1, q.P2, q.P3, q.P4);
  for (const GeomFill_Filling* F : {static_cast<const GeomFill_Filling*>(&aS), static_cast<const GeomFill_Filling*>(&aC)})
  {
    EXPECT_EQ(3, F->NbUPoles());
    EXPECT_FALSE(F->isRational());
    const TColgp_Array2OfPnt S = net(*F);
    expectNear(S(2, 2).XYZ(), gp_XYZ(1, 1, 0), 1e-15);
    expectNear(S(3, 2).XYZ(), gp_XYZ(2, 1, 0), 0.0);
    expectNear(S(2, 3).XYZ(), gp_XYZ(1, 2, 0), 0.0);
  }
  // A larger stretch net of a plane is the regular grid (the corner
  // correction makes the linear blend exact); the curved one is not.
  SquareNet q5(5, 4);
  const TColgp_Array2OfPnt S = net(GeomFill_Stretch(q5.P1, q5.P2, q5.P3, q5.P4));
  for (int i = 1; i <= 5; ++i)
    for (int j = 1; j <= 4; ++j)
      expectNear(S(i, j).XYZ(), gp_XYZ(2.0 * (i - 1) / 4, 2.0 * (j - 1) / 3, 0), 1e-14);

  // Two poles in v: no interior, the arrays P2 and P4 are not read.
  SquareNet q2(4, 2);
  q2.P2(1).SetCoord(9, 9, 9);
  const TColgp_Array2OfPnt S2 = net(GeomFill_Curved(q2.P1, q2.P2, q2.P3, q2.P4));
  expectNear(S2(4, 1).XYZ(), gp_XYZ(2, 0, 0), 0.0);
  expectNear(S2(1, 2).XYZ(), gp_XYZ(0, 2, 0), 0.0);
}

TEST(GeomFill_PoleFilling, CoonsBlendsAndTakesCornersFromSideArrays)
{
  // Four poles each way: the inner blending values are 1 and 0, so each
  // inner pole is a parallelogram of its corner.  Lift the borders so that
  // the relation is not trivial.
  SquareNet q(4, 4);
  for (int i = 1; i <= 4; ++i)
  {
    q.P1(i).SetZ(0.1 * i * i);
    q.P4(i).SetZ(0.3 * i);
  }
  // The Coons filling takes the u = 0 side second, the u = 1 side fourth.
  GeomFill_Coons           aF(q.P1, q.P4, q.P3, q.P2);
  const TColgp_Array2OfPnt S = net(aF);
  expectNear(S(2, 2).XYZ(), S(2, 1).XYZ() + S(1, 2).XYZ() - S(1, 1).XYZ(), 1e-14);
  expectNear(S(2, 3).XYZ(), S(2, 4).XYZ() + S(1, 3).XYZ() - S(1, 4).XYZ(), 1e-14);
  expectNear(S(3, 2).XYZ(), S(3, 1).XYZ() + S(4, 2).XYZ() - S(4, 1).XYZ(), 1e-14);
  expectNear(S(3, 3).XYZ(), S(3, 4).XYZ() + S(4, 3).XYZ() - S(4, 4).XYZ(), 1e-14);
  // Corner (1, 1) comes from the second array (z 0.3), not from P1 (0.1).
  EXPECT_DOUBLE_EQ(0.3, S(1, 1).Z());

  // Five by six poles of a planar square: the Hermite blend of straight
  // sides is the bilinear map, whose Bernstein poles are the regular grid;
  // this goes through the degree elevation of the blending cubics.
  SquareNet q56(5, 6);
  const TColgp_Array2OfPnt S56 = net(GeomFill_Coons(q56.P1, q56.P4, q56.P3, q56.P2));
  for (int i = 1; i <= 5; ++i)
    for (int j = 1; j <= 6; ++j)
      expectNear(S56(i, j).XYZ(), gp_XYZ(2.0 * (i - 1) / 4, 2.0 * (j - 1) / 5, 0), 1e-14);
}

TEST(GeomFill_PoleFilling, UnitWeightsGiveUnitNets)
{
  SquareNet q(5, 4);
  const TColStd_Array1OfReal w5 = ones(5), w4 = ones(4);
  GeomFill_Stretch           aS(q.P1, q.P2, q.P3, q.P4, w5, w4, w5, w4);
  GeomFill_Coons             aK(q.P1, q.P4, q.P3, q.P2, w5, w4, w5, w4);
  GeomFill_Curved            aC(q.P1, q.P2, q.P3, q.P4, w5, w4, w5, w4);
  for (const GeomFill_Filling* F : {static_cast<const GeomFill_Filling*>(&aS), static_cast<const GeomFill_Filling*>(&aK),
                                    static_cast<const GeomFill_Filling*>(&aC)})
  {
    ASSERT_TRUE(F->isRational());
    TColStd_Array2OfReal W(1, 5, 1, 4);
    F->Weights(W);
    for (int i = 1; i <= 5; ++i)
      for (int j = 1; j <= 4; ++j)
        EXPECT_NEAR(1.0, W(i, j), 1e-15) << i << " " << j;
  }
}

TEST(GeomFill_PoleFilling, TwoArrayTranslationalNet)
{
  const TColgp_Array1OfPnt P1 = line(gp_Pnt(0, 0, 0), gp_Pnt(3, 0, 0), 4);
  TColgp_Array1OfPnt       P2(1, 3);
  P2(1).SetCoord(0, 0, 0);
  P2(2).SetCoord(0, 1, 1);
  P2(3).SetCoord(0, 2, 0);
  TColStd_Array1OfReal W1 = ones(4), W2(1, 3);
  W1(1)             = 2.0;
  W2(1)             = 4.0;
  W2(2)             = 1.0;
  W2(3)             = 4.0;
  GeomFill_Curved          aC(P1, P2, W1, W2);
  const TColgp_Array2OfPnt S = net(aC);
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 3; ++j)
      expectNear(S(i, j).XYZ(), P1(i).XYZ() + P2(j).XYZ(), 0.0);
  TColStd_Array2OfReal W(1, 4, 1, 3);
  aC.Weights(W);
  // The u = 0 side is W2 itself; the v = 0 side W1 times W2(1) / W1(1).
  EXPECT_EQ(4.0, W(1, 1));
  EXPECT_EQ(1.0, W(1, 2));
  EXPECT_EQ(2.0, W(3, 1));
  EXPECT_EQ(0.5, W(3, 2));
}

TEST(GeomFill_PoleFilling, BadArraysRaiseAndLeaveTheFillingAsItWas)
{
  SquareNet                     q(4, 4), q3(3, 4);
  const TColStd_Array1OfReal w4 = ones(4), w5 = ones(5);
  GeomFill_Coons             aK(q.P1, q.P4, q.P3, q.P2);
  GeomFill_Stretch           aS(q.P1, q.P2, q.P3, q.P4);
  struct Case
  {
    const char*           what;
    std::function<void()> call;
  } aCases[] = {
      {"P1, P3 lengths", [&] { aS.Init(q3.P1, q.P2, q.P3, q.P4); }},
      {"weight longer than poles", [&] { aS.Init(q.P1, q.P2, q.P3, q.P4, w5, w4, w5, w4); }},
      {"W2, W4 lengths", [&] { aS.Init(q.P1, q.P2, q.P3, q.P4, w4, w4, w4, w5); }},
      {"Coons with three poles", [&] { aK.Init(q3.P1, q.P4, q3.P3, q.P2); }},
      {"Coons weights", [&] { aK.Init(q.P1, q.P4, q.P3, q.P2, w4, w5, w4, w4); }},
      {"two-array weights", [&] { GeomFill_Curved(q.P1, q.P2, w5, w4); }},
  };
  for (const Case& c : aCases)
    EXPECT_THROW(c.call(), Standard_DomainError) << c.what;
  EXPECT_EQ(4, aK.NbUPoles());
  EXPECT_FALSE(aK.isRational());
  EXPECT_EQ(4, aS.NbUPoles());
  EXPECT_THROW(GeomFill_Curved(q.P1, q.P2, q.P3), Standard_NotImplemented);
  EXPECT_THROW(GeomFill_Curved(q.P1, q.P2, q.P3, w4, w4, w4), Standard_NotImplemented);
}
