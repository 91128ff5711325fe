// Analytic lines, on the ellipse where the plane z = x/2 cuts the cylinder of
// radius 1 around Z: P(t) = (cos t, sin t, cos t / 2).
#include <IntPatch_ALine.hxx>

#include "IntPatch_Fixtures.hxx"

#include <gp_Cylinder.hxx>

#include <gtest/gtest.h>

#include <cmath>

using namespace IntPatch_Fixtures;

namespace
{
// The z coordinate is half of x, so the point lies on the plane z = x / 2 as well as on the unit
// cylinder: t = 2 gives about (-0.416, 0.909, -0.208).
gp_Pnt onEllipse(const double t)
{
  return gp_Pnt(std::cos(t), std::sin(t), 0.5 * std::cos(t));
}

IntAna_Curve ellipse(const double theLower, const double theUpper, const bool theOpen = false)
{
  IntAna_Curve aC;
  // The linear coefficients count twice in the quadric's equation, so 0.25 and -0.5 give 0.5 x - z
  // = 0, the plane z = x / 2. The quadratic terms and the constant are null.
  aC.SetCylinderQuadValues(gp_Cylinder(gp_Ax3(), 1.0), 0, 0, 0, 0, 0, 0, 0.25, 0, -0.5, 0, 1e-8, theLower, theUpper,
                           false, true);
  // One flag opens or closes both ends together; the bounds themselves stay as given.
  aC.SetIsFirstOpen(theOpen);
  aC.SetIsLastOpen(theOpen);
  return aC;
}

// Taking the point from the same t keeps the vertex's parameter and its 3D position consistent.
IntPatch_Point at(const double t, const double theTol = 1e-6)
{
  return vertex(t, onEllipse(t), theTol);
}
} // namespace

TEST(IntPatch_ALineTest, EvaluatesItsCurve)
{
  Handle(IntPatch_ALine) aL = new IntPatch_ALine(ellipse(0, 2 * M_PI, true), Standard_True);
  EXPECT_EQ(aL->Kind(), IntPatch_KindAnalytic);
  // Starts as true, so the false expected below can only come from the call: the bound 0 is
  // returned even though the open curve does not include it.
  Standard_Boolean anIn = Standard_True;
  EXPECT_EQ(aL->StartParameter(anIn), 0.0);
  EXPECT_FALSE(anIn);
  EXPECT_NEAR(aL->EndParameter(anIn), 2 * M_PI, 1e-15);
  EXPECT_TRUE(aL->PointAtParameter(1.0).IsEqual(onEllipse(1.0), 1e-12));
  gp_Pnt aP;
  gp_Vec aV;
  // The quadratic's leading coefficient vanishes on a plane: no derivative.
  EXPECT_FALSE(aL->TangentAtParameter(1.0, aP, aV));
  double t = 0;
  // The inverse of the evaluation above: the point built from t = 2 has to give 2 back.
  ASSERT_TRUE(aL->ParameterOfPoint(onEllipse(2.0), t));
  EXPECT_NEAR(t, 2.0, 1e-6);

  Handle(IntPatch_ALine) aNoDomain = new IntPatch_ALine(IntAna_Curve(), Standard_False);
  // The curve's own refusal.
  try
  {
    // A default-constructed curve has no domain, and the computation needs one. The failure after
    // this call is reached only if nothing was thrown.
    aNoDomain->ComputeVertexParameters(1e-6);
    ADD_FAILURE();
  }
  catch (const Standard_Failure& anE)
  {
    EXPECT_STREQ(anE.GetMessageString(), "IntAna_Curve::Domain");
  }
}

TEST(IntPatch_ALineTest, CopiesATurnAwayInsideTheDomain)
{
  // The copy of 0.5 one turn on is at 6.78: past the end 6.28 of the first domain, inside the
  // second, which ends at 12.57. Two turns on, 13.07 is outside both. The 7 used below merely
  // tells the two upper bounds apart.
  for (const double anUpper : {2 * M_PI, 4 * M_PI})
  {
    Handle(IntPatch_ALine) aL = new IntPatch_ALine(ellipse(0, anUpper), Standard_False);
    const Handle(Adaptor2d_HCurve2d) anA = arc();
    // The vertex is put on an arc because free vertices inside the domain are dropped, as the next
    // test shows.
    aL->AddVertex(onArc(at(0.5), true, anA, 0.1));
    aL->ComputeVertexParameters(1e-6);
    ASSERT_EQ(aL->VertexCount(), anUpper > 7 ? 2 : 1);
    if (anUpper > 7)
    {
      EXPECT_NEAR(aL->VertexAt(2).LineParameter(), 0.5 + 2 * M_PI, 1e-15);
    }
  }
}

TEST(IntPatch_ALineTest, DuplicatesAndFreeEnds)
{
  const Handle(Adaptor2d_HCurve2d) anA = arc();
  {
    // Both vertices lie on the same arc, with curve and arc parameters shifted by the same gap. At
    // 5e-6 they count as one and the vertex at 1.0 remains; at 2e-5 both stay.
    for (const double aGap : {5e-6, 2e-5})
    {
      Handle(IntPatch_ALine) aL = new IntPatch_ALine(ellipse(0, 2), Standard_False);
      aL->AddVertex(onArc(at(1.0), true, anA, 0.3));
      aL->AddVertex(onArc(at(1.0 + aGap), true, anA, 0.3 + aGap));
      aL->ComputeVertexParameters(1e-6);
      ASSERT_EQ(aL->VertexCount(), aGap < 1e-5 ? 1 : 2);
      EXPECT_EQ(aL->VertexAt(1).LineParameter(), 1.0);
    }
  }
  {
    Handle(IntPatch_ALine) aL = new IntPatch_ALine(ellipse(0, 2), Standard_False);
    // The vertices at 0.2 and 1.5 lie on no arc and are removed; the one between them survives
    // because it is on an arc of the second surface.
    aL->AddVertex(at(0.2));
    aL->AddVertex(onArc(at(1.0), false, anA));
    aL->AddVertex(at(1.5));
    aL->ComputeVertexParameters(1e-6);
    ASSERT_EQ(aL->VertexCount(), 1);
    EXPECT_EQ(aL->VertexAt(1).LineParameter(), 1.0);
  }
}

// A curve open at both ends whose far end lies within tolerance of its start.
TEST(IntPatch_ALineTest, ClosingAnOpenCurveKeepsTheMarks)
{
  const Handle(Adaptor2d_HCurve2d) anA = arc(), aB = arc();
  // The tolerance must exceed the distance between the two ends for the curve to count as closed.
  const double                     aTol = 1.5; // |P(5) - P(0)| is about 1.04
  {
    Handle(IntPatch_ALine) aL = new IntPatch_ALine(ellipse(0, 5, true), Standard_False);
    aL->AddVertex(onArc(at(1.0, aTol), true, anA));
    aL->AddVertex(onArc(at(5.0, aTol), false, aB));
    // The marks are indices. The vertex gained at 0 goes in front of the other two, so marks 1 and
    // 2 must move to 2 and 3 to keep pointing at parameters 1 and 5.
    aL->SetFirstVertex(1);
    aL->SetLastVertex(2);
    aL->ComputeVertexParameters(aTol);
    ASSERT_EQ(aL->VertexCount(), 3);
    EXPECT_EQ(aL->VertexAt(1).LineParameter(), 0.0);
    EXPECT_EQ(aL->FirstVertex().LineParameter(), 1.0);
    EXPECT_EQ(aL->LastVertex().LineParameter(), 5.0);
  }
  {
    Handle(IntPatch_ALine) aL = new IntPatch_ALine(ellipse(0, 5, true), Standard_False);
    // The opposite direction: the vertex at the start is repeated at the end, 5. The arc checked
    // below shows that the new vertex comes from the one at 0, not from its neighbour at 3.
    aL->AddVertex(onArc(at(0.0, aTol), true, anA));
    aL->AddVertex(onArc(at(3.0, aTol), false, aB));
    aL->ComputeVertexParameters(aTol);
    ASSERT_EQ(aL->VertexCount(), 3);
    EXPECT_EQ(aL->VertexAt(3).LineParameter(), 5.0);
    EXPECT_EQ(aL->VertexAt(3).GetArcOnS1(), anA);
  }
}

TEST(IntPatch_ALineTest, CloseNeighboursMerge)
{
  const Handle(Adaptor2d_HCurve2d)  anA = arc();
  const Handle(Adaptor3d_HVertex)   aW  = new Adaptor3d_HVertex();
  Handle(IntPatch_ALine)            aL  = new IntPatch_ALine(ellipse(0, 2), Standard_False);
  // The points are given by hand instead of taken from the ellipse. They are 1e-3 apart, beyond
  // the first tolerance of 1e-6 but within the second of 2e-3.
  aL->AddVertex(onArc(vertex(1.0, gp_Pnt(1, 0, 0), 1e-6), true, anA, 0.4));
  IntPatch_Point aSecond = onArc(vertex(1.0 + 1e-6, gp_Pnt(1, 1e-3, 0), 2e-3), false, anA, 0.9);
  aSecond.SetVertex(Standard_False, aW);
  aL->AddVertex(aSecond);
  aL->ComputeVertexParameters(1e-6);
  // Unlike duplicates on one arc, both vertices stay, since they bound different surfaces. Each
  // ends up with the same merged data: the first's arc on S1, the second's vertex on S2, and the
  // second's parameter, point and tolerance.
  ASSERT_EQ(aL->VertexCount(), 2);
  for (int i = 1; i <= 2; ++i)
  {
    const IntPatch_Point& aV = aL->VertexAt(i);
    ASSERT_TRUE(aV.IsOnBoundS1() && aV.HasVertexOnS2());
    EXPECT_EQ(aV.GetArcOnS1(), anA);
    EXPECT_EQ(aV.ArcParameterOnS1(), 0.4);
    EXPECT_EQ(aV.GetVertexOnS2(), aW);
    EXPECT_EQ(aV.LineParameter(), 1.0 + 1e-6);
    // A null tolerance asks for the second point itself, not an average of the two.
    EXPECT_TRUE(aV.Point3d().IsEqual(gp_Pnt(1, 1e-3, 0), 0.0));
    EXPECT_EQ(aV.PointTolerance(), 2e-3);
  }
}

// A closed curve over one turn with free vertices at both ends marked first
// and last: each gets a copy a turn away, the free ends then go, and the
// marks must still span the whole turn (P(0) = P(2 pi), a line of length 2 pi).
TEST(IntPatch_ALineTest, FreeEndsOfAClosedCurveKeepTheLastMark)
{
  Handle(IntPatch_ALine) aL = new IntPatch_ALine(ellipse(0, 2 * M_PI), Standard_False);
  aL->AddVertex(at(0.0));
  aL->AddVertex(at(2 * M_PI));
  aL->SetFirstVertex(1);
  aL->SetLastVertex(2);
  aL->ComputeVertexParameters(1e-6);
  ASSERT_EQ(aL->VertexCount(), 2);
  EXPECT_EQ(aL->FirstVertex().LineParameter(), 0.0);
  // If both marks ended on the vertex at 0, the line would have no length.
  EXPECT_NEAR(aL->LastVertex().LineParameter(), 2 * M_PI, 1e-15);
  EXPECT_TRUE(aL->LastVertex().Point3d().IsEqual(onEllipse(0.0), 1e-12));
}
