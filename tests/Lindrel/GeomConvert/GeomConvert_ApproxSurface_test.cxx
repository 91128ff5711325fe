// Approximation of surfaces with no exact B-spline form, directly and
// through the surface conversion; the originals are evaluated here from
// their definitions (an offset point is the basis point moved along the
// normal computed from the basis's first derivatives).
#include "GeomConvert_TestTools.hxx"

#include <GeomAdaptor_HSurface.hxx>
#include <GeomConvert.hxx>
#include <GeomConvert_ApproxSurface.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Standard_ConstructionError.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

using namespace GeomConvertTest;

namespace
{
// A bicubic surface on [0, 2] x [0, 2] with one interior knot in each
// direction, of multiplicity theUMult in U (1: C2, 2: C1).
Handle(Geom_BSplineSurface) bicubic(const int theUMult = 1)
{
  const int          nu = 4 + theUMult;
  TColgp_Array2OfPnt aP(1, nu, 1, 5);
  for (int i = 1; i <= nu; ++i)
    for (int j = 1; j <= 5; ++j)
      aP(i, j) = gp_Pnt(0.5 * i, 0.5 * j, 0.15 * std::sin(i + 0.7 * j) + 0.1 * (i == 3 ? 1.0 : 0.0));
  return new Geom_BSplineSurface(aP, reals({0, 1, 2}), reals({0, 1, 2}), ints({4, theUMult, 4}), ints({4, 1, 4}), 3,
                                 3);
}

gp_Pnt offsetPoint(const Handle(Geom_Surface)& theBasis, const double theD, const double u, const double v)
{
  gp_Pnt P;
  gp_Vec Du, Dv;
  theBasis->D1(u, v, P, Du, Dv);
  const gp_Vec N = Du.Crossed(Dv);
  return P.Translated(N * (theD / N.Magnitude()));
}

// Largest distance, over a 41 x 41 grid of [u1, u2] x [v1, v2], between the
// approximation at (u, v) and theRef(u, v).
template <typename F>
double gridGap(const Handle(Geom_Surface)& theA, const double u1, const double u2, const double v1, const double v2,
               const F& theRef)
{
  double aMax = 0.0;
  for (int i = 0; i <= 40; ++i)
    for (int j = 0; j <= 40; ++j)
    {
      const double u = u1 + (u2 - u1) * i / 40.0, v = v1 + (v2 - v1) * j / 40.0;
      aMax           = std::max(aMax, theA->Value(u, v).Distance(theRef(u, v)));
    }
  return aMax;
}

void expectBounds(const Handle(Geom_Surface)& S, const double u1, const double u2, const double v1, const double v2)
{
  double a1, a2, b1, b2;
  S->Bounds(a1, a2, b1, b2);
  EXPECT_NEAR(a1, u1, 1e-12);
  EXPECT_NEAR(a2, u2, 1e-12);
  EXPECT_NEAR(b1, v1, 1e-12);
  EXPECT_NEAR(b2, v2, 1e-12);
}

// Order of continuity at the interior knots of one direction: degree minus
// the largest interior multiplicity (the degree when there is none).
int knotContinuity(const Handle(Geom_BSplineSurface)& S, const bool theU)
{
  const int n = theU ? S->NbUKnots() : S->NbVKnots();
  int       m = 0;
  for (int k = 2; k < n; ++k)
    m = std::max(m, theU ? S->UMultiplicity(k) : S->VMultiplicity(k));
  return (theU ? S->UDegree() : S->VDegree()) - m;
}
} // namespace

TEST(GeomConvert_ApproxSurface, OffsetOfBSplineWithinToleranceAndContinuity)
{
  const Handle(Geom_BSplineSurface) aB   = bicubic();
  const Handle(Geom_Surface)        anOff = new Geom_OffsetSurface(aB, 0.1);
  ASSERT_TRUE(Handle(Geom_OffsetSurface)::DownCast(anOff)->Surface().IsNull());
  const auto aRef = [&](double u, double v) { return offsetPoint(aB, 0.1, u, v); };

  struct Case
  {
    GeomAbs_Shape uc, vc;
    int           uOrder, vOrder;
  };
  for (const Case& c : {Case{GeomAbs_C0, GeomAbs_C0, 0, 0}, Case{GeomAbs_C1, GeomAbs_C1, 1, 1},
                        Case{GeomAbs_C2, GeomAbs_C2, 2, 2}, Case{GeomAbs_C1, GeomAbs_C2, 1, 2}})
  {
    SCOPED_TRACE(testing::Message() << "continuity " << c.uOrder << ", " << c.vOrder);
    const double              aTol = 1e-5;
    GeomConvert_ApproxSurface anApprox(anOff, aTol, c.uc, c.vc, 14, 14, 50, 1);
    ASSERT_TRUE(anApprox.HasResult());
    EXPECT_TRUE(anApprox.IsDone());
    EXPECT_LE(anApprox.MaxError(), aTol);
    const Handle(Geom_BSplineSurface) S = anApprox.Surface();
    ASSERT_FALSE(S.IsNull());
    expectBounds(S, 0.0, 2.0, 0.0, 2.0);
    EXPECT_LE(gridGap(S, 0.0, 2.0, 0.0, 2.0, aRef), 1.5 * aTol);
    EXPECT_GE(knotContinuity(S, true), c.uOrder);
    EXPECT_GE(knotContinuity(S, false), c.vOrder);
  }
}

TEST(GeomConvert_ApproxSurface, AdaptorBoundsAndCutsAtBreaksOfC2)
{
  // Through an adaptor, only its rectangle is approximated.
  const Handle(Geom_BSplineSurface) aB   = bicubic();
  const Handle(Geom_Surface)        anOff = new Geom_OffsetSurface(aB, -0.1);
  GeomConvert_ApproxSurface anApprox(new GeomAdaptor_HSurface(anOff, 0.5, 1.5, 0.25, 1.75), 1e-5, GeomAbs_C1,
                                     GeomAbs_C1, 14, 14, 50, 1);
  ASSERT_TRUE(anApprox.IsDone());
  expectBounds(anApprox.Surface(), 0.5, 1.5, 0.25, 1.75);
  EXPECT_LE(gridGap(anApprox.Surface(), 0.5, 1.5, 0.25, 1.75,
                    [&](double u, double v) { return offsetPoint(aB, -0.1, u, v); }),
            1.5e-5);

  // A surface that is only C1 across u = 1 is cut there: each side is then
  // one bicubic piece, reproduced almost exactly.
  const Handle(Geom_BSplineSurface) aC1 = bicubic(2);
  GeomConvert_ApproxSurface         aCut(aC1, 1e-7, GeomAbs_C1, GeomAbs_C1, 14, 14, 50, 1);
  ASSERT_TRUE(aCut.IsDone());
  const Handle(Geom_BSplineSurface) S = aCut.Surface();
  bool                              aHasKnot = false;
  for (int k = 2; k < S->NbUKnots(); ++k)
    aHasKnot = aHasKnot || std::abs(S->UKnot(k) - 1.0) < 1e-12;
  EXPECT_TRUE(aHasKnot);
  EXPECT_LE(gridGap(S, 0.0, 2.0, 0.0, 2.0, [&](double u, double v) { return aC1->Value(u, v); }), 1.5e-7);
}

TEST(GeomConvert_ApproxSurface, ToleranceOutOfReachAndErrors)
{
  // One patch of low degree cannot follow the offset within 1e-12: a result
  // is there, but not done, and its error is reported.
  const Handle(Geom_BSplineSurface) aB   = bicubic();
  const Handle(Geom_Surface)        anOff = new Geom_OffsetSurface(aB, 0.1);
  GeomConvert_ApproxSurface         anApprox(anOff, 1e-12, GeomAbs_C0, GeomAbs_C0, 3, 3, 1, 1);
  ASSERT_TRUE(anApprox.HasResult());
  EXPECT_FALSE(anApprox.IsDone());
  EXPECT_GT(anApprox.MaxError(), 1e-12);
  // The reported error is what the result really deviates by, to within the
  // sampling of the approximation.
  const double aGap =
      gridGap(anApprox.Surface(), 0.0, 2.0, 0.0, 2.0, [&](double u, double v) { return offsetPoint(aB, 0.1, u, v); });
  EXPECT_NEAR(aGap, anApprox.MaxError(), 0.5 * anApprox.MaxError());

  std::ostringstream aDump;
  anApprox.Dump(aDump);
  std::ostringstream anExpected;
  anExpected << "\nResult max error :" << anApprox.MaxError() << "\n\n";
  EXPECT_EQ(aDump.str(), anExpected.str());

  // A continuity the approximation does not give is refused by it.
  EXPECT_THROW(GeomConvert_ApproxSurface(anOff, 1e-5, GeomAbs_C3, GeomAbs_C1, 14, 14, 50, 1),
               Standard_ConstructionError);
}

TEST(GeomConvert_SurfaceToBSpline, OffsetsWithoutEquivalentAreApproximated)
{
  // Untrimmed: the offset of a Bezier patch, on [0, 1] x [0, 1].
  TColgp_Array2OfPnt aP(1, 4, 1, 3);
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 3; ++j)
      aP(i, j) = gp_Pnt(i, j, 0.2 * std::cos(i * j));
  const Handle(Geom_BezierSurface) aBez = new Geom_BezierSurface(aP);
  const Handle(Geom_BSplineSurface) S1  = GeomConvert::SurfaceToBSplineSurface(new Geom_OffsetSurface(aBez, 0.3));
  ASSERT_FALSE(S1.IsNull());
  expectBounds(S1, 0.0, 1.0, 0.0, 1.0);
  EXPECT_LE(gridGap(S1, 0.0, 1.0, 0.0, 1.0, [&](double u, double v) { return offsetPoint(aBez, 0.3, u, v); }),
            1.5e-4);

  // Trimmed: the offset of a B-spline, over the trim only.
  const Handle(Geom_BSplineSurface) aB = bicubic();
  const Handle(Geom_BSplineSurface) S2 = GeomConvert::SurfaceToBSplineSurface(
      new Geom_RectangularTrimmedSurface(new Geom_OffsetSurface(aB, 0.1), 0.5, 1.5, 0.2, 1.8));
  ASSERT_FALSE(S2.IsNull());
  expectBounds(S2, 0.5, 1.5, 0.2, 1.8);
  EXPECT_LE(gridGap(S2, 0.5, 1.5, 0.2, 1.8, [&](double u, double v) { return offsetPoint(aB, 0.1, u, v); }), 1.5e-4);
}
