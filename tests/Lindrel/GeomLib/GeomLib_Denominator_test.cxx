// The denominator multiplier and the cancellation of the boundary derivative
// of the denominator of rational surfaces.  Denominators are computed here
// from Bernstein polynomials (single-span surfaces); the rebuilt surfaces
// are compared point by point with the originals.
#include <GeomLib.hxx>
#include <GeomLib_DenominatorMultiplier.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_DimensionError.hxx>
#include <Standard_OutOfRange.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{
TColStd_Array1OfReal reals(const std::vector<double>& theV, const int theLower = 1)
{
  TColStd_Array1OfReal A(theLower, theLower + static_cast<int>(theV.size()) - 1);
  for (std::size_t i = 0; i < theV.size(); ++i)
    A(theLower + static_cast<int>(i)) = theV[i];
  return A;
}

TColStd_Array1OfInteger ints(const std::vector<int>& theV)
{
  TColStd_Array1OfInteger A(1, static_cast<int>(theV.size()));
  for (std::size_t i = 0; i < theV.size(); ++i)
    A(static_cast<int>(i) + 1) = theV[i];
  return A;
}

double bernstein(const int n, const int i, const double t)
{
  return std::tgamma(n + 1) / (std::tgamma(i + 1) * std::tgamma(n - i + 1)) * std::pow(t, i) * std::pow(1 - t, n - i);
}

// A single-span surface of degrees (p, q) on [u0, u1] x [0, 1], weights
// w(i, j) = a(i) b(j), poles on a curved grid.
Handle(Geom_BSplineSurface) singleSpan(const std::vector<double>& a, const std::vector<double>& b, const double u0,
                                       const double u1)
{
  const int            nU = static_cast<int>(a.size()), nV = static_cast<int>(b.size());
  TColgp_Array2OfPnt   P(1, nU, 1, nV);
  TColStd_Array2OfReal W(1, nU, 1, nV);
  for (int i = 1; i <= nU; ++i)
    for (int j = 1; j <= nV; ++j)
    {
      P(i, j) = gp_Pnt(i + 0.2 * j * j, j - 0.1 * i, std::sin(i + 2.0 * j));
      W(i, j) = a[i - 1] * b[j - 1];
    }
  return new Geom_BSplineSurface(P, W, reals({u0, u1}), reals({0, 1}), ints({nU, nU}), ints({nV, nV}), nU - 1,
                                 nV - 1);
}

// The denominator of a single-span surface on [0, 1] x [0, 1].
double denominator(const Geom_BSplineSurface& S, const double u, const double v)
{
  const int p = S.UDegree(), q = S.VDegree();
  double    D = 0.0;
  for (int i = 0; i <= p; ++i)
    for (int j = 0; j <= q; ++j)
      D += bernstein(p, i, u) * bernstein(q, j, v) * S.Weight(i + 1, j + 1);
  return D;
}

void expectSamePoints(const Handle(Geom_BSplineSurface)& A, const Handle(Geom_BSplineSurface)& B,
                      const std::string& theWhat)
{
  double U1, U2, V1, V2;
  B->Bounds(U1, U2, V1, V2);
  double aMax = 0.0;
  for (int i = 0; i <= 30; ++i)
    for (int j = 0; j <= 30; ++j)
    {
      const double u = U1 + i * (U2 - U1) / 30, v = V1 + j * (V2 - V1) / 30;
      aMax           = std::max(aMax, A->Value(u, v).Distance(B->Value(u, v)));
    }
  EXPECT_LT(aMax, 1e-9) << theWhat;
}

// The two weights next to each end of every U row are equal: the
// denominator's U-derivative vanishes on both U boundaries.
void expectFlatDenominatorInU(const Geom_BSplineSurface& S, const std::string& theWhat)
{
  const int n = S.NbUPoles();
  for (int j = 1; j <= S.NbVPoles(); ++j)
  {
    EXPECT_NEAR(S.Weight(1, j) / S.Weight(2, j), 1.0, 1e-9) << theWhat << " row " << j;
    EXPECT_NEAR(S.Weight(n, j) / S.Weight(n - 1, j), 1.0, 1e-9) << theWhat << " row " << j;
  }
}

struct SurfaceState
{
  std::vector<double> knots, weights;
  int                 uDeg, vDeg;
  explicit SurfaceState(const Geom_BSplineSurface& S) : uDeg(S.UDegree()), vDeg(S.VDegree())
  {
    for (int i = 1; i <= S.NbUKnots(); ++i)
      knots.push_back(S.UKnot(i));
    for (int i = 1; i <= S.NbVKnots(); ++i)
      knots.push_back(S.VKnot(i));
    for (int i = 1; i <= S.NbUPoles(); ++i)
      for (int j = 1; j <= S.NbVPoles(); ++j)
        weights.push_back(S.Weight(i, j));
  }
  bool operator==(const SurfaceState& o) const
  {
    return knots == o.knots && weights == o.weights && uDeg == o.uDeg && vDeg == o.vDeg;
  }
};
} // namespace

// --------------------------------------------------------------- multiplier

// m(u, v) D(u, v) has a zero U-derivative at u = 0 and u = 1, m equals D on
// the first boundary and L^2 D on the last, for flat knot vectors of each
// allowed length.
TEST(GeomLib_DenominatorMultiplier, CancelsTheBoundaryDerivative)
{
  const Handle(Geom_BSplineSurface) S = singleSpan({1.0, 2.5, 0.7, 1.8}, {1.0, 1.4, 0.9}, 0.0, 1.0);
  const double                      L = S->Weight(1, 1) / S->Weight(4, 1);
  const std::vector<std::vector<double>> aFlats = {{0, 0, 0, 0, 1, 1, 1, 1},
                                                   {0, 0, 0, 0, 0.4, 1, 1, 1, 1},
                                                   {0, 0, 0, 0, 0.3, 0.6, 1, 1, 1, 1}};
  for (const auto& aFlat : aFlats)
  {
    const GeomLib_DenominatorMultiplier M(S, reals(aFlat));
    const auto h = [&](const double u, const double v) { return M.Value(u, v) * denominator(*S, u, v); };
    for (const double v : {0.0, 0.35, 0.8, 1.0})
    {
      const std::string aCase = std::to_string(aFlat.size()) + " knots, v " + std::to_string(v);
      EXPECT_NEAR(M.Value(0.0, v), denominator(*S, 0.0, v), 1e-12) << aCase;
      EXPECT_NEAR(M.Value(1.0, v), L * L * denominator(*S, 1.0, v), 1e-12) << aCase;
      // Second-order one-sided differences; the denominator's own
      // derivative there is of order 1.
      const double d = 1e-4;
      EXPECT_NEAR((-3 * h(0, v) + 4 * h(d, v) - h(2 * d, v)) / (2 * d), 0.0, 1e-5) << aCase;
      EXPECT_NEAR((3 * h(1, v) - 4 * h(1 - d, v) + h(1 - 2 * d, v)) / (2 * d), 0.0, 1e-5) << aCase;
    }
  }

  // A non-rational surface: D = 1 with no derivative, so m = 1 everywhere.
  TColgp_Array2OfPnt P(1, 2, 1, 2);
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j)
      P(i, j) = gp_Pnt(i, j, 0);
  const Handle(Geom_BSplineSurface) aFlat =
    new Geom_BSplineSurface(P, reals({0, 1}), reals({0, 1}), ints({2, 2}), ints({2, 2}), 1, 1);
  const GeomLib_DenominatorMultiplier aOne(aFlat, reals(aFlats[0]));
  for (const double u : {0.0, 0.2, 0.5, 0.9})
    EXPECT_NEAR(aOne.Value(u, 0.5), 1.0, 1e-14) << u;
}

TEST(GeomLib_DenominatorMultiplier, KnotVectorsOutsideTheTable)
{
  const Handle(Geom_BSplineSurface) S = singleSpan({1.0, 2.0, 1.0}, {1.0, 1.5}, 0.0, 1.0);
  EXPECT_THROW(GeomLib_DenominatorMultiplier(S, reals({0, 0, 0, 0, 1, 1, 1})), Standard_ConstructionError);
  EXPECT_THROW(GeomLib_DenominatorMultiplier(S, reals({0, 0, 0, 0, 0.2, 0.4, 0.6, 1, 1, 1, 1})),
               Standard_ConstructionError);
  EXPECT_THROW(GeomLib_DenominatorMultiplier(S, reals({0, 0, 0, 0, 1, 1, 1, 1}, 0)), Standard_OutOfRange);
}

// ------------------------------------------------------------ cancellation

// Degrees (2, 2) on U range [2, 5]: the result has degrees (5, 4), the same
// points and range, a denominator flat across both U boundaries; the
// caller's object keeps its knots and weights.
TEST(GeomLib_CancelDenominatorDerivative, TreatsUAndLeavesTheGivenSurface)
{
  const Handle(Geom_BSplineSurface) anOld = singleSpan({1.0, 2.0, 1.5}, {1.0, 1.3, 0.8}, 2.0, 5.0);
  const SurfaceState                aBefore(*anOld);
  Handle(Geom_BSplineSurface)       S = anOld;
  GeomLib::CancelDenominatorDerivative(S, true, false);
  ASSERT_NE(S, anOld);
  EXPECT_EQ(S->UDegree(), 5);
  EXPECT_EQ(S->VDegree(), 4);
  EXPECT_EQ(S->UKnot(1), 2.0);
  EXPECT_EQ(S->UKnot(S->NbUKnots()), 5.0);
  expectSamePoints(anOld, S, "U");
  expectFlatDenominatorInU(*S, "U");
  EXPECT_TRUE(SurfaceState(*anOld) == aBefore);

  // A treated surface counts as treated: a second call changes nothing.
  const Handle(Geom_BSplineSurface) aTreated = S;
  GeomLib::CancelDenominatorDerivative(S, true, false);
  EXPECT_EQ(S, aTreated);

  // V only, on the transposed surface: the degrees trade places.
  const Handle(Geom_BSplineSurface) aT = Handle(Geom_BSplineSurface)::DownCast(anOld->Copy());
  aT->ExchangeUV();
  const SurfaceState aTBefore(*aT);
  Handle(Geom_BSplineSurface) V = aT;
  GeomLib::CancelDenominatorDerivative(V, false, true);
  ASSERT_NE(V, aT);
  EXPECT_EQ(V->UDegree(), 4);
  EXPECT_EQ(V->VDegree(), 5);
  expectSamePoints(aT, V, "V");
  EXPECT_TRUE(SurfaceState(*aT) == aTBefore);
  V->ExchangeUV();
  expectFlatDenominatorInU(*V, "V");
}

// A weight law whose end values differ by 1e9 cannot be corrected: the
// failure reaches the caller, whose handle and surface (range [2, 5]
// included) are as they were.
TEST(GeomLib_CancelDenominatorDerivative, FailureLeavesTheCallersSurface)
{
  const Handle(Geom_BSplineSurface) anOld = singleSpan({1.0, 30.0, 1e9}, {1.0, 1.3}, 2.0, 5.0);
  const SurfaceState                aBefore(*anOld);
  Handle(Geom_BSplineSurface)       S = anOld;
  EXPECT_THROW(GeomLib::CancelDenominatorDerivative(S, true, false), Standard_DimensionError);
  EXPECT_EQ(S, anOld);
  EXPECT_TRUE(SurfaceState(*anOld) == aBefore);
}

// Both directions on degrees (3, 2): V (the lower degree is not U) is
// treated first: (3, 2) -> (6, 5); then U: (6, 5) -> (9, 10).
TEST(GeomLib_CancelDenominatorDerivative, BothDirectionsLowerDegreeFirst)
{
  const Handle(Geom_BSplineSurface) anOld = singleSpan({1.0, 2.0, 1.2, 0.9}, {1.0, 1.6, 1.1}, 0.0, 1.0);
  Handle(Geom_BSplineSurface)       S     = anOld;
  GeomLib::CancelDenominatorDerivative(S, true, true);
  ASSERT_NE(S, anOld);
  EXPECT_EQ(S->UDegree(), 9);
  EXPECT_EQ(S->VDegree(), 10);
  expectSamePoints(anOld, S, "both");
  expectFlatDenominatorInU(*S, "both, U");
  const Handle(Geom_BSplineSurface) aT = Handle(Geom_BSplineSurface)::DownCast(S->Copy());
  aT->ExchangeUV();
  expectFlatDenominatorInU(*aT, "both, V");
}

// A row whose weight law needs a split at one of its own knots: degree 4,
// U knots (0, 0.5, 1) of multiplicities (5, 1, 5).  The multiplier has a
// simple knot at 0.5 (C2), so the product needs multiplicity 5 there; with
// 4 the product does not fit and the surface would change shape.
TEST(GeomLib_CancelDenominatorDerivative, SplitAtAnExistingKnot)
{
  const std::vector<double> w = {1.0, 1.5, 1.2, 1.1, 1.0, 1.0};
  TColgp_Array2OfPnt        P(1, 6, 1, 2);
  TColStd_Array2OfReal      W(1, 6, 1, 2);
  for (int i = 1; i <= 6; ++i)
    for (int j = 1; j <= 2; ++j)
    {
      P(i, j) = gp_Pnt(i, j, std::cos(i * j));
      W(i, j) = w[i - 1];
    }
  const Handle(Geom_BSplineSurface) anOld =
    new Geom_BSplineSurface(P, W, reals({0, 0.5, 1}), reals({0, 1}), ints({5, 1, 5}), ints({2, 2}), 4, 1);
  Handle(Geom_BSplineSurface) S = anOld;
  GeomLib::CancelDenominatorDerivative(S, true, false);
  ASSERT_NE(S, anOld);
  ASSERT_EQ(S->UDegree(), 7);
  expectSamePoints(anOld, S, "split at 0.5");
  expectFlatDenominatorInU(*S, "split at 0.5");
}

TEST(GeomLib_CancelDenominatorDerivative, SurfacesThatNeedNothing)
{
  // Non-rational; all weights equal (stored as non-rational); already
  // treated (first two and last two weights of each row equal); boundary
  // weights not proportional; nothing asked.
  const Handle(Geom_BSplineSurface) aPlain    = singleSpan({1, 1, 1}, {1, 1}, 0, 1);
  const Handle(Geom_BSplineSurface) aEqual    = singleSpan({2, 2, 2}, {2, 2}, 0, 1);
  const Handle(Geom_BSplineSurface) aTreated  = singleSpan({1, 1, 3, 2, 2}, {1, 1.5}, 0, 1);
  Handle(Geom_BSplineSurface)       aSkewed   = singleSpan({1, 2, 1}, {1, 1.5}, 0, 1);
  aSkewed->SetWeight(3, 2, 3.0);
  const Handle(Geom_BSplineSurface) aRational = singleSpan({1, 2, 1}, {1, 1.5}, 0, 1);
  struct Case
  {
    Handle(Geom_BSplineSurface) S;
    bool                        U, V;
    const char*                 what;
  };
  for (const Case& c : {Case{aPlain, true, false, "plain U"}, Case{aPlain, false, true, "plain V"},
                        Case{aPlain, true, true, "plain UV"}, Case{aEqual, true, true, "equal weights"},
                        Case{aTreated, true, false, "treated"}, Case{aSkewed, true, false, "not proportional"},
                        Case{aRational, false, false, "nothing asked"}})
  {
    const SurfaceState          aBefore(*c.S);
    Handle(Geom_BSplineSurface) S = c.S;
    GeomLib::CancelDenominatorDerivative(S, c.U, c.V);
    EXPECT_EQ(S, c.S) << c.what;
    EXPECT_TRUE(SurfaceState(*c.S) == aBefore) << c.what;
  }
}
