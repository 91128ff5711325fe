// Faces read from IGES files have their loops the way the kernel expects
// them: the outer loop counter-clockwise in the parameter space of the face
// taken forward, the holes clockwise, every seam with its two parameter
// curves and every closing joint shared.  The files under
// tests/data/iges/healing are small hand-made ones that show each fault;
// the loop areas are measured by Green's formula on the parameter curves
// (MendoraLoopMeasures) and compared with the areas of the domains worked
// out by hand, the face areas with the closed forms of the surfaces.
#include "../../Mendora/MendoraLoopMeasures.hxx"
#include "../../Mendora/MendoraShapeChecks.hxx"
#include "IGESControl_TestTools.hxx"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <BRep_Builder.hxx>
#include <GProp_GProps.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <IGESControl_Controller.hxx>
#include <IGESControl_Reader.hxx>
#include <IGESControl_Writer.hxx>
#include <Interface_Check.hxx>
#include <ShapeFix_Face.hxx>
#include <ShapeProcess.hxx>
#include <ShapeProcess_Context.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <Transfer_TransientProcess.hxx>
#include <XSControl_WorkSession.hxx>
#include <gp_Ax2.hxx>

#include <gtest/gtest.h>

#include <dirent.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace
{
using MendoraLoopMeasures::faceLoops;

const std::string THE_DIR = QVR_TEST_DATA_DIR "/iges/healing/";

struct Read
{
  TopoDS_Shape                      shape;
  Handle(Transfer_TransientProcess) process;
};

Read readFile(const std::string& theFile)
{
  IGESControl_Controller::Init();
  IGESControl_Reader aReader;
  Read               aRead;
  if (aReader.ReadFile(theFile.c_str()) != IFSelect_RetDone)
    return aRead;
  aReader.TransferRoots();
  aRead.shape   = aReader.OneShape();
  aRead.process = aReader.WS()->MapReader();
  return aRead;
}

std::vector<std::string> warningKeys(const Read& theRead)
{
  std::vector<std::string> aKeys;
  for (int i = 1; i <= theRead.process->NbMapped(); ++i)
  {
    const Handle(Interface_Check) aCheck = theRead.process->Check(theRead.process->Mapped(i));
    if (!aCheck.IsNull())
      for (int k = 1; k <= aCheck->NbWarnings(); ++k)
        aKeys.emplace_back(aCheck->CWarning(k, Standard_False));
  }
  return aKeys;
}

std::vector<TopoDS_Face> facesOf(const TopoDS_Shape& theShape)
{
  std::vector<TopoDS_Face> aFaces;
  for (TopExp_Explorer anExp(theShape, TopAbs_FACE); anExp.More(); anExp.Next())
    aFaces.push_back(TopoDS::Face(anExp.Current()));
  return aFaces;
}

double faceArea(const TopoDS_Shape& theFace)
{
  GProp_GProps aProps;
  BRepGProp::SurfaceProperties(theFace, aProps);
  return aProps.Mass();
}

// The files of the healing directory whose names start with orient_,
// seam_ or joint_.
std::vector<std::string> healingFiles()
{
  std::vector<std::string> aNames;
  if (DIR* aDir = ::opendir(THE_DIR.c_str()))
  {
    while (const dirent* anEntry = ::readdir(aDir))
    {
      const std::string aName = anEntry->d_name;
      if (aName.rfind("orient_", 0) == 0 || aName.rfind("seam_", 0) == 0 || aName.rfind("joint_", 0) == 0)
        aNames.push_back(aName);
    }
    ::closedir(aDir);
  }
  return aNames;
}
} // namespace

TEST(IGESControl_ReadOrientation, EveryHealingFileGivesOrientedLoopsAndSharedJoints)
{
  const std::vector<std::string> aNames = healingFiles();
  EXPECT_GE(aNames.size(), 4u);
  for (const std::string& aName : aNames)
  {
    const Read aRead = readFile(THE_DIR + aName);
    ASSERT_FALSE(aRead.shape.IsNull()) << aName;
    const std::vector<TopoDS_Face> aFaces = facesOf(aRead.shape);
    ASSERT_FALSE(aFaces.empty()) << aName;
    EXPECT_EQ(MendoraLoopMeasures::nbMisorientedFaces(aRead.shape), 0) << aName;
    EXPECT_EQ(MendoraLoopMeasures::nbUnsharedClosingJoints(aRead.shape), 0) << aName;
    const MendoraShapeChecks::Figures aFig = MendoraShapeChecks::Measure(aRead.shape);
    EXPECT_TRUE(aFig.Valid()) << aName << ": " << aFig.Line();
    for (const std::string& aKey : warningKeys(aRead))
      EXPECT_NE(aKey, "ShapeProcess_9") << aName;
  }
}

TEST(IGESControl_ReadOrientation, TrimmedSheetsGetTheirLoopsTurned)
{
  // The sheet is 10 x 10 over the unit parameter square; the outer loop
  // bounds [0.1, 0.9]^2, the hole [0.4, 0.6]^2.
  struct Case
  {
    const char*         file;
    std::vector<double> areas; // of the loops in the parameter plane
    double              faceArea;
  };
  const Case aCases[] = {{"orient_clockwise_outer.igs", {0.64}, 64.0},
                         {"orient_hole_same_way.igs", {0.64, -0.04}, 60.0}};
  for (const Case& aCase : aCases)
  {
    const Read                     aRead  = readFile(THE_DIR + aCase.file);
    const std::vector<TopoDS_Face> aFaces = facesOf(aRead.shape);
    ASSERT_EQ(aFaces.size(), 1u) << aCase.file;
    const auto aLoops = faceLoops(aFaces[0]);
    ASSERT_EQ(aLoops.areas.size(), aCase.areas.size()) << aCase.file;
    for (std::size_t i = 0; i < aCase.areas.size(); ++i)
      EXPECT_NEAR(aLoops.areas[i], aCase.areas[i], 1e-9) << aCase.file << " loop " << i;
    EXPECT_NEAR(faceArea(aFaces[0]), aCase.faceArea, 1e-6) << aCase.file;
  }
}

TEST(IGESControl_ReadOrientation, ATorusFaceUsingEachEdgeTwiceCoversTheWholeTorus)
{
  // The torus of radii 10 and 3, closed in both directions over [0, 4]^2:
  // its area is 4 pi^2 R r.
  const Read                     aRead  = readFile(THE_DIR + "seam_torus.igs");
  const std::vector<TopoDS_Face> aFaces = facesOf(aRead.shape);
  ASSERT_EQ(aFaces.size(), 1u);
  int aNbSeams = 0;
  for (TopExp_Explorer anE(aFaces[0], TopAbs_EDGE); anE.More(); anE.Next())
    if (BRep_Tool::IsClosed(TopoDS::Edge(anE.Current()), aFaces[0]))
      ++aNbSeams;
  EXPECT_EQ(aNbSeams, 4); // two edges, each met twice
  const auto aLoops = faceLoops(aFaces[0]);
  ASSERT_EQ(aLoops.areas.size(), 1u);
  EXPECT_NEAR(aLoops.areas[0], 16.0, 1e-9);
  // The surface over that square, integrated directly, is the whole torus.
  const Handle(Geom_Surface) aSurf = BRep_Tool::Surface(aFaces[0]);
  const double aX[4] = {0.1834346424956498, 0.5255324099163290, 0.7966664774136267, 0.9602898564975363};
  const double aW[4] = {0.3626837833783620, 0.3137066458778873, 0.2223810344533745, 0.1012285362903763};
  const int    aPieces = 32;
  const double aH      = 4.0 / aPieces;
  double       anArea  = 0.0;
  for (int i = 0; i < aPieces * 8; ++i)
    for (int j = 0; j < aPieces * 8; ++j)
    {
      const double u = (i / 8 + 0.5) * aH + (i % 8 < 4 ? -aX[i % 4] : aX[i % 4]) * 0.5 * aH;
      const double v = (j / 8 + 0.5) * aH + (j % 8 < 4 ? -aX[j % 4] : aX[j % 4]) * 0.5 * aH;
      gp_Pnt       aP;
      gp_Vec       aDU, aDV;
      aSurf->D1(u, v, aP, aDU, aDV);
      anArea += aW[i % 4] * aW[j % 4] * 0.25 * aH * aH * aDU.Crossed(aDV).Magnitude();
    }
  EXPECT_NEAR(anArea, 4.0 * M_PI * M_PI * 10.0 * 3.0, 1e-6);
}

TEST(IGESControl_ReadOrientation, AClosedShellWrittenAsBRepKeepsEachEdgeOnceEachWay)
{
  // The cube whose top face is given turned (its loop clockwise on the face
  // taken forward, the face reversed in the shell), written in B-rep mode:
  // read back, the face comes forward with its loop counter-clockwise and
  // the shell still uses each edge once each way.
  IGESControlTest::TempFile aFile("turned_cube");
  {
    IGESControl_Writer aWriter("MM", 1);
    ASSERT_TRUE(aWriter.AddShape(MendoraLoopMeasures::cube(true)));
    ASSERT_TRUE(aWriter.Write(aFile.Name()));
  }
  const Read aRead = readFile(aFile.Name());
  ASSERT_FALSE(aRead.shape.IsNull());
  int aNbShells = 0;
  for (TopExp_Explorer aS(aRead.shape, TopAbs_SHELL); aS.More(); aS.Next(), ++aNbShells)
  {
    EXPECT_TRUE(MendoraLoopMeasures::usesEachEdgeOnceEachWay(aS.Current()));
    EXPECT_EQ(MendoraLoopMeasures::nbMisorientedFaces(aS.Current()), 0);
    int aNbFaces = 0;
    for (TopExp_Explorer aF(aS.Current(), TopAbs_FACE); aF.More(); aF.Next(), ++aNbFaces)
      EXPECT_NEAR(faceLoops(TopoDS::Face(aF.Current())).areas.at(0), 1.0, 1e-9);
    EXPECT_EQ(aNbFaces, 6);
  }
  EXPECT_EQ(aNbShells, 1);
  for (const std::string& aKey : warningKeys(aRead))
    EXPECT_NE(aKey, "ShapeProcess_9");
}

// A measure of files kept outside the project: run by hand with
// QVR_MEASURE_IGES_DIR naming their directory and
// --gtest_also_run_disabled_tests.  Prints, per file, the faces whose outer
// loop has a negative area, those with a hole running the outer loop's way,
// the closing joints not shared, the faces reported undecidable and the
// time of reading and translating.
TEST(IGESControl_ReadOrientation, DISABLED_MeasureFilesOfADirectory)
{
  const char* aDirName = std::getenv("QVR_MEASURE_IGES_DIR");
  ASSERT_NE(aDirName, nullptr);
  std::vector<std::string> aNames;
  if (DIR* aDir = ::opendir(aDirName))
  {
    while (const dirent* anEntry = ::readdir(aDir))
    {
      const std::string aName = anEntry->d_name;
      if (aName.size() > 4 && (aName.find(".igs") != std::string::npos || aName.find(".iges") != std::string::npos))
        aNames.push_back(aName);
    }
    ::closedir(aDir);
  }
  for (const std::string& aName : aNames)
  {
    const auto aStart = std::chrono::steady_clock::now();
    const Read aRead  = readFile(std::string(aDirName) + "/" + aName);
    const double aSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - aStart).count();
    TopTools_IndexedMapOfShape aFaces;
    for (TopExp_Explorer anExp(aRead.shape, TopAbs_FACE); anExp.More(); anExp.Next())
      aFaces.Add(anExp.Current());
    int aNbNegative = 0, aNbWrongHole = 0, aNbNoLoop = 0;
    for (int i = 1; i <= aFaces.Extent(); ++i)
    {
      const auto aLoops = faceLoops(TopoDS::Face(aFaces.FindKey(i)));
      if (aLoops.outer < 0)
      {
        ++aNbNoLoop;
        continue;
      }
      if (!(aLoops.areas[static_cast<std::size_t>(aLoops.outer)] > 0.0))
        ++aNbNegative;
      for (std::size_t k = 0; k < aLoops.areas.size(); ++k)
        if (static_cast<int>(k) != aLoops.outer
            && !((aLoops.areas[k] > 0.0) != (aLoops.areas[static_cast<std::size_t>(aLoops.outer)] > 0.0)))
        {
          ++aNbWrongHole;
          break;
        }
    }
    int aNbUndecidable = 0;
    for (const std::string& aKey : warningKeys(aRead))
      aNbUndecidable += aKey == "ShapeProcess_9" ? 1 : 0;
    std::cout << aName << ": faces " << aFaces.Extent() << ", outer loop negative " << aNbNegative
              << ", hole the outer loop's way " << aNbWrongHole << ", no loop " << aNbNoLoop
              << ", closing joints not shared " << MendoraLoopMeasures::nbUnsharedClosingJoints(aRead.shape)
              << ", undecidable " << aNbUndecidable << ", read and translated in " << aSeconds << " s" << std::endl;
  }
}

namespace
{
std::vector<TopoDS_Shape> wiresOf(const TopoDS_Face& theFace)
{
  std::vector<TopoDS_Shape> aList;
  for (TopoDS_Iterator anIt(theFace); anIt.More(); anIt.Next())
    aList.push_back(anIt.Value());
  return aList;
}

// The unit square of the plane z = 0, counter-clockwise.
TopoDS_Wire unitSquare()
{
  const gp_Pnt aP[4] = {gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(1, 1, 0), gp_Pnt(0, 1, 0)};
  TopoDS_Vertex aV[4];
  BRep_Builder  aB;
  for (int i = 0; i < 4; ++i)
    aB.MakeVertex(aV[i], aP[i], 1.0e-7);
  TopoDS_Wire aWire;
  aB.MakeWire(aWire);
  for (int i = 0; i < 4; ++i)
  {
    const gp_Pnt& aA = aP[i];
    const gp_Pnt& aC = aP[(i + 1) % 4];
    aB.Add(aWire, BRepBuilderAPI_MakeEdge(new Geom_Line(aA, gp_Dir(gp_Vec(aA, aC))), aV[i], aV[(i + 1) % 4], 0.0,
                                          aA.Distance(aC))
                    .Edge());
  }
  return aWire;
}
} // namespace

TEST(IGESControl_ReadOrientation, NaturalFacesOfTheKernelComeOutOfTheFaceFixerUnchanged)
{
  // The sides of a prism of a square, a whole cylinder and a sphere (a half
  // circle turned about its diameter: a seam and two degenerated edges).
  std::vector<TopoDS_Shape> aShapes;
  aShapes.push_back(BRepPrimAPI_MakePrism(unitSquare(), gp_Vec(0, 0, 2)).Shape());
  const TopoDS_Edge aLine = BRepBuilderAPI_MakeEdge(new Geom_Line(gp_Pnt(5, 0, 0), gp_Dir(0, 0, 1)), 0.0, 8.0).Edge();
  aShapes.push_back(BRepPrimAPI_MakeRevol(aLine, gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1))).Shape());
  const Handle(Geom_Circle) aCircle = new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, -1, 0), gp_Dir(1, 0, 0)), 3.0);
  const TopoDS_Edge aHalf = BRepBuilderAPI_MakeEdge(aCircle, -M_PI / 2, M_PI / 2).Edge();
  aShapes.push_back(BRepPrimAPI_MakeRevol(aHalf, gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1))).Shape());

  int aNbFaces = 0;
  for (const TopoDS_Shape& aShape : aShapes)
    for (TopExp_Explorer anExp(aShape, TopAbs_FACE); anExp.More(); anExp.Next(), ++aNbFaces)
    {
      const TopoDS_Face aFace  = TopoDS::Face(anExp.Current());
      const auto        aLoops = faceLoops(aFace);
      ASSERT_FALSE(aLoops.areas.empty());
      EXPECT_TRUE(aLoops.Oriented());
      const auto    aBefore = wiresOf(aFace);
      ShapeFix_Face aFix(aFace);
      EXPECT_FALSE(aFix.Perform()) << "face " << aNbFaces;
      EXPECT_FALSE(aFix.Status(ShapeExtend_FAIL)) << aFix.Reason();
      const auto aAfter = wiresOf(aFace);
      ASSERT_EQ(aAfter.size(), aBefore.size());
      for (std::size_t i = 0; i < aAfter.size(); ++i)
        EXPECT_TRUE(aAfter[i].IsEqual(aBefore[i]));
    }
  EXPECT_EQ(aNbFaces, 6);
}

