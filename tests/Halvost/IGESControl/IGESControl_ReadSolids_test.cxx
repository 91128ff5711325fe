// B-rep solids, bands round a closed surface and files without anything to
// translate, read from small hand-made files under tests/data/iges/healing:
//
// - the truncated cone of radii 10 (z = 0) and 5 (z = 10) as a B-rep solid
//   on a cone (194) and two planes (190) whose loops give no parameter
//   curve, once as written by a careful exporter and once with the top
//   face's loop and shell flag both turned (its loop clockwise about its
//   plane's normal, the face reversed in the shell: the edges keep their
//   sense as seen from the shell).  Every edge use gets its parameter
//   curve, the shell uses each edge once each way, each face's normal
//   points out of the solid and the face areas are those of the closed
//   forms (the lateral area pi (R1 + R2) s of a frustum of slant s);
// - two bounded surfaces on a tube of square section closed in u (a
//   B-spline of degree 1 over [0, 4] x [0, 1], 10 x 10 x 10), each a band
//   between the loops at v = 0.2 and v = 0.8 given the wrong way round
//   (both, or only one).  The band's lower loop is to run towards +u and
//   its upper one towards -u, so that the face lies on their left;
// - a tube closed in u (a periodic B-spline) with a slot cut across its
//   seam, whose loop walks each of the seam's two edges up on one side of
//   the slot and down on the other: the loop gives no parameter curve, or
//   one curve for both uses of each seam edge with the curves of the other
//   half of the loop a period away (as an exporter that writes each edge's
//   curve on its own may), or all of them periods off the surface's
//   bounds.  The seams get their two curves and the loop closes joint by
//   joint in the parameter plane as it is;
// - constructive solids and a note only: no shape, and a warning naming
//   the kinds left out.
#include "../../Mendora/MendoraLoopMeasures.hxx"
#include "../../Mendora/MendoraShapeChecks.hxx"

#include "IGESControl_ShapeCheck.hxx"
#include "IGESControl_TestTools.hxx"

#include <BRepGProp.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <GeomToIGES_GeomSurface.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Surface.hxx>
#include <IGESControl_Controller.hxx>
#include <IGESControl_Reader.hxx>
#include <IGESControl_Writer.hxx>
#include <IGESGeom_CircularArc.hxx>
#include <IGESGeom_Line.hxx>
#include <IGESSolid_TopoBuilder.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <Interface_Check.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <Transfer_TransientProcess.hxx>
#include <XSControl_WorkSession.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace
{
const std::string THE_DIR = QVR_TEST_DATA_DIR "/iges/healing/";

struct Read
{
  TopoDS_Shape                      shape;
  Handle(Transfer_TransientProcess) process;
  int                               nbRoots = 0;
};

Read readPath(const std::string& thePath)
{
  IGESControl_Controller::Init();
  IGESControl_Reader aReader;
  Read               aRead;
  if (aReader.ReadFile(thePath.c_str()) != IFSelect_RetDone)
    return aRead;
  aRead.nbRoots = aReader.NbRootsForTransfer();
  aReader.TransferRoots();
  aRead.shape   = aReader.OneShape();
  aRead.process = aReader.WS()->MapReader();
  return aRead;
}

Read readFile(const std::string& theName)
{
  return readPath(THE_DIR + theName);
}

// The texts of the warnings the transfer left on the entities.
std::vector<std::string> warnings(const Read& theRead)
{
  std::vector<std::string> aTexts;
  for (int i = 1; !theRead.process.IsNull() && i <= theRead.process->NbMapped(); ++i)
  {
    const Handle(Interface_Check) aCheck = theRead.process->Check(theRead.process->Mapped(i));
    for (int k = 1; !aCheck.IsNull() && k <= aCheck->NbWarnings(); ++k)
      aTexts.emplace_back(aCheck->CWarning(k, Standard_True));
  }
  return aTexts;
}

double area(const TopoDS_Shape& theShape)
{
  GProp_GProps aProps;
  BRepGProp::SurfaceProperties(theShape, aProps);
  return aProps.Mass();
}

// The normal of theFace as the face is oriented, at the middle of the box
// of its parameter curves, and the point there.
gp_Vec normalAtMiddle(const TopoDS_Face& theFace, gp_Pnt& thePoint)
{
  double aU0 = 0.0, aU1 = 0.0, aV0 = 0.0, aV1 = 0.0;
  BRepTools::UVBounds(theFace, aU0, aU1, aV0, aV1);
  gp_Vec aDU, aDV;
  BRep_Tool::Surface(theFace)->D1(0.5 * (aU0 + aU1), 0.5 * (aV0 + aV1), thePoint, aDU, aDV);
  const gp_Vec aN = aDU.Crossed(aDV);
  return theFace.Orientation() == TopAbs_REVERSED ? -aN : aN;
}

// ---- a slotted tube

constexpr double THE_PI = 3.14159265358979323846;

// The tube of radius 1 about z, z in [0, 2], as a periodic rational
// B-spline in u over [-pi, pi] (four quarter circles; at its knots u is
// the angle from +x, less a turn), its seam at x = -1.
Handle(Geom_BSplineSurface) tube()
{
  TColgp_Array2OfPnt   aPoles(1, 8, 1, 2);
  TColStd_Array2OfReal aWeights(1, 8, 1, 2);
  for (int i = 0; i < 8; ++i)
  {
    const double anAngle = THE_PI + i * THE_PI / 4.0, aRadius = (i % 2) != 0 ? std::sqrt(2.0) : 1.0;
    for (int j = 0; j < 2; ++j)
    {
      aPoles.SetValue(i + 1, j + 1, gp_Pnt(aRadius * std::cos(anAngle), aRadius * std::sin(anAngle), 2.0 * j));
      aWeights.SetValue(i + 1, j + 1, (i % 2) != 0 ? std::sqrt(0.5) : 1.0);
    }
  }
  TColStd_Array1OfReal    aUKnots(1, 5), aVKnots(1, 2);
  TColStd_Array1OfInteger aUMults(1, 5), aVMults(1, 2);
  for (int i = 0; i < 5; ++i)
  {
    aUKnots.SetValue(i + 1, -THE_PI + i * THE_PI / 2.0);
    aUMults.SetValue(i + 1, 2);
  }
  aVMults.SetValue(1, 2);
  aVMults.SetValue(2, 2);
  aVKnots.SetValue(1, 0.0);
  aVKnots.SetValue(2, 2.0);
  return new Geom_BSplineSurface(aPoles, aWeights, aUKnots, aVKnots, aUMults, aVMults, 2, 1, Standard_True);
}

// The point of the tube at angle theU (a quarter-turn angle) and height theZ.
gp_XYZ onTube(const double theU, const double theZ)
{
  return gp_XYZ(std::cos(theU), std::sin(theU), theZ);
}

Handle(IGESData_IGESEntity) segment(const gp_XYZ& theA, const gp_XYZ& theB)
{
  Handle(IGESGeom_Line) aLine = new IGESGeom_Line;
  aLine->Init(theA, theB);
  return aLine;
}

// The arc of the unit circle at height theZ, counterclockwise from angle
// theA0 to theA1.
Handle(IGESData_IGESEntity) arc(const double theZ, const double theA0, const double theA1)
{
  Handle(IGESGeom_CircularArc) anArc = new IGESGeom_CircularArc;
  anArc->Init(theZ, gp_XY(0.0, 0.0), gp_XY(std::cos(theA0), std::sin(theA0)), gp_XY(std::cos(theA1), std::sin(theA1)));
  return anArc;
}

// How the loop's parameter curves are given.
enum class SlotCurves
{
  None,           // none: each edge gets its projection
  HalfAPeriodOff, // one curve for both uses of a seam edge, the second half a period up
  OffTheBounds    // the same, all moved two periods down, off the surface's bounds
};

// A B-rep file of one face: the tube less the slot u in [pi/2, 3pi/2],
// z in [0.8, 1.2], cut across the seam.  Its one loop runs the bottom
// circle from angle 0 to pi, the seam up to the slot, round the slot's
// left side, the seam up to the top, the top circle back round to pi, the
// seam down to the slot, round its right side, the seam down, the bottom
// circle on to 2 pi: each of the seam's two edges is used once each way.
void writeSlottedTube(const char* theFile, const SlotCurves theCurves)
{
  const double          aPi = THE_PI, aH = THE_PI / 2.0;
  IGESSolid_TopoBuilder aB;
  const double          aVertices[][2] = {{0, 0},   {aPi, 0}, {aPi, 0.8}, {aH, 0.8},  {aH, 1.2},  {aPi, 1.2},
                                          {aPi, 2}, {0, 2},   {-aH, 2},   {-aH, 1.2}, {-aH, 0.8}, {-aH, 0}};
  for (const auto& aV : aVertices)
    aB.AddVertex(onTube(aV[0], aV[1]));
  aB.AddEdge(arc(0.0, 0.0, aPi), 1, 2);                            // 1 bottom
  aB.AddEdge(segment(onTube(aPi, 0.0), onTube(aPi, 0.8)), 2, 3);   // 2 lower seam
  aB.AddEdge(arc(0.8, aH, aPi), 4, 3);                             // 3 slot, left
  aB.AddEdge(segment(onTube(aH, 0.8), onTube(aH, 1.2)), 4, 5);     // 4
  aB.AddEdge(arc(1.2, aH, aPi), 5, 6);                             // 5
  aB.AddEdge(segment(onTube(aPi, 1.2), onTube(aPi, 2.0)), 6, 7);   // 6 upper seam
  aB.AddEdge(arc(2.0, 0.0, aPi), 8, 7);                            // 7 top
  aB.AddEdge(arc(2.0, -aH, 0.0), 9, 8);                            // 8
  aB.AddEdge(arc(2.0, aPi, 3.0 * aH), 7, 9);                       // 9
  aB.AddEdge(arc(1.2, aPi, 3.0 * aH), 6, 10);                      // 10 slot, right
  aB.AddEdge(segment(onTube(-aH, 1.2), onTube(-aH, 0.8)), 10, 11); // 11
  aB.AddEdge(arc(0.8, aPi, 3.0 * aH), 3, 11);                      // 12
  aB.AddEdge(arc(0.0, aPi, 3.0 * aH), 2, 12);                      // 13 bottom
  aB.AddEdge(arc(0.0, 3.0 * aH, 2.0 * aPi), 12, 1);                // 14
  aB.MakeShell();
  aB.MakeFace(GeomToIGES_GeomSurface().TransferSurface(tube(), -aPi, aPi, 0.0, 2.0));
  aB.MakeLoop();
  // Each use: its edge, whether along the edge, the ends of its parameter
  // curve in the loop's sense, and whether it is in the loop's second half.
  struct Use
  {
    int    edge, along;
    double u0, v0, u1, v1;
    bool   second;
  };
  const Use aUses[] = {{1, 1, 0, 0, aPi, 0, false},        {2, 1, aPi, 0, aPi, 0.8, false},
                       {3, 0, aPi, 0.8, aH, 0.8, false},   {4, 1, aH, 0.8, aH, 1.2, false},
                       {5, 1, aH, 1.2, aPi, 1.2, false},   {6, 1, aPi, 1.2, aPi, 2, false},
                       {7, 0, aPi, 2, 0, 2, false},        {8, 0, 0, 2, -aH, 2, false},
                       {9, 0, -aH, 2, -aPi, 2, true},      {6, 0, aPi, 2, aPi, 1.2, false},
                       {10, 1, -aPi, 1.2, -aH, 1.2, true}, {11, 1, -aH, 1.2, -aH, 0.8, true},
                       {12, 0, -aH, 0.8, -aPi, 0.8, true}, {2, 0, aPi, 0.8, aPi, 0, false},
                       {13, 1, -aPi, 0, -aH, 0, true},     {14, 1, -aH, 0, 0, 0, false}};
  const double anOffset = theCurves == SlotCurves::OffTheBounds ? -4.0 * aPi : 0.0;
  for (const Use& aUse : aUses)
  {
    aB.MakeEdge(0, aUse.edge, aUse.along);
    if (theCurves != SlotCurves::None)
    {
      // The seam's uses share the one curve at u = pi; the rest of the
      // second half lies a period up, with it.
      const double aDu = anOffset + (aUse.second ? 2.0 * aPi : 0.0);
      const gp_XYZ aFrom(aUse.u0 + aDu, aUse.v0, 0.0), aTo(aUse.u1 + aDu, aUse.v1, 0.0);
      aB.AddCurveUV(aUse.along != 0 ? segment(aFrom, aTo) : segment(aTo, aFrom), 0);
    }
    aB.EndEdge();
  }
  aB.SetOuter();
  aB.EndFace(1);
  aB.SetMainShell(1);
  aB.EndSolid();
  IGESControl_Writer aWriter("MM", 1);
  aWriter.AddEntity(aB.Solid());
  aWriter.ComputeModel();
  ASSERT_TRUE(aWriter.Write(theFile));
}

} // namespace

TEST(IGESControl_ReadSolids, AConeSolidWithoutParameterCurvesStaysAClosedConsistentSolid)
{
  const double aSlant = std::sqrt(125.0);
  for (const char* aName : {"brep_cone_no_pcurves.igs", "brep_cone_turned_loop.igs"})
  {
    const Read aRead = readFile(aName);
    ASSERT_FALSE(aRead.shape.IsNull()) << aName;
    const MendoraShapeChecks::Figures aFig = MendoraShapeChecks::Measure(aRead.shape);
    EXPECT_EQ(aFig.faces, 3) << aName;
    EXPECT_EQ(aFig.usesWithoutPCurve, 0) << aName << ": " << aFig.Line();
    EXPECT_TRUE(aFig.Valid()) << aName << ": " << aFig.Line();
    EXPECT_EQ(MendoraLoopMeasures::nbMisorientedFaces(aRead.shape), 0) << aName;

    int aNbShells = 0;
    for (TopExp_Explorer aS(aRead.shape, TopAbs_SHELL); aS.More(); aS.Next(), ++aNbShells)
      EXPECT_TRUE(MendoraLoopMeasures::usesEachEdgeOnceEachWay(aS.Current())) << aName;
    EXPECT_EQ(aNbShells, 1) << aName;

    // Each face's normal points away from the axis (the cone) or along
    // the axis away from the middle (the two disks); the areas are the
    // frustum's lateral area and the two disks.
    std::vector<double> anAreas;
    for (TopExp_Explorer aF(aRead.shape, TopAbs_FACE); aF.More(); aF.Next())
    {
      const TopoDS_Face& aFace = TopoDS::Face(aF.Current());
      gp_Pnt             aP;
      const gp_Vec       aN = normalAtMiddle(aFace, aP);
      const gp_Vec       anOut =
        std::abs(aP.Z() - 5.0) > 4.999 ? gp_Vec(0.0, 0.0, aP.Z() - 5.0) : gp_Vec(aP.X(), aP.Y(), 0.0);
      EXPECT_GT(aN.Dot(anOut), 0.0) << aName << " at " << aP.X() << " " << aP.Y() << " " << aP.Z();
      anAreas.push_back(area(aFace.Oriented(TopAbs_FORWARD)));
    }
    ASSERT_EQ(anAreas.size(), 3u) << aName;
    std::sort(anAreas.begin(), anAreas.end());
    EXPECT_NEAR(anAreas[0], 25.0 * M_PI, 1e-6) << aName;
    EXPECT_NEAR(anAreas[1], 100.0 * M_PI, 1e-6) << aName;
    EXPECT_NEAR(anAreas[2], 15.0 * M_PI * aSlant, 1e-6) << aName;
  }
}

TEST(IGESControl_ReadSolids, BandsRoundAClosedBSplineSurfaceGetTheirLoopsTurned)
{
  const Read aRead = readFile("band_closed_bspline_wrong_way.igs");
  ASSERT_FALSE(aRead.shape.IsNull());
  int aNbFaces = 0;
  for (TopExp_Explorer aF(aRead.shape, TopAbs_FACE); aF.More(); aF.Next(), ++aNbFaces)
  {
    const TopoDS_Face aFace = TopoDS::Face(aF.Current().Oriented(TopAbs_FORWARD));
    std::vector<MendoraLoopMeasures::Travel> aLoops;
    for (TopoDS_Iterator aW(aFace); aW.More(); aW.Next())
      aLoops.push_back(MendoraLoopMeasures::travelInU(TopoDS::Wire(aW.Value()), aFace));
    ASSERT_EQ(aLoops.size(), 2u) << aNbFaces;
    for (const MendoraLoopMeasures::Travel& aLoop : aLoops)
    {
      ASSERT_TRUE(aLoop.complete) << aNbFaces;
      // The lower loop runs the whole period forwards, the upper backwards.
      EXPECT_NEAR(aLoop.u, aLoop.meanV < 0.5 ? 4.0 : -4.0, 1e-9) << aNbFaces << " at v " << aLoop.meanV;
    }
  }
  EXPECT_EQ(aNbFaces, 2);
  for (const std::string& aText : warnings(aRead))
    EXPECT_EQ(aText.find("cannot be told apart"), std::string::npos) << aText;
}

TEST(IGESControl_ReadSolids, ASeamUsedUpAndDownGetsItsTwoCurvesAndTheLoopCloses)
{
  const struct
  {
    SlotCurves  curves;
    const char* name;
  } aCases[] = {{SlotCurves::None, "no curves"},
                {SlotCurves::HalfAPeriodOff, "half a period off"},
                {SlotCurves::OffTheBounds, "off the bounds"}};
  for (const auto& aCase : aCases)
  {
    SCOPED_TRACE(aCase.name);
    IGESControlTest::TempFile aFile("slotted_tube");
    writeSlottedTube(aFile.Name(), aCase.curves);
    const TopoDS_Shape aShape = readPath(aFile.Name()).shape;
    ASSERT_FALSE(aShape.IsNull());
    const IGESControlShapeCheck::Figures aFig = IGESControlShapeCheck::Measure(aShape);
    EXPECT_EQ(aFig.faces, 1);
    EXPECT_EQ(aFig.seamUses, 2);
    EXPECT_EQ(aFig.seamsOnePCurve, 0);
    EXPECT_EQ(aFig.openJointsUV, 0);
    EXPECT_EQ(aFig.periodJoints, 0);
    EXPECT_EQ(aFig.loopsPeriodAway, 0);
    EXPECT_EQ(aFig.facesOpenLoops, 0);
    EXPECT_EQ(aFig.facesNegative, 0);
    // Each joint of the loop as it is, never reduced by a period.
    for (TopExp_Explorer aF(aShape, TopAbs_FACE); aF.More(); aF.Next())
      for (const IGESControlShapeCheck::Loop& aLoop : IGESControlShapeCheck::MeasureLoops(TopoDS::Face(aF.Current())))
      {
        EXPECT_TRUE(aLoop.complete);
        EXPECT_TRUE(aLoop.closed);
      }
    // The tube's 4 pi less the slot's half turn by 0.4.
    EXPECT_NEAR(area(aShape), 3.6 * THE_PI, 1e-6);
  }
}

TEST(IGESControl_ReadSolids, AFileOfKindsNotTranslatedSaysWhichItLeftOut)
{
  const Read aRead = readFile("noshape_csg_and_note.igs");
  EXPECT_EQ(aRead.nbRoots, 0);
  EXPECT_TRUE(aRead.shape.IsNull());
  const std::vector<std::string> aTexts = warnings(aRead);
  ASSERT_EQ(aTexts.size(), 1u);
  // The roots left out: the boolean tree and the note (the blocks are its
  // operands).
  EXPECT_NE(aTexts[0].find("180"), std::string::npos) << aTexts[0];
  EXPECT_NE(aTexts[0].find("212"), std::string::npos) << aTexts[0];
  EXPECT_EQ(aTexts[0].find("150"), std::string::npos) << aTexts[0];
}
