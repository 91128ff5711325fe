// Conversion of analytic lines into walking lines, on curves whose points are
// known in closed form:
// - the cylinder x^2 + y^2 = 1 cut by the cylinder y^2 + z^2 = 4 (axis X):
//   P(t) = (cos t, sin t, sqrt(4 - sin^2 t)), U on the first cylinder = t;
// - the same cylinder cut by the sphere of radius 2 about (1, 0, 0):
//   P(t) = (cos t, sin t, sqrt(2 + 2 cos t)), through the sphere's north pole
//   (1, 0, 2) at t = 0;
// - the same cylinder cut by the plane z = x / 2 (no derivative is defined on
//   such a curve, the march runs on its default step).
#include <IntPatch_ALineToWLine.hxx>

#include <IntPatch_Point.hxx>
#include <Geom2dAdaptor_HCurve.hxx>
#include <Geom2d_Line.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_DomainError.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
const gp_Cylinder theCyl1(gp_Ax3(), 1.0);
const gp_Cylinder theCyl2(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), 2.0);
const gp_Sphere   theSphere(gp_Ax3(gp_Pnt(1, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)), 2.0);

gp_Pnt onCylCyl(const double t)
{
  return gp_Pnt(std::cos(t), std::sin(t), std::sqrt(4.0 - std::sin(t) * std::sin(t)));
}

IntAna_Curve cylCylCurve(const double theLower, const double theUpper)
{
  IntAna_Curve aC;
  aC.SetCylinderQuadValues(theCyl1, 0, 1, 1, 0, 0, 0, 0, 0, 0, -4, 1e-8, theLower, theUpper, false, true);
  return aC;
}

IntAna_Curve cylSphereCurve(const double theLower, const double theUpper)
{
  IntAna_Curve aC;
  aC.SetCylinderQuadValues(theCyl1, 1, 1, 1, 0, 0, 0, -1, 0, 0, -3, 1e-8, theLower, theUpper, false, true);
  return aC;
}

// A vertex at curve parameter t of the cylinder/cylinder line, with its true
// parameters on both cylinders (the U on the first one given as theU1).
IntPatch_Point cylCylVertex(const double t, const double theU1)
{
  const gp_Pnt    aP = onCylCyl(t);
  IntSurf_Quadric aQ2(theCyl2);
  double          u2, v2;
  aQ2.Parameters(aP, u2, v2);
  IntPatch_Point aV;
  aV.SetValue(aP, 1e-7, Standard_False);
  aV.SetSurfaceParameters(theU1, aP.Z(), u2, v2);
  aV.SetLineParameter(t);
  return aV;
}

// The U on the first cylinder of every point of the walking line.
std::vector<double> u1Of(const Handle(IntPatch_WLine)& theW)
{
  std::vector<double> aU;
  for (int i = 1; i <= theW->PointCount(); ++i)
  {
    double u, v;
    theW->PointAt(i).ParametersOnS1(u, v);
    aU.push_back(u);
  }
  return aU;
}

// Every point lies on both quadrics and carries its parameters on them.
void expectOnBoth(const Handle(IntPatch_WLine)& theW, const IntSurf_Quadric& theQ1, const IntSurf_Quadric& theQ2)
{
  for (int i = 1; i <= theW->PointCount(); ++i)
  {
    const IntSurf_PntOn2S& aP = theW->PointAt(i);
    EXPECT_NEAR(theQ1.Distance(aP.Value()), 0.0, 1e-9) << i;
    EXPECT_NEAR(theQ2.Distance(aP.Value()), 0.0, 1e-9) << i;
    double u1, v1, u2, v2;
    aP.Parameters(u1, v1, u2, v2);
    EXPECT_LT(theQ1.Value(u1, v1).Distance(aP.Value()), 1e-9) << i;
    EXPECT_LT(theQ2.Value(u2, v2).Distance(aP.Value()), 1e-9) << i;
  }
}
} // namespace

TEST(IntPatch_ALineToWLineTest, RefusesFewerThanTwoPoints)
{
  const IntSurf_Quadric aQ1(theCyl1), aQ2(theCyl2);
  for (const int aCount : {-3, 0, 1})
  {
    EXPECT_THROW(IntPatch_ALineToWLine(aQ1, aQ2, 0.01, 0.05, aCount), Standard_ConstructionError) << aCount;
  }
  // Two points are enough for a line of two nominal steps.
  Handle(IntPatch_ALine) aL = new IntPatch_ALine(cylCylCurve(0, 1), Standard_False);
  const Handle(IntPatch_WLine) aW = IntPatch_ALineToWLine(aQ1, aQ2, 0.01, 0.05, 2).MakeWLine(aL);
  EXPECT_GE(aW->PointCount(), 2);
  expectOnBoth(aW, aQ1, aQ2);
}

TEST(IntPatch_ALineToWLineTest, WholeClosedLineWithoutVertices)
{
  const IntSurf_Quadric  aQ1(theCyl1), aQ2(theCyl2);
  Handle(IntPatch_ALine) aL = new IntPatch_ALine(cylCylCurve(0, 2 * M_PI), Standard_False, IntSurf_In, IntSurf_Out);
  IntPatch_ALineToWLine  aConv(aQ1, aQ2, 0.01, 0.05, 200);
  aConv.SetConstantParameter();
  aConv.SetUniformAbscissa();
  aConv.SetUniformDeflection();
  const Handle(IntPatch_WLine) aW = aConv.MakeWLine(aL);

  expectOnBoth(aW, aQ1, aQ2);
  ASSERT_GE(aW->PointCount(), 100);
  EXPECT_TRUE(aW->PointAt(1).Value().IsEqual(onCylCyl(0), 1e-12));
  EXPECT_TRUE(aW->PointAt(aW->PointCount()).Value().IsEqual(onCylCyl(2 * M_PI), 1e-12));
  // U follows the curve parameter through the whole turn, without a jump at
  // the seam, and the chords stay below the deflection's angle.
  const std::vector<double> aU = u1Of(aW);
  EXPECT_NEAR(aU.front(), 0.0, 1e-12);
  EXPECT_NEAR(aU.back(), 2 * M_PI, 1e-9);
  for (size_t i = 1; i < aU.size(); ++i)
  {
    EXPECT_GT(aU[i], aU[i - 1]);
    EXPECT_LT(aU[i] - aU[i - 1], 0.1);
  }
  EXPECT_EQ(aW->U1Period(), 2 * M_PI);
  EXPECT_EQ(aW->V1Period(), 0.0);
  EXPECT_EQ(aW->U2Period(), 2 * M_PI);
  EXPECT_EQ(aW->V2Period(), 0.0);

  // The ends are marked by the walking line itself.
  ASSERT_EQ(aW->VertexCount(), 2);
  EXPECT_EQ(aW->FirstVertex().LineParameter(), 1.0);
  EXPECT_EQ(aW->LastVertex().LineParameter(), double(aW->PointCount()));

  // Along the curve, T . (N2 x N1) = (z + sin^2 t cos^2 t / z) / 2 > 0 with
  // the outward normals N1 = (cos t, sin t, 0), N2 = (0, y, z) / 2: the line
  // leaves the first surface's side and enters the second's.
  EXPECT_EQ(aW->TransitionTypeOnS1(), IntSurf_Out);
  EXPECT_EQ(aW->TransitionTypeOnS2(), IntSurf_In);
  EXPECT_FALSE(aW->IsTangentLine());
}

TEST(IntPatch_ALineToWLineTest, TransitionsOfTouchingAndUndecidedLines)
{
  const IntSurf_Quadric aQ1(theCyl1), aQ2(theCyl2);
  IntPatch_ALineToWLine aConv(aQ1, aQ2);
  {
    Handle(IntPatch_ALine) aL = new IntPatch_ALine(cylCylCurve(0, 1), Standard_True, IntSurf_Inside, IntSurf_Outside);
    const Handle(IntPatch_WLine) aW = aConv.MakeWLine(aL);
    EXPECT_TRUE(aW->IsTangentLine());
    EXPECT_EQ(aW->SituationOnS1(), IntSurf_Inside);
    EXPECT_EQ(aW->SituationOnS2(), IntSurf_Outside);
  }
  {
    Handle(IntPatch_ALine)       aL = new IntPatch_ALine(cylCylCurve(0, 1), Standard_False);
    const Handle(IntPatch_WLine) aW = aConv.MakeWLine(aL);
    EXPECT_EQ(aW->TransitionTypeOnS1(), IntSurf_Undecided);
    EXPECT_EQ(aW->TransitionTypeOnS2(), IntSurf_Undecided);
  }
}

// A line converted piece by piece, as a caller cutting it at its vertices
// does: the vertices of the other pieces are left out and the march never
// leaves [first, last].
TEST(IntPatch_ALineToWLineTest, PieceBetweenVerticesStaysInItsRange)
{
  const IntSurf_Quadric  aQ1(theCyl1), aQ2(theCyl2);
  Handle(IntPatch_ALine) aL = new IntPatch_ALine(cylCylCurve(0, 2 * M_PI), Standard_False, IntSurf_In, IntSurf_Out);
  for (const double t : {0.0, 1.0, 3.0})
    aL->AddVertex(cylCylVertex(t, t));
  const Handle(IntPatch_WLine) aW = IntPatch_ALineToWLine(aQ1, aQ2).MakeWLine(aL, 1.0, 3.0);

  expectOnBoth(aW, aQ1, aQ2);
  const std::vector<double> aU = u1Of(aW);
  EXPECT_NEAR(aU.front(), 1.0, 1e-12);
  EXPECT_NEAR(aU.back(), 3.0, 1e-12);
  for (size_t i = 1; i < aU.size(); ++i)
  {
    EXPECT_GE(aU[i], 1.0 - 1e-12) << i;
    EXPECT_LE(aU[i], 3.0 + 1e-12) << i;
    EXPECT_GT(aU[i], aU[i - 1]) << i;
  }
  // The two vertices of the piece at its ends, that of 0 nowhere.
  ASSERT_EQ(aW->VertexCount(), 2);
  EXPECT_EQ(aW->VertexAt(1).LineParameter(), 1.0);
  EXPECT_TRUE(aW->VertexAt(1).Point3d().IsEqual(onCylCyl(1.0), 1e-12));
  EXPECT_EQ(aW->VertexAt(2).LineParameter(), double(aW->PointCount()));
  EXPECT_TRUE(aW->VertexAt(2).Point3d().IsEqual(onCylCyl(3.0), 1e-12));
}

// The U of the line start where the first vertex says, whole turns away.
TEST(IntPatch_ALineToWLineTest, ShiftsTheLineToTheFirstVertex)
{
  const IntSurf_Quadric aQ1(theCyl1), aQ2(theCyl2);
  for (const int aTurns : {-1, 0, 2})
  {
    Handle(IntPatch_ALine) aL = new IntPatch_ALine(cylCylCurve(0, 2 * M_PI), Standard_False);
    aL->AddVertex(cylCylVertex(1.0, 1.0 + aTurns * 2 * M_PI));
    aL->AddVertex(cylCylVertex(2.5, 2.5 + aTurns * 2 * M_PI));
    const Handle(IntPatch_WLine) aW = IntPatch_ALineToWLine(aQ1, aQ2).MakeWLine(aL, 1.0, 2.5);
    for (int i = 1; i <= aW->PointCount(); ++i)
    {
      double u, v;
      aW->PointAt(i).ParametersOnS1(u, v);
      const double t = std::atan2(aW->PointAt(i).Value().Y(), aW->PointAt(i).Value().X());
      EXPECT_NEAR(u, t + aTurns * 2 * M_PI, 1e-9) << aTurns << " " << i;
    }
    double u, v;
    aW->VertexAt(1).UVOnS1(u, v);
    EXPECT_NEAR(u, 1.0 + aTurns * 2 * M_PI, 1e-9);
  }
}

// Two copies of one crossing (same point, same arc, same arc parameter) at
// one parameter are placed once; two crossings of different arcs both stay.
TEST(IntPatch_ALineToWLineTest, PlacesRepeatedVerticesOnce)
{
  const IntSurf_Quadric            aQ1(theCyl1), aQ2(theCyl2);
  const Handle(Adaptor2d_HCurve2d) anArc = new Geom2dAdaptor_HCurve(new Geom2d_Line(gp_Pnt2d(2, 0), gp_Dir2d(0, 1)));
  const Handle(Adaptor2d_HCurve2d) anOther =
      new Geom2dAdaptor_HCurve(new Geom2d_Line(gp_Pnt2d(2, 1), gp_Dir2d(1, 1)));
  auto onArc = [](IntPatch_Point theV, const Handle(Adaptor2d_HCurve2d)& theA) {
    theV.SetArc(Standard_True, theA, 0.5, IntSurf_Transition(Standard_False, IntSurf_In),
                IntSurf_Transition(Standard_False, IntSurf_Out));
    return theV;
  };
  auto convert = [&](const std::vector<IntPatch_Point>& theVertices) {
    Handle(IntPatch_ALine) aL = new IntPatch_ALine(cylCylCurve(0, 2 * M_PI), Standard_False);
    for (const IntPatch_Point& aV : theVertices)
      aL->AddVertex(aV);
    return IntPatch_ALineToWLine(aQ1, aQ2).MakeWLine(aL, 1.0, 3.0);
  };
  auto countOnArc = [](const Handle(IntPatch_WLine)& theW) {
    int aNb = 0;
    for (int i = 1; i <= theW->VertexCount(); ++i)
      aNb += theW->VertexAt(i).IsOnBoundS1() ? 1 : 0;
    return aNb;
  };

  const IntPatch_Point         aV = onArc(cylCylVertex(2.0, 2.0), anArc);
  const Handle(IntPatch_WLine) aOnce  = convert({aV});
  const Handle(IntPatch_WLine) aTwice = convert({aV, aV});
  EXPECT_EQ(countOnArc(aOnce), 1);
  EXPECT_EQ(countOnArc(aTwice), 1);
  EXPECT_EQ(aTwice->PointCount(), aOnce->PointCount());

  const Handle(IntPatch_WLine) aTwoArcs = convert({aV, onArc(cylCylVertex(2.0, 2.0), anOther)});
  EXPECT_EQ(countOnArc(aTwoArcs), 2);
}

// At the pole of a sphere the U of the sphere is the limit along the line:
// near t = 0, U = atan2(sin t, cos t - 1) tends to pi/2.
TEST(IntPatch_ALineToWLineTest, UAtASpherePoleFollowsTheLine)
{
  const IntSurf_Quadric  aQ1(theCyl1), aQ2(theSphere);
  Handle(IntPatch_ALine) aL = new IntPatch_ALine(cylSphereCurve(0, 2), Standard_False);
  const Handle(IntPatch_WLine) aW = IntPatch_ALineToWLine(aQ1, aQ2).MakeWLine(aL);
  ASSERT_TRUE(aW->PointAt(1).Value().IsEqual(gp_Pnt(1, 0, 2), 1e-12));
  double u2, v2;
  aW->PointAt(1).ParametersOnS2(u2, v2);
  EXPECT_NEAR(v2, M_PI / 2, 1e-12);
  EXPECT_NEAR(u2, M_PI / 2, 1e-4);
  // Away from the pole the points carry their own parameters.
  for (int i = 2; i <= aW->PointCount(); ++i)
  {
    aW->PointAt(i).ParametersOnS2(u2, v2);
    EXPECT_LT(aQ2.Value(u2, v2).Distance(aW->PointAt(i).Value()), 1e-9) << i;
  }
  EXPECT_EQ(aW->U2Period(), 2 * M_PI);
  EXPECT_EQ(aW->V2Period(), 0.0);
}

// On the plane section of the cylinder no derivative is defined: the march
// runs on its default step to the end of the curve without reading past it.
TEST(IntPatch_ALineToWLineTest, LineWithoutDerivative)
{
  const IntSurf_Quadric aQ1(theCyl1), aQ2(gp_Pln(gp_Pnt(0, 0, 0), gp_Dir(-0.5, 0, 1)));
  IntAna_Curve          aC;
  aC.SetCylinderQuadValues(theCyl1, 0, 0, 0, 0, 0, 0, 0.25, 0, -0.5, 0, 1e-8, 0, 2 * M_PI, false, true);
  Handle(IntPatch_ALine) aL = new IntPatch_ALine(aC, Standard_False);
  // The default step is 5.05 nominal steps; with 52 points the march stands
  // half a nominal step before the end of the curve.
  for (const int aCount : {52, 200})
  {
    const Handle(IntPatch_WLine) aW = IntPatch_ALineToWLine(aQ1, aQ2, 0.01, 0.05, aCount).MakeWLine(aL);
    expectOnBoth(aW, aQ1, aQ2);
    EXPECT_GT(aW->PointCount(), 10);
    EXPECT_TRUE(aW->PointAt(aW->PointCount()).Value().IsEqual(gp_Pnt(1, 0, 0.5), 1e-12));
    EXPECT_EQ(aW->U1Period(), 2 * M_PI);
    EXPECT_EQ(aW->U2Period(), 0.0);
  }
}

TEST(IntPatch_ALineToWLineTest, DegenerateRangesAndOpenEnds)
{
  const IntSurf_Quadric aQ1(theCyl1), aQ2(theCyl2);
  IntPatch_ALineToWLine aConv(aQ1, aQ2);
  EXPECT_EQ(aConv.TolParam(), 1e-12);
  EXPECT_EQ(aConv.TolOpenDomain(), 1e-9);
  EXPECT_EQ(aConv.TolTransition(), 1e-8);
  EXPECT_EQ(aConv.Tol3D(), 1e-7);
  Handle(IntPatch_ALine) aL = new IntPatch_ALine(cylCylCurve(0, 2 * M_PI), Standard_False);
  // An empty or reversed range gives the two end points only.
  for (const double aLast : {2.0, 1.5})
  {
    const Handle(IntPatch_WLine) aW = aConv.MakeWLine(aL, 2.0, aLast);
    ASSERT_EQ(aW->PointCount(), 2) << aLast;
    EXPECT_TRUE(aW->PointAt(1).Value().IsEqual(onCylCyl(2.0), 1e-12));
    EXPECT_TRUE(aW->PointAt(2).Value().IsEqual(onCylCyl(aLast), 1e-12));
  }
  // A piece too short for its parameters' precision: the nominal step does
  // not move the parameter, and the march stops at once.
  {
    Handle(IntPatch_ALine)       aFar = new IntPatch_ALine(cylCylCurve(0, 2e10), Standard_False);
    const Handle(IntPatch_WLine) aW   = aConv.MakeWLine(aFar, 1e10, 1e10 + 1e-5);
    ASSERT_EQ(aW->PointCount(), 2);
    EXPECT_TRUE(aW->PointAt(1).Value().IsEqual(onCylCyl(1e10), 1e-9));
    EXPECT_TRUE(aW->PointAt(2).Value().IsEqual(onCylCyl(1e10 + 1e-5), 1e-9));
  }
  // Open ends are kept the open-domain tolerance away.
  IntAna_Curve aC = cylCylCurve(0, 2);
  aC.SetIsFirstOpen(Standard_True);
  aC.SetIsLastOpen(Standard_True);
  aConv.SetTolOpenDomain(1e-3);
  const Handle(IntPatch_WLine) aW = aConv.MakeWLine(new IntPatch_ALine(aC, Standard_False));
  const std::vector<double>    aU = u1Of(aW);
  EXPECT_NEAR(aU.front(), 1e-3, 1e-12);
  EXPECT_NEAR(aU.back(), 2 - 1e-3, 1e-12);
  // A line without domain cannot be converted whole.
  try
  {
    aConv.MakeWLine(new IntPatch_ALine(IntAna_Curve(), Standard_False));
    ADD_FAILURE();
  }
  catch (const Standard_Failure& anE)
  {
    EXPECT_STREQ(anE.GetMessageString(), "IntAna_Curve::Domain");
  }
}
