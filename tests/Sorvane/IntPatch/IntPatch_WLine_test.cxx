// Walking lines: vertex finishing (placement on the polyline, arc data of
// close vertices, first and last marks), periodic adjustment and the
// rejection boxes.
#include <IntPatch_WLine.hxx>

#include "IntPatch_Fixtures.hxx"

#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace IntPatch_Fixtures;

namespace
{
Handle(IntPatch_WLine) lineOn(const Handle(IntSurf_LineOn2S)& theCurve)
{
  return new IntPatch_WLine(theCurve, Standard_False, IntSurf_In, IntSurf_Out);
}

std::vector<double> parameters(const IntPatch_WLine& theL)
{
  std::vector<double> aPars;
  for (int i = 1; i <= theL.VertexCount(); ++i)
    aPars.push_back(theL.VertexAt(i).LineParameter());
  return aPars;
}
} // namespace

TEST(IntPatch_WLineTest, KindAccessAndErrors)
{
  const Handle(IntPatch_WLine) aL = new IntPatch_WLine(straightCurve(3), Standard_True);
  EXPECT_EQ(aL->Kind(), IntPatch_KindWalking);
  EXPECT_EQ(Handle(IntPatch_PointLine)::DownCast(Handle(Standard_Transient)(aL))->PointCount(), 3);
  EXPECT_STREQ(aL->DynamicType()->Name(), "IntPatch_WLine");
  EXPECT_THROW(aL->FirstVertex(), Standard_DomainError);
  EXPECT_THROW(aL->LastVertex(), Standard_DomainError);
  try
  {
    aL->RemoveVertex(0);
    ADD_FAILURE();
  }
  catch (const Standard_OutOfRange& anE)
  {
    EXPECT_EQ(std::string(anE.GetMessageString()), "Cannot delete not existing vertex");
  }
  // Inserting beyond the count appends; the marks are never touched.
  aL->InsertVertexBefore(5, vertex(2, gp_Pnt(1, 0, 0)));
  aL->InsertVertexBefore(1, vertex(1, gp_Pnt(0, 0, 0)));
  aL->SetLastVertex(2);
  aL->RemoveVertex(1);
  EXPECT_EQ(aL->VertexCount(), 1);
  int anIndex = 0;
  EXPECT_THROW(aL->LastVertex(anIndex), Standard_OutOfRange);
}

TEST(IntPatch_WLineTest, FinishedLineIsOnlyOrdered)
{
  const Handle(IntSurf_LineOn2S) aCurve = straightCurve(5);
  const Handle(IntPatch_WLine)   aL     = lineOn(aCurve);
  for (const int k : {3, 1, 5, 2, 4})
    aL->AddVertex(vertex(k, gp_Pnt(k - 1, 0, 0)));
  aL->ComputeVertexParameters(1e-7, Standard_False);
  EXPECT_EQ(aCurve->NbPoints(), 5);
  EXPECT_EQ(parameters(*aL), (std::vector<double>{1, 2, 3, 4, 5}));
  int aFirst = 0, aLast = 0;
  EXPECT_EQ(aL->FirstVertex(aFirst).LineParameter(), 1.0);
  EXPECT_EQ(aL->LastVertex(aLast).LineParameter(), 5.0);
  EXPECT_EQ(aFirst, 1);
  EXPECT_EQ(aLast, 5);
}

// A missing first vertex is made at the head of the list: the last mark
// found before must follow its vertex.
TEST(IntPatch_WLineTest, LastMarkFollowsItsVertexWhenTheFirstIsMade)
{
  const Handle(IntSurf_LineOn2S) aCurve = straightCurve(5);
  const Handle(IntPatch_WLine)   aL     = lineOn(aCurve);
  aL->AddVertex(vertex(3, gp_Pnt(2, 0, 0)));
  aL->AddVertex(vertex(5, gp_Pnt(4, 0, 0)));
  aL->ComputeVertexParameters(1e-7, Standard_False);
  EXPECT_EQ(parameters(*aL), (std::vector<double>{1, 3, 5}));
  EXPECT_EQ(aL->LastVertex().LineParameter(), 5.0);
  EXPECT_EQ(aL->FirstVertex().LineParameter(), 1.0);
  // The made vertex sits on curve point 1, free, with the working tolerance.
  EXPECT_TRUE(aL->FirstVertex().Point3d().IsEqual(gp_Pnt(0, 0, 0), 0.0));
  EXPECT_FALSE(aL->FirstVertex().IsOnBoundS1());
  EXPECT_EQ(aL->FirstVertex().PointTolerance(), 1e-3);
}

TEST(IntPatch_WLineTest, VertexPlacement)
{
  struct Case
  {
    const char* name;
    double      par;
    gp_Pnt      point;
    double      tol;
    int         points;   // curve points afterwards
    double      placed;   // the vertex's parameter afterwards
    double      follower; // parameter of the vertex that was at 5
  };
  const Case aCases[] = {
      // Only point 4 is within tolerance: the vertex moves to it.
      {"snapped", 3.7, gp_Pnt(3.05, 0, 0), 0.1, 6, 4, 5},
      // No point near: a new point 4, the vertex beyond moves up.
      {"inserted", 3.7, gp_Pnt(2.5, 1, 0), 0.1, 7, 4, 6},
      // Before the curve and away from point 1: a new first point.
      {"before", 0.4, gp_Pnt(-1, 0, 0), 0.1, 7, 1, 6},
      // Beyond the curve: appended as point 7, and the vertex names it.
      {"beyond", 7.2, gp_Pnt(9, 0, 0), 0.1, 7, 7, 5},
  };
  for (const Case& aC : aCases)
  {
    SCOPED_TRACE(aC.name);
    const Handle(IntSurf_LineOn2S) aCurve = straightCurve(6);
    const Handle(IntPatch_WLine)   aL     = lineOn(aCurve);
    aL->AddVertex(vertex(1, gp_Pnt(0, 0, 0)));
    aL->AddVertex(vertex(aC.par, aC.point, aC.tol));
    aL->AddVertex(vertex(5, gp_Pnt(4, 0, 0)));
    aL->AddVertex(vertex(6, gp_Pnt(5, 0, 0)));
    aL->ComputeVertexParameters(1e-7, Standard_False);
    EXPECT_EQ(aCurve->NbPoints(), aC.points);
    bool aFound = false;
    for (int i = 1; i <= aL->VertexCount(); ++i)
    {
      const IntPatch_Point& aV = aL->VertexAt(i);
      if (aV.Point3d().IsEqual(aC.point, 0.0))
      {
        aFound = true;
        EXPECT_EQ(aV.LineParameter(), aC.placed);
        if (aC.placed != 4 || aC.points != 6)
        {
          // The vertex's point became a curve point.
          EXPECT_TRUE(aCurve->Value(int(aC.placed)).Value().IsEqual(aC.point, 0.0));
        }
      }
      if (aV.Point3d().IsEqual(gp_Pnt(4, 0, 0), 0.0))
      {
        EXPECT_EQ(aV.LineParameter(), aC.follower);
      }
    }
    EXPECT_TRUE(aFound);
    // Every vertex names the curve point it sits on.
    for (int i = 1; i <= aL->VertexCount(); ++i)
    {
      const int k = int(aL->VertexAt(i).LineParameter());
      ASSERT_GE(k, 1);
      ASSERT_LE(k, aCurve->NbPoints());
      EXPECT_LE(aCurve->Value(k).Value().Distance(aL->VertexAt(i).Point3d()), aL->VertexAt(i).PointTolerance());
    }
    EXPECT_EQ(aL->LastVertex().LineParameter(), double(aCurve->NbPoints()));
  }
}

TEST(IntPatch_WLineTest, FlagPlacesTheSecondOfTwoVerticesAtTheEnd)
{
  const Handle(IntSurf_LineOn2S) aCurve = straightCurve(5);
  const Handle(IntPatch_WLine)   aL     = lineOn(aCurve);
  aL->AddVertex(vertex(1, gp_Pnt(0, 0, 0)));
  aL->AddVertex(vertex(2, gp_Pnt(4, 0, 0)));
  aL->ComputeVertexParameters(1e-7, Standard_True);
  EXPECT_EQ(aCurve->NbPoints(), 5);
  EXPECT_EQ(parameters(*aL), (std::vector<double>{1, 5}));
}

TEST(IntPatch_WLineTest, CoincidentPointsKeepTwoPoints)
{
  Handle(IntSurf_LineOn2S) aCurve = new IntSurf_LineOn2S();
  IntSurf_PntOn2S          aP;
  aCurve->Add(aP);
  aP.SetValue(gp_Pnt(5e-8, 0, 0), 5e-8, 0, 5e-8, 0);
  aCurve->Add(aP);
  const Handle(IntPatch_WLine) aL = lineOn(aCurve);
  aL->ComputeVertexParameters(1e-7, Standard_False);
  EXPECT_EQ(aCurve->NbPoints(), 2);
  EXPECT_EQ(aL->LastVertex().LineParameter(), 2.0);
}

// A vertex whose point is inserted next to a curve point within confusion
// of it: the coincident pair is cleared when a later vertex is put on the
// curve, and stays when none is (nothing clears it then).
TEST(IntPatch_WLineTest, InsertedCoincidentPointGoesWithTheNextPlacement)
{
  for (const bool isLaterPlaced : {true, false})
  {
    SCOPED_TRACE(isLaterPlaced);
    const Handle(IntSurf_LineOn2S) aCurve = straightCurve(6);
    const Handle(IntPatch_WLine)   aL     = lineOn(aCurve);
    aL->AddVertex(vertex(1, gp_Pnt(0, 0, 0)));
    // 5e-8 before point 4, beyond its own tolerance of 1e-9: a new point 4.
    aL->AddVertex(vertex(3.7, gp_Pnt(3 - 5e-8, 0, 0), 1e-9));
    if (isLaterPlaced)
      aL->AddVertex(vertex(5, gp_Pnt(4, 0, 0)));
    aL->ComputeVertexParameters(1e-7, Standard_False);
    // Points 0, 1, 2, 3 - 5e-8, 3, 4, 5 after the insertion; (3, 0, 0)
    // goes when the vertex at (4, 0, 0) is placed after it.
    ASSERT_EQ(aCurve->NbPoints(), isLaterPlaced ? 6 : 7);
    EXPECT_EQ(aCurve->Value(4).Value().X(), 3 - 5e-8);
    EXPECT_EQ(aCurve->Value(5).Value().X(), isLaterPlaced ? 4.0 : 3.0);
    for (int i = 1; i <= aL->VertexCount(); ++i)
    {
      const IntPatch_Point& aV = aL->VertexAt(i);
      if (aV.Point3d().X() == 3 - 5e-8)
      {
        EXPECT_EQ(aV.LineParameter(), 4.0);
      }
      if (aV.Point3d().X() == 4.0)
      {
        EXPECT_EQ(aV.LineParameter(), 5.0);
      }
    }
  }
}

// A vertex on an arc of S1 and one on an arc of S2, closer than their
// tolerance: a third vertex on both arcs stands for both.
TEST(IntPatch_WLineTest, CloseVerticesShareTheirArcs)
{
  const Handle(IntSurf_LineOn2S)   aCurve = straightCurve(3);
  const Handle(IntPatch_WLine)     aL     = lineOn(aCurve);
  const Handle(Adaptor2d_HCurve2d) anA = arc(), aB = arc();
  aL->AddVertex(onArc(vertex(2.0, gp_Pnt(1, 0, 0), 0.1), true, anA, 0.3));
  aL->AddVertex(onArc(vertex(2.5, gp_Pnt(1.05, 0, 0), 0.1), false, aB, 0.7));
  aL->ComputeVertexParameters(1e-7, Standard_False);
  ASSERT_EQ(aL->VertexCount(), 3);
  const IntPatch_Point& aV = aL->VertexAt(2);
  EXPECT_EQ(aV.LineParameter(), 2.0);
  ASSERT_TRUE(aV.IsOnBoundS1() && aV.IsOnBoundS2());
  EXPECT_EQ(aV.GetArcOnS1(), anA);
  EXPECT_EQ(aV.GetArcOnS2(), aB);
  EXPECT_EQ(aV.ArcParameterOnS1(), 0.3);
  EXPECT_TRUE(aV.Point3d().IsEqual(gp_Pnt(1.05, 0, 0), 0.0));
  const double aRaised = 0.1 + 1.01 * 0.05;
  EXPECT_NEAR(aV.PointTolerance(), aRaised, 1e-15);
  // The made end vertices take the working tolerance, raised likewise.
  EXPECT_NEAR(aL->FirstVertex().PointTolerance(), aRaised, 1e-15);
  EXPECT_NEAR(aL->LastVertex().PointTolerance(), aRaised, 1e-15);
}

TEST(IntPatch_WLineTest, PeriodicAdjustmentOfPlacedVertices)
{
  const double aTwoPi = 2 * M_PI;
  struct Case
  {
    double u1;
    double expected;
  };
  // Reference U1 is 0.1; 6.1 exceeds 0.8 period, 4.9 does not.
  for (const Case& aC : {Case{6.2, 6.2 - aTwoPi}, Case{5.0, 5.0}, Case{-6.0, -6.0 + aTwoPi}, Case{0.1 + 3 * aTwoPi, 0.1}})
  {
    Handle(IntSurf_LineOn2S) aCurve = new IntSurf_LineOn2S();
    for (int k = 0; k < 3; ++k)
    {
      IntSurf_PntOn2S aP;
      aP.SetValue(gp_Pnt(k, 0, 0), 0.1, 0.0, 0.0, 0.0);
      aCurve->Add(aP);
    }
    const Handle(IntPatch_WLine) aL = lineOn(aCurve);
    aL->SetPeriod(aTwoPi, 0, 0, 0);
    IntPatch_Point aV = vertex(2, gp_Pnt(1, 0, 0));
    aV.SetSurfaceParameters(aC.u1, 0, 0, 0);
    aL->AddVertex(aV);
    aL->ComputeVertexParameters(1e-7, Standard_False);
    double u, v;
    aL->VertexAt(2).UVOnS1(u, v);
    EXPECT_NEAR(u, aC.expected, 1e-12) << aC.u1;
  }
}

TEST(IntPatch_WLineTest, BoxesRejectAndFollowTheCurve)
{
  Handle(IntSurf_LineOn2S) aCurve = new IntSurf_LineOn2S();
  IntSurf_PntOn2S          aP;
  aP.SetValue(gp_Pnt(0, 0, 0), 0, 0, 5, 5);
  aCurve->Add(aP);
  aP.SetValue(gp_Pnt(10, 2, 0), 10, 2, 6, 6);
  aCurve->Add(aP);
  const Handle(IntPatch_WLine) aL = lineOn(aCurve);
  // U1 spans 10, so the box grows by 0.1.
  EXPECT_FALSE(aL->IsOutSurf1Box(gp_Pnt2d(10.05, 1)));
  EXPECT_TRUE(aL->IsOutSurf1Box(gp_Pnt2d(10.2, 1)));
  EXPECT_FALSE(aL->IsOutSurf2Box(gp_Pnt2d(6.005, 5.5)));
  EXPECT_TRUE(aL->IsOutSurf2Box(gp_Pnt2d(6.02, 5.5)));
  EXPECT_FALSE(aL->IsOutBox(gp_Pnt(10.09, 1, 0)));
  EXPECT_TRUE(aL->IsOutBox(gp_Pnt(10.2, 1, 0)));

  // A point moved through the line is seen by the next question.
  IntPatch_Point aV;
  aV.SetValue(gp_Pnt(20, 2, 0), 0, Standard_False);
  aV.SetSurfaceParameters(20, 2, 6, 6);
  aL->SetPoint(2, aV);
  EXPECT_FALSE(aL->IsOutSurf1Box(gp_Pnt2d(15, 1)));
  EXPECT_FALSE(aL->IsOutBox(gp_Pnt(15, 1, 0)));
}

TEST(IntPatch_WLineTest, DumpListsPointsAndVertices)
{
  const Handle(IntPatch_WLine) aL = lineOn(straightCurve(2));
  aL->AddVertex(vertex(2, gp_Pnt(1, 0, 0)));
  testing::internal::CaptureStdout();
  aL->Dump();
  const std::string anOut = testing::internal::GetCapturedStdout();
  EXPECT_EQ(anOut.find(" ----------- D u m p    I n t P a t c h  _  W L i n e  --------------\n"
                       "Num    [X  Y  Z]     [U1  V1]   [U2  V2]\n   1  [+0.00000000000000000000 "),
            0u);
  EXPECT_NE(anOut.find("----> IntSurf_PntOn2S : 2  Pnt (1,0,0)\n"), std::string::npos);
}

TEST(IntPatch_WLineTest, DegenerateInputRaisesOrStaysOnTheCurve)
{
  // No curve point: the curve's own index check refuses.
  const Handle(IntPatch_WLine) anEmpty = lineOn(new IntSurf_LineOn2S());
  EXPECT_THROW(anEmpty->ComputeVertexParameters(1e-7, Standard_False), Standard_OutOfRange);

  // Parameters that are not numbers or far off the curve, a zero tolerance.
  const Handle(IntSurf_LineOn2S) aCurve = straightCurve(3);
  const Handle(IntPatch_WLine)   aL     = lineOn(aCurve);
  aL->AddVertex(vertex(std::nan(""), gp_Pnt(-1, 0, 0), 0.0));
  aL->AddVertex(vertex(1e300, gp_Pnt(7, 0, 0), 0.0));
  aL->ComputeVertexParameters(0.0, Standard_False);
  EXPECT_EQ(aCurve->NbPoints(), 5);
  EXPECT_TRUE(aL->FirstVertex().Point3d().IsEqual(gp_Pnt(-1, 0, 0), 0.0));
  EXPECT_TRUE(aL->LastVertex().Point3d().IsEqual(gp_Pnt(7, 0, 0), 0.0));
  EXPECT_EQ(aL->LastVertex().LineParameter(), 5.0);
}
