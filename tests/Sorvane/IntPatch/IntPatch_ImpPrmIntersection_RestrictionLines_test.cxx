// Restriction lines of the quadric/parametric intersection: a boundary arc
// of the square [-1, 1] x [-1, 1] of the plane z = 0 lying on the plane
// y = -1, its vertices, transitions and polyline, the sharing of its ends,
// and the removal of non-iso restriction lines and of lines in their box.
#include <IntPatch_ImpPrmIntersection_RestrictionLines.hxx>

#include "IntPatch_DomainFixtures.hxx"
#include "IntPatch_Fixtures.hxx"

#include <IntPatch_ArcFunction.hxx>
#include <IntPatch_RLine.hxx>
#include <IntPatch_WLine.hxx>

#include <gtest/gtest.h>

#include <cmath>

using namespace IntPatch_DomainFixtures;

namespace
{
// The walking line through the given (u, v) of the plane z = 0 (the
// parametric surface, second of the pair).
Handle(IntPatch_WLine) walking(const std::vector<gp_Pnt2d>& theUV)
{
  Handle(IntSurf_LineOn2S) aL = new IntSurf_LineOn2S();
  for (const gp_Pnt2d& p : theUV)
  {
    IntSurf_PntOn2S aP;
    aP.SetValue(gp_Pnt(p.X(), p.Y(), 0), 0.0, 0.0, p.X(), p.Y());
    aL->Add(aP);
  }
  return new IntPatch_WLine(aL, Standard_False);
}

// A restriction line along the segment from A to B of the plane z = 0, with
// a polyline of 10 points when theWithPolyline.
Handle(IntPatch_RLine) restriction(const gp_Pnt2d& A, const gp_Pnt2d& B, const bool theWithPolyline)
{
  Handle(IntPatch_RLine) aR = new IntPatch_RLine(Standard_False);
  aR->SetArcOnS2(segment(A, gp_Dir2d(B.X() - A.X(), B.Y() - A.Y()), 0.0, A.Distance(B)));
  if (theWithPolyline)
  {
    std::vector<gp_Pnt2d> aUV;
    for (int k = 0; k < 10; ++k)
      aUV.push_back(gp_Pnt2d(A.X() + (B.X() - A.X()) * k / 9.0, A.Y() + (B.Y() - A.Y()) * k / 9.0));
    aR->SetCurve(walking(aUV)->Curve());
  }
  return aR;
}
} // namespace

TEST(IntPatch_ImpPrmIntersection_RestrictionLinesTest, SegmentOnTheQuadricBecomesARestrictionLine)
{
  const Handle(Adaptor3d_HSurface)  S2 = xyPatch(-1, 1, -1, 1);
  const gp_Pln                      aPln(gp_Pnt(0, -1, 0), gp_Dir(0, 1, 0));
  const Handle(Adaptor3d_HSurface)  S1 = new GeomAdaptor_HSurface(new Geom_Plane(aPln));
  const IntSurf_Quadric             Q(aPln);
  const Handle(Adaptor3d_TopolTool) aDomain = new Adaptor3d_TopolTool(S2);
  IntPatch_ArcFunction              anArcF;
  anArcF.SetSurface(S2);
  anArcF.SetQuadric(Q);
  IntPatch_TheSOnBounds aSolver;
  aSolver.Perform(anArcF, aDomain, 1e-8, 1e-8);
  ASSERT_EQ(aSolver.NbSegments(), 1);

  // An earlier walking line ending at the corner (1, -1).
  IntPatch_SequenceOfLine aLines;
  Handle(IntPatch_WLine)  aW = walking({gp_Pnt2d(0.5, 0.5), gp_Pnt2d(1, -1)});
  aW->AddVertex(IntPatch_Fixtures::vertex(2.0, gp_Pnt(1, -1 + 1e-5, 0)));
  aW->AddVertex(IntPatch_Fixtures::vertex(1.0, gp_Pnt(0.5, 0.5, 0)));
  aLines.Append(aW);

  IntPatch_ImpPrmIntersection_RestrictionLines::AddRestrictionLines(aSolver, Q, S1, S2, Standard_False, 1e-4,
                                                                    aLines);
  ASSERT_EQ(aLines.Length(), 2);
  const Handle(IntPatch_RLine) aR = Handle(IntPatch_RLine)::DownCast(aLines.Value(2));
  ASSERT_FALSE(aR.IsNull());
  EXPECT_TRUE(aR->HasArcOnS2());
  EXPECT_FALSE(aR->HasArcOnS1());
  EXPECT_FALSE(aR->IsTangentLine());
  // Along +u on y = -1: R = (1, 0, 0), N2 = (0, 0, 1), N1 = (0, 1, 0), so
  // R . (N2 x N1) = -1: In on the quadric, Out on the patch.
  EXPECT_EQ(aR->TransitionTypeOnS1(), IntSurf_In);
  EXPECT_EQ(aR->TransitionTypeOnS2(), IntSurf_Out);

  // The polyline: 100 points from (-1, -1) to (1, -1), evenly spaced, with
  // quadric parameters that give the same point on the quadric.
  ASSERT_EQ(aR->PointCount(), 100);
  for (int k = 1; k <= 100; ++k)
  {
    const IntSurf_PntOn2S& P = aR->PointAt(k);
    EXPECT_TRUE(P.Value().IsEqual(gp_Pnt(-1 + 2.0 * (k - 1) / 99, -1, 0), 1e-12)) << k;
    double u1, v1, u2, v2;
    P.Parameters(u1, v1, u2, v2);
    EXPECT_TRUE(S1->Value(u1, v1).IsEqual(P.Value(), 1e-12));
    EXPECT_TRUE(S2->Value(u2, v2).IsEqual(P.Value(), 1e-12));
  }

  // Ends: the segment's vertices, then the walking line's vertex within
  // r1 of the last end, now multiple in both lines and the last point.
  ASSERT_EQ(aR->VertexCount(), 3);
  EXPECT_TRUE(aR->FirstVertex().Point3d().IsEqual(gp_Pnt(-1, -1, 0), 1e-9));
  EXPECT_TRUE(aR->VertexAt(1).IsOnBoundS2());
  EXPECT_TRUE(aR->LastVertex().IsMultiplePoint());
  EXPECT_TRUE(aR->LastVertex().Point3d().IsEqual(gp_Pnt(1, -1 + 1e-5, 0), 1e-12));
  EXPECT_EQ(aR->LastVertex().LineParameter(), aR->VertexAt(2).LineParameter());
  EXPECT_TRUE(aW->VertexAt(1).IsMultiplePoint());
  EXPECT_EQ(aW->VertexAt(1).LineParameter(), 2.0);
  EXPECT_FALSE(aW->VertexAt(2).IsMultiplePoint());
}

TEST(IntPatch_ImpPrmIntersection_RestrictionLinesTest, DuplicatesAndLinesWithoutPolyline)
{
  // An iso-parametric restriction line on v = -1, a diagonal one, one
  // without polyline (a segment with a missing end), a walking line inside
  // the iso line's box and one outside.
  const Handle(Adaptor3d_HSurface) S = xyPatch(-1, 1, -1, 1);
  const Handle(IntPatch_WLine)     anInside  = walking({gp_Pnt2d(-0.5, -1), gp_Pnt2d(0.5, -1 + 1e-4)});
  const Handle(IntPatch_WLine)     anOutside = walking({gp_Pnt2d(-0.5, -1), gp_Pnt2d(0.5, 0)});
  const Handle(IntPatch_RLine)     anIso  = restriction(gp_Pnt2d(-1, -1), gp_Pnt2d(1, -1), true);
  const Handle(IntPatch_RLine)     aDiag  = restriction(gp_Pnt2d(-1, -1), gp_Pnt2d(1, 1), true);
  const Handle(IntPatch_RLine)     aNoPts = restriction(gp_Pnt2d(-1, 1), gp_Pnt2d(1, 1), false);
  IntPatch_SequenceOfLine          aLines;
  aLines.Append(anInside);
  aLines.Append(anIso);
  aLines.Append(aDiag);
  aLines.Append(aNoPts);
  aLines.Append(anOutside);
  ASSERT_NO_THROW(IntPatch_ImpPrmIntersection_RestrictionLines::RemoveDuplicates(aLines, S, 1e-3, Standard_False));
  ASSERT_EQ(aLines.Length(), 3);
  EXPECT_EQ(aLines.Value(1), anIso);
  EXPECT_EQ(aLines.Value(2), aNoPts);
  EXPECT_EQ(aLines.Value(3), anOutside);

  // A restriction line without polyline as the first line removes nothing.
  IntPatch_SequenceOfLine aLines2;
  aLines2.Append(aNoPts);
  aLines2.Append(anInside);
  IntPatch_ImpPrmIntersection_RestrictionLines::RemoveDuplicates(aLines2, S, 1e-3, Standard_False);
  EXPECT_EQ(aLines2.Length(), 2);
}

TEST(IntPatch_ImpPrmIntersection_RestrictionLinesTest, LineInsideBoxUpToOnePeriod)
{
  Bnd_Box2d aBox;
  aBox.Update(0, 0, 1, 1);
  const double T = 2 * M_PI;
  struct Case
  {
    std::vector<gp_Pnt2d> uv;
    double                pu, pv;
    bool                  inside;
  };
  const Case aCases[] = {
      {{gp_Pnt2d(0.5, 0.5), gp_Pnt2d(0.9, 0.1)}, 0, 0, true},
      {{gp_Pnt2d(0.5, 0.5), gp_Pnt2d(0.9 + T, 0.1)}, T, 0, true},     // shifted back by one period
      {{gp_Pnt2d(0.5 - T, 0.5 + T)}, T, T, true},                     // both directions
      {{gp_Pnt2d(0.5, 0.5), gp_Pnt2d(0.9 + T, 0.1)}, 0, 0, false},    // no period, no shift
      {{gp_Pnt2d(0.5, 0.5), gp_Pnt2d(0.9 + 2 * T, 0.1)}, T, 0, false}, // two periods away
      {{}, 0, 0, true},                                               // no points
  };
  for (const Case& c : aCases)
    EXPECT_EQ(IntPatch_ImpPrmIntersection_RestrictionLines::LineInsideRestrictionBox(aBox, walking(c.uv), c.pu, c.pv,
                                                                                     Standard_False),
              c.inside)
        << c.uv.size() << " " << c.pu;
}
