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
// - constructive solids and a note only: no shape, and a warning naming
//   the kinds left out.
#include "../../Mendora/MendoraLoopMeasures.hxx"
#include "../../Mendora/MendoraShapeChecks.hxx"

#include <BRepGProp.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <Geom_Surface.hxx>
#include <IGESControl_Controller.hxx>
#include <IGESControl_Reader.hxx>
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

Read readFile(const std::string& theName)
{
  IGESControl_Controller::Init();
  IGESControl_Reader aReader;
  Read               aRead;
  if (aReader.ReadFile((THE_DIR + theName).c_str()) != IFSelect_RetDone)
    return aRead;
  aRead.nbRoots = aReader.NbRootsForTransfer();
  aReader.TransferRoots();
  aRead.shape   = aReader.OneShape();
  aRead.process = aReader.WS()->MapReader();
  return aRead;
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
