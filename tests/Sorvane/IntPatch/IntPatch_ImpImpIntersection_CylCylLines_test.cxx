// Points of the cylinder/cylinder curve put into walking lines: the box and
// order checks, the replacement of a same point, the densification and the
// V-boundary points.
#include <IntPatch_ImpImpIntersection_CylCylLines.hxx>

#include <gtest/gtest.h>

#include <cmath>

typedef IntPatch_ImpImpIntersection_CylCylLines Lines;
typedef IntPatch_ImpImpIntersection_CylCylCurve Curve;

namespace
{
const double THE_2PI = 2 * M_PI;

struct IntPatch_ImpImpIntersection_CylCylLinesTest : public ::testing::Test
{
  gp_Cylinder     c1{gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 1.0};
  gp_Cylinder     c2{gp_Ax3(gp_Pnt(0, 0.2, 0), gp_Dir(1, 0, 0)), 1.5};
  IntSurf_Quadric q1{c1};
  IntSurf_Quadric q2{c2};
  Curve           curve{c1, c2};
  Lines::Context  ctx;
  Handle(IntSurf_LineOn2S) line = new IntSurf_LineOn2S();

  void SetUp() override
  {
    ctx.Quad1    = &q1;
    ctx.Quad2    = &q2;
    ctx.Curve    = &curve;
    ctx.Box.U1min = 0.0;
    ctx.Box.U1max = THE_2PI;
    ctx.Box.U2min = 0.0;
    ctx.Box.U2max = THE_2PI;
    ctx.Box.V1min = ctx.Box.V2min = -10.0;
    ctx.Box.V1max = ctx.Box.V2max = 10.0;
    ctx.Tol3D    = 1e-7;
    ctx.Tol2D    = 1e-9;
    ctx.Period   = THE_2PI;
    ctx.Reversed = Standard_False;
  }

  // Offers the curve point of line 0 at u1.
  bool offer(const double theU1, const bool theCheckStep = false, const bool theAnyOrder = false)
  {
    double u2 = 0, v1 = 0, v2 = 0;
    curve.ComputeLinePoint(theU1, 0, u2, v1, v2);
    return Lines::AppendPointToLine(ctx, theCheckStep, gp_Pnt2d(theU1, v1), gp_Pnt2d(u2, v2), line, 0,
                                    Standard_False, theAnyOrder);
  }

  double u1Of(const int i) const { return Lines::FirstU(line->Value(i), ctx.Reversed); }

  // Every point of the line lies on both cylinders at its parameters.
  void expectOnBoth() const
  {
    for (int i = 1; i <= line->NbPoints(); ++i)
    {
      double u1 = 0, v1 = 0, u2 = 0, v2 = 0;
      line->Value(i).Parameters(u1, v1, u2, v2);
      if (ctx.Reversed)
      {
        std::swap(u1, u2);
        std::swap(v1, v2);
      }
      EXPECT_LT(q1.Value(u1, v1).Distance(line->Value(i).Value()), 1e-12) << i;
      EXPECT_LT(q2.Value(u2, v2).Distance(line->Value(i).Value()), 1e-12) << i;
    }
  }
};
} // namespace

TEST_F(IntPatch_ImpImpIntersection_CylCylLinesTest, PointsAreCheckedAgainstBoxesAndOrder)
{
  ASSERT_TRUE(offer(1.0));
  EXPECT_FALSE(offer(1.0));     // U1 not beyond the last
  EXPECT_FALSE(offer(0.5));
  EXPECT_TRUE(offer(0.5, false, true));
  EXPECT_EQ(line->NbPoints(), 2);
  // Beyond the last by less than the tolerances: replaces it.
  ASSERT_TRUE(offer(0.5 + 1e-12));
  EXPECT_EQ(line->NbPoints(), 2);
  EXPECT_EQ(u1Of(2), 0.5 + 1e-12);

  // A U1 a period away is brought into the box; a V out of its range is not.
  double u2 = 0, v1 = 0, v2 = 0;
  curve.ComputeLinePoint(2.0, 0, u2, v1, v2);
  ASSERT_TRUE(Lines::AppendPointToLine(ctx, Standard_False, gp_Pnt2d(2.0 + THE_2PI, v1), gp_Pnt2d(u2, v2), line, 0,
                                       Standard_False, Standard_False));
  EXPECT_NEAR(u1Of(3), 2.0, 1e-15);
  curve.ComputeLinePoint(2.5, 0, u2, v1, v2);
  ctx.Box.V1max = v1 - 1e-6;
  EXPECT_FALSE(offer(2.5));
  expectOnBoth();
}

TEST_F(IntPatch_ImpImpIntersection_CylCylLinesTest, AShortStepDensifiesThePreviousInterval)
{
  // U1 = 0, 0.5, 0.5625: J = 0.5 / 0.0625 = 8, so [0, 0.5] gets midpoints
  // until it holds 8 points: 9 points 0.0625 apart.
  for (const double u : {0.0, 0.5, 0.5625})
    ASSERT_TRUE(offer(u, true));
  ASSERT_EQ(line->NbPoints(), 10);
  for (int i = 1; i <= 9; ++i)
    EXPECT_NEAR(u1Of(i), 0.0625 * (i - 1), 1e-15) << i;
  EXPECT_EQ(u1Of(10), 0.5625);
  expectOnBoth();

  // Two points filled up to 5: one midpoint, then two.
  line = new IntSurf_LineOn2S();
  offer(1.0);
  offer(2.0);
  Lines::DensifyLineSegment(ctx, line, 0, 5, 1, 2);
  ASSERT_EQ(line->NbPoints(), 5);
  for (int i = 1; i <= 5; ++i)
    EXPECT_NEAR(u1Of(i), 1.0 + 0.25 * (i - 1), 1e-15);
  expectOnBoth();
}

TEST_F(IntPatch_ImpImpIntersection_CylCylLinesTest, CrossedVBoundsGetTheirPoints)
{
  // Between U1 = 1.0 and 1.2 both V1 and V2 of line 0 change: the line
  // enters the first box across a V1 bound and leaves the second across a
  // V2 bound.  Both points come, in increasing U1, each on its bound
  // exactly.
  double a2 = 0, av1 = 0, av2 = 0, b2 = 0, bv1 = 0, bv2 = 0;
  curve.ComputeLinePoint(1.0, 0, a2, av1, av2);
  curve.ComputeLinePoint(1.2, 0, b2, bv1, bv2);
  ASSERT_GT(std::fabs(bv1 - av1), 1e-3);
  ASSERT_GT(std::fabs(bv2 - av2), 1e-3);
  const double aB1 = av1 + 0.3 * (bv1 - av1), aB2 = av2 + 0.7 * (bv2 - av2);
  (bv1 > av1 ? ctx.Box.V1min : ctx.Box.V1max) = aB1;
  (bv2 > av2 ? ctx.Box.V2max : ctx.Box.V2min) = aB2;
  for (const bool aRev : {false, true})
  {
    ctx.Reversed = aRev;
    line         = new IntSurf_LineOn2S();
    Handle(IntPatch_WLine) aW = new IntPatch_WLine(line, Standard_False);
    Standard_Boolean       anOn1 = Standard_False, anOn2 = Standard_False;
    ASSERT_TRUE(Lines::AppendVBoundaryPoints(ctx, aW, 1.2, b2, bv1, av1, bv2, av2, 0, Standard_False, anOn1, anOn2));
    EXPECT_TRUE(anOn1);
    EXPECT_TRUE(anOn2);
    ASSERT_EQ(line->NbPoints(), 2);
    EXPECT_NEAR(u1Of(1), 1.06, 1e-2);
    EXPECT_NEAR(u1Of(2), 1.14, 1e-2);
    double p[4], q[4];
    line->Value(1).Parameters(p[0], p[1], p[2], p[3]);
    line->Value(2).Parameters(q[0], q[1], q[2], q[3]);
    const int iV1 = aRev ? 3 : 1, iV2 = aRev ? 1 : 3;
    EXPECT_EQ(p[iV1], aB1);
    EXPECT_EQ(q[iV2], aB2);
    expectOnBoth();
  }
}
