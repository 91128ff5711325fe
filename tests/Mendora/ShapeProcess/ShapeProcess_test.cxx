// Shape processing: the resource text, the sequence runner and the
// operators on small faces.
#include "../MendoraLoopMeasures.hxx"
#include "../MendoraShapeChecks.hxx"
#include "../MendoraTestShapes.hxx"

#include <Geom2d_Line.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <ShapeProcess.hxx>
#include <ShapeProcess_Context.hxx>
#include <ShapeExtend_WireData.hxx>
#include <TopExp.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Shell.hxx>
#include <gp_Ax3.hxx>

#include <map>

using namespace MendoraTestShapes;

namespace
{
// The square [0, 1]^2 of the plane z = 0, its four edges each with vertices
// of their own: the start of side i + 1 lies theGaps[i] away from the end
// of side i, along the side (the last gap is the joint back to side 1).
TopoDS_Face squareWithGaps(const std::array<Standard_Real, 4>& theGaps)
{
  const gp_Pnt2d aCorner[4] = {gp_Pnt2d(0, 0), gp_Pnt2d(1, 0), gp_Pnt2d(1, 1), gp_Pnt2d(0, 1)};
  BRep_Builder   aB;
  TopoDS_Wire    aWire;
  aB.MakeWire(aWire);
  for (int i = 0; i < 4; ++i)
  {
    const gp_Pnt2d aFrom = aCorner[i], aTo = aCorner[(i + 1) % 4];
    const gp_Vec2d aDir(aFrom, aTo);
    const gp_Pnt2d aStart = aFrom.Translated(aDir * theGaps[(i + 3) % 4]);
    aB.Add(aWire, edge(vertex(aStart.X(), aStart.Y()), vertex(aTo.X(), aTo.Y())));
  }
  TopoDS_Face aFace = planeFace();
  aB.Add(aFace, aWire);
  return aFace;
}

Handle(ShapeProcess_Context) context(const TopoDS_Shape& theShape, const std::string& theText)
{
  Handle(ShapeProcess_Context) aContext = new ShapeProcess_Context();
  aContext->LoadResourceText(theText);
  aContext->SetShape(theShape);
  aContext->SetPrecision(1.0e-7);
  aContext->SetMaxTolerance(0.01);
  return aContext;
}

std::vector<std::string> warningKeys(const Handle(ShapeProcess_Context)& theContext)
{
  std::vector<std::string> aKeys;
  for (const ShapeProcess_Context::Warning& aWarning : theContext->Warnings())
    aKeys.emplace_back(aWarning.Message.Key().ToCString());
  return aKeys;
}
} // namespace

TEST(ShapeProcess_Context, ReadsKeysValuesAndParameters)
{
  ShapeProcess_Context aContext;
  aContext.SetPrecision(1.0e-6);
  aContext.SetMaxTolerance(0.5);
  aContext.LoadResourceText("! a comment : not a key\n"
                            "  # another : neither\n"
                            "\n"
                            "S.exec.op :  A B  \n"
                            "S.A.x : 2.5\n"
                            "S.A.x : 3.5\n"
                            "no colon here\n"
                            "S.A.p : Precision\n"
                            "S.A.m : MaxTolerance\n"
                            "S.A.bad : 1.5mm\n"
                            "S.A.empty :\n");
  EXPECT_FALSE(aContext.IsKey("! a comment"));
  EXPECT_FALSE(aContext.IsKey("# another"));
  EXPECT_FALSE(aContext.IsKey("no colon here"));
  EXPECT_EQ(aContext.StringVal("S.exec.op"), "A B");
  EXPECT_TRUE(aContext.IsKey("S.A.empty"));
  EXPECT_EQ(aContext.StringVal("S.A.empty"), "");
  // The later line wins; the two words name the run's values; anything else
  // and an absent key give the default.
  EXPECT_EQ(aContext.RealVal("S.A.x", 0.0), 3.5);
  EXPECT_EQ(aContext.RealVal("S.A.p", 0.0), 1.0e-6);
  EXPECT_EQ(aContext.RealVal("S.A.m", 0.0), 0.5);
  EXPECT_EQ(aContext.RealVal("S.A.bad", 7.0), 7.0);
  EXPECT_EQ(aContext.RealVal("S.A.empty", 7.0), 7.0);
  EXPECT_EQ(aContext.RealVal("S.A.none", 7.0), 7.0);

  EXPECT_FALSE(aContext.LoadResourceFile("/nonexistent/folder/IGES"));
  EXPECT_FALSE(aContext.IsKey("S.exec.op"));
}

TEST(ShapeProcess, ASequenceThatCannotRunLeavesTheShapeAsItIsWithAWarning)
{
  struct Case
  {
    const char* myText;
    const char* myKey; // null: runs
  };
  const Case aCases[] = {
    {"T.exec.op : FixWireConnected\n", "ShapeProcess_2"},
    {"S.exec.op : FixWireConnected NoSuchOperator\n", "ShapeProcess_3"},
    {"S.exec.op :\n", nullptr},
  };
  for (const Case& aCase : aCases)
  {
    const TopoDS_Face aFace = squareWithGaps({1.0e-3, 1.0e-3, 1.0e-3, 1.0e-3});
    const Handle(ShapeProcess_Context) aContext = context(aFace, aCase.myText);
    EXPECT_EQ(ShapeProcess::Perform(aContext, "S"), aCase.myKey == nullptr) << aCase.myText;
    const std::vector<std::string> aKeys = warningKeys(aContext);
    if (aCase.myKey == nullptr)
      EXPECT_TRUE(aKeys.empty()) << aCase.myText;
    else
    {
      ASSERT_EQ(aKeys.size(), 1u) << aCase.myText;
      EXPECT_EQ(aKeys[0], aCase.myKey);
      EXPECT_TRUE(aContext->Warnings()[0].Shape.IsSame(aFace));
    }
    // No operator ran, not even the known one before the unknown.
    EXPECT_EQ(MendoraShapeChecks::Measure(aFace).sharedJoints, 0) << aCase.myText;
  }
}

TEST(ShapeProcess, TheReadingOperatorsMakeAValidFaceAndReportAGapTooLarge)
{
  // Gaps of 1e-3 and 4e-3 within the tolerance 0.01, one of 0.2 above it.
  const TopoDS_Face aFace = squareWithGaps({1.0e-3, 4.0e-3, 0.2, 1.0e-3});
  const Handle(ShapeProcess_Context) aContext =
    context(aFace, "S.exec.op : FixEdges2d BuildCurves3d SameParameter FixWireConnected\n"
                   "S.FixWireConnected.Tolerance : MaxTolerance\n");
  ASSERT_TRUE(ShapeProcess::Perform(aContext, "S"));
  const MendoraShapeChecks::Figures aFig = MendoraShapeChecks::Measure(aFace);
  EXPECT_EQ(aFig.joints, 4);
  EXPECT_EQ(aFig.sharedJoints, 3);
  EXPECT_EQ(aFig.edgesWithCurve3d, 4);
  // The planar face's edges got their parameter curves, which agree.
  EXPECT_EQ(aFig.usesWithoutPCurve, 0);
  EXPECT_EQ(aFig.usesWithin, aFig.uses);
  ASSERT_EQ(warningKeys(aContext), std::vector<std::string>{"ShapeProcess_4"});
  EXPECT_TRUE(aContext->Warnings()[0].Shape.IsSame(aFace));

  // Each shared vertex covers the gap it closed: the end of side 2 moved
  // 4e-3 to the kept vertex at the corner (1, 1).
  Standard_Real aLargest = 0.0;
  for (TopExp_Explorer anE(aFace, TopAbs_VERTEX); anE.More(); anE.Next())
    aLargest = std::max(aLargest, BRep_Tool::Tolerance(TopoDS::Vertex(anE.Current())));
  EXPECT_GE(aLargest, 4.0e-3);
  EXPECT_LE(aLargest, 4.0e-3 + 1.0e-6);
}


TEST(ShapeProcess, TheOrientationOperatorTurnsAShellFaceWithItsLoopsAndKeepsTheShellClosed)
{
  const TopoDS_Shell aShell = MendoraLoopMeasures::cube(true);
  ASSERT_TRUE(MendoraLoopMeasures::usesEachEdgeOnceEachWay(aShell));
  ASSERT_EQ(MendoraLoopMeasures::nbMisorientedFaces(aShell), 1);

  const Handle(ShapeProcess_Context) aContext = context(aShell, "S.exec.op : FixFaceOrientation\n");
  ASSERT_TRUE(ShapeProcess::Perform(aContext, "S"));
  EXPECT_TRUE(warningKeys(aContext).empty());
  EXPECT_EQ(MendoraLoopMeasures::nbMisorientedFaces(aShell), 0);
  EXPECT_TRUE(MendoraLoopMeasures::usesEachEdgeOnceEachWay(aShell));
  // The turned face is forward again, in its place: the shell's faces all
  // forward, in the order they were given, each of area 1.
  int aNb = 0;
  for (TopoDS_Iterator aF(aShell); aF.More(); aF.Next(), ++aNb)
  {
    EXPECT_EQ(aF.Value().Orientation(), TopAbs_FORWARD) << "face " << aNb;
    const auto aLoops = MendoraLoopMeasures::faceLoops(TopoDS::Face(aF.Value()));
    ASSERT_EQ(aLoops.areas.size(), 1u);
    EXPECT_NEAR(aLoops.areas[0], 1.0, 1e-9);
    if (aNb == 1)
    {
      Handle(Geom_Plane) aPlane = Handle(Geom_Plane)::DownCast(BRep_Tool::Surface(TopoDS::Face(aF.Value())));
      ASSERT_FALSE(aPlane.IsNull());
      EXPECT_NEAR(aPlane->Location().Z(), 1.0, 1e-12);
    }
  }
  EXPECT_EQ(aNb, 6);

  // A valid cube is left as it is.
  const TopoDS_Shell aValid = MendoraLoopMeasures::cube(false);
  const Handle(ShapeProcess_Context) aContext2 = context(aValid, "S.exec.op : FixFaceOrientation\n");
  ASSERT_TRUE(ShapeProcess::Perform(aContext2, "S"));
  EXPECT_EQ(MendoraLoopMeasures::nbMisorientedFaces(aValid), 0);
  EXPECT_TRUE(warningKeys(aContext2).empty());
}

TEST(ShapeProcess, TheOrientationOperatorReversesAFreeFaceWireAndReportsAnUndecidableFace)
{
  // A free square face whose loop runs clockwise, and one holding two
  // disjoint loops.
  const TopoDS_Vertex aV[4] = {vertex(0, 0), vertex(0, 1), vertex(1, 1), vertex(1, 0)};
  BRep_Builder        aB;
  TopoDS_Wire         aW;
  aB.MakeWire(aW);
  for (int i = 0; i < 4; ++i)
    aB.Add(aW, edge(aV[i], aV[(i + 1) % 4]));
  TopoDS_Face aFace = planeFace();
  aB.Add(aFace, aW);
  TopoDS_Face aTwo = planeFace();
  for (const double x : {0.0, 3.0})
  {
    const TopoDS_Vertex aC[4] = {vertex(x, 0), vertex(x + 1, 0), vertex(x + 1, 1), vertex(x, 1)};
    TopoDS_Wire         aLoop;
    aB.MakeWire(aLoop);
    for (int i = 0; i < 4; ++i)
      aB.Add(aLoop, edge(aC[i], aC[(i + 1) % 4]));
    aB.Add(aTwo, aLoop);
  }
  TopoDS_Compound aBoth;
  aB.MakeCompound(aBoth);
  aB.Add(aBoth, aFace);
  aB.Add(aBoth, aTwo);

  const Handle(ShapeProcess_Context) aContext = context(aBoth, "S.exec.op : FixFaceOrientation\n");
  ASSERT_TRUE(ShapeProcess::Perform(aContext, "S"));
  const auto aLoops = MendoraLoopMeasures::faceLoops(aFace);
  ASSERT_EQ(aLoops.areas.size(), 1u);
  EXPECT_NEAR(aLoops.areas[0], 1.0, 1e-9);
  EXPECT_EQ(aFace.Orientation(), TopAbs_FORWARD);
  ASSERT_EQ(warningKeys(aContext), std::vector<std::string>{"ShapeProcess_9"});
  EXPECT_TRUE(aContext->Warnings()[0].Shape.IsSame(aTwo));
  const auto aTwoLoops = MendoraLoopMeasures::faceLoops(aTwo);
  ASSERT_EQ(aTwoLoops.areas.size(), 2u);
  EXPECT_NEAR(aTwoLoops.areas[0], 1.0, 1e-9);
  EXPECT_NEAR(aTwoLoops.areas[1], 1.0, 1e-9);
}

namespace
{
gp_Pnt2d pointOf(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace, const double theS)
{
  Standard_Real              aF = 0.0, aL = 0.0;
  const Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(theEdge, theFace, aF, aL);
  return aPC->Value(aF + (aL - aF) * theS);
}
} // namespace

// A band of a cylinder (periodic in u, bounds [0, 2pi]) of height 1: the
// bottom circle along v = 0 over [0, 2pi], the seam along u = 0 with one
// curve, and the top circle whose curve lies a period off, over [-2pi, 0],
// as a projection starting on the seam may place it.  The operator brings
// the top circle back within the bounds, so that the seam gets its second
// curve and the loop encloses the band, 2pi x 1, counter-clockwise.
// A loop crossing the end of the period, over u in [5, 7], which runs on
// from one period into the next, is left as it is.
TEST(ShapeProcess, TheOrientationOperatorBringsACurveAPeriodOffBackBesideItsSeam)
{
  const double aP = 2.0 * M_PI;
  BRep_Builder aB;
  TopoDS_Face  aBand;
  aB.MakeFace(aBand, new Geom_CylindricalSurface(gp_Ax3(), 2.0), 1.0e-7);
  TopoDS_Vertex aBottom, aTop;
  aB.MakeVertex(aBottom, gp_Pnt(2, 0, 0), 1.0e-7);
  aB.MakeVertex(aTop, gp_Pnt(2, 0, 1), 1.0e-7);
  const TopoDS_Edge aLow  = uvEdge(aBand, gp_Pnt2d(0, 0), gp_Dir2d(1, 0), aP, aBottom, aBottom);
  const TopoDS_Edge aSeam = uvEdge(aBand, gp_Pnt2d(0, 0), gp_Dir2d(0, 1), 1.0, aBottom, aTop);
  const TopoDS_Edge aHigh = uvEdge(aBand, gp_Pnt2d(-aP, 1), gp_Dir2d(1, 0), aP, aTop, aTop);
  TopoDS_Wire       aW;
  aB.MakeWire(aW);
  for (const TopoDS_Shape& anE : {TopoDS_Shape(aLow), TopoDS_Shape(aSeam), aHigh.Reversed(), aSeam.Reversed()})
    aB.Add(aW, anE);
  aB.Add(aBand, aW);

  // The patch [5, 7] x [0, 1], counter-clockwise.
  TopoDS_Face aPatch;
  aB.MakeFace(aPatch, new Geom_CylindricalSurface(gp_Ax3(), 2.0), 1.0e-7);
  const gp_Pnt2d aCorner[4] = {gp_Pnt2d(5, 0), gp_Pnt2d(7, 0), gp_Pnt2d(7, 1), gp_Pnt2d(5, 1)};
  TopoDS_Vertex  aV[4];
  for (int i = 0; i < 4; ++i)
    aB.MakeVertex(aV[i], gp_Pnt(2.0 * std::cos(aCorner[i].X()), 2.0 * std::sin(aCorner[i].X()), aCorner[i].Y()),
                  1.0e-7);
  TopoDS_Wire aPW;
  aB.MakeWire(aPW);
  std::vector<TopoDS_Edge> aSides;
  for (int i = 0; i < 4; ++i)
  {
    const gp_Vec2d aSide(aCorner[i], aCorner[(i + 1) % 4]);
    aSides.push_back(uvEdge(aPatch, aCorner[i], gp_Dir2d(aSide), aSide.Magnitude(), aV[i], aV[(i + 1) % 4]));
    aB.Add(aPW, aSides.back());
  }
  aB.Add(aPatch, aPW);

  TopoDS_Compound aBoth;
  aB.MakeCompound(aBoth);
  aB.Add(aBoth, aBand);
  aB.Add(aBoth, aPatch);
  const Handle(ShapeProcess_Context) aContext = context(aBoth, "S.exec.op : FixFaceOrientation\n");
  ASSERT_TRUE(ShapeProcess::Perform(aContext, "S"));
  EXPECT_TRUE(warningKeys(aContext).empty());

  EXPECT_NEAR(pointOf(aHigh, aBand, 0.0).X(), 0.0, 1e-12);
  EXPECT_NEAR(pointOf(aHigh, aBand, 1.0).X(), aP, 1e-12);
  ASSERT_TRUE(BRep_Tool::IsClosed(aSeam, aBand));
  // The seam's use going up runs along u = 2pi, the one coming down along 0.
  EXPECT_NEAR(pointOf(aSeam, aBand, 0.5).X(), aP, 1e-12);
  EXPECT_NEAR(pointOf(TopoDS::Edge(aSeam.Reversed()), aBand, 0.5).X(), 0.0, 1e-12);
  const auto aLoops = MendoraLoopMeasures::faceLoops(aBand);
  ASSERT_EQ(aLoops.areas.size(), 1u);
  EXPECT_NEAR(aLoops.areas[0], aP, 1e-9);

  for (int i = 0; i < 4; ++i)
  {
    EXPECT_NEAR(pointOf(aSides[i], aPatch, 0.0).Distance(aCorner[i]), 0.0, 1e-12) << "side " << i;
    EXPECT_NEAR(pointOf(aSides[i], aPatch, 1.0).Distance(aCorner[(i + 1) % 4]), 0.0, 1e-12) << "side " << i;
  }
  const auto aPatchLoops = MendoraLoopMeasures::faceLoops(aPatch);
  ASSERT_EQ(aPatchLoops.areas.size(), 1u);
  EXPECT_NEAR(aPatchLoops.areas[0], 2.0, 1e-9);
}
