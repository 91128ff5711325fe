// Faces read from IGES files are usable boundary representations: after
// ReadFile, TransferRoots and OneShape every wire of every face is a chain
// of edges sharing their vertices, every edge has a 3D curve, and the 3D
// and parameter curves of each edge agree within its tolerance.  The files
// are the sample files, files written here entity by entity (trimmed and
// bounded surfaces whose boundaries are given in parameter space only, in
// model space only or both, with small gaps between the pieces), and shapes
// written in faces and in B-rep mode.
#include "../../Mendora/MendoraShapeChecks.hxx"
#include "../BRepToIGES/BRepToIGES_TestShapes.hxx"
#include "IGESControl_TestTools.hxx"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepLib_MakeFace.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <gp_Pln.hxx>
#include <Geom_Line.hxx>
#include <IGESBasic_HArray1OfHArray1OfIGESEntity.hxx>
#include <IGESControl_Controller.hxx>
#include <IGESControl_Reader.hxx>
#include <IGESControl_Writer.hxx>
#include <IGESData_HArray1OfIGESEntity.hxx>
#include <IGESGeom_BSplineCurve.hxx>
#include <IGESGeom_BSplineSurface.hxx>
#include <IGESGeom_Boundary.hxx>
#include <IGESGeom_BoundedSurface.hxx>
#include <IGESGeom_CompositeCurve.hxx>
#include <IGESGeom_CurveOnSurface.hxx>
#include <IGESGeom_HArray1OfBoundary.hxx>
#include <IGESGeom_Line.hxx>
#include <IGESGeom_TrimmedSurface.hxx>
#include <Interface_Check.hxx>
#include <Interface_Static.hxx>
#include <TColStd_HArray1OfInteger.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColStd_HArray2OfReal.hxx>
#include <TColgp_HArray1OfXYZ.hxx>
#include <TColgp_HArray2OfXYZ.hxx>
#include <Transfer_TransientProcess.hxx>
#include <XSControl_WorkSession.hxx>
#include <gp_Ax1.hxx>

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

namespace
{
using IGESControlTest::StaticValue;
using IGESControlTest::TempFile;
using MendoraShapeChecks::Figures;

// ---- entities

// The sheet S(u, v), u and v in [0, 1]: a parabolic arch of span 10 and
// height 2 along x (z = 8u(1 - u)), swept 10 along y.  Its iso-curves
// v = const are parabolas (the rows of poles), u = const lines.
const gp_XYZ THE_SHEET[3][2] = {{gp_XYZ(0, 0, 0), gp_XYZ(0, 10, 0)},
                                {gp_XYZ(5, 0, 4), gp_XYZ(5, 10, 4)},
                                {gp_XYZ(10, 0, 0), gp_XYZ(10, 10, 0)}};

gp_XYZ sheet(const double theU, const double theV)
{
  const double aB[3] = {(1 - theU) * (1 - theU), 2 * theU * (1 - theU), theU * theU};
  gp_XYZ       aP;
  for (int i = 0; i < 3; ++i)
    aP += (THE_SHEET[i][0] * (1 - theV) + THE_SHEET[i][1] * theV) * aB[i];
  return aP;
}

Handle(IGESGeom_BSplineSurface) sheetSurface()
{
  Handle(TColStd_HArray1OfReal) aU = new TColStd_HArray1OfReal(-2, 3);
  Handle(TColStd_HArray1OfReal) aV = new TColStd_HArray1OfReal(-1, 2);
  for (int i = -2; i <= 3; ++i)
    aU->SetValue(i, i <= 0 ? 0.0 : 1.0);
  for (int i = -1; i <= 2; ++i)
    aV->SetValue(i, i <= 0 ? 0.0 : 1.0);
  Handle(TColStd_HArray2OfReal) aW = new TColStd_HArray2OfReal(0, 2, 0, 1, 1.0);
  Handle(TColgp_HArray2OfXYZ)   aP = new TColgp_HArray2OfXYZ(0, 2, 0, 1);
  for (int i = 0; i <= 2; ++i)
    for (int j = 0; j <= 1; ++j)
      aP->SetValue(i, j, THE_SHEET[i][j]);
  Handle(IGESGeom_BSplineSurface) aS = new IGESGeom_BSplineSurface;
  aS->Init(2, 1, 2, 1, false, false, true, false, false, aU, aV, aW, aP, 0, 1, 0, 1);
  return aS;
}

Handle(IGESData_IGESEntity) line(const gp_XYZ& theA, const gp_XYZ& theB)
{
  Handle(IGESGeom_Line) aLine = new IGESGeom_Line;
  aLine->Init(theA, theB);
  return aLine;
}

// A line of the parameter plane.
Handle(IGESData_IGESEntity) uvLine(const double theU1, const double theV1, const double theU2, const double theV2)
{
  return line(gp_XYZ(theU1, theV1, 0), gp_XYZ(theU2, theV2, 0));
}

// The iso-curve v = theV of the sheet, from u = 0 to 1 or back, over
// [0, theSpan].
Handle(IGESData_IGESEntity) arch(const double theV, const bool theBack, const double theSpan = 1.0)
{
  Handle(TColStd_HArray1OfReal) aK = new TColStd_HArray1OfReal(-2, 3);
  for (int i = -2; i <= 3; ++i)
    aK->SetValue(i, i <= 0 ? 0.0 : theSpan);
  Handle(TColStd_HArray1OfReal) aW = new TColStd_HArray1OfReal(0, 2, 1.0);
  Handle(TColgp_HArray1OfXYZ)   aP = new TColgp_HArray1OfXYZ(0, 2);
  for (int i = 0; i <= 2; ++i)
    aP->SetValue(theBack ? 2 - i : i, THE_SHEET[i][0] * (1 - theV) + THE_SHEET[i][1] * theV);
  Handle(IGESGeom_BSplineCurve) aC = new IGESGeom_BSplineCurve;
  aC->Init(2, 2, true, false, true, false, aK, aW, aP, 0, theSpan, gp_XYZ(0, -1, 0));
  return aC;
}

Handle(IGESData_IGESEntity) composite(const std::vector<Handle(IGESData_IGESEntity)>& theCurves)
{
  Handle(IGESData_HArray1OfIGESEntity) aList =
    new IGESData_HArray1OfIGESEntity(1, static_cast<int>(theCurves.size()));
  for (int i = 0; i < static_cast<int>(theCurves.size()); ++i)
    aList->SetValue(i + 1, theCurves[i]);
  Handle(IGESGeom_CompositeCurve) aC = new IGESGeom_CompositeCurve;
  aC->Init(aList);
  return aC;
}

// The four sides of the unit square of the parameter plane, counter-
// clockwise from (0, 0); theGap opens each joint by moving the start of
// the next side along it.
std::vector<Handle(IGESData_IGESEntity)> uvSquare(const double theGap)
{
  return {uvLine(0, 0, 1, 0), uvLine(1, theGap, 1, 1), uvLine(1 - theGap, 1, 0, 1), uvLine(0, 1 - theGap, 0, theGap)};
}

// The same sides in model space, the arches over theSpan.
std::vector<Handle(IGESData_IGESEntity)> modelSquare(const double theSpan)
{
  return {arch(0, false, theSpan), line(sheet(1, 0), sheet(1, 1)), arch(1, true, theSpan), line(sheet(0, 1), sheet(0, 0))};
}

enum class Given
{
  Only2d,
  Only3d,
  Both
};

// A trimmed surface (144) of the sheet bounded by a curve on surface (142).
Handle(IGESData_IGESEntity) trimmed(const Given theGiven, const double theGap, const double theSpan = 1.0)
{
  const Handle(IGESData_IGESEntity) aS  = sheetSurface();
  Handle(IGESData_IGESEntity)       aUV = theGiven == Given::Only3d ? nullptr : composite(uvSquare(theGap));
  Handle(IGESData_IGESEntity)       a3d = theGiven == Given::Only2d ? nullptr : composite(modelSquare(theSpan));
  Handle(IGESGeom_CurveOnSurface)   aCOS = new IGESGeom_CurveOnSurface;
  aCOS->Init(theGiven == Given::Only3d ? 1 : 2, aS, aUV, a3d, theGiven == Given::Only2d ? 1 : (theGiven == Given::Only3d ? 2 : 3));
  Handle(IGESGeom_TrimmedSurface) aT = new IGESGeom_TrimmedSurface;
  aT->Init(aS, 1, aCOS, nullptr);
  return aT;
}

// A bounded surface (143) of the sheet with one boundary (141): model
// curves only (type 0) or model and parameter curves (type 1).
Handle(IGESData_IGESEntity) bounded(const bool theWithParameterCurves, const double theGap)
{
  const Handle(IGESData_IGESEntity)                aS      = sheetSurface();
  const std::vector<Handle(IGESData_IGESEntity)>   aModel  = modelSquare(1.0);
  const std::vector<Handle(IGESData_IGESEntity)>   aParams = uvSquare(theGap);
  Handle(IGESData_HArray1OfIGESEntity)             aCurves = new IGESData_HArray1OfIGESEntity(1, 4);
  Handle(TColStd_HArray1OfInteger)                 aSenses = new TColStd_HArray1OfInteger(1, 4, 1);
  Handle(IGESBasic_HArray1OfHArray1OfIGESEntity)   aPCs    = new IGESBasic_HArray1OfHArray1OfIGESEntity(1, 4);
  for (int i = 1; i <= 4; ++i)
  {
    aCurves->SetValue(i, aModel[i - 1]);
    Handle(IGESData_HArray1OfIGESEntity) aOne;
    if (theWithParameterCurves)
    {
      aOne = new IGESData_HArray1OfIGESEntity(1, 1);
      aOne->SetValue(1, aParams[i - 1]);
    }
    aPCs->SetValue(i, aOne);
  }
  Handle(IGESGeom_Boundary) aB = new IGESGeom_Boundary;
  aB->Init(theWithParameterCurves ? 1 : 0, theWithParameterCurves ? 1 : 2, aS, aCurves, aSenses, aPCs);
  Handle(IGESGeom_HArray1OfBoundary) aList = new IGESGeom_HArray1OfBoundary(1, 1);
  aList->SetValue(1, aB);
  Handle(IGESGeom_BoundedSurface) aBS = new IGESGeom_BoundedSurface;
  aBS->Init(theWithParameterCurves ? 1 : 0, aS, aList);
  return aBS;
}

// Two trimmed surfaces of the sheet, u in [0, 1/2] and [1/2, 1], bounded in
// model space only, the side u = 1/2 of both being one line entity (the
// two faces meet along it, each with a small gap at its other corners).
std::vector<Handle(IGESData_IGESEntity)> twoHalves()
{
  const Handle(IGESData_IGESEntity) aS      = sheetSurface();
  const Handle(IGESData_IGESEntity) aMiddle = line(sheet(0.5, 0), sheet(0.5, 1));
  std::vector<Handle(IGESData_IGESEntity)> aFaces;
  for (int k = 0; k < 2; ++k)
  {
    const double u0 = 0.5 * k, u1 = u0 + 0.5;
    // The halves of the arches as lines would leave the surface: the sides
    // v = 0 and v = 1 run as polylines of the arch's points.
    std::vector<Handle(IGESData_IGESEntity)> aSides;
    const int aNb = 8;
    for (int i = 0; i < aNb; ++i)
      aSides.push_back(line(sheet(u0 + 0.5 * i / aNb, 0), sheet(u0 + 0.5 * (i + 1) / aNb, 0)));
    aSides.push_back(k == 0 ? aMiddle : line(sheet(u1, 0), sheet(u1, 1)));
    for (int i = aNb; i > 0; --i)
      aSides.push_back(line(sheet(u0 + 0.5 * i / aNb, 1), sheet(u0 + 0.5 * (i - 1) / aNb, 1)));
    aSides.push_back(k == 0 ? line(sheet(u0, 1), sheet(u0, 0)) : aMiddle);
    Handle(IGESGeom_CurveOnSurface) aCOS = new IGESGeom_CurveOnSurface;
    aCOS->Init(1, aS, nullptr, composite(aSides), 2);
    Handle(IGESGeom_TrimmedSurface) aT = new IGESGeom_TrimmedSurface;
    aT->Init(aS, 1, aCOS, nullptr);
    aFaces.push_back(aT);
  }
  return aFaces;
}

void writeEntities(const std::vector<Handle(IGESData_IGESEntity)>& theEntities, const char* theFile)
{
  IGESControl_Writer aWriter("MM", 0);
  for (const Handle(IGESData_IGESEntity)& anEnt : theEntities)
    ASSERT_TRUE(aWriter.AddEntity(anEnt));
  ASSERT_TRUE(aWriter.Write(theFile));
}

// A half cylinder of radius 5 and height 8 about the z axis.
TopoDS_Shape halfCylinder()
{
  const TopoDS_Edge anEdge =
    BRepBuilderAPI_MakeEdge(new Geom_Line(gp_Pnt(5, 0, 0), gp_Dir(0, 0, 1)), 0.0, 8.0).Edge();
  return BRepPrimAPI_MakeRevol(anEdge, gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), M_PI, Standard_False).Shape();
}

// A whole cylinder of radius 5 and height 8 (one face closed on its seam).
TopoDS_Shape fullCylinder()
{
  const TopoDS_Edge anEdge =
    BRepBuilderAPI_MakeEdge(new Geom_Line(gp_Pnt(5, 0, 0), gp_Dir(0, 0, 1)), 0.0, 8.0).Edge();
  return BRepPrimAPI_MakeRevol(anEdge, gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 2 * M_PI, Standard_False).Shape();
}

// The square [0, 10]^2 of the plane z = 0 with a square hole [4, 6]^2.
TopoDS_Shape holedSquare()
{
  using BRepToIGESTest::polygon;
  const TopoDS_Wire anOuter = polygon({gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0), gp_Pnt(10, 10, 0), gp_Pnt(0, 10, 0)});
  TopoDS_Wire       aHole   = polygon({gp_Pnt(4, 4, 0), gp_Pnt(4, 6, 0), gp_Pnt(6, 6, 0), gp_Pnt(6, 4, 0)});
  BRepLib_MakeFace  aMaker(gp_Pln(gp_Ax3()), anOuter, Standard_False);
  aMaker.Add(aHole);
  return aMaker.Face();
}

void writeShape(const TopoDS_Shape& theShape, const int theMode, const char* theFile)
{
  IGESControl_Writer aWriter("MM", theMode);
  ASSERT_TRUE(aWriter.AddShape(theShape));
  ASSERT_TRUE(aWriter.Write(theFile));
}

struct Read
{
  TopoDS_Shape                      shape;
  Handle(Transfer_TransientProcess) process;
  Handle(Interface_InterfaceModel)  model;
};

Read readFile(const char* theFile)
{
  IGESControl_Reader aReader;
  Read               aRead;
  if (aReader.ReadFile(theFile) != IFSelect_RetDone)
    return aRead;
  aReader.TransferRoots();
  aRead.shape   = aReader.OneShape();
  aRead.process = aReader.WS()->MapReader();
  aRead.model   = aReader.Model();
  return aRead;
}

// The keys of the warnings recorded against the entities of a reading.
std::vector<std::string> warningKeys(const Read& theRead)
{
  std::vector<std::string> aKeys;
  for (int i = 1; i <= theRead.process->NbMapped(); ++i)
  {
    const Handle(Interface_Check) aCheck = theRead.process->Check(theRead.process->Mapped(i));
    if (aCheck.IsNull())
      continue;
    for (int k = 1; k <= aCheck->NbWarnings(); ++k)
      aKeys.emplace_back(aCheck->CWarning(k, Standard_False));
  }
  return aKeys;
}

bool has(const std::vector<std::string>& theKeys, const std::string& theKey)
{
  for (const std::string& aKey : theKeys)
    if (aKey == theKey)
      return true;
  return false;
}
} // namespace

TEST(IGESControl_ReadHealing, EveryFaceReadIsAConnectedRepresentationWithAgreeingCurves)
{
  IGESControl_Controller::Init();
  struct Case
  {
    std::string                                 myName;
    std::function<void(const char*)>            myWrite; // null: myName is a file
  };
  const double aSmallGap = 1.0e-5; // in parameters, 1e-4 in model space
  const std::vector<Case> aCases = {
    {QVR_TEST_DATA_DIR "/iges/sample.igs", nullptr},
    {QVR_TEST_DATA_DIR "/iges/fuzz_self_reference_cycle.igs", nullptr},
    {QVR_TEST_DATA_DIR "/../../examples/data/sample.igs", nullptr},
    {QVR_TEST_DATA_DIR "/../../examples/data/box_and_cylinder.igs", nullptr},
    {"144 with 142 in parameter space only, gaps",
     [&](const char* f) { writeEntities({trimmed(Given::Only2d, aSmallGap)}, f); }},
    {"144 with 142 in model space only", [&](const char* f) { writeEntities({trimmed(Given::Only3d, 0.0)}, f); }},
    {"144 with 142 given both ways, gaps in parameter space",
     [&](const char* f) { writeEntities({trimmed(Given::Both, aSmallGap)}, f); }},
    {"144 with 142 given both ways, 3D arches over [0, 3]",
     [&](const char* f) { writeEntities({trimmed(Given::Both, 0.0, 3.0)}, f); }},
    {"two 144 sharing the line entity of their common side",
     [&](const char* f) { writeEntities(twoHalves(), f); }},
    {"143 with 141 of model curves only", [&](const char* f) { writeEntities({bounded(false, 0.0)}, f); }},
    {"143 with 141 of model and parameter curves, gaps",
     [&](const char* f) { writeEntities({bounded(true, aSmallGap)}, f); }},
    {"box in faces mode", [](const char* f) { writeShape(BRepToIGESTest::box(10, 20, 30), 0, f); }},
    {"box in B-rep mode (186/514/510/508/504/502)",
     [](const char* f) { writeShape(BRepToIGESTest::box(10, 20, 30), 1, f); }},
    {"half cylinder in faces mode", [](const char* f) { writeShape(halfCylinder(), 0, f); }},
    {"whole cylinder in faces mode", [](const char* f) { writeShape(fullCylinder(), 0, f); }},
    {"whole cylinder in B-rep mode", [](const char* f) { writeShape(fullCylinder(), 1, f); }},
    {"square with a hole in faces mode", [](const char* f) { writeShape(holedSquare(), 0, f); }},
    {"square with a hole in B-rep mode", [](const char* f) { writeShape(holedSquare(), 1, f); }},
    {"half cylinder in B-rep mode", [](const char* f) { writeShape(halfCylinder(), 1, f); }},
    {"box in faces mode without parameter curves",
     [](const char* f) {
       const StaticValue aMode("write.surfacecurve.mode", "0");
       writeShape(BRepToIGESTest::box(10, 20, 30), 0, f);
     }},
    {"half cylinder in faces mode without parameter curves",
     [](const char* f) {
       const StaticValue aMode("write.surfacecurve.mode", "0");
       writeShape(halfCylinder(), 0, f);
     }},
  };
  int aNb = 0;
  for (const Case& aCase : aCases)
  {
    TempFile aFile(std::to_string(++aNb));
    if (aCase.myWrite)
      aCase.myWrite(aFile.Name());
    const Read aRead = readFile(aCase.myWrite ? aFile.Name() : aCase.myName.c_str());
    // The files of the data folders but one hold curves only (or nothing
    // translatable): no face, nothing to heal.
    const bool    hasFaces = aCase.myWrite || aCase.myName.find("box_and_cylinder") != std::string::npos;
    const Figures aFig     = MendoraShapeChecks::Measure(aRead.shape);
    std::cout << aCase.myName << ": " << aFig.Line() << "\n";
    if (hasFaces)
    {
      EXPECT_GT(aFig.faces, 0) << aCase.myName;
    }
    EXPECT_TRUE(aFig.Valid()) << aCase.myName << ": " << aFig.Line();
  }
}

// The outer boundary in parameter space only, open at its closing joint by
// 0.2 in v (2 in model space), above the maximal tolerance 1: that joint
// stays open, the others are shared, and the trimmed surface carries the
// warning.
TEST(IGESControl_ReadHealing, AGapAboveTheMaximalToleranceStaysOpenAndIsReportedOnTheSurface)
{
  IGESControl_Controller::Init();
  const StaticValue                 aMax("read.maxprecision.val", "1");
  const Handle(IGESData_IGESEntity) aS = sheetSurface();
  Handle(IGESGeom_CurveOnSurface)   aCOS = new IGESGeom_CurveOnSurface;
  aCOS->Init(2, aS, composite({uvLine(0, 0, 1, 0), uvLine(1, 0, 1, 1), uvLine(1, 1, 0, 1), uvLine(0, 1, 0, 0.2)}),
             nullptr, 1);
  Handle(IGESGeom_TrimmedSurface) aT = new IGESGeom_TrimmedSurface;
  aT->Init(aS, 1, aCOS, nullptr);
  TempFile aFile("gap");
  writeEntities({aT}, aFile.Name());
  const Read aRead = readFile(aFile.Name());
  ASSERT_FALSE(aRead.shape.IsNull());
  const Figures aFig = MendoraShapeChecks::Measure(aRead.shape);
  EXPECT_EQ(aFig.joints, 4) << aFig.Line();
  EXPECT_EQ(aFig.sharedJoints, 3) << aFig.Line();
  EXPECT_EQ(aFig.edgesWithCurve3d, aFig.edges) << aFig.Line();

  Handle(Standard_Transient) aRead144;
  for (int i = 1; i <= aRead.model->NbEntities(); ++i)
    if (aRead.model->Value(i)->IsKind(STANDARD_TYPE(IGESGeom_TrimmedSurface)))
      aRead144 = aRead.model->Value(i);
  ASSERT_FALSE(aRead144.IsNull());
  const Handle(Interface_Check) aCheck = aRead.process->Check(aRead144);
  ASSERT_FALSE(aCheck.IsNull());
  std::vector<std::string> aKeys;
  for (int k = 1; k <= aCheck->NbWarnings(); ++k)
    aKeys.emplace_back(aCheck->CWarning(k, Standard_False));
  EXPECT_TRUE(has(aKeys, "ShapeProcess_4"));
}

// The sequence is the user's: a resource naming an unknown operator leaves
// the faces as translated, with a warning; one without the connecting
// operator leaves the joints as the translation made them.
TEST(IGESControl_ReadHealing, TheResourceChoosesTheOperators)
{
  IGESControl_Controller::Init();
  TempFile aFile("sequence");
  writeEntities({trimmed(Given::Only3d, 0.0)}, aFile.Name());
  struct Case
  {
    const char* myText;
    const char* myKey;
    bool        myWithPCurves;
  };
  const Case aCases[] = {
    {"FromIGES.exec.op : FixEdges2d Heal\n", "ShapeProcess_3", false},
    {"FromIGES.exec.op : FixEdges2d\n", nullptr, true},
    {"ToIGES.exec.op :\n", "ShapeProcess_2", false},
  };
  for (const Case& aCase : aCases)
  {
    TempFile aResource("resource");
    std::ofstream(aResource.Name()) << aCase.myText;
    const StaticValue aName("read.iges.resource.name", aResource.Name());
    const Read        aRead = readFile(aFile.Name());
    ASSERT_FALSE(aRead.shape.IsNull());
    const Figures aFig = MendoraShapeChecks::Measure(aRead.shape);
    EXPECT_EQ(aFig.usesWithoutPCurve, aCase.myWithPCurves ? 0 : 4) << aCase.myText;
    const std::vector<std::string> aKeys = warningKeys(aRead);
    if (aCase.myKey != nullptr)
    {
      EXPECT_TRUE(has(aKeys, aCase.myKey)) << aCase.myText;
    }
    else
    {
      EXPECT_FALSE(has(aKeys, "ShapeProcess_3")) << aCase.myText;
    }
  }
}

