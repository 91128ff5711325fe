// Restriction lines on the rim z = 0 of the unit cylinder around Z (arc
// v = 0 of its parameters, by u), cut by the plane z = 0: their crossing
// types and end vertices, ends missing or collapsed on a cone's apex, the
// sharing of conic vertices and the removal of lines a conic carries.
#include <IntPatch_ImpImpIntersection_RestrictionLines.hxx>

#include "IntPatch_DomainFixtures.hxx"
#include "IntPatch_Fixtures.hxx"

#include <Extrema_ExtPC.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_Ellipse.hxx>

#include <gtest/gtest.h>

#include <cmath>

using IntPatch_DomainFixtures::segment;
using IntPatch_Fixtures::vertex;
typedef IntPatch_ImpImpIntersection_RestrictionLines RLines;

namespace
{
const gp_Ax2          THE_XY(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0));
const IntSurf_Quadric THE_CYL{gp_Cylinder(gp_Ax3(), 1.0)};
const IntSurf_Quadric THE_PLANE{gp_Pln(gp_Ax3())};

// The rim arc v = theV of the cylinder, u in [0, pi].
Handle(Adaptor2d_HCurve2d) rim(const double theV = 0.0)
{
  return segment(gp_Pnt2d(0, theV), gp_Dir2d(1, 0), 0.0, M_PI);
}

IntPatch_ThePathPointOfTheSOnBounds limit(const gp_Pnt& theP, const Handle(Adaptor2d_HCurve2d)& theArc,
                                          const double theW)
{
  return IntPatch_ThePathPointOfTheSOnBounds(theP, 1e-7, theArc, theW);
}

IntPatch_TheSegmentOfTheSOnBounds rimSegment(const Handle(Adaptor2d_HCurve2d)& theArc, const bool theFirst,
                                            const bool theLast)
{
  IntPatch_TheSegmentOfTheSOnBounds aS;
  aS.SetArc(theArc);
  if (theFirst)
    aS.SetLimitPoint(limit(gp_Pnt(1, 0, 0), theArc, 0.0), Standard_True);
  if (theLast)
    aS.SetLimitPoint(limit(gp_Pnt(-1, 0, 0), theArc, M_PI), Standard_False);
  return aS;
}

Handle(IntPatch_RLine) lastRLine(const IntPatch_SequenceOfLine& theLines)
{
  return Handle(IntPatch_RLine)::DownCast(theLines.Value(theLines.Length()));
}

// The unit circle of z = 0 with a free vertex at (0, 1, 0): parameters
// (pi/2, 0) on the cylinder, (0, 1) on the plane.
Handle(IntPatch_GLine) circleWithTopVertex()
{
  Handle(IntPatch_GLine) aC = new IntPatch_GLine(gp_Circ(THE_XY, 1.0), Standard_False);
  IntPatch_Point         aV = vertex(M_PI / 2, gp_Pnt(0, 1, 0), 1e-7);
  aV.SetSurfaceParameters(M_PI / 2, 0.0, 0.0, 1.0);
  aC->AddVertex(aV);
  return aC;
}

// A restriction line on an arc of the cylinder at height theV, with a last
// vertex at u = pi and, when theHasFirst, a first one at u = 0.
Handle(IntPatch_RLine) rimLine(const Handle(Adaptor2d_HCurve2d)& theArc, const bool theHasFirst, const double theV)
{
  Handle(IntPatch_RLine) aR = new IntPatch_RLine(Standard_False);
  aR->SetArcOnS1(theArc);
  if (theHasFirst)
  {
    aR->AddVertex(vertex(0.0, gp_Pnt(1, 0, theV), 1e-7));
    aR->SetFirstVertex(aR->VertexCount());
  }
  aR->AddVertex(vertex(M_PI, gp_Pnt(-1, 0, theV), 1e-7));
  aR->SetLastVertex(aR->VertexCount());
  return aR;
}
} // namespace

// Both ends: crossing types at the middle (1, 0) of the rim, where
// T = (-1, 0, 0), N1 = (0, 1, 0), N2 = (0, 0, 1) and T . (N2 x N1) = 1;
// the first end shares the vertex of the line through (1, 0, 0), the last
// is fresh with the parameters of both quadrics.
TEST(IntPatch_ImpImpIntersection_RestrictionLines, SegmentWithBothEnds)
{
  Handle(IntPatch_GLine) aL = new IntPatch_GLine(gp_Lin(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), Standard_False);
  aL->AddVertex(vertex(1.0, gp_Pnt(1, 0, 0), 1e-7));
  IntPatch_SequenceOfLine aLines;
  aLines.Append(aL);
  IntPatch_SequenceOfSegmentOfTheSOnBounds aSegs;
  aSegs.Append(rimSegment(rim(), true, true));
  RLines::BuildRestrictionLines(aSegs, aLines, THE_CYL, THE_PLANE, Standard_True, 1e-7);

  ASSERT_EQ(aLines.Length(), 2);
  EXPECT_TRUE(aL->VertexAt(1).IsMultiplePoint());
  const Handle(IntPatch_RLine) aR = lastRLine(aLines);
  EXPECT_TRUE(aR->HasArcOnS1());
  EXPECT_EQ(aR->TransitionTypeOnS1(), IntSurf_Out);
  EXPECT_EQ(aR->TransitionTypeOnS2(), IntSurf_In);
  ASSERT_EQ(aR->VertexCount(), 2);
  EXPECT_TRUE(aR->FirstVertex().IsMultiplePoint());
  EXPECT_EQ(aR->FirstVertex().LineParameter(), 0.0);
  const IntPatch_Point& aLast = aR->LastVertex();
  EXPECT_FALSE(aLast.IsMultiplePoint());
  EXPECT_DOUBLE_EQ(aLast.LineParameter(), M_PI);
  EXPECT_FALSE(aLast.IsOnBoundS1());
  Standard_Real u1, v1, u2, v2;
  aLast.SurfaceParameters(u1, v1, u2, v2);
  EXPECT_NEAR(u1, M_PI, 1e-12);
  EXPECT_NEAR(v1, 0.0, 1e-12);
  EXPECT_NEAR(u2, -1.0, 1e-12);
  EXPECT_NEAR(v2, 0.0, 1e-12);
}

// Missing ends: no transitions, only the ends there are, nothing raised.
TEST(IntPatch_ImpImpIntersection_RestrictionLines, SegmentsWithMissingEnds)
{
  struct Case
  {
    bool first, last;
    int  nbVertex;
  };
  for (const Case& c : {Case{false, true, 1}, Case{true, false, 1}, Case{false, false, 0}})
  {
    IntPatch_SequenceOfLine                  aLines;
    IntPatch_SequenceOfSegmentOfTheSOnBounds aSegs;
    aSegs.Append(rimSegment(rim(), c.first, c.last));
    ASSERT_NO_THROW(RLines::BuildRestrictionLines(aSegs, aLines, THE_CYL, THE_PLANE, Standard_True, 1e-7));
    const Handle(IntPatch_RLine) aR = lastRLine(aLines);
    EXPECT_EQ(aR->TransitionTypeOnS1(), IntSurf_Undecided);
    EXPECT_EQ(aR->TransitionTypeOnS2(), IntSurf_Undecided);
    EXPECT_EQ(aR->VertexCount(), c.nbVertex);
    EXPECT_EQ(aR->HasFirstVertex(), c.first);
    EXPECT_EQ(aR->HasLastVertex(), c.last);
  }
}

// An arc on the apex of a cone (null U derivative all along) shares no
// vertex and has no transitions.
TEST(IntPatch_ImpImpIntersection_RestrictionLines, ArcOnAConeApex)
{
  const IntSurf_Quadric            aCone{gp_Cone(gp_Ax3(), M_PI / 6, 0.0)};
  const Handle(Adaptor2d_HCurve2d) anApex = segment(gp_Pnt2d(0, 0), gp_Dir2d(1, 0), 0.0, 2 * M_PI);
  Handle(IntPatch_GLine) aL = new IntPatch_GLine(gp_Lin(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), Standard_False);
  aL->AddVertex(vertex(0.0, gp_Pnt(0, 0, 0), 1e-7));
  IntPatch_SequenceOfLine aLines;
  aLines.Append(aL);
  IntPatch_TheSegmentOfTheSOnBounds aS;
  aS.SetArc(anApex);
  aS.SetLimitPoint(limit(gp_Pnt(0, 0, 0), anApex, 0.0), Standard_True);
  aS.SetLimitPoint(limit(gp_Pnt(0, 0, 0), anApex, 2 * M_PI), Standard_False);
  IntPatch_SequenceOfSegmentOfTheSOnBounds aSegs;
  aSegs.Append(aS);
  RLines::BuildRestrictionLines(aSegs, aLines, aCone, THE_PLANE, Standard_True, 1e-7);
  EXPECT_FALSE(aL->VertexAt(1).IsMultiplePoint());
  const Handle(IntPatch_RLine) aR = lastRLine(aLines);
  EXPECT_EQ(aR->TransitionTypeOnS1(), IntSurf_Undecided);
  ASSERT_EQ(aR->VertexCount(), 2);
  EXPECT_FALSE(aR->VertexAt(1).IsMultiplePoint());
  EXPECT_FALSE(aR->VertexAt(2).IsMultiplePoint());
}

// The rim line and the circle it lies on: the circle's vertex on the rim
// is shared (at its projection, u = pi/2) when the restriction lines are
// kept; otherwise the rim line goes.  A rim line one half above the plane
// leaves the circle and stays.
TEST(IntPatch_ImpImpIntersection_RestrictionLines, RimLineOnTheCircle)
{
  for (const bool aKeep : {true, false})
  {
    Handle(IntPatch_GLine)  aC = circleWithTopVertex();
    IntPatch_SequenceOfLine aLines;
    aLines.Append(aC);
    aLines.Append(rimLine(rim(), true, 0.0));
    aLines.Append(rimLine(rim(0.5), true, 0.5));
    RLines::MatchRestrictionLines(aLines, THE_CYL, THE_PLANE, 1e-7, aKeep);
    EXPECT_TRUE(aC->VertexAt(1).IsMultiplePoint());
    ASSERT_EQ(aLines.Length(), aKeep ? 3 : 2);
    const Handle(IntPatch_RLine) anAbove = lastRLine(aLines);
    EXPECT_EQ(anAbove->VertexCount(), 2);
    if (!aKeep)
      continue;
    const Handle(IntPatch_RLine) aR = Handle(IntPatch_RLine)::DownCast(aLines.Value(2));
    // Reached twice: at once in its early form, then complete (multiple);
    // the vertex parameters are reworked later.
    ASSERT_EQ(aR->VertexCount(), 4);
    for (int i = 3; i <= 4; ++i)
      EXPECT_NEAR(aR->VertexAt(i).LineParameter(), M_PI / 2, 1e-7);
    EXPECT_TRUE(aR->VertexAt(4).IsMultiplePoint());
  }
}

// A rim line without end vertices (both bounds infinite) is sampled over
// its arc and still shares the circle's vertex.
TEST(IntPatch_ImpImpIntersection_RestrictionLines, RimLineWithoutEndsSharesVertices)
{
  Handle(IntPatch_GLine)  aC = circleWithTopVertex();
  Handle(IntPatch_RLine)  aR = new IntPatch_RLine(Standard_False);
  aR->SetArcOnS1(rim());
  IntPatch_SequenceOfLine aLines;
  aLines.Append(aC);
  aLines.Append(aR);
  RLines::MatchRestrictionLines(aLines, THE_CYL, THE_PLANE, 1e-7, Standard_True);
  EXPECT_TRUE(aC->VertexAt(1).IsMultiplePoint());
  ASSERT_EQ(aR->VertexCount(), 2);
  EXPECT_NEAR(aR->VertexAt(2).LineParameter(), M_PI / 2, 1e-7);
}

TEST(IntPatch_ImpImpIntersection_RestrictionLines, SquareDistanceToConics)
{
  const IntPatch_GLine aLine(gp_Lin(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), Standard_False);
  const IntPatch_GLine aCircle(gp_Circ(THE_XY, 1.0), Standard_False);
  const gp_Elips       anE(THE_XY, 3.0, 1.0);
  const IntPatch_GLine anEllipse(anE, Standard_False);
  Handle(Geom_Curve)   aCurve = new Geom_Ellipse(anE);
  GeomAdaptor_Curve    anAdaptor(aCurve);
  Extrema_ExtPC        anExt;
  anExt.Initialize(anAdaptor, aCurve->FirstParameter(), aCurve->LastParameter(), 1e-10);
  EXPECT_NEAR(RLines::SquareDistanceToConic(aLine, gp_Pnt(2, 3, 4), anExt), 25.0, 1e-12);
  // (sqrt(x^2 + y^2) - r)^2 + z^2.
  EXPECT_NEAR(RLines::SquareDistanceToConic(aCircle, gp_Pnt(3, 0, 4), anExt), 20.0, 1e-12);
  // Beyond the ends of both axes.
  EXPECT_NEAR(RLines::SquareDistanceToConic(anEllipse, gp_Pnt(5, 0, 0), anExt), 4.0, 1e-8);
  EXPECT_NEAR(RLines::SquareDistanceToConic(anEllipse, gp_Pnt(0, 3, 0), anExt), 4.0, 1e-8);
}

// Points of the line's own polyline decide, its ends excluded; two close
// ends never leave.
TEST(IntPatch_ImpImpIntersection_RestrictionLines, LeavingTheConic)
{
  const Handle(IntPatch_GLine) aCircle = new IntPatch_GLine(gp_Circ(THE_XY, 1.0), Standard_False);
  const double                 aTw     = 1e-5;
  for (const double anOff : {0.5 * aTw, 2.0 * aTw})
  {
    Handle(IntPatch_RLine)   aR = rimLine(rim(), true, 0.0);
    Handle(IntSurf_LineOn2S) aP = new IntSurf_LineOn2S();
    for (const gp_Pnt& aQ : {gp_Pnt(1, 0, 5), gp_Pnt(0, 1, anOff), gp_Pnt(-1, 0, 5)})
    {
      IntSurf_PntOn2S aPnt;
      aPnt.SetValue(aQ, 0, 0, 0, 0);
      aP->Add(aPnt);
    }
    aR->SetCurve(aP);
    EXPECT_EQ(RLines::RestrictionLineLeavesConic(THE_CYL, THE_PLANE, aCircle, aR, aTw), anOff > aTw);
  }
  Handle(IntPatch_RLine) aShort = new IntPatch_RLine(Standard_False);
  aShort->SetArcOnS1(rim(0.5));
  aShort->AddVertex(vertex(0.0, gp_Pnt(5, 0, 0)));
  aShort->AddVertex(vertex(1e-6, gp_Pnt(5, 0, 1e-6)));
  EXPECT_FALSE(RLines::RestrictionLineLeavesConic(THE_CYL, THE_PLANE, aCircle, aShort, aTw));
}
