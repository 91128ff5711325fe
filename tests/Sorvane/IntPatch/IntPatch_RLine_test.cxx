// Restriction lines: duplicate vertices on arcs, ordering, marks and the
// parameter ranges on the arcs.
#include <IntPatch_RLine.hxx>

#include "IntPatch_Fixtures.hxx"

#include <gtest/gtest.h>

#include <limits>

using namespace IntPatch_Fixtures;

TEST(IntPatch_RLineTest, KindCurveAndRanges)
{
  const Handle(IntPatch_RLine) aL = new IntPatch_RLine(Standard_False, IntSurf_Inside, IntSurf_Outside);
  EXPECT_EQ(aL->Kind(), IntPatch_KindRestriction);
  EXPECT_TRUE(Handle(IntPatch_RLine)::DownCast(Handle(Standard_Transient)(aL)) == aL);
  // Without a curve the line has no points to count, read or replace, so all three calls throw;
  // the same calls work once SetCurve has run below.
  EXPECT_THROW(aL->PointCount(), Standard_DomainError);
  EXPECT_THROW(aL->PointAt(1), Standard_DomainError);
  EXPECT_THROW(aL->SetPoint(1, IntPatch_Point()), Standard_DomainError);

  double f = 1, l = 1;
  aL->SetArcOnS1(arc());
  aL->ParamOnS1(f, l);
  // An arc without vertices yields an inverted range, first above last, which a caller can
  // recognise as empty.
  EXPECT_EQ(f, std::numeric_limits<double>::max());
  EXPECT_EQ(l, -std::numeric_limits<double>::max());
  // The parameters are added out of order, so -1 and 2 must come from a minimum and maximum over
  // the vertices, not from the first and last added.
  for (const double p : {2.0, -1.0, 0.5})
    aL->AddVertex(vertex(p, gp_Pnt(p, 0, 0)));
  aL->ParamOnS1(f, l);
  EXPECT_EQ(f, -1.0);
  EXPECT_EQ(l, 2.0);
  // No arc was set on S2, so both outputs are overwritten with 0 even though the line has
  // vertices.
  aL->ParamOnS2(f, l);
  EXPECT_EQ(f, 0.0);
  EXPECT_EQ(l, 0.0);

  aL->SetCurve(straightCurve(2));
  EXPECT_EQ(aL->PointCount(), 2);
  aL->SetPoint(2, vertex(0, gp_Pnt(7, 0, 0)));
  EXPECT_EQ(aL->PointAt(2).Value().X(), 7.0);
}

TEST(IntPatch_RLineTest, DuplicatesOnArcs)
{
  const Handle(Adaptor2d_HCurve2d) anA = arc(), aB = arc();
  struct Case
  {
    const char*    name;
    IntPatch_Point first;
    IntPatch_Point second;
    int            kept;         // vertices left
    bool           keptIsSecond; // when one is left: the second one
  };
  // Both vertices of a pair have line parameter 1. They merge only if their arcs agree: 0.5
  // against 0.6 on one arc keeps both, as do different arc handles on S1. Otherwise the vertex
  // bound to more arcs survives, even where the 3D points differ.
  const Case aCases[] = {
      {"other arc parameter", onArc(vertex(1, gp_Pnt()), true, anA, 0.5), onArc(vertex(1, gp_Pnt()), true, anA, 0.6), 2,
       false},
      {"same arc parameter", onArc(vertex(1, gp_Pnt()), true, anA, 0.5), onArc(vertex(1, gp_Pnt()), true, anA, 0.5), 1,
       false},
      {"also on S2", onArc(vertex(1, gp_Pnt()), true, anA, 0.5),
       onArc(onArc(vertex(1, gp_Pnt(0, 1, 0)), true, anA, 0.5), false, aB, 0.1), 1, true},
      {"other arcs", onArc(vertex(1, gp_Pnt()), true, anA, 0.5),
       onArc(onArc(vertex(1, gp_Pnt(0, 1, 0)), true, aB, 0.5), false, aB, 0.1), 2, false},
      {"free beside bound", vertex(1, gp_Pnt(0, 1, 0)), onArc(vertex(1, gp_Pnt()), false, aB, 0.5), 1, true},
  };
  for (const Case& aC : aCases)
  {
    SCOPED_TRACE(aC.name);
    const Handle(IntPatch_RLine) aL = new IntPatch_RLine(Standard_False);
    // Added first with the largest parameter, this vertex must end up last after ordering; it also
    // accounts for the extra one in the count.
    aL->AddVertex(vertex(3, gp_Pnt(3, 3, 3)));
    aL->AddVertex(aC.first);
    aL->AddVertex(aC.second);
    aL->ComputeVertexParameters(0.0);
    ASSERT_EQ(aL->VertexCount(), aC.kept + 1);
    EXPECT_EQ(aL->FirstVertex().LineParameter(), 1.0);
    EXPECT_EQ(aL->LastVertex().LineParameter(), 3.0);
    if (aC.kept == 1)
    {
      const IntPatch_Point& aKept = aC.keptIsSecond ? aC.second : aC.first;
      const IntPatch_Point& anOther = aC.keptIsSecond ? aC.first : aC.second;
      // Differing points identify the survivor; where both sit at the origin, only the S2 flag is
      // compared.
      if (!aKept.Point3d().IsEqual(anOther.Point3d(), 0.0))
      {
        EXPECT_TRUE(aL->FirstVertex().Point3d().IsEqual(aKept.Point3d(), 0.0));
      }
      else
      {
        EXPECT_EQ(aL->FirstVertex().IsOnBoundS2(), aKept.IsOnBoundS2());
      }
    }
  }
}

TEST(IntPatch_RLineTest, WithoutVerticesTheMarksNameNothing)
{
  const Handle(IntPatch_RLine) aL = new IntPatch_RLine(Standard_True);
  aL->ComputeVertexParameters(0.0);
  // A true mark does not guarantee a vertex: on an empty line, reading it still throws.
  EXPECT_TRUE(aL->HasFirstVertex());
  EXPECT_THROW(aL->FirstVertex(), Standard_OutOfRange);
}
