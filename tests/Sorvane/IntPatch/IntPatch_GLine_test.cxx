// Conic lines: the conic kept and read back, vertices added within the
// marked range (whole turns on closed conics) and the vertex finishing.
#include <IntPatch_GLine.hxx>

#include "IntPatch_Fixtures.hxx"

#include <gtest/gtest.h>

#include <cmath>

using namespace IntPatch_Fixtures;

namespace
{
const double THE_2PI = 2 * M_PI;

Handle(IntPatch_GLine) circleLine()
{
  return new IntPatch_GLine(gp_Circ(gp_Ax2(), 2.0), Standard_False);
}
} // namespace

TEST(IntPatch_GLineTest, ConicsAreReadBackByKind)
{
  const gp_Lin                 aLin(gp_Pnt(1, 2, 3), gp_Dir(0, 1, 0));
  const Handle(IntPatch_GLine) aL = new IntPatch_GLine(aLin, Standard_True, IntSurf_In, IntSurf_Out);
  EXPECT_EQ(aL->Kind(), IntPatch_KindLine);
  EXPECT_TRUE(aL->AsLine().Location().IsEqual(aLin.Location(), 0.0));
  EXPECT_TRUE(aL->AsLine().Direction().IsEqual(aLin.Direction(), 0.0));
  EXPECT_THROW(aL->AsCircle(), Standard_DomainError);

  const Handle(IntPatch_GLine) anE =
      new IntPatch_GLine(gp_Elips(gp_Ax2(), 3.0, 1.0), Standard_False, IntSurf_Inside, IntSurf_Outside);
  EXPECT_EQ(anE->Kind(), IntPatch_KindEllipse);
  EXPECT_EQ(anE->AsEllipse().MajorRadius(), 3.0);
  EXPECT_EQ(anE->AsEllipse().MinorRadius(), 1.0);
  EXPECT_EQ(anE->SituationOnS2(), IntSurf_Outside);
  EXPECT_THROW(anE->AsHyperbola(), Standard_DomainError);
  EXPECT_EQ(Handle(IntPatch_GLine)(new IntPatch_GLine(gp_Parab(gp_Ax2(), 0.5), Standard_False))->AsParabola().Focal(),
            0.5);
  EXPECT_EQ(Handle(IntPatch_GLine)(new IntPatch_GLine(gp_Hypr(gp_Ax2(), 2, 1), Standard_False))->Kind(),
            IntPatch_KindHyperbola);
  EXPECT_THROW(anE->FirstVertex(), Standard_DomainError);
}

TEST(IntPatch_GLineTest, AddVertexOnACircleTurnsIntoTheRange)
{
  struct Case
  {
    double last; // the marked range is [0, last]
    double par;
    bool   kept;
    double stored; // negative with a huge par: only the range is checked
  };
  const Case aCases[] = {
      {3.0, 6.5, true, 6.5 - THE_2PI},
      {3.0, 4.0, false, 0},      // 4 - 2pi lies below 0 by more than 1e-6
      {3.0, -1e-7, true, -1e-7}, // a turn up, then down again
      {THE_2PI, -1e-7, true, THE_2PI - 1e-7},
      {THE_2PI, 2.0 + 5 * THE_2PI, true, 2.0},
      {THE_2PI, 1e17, true, -1.0}, // reduced into the range, not looped on
  };
  for (const Case& aC : aCases)
  {
    const Handle(IntPatch_GLine) aL = circleLine();
    aL->AddVertex(vertex(0, gp_Pnt(2, 0, 0)));
    aL->AddVertex(vertex(aC.last, gp_Pnt()));
    aL->SetFirstVertex(1);
    aL->SetLastVertex(2);
    aL->AddVertex(vertex(aC.par, gp_Pnt()));
    ASSERT_EQ(aL->VertexCount(), aC.kept ? 3 : 2) << aC.par;
    if (!aC.kept)
      continue;
    const double aStored = aL->VertexAt(3).LineParameter();
    if (aC.stored < 0 && aC.par > 1)
    {
      EXPECT_GE(aStored, 0.0);
      EXPECT_LE(aStored, aC.last);
    }
    else
    {
      EXPECT_NEAR(aStored, aC.stored, 1e-9) << aC.par;
    }
  }
}

TEST(IntPatch_GLineTest, AddVertexOnAStraightLineDropsOutsideTheMarks)
{
  const Handle(IntPatch_GLine) aL = new IntPatch_GLine(gp_Lin(gp_Ax1()), Standard_False);
  aL->AddVertex(vertex(0, gp_Pnt()));
  aL->AddVertex(vertex(10, gp_Pnt()));
  aL->AddVertex(vertex(10.5, gp_Pnt())); // no last mark yet: kept
  aL->SetFirstVertex(1);
  aL->SetLastVertex(2);
  aL->AddVertex(vertex(10, gp_Pnt()));
  aL->AddVertex(vertex(10.5, gp_Pnt()));
  aL->AddVertex(vertex(-1e-9, gp_Pnt()));
  EXPECT_EQ(aL->VertexCount(), 4);
}

TEST(IntPatch_GLineTest, FinishingKeepsBoundaryVertices)
{
  const Handle(Adaptor2d_HCurve2d) anA = arc();
  {
    // One on an arc of S1, two free: the boundary vertex remains alone.
    const Handle(IntPatch_GLine) aL = new IntPatch_GLine(gp_Lin(gp_Ax1()), Standard_False);
    aL->AddVertex(vertex(1, gp_Pnt(0, 0, 1)));
    aL->AddVertex(onArc(vertex(1, gp_Pnt(0, 0, 1)), true, anA));
    aL->AddVertex(vertex(1 + 5e-7, gp_Pnt(0, 0, 1)));
    aL->ComputeVertexParameters(0.0);
    ASSERT_EQ(aL->VertexCount(), 1);
    EXPECT_TRUE(aL->VertexAt(1).IsOnBoundS1());
  }
  {
    // Two on one arc of S2 only, 1e-7 apart: the domain vertex stays.
    const Handle(IntPatch_GLine) aL = new IntPatch_GLine(gp_Lin(gp_Ax1()), Standard_False);
    aL->AddVertex(onArc(vertex(1, gp_Pnt()), false, anA, 0.5));
    IntPatch_Point aV = onArc(vertex(2, gp_Pnt()), false, anA, 0.5 + 1e-7);
    aV.SetVertex(Standard_False, new Adaptor3d_HVertex());
    aL->AddVertex(aV);
    aL->ComputeVertexParameters(0.0);
    ASSERT_EQ(aL->VertexCount(), 1);
    EXPECT_TRUE(aL->VertexAt(1).HasVertexOnS2());
    EXPECT_EQ(aL->VertexAt(1).LineParameter(), 2.0);
  }
  {
    // More than two free vertices closer than 1e-6 on an ellipse: kept.
    const Handle(IntPatch_GLine) aL = new IntPatch_GLine(gp_Elips(gp_Ax2(), 3, 1), Standard_False);
    for (const double p : {1.0, 1.0 + 5e-7, 2.0})
      aL->AddVertex(vertex(p, gp_Pnt()));
    aL->ComputeVertexParameters(0.0);
    EXPECT_EQ(aL->VertexCount(), 3);
  }
  {
    // Without vertices the indices keep their values.
    const Handle(IntPatch_GLine) aL = circleLine();
    aL->SetFirstVertex(4);
    aL->ComputeVertexParameters(0.0);
    EXPECT_EQ(aL->VertexCount(), 0);
    EXPECT_THROW(aL->FirstVertex(), Standard_OutOfRange);
  }
}

// Two vertices at one place of a circle a turn apart in one surface
// parameter: one of them moves by a turn, in the order of that parameter.
TEST(IntPatch_GLineTest, SeamVerticesFollowTheSurfaceParameter)
{
  struct Case
  {
    double par1, par2;
    int    component; // 0: U1 differs, 2: U2 differs
    double moved;     // parameter given to the vertex of smaller U
  };
  for (const Case& aC : {Case{1.0, 1.0, 0, 1.0 - THE_2PI}, Case{THE_2PI - 5e-7, THE_2PI, 2, 0.0}})
  {
    const Handle(IntPatch_GLine) aL = circleLine();
    for (int k = 0; k < 2; ++k)
    {
      double aUV[4] = {0.5, 0.25, 0.75, 0.125};
      aUV[aC.component] += k == 0 ? THE_2PI : 0.0; // the first has the larger U
      IntPatch_Point aV = vertex(k == 0 ? aC.par1 : aC.par2, gp_Pnt(2, 0, 0));
      aV.SetSurfaceParameters(aUV[0], aUV[1], aUV[2], aUV[3]);
      aL->AddVertex(aV);
    }
    aL->ComputeVertexParameters(0.0);
    ASSERT_EQ(aL->VertexCount(), 2);
    double u1, v1, u2, v2;
    aL->VertexAt(1).SurfaceParameters(u1, v1, u2, v2);
    EXPECT_NEAR(aC.component == 0 ? u1 : u2, aC.component == 0 ? 0.5 : 0.75, 1e-15);
    EXPECT_NEAR(aL->VertexAt(1).LineParameter(), aC.moved, 1e-15);
    EXPECT_EQ(aL->HasFirstVertex(), false);
    EXPECT_GT(aL->VertexAt(2).LineParameter(), aL->VertexAt(1).LineParameter());
  }
}
