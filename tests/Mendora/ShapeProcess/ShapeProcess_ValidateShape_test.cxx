// The operator that measures a shape, mends what fails and reports what it
// could not mend, on the cube's closed shell and on the unit square.
#include "../MendoraTestShapes.hxx"

#include <BRep_TEdge.hxx>
#include <ShapeAnalysis_ShapeValidity.hxx>
#include <ShapeProcess.hxx>
#include <ShapeProcess_Context.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include <gtest/gtest.h>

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
