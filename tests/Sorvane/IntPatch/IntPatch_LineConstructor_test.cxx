// Cutting intersection lines to the surface domains.  The domains are the
// parameter boxes of bounded surfaces; on the plane z = 0 of the default
// frame (u, v) = (x, y), so every classification below can be read off the
// coordinates.
#include <IntPatch_LineConstructor.hxx>

#include <IntPatch_ALine.hxx>
#include <IntPatch_ALineToWLine.hxx>
#include <IntPatch_GLine.hxx>
#include <IntPatch_RLine.hxx>
#include <IntPatch_WLine.hxx>

#include <GeomAdaptor_HSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_Line.hxx>
#include <Geom2dAdaptor_HCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Line.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
Handle(Adaptor3d_HSurface) plane(const double theU1, const double theU2, const double theV1, const double theV2)
{
  return new GeomAdaptor_HSurface(new Geom_Plane(gp_Ax3()), theU1, theU2, theV1, theV2);
}

Handle(Adaptor3d_HSurface) cylinder(const gp_Ax3& thePos, const double theR, const double theV1, const double theV2)
{
  return new GeomAdaptor_HSurface(new Geom_CylindricalSurface(thePos, theR), 0, 2 * M_PI, theV1, theV2);
}

Handle(Adaptor3d_TopolTool) domain(const Handle(Adaptor3d_HSurface)& theS)
{
  return new Adaptor3d_TopolTool(theS);
}

// A domain that cannot tell where a point is.
class UndecidedDomain : public Adaptor3d_TopolTool
{
public:
  using Adaptor3d_TopolTool::Adaptor3d_TopolTool;
  TopAbs_State Classify(const gp_Pnt2d&, const Standard_Real, const Standard_Boolean) override
  {
    return TopAbs_UNKNOWN;
  }
};

// The i-th arc of a domain (the box sides v = V1, u = U2, v = V2, u = U1).
Handle(Adaptor2d_HCurve2d) arcOf(const Handle(Adaptor3d_TopolTool)& theD, const int theI)
{
  theD->Init();
  for (int i = 1; i < theI; ++i)
    theD->Next();
  return theD->Value();
}

// A vertex at line parameter thePar and point P, with (U, V) on both
// surfaces given.
IntPatch_Point vertex(const double thePar, const gp_Pnt& theP, const double theU1, const double theV1,
                      const double theU2, const double theV2, const double theTol = 1e-7)
{
  IntPatch_Point aV;
  aV.SetValue(theP, theTol, Standard_False);
  aV.SetSurfaceParameters(theU1, theV1, theU2, theV2);
  aV.SetLineParameter(thePar);
  return aV;
}

// A vertex of the plane z = 0 at (x, y), with (x, y) on both surfaces.
IntPatch_Point planeVertex(const double thePar, const double theX, const double theY)
{
  return vertex(thePar, gp_Pnt(theX, theY, 0), theX, theY, theX, theY);
}

IntPatch_Point onArc(IntPatch_Point theV, const bool theOnFirst, const Handle(Adaptor2d_HCurve2d)& theArc,
                     const double theArcPar)
{
  theV.SetArc(theOnFirst, theArc, theArcPar, IntSurf_Transition(Standard_False, IntSurf_In),
              IntSurf_Transition(Standard_False, IntSurf_Out));
  return theV;
}

// The walking line of the points (x, y, 0) with (x, y) on both surfaces.
Handle(IntSurf_LineOn2S) planeCurve(const std::vector<gp_Pnt2d>& thePoints)
{
  Handle(IntSurf_LineOn2S) aL = new IntSurf_LineOn2S();
  for (const gp_Pnt2d& aP : thePoints)
  {
    IntSurf_PntOn2S aQ;
    aQ.SetValue(gp_Pnt(aP.X(), aP.Y(), 0), aP.X(), aP.Y(), aP.X(), aP.Y());
    aL->Add(aQ);
  }
  return aL;
}

// The vertex parameters of a line of the kind of theL's handle (none when
// the handle is null).
template <class LineHandle>
void appendParameters(const LineHandle& theL, std::vector<double>& theP)
{
  for (int i = 1; !theL.IsNull() && i <= theL->VertexCount(); ++i)
    theP.push_back(theL->VertexAt(i).LineParameter());
}

std::vector<double> parametersOf(const Handle(IntPatch_Line)& theL)
{
  std::vector<double> aP;
  appendParameters(Handle(IntPatch_GLine)::DownCast(theL), aP);
  appendParameters(Handle(IntPatch_ALine)::DownCast(theL), aP);
  appendParameters(Handle(IntPatch_WLine)::DownCast(theL), aP);
  appendParameters(Handle(IntPatch_RLine)::DownCast(theL), aP);
  return aP;
}

// The circle x^2 + y^2 = 1 where the plane z = 0 meets the cylinder of
// radius 1 about Z, the plane bounded to the given box.
struct CircleCase
{
  Handle(Adaptor3d_HSurface)  S1, S2;
  Handle(Adaptor3d_TopolTool) D1, D2;
  CircleCase(const double theX1, const double theX2)
      : S1(plane(theX1, theX2, -2, 2)), S2(cylinder(gp_Ax3(), 1.0, -1, 1)), D1(domain(S1)), D2(domain(S2))
  {
  }
  static gp_Pnt at(const double t) { return gp_Pnt(std::cos(t), std::sin(t), 0); }
  static IntPatch_Point vertexAt(const double t)
  {
    return vertex(t, at(t), std::cos(t), std::sin(t), std::fmod(t + 2 * M_PI, 2 * M_PI), 0);
  }
};
} // namespace

// Circle stretches are tested at their middle parameters: vertices at 1 and
// 5 give the stretch tested at 3 (x = cos 3 < 0) and the closing stretch at
// 3 + pi (x > 0).
TEST(IntPatch_LineConstructorTest, CircleStretchesAndTheClosingOne)
{
  struct
  {
    double                           x1, x2;
    std::vector<std::vector<double>> pieces;
  } aCases[] = {
      {-2, 2, {{1, 5}, {5, 1 + 2 * M_PI}}},
      {-2, 0, {{1, 5}}},
      {0, 2, {{5, 1 + 2 * M_PI}}},
  };
  for (const auto& aCase : aCases)
  {
    const CircleCase       aC(aCase.x1, aCase.x2);
    Handle(IntPatch_GLine) aL = new IntPatch_GLine(gp_Circ(gp_Ax2(), 1.0), Standard_False, IntSurf_In, IntSurf_Out);
    aL->AddVertex(CircleCase::vertexAt(1));
    aL->AddVertex(CircleCase::vertexAt(5));
    IntPatch_LineConstructor aLC(2);
    aLC.Perform(IntPatch_SequenceOfLine(), aL, aC.S1, aC.D1, aC.S2, aC.D2, 1e-7);
    ASSERT_EQ(aLC.NbLines(), int(aCase.pieces.size())) << aCase.x1;
    for (int i = 1; i <= aLC.NbLines(); ++i)
    {
      EXPECT_EQ(aLC.Line(i)->Kind(), IntPatch_KindCircle);
      EXPECT_EQ(aLC.Line(i)->TransitionTypeOnS1(), IntSurf_In);
      EXPECT_EQ(aLC.Line(i)->TransitionTypeOnS2(), IntSurf_Out);
      const std::vector<double> aP = parametersOf(aLC.Line(i));
      ASSERT_EQ(aP.size(), 2u);
      EXPECT_NEAR(aP[0], aCase.pieces[i - 1][0], 1e-15);
      EXPECT_NEAR(aP[1], aCase.pieces[i - 1][1], 1e-14);
    }
    // A piece cut again is itself: its marked ends bound the closing
    // stretch away.
    aLC.Perform(IntPatch_SequenceOfLine(), aLC.Line(1), aC.S1, aC.D1, aC.S2, aC.D2, 1e-7);
    ASSERT_EQ(aLC.NbLines(), 1);
    EXPECT_NEAR(parametersOf(aLC.Line(1)).back(), aCase.pieces[0][1], 1e-14);
  }
}

// A full circle without vertices (a plane across a coaxial cylinder, both
// unbounded in the directions that matter) is a line of its own: cutting it
// gives nothing and does not fail.
TEST(IntPatch_LineConstructorTest, CircleWithoutVertices)
{
  const CircleCase       aC(-2, 2);
  Handle(IntPatch_GLine) aL = new IntPatch_GLine(gp_Circ(gp_Ax2(), 1.0), Standard_False);
  IntPatch_LineConstructor aLC(2);
  EXPECT_NO_THROW(aLC.Perform(IntPatch_SequenceOfLine(), aL, aC.S1, aC.D1, aC.S2, aC.D2, 1e-7));
  EXPECT_EQ(aLC.NbLines(), 0);
  Handle(IntPatch_GLine) anE = new IntPatch_GLine(gp_Elips(gp_Ax2(), 2.0, 1.0), Standard_False);
  EXPECT_NO_THROW(aLC.Perform(IntPatch_SequenceOfLine(), anE, aC.S1, aC.D1, aC.S2, aC.D2, 1e-7));
  EXPECT_EQ(aLC.NbLines(), 0);
}

// One vertex on a circle: the whole turn from it back to itself is tested
// at the opposite point.  A domain that cannot decide rejects conic lines.
TEST(IntPatch_LineConstructorTest, CircleWithOneVertexAndUndecidedDomains)
{
  for (const double t : {0.0, M_PI})
  {
    const CircleCase       aC(-2, 0); // x <= 0: the opposite of t = 0 is inside
    Handle(IntPatch_GLine) aL = new IntPatch_GLine(gp_Circ(gp_Ax2(), 1.0), Standard_False);
    aL->AddVertex(CircleCase::vertexAt(t));
    IntPatch_LineConstructor aLC(0);
    aLC.Perform(IntPatch_SequenceOfLine(), aL, aC.S1, aC.D1, aC.S2, aC.D2, 1e-7);
    ASSERT_EQ(aLC.NbLines(), t == 0.0 ? 1 : 0) << t;
    if (aLC.NbLines() == 1)
    {
      EXPECT_EQ(parametersOf(aLC.Line(1)), std::vector<double>{t});
    }
  }
  const CircleCase            aC(-2, 2);
  Handle(Adaptor3d_TopolTool) aU = new UndecidedDomain(aC.S1);
  Handle(IntPatch_GLine)      aL = new IntPatch_GLine(gp_Circ(gp_Ax2(), 1.0), Standard_False);
  aL->AddVertex(CircleCase::vertexAt(1));
  aL->AddVertex(CircleCase::vertexAt(5));
  IntPatch_LineConstructor aLC(2);
  aLC.Perform(IntPatch_SequenceOfLine(), aL, aC.S1, aU, aC.S2, aC.D2, 1e-7);
  EXPECT_EQ(aLC.NbLines(), 0);
}

// The straight line y = z = 0 of two planes: a vertex left over makes a
// one-vertex line only when it lies on both domain boundaries.
TEST(IntPatch_LineConstructorTest, IsolatedVertexOnBothBoundaries)
{
  const Handle(Adaptor3d_HSurface) aS1 = plane(-2, 2, -2, 2);
  const Handle(Adaptor3d_HSurface) aS2 =
      new GeomAdaptor_HSurface(new Geom_Plane(gp_Ax3(gp_Pnt(), gp_Dir(0, 1, 0), gp_Dir(1, 0, 0))), -2, 2, -2, 2);
  const Handle(Adaptor3d_TopolTool) aD1 = domain(aS1), aD2 = domain(aS2);
  for (const int aBounds : {0, 1, 2})
  {
    IntPatch_Point aV = planeVertex(2.0, 2.0, 0.0);
    if (aBounds >= 1)
      aV = onArc(aV, true, arcOf(aD1, 2), 0.0);
    if (aBounds >= 2)
      aV = onArc(aV, false, arcOf(aD2, 2), 0.0);
    Handle(IntPatch_GLine) aL = new IntPatch_GLine(gp_Lin(gp_Pnt(), gp_Dir(1, 0, 0)), Standard_False);
    aL->AddVertex(aV);
    IntPatch_LineConstructor aLC(2);
    aLC.Perform(IntPatch_SequenceOfLine(), aL, aS1, aD1, aS2, aD2, 1e-7);
    ASSERT_EQ(aLC.NbLines(), aBounds == 2 ? 1 : 0) << aBounds;
    if (aBounds == 2)
    {
      EXPECT_EQ(aLC.Line(1)->Kind(), IntPatch_KindLine);
      EXPECT_EQ(parametersOf(aLC.Line(1)), std::vector<double>{2.0});
    }
  }
}

// The curve x^2 + y^2 = 1, y^2 + z^2 = 4 of two cylinders; the second,
// about X, is bounded to 0 <= x <= 1, so a stretch is kept when the cosine
// of its middle parameter is positive.  A vertex coincident with the end of
// two pieces goes with both.
TEST(IntPatch_LineConstructorTest, AnalyticStretchesWithCoincidentVertices)
{
  const gp_Ax3                      anAxX(gp_Pnt(), gp_Dir(1, 0, 0));
  const Handle(Adaptor3d_HSurface)  aS1 = cylinder(gp_Ax3(), 1.0, -3, 3);
  const Handle(Adaptor3d_HSurface)  aS2 = cylinder(anAxX, 2.0, 0, 1);
  const Handle(Adaptor3d_TopolTool) aD1 = domain(aS1), aD2 = domain(aS2);
  IntAna_Curve                      aC;
  aC.SetCylinderQuadValues(gp_Cylinder(gp_Ax3(), 1.0), 0, 1, 1, 0, 0, 0, 0, 0, 0, -4, 1e-8, -M_PI, M_PI, false,
                           true);
  auto at = [](const double t) {
    const gp_Pnt aP(std::cos(t), std::sin(t), std::sqrt(4 - std::sin(t) * std::sin(t)));
    return vertex(t, aP, 0, 0, 0, 0, 1e-6);
  };
  Handle(IntPatch_ALine) aL = new IntPatch_ALine(aC, Standard_False);
  // Stretch middles: -0.55 (in), 0.65 (in), none between the two vertices
  // at 1.1, 1.3 (in), 2.55 (out).
  for (const double t : {-1.3, 0.2, 1.1, 1.1, 1.5, 3.6})
    aL->AddVertex(at(t));
  IntPatch_LineConstructor aLC(2);
  aLC.Perform(IntPatch_SequenceOfLine(), aL, aS1, aD1, aS2, aD2, 1e-7);
  ASSERT_EQ(aLC.NbLines(), 3);
  EXPECT_EQ(parametersOf(aLC.Line(1)), (std::vector<double>{-1.3, 0.2}));
  // The two vertices at 1.1 end one piece and start the next: both pieces
  // take both.
  EXPECT_EQ(parametersOf(aLC.Line(2)), (std::vector<double>{0.2, 1.1, 1.1}));
  EXPECT_EQ(parametersOf(aLC.Line(3)), (std::vector<double>{1.1, 1.1, 1.5}));
  for (int i = 1; i <= aLC.NbLines(); ++i)
  {
    EXPECT_EQ(aLC.Line(i)->Kind(), IntPatch_KindAnalytic);
  }
}

// The same curve over [-pi, pi], with vertices where it crosses x = 0, the
// boundary of the second domain, sampled into a walking line and cut: the
// piece kept runs from crossing to crossing, every point on both cylinders
// and inside both domains.
TEST(IntPatch_LineConstructorTest, SampledAnalyticLineCutToTheDomains)
{
  const gp_Ax3                      anAxX(gp_Pnt(), gp_Dir(1, 0, 0));
  const Handle(Adaptor3d_HSurface)  aS1 = cylinder(gp_Ax3(), 1.0, -3, 3);
  const Handle(Adaptor3d_HSurface)  aS2 = cylinder(anAxX, 2.0, 0, 1);
  const Handle(Adaptor3d_TopolTool) aD1 = domain(aS1), aD2 = domain(aS2);
  const IntSurf_Quadric             aQ1(aS1->Cylinder()), aQ2(aS2->Cylinder());
  IntAna_Curve                      aC;
  aC.SetCylinderQuadValues(aS1->Cylinder(), 0, 1, 1, 0, 0, 0, 0, 0, 0, -4, 1e-8, -M_PI, M_PI, false, true);
  Handle(IntPatch_ALine) anA = new IntPatch_ALine(aC, Standard_False, IntSurf_In, IntSurf_Out);
  const Handle(Adaptor2d_HCurve2d) aSide = arcOf(aD2, 1); // V2 = x = 0
  for (const double t : {-M_PI / 2, M_PI / 2})
  {
    const gp_Pnt aP(std::cos(t), std::sin(t), std::sqrt(4 - std::sin(t) * std::sin(t)));
    double       u1, v1, u2, v2;
    aQ1.Parameters(aP, u1, v1);
    aQ2.Parameters(aP, u2, v2);
    anA->AddVertex(onArc(vertex(t, aP, u1, v1, u2, v2, 1e-7), false, aSide, u2));
  }
  IntPatch_SequenceOfLine aRef;
  aRef.Append(anA);

  // The analytic line itself.
  IntPatch_LineConstructor aLC(2);
  aLC.Perform(aRef, anA, aS1, aD1, aS2, aD2, 1e-7);
  ASSERT_EQ(aLC.NbLines(), 1);
  EXPECT_EQ(parametersOf(aLC.Line(1)), (std::vector<double>{-M_PI / 2, M_PI / 2}));

  // Its walking form.
  const Handle(IntPatch_WLine) aW = IntPatch_ALineToWLine(aQ1, aQ2).MakeWLine(anA);
  aLC.Perform(aRef, aW, aS1, aD1, aS2, aD2, 1e-7);
  ASSERT_EQ(aLC.NbLines(), 1);
  const Handle(IntPatch_WLine) aPiece = Handle(IntPatch_WLine)::DownCast(aLC.Line(1));
  ASSERT_FALSE(aPiece.IsNull());
  ASSERT_GT(aPiece->PointCount(), 50);
  EXPECT_NEAR(aPiece->PointAt(1).Value().X(), 0.0, 1e-12);
  EXPECT_NEAR(aPiece->PointAt(1).Value().Y(), -1.0, 1e-12);
  EXPECT_NEAR(aPiece->PointAt(aPiece->PointCount()).Value().X(), 0.0, 1e-12);
  EXPECT_NEAR(aPiece->PointAt(aPiece->PointCount()).Value().Y(), 1.0, 1e-12);
  for (int i = 1; i <= aPiece->PointCount(); ++i)
  {
    const gp_Pnt& aP = aPiece->PointAt(i).Value();
    EXPECT_NEAR(aP.X() * aP.X() + aP.Y() * aP.Y(), 1.0, 1e-9) << i;
    EXPECT_NEAR(aP.Y() * aP.Y() + aP.Z() * aP.Z(), 4.0, 1e-9) << i;
    EXPECT_GE(aP.X(), -1e-12) << i;
    EXPECT_LE(std::abs(aP.Z()), 3.0) << i;
  }
  EXPECT_EQ(parametersOf(aPiece), (std::vector<double>{1, double(aPiece->PointCount())}));
  EXPECT_TRUE(aPiece->FirstVertex().IsOnBoundS2());
  EXPECT_TRUE(aPiece->LastVertex().IsOnBoundS2());
}

// The walking line y = 0 of the plane bounded to 0 <= x <= 4, through the
// points x = -1, 0, .., 5, with vertices at x = -1, 0, 4 and 5.
TEST(IntPatch_LineConstructorTest, WalkingStretchesInsideBothDomains)
{
  const Handle(Adaptor3d_HSurface)  aS1 = plane(0, 4, -1, 1), aS2 = plane(-10, 10, -10, 10);
  const Handle(Adaptor3d_TopolTool) aD1 = domain(aS1), aD2 = domain(aS2);
  std::vector<gp_Pnt2d>             aPts;
  for (int k = -1; k <= 5; ++k)
    aPts.emplace_back(k, 0);
  Handle(IntPatch_WLine) aL = new IntPatch_WLine(planeCurve(aPts), Standard_False, IntSurf_Out, IntSurf_In);
  aL->SetPeriod(0, 0, 0, 0);
  aL->AddVertex(planeVertex(1, -1, 0));
  aL->AddVertex(planeVertex(2, 0, 0));
  aL->AddVertex(planeVertex(6, 4, 0));
  aL->AddVertex(planeVertex(7, 5, 0));
  IntPatch_LineConstructor aLC(2);
  aLC.Perform(IntPatch_SequenceOfLine(), aL, aS1, aD1, aS2, aD2, 1e-7);
  // From x = -1 to 0 the middle point is outside; from 4 to 5 it is on the
  // boundary, and the point halfway to the farther vertex (x = 4.5) outside.
  ASSERT_EQ(aLC.NbLines(), 1);
  const Handle(IntPatch_WLine) aW = Handle(IntPatch_WLine)::DownCast(aLC.Line(1));
  ASSERT_FALSE(aW.IsNull());
  ASSERT_EQ(aW->PointCount(), 5);
  for (int i = 1; i <= 5; ++i)
  {
    EXPECT_EQ(aW->PointAt(i).Value().X(), i - 1.0);
  }
  EXPECT_EQ(parametersOf(aW), (std::vector<double>{1, 5}));
  EXPECT_EQ(aW->TransitionTypeOnS1(), IntSurf_Out);
  EXPECT_EQ(aW->FirstVertex().LineParameter(), 1.0);
  EXPECT_EQ(aW->LastVertex().LineParameter(), 5.0);
}

// A stretch between vertices on consecutive points closer together than
// their tolerance is no piece, though inside.
TEST(IntPatch_LineConstructorTest, ShortWalkingStretch)
{
  const Handle(Adaptor3d_HSurface)  aS1 = plane(-1, 2, -1, 1), aS2 = plane(-10, 10, -10, 10);
  const Handle(Adaptor3d_TopolTool) aD1 = domain(aS1), aD2 = domain(aS2);
  for (const double aTol : {1e-6, 1e-9})
  {
    Handle(IntPatch_WLine) aL =
        new IntPatch_WLine(planeCurve({gp_Pnt2d(0, 0), gp_Pnt2d(1e-8, 0), gp_Pnt2d(1, 0)}), Standard_False);
    aL->AddVertex(vertex(1, gp_Pnt(0, 0, 0), 0, 0, 0, 0, aTol));
    aL->AddVertex(vertex(2, gp_Pnt(1e-8, 0, 0), 1e-8, 0, 1e-8, 0, aTol));
    aL->AddVertex(vertex(3, gp_Pnt(1, 0, 0), 1, 0, 1, 0, aTol));
    IntPatch_LineConstructor aLC(2);
    aLC.Perform(IntPatch_SequenceOfLine(), aL, aS1, aD1, aS2, aD2, 1e-7);
    EXPECT_EQ(aLC.NbLines(), aTol > 1e-8 ? 1 : 2) << aTol;
  }
}

// A walking line along the side v = 0 of the first domain, from (0, 0) to
// (4, 0), its vertices free of the boundary.  Said to lie on an arc, it
// becomes a restriction line on the side it runs along, in increasing arc
// parameter whichever way it was marched; otherwise it is dropped when a
// restriction line of the result already runs there, and kept when none does.
TEST(IntPatch_LineConstructorTest, WalkingPiecesAlongADomainArc)
{
  const Handle(Adaptor3d_HSurface)  aS1 = plane(0, 4, 0, 2), aS2 = plane(-10, 10, -10, 10);
  const Handle(Adaptor3d_TopolTool) aD1 = domain(aS1), aD2 = domain(aS2);
  const Handle(Adaptor2d_HCurve2d)  aSide = arcOf(aD1, 1);
  // The points (0, 0) .. (4, 0), or (4, 0) .. (0, 0).
  auto alongSide = [](const bool theBackwards) {
    std::vector<gp_Pnt2d> aPts;
    for (int k = 0; k <= 4; ++k)
      aPts.emplace_back(theBackwards ? 4 - k : k, 0);
    return planeCurve(aPts);
  };
  for (const bool aBackwards : {false, true})
  {
    const Handle(IntSurf_LineOn2S) aCurve = alongSide(aBackwards);
    Handle(IntPatch_WLine)         aL     = new IntPatch_WLine(aCurve, Standard_False);
    aL->SetArcOnS1(aSide);
    aL->AddVertex(planeVertex(1, aCurve->Value(1).Value().X(), 0));
    aL->AddVertex(planeVertex(5, aCurve->Value(5).Value().X(), 0));
    IntPatch_LineConstructor aLC(2);
    aLC.Perform(IntPatch_SequenceOfLine(), aL, aS1, aD1, aS2, aD2, 1e-7);
    ASSERT_EQ(aLC.NbLines(), 1) << aBackwards;
    const Handle(IntPatch_RLine) aR = Handle(IntPatch_RLine)::DownCast(aLC.Line(1));
    ASSERT_FALSE(aR.IsNull());
    EXPECT_TRUE(aR->HasArcOnS1());
    EXPECT_FALSE(aR->HasArcOnS2());
    EXPECT_EQ(aR->GetArcOnS1(), aSide);
    EXPECT_TRUE(aR->IsTangentLine());
    ASSERT_EQ(aR->PointCount(), 5);
    for (int i = 1; i <= 5; ++i)
    {
      EXPECT_EQ(aR->PointAt(i).Value().X(), i - 1.0) << aBackwards;
    }
    ASSERT_EQ(aR->VertexCount(), 2);
    EXPECT_EQ(aR->FirstVertex().LineParameter(), 0.0);
    EXPECT_EQ(aR->LastVertex().LineParameter(), 4.0);
    for (int i = 1; i <= 2; ++i)
    {
      const IntPatch_Point& aV = aR->VertexAt(i);
      ASSERT_TRUE(aV.IsOnBoundS1());
      EXPECT_EQ(aV.GetArcOnS1(), aSide);
      // The arc parameter names the vertex's place on the side.
      EXPECT_TRUE(aSide->Value(aV.ArcParameterOnS1()).IsEqual(gp_Pnt2d(aV.Point3d().X(), 0), 1e-9));
    }
  }

  // Along a side of both domains, said to lie on arcs of both: one
  // restriction line per side.  The vertex already on the first boundary
  // keeps its own crossing there; the other gets the side it was found on.
  {
    const Handle(Adaptor3d_HSurface)  aS2b   = plane(0, 4, 0, 3);
    const Handle(Adaptor3d_TopolTool) aD2b   = domain(aS2b);
    const Handle(Adaptor2d_HCurve2d)  aSide2 = arcOf(aD2b, 1);
    const Handle(IntPatch_WLine)      aL     = new IntPatch_WLine(alongSide(false), Standard_False);
    aL->SetArcOnS1(aSide);
    aL->SetArcOnS2(aSide2);
    aL->AddVertex(onArc(planeVertex(1, 0, 0), true, aSide, 0.0));
    aL->AddVertex(planeVertex(5, 4, 0));
    IntPatch_LineConstructor aLC(2);
    aLC.Perform(IntPatch_SequenceOfLine(), aL, aS1, aD1, aS2b, aD2b, 1e-7);
    ASSERT_EQ(aLC.NbLines(), 2);
    const Handle(IntPatch_RLine) aR1 = Handle(IntPatch_RLine)::DownCast(aLC.Line(1));
    const Handle(IntPatch_RLine) aR2 = Handle(IntPatch_RLine)::DownCast(aLC.Line(2));
    ASSERT_TRUE(!aR1.IsNull() && !aR2.IsNull());
    EXPECT_TRUE(aR1->HasArcOnS1() && !aR1->HasArcOnS2());
    EXPECT_TRUE(aR2->HasArcOnS2() && !aR2->HasArcOnS1());
    EXPECT_EQ(aR2->GetArcOnS2(), aSide2);
    EXPECT_EQ(aR1->VertexAt(1).LineTransitionOnS1().TransitionType(), IntSurf_In);
    EXPECT_EQ(aR1->VertexAt(2).LineTransitionOnS1().TransitionType(), IntSurf_Undecided);
    EXPECT_EQ(parametersOf(aR2), (std::vector<double>{0, 4}));
  }

  // Arcs are told apart by identity: a vertex on a copy of the side shares
  // no arc with one found on the side itself, and the line stays.
  {
    const Handle(Adaptor2d_HCurve2d) aCopy =
        new Geom2dAdaptor_HCurve(new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 0, 4);
    Handle(IntPatch_WLine) aL = new IntPatch_WLine(alongSide(false), Standard_False);
    aL->SetArcOnS1(aSide);
    aL->AddVertex(onArc(planeVertex(1, 0, 0), true, aCopy, 0.0));
    aL->AddVertex(planeVertex(5, 4, 0));
    IntPatch_LineConstructor aLC(2);
    aLC.Perform(IntPatch_SequenceOfLine(), aL, aS1, aD1, aS2, aD2, 1e-7);
    ASSERT_EQ(aLC.NbLines(), 1);
    EXPECT_EQ(aLC.Line(1)->Kind(), IntPatch_KindWalking);
  }

  // Without an arc: dropped only over an existing restriction line.
  Handle(IntPatch_RLine) anExisting = new IntPatch_RLine(Standard_False);
  anExisting->SetArcOnS1(aSide);
  for (const bool aWithExisting : {false, true})
  {
    Handle(IntPatch_WLine) aL = new IntPatch_WLine(alongSide(false), Standard_False);
    aL->AddVertex(planeVertex(1, 0, 0));
    aL->AddVertex(planeVertex(5, 4, 0));
    IntPatch_SequenceOfLine aRef;
    aRef.Append(aL);
    if (aWithExisting)
      aRef.Append(anExisting);
    IntPatch_LineConstructor aLC(2);
    aLC.Perform(aRef, aL, aS1, aD1, aS2, aD2, 1e-7);
    EXPECT_EQ(aLC.NbLines(), aWithExisting ? 0 : 1);
  }
}

// A restriction line on the side v = 0 of the first plane's domain, through
// x = 0, 2 and 4; the second plane's domain decides.
TEST(IntPatch_LineConstructorTest, RestrictionStretchesOnTheOtherDomain)
{
  const Handle(Adaptor3d_HSurface)  aS1 = plane(0, 4, 0, 2);
  const Handle(Adaptor3d_TopolTool) aD1 = domain(aS1);
  const Handle(Adaptor2d_HCurve2d)  aSide = arcOf(aD1, 1);
  auto                              line  = [&](const bool theOnS2) {
    Handle(IntPatch_RLine) aL = new IntPatch_RLine(Standard_False);
    aL->SetArcOnS1(aSide);
    if (theOnS2)
      aL->SetArcOnS2(aSide);
    for (const double x : {0.0, 2.0, 4.0})
      aL->AddVertex(planeVertex(x, x, 0));
    return aL;
  };
  struct
  {
    double                           x1, x2;
    bool                             onS2;
    std::vector<std::vector<double>> pieces;
  } aCases[] = {
      {-1, 3, false, {{0, 2}}},       // (4, 0) outside
      {1, 3, false, {}},              // (0, 0) and (4, 0) outside
      {0, 4, false, {{0, 2}, {2, 4}}}, // the ends on the boundary, inside along the arc
      {1, 3, true, {{0, 2}, {2, 4}}},  // on arcs of both: every stretch
  };
  for (const auto& aCase : aCases)
  {
    const Handle(Adaptor3d_HSurface)  aS2 = plane(aCase.x1, aCase.x2, -1, 1);
    const Handle(Adaptor3d_TopolTool) aD2 = domain(aS2);
    IntPatch_LineConstructor          aLC(2);
    aLC.Perform(IntPatch_SequenceOfLine(), line(aCase.onS2), aS1, aD1, aS2, aD2, 1e-7);
    ASSERT_EQ(aLC.NbLines(), int(aCase.pieces.size())) << aCase.x1 << " " << aCase.onS2;
    for (int i = 1; i <= aLC.NbLines(); ++i)
    {
      EXPECT_EQ(aLC.Line(i)->Kind(), IntPatch_KindRestriction);
      EXPECT_EQ(parametersOf(aLC.Line(i)), aCase.pieces[i - 1]);
    }
  }
  // Both ends on the boundary of [0, 4] x [0, 1], on an arc of S1 that is a
  // circle through them: about (2, 2) it leaves the domain below v = 0 at
  // its start, about (2, -2) it runs inside, below v = 0.83.
  for (const double aCy : {2.0, -2.0})
  {
    const Handle(Adaptor2d_HCurve2d) aCircle =
        new Geom2dAdaptor_HCurve(new Geom2d_Circle(gp_Ax2d(gp_Pnt2d(2, aCy), gp_Dir2d(1, 0)), std::sqrt(8.0)));
    Handle(IntPatch_RLine) aL = new IntPatch_RLine(Standard_False);
    aL->SetArcOnS1(aCircle);
    aL->AddVertex(planeVertex(std::atan2(-aCy, -2.0), 0, 0));
    aL->AddVertex(planeVertex(std::atan2(-aCy, 2.0), 4, 0));
    const Handle(Adaptor3d_HSurface)  aS2 = plane(0, 4, 0, 1);
    const Handle(Adaptor3d_TopolTool) aD2 = domain(aS2);
    IntPatch_LineConstructor          aLC(2);
    aLC.Perform(IntPatch_SequenceOfLine(), aL, aS1, aD1, aS2, aD2, 1e-7);
    EXPECT_EQ(aLC.NbLines(), aCy > 0 ? 0 : 1) << aCy;
  }

  // A restriction line on no arc, or with one vertex, gives nothing.
  const Handle(Adaptor3d_HSurface)  aS2 = plane(-1, 5, -1, 1);
  const Handle(Adaptor3d_TopolTool) aD2 = domain(aS2);
  Handle(IntPatch_RLine)            aFree = new IntPatch_RLine(Standard_False);
  aFree->AddVertex(planeVertex(0, 0, 0));
  aFree->AddVertex(planeVertex(2, 2, 0));
  Handle(IntPatch_RLine) aSingle = new IntPatch_RLine(Standard_False);
  aSingle->SetArcOnS1(aSide);
  aSingle->AddVertex(planeVertex(2, 2, 0));
  for (const Handle(IntPatch_RLine)& aL : {aFree, aSingle})
  {
    IntPatch_LineConstructor aLC(2);
    EXPECT_NO_THROW(aLC.Perform(IntPatch_SequenceOfLine(), aL, aS1, aD1, aS2, aD2, 1e-7));
    EXPECT_EQ(aLC.NbLines(), 0);
  }
}

TEST(IntPatch_LineConstructorTest, Errors)
{
  // An analytic line is read on quadrics only.
  const Handle(Adaptor3d_HSurface) aS1 = cylinder(gp_Ax3(), 1.0, -3, 3);
  const Handle(Adaptor3d_HSurface) anExtrusion = new GeomAdaptor_HSurface(
      new Geom_SurfaceOfLinearExtrusion(new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), gp_Dir(0, 0, 1)), -5, 5,
      -5, 5);
  const Handle(Adaptor3d_TopolTool) aD1 = domain(aS1), aD2 = domain(anExtrusion);
  IntAna_Curve                      aC;
  aC.SetCylinderQuadValues(gp_Cylinder(gp_Ax3(), 1.0), 0, 1, 1, 0, 0, 0, 0, 0, 0, -4, 1e-8, -M_PI, M_PI, false,
                           true);
  Handle(IntPatch_ALine) aL = new IntPatch_ALine(aC, Standard_False);
  aL->AddVertex(vertex(0.0, gp_Pnt(1, 0, 2), 0, 0, 0, 0));
  aL->AddVertex(vertex(1.0, gp_Pnt(std::cos(1.0), std::sin(1.0), 0), 0, 0, 0, 0));
  IntPatch_LineConstructor aLC(2);
  try
  {
    aLC.Perform(IntPatch_SequenceOfLine(), aL, aS1, aD1, anExtrusion, aD2, 1e-7);
    ADD_FAILURE();
  }
  catch (const Standard_ConstructionError& anE)
  {
    EXPECT_STREQ(anE.GetMessageString(), "IntPatch_IntSS::MakeCurve");
  }
  EXPECT_THROW(aLC.Line(0), Standard_OutOfRange);
  EXPECT_THROW(aLC.Line(1), Standard_OutOfRange);
}
