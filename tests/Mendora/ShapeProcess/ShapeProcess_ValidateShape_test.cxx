// The operator that measures a shape, mends what fails and reports what it
// could not mend, on the cube's closed shell and on the unit square.
#include "../MendoraTestShapes.hxx"

#include <BRep_TEdge.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <ShapeAnalysis_ShapeValidity.hxx>
#include <ShapeFix_Wire.hxx>
#include <ShapeProcess.hxx>
#include <ShapeProcess_Context.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <gp_Ax2d.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace MendoraTestShapes;

namespace
{
using Validity = ShapeAnalysis_ShapeValidity;

// theShape after the operator, with the maximal tolerance theMaxTol; the
// keys of the warnings in theKeys.
void validate(const TopoDS_Shape& theShape, std::vector<std::string>& theKeys, const double theMaxTol = 0.1)
{
  Handle(ShapeProcess_Context) aContext = new ShapeProcess_Context();
  aContext->LoadResourceText("V.exec.op : ValidateShape\n");
  aContext->SetShape(theShape);
  aContext->SetPrecision(1.0e-7);
  aContext->SetMaxTolerance(theMaxTol);
  ASSERT_TRUE(ShapeProcess::Perform(aContext, "V"));
  theKeys.clear();
  for (const ShapeProcess_Context::Warning& aWarning : aContext->Warnings())
    theKeys.emplace_back(aWarning.Message.Key().ToCString());
}

Validity::Figures measure(const TopoDS_Shape& theShape)
{
  Validity aCheck;
  aCheck.Perform(theShape);
  return aCheck.Result();
}

// The orientation of the face on theFace's TShape in theShell.
TopAbs_Orientation orientationIn(const TopoDS_Shape& theShell, const TopoDS_Face& theFace)
{
  for (TopoDS_Iterator aF(theShell); aF.More(); aF.Next())
    if (aF.Value().IsSame(theFace))
      return aF.Value().Orientation();
  return TopAbs_EXTERNAL;
}

// An edge of theFace over [theF, theL] of theC, theC2d its parameter curve,
// from theV1 to theV2, of tolerance theTol.
TopoDS_Edge edgeOnFace(const TopoDS_Face& theFace, const Handle(Geom_Curve)& theC, const Handle(Geom2d_Curve)& theC2d,
                       const double theF, const double theL, const TopoDS_Vertex& theV1, const TopoDS_Vertex& theV2,
                       const double theTol)
{
  BRep_Builder aB;
  TopoDS_Edge  anE;
  aB.MakeEdge(anE, theC, theTol);
  aB.UpdateEdge(anE, theC2d, theFace, theTol);
  aB.Range(anE, theF, theL);
  aB.Add(anE, theV1.Oriented(TopAbs_FORWARD));
  aB.Add(anE, theV2.Oriented(TopAbs_REVERSED));
  return anE;
}

} // namespace

// A face of the cube reversed in its shell: it alone is turned back (the
// smaller part of the faces).  A face whose loop was turned (its edges in
// the other order, each reversed): its loop runs clockwise, and it is
// turned with its loops; when the face kept its way in the shell, its
// edges also run the way of its neighbours', and the face is turned again
// to agree with them.  Either way the cube's faces come back as they were
// made, and the shell leaves valid, without a warning.
TEST(ShapeProcess_ValidateShape, TurnsTheFacesOfAClosedShellConsistently)
{
  std::vector<std::string> aKeys;
  {
    CubeShell    aCube;
    BRep_Builder aB;
    aB.Remove(aCube.myShell, aCube.myFaces[2]);
    aB.Add(aCube.myShell, aCube.myFaces[2].Reversed());
    aCube.myShell.Closed(Standard_True);
    ASSERT_EQ(measure(aCube.myShell).Failing(), unsigned(Validity::ShellOrientation));
    validate(aCube.myShell, aKeys);
    EXPECT_EQ(measure(aCube.myShell).Failing(), 0u) << measure(aCube.myShell).Line();
    EXPECT_TRUE(aKeys.empty()) << aKeys.front();
    for (const TopoDS_Face& aFace : aCube.myFaces)
      EXPECT_EQ(orientationIn(aCube.myShell, aFace), TopAbs_FORWARD);
  }
  for (const bool isFaceReversed : {false, true})
  {
    CubeShell          aCube;
    BRep_Builder       aB;
    const TopoDS_Face& aFace = aCube.myFaces[4];
    const TopoDS_Shape aWire = TopoDS_Iterator(aFace).Value();
    std::vector<TopoDS_Shape> anEdges;
    for (TopoDS_Iterator anE(aWire); anE.More(); anE.Next())
      anEdges.insert(anEdges.begin(), anE.Value().Reversed());
    TopoDS_Wire aTurned;
    aB.MakeWire(aTurned);
    for (const TopoDS_Shape& anE : anEdges)
      aB.Add(aTurned, anE);
    TopoDS_Face aFaceRef = aFace;
    aB.Remove(aFaceRef, aWire);
    aB.Add(aFaceRef, aTurned);
    if (isFaceReversed)
    {
      aB.Remove(aCube.myShell, aFace);
      aB.Add(aCube.myShell, aFace.Reversed());
      aCube.myShell.Closed(Standard_True);
    }
    ASSERT_EQ(measure(aCube.myShell).Failing(),
              isFaceReversed ? unsigned(Validity::LoopOrientation)
                             : unsigned(Validity::LoopOrientation | Validity::ShellOrientation))
      << measure(aCube.myShell).Line();
    validate(aCube.myShell, aKeys);
    EXPECT_EQ(measure(aCube.myShell).Failing(), 0u) << isFaceReversed << ": " << measure(aCube.myShell).Line();
    EXPECT_TRUE(aKeys.empty()) << aKeys.front();
    EXPECT_EQ(orientationIn(aCube.myShell, aFace), TopAbs_FORWARD) << isFaceReversed;
    const std::vector<Validity::Loop> aLoops = Validity::MeasureLoops(aFace);
    ASSERT_EQ(aLoops.size(), 1u);
    EXPECT_NEAR(aLoops[0].area, 1.0, 1e-12);
  }
}

// The first edge of the unit square with its parameter curve moved to
// v = 0.01 and its tolerance 0.02 covering that: its 3D curve lies on the
// plane, so 0.02 is above what the geometry allows; the parameter curve is
// projected again and the tolerance falls to what the curves need.  With
// its 3D curve lifted 0.5 off the plane (beyond the maximal tolerance 0.1),
// the edge of one face gets its 3D curve back from the parameter curve.
TEST(ShapeProcess_ValidateShape, FitsAnEdgeToWhatItsGeometryAllows)
{
  std::vector<std::string> aKeys;
  BRep_Builder             aB;
  {
    const TopoDS_Face aFace = unitSquare();
    const TopoDS_Edge anE   = firstEdge(aFace);
    aB.UpdateEdge(anE, new Geom2d_Line(gp_Pnt2d(0, 0.01), gp_Dir2d(1, 0)), aFace, 0.02);
    for (TopExp_Explorer aV(aFace, TopAbs_VERTEX); aV.More(); aV.Next())
      aB.UpdateVertex(TopoDS::Vertex(aV.Current()), 0.02);
    ASSERT_EQ(measure(aFace).Failing(), unsigned(Validity::TrueDistance | Validity::ParameterGaps));
    validate(aFace, aKeys);
    EXPECT_EQ(measure(aFace).Failing(), 0u) << measure(aFace).Line();
    EXPECT_TRUE(aKeys.empty()) << aKeys.front();
    EXPECT_LE(BRep_Tool::Tolerance(anE), 1.0e-5);
    EXPECT_LT(Validity::Deviation(anE, aFace), 1.0e-9);
  }
  {
    const TopoDS_Face aFace = unitSquare();
    const TopoDS_Edge anE   = firstEdge(aFace);
    aB.UpdateEdge(anE, Handle(Geom_Curve)(new Geom_Line(gp_Pnt(0, 0, 0.5), gp::DX())), 1.0e-7);
    ASSERT_TRUE(measure(aFace).Failing() & Validity::SameParameter);
    validate(aFace, aKeys);
    EXPECT_EQ(measure(aFace).Failing(), 0u) << measure(aFace).Line();
    EXPECT_TRUE(aKeys.empty()) << aKeys.front();
    EXPECT_LT(Validity::CurveToSurfaceDistance(anE, aFace), 1.0e-9);
  }
}

// A quarter of the band of the cylinder of radius 10 about z between z = 0
// and 5, its top edge's 3D curve the circle of radius 10 + d at z = 5
// (every point of it d from the cylinder, its foot the point of the same
// angle) and its parameter curve the line v = 5 + e, which leaves the 3D
// curve by sqrt(d^2 + e^2) at every parameter; the edge's tolerance, above
// that, is more than twice d + 1e-5.  The parameter curve projected again
// keeps only the deviation d its 3D curve forces: the tolerance falls to
// within 2 d + 1e-5 and still covers what the curves keep; the vertices
// follow the edge.
TEST(ShapeProcess_ValidateShape, FitsAnEdgeOffItsCylinderToItsDistance)
{
  const double THE_R = 10.0, THE_H = 5.0, THE_Q = 0.5 * M_PI;
  const struct
  {
    double d, e, tol;
  } THE_CASES[] = {{1.0e-4, 1.0e-3, 2.0e-3}, {1.0e-3, 3.0e-3, 5.0e-3}, {3.0e-6, 2.0e-4, 4.0e-4}};
  for (const auto& aCase : THE_CASES)
  {
    BRep_Builder                          aB;
    const Handle(Geom_CylindricalSurface) aCyl = new Geom_CylindricalSurface(gp_Ax3(gp::XOY()), THE_R);
    TopoDS_Face                           aFace;
    aB.MakeFace(aFace, aCyl, 1.0e-7);
    // The corners (u, v) = (0, 0), (q, 0), (q, h), (0, h); the top ones
    // d out of the cylinder, where the 3D curve of the top edge ends.
    const gp_Pnt  aCorners[4] = {aCyl->Value(0, 0), aCyl->Value(THE_Q, 0), gp_Pnt(0, THE_R + aCase.d, THE_H),
                                 gp_Pnt(THE_R + aCase.d, 0, THE_H)};
    TopoDS_Vertex aV[4];
    for (int i = 0; i < 4; ++i)
      aB.MakeVertex(aV[i], aCorners[i], aCase.tol);
    const auto makeEdge = [&](const Handle(Geom_Curve)& theC, const Handle(Geom2d_Curve)& thePC, const double theF,
                              const double theL, const TopoDS_Vertex& theV1, const TopoDS_Vertex& theV2,
                              const double theTol) {
      return edgeOnFace(aFace, theC, thePC, theF, theL, theV1, theV2, theTol);
    };
    const gp_Ax2      aBottomAx(gp_Pnt(0, 0, 0), gp::DZ(), gp::DX());
    const TopoDS_Edge aBottom = makeEdge(new Geom_Circle(aBottomAx, THE_R),
                                         new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 0, THE_Q, aV[0], aV[1], 1e-7);
    const TopoDS_Edge aRight  = makeEdge(new Geom_Line(aCorners[1], gp::DZ()),
                                         new Geom2d_Line(gp_Pnt2d(THE_Q, 0), gp_Dir2d(0, 1)), 0, THE_H, aV[1], aV[2], 1e-7);
    // Run from u = q back to 0: the circle reversed, its angle q - t.
    const Handle(Geom_Curve) aTopC = new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, THE_H), -gp::DZ(), gp::DY()), THE_R + aCase.d);
    const TopoDS_Edge        aTop  = makeEdge(aTopC, new Geom2d_Line(gp_Pnt2d(THE_Q, THE_H + aCase.e), gp_Dir2d(-1, 0)),
                                              0, THE_Q, aV[2], aV[3], aCase.tol);
    const TopoDS_Edge aLeft = makeEdge(new Geom_Line(aCorners[0], gp::DZ()),
                                       new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(0, 1)), 0, THE_H, aV[0], aV[3], 1e-7);
    TopoDS_Wire aWire;
    aB.MakeWire(aWire);
    aB.Add(aWire, aBottom);
    aB.Add(aWire, aRight);
    aB.Add(aWire, aTop);
    aB.Add(aWire, aLeft.Reversed());
    aB.Add(aFace, aWire);
    const double aDev0 = std::hypot(aCase.d, aCase.e);
    ASSERT_NEAR(Validity::Deviation(aTop, aFace), aDev0, 1e-12) << aCase.d;
    ASSERT_NEAR(Validity::CurveToSurfaceDistance(aTop, aFace), aCase.d, 1e-12) << aCase.d;
    const Validity::Figures aBefore = measure(aFace);
    ASSERT_TRUE(aBefore.Failing() & Validity::TrueDistance) << aBefore.Line();

    std::vector<std::string> aKeys;
    validate(aFace, aKeys);
    const double aTol = BRep_Tool::Tolerance(aTop);
    EXPECT_LE(aTol, 2.0 * aCase.d + 1.0e-5) << aCase.d;
    EXPECT_GE(aTol, aCase.d) << aCase.d;
    // What the curves keep, on the check's samples and densely.
    EXPECT_GE(aTol, Validity::Deviation(aTop, aFace)) << aCase.d;
    EXPECT_GE(aTol, Validity::Deviation(aTop, aFace, 2001)) << aCase.d;
    EXPECT_NEAR(Validity::CurveToSurfaceDistance(aTop, aFace), aCase.d, 1e-9) << aCase.d;
    for (TopExp_Explorer anX(aTop, TopAbs_VERTEX); anX.More(); anX.Next())
      EXPECT_GE(BRep_Tool::Tolerance(TopoDS::Vertex(anX.Current())), aTol) << aCase.d;
    EXPECT_EQ(measure(aFace).Failing(), 0u) << aCase.d << ": " << measure(aFace).Line();
    EXPECT_TRUE(aKeys.empty()) << aKeys.front();
  }
}

// The same patch a quarter turn on, u in [3 pi / 2, 2 pi] beside the
// cylinder's seam, its top edge 1e-4 out of the cylinder and its parameter
// curve 1e-3 above it, the 3D curve run from the seam (angle 0) back to
// 3 pi / 2.  Its parameter curve made again from the 3D curve stays where
// the loop runs, over [3 pi / 2, 2 pi] (the projection starts at the
// seam's image u = 0 and runs to -pi / 2, a period off the loop, where
// nothing joined it back): the loop closes with the rectangle's area
// h pi / 2 and the face leaves valid.
TEST(ShapeProcess_ValidateShape, FitsAnEdgeFromTheSeamInThePeriodOfItsLoop)
{
  const double THE_R = 10.0, THE_H = 5.0, THE_Q = 0.5 * M_PI, THE_U0 = 1.5 * M_PI, THE_D = 1.0e-4;
  BRep_Builder                          aB;
  const Handle(Geom_CylindricalSurface) aCyl = new Geom_CylindricalSurface(gp_Ax3(gp::XOY()), THE_R);
  TopoDS_Face                           aFace;
  aB.MakeFace(aFace, aCyl, 1.0e-7);
  const gp_Pnt  aCorners[4] = {aCyl->Value(THE_U0, 0), aCyl->Value(2.0 * M_PI, 0), gp_Pnt(THE_R + THE_D, 0, THE_H),
                               gp_Pnt(0, -THE_R - THE_D, THE_H)};
  TopoDS_Vertex aV[4];
  for (int i = 0; i < 4; ++i)
    aB.MakeVertex(aV[i], aCorners[i], 2.0e-3);
  const auto makeEdge = [&](const Handle(Geom_Curve)& theC, const Handle(Geom2d_Curve)& thePC, const double theF,
                            const double theL, const TopoDS_Vertex& theV1, const TopoDS_Vertex& theV2,
                            const double theTol) {
    return edgeOnFace(aFace, theC, thePC, theF, theL, theV1, theV2, theTol);
  };
  const TopoDS_Edge aBottom =
    makeEdge(new Geom_Circle(gp_Ax2(gp::Origin(), gp::DZ(), -gp::DY()), THE_R),
             new Geom2d_Line(gp_Pnt2d(THE_U0, 0), gp_Dir2d(1, 0)), 0, THE_Q, aV[0], aV[1], 1e-7);
  const TopoDS_Edge aRight = makeEdge(new Geom_Line(aCorners[1], gp::DZ()),
                                      new Geom2d_Line(gp_Pnt2d(2.0 * M_PI, 0), gp_Dir2d(0, 1)), 0, THE_H, aV[1],
                                      aV[2], 1e-7);
  // From the seam back to 3 pi / 2: the circle about -z, its angle -t.
  const TopoDS_Edge aTop =
    makeEdge(new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, THE_H), -gp::DZ(), gp::DX()), THE_R + THE_D),
             new Geom2d_Line(gp_Pnt2d(2.0 * M_PI, THE_H + 1.0e-3), gp_Dir2d(-1, 0)), 0, THE_Q, aV[2], aV[3], 2.0e-3);
  const TopoDS_Edge aLeft = makeEdge(new Geom_Line(aCorners[0], gp::DZ()),
                                     new Geom2d_Line(gp_Pnt2d(THE_U0, 0), gp_Dir2d(0, 1)), 0, THE_H, aV[0], aV[3],
                                     1e-7);
  TopoDS_Wire aWire;
  aB.MakeWire(aWire);
  aB.Add(aWire, aBottom);
  aB.Add(aWire, aRight);
  aB.Add(aWire, aTop);
  aB.Add(aWire, aLeft.Reversed());
  aB.Add(aFace, aWire);
  ASSERT_TRUE(measure(aFace).Failing() & Validity::TrueDistance) << measure(aFace).Line();

  std::vector<std::string> aKeys;
  validate(aFace, aKeys);
  Standard_Real              aF = 0.0, aL = 0.0;
  const Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(aTop, aFace, aF, aL);
  ASSERT_FALSE(aPC.IsNull());
  EXPECT_NEAR(aPC->Value(aF).X(), 2.0 * M_PI, 1.0e-6);
  EXPECT_NEAR(aPC->Value(aL).X(), THE_U0, 1.0e-6);
  EXPECT_LE(BRep_Tool::Tolerance(aTop), 2.0 * THE_D + 1.0e-5);
  const std::vector<Validity::Loop> aLoops = Validity::MeasureLoops(aFace);
  ASSERT_EQ(aLoops.size(), 1u);
  EXPECT_TRUE(aLoops[0].closed);
  EXPECT_NEAR(aLoops[0].area, THE_Q * THE_H, 1.0e-3);
  EXPECT_EQ(measure(aFace).Failing(), 0u) << measure(aFace).Line();
  EXPECT_TRUE(aKeys.empty()) << aKeys.front();
}

// The cube's shell without one face, still marked closed: nothing mends
// its four free edges, which the warning on the shell gives.
TEST(ShapeProcess_ValidateShape, ReportsWhatItCannotMend)
{
  CubeShell                aCube(5);
  std::vector<std::string> aKeys;
  Handle(ShapeProcess_Context) aContext = new ShapeProcess_Context();
  aContext->LoadResourceText("V.exec.op : ValidateShape\n");
  aContext->SetShape(aCube.myShell);
  ASSERT_TRUE(ShapeProcess::Perform(aContext, "V"));
  ASSERT_EQ(aContext->Warnings().size(), 1u);
  const ShapeProcess_Context::Warning& aWarning = aContext->Warnings()[0];
  EXPECT_EQ(std::string(aWarning.Message.Key().ToCString()), "ShapeProcess_21");
  EXPECT_TRUE(aWarning.Shape.IsSame(aCube.myShell));
}

// Loops open in the parameter space where their chord maps onto the vertex
// get a degenerated edge there: on the unit sphere the face over the
// longitudes [0, a] of the northern hemisphere, bounded by the equator and
// two meridians (a = pi/2 and 3 pi/2: the edge at the pole runs back over
// the whole width, not a period on), and on the patch over [0, 2] x [0, 1]
// whose side v = 1 collapses onto the apex of its triangle (0, 0, 0),
// (2, 0, 0), (1, 1, 0), bounded by its base and its sides u = 0 and 2.
// The shapes leave valid, without a warning, their loops closed, the
// rectangles of their parameters (areas a pi / 2 and 2).
TEST(ShapeProcess_ValidateShape, ClosesLoopsAtAPoleAndAlongACollapsedSide)
{
  BRep_Builder aB;
  const auto   vertexAt = [&](const gp_Pnt& theP) {
    TopoDS_Vertex aV;
    aB.MakeVertex(aV, theP, 1.0e-7);
    return aV;
  };
  // An edge of theFace whose two curves run over [0, theL] together.
  const auto edgeOn = [&](const TopoDS_Face& theFace, const Handle(Geom_Curve)& theC, const Handle(Geom2d_Curve)& thePC,
                          const double theL, const TopoDS_Vertex& theV1, const TopoDS_Vertex& theV2) {
    TopoDS_Edge anE;
    aB.MakeEdge(anE, theC, 1.0e-7);
    aB.UpdateEdge(anE, thePC, theFace, 1.0e-7);
    aB.Range(anE, 0.0, theL);
    aB.Add(anE, theV1.Oriented(TopAbs_FORWARD));
    aB.Add(anE, theV2.Oriented(TopAbs_REVERSED));
    return anE;
  };
  const auto expectClosed = [](const TopoDS_Face& theFace, const double theArea) {
    ASSERT_EQ(measure(theFace).Failing(), unsigned(Validity::ParameterGaps)) << measure(theFace).Line();
    std::vector<std::string> aKeys;
    validate(theFace, aKeys);
    EXPECT_EQ(measure(theFace).Failing(), 0u) << measure(theFace).Line();
    EXPECT_TRUE(aKeys.empty()) << aKeys.front();
    EXPECT_EQ(measure(theFace).degenerated, 1);
    const std::vector<Validity::Loop> aLoops = Validity::MeasureLoops(theFace);
    ASSERT_EQ(aLoops.size(), 1u);
    EXPECT_TRUE(aLoops[0].closed);
    EXPECT_NEAR(aLoops[0].area, theArea, 1e-9);
  };

  for (const double a : {0.5 * M_PI, 1.5 * M_PI})
  {
    SCOPED_TRACE(a);
    TopoDS_Face aFace;
    aB.MakeFace(aFace, new Geom_SphericalSurface(gp_Ax3(), 1.0), 1.0e-7);
    const gp_Dir        aToA(std::cos(a), std::sin(a), 0.0);
    const TopoDS_Vertex aV0 = vertexAt(gp_Pnt(1, 0, 0)), aVA = vertexAt(gp_Pnt(aToA.XYZ())),
                        aPole = vertexAt(gp_Pnt(0, 0, 1));
    // From the equator up: cos t along the longitude, sin t along z.
    const auto meridian = [](const gp_Dir& theTo) {
      return Handle(Geom_Curve)(new Geom_Circle(gp_Ax2(gp::Origin(), theTo.Crossed(gp::DZ()), theTo), 1.0));
    };
    TopoDS_Wire aW;
    aB.MakeWire(aW);
    aB.Add(aW, edgeOn(aFace, new Geom_Circle(gp_Ax2(), 1.0), new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), a, aV0,
                      aVA));
    aB.Add(aW, edgeOn(aFace, meridian(aToA), new Geom2d_Line(gp_Pnt2d(a, 0), gp_Dir2d(0, 1)), 0.5 * M_PI, aVA, aPole));
    aB.Add(aW, edgeOn(aFace, meridian(gp::DX()), new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(0, 1)), 0.5 * M_PI, aV0,
                      aPole)
                 .Reversed());
    aB.Add(aFace, aW);
    expectClosed(aFace, 0.5 * a * M_PI);
  }

  // S(u, v) = (u (1 - v) + v, v, 0); the sides u = 0 and u = 2 are the
  // lines to the apex, parameterised by v.
  TColgp_Array2OfPnt aPoles(1, 2, 1, 2);
  aPoles(1, 1) = gp_Pnt(0, 0, 0), aPoles(2, 1) = gp_Pnt(2, 0, 0), aPoles(1, 2) = aPoles(2, 2) = gp_Pnt(1, 1, 0);
  TColStd_Array1OfReal    aUKnots(1, 2), aVKnots(1, 2);
  TColStd_Array1OfInteger aMults(1, 2);
  aUKnots(1) = aVKnots(1) = 0.0, aUKnots(2) = 2.0, aVKnots(2) = 1.0, aMults(1) = aMults(2) = 2;
  TopoDS_Face aFace;
  aB.MakeFace(aFace, new Geom_BSplineSurface(aPoles, aUKnots, aVKnots, aMults, aMults, 1, 1), 1.0e-7);
  const TopoDS_Vertex aV0 = vertexAt(gp_Pnt(0, 0, 0)), aV1 = vertexAt(gp_Pnt(2, 0, 0)),
                      anApex = vertexAt(gp_Pnt(1, 1, 0));
  // The sides by v: the segments from their foot to the apex over [0, 1].
  const auto side = [](const gp_Pnt& theFoot) {
    TColgp_Array1OfPnt aSegment(1, 2);
    aSegment(1) = theFoot, aSegment(2) = gp_Pnt(1, 1, 0);
    TColStd_Array1OfReal    aKnots(1, 2);
    TColStd_Array1OfInteger aM(1, 2);
    aKnots(1) = 0.0, aKnots(2) = 1.0, aM(1) = aM(2) = 2;
    return Handle(Geom_Curve)(new Geom_BSplineCurve(aSegment, aKnots, aM, 1));
  };
  TopoDS_Wire aW;
  aB.MakeWire(aW);
  aB.Add(aW, edgeOn(aFace, new Geom_Line(gp::Origin(), gp::DX()), new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)),
                    2.0, aV0, aV1));
  aB.Add(aW, edgeOn(aFace, side(gp_Pnt(2, 0, 0)), new Geom2d_Line(gp_Pnt2d(2, 0), gp_Dir2d(0, 1)), 1.0, aV1, anApex));
  aB.Add(aW, edgeOn(aFace, side(gp::Origin()), new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(0, 1)), 1.0, aV0, anApex)
               .Reversed());
  aB.Add(aFace, aW);
  expectClosed(aFace, 2.0);
}

namespace
{
// A face whose loop joins a circle's arc to a line at a vertex lying 0.005
// beside the arc's end (off the circle, across its tangent), within the
// vertex's tolerance 0.006; the line's curves start at the vertex, so its
// parameter curve starts 0.005 from the arc's end.  On the plane z = 0:
// the quarter of the unit circle from (1, 0) to (0, 1), the line from the
// vertex (0, 1.005) to the origin, the line back to (1, 0).  On the
// cylinder of radius 1 about z: the same quarter at z = 0 (v = 0), the
// line up from the vertex (0, 1, 0.005) at u = pi / 2 to z = 1, the
// quarter back at z = 1, the line down at u = 0.
struct CircleBesideLine
{
  TopoDS_Face   myFace;
  TopoDS_Edge   myArc, myLine;
  TopoDS_Vertex myV;
  gp_Pnt        myArcEnd, myLineEnd;
  gp_Pnt2d      myArcEndUV;
  explicit CircleBesideLine(const bool isCylinder)
  {
    BRep_Builder aB;
    const double q = 0.5 * M_PI, d = 0.005;
    if (isCylinder)
      aB.MakeFace(myFace, new Geom_CylindricalSurface(gp_Ax3(), 1.0), 1.0e-7);
    else
      aB.MakeFace(myFace, new Geom_Plane(gp_Ax3()), 1.0e-7);
    const auto vertexAt = [&](const gp_Pnt& theP, const double theTol) {
      TopoDS_Vertex aV;
      aB.MakeVertex(aV, theP, theTol);
      return aV;
    };
    const auto edgeOn = [&](const Handle(Geom_Curve)& theC, const Handle(Geom2d_Curve)& thePC, const double theL,
                            const TopoDS_Vertex& theV1, const TopoDS_Vertex& theV2) {
      TopoDS_Edge anE;
      aB.MakeEdge(anE, theC, 1.0e-7);
      aB.UpdateEdge(anE, thePC, myFace, 1.0e-7);
      aB.Range(anE, 0.0, theL);
      aB.Add(anE, theV1.Oriented(TopAbs_FORWARD));
      aB.Add(anE, theV2.Oriented(TopAbs_REVERSED));
      return anE;
    };
    myArcEnd   = gp_Pnt(0, 1, 0);
    myArcEndUV = isCylinder ? gp_Pnt2d(q, 0) : gp_Pnt2d(0, 1);
    const TopoDS_Vertex aV0 = vertexAt(gp_Pnt(1, 0, 0), 1.0e-7);
    myV = vertexAt(isCylinder ? gp_Pnt(0, 1, d) : gp_Pnt(0, 1 + d, 0), 0.006);
    myArc = edgeOn(new Geom_Circle(gp_Ax2(), 1.0),
                   isCylinder ? Handle(Geom2d_Curve)(new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)))
                              : Handle(Geom2d_Curve)(new Geom2d_Circle(gp_Ax2d(), 1.0)),
                   q, aV0, myV);
    TopoDS_Wire aW;
    aB.MakeWire(aW);
    aB.Add(aW, myArc);
    if (isCylinder)
    {
      myLineEnd               = gp_Pnt(0, 1, 1);
      const TopoDS_Vertex aV2 = vertexAt(myLineEnd, 1.0e-7), aV3 = vertexAt(gp_Pnt(1, 0, 1), 1.0e-7);
      myLine = edgeOn(new Geom_Line(gp_Pnt(0, 1, d), gp::DZ()), new Geom2d_Line(gp_Pnt2d(q, d), gp_Dir2d(0, 1)), 1 - d,
                      myV, aV2);
      aB.Add(aW, myLine);
      aB.Add(aW, edgeOn(new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 1), gp::DZ()), 1.0),
                        new Geom2d_Line(gp_Pnt2d(0, 1), gp_Dir2d(1, 0)), q, aV3, aV2)
                   .Reversed());
      aB.Add(aW, edgeOn(new Geom_Line(gp_Pnt(1, 0, 0), gp::DZ()), new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(0, 1)), 1.0,
                        aV0, aV3)
                   .Reversed());
    }
    else
    {
      myLineEnd               = gp::Origin();
      const TopoDS_Vertex aV2 = vertexAt(myLineEnd, 1.0e-7);
      myLine = edgeOn(new Geom_Line(gp_Pnt(0, 1 + d, 0), -gp::DY()), new Geom2d_Line(gp_Pnt2d(0, 1 + d), gp_Dir2d(0, -1)),
                      1 + d, myV, aV2);
      aB.Add(aW, myLine);
      aB.Add(aW, edgeOn(new Geom_Line(gp::Origin(), gp::DX()), new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 1.0,
                        aV2, aV0));
    }
    aB.Add(myFace, aW);
  }
};
} // namespace

// A circle cannot be bent: the vertex 0.005 beside its end goes there (its
// tolerance growing by the move), the line's 3D curve then starts there
// and stays the straight segment to its other end, and its parameter curve
// starts at the arc's end, the loop closed.  Through ValidateShape the
// face comes out valid, without a warning, its edges' tolerances what
// their curves need, the loop's area that of the quarter disc (pi / 4) on
// the plane, of the rectangle [0, pi / 2] x [0, 1] on the cylinder.
TEST(ShapeProcess_ValidateShape, PutsTheVertexBesideACirclesEndThereAndTheLineFollows)
{
  for (const bool isCylinder : {false, true})
  {
    SCOPED_TRACE(isCylinder ? "cylinder" : "plane");
    {
      const CircleBesideLine aCase(isCylinder);
      ASSERT_EQ(measure(aCase.myFace).Failing(), unsigned(Validity::ParameterGaps)) << measure(aCase.myFace).Line();
      Standard_Real aF = 0.0, aL = 0.0;
      const Handle(Geom_Curve) anArc = BRep_Tool::Curve(aCase.myArc, aF, aL);
      ShapeFix_Wire aFix(TopoDS::Wire(TopoDS_Iterator(aCase.myFace).Value()), aCase.myFace, 1.0e-7);
      aFix.SetMaxTolerance(0.1);
      EXPECT_TRUE(aFix.FixGaps2d());
      EXPECT_EQ(aFix.NbGaps2d(), 1);
      EXPECT_EQ(aFix.NbOpen2d(), 0);
      EXPECT_LT(BRep_Tool::Pnt(aCase.myV).Distance(aCase.myArcEnd), 1e-12);
      EXPECT_NEAR(BRep_Tool::Tolerance(aCase.myV), 0.006 + 0.005, 1e-9);
      // The circle as it was; the line from the arc's end, straight.
      EXPECT_EQ(BRep_Tool::Curve(aCase.myArc, aF, aL), anArc);
      const Handle(Geom_Curve) aLine = BRep_Tool::Curve(aCase.myLine, aF, aL);
      EXPECT_LT(aLine->Value(aF).Distance(aCase.myArcEnd), 1e-12);
      EXPECT_LT(aLine->Value(aL).Distance(aCase.myLineEnd), 1e-12);
      for (int k = 1; k < 8; ++k)
        EXPECT_LT(aLine->Value(aF + (aL - aF) * k / 8.0)
                    .Distance(gp_Pnt(aCase.myArcEnd.XYZ() + (aCase.myLineEnd.XYZ() - aCase.myArcEnd.XYZ()) * (k / 8.0))),
                  1e-12);
      // The parameter curves meet at the foot, the arc's end.
      Standard_Real              aPF = 0.0, aPL = 0.0;
      const Handle(Geom2d_Curve) anArcPC = BRep_Tool::CurveOnSurface(aCase.myArc, aCase.myFace, aPF, aPL);
      EXPECT_LT(anArcPC->Value(aPL).Distance(aCase.myArcEndUV), 1e-12);
      const Handle(Geom2d_Curve) aLinePC = BRep_Tool::CurveOnSurface(aCase.myLine, aCase.myFace, aPF, aPL);
      EXPECT_LT(aLinePC->Value(aPF).Distance(aCase.myArcEndUV), 1e-12);
      EXPECT_LT(Validity::Deviation(aCase.myLine, aCase.myFace), 1e-12);
    }
    const CircleBesideLine aCase(isCylinder);
    std::vector<std::string> aKeys;
    validate(aCase.myFace, aKeys);
    EXPECT_EQ(measure(aCase.myFace).Failing(), 0u) << measure(aCase.myFace).Line();
    EXPECT_TRUE(aKeys.empty()) << aKeys.front();
    EXPECT_LT(BRep_Tool::Pnt(aCase.myV).Distance(aCase.myArcEnd), 1e-12);
    for (TopExp_Explorer anE(aCase.myFace, TopAbs_EDGE); anE.More(); anE.Next())
      EXPECT_LE(BRep_Tool::Tolerance(TopoDS::Edge(anE.Current())), 1.0e-5);
    const std::vector<Validity::Loop> aLoops = Validity::MeasureLoops(aCase.myFace);
    ASSERT_EQ(aLoops.size(), 1u);
    EXPECT_TRUE(aLoops[0].closed);
    EXPECT_NEAR(aLoops[0].area, isCylinder ? 0.5 * M_PI : 0.25 * M_PI, 1e-9);
  }
}

// The patch [0, pi / 2] x [0, pi / 4] of the unit sphere (longitude u,
// latitude v): the equator's arc, the meridian up at u = pi / 2, the
// parallel back at v = pi / 4, the meridian down at u = 0.  The meridian
// at pi / 2 has for parameter curve its other image on the surface past
// the pole, u = 3 pi / 2, v from pi down to 3 pi / 4 (S(u + pi, pi - v) =
// S(u, v)): on its 3D curve at every point, yet pi across in u (whole
// periods do not bring it nearer) from its neighbours' ends at both its
// joints.  Bent onto the feet of its vertices it would leave its 3D curve
// by far more than the maximal tolerance, and the joint fixer leaves both
// joints open; the wire's parameter curves made again from its 3D curves
// close them.  The face comes out valid, the meridian's curve at
// u = pi / 2 within the latitudes [0, pi / 4], the loop the patch's
// rectangle (area pi^2 / 8).
TEST(ShapeProcess_ValidateShape, MakesTheParameterCurvesAgainWhereTheJointFixerLeavesTheLoopOpen)
{
  BRep_Builder aB;
  TopoDS_Face  aFace;
  aB.MakeFace(aFace, new Geom_SphericalSurface(gp_Ax3(), 1.0), 1.0e-7);
  const double c = std::sqrt(0.5), q = 0.25 * M_PI, h = 0.5 * M_PI;
  const auto   vertexAt = [&](const gp_Pnt& theP) {
    TopoDS_Vertex aV;
    aB.MakeVertex(aV, theP, 1.0e-7);
    return aV;
  };
  const auto edgeOn = [&](const Handle(Geom_Curve)& theC, const Handle(Geom2d_Curve)& thePC, const double theL,
                          const TopoDS_Vertex& theV1, const TopoDS_Vertex& theV2) {
    TopoDS_Edge anE;
    aB.MakeEdge(anE, theC, 1.0e-7);
    aB.UpdateEdge(anE, thePC, aFace, 1.0e-7);
    aB.Range(anE, 0.0, theL);
    aB.Add(anE, theV1.Oriented(TopAbs_FORWARD));
    aB.Add(anE, theV2.Oriented(TopAbs_REVERSED));
    return anE;
  };
  const TopoDS_Vertex aV0 = vertexAt(gp_Pnt(1, 0, 0)), aV1 = vertexAt(gp_Pnt(0, 1, 0)), aV2 = vertexAt(gp_Pnt(0, c, c)),
                      aV3 = vertexAt(gp_Pnt(c, 0, c));
  // The meridian at pi / 2: cos t (0, 1, 0) + sin t (0, 0, 1).
  const TopoDS_Edge aMeridian =
    edgeOn(new Geom_Circle(gp_Ax2(gp::Origin(), gp::DX(), gp::DY()), 1.0),
           new Geom2d_Line(gp_Pnt2d(3 * h, M_PI), gp_Dir2d(0, -1)), q, aV1, aV2);
  TopoDS_Wire aW;
  aB.MakeWire(aW);
  aB.Add(aW, edgeOn(new Geom_Circle(gp_Ax2(), 1.0), new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), h, aV0, aV1));
  aB.Add(aW, aMeridian);
  aB.Add(aW, edgeOn(new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, c), gp::DZ()), c),
                    new Geom2d_Line(gp_Pnt2d(0, q), gp_Dir2d(1, 0)), h, aV3, aV2)
               .Reversed());
  // The meridian at 0: cos t (1, 0, 0) + sin t (0, 0, 1).
  aB.Add(aW, edgeOn(new Geom_Circle(gp_Ax2(gp::Origin(), -gp::DY(), gp::DX()), 1.0),
                    new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(0, 1)), q, aV0, aV3)
               .Reversed());
  aB.Add(aFace, aW);
  ASSERT_LT(Validity::Deviation(aMeridian, aFace, 2001), 1e-12);
  ASSERT_TRUE(measure(aFace).Failing() & Validity::ParameterGaps) << measure(aFace).Line();
  {
    ShapeFix_Wire aFix(aW, aFace, 1.0e-7);
    aFix.SetMaxTolerance(0.1);
    aFix.FixGaps2d();
    ASSERT_EQ(aFix.NbOpen2d(), 2);
  }

  std::vector<std::string> aKeys;
  validate(aFace, aKeys);
  EXPECT_EQ(measure(aFace).Failing(), 0u) << measure(aFace).Line();
  EXPECT_TRUE(aKeys.empty()) << aKeys.front();
  Standard_Real              aF = 0.0, aL = 0.0;
  const Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(aMeridian, aFace, aF, aL);
  for (int k = 0; k <= 16; ++k)
  {
    const gp_Pnt2d aUV = aPC->Value(aF + (aL - aF) * k / 16.0);
    EXPECT_NEAR(aUV.X(), h, 1e-6) << k;
    EXPECT_NEAR(aUV.Y(), q * k / 16.0, 1e-6) << k;
  }
  const std::vector<Validity::Loop> aLoops = Validity::MeasureLoops(aFace);
  ASSERT_EQ(aLoops.size(), 1u);
  EXPECT_TRUE(aLoops[0].closed);
  EXPECT_NEAR(aLoops[0].area, M_PI * M_PI / 8.0, 1e-6);
  EXPECT_EQ(measure(aFace).degenerated, 0);
}
