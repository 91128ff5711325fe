// Seam decomposition of walking lines on a sphere: lines cut where the
// sphere's U jumps across its seam, the cut ends taking the seam value of
// their side, and no piece of a single point.
#include <IntPatch_ImpPrmIntersection_SeamSplit.hxx>

#include "IntPatch_DomainFixtures.hxx"

#include <IntPatch_RLine.hxx>
#include <IntPatch_WLine.hxx>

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
    return IntPatch_ImpPrmIntersection_SeamSplit::SplitOnSeam(theLine, Standard_False, Q, Domain, QS, 1e-6, Result);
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
