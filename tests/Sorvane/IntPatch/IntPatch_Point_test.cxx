// Vertices of intersection lines: guarded boundary data, the reset made by
// SetValue, transition reversal and the dump.
#include <IntPatch_Point.hxx>

#include <Geom2dAdaptor_HCurve.hxx>
#include <Geom2d_Line.hxx>

#include <gtest/gtest.h>

#include <string>

namespace
{
// Builds a fresh arc on every call, so a test that later compares handles has to hold on to the
// one it passed in. The line starts at the origin and runs along u with no bounds, so parameter t
// is the point (t, 0).
Handle(Adaptor2d_HCurve2d) anArc()
{
  return new Geom2dAdaptor_HCurve(new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)));
}

// Checks one surface per call, because a point can be on the boundary of one and off the other.
// Each of the five getters must throw rather than hand back a default or leftover value.
void expectBoundaryRefused(const IntPatch_Point& theP, const bool theS1)
{
  if (theS1)
  {
    EXPECT_THROW(theP.GetArcOnS1(), Standard_DomainError);
    EXPECT_THROW(theP.ArcParameterOnS1(), Standard_DomainError);
    EXPECT_THROW(theP.LineTransitionOnS1(), Standard_DomainError);
    EXPECT_THROW(theP.ArcTransitionOnS1(), Standard_DomainError);
    EXPECT_THROW(theP.GetVertexOnS1(), Standard_DomainError);
  }
  else
  {
    EXPECT_THROW(theP.GetArcOnS2(), Standard_DomainError);
    EXPECT_THROW(theP.ArcParameterOnS2(), Standard_DomainError);
    EXPECT_THROW(theP.LineTransitionOnS2(), Standard_DomainError);
    EXPECT_THROW(theP.ArcTransitionOnS2(), Standard_DomainError);
    EXPECT_THROW(theP.GetVertexOnS2(), Standard_DomainError);
  }
}
} // namespace

TEST(IntPatch_PointTest, DefaultPointIsOnNoBoundary)
{
  const IntPatch_Point aP;
  EXPECT_FALSE(aP.IsOnBoundS1());
  EXPECT_FALSE(aP.IsOnBoundS2());
  EXPECT_EQ(aP.LineParameter(), 0.0);
  EXPECT_EQ(aP.PointTolerance(), 0.0);
  // Zero tolerance makes this an exact comparison with the origin.
  EXPECT_TRUE(aP.Point3d().IsEqual(gp_Pnt(0, 0, 0), 0.0));
  expectBoundaryRefused(aP, true);
  expectBoundaryRefused(aP, false);
}

// Setting a vertex is enough to put the point on the boundary, so the arc getters stop throwing
// although no arc was ever given. A caller that finds IsOnBoundS1 true must still be ready for a
// null arc and an undecided transition.
TEST(IntPatch_PointTest, VertexAloneOpensTheArcAccessors)
{
  IntPatch_Point            aP;
  Handle(Adaptor3d_HVertex) aV = new Adaptor3d_HVertex();
  aP.SetVertex(Standard_True, aV);
  EXPECT_TRUE(aP.IsOnBoundS1());
  EXPECT_TRUE(aP.HasVertexOnS1());
  EXPECT_EQ(aP.GetVertexOnS1(), aV);
  EXPECT_TRUE(aP.GetArcOnS1().IsNull());
  EXPECT_EQ(aP.LineTransitionOnS1().TransitionType(), IntSurf_Undecided);
  expectBoundaryRefused(aP, false);
}

TEST(IntPatch_PointTest, SetValueHidesButKeepsBoundaryData)
{
  IntPatch_Point aP;
  aP.SetSurfaceParameters(1, 2, 3, 4);
  aP.SetLineParameter(7.5);
  const Handle(Adaptor2d_HCurve2d) anA = anArc();
  aP.SetArc(Standard_False, anA, 0.25, IntSurf_Transition(Standard_False, IntSurf_In), IntSurf_Transition());
  aP.SetMultiplePoint(Standard_True);

  // The new position, tolerance and tangency replace the old ones, and the boundary and
  // multiple-point flags drop. The line parameter and the four surface parameters survive, so
  // reusing a point means setting those again.
  aP.SetValue(gp_Pnt(1, 1, 1), 1e-3, Standard_True);
  EXPECT_FALSE(aP.IsOnBoundS2());
  EXPECT_FALSE(aP.IsMultiplePoint());
  EXPECT_TRUE(aP.IsTangentPoint());
  EXPECT_EQ(aP.PointTolerance(), 1e-3);
  EXPECT_EQ(aP.LineParameter(), 7.5);
  double u1, v1, u2, v2;
  aP.SurfaceParameters(u1, v1, u2, v2);
  // Packs four values into one check: 1 + 20 + 300 + 4000 = 4321. Each parameter has its own
  // decimal digit, so swapping any two would change the sum.
  EXPECT_EQ(u1 + 10 * v1 + 100 * u2 + 1000 * v2, 4321.0);
  expectBoundaryRefused(aP, false);

  // A vertex on S2 makes the boundary reachable again: the old arc is there.
  aP.SetVertex(Standard_False, new Adaptor3d_HVertex());
  EXPECT_EQ(aP.GetArcOnS2(), anA);
  EXPECT_EQ(aP.ArcParameterOnS2(), 0.25);
}

// Reversal swaps In and Out, while a touching transition becomes undecided. The first row goes in
// tangent and comes out non-tangent, so the tangent flag is not carried over.
TEST(IntPatch_PointTest, ReverseTransitionTable)
{
  struct Case
  {
    IntSurf_Transition before;
    IntSurf_TypeTrans  after;
  };
  const Case aCases[] = {
      {IntSurf_Transition(Standard_True, IntSurf_In), IntSurf_Out},
      {IntSurf_Transition(Standard_False, IntSurf_Out), IntSurf_In},
      {IntSurf_Transition(Standard_True, IntSurf_Inside, Standard_True), IntSurf_Undecided},
      {IntSurf_Transition(), IntSurf_Undecided},
  };
  for (const Case& aC : aCases)
  {
    IntPatch_Point aP;
    // The same transition serves as line and arc transition, so each row exercises both.
    aP.SetArc(Standard_True, anArc(), 0.0, aC.before, aC.before);
    aP.ReverseTransition();
    for (const IntSurf_Transition* aT : {&aP.LineTransitionOnS1(), &aP.ArcTransitionOnS1()})
    {
      EXPECT_EQ(aT->TransitionType(), aC.after);
      // Tangency is read only where the transition is decided.
      if (aC.after != IntSurf_Undecided)
      {
        EXPECT_FALSE(aT->IsTangent());
      }
    }
  }
}

TEST(IntPatch_PointTest, ReverseTwiceAndSurfacesOffTheBoundary)
{
  IntPatch_Point aP;
  // S2 data stored, then hidden by SetValue.
  aP.SetArc(Standard_False, anArc(), 0.0, IntSurf_Transition(Standard_False, IntSurf_In),
            IntSurf_Transition(Standard_False, IntSurf_In));
  // Passing the point its own position changes no coordinates; the call is there to take S2 off
  // the boundary. S1 gets its arc afterwards, so it is on the boundary when the reversals run.
  aP.SetValue(aP.Point3d(), 0.0, Standard_False);
  aP.SetArc(Standard_True, anArc(), 0.0, IntSurf_Transition(Standard_True, IntSurf_In),
            IntSurf_Transition(Standard_False, IntSurf_Inside, Standard_False));
  aP.ReverseTransition();
  aP.ReverseTransition();
  // In goes to Out and back to In, but the tangent flag set at the start is lost. Reversing twice
  // therefore does not restore the original transition.
  EXPECT_EQ(aP.LineTransitionOnS1().TransitionType(), IntSurf_In);
  EXPECT_FALSE(aP.LineTransitionOnS1().IsTangent());
  // The first reversal already loses the touching type, and the second leaves it undecided.
  EXPECT_EQ(aP.ArcTransitionOnS1().TransitionType(), IntSurf_Undecided);
  // S2 was off the boundary: its transitions were not reversed.
  aP.SetVertex(Standard_False, new Adaptor3d_HVertex());
  EXPECT_EQ(aP.LineTransitionOnS2().TransitionType(), IntSurf_In);
  EXPECT_EQ(aP.ArcTransitionOnS2().TransitionType(), IntSurf_In);
}

TEST(IntPatch_PointTest, DumpPrintsBoundaryDataOnlyWhenOnABoundary)
{
  IntPatch_Point aP;
  aP.SetValue(gp_Pnt(1, 2, 3), 0.0, Standard_False);
  aP.SetLineParameter(2.5);
  testing::internal::CaptureStdout();
  aP.Dump();
  std::string anOut = testing::internal::GetCapturedStdout();
  // The whole text is compared, so any change of field width, spacing or precision in the dump
  // fails here.
  EXPECT_EQ(anOut, "----------- IntPatch_Point : \n"
                   "P(   1.0000000000,   2.0000000000,   3.0000000000) UV1(   0.0000000000,   0.0000000000)  "
                   "UV2(   0.0000000000,   0.0000000000) (Para:   2.5000000000)\n");

  aP.SetArc(Standard_True, anArc(), 0.5, IntSurf_Transition(Standard_True, IntSurf_In),
            IntSurf_Transition(Standard_False, IntSurf_Outside, Standard_True));
  testing::internal::CaptureStdout();
  aP.Dump();
  anOut = testing::internal::GetCapturedStdout();
  // The match stops at "arc1=", so it does not depend on what is printed for the arc itself.
  EXPECT_NE(anOut.find("*OnS1*  par=   0.5000000000 arc1="), std::string::npos);
  EXPECT_EQ(anOut.find("*OnS2*"), std::string::npos);
  EXPECT_NE(anOut.find(" tgt:0   mult:0\n-traline1  :  In   Tangent      -tra1  :  Touch  Outside     Opposite  "
                       "Non_Tangent\n"),
            std::string::npos);
}
