// Seam decomposition of walking lines on a sphere: lines cut where the
// sphere's U jumps across its seam, the cut ends taking the seam value of
// their side, and no piece of a single point.
#include <IntPatch_ImpPrmIntersection_SeamSplit.hxx>

#include "IntPatch_DomainFixtures.hxx"

#include <Geom_ConicalSurface.hxx>
#include <IntPatch_RLine.hxx>
#include <IntPatch_WLine.hxx>

#include <gp_Cone.hxx>

#include <gtest/gtest.h>

#include <cmath>

using namespace IntPatch_DomainFixtures;

namespace
{
// A walking line on the equator of the unit sphere (first surface) and the
// plane z = 0 (second): one point per sphere U, given as it comes.
Handle(IntPatch_WLine) equatorLine(const std::vector<double>& theU)
{
  Handle(IntSurf_LineOn2S) aL = new IntSurf_LineOn2S();
  for (const double u : theU)
  {
    IntSurf_PntOn2S aP;
    aP.SetValue(gp_Pnt(std::cos(u), std::sin(u), 0), u, 0.0, std::cos(u), std::sin(u));
    aL->Add(aP);
  }
  return new IntPatch_WLine(aL, Standard_False, IntSurf_In, IntSurf_Out);
}

struct Fixture
{
  IntSurf_Quadric                   Q = sphere(1.0);
  Handle(Adaptor3d_HSurface)        QS = new GeomAdaptor_HSurface(new Geom_SphericalSurface(gp_Ax3(), 1.0));
  Handle(Adaptor3d_TopolTool)       Domain = new Adaptor3d_TopolTool(xyPatch(-2, 2, -2, 2));
  IntPatch_SequenceOfLine           Result;

  bool split(const Handle(IntPatch_Line)& theLine)
  {
    return IntPatch_ImpPrmIntersection_SeamSplit::SplitOnSeam(theLine, Standard_False, Q, Domain, QS, 1e-6, 1e-3, Result);
  }
};

// Every point's sphere parameters give its 3D point, U stays in [0, 2 pi]
// and changes by less than pi/2 from point to point.
void expectContinuousOnSphere(const Handle(IntPatch_WLine)& W)
{
  ASSERT_GE(W->PointCount(), 2);
  for (int k = 1; k <= W->PointCount(); ++k)
  {
    double u, v;
    W->PointAt(k).ParametersOnS1(u, v);
    EXPECT_GE(u, 0.0);
    EXPECT_LE(u, 2 * M_PI);
    EXPECT_TRUE(W->PointAt(k).Value().IsEqual(gp_Pnt(std::cos(v) * std::cos(u), std::cos(v) * std::sin(u), std::sin(v)),
                                              1e-12));
    if (k > 1)
    {
      double u0, v0;
      W->PointAt(k - 1).ParametersOnS1(u0, v0);
      EXPECT_LT(std::abs(u - u0), M_PI_2);
    }
  }
  EXPECT_EQ(W->VertexCount(), 2);
  EXPECT_EQ(W->TransitionTypeOnS1(), IntSurf_In);
}
} // namespace

TEST(IntPatch_ImpPrmIntersection_SeamSplitTest, CrossingOnASeamPointGivesTwoPieces)
{
  // U from -0.5 to 0.5 by 0.1: normalised, the point at 0 is on the seam.
  std::vector<double> aU;
  for (int k = -5; k <= 5; ++k)
    aU.push_back(0.1 * k);
  Fixture f;
  ASSERT_TRUE(f.split(equatorLine(aU)));
  ASSERT_EQ(f.Result.Length(), 2);
  const Handle(IntPatch_WLine) A = Handle(IntPatch_WLine)::DownCast(f.Result.Value(1));
  const Handle(IntPatch_WLine) B = Handle(IntPatch_WLine)::DownCast(f.Result.Value(2));
  expectContinuousOnSphere(A);
  expectContinuousOnSphere(B);
  // The first piece ends on a copy of the seam point with U = 2 pi, the
  // second starts on it with U = 0.
  ASSERT_EQ(A->PointCount(), 6);
  ASSERT_EQ(B->PointCount(), 6);
  double u, v;
  A->PointAt(1).ParametersOnS1(u, v);
  EXPECT_NEAR(u, 2 * M_PI - 0.5, 1e-12);
  A->PointAt(6).ParametersOnS1(u, v);
  EXPECT_EQ(u, 2 * M_PI);
  B->PointAt(1).ParametersOnS1(u, v);
  EXPECT_EQ(u, 0.0);
  EXPECT_TRUE(A->PointAt(6).Value().IsEqual(B->PointAt(1).Value(), 0.0));
  EXPECT_TRUE(A->LastVertex().Point3d().IsEqual(gp_Pnt(1, 0, 0), 1e-15));
  EXPECT_EQ(A->LastVertex().LineParameter(), 6.0);
}

TEST(IntPatch_ImpPrmIntersection_SeamSplitTest, NoPieceOfOnePoint)
{
  // U 6.0, 6.2, 0.02, 6.27, 6.1: jumps after the second and the third
  // point, so the third point alone lies between them.
  Fixture f;
  ASSERT_TRUE(f.split(equatorLine({6.0, 6.2, 0.02, 6.27, 6.1})));
  ASSERT_EQ(f.Result.Length(), 2);
  for (int i = 1; i <= 2; ++i)
  {
    const Handle(IntPatch_WLine) W = Handle(IntPatch_WLine)::DownCast(f.Result.Value(i));
    EXPECT_EQ(W->PointCount(), 2);
    expectContinuousOnSphere(W);
  }
}

TEST(IntPatch_ImpPrmIntersection_SeamSplitTest, LinesThatNeedNoSplit)
{
  Fixture f;
  // Only normalised: one line, not split; U brought into [0, 2 pi].
  const Handle(IntPatch_WLine) W = equatorLine({-3.0, -2.9, -2.8, -2.7});
  EXPECT_FALSE(f.split(W));
  ASSERT_EQ(f.Result.Length(), 1);
  const Handle(IntPatch_WLine) R = Handle(IntPatch_WLine)::DownCast(f.Result.Value(1));
  expectContinuousOnSphere(R);
  double u, v;
  W->PointAt(1).ParametersOnS1(u, v);
  EXPECT_NEAR(u, 2 * M_PI - 3.0, 1e-12);

  // Two points, or not a walking line: nothing appended.
  EXPECT_FALSE(f.split(equatorLine({0.1, 0.2})));
  EXPECT_FALSE(f.split(new IntPatch_RLine(Standard_False)));
  EXPECT_EQ(f.Result.Length(), 1);
}

namespace
{
struct EndCase
{
  const char*                               name;
  bool                                      cone;
  std::vector<std::pair<double, double>>    uv;     // quadric (U, V) of the points
  double                                    uFirst; // quadric U expected at the ends
  double                                    uLast;
};
} // namespace

TEST(IntPatch_ImpPrmIntersection_SeamSplitTest, EndParametersStayOnTheirPoints)
{
  // The cone r = 0.4 (z + 1): half-angle atan 0.4, radius 0.4 at V = 0, so
  // its apex lies at V = -0.4 / sin(atan 0.4).
  const double aAlpha = std::atan(0.4), aApexV = -0.4 / std::sin(aAlpha);
  const gp_Cone aCone(gp_Ax3(), aAlpha, 0.4);
  // Ten points U = 1.4 .. 1.85 by 0.05 between two long end steps (0.3),
  // on the sphere's equator and on the cone's circle z = 1/4; then a
  // meridian and a generatrix at U = 1 running into the pole or the apex,
  // whose last point carries an arbitrary U of 2.5.
  std::vector<std::pair<double, double>> aEquator, aCircle, aMeridian, aGeneratrix;
  const double aCircleV = 0.25 / std::cos(aAlpha);
  aEquator.push_back({1.1, 0.0});
  aCircle.push_back({1.1, aCircleV});
  for (int k = 0; k < 10; ++k)
  {
    aEquator.push_back({1.4 + 0.05 * k, 0.0});
    aCircle.push_back({1.4 + 0.05 * k, aCircleV});
  }
  aEquator.push_back({2.15, 0.0});
  aCircle.push_back({2.15, aCircleV});
  for (int k = 0; k < 15; ++k)
  {
    aMeridian.push_back({1.0, 0.1 * k});
    aGeneratrix.push_back({1.0, 1.0 - 0.15 * k});
  }
  aMeridian.push_back({2.5, M_PI_2});
  aGeneratrix.push_back({2.5, aApexV});
  const EndCase aCases[] = {{"sphere, long end steps", false, aEquator, 1.1, 2.15},
                            {"cone, long end steps", true, aCircle, 1.1, 2.15},
                            {"sphere, end at the pole", false, aMeridian, 1.0, 1.0},
                            {"cone, end at the apex", true, aGeneratrix, 1.0, 1.0}};
  for (const EndCase& aCase : aCases)
  {
    SCOPED_TRACE(aCase.name);
    Fixture f;
    if (aCase.cone)
    {
      f.Q  = IntSurf_Quadric(aCone);
      f.QS = new GeomAdaptor_HSurface(new Geom_ConicalSurface(gp_Ax3(), aAlpha, 0.4), 0.0, 2 * M_PI, -2.0, 2.0);
    }
    Handle(IntSurf_LineOn2S) aL = new IntSurf_LineOn2S();
    for (const auto& [u, v] : aCase.uv)
    {
      const gp_Pnt    P = f.Q.Value(u, v);
      IntSurf_PntOn2S aP;
      aP.SetValue(P, u, v, P.X(), P.Y());
      aL->Add(aP);
    }
    EXPECT_FALSE(f.split(new IntPatch_WLine(aL, Standard_False, IntSurf_In, IntSurf_Out)));
    ASSERT_EQ(f.Result.Length(), 1);
    const Handle(IntPatch_WLine) W = Handle(IntPatch_WLine)::DownCast(f.Result.Value(1));
    ASSERT_EQ(W->PointCount(), static_cast<int>(aCase.uv.size()));
    for (int k = 1; k <= W->PointCount(); ++k)
    {
      double u, v;
      W->PointAt(k).ParametersOnS1(u, v);
      EXPECT_LE(f.Q.Value(u, v).Distance(W->PointAt(k).Value()), 1e-12) << "point " << k;
    }
    // An end at the apex or the pole takes its neighbour's U (the U step
    // before it being 0, unshifted); every other end keeps its own.
    double u, v;
    W->PointAt(1).ParametersOnS1(u, v);
    EXPECT_NEAR(u, aCase.uFirst, 1e-15);
    W->PointAt(W->PointCount()).ParametersOnS1(u, v);
    EXPECT_NEAR(u, aCase.uLast, 1e-15);
  }
}

TEST(IntPatch_ImpPrmIntersection_SeamSplitTest, EndThinningKeepsChordsWithinTheDeflection)
{
  // Forty points along the equator, with the first and last ten spaced
  // theEnd apart and the rest 0.05.  Removing k points next to an end
  // leaves a chord over k + 1 steps, 1 - cos((k + 1) a / 2) from the arc
  // for steps of angle a: for a = 1e-4 the eight points next to each end
  // go (4e-7 from the chord), for a = 0.05 not one (1 - cos 0.05 =
  // 1.25e-3 exceeds the deflection 1e-3).
  struct Case
  {
    double theEnd;
    int    removed; // at each end
  };
  for (const Case& c : {Case{1e-4, 8}, Case{0.05, 0}})
  {
    SCOPED_TRACE(c.theEnd);
    std::vector<double> aU;
    double              u = 1.0;
    for (int k = 0; k < 40; ++k)
    {
      aU.push_back(u);
      u += (k < 10 || k >= 29) ? c.theEnd : 0.05;
    }
    Fixture f;
    EXPECT_FALSE(f.split(equatorLine(aU)));
    ASSERT_EQ(f.Result.Length(), 1);
    const Handle(IntPatch_WLine) W = Handle(IntPatch_WLine)::DownCast(f.Result.Value(1));
    expectContinuousOnSphere(W);
    EXPECT_EQ(W->PointCount(), 40 - 2 * c.removed);
    for (int k = 2; k <= W->PointCount(); ++k)
    {
      const gp_Pnt &P = W->PointAt(k - 1).Value(), &Q = W->PointAt(k).Value();
      EXPECT_LE(1.0 - std::hypot((P.X() + Q.X()) / 2, (P.Y() + Q.Y()) / 2), 1e-3) << k;
    }
  }
}
