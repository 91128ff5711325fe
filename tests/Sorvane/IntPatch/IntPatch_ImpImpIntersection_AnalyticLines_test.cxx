// Analytic lines of general intersection curves: the samples of their
// crossing types and the sharing of end vertices between lines.
#include <IntPatch_ImpImpIntersection_AnalyticLines.hxx>

#include <gtest/gtest.h>

#include <cmath>

// Calls the end-vertex, sampling and conversion routines directly, with end points and parameters
// chosen by hand instead of a solved intersection. The fixture's line sequence and multiple-point
// flag persist between addLine calls within a test, so each new curve is matched against the
// curves added before it and the order of calls matters. GoogleTest builds a new fixture for each
// test, so nothing carries over between tests.
typedef IntPatch_ImpImpIntersection_AnalyticLines AnalyticLines;

namespace
{
// The near-coincident ends below are 1e-8 and 5e-8 apart, under this tolerance, so they count as
// one point.
const double THE_TOL = 1e-7;

struct IntPatch_ImpImpIntersection_AnalyticLinesEnds : public ::testing::Test
{
  // Plane z = 0 and a sphere through the points used; only their
  // parameters of the vertices matter here.
  IntSurf_Quadric         q1{gp_Pln(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1))};
  IntSurf_Quadric         q2{gp_Sphere(gp_Ax3(), 1.0)};
  IntPatch_SequenceOfLine lines;
  Standard_Boolean        multpoint = Standard_False;

  // Passing true for theFirstDone marks the start as already handled, so only the end can get a
  // vertex.
  Handle(IntPatch_ALine) addLine(const gp_Pnt& thePf, const double theU1, const gp_Pnt& thePl, const double theU2,
                                 Standard_Boolean theFirstDone = Standard_False)
  {
    // An empty curve is enough because the end points and their parameters are passed in
    // explicitly.
    Handle(IntPatch_ALine) aL        = new IntPatch_ALine(IntAna_Curve(), Standard_False);
    Standard_Boolean       aLastDone = Standard_False;
    AnalyticLines::AddCurveEndVertices(aL, lines, q1, q2, theFirstDone, thePf, theU1, aLastDone, thePl, theU2,
                                       multpoint, THE_TOL);
    // Appended only after its vertices are set, so the search through the sequence sees earlier
    // lines and not this one.
    lines.Append(aL);
    return aL;
  }
};
} // namespace

TEST(IntPatch_ImpImpIntersection_AnalyticLinesTest, SamplesMoveTowardsTheStart)
{
  // Sample k lies at U1 + (U2 - U1) / 2.123^k.
  for (int k = 1; k <= 5; ++k)
    EXPECT_NEAR(AnalyticLines::SampleParameter(0.0, 1.0, k), std::pow(1.0 / 2.123, k), 1e-15) << k;
  EXPECT_NEAR(AnalyticLines::SampleParameter(0.0, 1.0, 1), 0.4710, 1e-4);
  EXPECT_NEAR(AnalyticLines::SampleParameter(0.0, 1.0, 5), 0.0232, 1e-4);
  // A nonzero start and a length of 2 check both offset and scale: 2 + 2 / 4.507 is about 2.444.
  EXPECT_NEAR(AnalyticLines::SampleParameter(2.0, 4.0, 2), 2.0 + 2.0 / (2.123 * 2.123), 1e-14);
}

TEST_F(IntPatch_ImpImpIntersection_AnalyticLinesEnds, AClosedCurveHasOneMultipleVertexAtBothEnds)
{
  const Handle(IntPatch_ALine) aL = addLine(gp_Pnt(1, 0, 0), 0.0, gp_Pnt(1, 0, 1e-8), 2 * M_PI);
  ASSERT_EQ(aL->VertexCount(), 2);
  EXPECT_TRUE(multpoint);
  EXPECT_EQ(aL->FirstVertex().LineParameter(), 0.0);
  EXPECT_EQ(aL->LastVertex().LineParameter(), 2 * M_PI);
  EXPECT_TRUE(aL->FirstVertex().IsMultiplePoint());
  // Zero tolerance demands the very same point at both ends, although the given ends differ by
  // 1e-8.
  EXPECT_TRUE(aL->FirstVertex().Point3d().IsEqual(aL->LastVertex().Point3d(), 0.0));
}

TEST_F(IntPatch_ImpImpIntersection_AnalyticLinesEnds, CurvesMeetingAtAnEndShareItsVertex)
{
  const Handle(IntPatch_ALine) aA = addLine(gp_Pnt(1, 0, 0), 0.0, gp_Pnt(0, 1, 0), 1.0);
  EXPECT_FALSE(multpoint);
  EXPECT_FALSE(aA->LastVertex().IsMultiplePoint());

  // The second starts where the first ends: it reuses that vertex (same
  // surface parameters, its own line parameter) and makes it multiple.
  const Handle(IntPatch_ALine) aB = addLine(gp_Pnt(0, 1, 5e-8), 3.0, gp_Pnt(-1, 0, 0), 4.0);
  EXPECT_TRUE(multpoint);
  EXPECT_TRUE(aA->LastVertex().IsMultiplePoint());
  ASSERT_EQ(aB->VertexCount(), 2);
  EXPECT_TRUE(aB->FirstVertex().IsMultiplePoint());
  EXPECT_EQ(aB->FirstVertex().LineParameter(), 3.0);
  EXPECT_TRUE(aB->FirstVertex().Point3d().IsEqual(gp_Pnt(0, 1, 0), 0.0));
  double a[4], b[4];
  aA->LastVertex().SurfaceParameters(a[0], a[1], a[2], a[3]);
  aB->FirstVertex().SurfaceParameters(b[0], b[1], b[2], b[3]);
  // Exact equality shows the parameters are taken over: computed afresh from (0, 1, 5e-8), the
  // sphere's V would be about 5e-8 instead of 0.
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(a[i], b[i]);
  EXPECT_FALSE(aB->LastVertex().IsMultiplePoint());
  EXPECT_EQ(aB->LastVertex().LineParameter(), 4.0);

  // A third curve at the vertex already multiple does not set the flag.
  multpoint                        = Standard_False;
  const Handle(IntPatch_ALine) aC  = addLine(gp_Pnt(0, -1, 0), 0.0, gp_Pnt(0, 1, 0), 2.0);
  EXPECT_FALSE(multpoint);
  EXPECT_TRUE(aC->LastVertex().IsMultiplePoint());
  EXPECT_EQ(aC->LastVertex().LineParameter(), 2.0);
}

TEST_F(IntPatch_ImpImpIntersection_AnalyticLinesEnds, AnOpenEndGetsNoVertex)
{
  const Handle(IntPatch_ALine) aL = addLine(gp_Pnt(), 0.0, gp_Pnt(0, 1, 0), 1.0, Standard_True);
  ASSERT_EQ(aL->VertexCount(), 1);
  EXPECT_FALSE(aL->HasFirstVertex());
  EXPECT_EQ(aL->LastVertex().LineParameter(), 1.0);
  double u, v;
  aL->LastVertex().UVOnS2(u, v);
  // Evaluating the sphere at the stored parameters must give back the end point, up to rounding in
  // the sine and cosine.
  EXPECT_TRUE(q2.Value(u, v).IsEqual(gp_Pnt(0, 1, 0), 1e-15));
}

TEST(IntPatch_ImpImpIntersection_AnalyticLinesTest, AnUnsolvedIntersectionFails)
{
  IntSurf_Quadric          aQ;
  IntPatch_SequenceOfLine  aLines;
  IntPatch_SequenceOfPoint aPoints;
  Standard_Boolean         anEmpty = Standard_False, aMult = Standard_False;
  const AnalyticLines::Options anOpts = {Standard_False, Standard_False, 1e-8, nullptr};
  EXPECT_FALSE(AnalyticLines::Convert(IntAna_IntQuadQuad(), aQ, aQ, THE_TOL, anOpts, anEmpty, aMult, aLines, aPoints));
  // The empty flag stays false, so a failure cannot be mistaken for an empty intersection.
  EXPECT_FALSE(anEmpty);
  EXPECT_EQ(aLines.Length(), 0);
}
