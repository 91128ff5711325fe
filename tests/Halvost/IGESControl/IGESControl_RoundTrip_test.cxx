// Shapes read from IGES files, written back in both modes (trimmed surfaces,
// and the solid entities' faces, loops, edges and vertices), read again and
// compared with the shape first read, both ways, from the geometry (see
// IGESControl_RoundTrip.hxx); the counts of faces, edges and vertices kept;
// the written file no more than three times the original.  With
// QVR_ROUND_TRIP_FILES set (paths separated by ':'), the file test measures
// those files instead and only prints their figures; with QVR_ROUND_TRIP_KEEP
// set to a folder as well, the files written are kept there.
#include "../BRepToIGES/BRepToIGES_TestShapes.hxx"
#include "IGESControl_RoundTrip.hxx"
#include "IGESControl_TestTools.hxx"
#include "../../Mendora/ShapeConstruct/ShapeConstructNarrowPatch.hxx"

#include <BRepGProp.hxx>
#include <BRepLib_MakeEdge.hxx>
#include <BRepLib_MakeFace.hxx>
#include <BRep_Builder.hxx>
#include <GProp_GProps.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <IGESControl_Controller.hxx>
#include <IGESControl_Reader.hxx>
#include <IGESControl_Writer.hxx>
#include <IGESGeom_BSplineCurve.hxx>
#include <IGESGeom_CompositeCurve.hxx>
#include <IGESGeom_CopiousData.hxx>
#include <IGESGeom_CurveOnSurface.hxx>
#include <Geom2dAPI_Interpolate.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <IGESGeom_TrimmedSurface.hxx>
#include <IGESSolid_Face.hxx>
#include <IGESSolid_Loop.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TColgp_HArray1OfPnt2d.hxx>
#include <ShapeBuild_Edge.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax2d.hxx>
#include <gp_Ax3.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace
{
namespace RoundTrip = IGESControlRoundTrip;
constexpr double THE_PI_HALF = 1.57079632679489661923;
using IGESControlTest::dataFiles;
using IGESControlTest::namedFiles;
using IGESControlTest::TempFile;

TopoDS_Shape readShape(const std::string& thePath)
{
  IGESControl_Reader aReader;
  if (aReader.ReadFile(thePath.c_str()) != IFSelect_RetDone)
    return TopoDS_Shape();
  aReader.TransferRoots();
  return aReader.OneShape();
}

long fileSize(const std::string& thePath)
{
  std::error_code anErr;
  const auto      aSize = std::filesystem::file_size(thePath, anErr);
  return anErr ? -1L : static_cast<long>(aSize);
}

// One mode of a round trip: the shape read back and how it compares.
struct Trip
{
  bool                  written = false;
  long                  size    = -1;
  TopoDS_Shape          shape;
  RoundTrip::Counts     counts;
  RoundTrip::Comparison there, back; // original on the read-back shape, and the other way
  IGESControlShapeCheck::Figures figures; // of the shape read back

  // Faces mode writes no shared edge: the faces and their edge uses are
  // kept; B-rep mode keeps the edges and vertices too.
  bool CountsKept(const RoundTrip::Counts& theOriginal, const int theMode) const
  {
    if (theMode != 0)
      return counts == theOriginal;
    return counts.faces == theOriginal.faces && counts.uses == theOriginal.uses;
  }

  bool Same() const { return written && there.Agrees() && back.Agrees(); }
};

Trip roundTrip(const TopoDS_Shape& theShape, const int theMode, const std::string& theKeptName = std::string())
{
  Trip               aTrip;
  TempFile           aFile(theMode == 0 ? "faces" : "brep");
  IGESControl_Writer aWriter("MM", theMode);
  aTrip.written = aWriter.AddShape(theShape) && aWriter.Write(aFile.Name());
  if (!aTrip.written)
    return aTrip;
  if (!theKeptName.empty())
  {
    std::error_code anErr;
    std::filesystem::copy_file(aFile.Name(), theKeptName + (theMode == 0 ? "_faces.igs" : "_brep.igs"),
                               std::filesystem::copy_options::overwrite_existing, anErr);
  }
  aTrip.size   = fileSize(aFile.Name());
  aTrip.shape  = readShape(aFile.Name());
  aTrip.counts = RoundTrip::Count(aTrip.shape);
  aTrip.there  = RoundTrip::Compare(theShape, aTrip.shape);
  aTrip.back   = RoundTrip::Compare(aTrip.shape, theShape);
  aTrip.figures = IGESControlShapeCheck::Measure(aTrip.shape);
  return aTrip;
}

// The round trip of a file in both modes, printed under theLabel.
struct FileTrip
{
  long                           size = -1;
  TopoDS_Shape                   shape;
  RoundTrip::Counts              counts;
  IGESControlShapeCheck::Figures figures;
  Trip                           modes[2];
};

// What the shape check says of a shape: the loops turned the wrong way and
// the edge uses off their tolerance.
std::string checkLine(const IGESControlShapeCheck::Figures& theFigures)
{
  return "loops the wrong way " + std::to_string(theFigures.facesNegative + theFigures.holesOuterWay)
       + ", seams with their curves swapped " + std::to_string(theFigures.seamsSwapped)
       + ", uses off their tolerance " + std::to_string(theFigures.usesBeyond) + "/"
       + std::to_string(theFigures.uses) + ", failing: " + IGESControlShapeCheck::Names(theFigures.Failing());
}

FileTrip tripFile(const std::string& thePath, const std::string& theLabel)
{
  FileTrip aResult;
  aResult.size   = fileSize(thePath);
  aResult.shape  = readShape(thePath);
  aResult.counts  = RoundTrip::Count(aResult.shape);
  aResult.figures = IGESControlShapeCheck::Measure(aResult.shape);
  std::cout << theLabel << ": " << aResult.size << " bytes, " << aResult.counts.Line() << ", "
            << RoundTrip::FalselyNatural(aResult.shape) << " faces marked natural within other loops; "
            << checkLine(aResult.figures) << "\n";
  for (int aMode = 0; aMode < 2; ++aMode)
  {
    const char*       aKeep = std::getenv("QVR_ROUND_TRIP_KEEP");
    const std::string aKept =
      aKeep == nullptr ? std::string()
                       : (std::filesystem::path(aKeep) / std::filesystem::path(thePath).stem()).string();
    const Trip& aTrip = aResult.modes[aMode] = roundTrip(aResult.shape, aMode, aKept);
    std::cout << "  " << (aMode == 0 ? "faces" : "B-rep") << " mode: "
              << (aTrip.written ? "" : "not written; ") << aTrip.size << " bytes ("
              << (aResult.size > 0 ? double(aTrip.size) / double(aResult.size) : 0.0) << " x), "
              << aTrip.counts.Line() << (aTrip.CountsKept(aResult.counts, aMode) ? "" : " (counts changed)")
              << "; read on written: " << aTrip.there.Line() << "; written on read: " << aTrip.back.Line() << "; "
              << checkLine(aTrip.figures) << "\n";
  }
  std::cout.flush();
  return aResult;
}

std::string dataDir()
{
  return std::string(QVR_TEST_DATA_DIR) + "/iges/roundtrip/";
}

} // namespace

// What the round trip of a file may not keep yet, one bit per check and
// mode (faces mode in the low bits, B-rep mode in the next ones).
enum Kept : unsigned
{
  SameShape = 1u << 0,
  Counts    = 1u << 1,
  Size      = 1u << 2,
  Quality   = 1u << 3 // loop orientation and same parameter
};

constexpr unsigned inMode(const unsigned theChecks, const int theMode)
{
  return theMode == 0 ? theChecks : theChecks << 4;
}

// Every IGES file of the data folders with faces comes back the same shape
// in both modes, with its counts, its loops' orientation and its edges'
// same parameter, in a file at most three times its size
// (8 KB more for the smallest ones, whose header and directory weigh); the
// table gives what the round trip of a file does not keep yet, and an entry
// that passes must go.
TEST(IGESControl_RoundTrip, EveryDataFileComesBackTheSame)
{
  IGESControl_Controller::Init();
  if (const char* aList = std::getenv("QVR_ROUND_TRIP_FILES"))
  {
    for (const std::string& aPath : namedFiles(aList))
      tripFile(aPath, aPath);
    return;
  }
  const std::map<std::string, unsigned> aKnown = {
    // Offset surfaces of a basis without normal at points of their faces:
    // points there are not evaluated and not projected, and B-rep mode
    // writes the second as a B-spline approximation 425 times the file.
    {"tests/data/iges/transfer/offset_undefined_inside.igs",
     inMode(SameShape, 0) | inMode(SameShape | Counts, 1)},
    {"tests/data/iges/transfer/offset_without_normal.igs", inMode(SameShape, 0) | inMode(SameShape | Size, 1)},
    // Written 3.1 times its size in faces mode: parameter curves fitted
    // heavier than the geometry needs.
    {"tests/data/iges/healing/band_closed_bspline_wrong_way.igs", inMode(Size, 0)},
    // Made defective, to be reported: an edge 2 off both its faces, beyond
    // the maximal tolerance 1, its parameter curves the projections of its
    // 3D curve (2 from it) and its tolerance held at 1; faces mode writes
    // the faces' loops apart and they come back with 20 edge uses of 24,
    // the edge's faces 2 from where they were read.
    {"tests/data/iges/healing/validate_edge_off_both_faces.igs", inMode(SameShape | Counts, 0)},
    // Written 5.5 times its size in faces mode: the parameter curve of the
    // meridian that starts across the axis, fitted round the axis in many
    // pieces.
    {"tests/data/iges/healing/revolution_meridian_from_axis.igs", inMode(Size, 0)},
    // Each face's curve over the apex, read, is cut at its corners into
    // three edges, the middle one 2e-9 long along the pole between two
    // vertices 1.4e-9 apart there: written in faces mode and read back, it
    // lies within its vertices' tolerance of one point and comes back
    // degenerated.
    {"tests/data/iges/healing/revolution_inner_pole_passages.igs", inMode(Counts, 0)},
    // One solid defined once and placed three times: written as three
    // solids, a little over three times the file in either mode.
    {"tests/data/iges/healing/brep_quarter_cone_placements.igs", inMode(Size, 0) | inMode(Size, 1)},
    // B-rep mode gives each of the polygon's 48 sides its own curve entity
    // (an edge of the solid entities' list has one curve), and the vertex
    // list each corner: 4.5 times the file.
    {"tests/data/iges/roundtrip/cylinder_polygon_hole.igs", inMode(Size, 1)},
  };
  const std::string aRoot =
    std::filesystem::path(QVR_TEST_DATA_DIR).parent_path().parent_path().generic_string() + "/";
  for (const std::string& aFile : dataFiles())
  {
    const FileTrip aTrip = tripFile(aRoot + aFile, aFile);
    if (aTrip.counts.faces == 0)
      continue;
    unsigned aFailing = 0;
    for (int aMode = 0; aMode < 2; ++aMode)
    {
      const Trip& aModed = aTrip.modes[aMode];
      if (!aModed.Same())
        aFailing |= inMode(SameShape, aMode);
      if (!aModed.CountsKept(aTrip.counts, aMode))
        aFailing |= inMode(Counts, aMode);
      if (!(aModed.size > 0 && aModed.size <= std::max(3 * aTrip.size, aTrip.size + 8192)))
        aFailing |= inMode(Size, aMode);
      // The loops' orientation and the edges' same parameter as good as read.
      if (aModed.figures.facesNegative + aModed.figures.holesOuterWay
            > aTrip.figures.facesNegative + aTrip.figures.holesOuterWay
          || aModed.figures.seamsSwapped > aTrip.figures.seamsSwapped
          || aModed.figures.usesBeyond > aTrip.figures.usesBeyond)
        aFailing |= inMode(Quality, aMode);
      EXPECT_EQ(RoundTrip::FalselyNatural(aModed.shape), 0) << aFile << ", mode " << aMode;
    }
    EXPECT_EQ(RoundTrip::FalselyNatural(aTrip.shape), 0) << aFile;
    const auto     anEntry  = aKnown.find(aFile);
    const unsigned anAllowed = anEntry == aKnown.end() ? 0u : anEntry->second;
    EXPECT_EQ(aFailing & ~anAllowed, 0u) << aFile << " fails checks " << (aFailing & ~anAllowed)
                                         << " (1 same shape, 2 counts, 4 size, 8 quality; times 16 in B-rep mode)";
    EXPECT_EQ(aFailing & anAllowed, anAllowed)
      << aFile << " passes checks " << (anAllowed & ~aFailing) << " now: take them out of the known failures";
  }
}

// Each hand-made file comes back the same in both modes: a trimmed surface
// and a B-rep face whose circle cuts its patch (the patch written whole,
// its corners 4.07 off the disc, when the natural flag a face read from a
// B-rep face kept is trusted), and a band between two circles on a cylinder whose loop of
// edges has no parameter curve (a seam with one curve, the loop written
// broken in space).
TEST(IGESControl_RoundTrip, HandMadeFilesComeBackTheSame)
{
  IGESControl_Controller::Init();
  struct Case
  {
    const char* file;
    int         mode;
    int         faces, edges, uses;
    double      area; // of the face, by its closed form
  };
  const double THE_PI   = 2.0 * THE_PI_HALF;
  const Case   aCases[] = {
    {"trimmed_circle_cuts_patch.igs", 0, 1, 1, 1, THE_PI * 9.0},
    {"trimmed_circle_cuts_patch.igs", 1, 1, 1, 1, THE_PI * 9.0},
    {"brep_face_circle_cuts_patch.igs", 0, 1, 1, 1, THE_PI * 9.0},
    {"brep_face_circle_cuts_patch.igs", 1, 1, 1, 1, THE_PI * 9.0},
    {"band_between_circles_no_pcurves.igs", 1, 1, 3, 4, 2.0 * THE_PI * 5.0 * 10.0},
    {"band_between_circles_no_pcurves.igs", 0, 1, 3, 4, 2.0 * THE_PI * 5.0 * 10.0},
  };
  for (const Case& aCase : aCases)
  {
    const std::string  aLabel = std::string(aCase.file) + (aCase.mode == 0 ? ", faces mode" : ", B-rep mode");
    const TopoDS_Shape aShape = readShape(dataDir() + aCase.file);
    ASSERT_FALSE(aShape.IsNull()) << aLabel;
    const RoundTrip::Counts aCounts = RoundTrip::Count(aShape);
    EXPECT_EQ(aCounts.faces, aCase.faces) << aLabel;
    EXPECT_EQ(aCounts.edges, aCase.edges) << aLabel;
    EXPECT_EQ(aCounts.uses, aCase.uses) << aLabel;
    const Trip aTrip = roundTrip(aShape, aCase.mode);
    ASSERT_TRUE(aTrip.written) << aLabel;
    EXPECT_TRUE(aTrip.CountsKept(aCounts, aCase.mode)) << aLabel << ": " << aCounts.Line() << " became "
                                                       << aTrip.counts.Line();
    EXPECT_TRUE(aTrip.there.Agrees()) << aLabel << ": " << aTrip.there.Line();
    EXPECT_TRUE(aTrip.back.Agrees()) << aLabel << ": " << aTrip.back.Line();
    EXPECT_GT(aTrip.there.samples, 10) << aLabel;
    EXPECT_GT(aTrip.back.samples, 10) << aLabel;
    // The area of the face read back, against the figure's.
    GProp_GProps aProps;
    BRepGProp::SurfaceProperties(aTrip.shape, aProps);
    EXPECT_NEAR(std::abs(aProps.Mass()), aCase.area, 1e-3 * aCase.area) << aLabel;
    // No face whose loops cut its surface is marked natural.
    EXPECT_EQ(RoundTrip::FalselyNatural(aShape), 0) << aLabel;
    EXPECT_EQ(RoundTrip::FalselyNatural(aTrip.shape), 0) << aLabel;
  }
}

namespace
{
// Half a band on the cylinder of radius 2 about z: u in [0, pi], v in
// [0, 3], bounded by the bottom arc, the line at u = pi, the top arc and the
// line at u = 0, each with its parameter curve but the bottom arc, whose
// 3D curve lies theOff outside the surface (its vertices' tolerance covers
// it).
TopoDS_Face halfBand(const double theOff)
{
  const Handle(Geom_CylindricalSurface) aCyl = new Geom_CylindricalSurface(gp_Ax3(), 2.0);
  BRep_Builder                          aB;
  TopoDS_Face                           aFace;
  aB.MakeFace(aFace, aCyl, 1e-7);
  const double  aVTol = std::max(1e-7, 1.01 * theOff);
  TopoDS_Vertex aA, aBv, aC, aD;
  aB.MakeVertex(aA, aCyl->Value(0, 0), aVTol);
  aB.MakeVertex(aBv, aCyl->Value(THE_PI_HALF * 2, 0), aVTol);
  aB.MakeVertex(aC, aCyl->Value(THE_PI_HALF * 2, 3), 1e-7);
  aB.MakeVertex(aD, aCyl->Value(0, 3), 1e-7);
  const TopoDS_Edge aBottom =
    BRepLib_MakeEdge(new Geom_Circle(gp_Ax2(), 2.0 + theOff), aA, aBv, 0.0, THE_PI_HALF * 2).Edge();
  const TopoDS_Edge aRight =
    BRepLib_MakeEdge(new Geom_Line(aCyl->Value(THE_PI_HALF * 2, 0), gp_Dir(0, 0, 1)), aBv, aC, 0.0, 3.0).Edge();
  const TopoDS_Edge aTop =
    BRepLib_MakeEdge(new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 3), gp_Dir(0, 0, 1)), 2.0), aD, aC, 0.0, THE_PI_HALF * 2)
      .Edge();
  const TopoDS_Edge aLeft =
    BRepLib_MakeEdge(new Geom_Line(aCyl->Value(0, 0), gp_Dir(0, 0, 1)), aA, aD, 0.0, 3.0).Edge();
  aB.UpdateEdge(aRight, new Geom2d_Line(gp_Pnt2d(THE_PI_HALF * 2, 0), gp_Dir2d(0, 1)), aFace, 1e-7);
  aB.UpdateEdge(aTop, new Geom2d_Line(gp_Pnt2d(0, 3), gp_Dir2d(1, 0)), aFace, 1e-7);
  aB.UpdateEdge(aLeft, new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(0, 1)), aFace, 1e-7);
  aB.UpdateEdge(aBottom, std::max(1e-7, theOff * 0.5));
  TopoDS_Wire aWire;
  aB.MakeWire(aWire);
  aB.Add(aWire, aBottom);
  aB.Add(aWire, aRight);
  aB.Add(aWire, aTop.Reversed());
  aB.Add(aWire, aLeft.Reversed());
  aB.Add(aFace, aWire);
  return aFace;
}

// The outer boundary of the first trimmed surface of theModel.
Handle(IGESGeom_CurveOnSurface) firstOuter(const Handle(IGESData_IGESModel)& theModel)
{
  for (int i = 1; i <= theModel->NbEntities(); ++i)
    if (Handle(IGESGeom_TrimmedSurface) aT = Handle(IGESGeom_TrimmedSurface)::DownCast(theModel->Entity(i)))
      return aT->OuterContour();
  return nullptr;
}

int nbMembers(const Handle(IGESData_IGESEntity)& theCurve)
{
  if (theCurve.IsNull())
    return 0;
  const Handle(IGESGeom_CompositeCurve) aComposite = Handle(IGESGeom_CompositeCurve)::DownCast(theCurve);
  return aComposite.IsNull() ? 1 : aComposite->NbCurves();
}
} // namespace

// An edge without parameter curve is written with the others: on the
// surface it gets the projection of its 3D curve; off the surface beyond
// its tolerance, the loop is written in model space only.  Either way the
// face comes back with its four edges.
TEST(IGESControl_RoundTrip, EdgeWithoutParameterCurveIsWritten)
{
  IGESControl_Controller::Init();
  struct Case
  {
    const char* name;
    double      off;
    int         nbCurves2d, preference;
  };
  const Case aCases[] = {
    {"on the surface", 0.0, 4, 3},
    {"0.01 off the surface", 0.01, 0, 2},
  };
  for (const Case& aCase : aCases)
  {
    const TopoDS_Face  aFace = halfBand(aCase.off);
    IGESControl_Writer aWriter("MM", 0);
    ASSERT_TRUE(aWriter.AddShape(aFace)) << aCase.name;
    const Handle(IGESGeom_CurveOnSurface) anOuter = firstOuter(aWriter.Model());
    ASSERT_FALSE(anOuter.IsNull()) << aCase.name;
    EXPECT_EQ(nbMembers(anOuter->Curve3D()), 4) << aCase.name;
    EXPECT_EQ(nbMembers(anOuter->CurveUV()), aCase.nbCurves2d) << aCase.name;
    EXPECT_EQ(anOuter->PreferenceMode(), aCase.preference) << aCase.name;

    const Trip aTrip = roundTrip(aFace, 0);
    EXPECT_EQ(aTrip.counts.uses, 4) << aCase.name << ": " << aTrip.counts.Line();
    // The half cylinder's area, 2 pi x 3.
    GProp_GProps aProps;
    BRepGProp::SurfaceProperties(aTrip.shape, aProps);
    EXPECT_NEAR(std::abs(aProps.Mass()), 12.0 * THE_PI_HALF, 1e-2) << aCase.name;
  }
}

// The count of faces marked natural within other loops: the natural face
// of a cylinder patch is not one; the same patch cut by a circle of its
// parameter space and marked natural is; unmarked, it is not.
TEST(IGESControl_RoundTrip, FacesMarkedNaturalWithinOtherLoopsAreCounted)
{
  const Handle(Geom_Surface) aPatch = new Geom_RectangularTrimmedSurface(
    new Geom_CylindricalSurface(gp_Ax3(), 2.0), 0.0, 4.0 * THE_PI_HALF, 0.0, 5.0);
  const TopoDS_Face aNatural = BRepLib_MakeFace(aPatch, 1e-7).Face();
  ASSERT_TRUE(BRep_Tool::NaturalRestriction(aNatural));
  EXPECT_EQ(RoundTrip::FalselyNatural(aNatural), 0);

  BRep_Builder aB;
  TopoDS_Face  aCut;
  aB.MakeFace(aCut, aPatch, 1e-7);
  TopoDS_Edge anEdge;
  aB.MakeEdge(anEdge);
  aB.UpdateEdge(anEdge, new Geom2d_Circle(gp_Ax2d(gp_Pnt2d(2.0 * THE_PI_HALF, 2.5), gp_Dir2d(1, 0)), 1.0), aCut,
                1e-7);
  aB.Range(anEdge, 0.0, 4.0 * THE_PI_HALF);
  TopoDS_Wire aWire;
  aB.MakeWire(aWire);
  aB.Add(aWire, anEdge);
  aB.Add(aCut, aWire);
  EXPECT_EQ(RoundTrip::FalselyNatural(aCut), 0);
  aB.NaturalRestriction(aCut, Standard_True);
  EXPECT_EQ(RoundTrip::FalselyNatural(aCut), 1);
}

// A face met twice in a shape (a compound of a box and of the box's faces
// again, as some readers give) is written once, in either mode.
TEST(IGESControl_RoundTrip, FaceMetTwiceIsWrittenOnce)
{
  IGESControl_Controller::Init();
  const TopoDS_Solid aBox = BRepToIGESTest::box(1, 2, 3);
  BRep_Builder       aB;
  TopoDS_Compound    aCompound;
  aB.MakeCompound(aCompound);
  aB.Add(aCompound, aBox);
  for (TopExp_Explorer anExp(aBox, TopAbs_FACE); anExp.More(); anExp.Next())
    aB.Add(aCompound, anExp.Current());
  // The faces again, each the other way round from its use in the shell.
  TopoDS_Compound aTurned;
  aB.MakeCompound(aTurned);
  aB.Add(aTurned, aBox);
  for (TopExp_Explorer anExp(aBox, TopAbs_FACE); anExp.More(); anExp.Next())
    aB.Add(aTurned, anExp.Current().Reversed());
  for (const TopoDS_Compound& aShape : {aCompound, aTurned})
  for (const int aMode : {0, 1})
  {
    IGESControl_Writer aWriter("MM", aMode);
    ASSERT_TRUE(aWriter.AddShape(aShape)) << aMode;
    const int aType = aMode == 0 ? 144 : 510;
    int       aNb   = 0;
    for (int i = 1; i <= aWriter.Model()->NbEntities(); ++i)
      if (aWriter.Model()->Entity(i)->TypeNumber() == aType)
        ++aNb;
    EXPECT_EQ(aNb, 6) << "mode " << aMode;
    const Trip aTrip = roundTrip(aShape, aMode);
    EXPECT_EQ(aTrip.counts.faces, 6) << "mode " << aMode << ": " << aTrip.counts.Line();
  }
}

// Wires alone that share an edge (composite curves with a common member),
// and an edge alone that is also in a wire, write that edge's curve once,
// in either mode, and a wire met again (in a second group) is written once:
// two paths of two segments each, one segment in both, the last segment
// alone again and the first path again give three lines and two composite
// curves, not five and three; read back, the paths are the same.
TEST(IGESControl_RoundTrip, WiresSharingAnEdgeShareItAgain)
{
  IGESControl_Controller::Init();
  const gp_Pnt      aP[4] = {gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(1, 1, 0), gp_Pnt(2, 1, 1)};
  BRep_Builder      aB;
  TopoDS_Vertex     aV[4];
  for (int i = 0; i < 4; ++i)
    aB.MakeVertex(aV[i], aP[i], 1.0e-7);
  auto aSegment = [&](const int i) {
    return BRepLib_MakeEdge(new Geom_Line(aP[i], gp_Dir(gp_Vec(aP[i], aP[i + 1]))), aV[i], aV[i + 1], 0.0,
                            aP[i].Distance(aP[i + 1]))
      .Edge();
  };
  const TopoDS_Edge anE1 = aSegment(0), anE2 = aSegment(1), anE3 = aSegment(2);
  TopoDS_Wire       aW1, aW2;
  aB.MakeWire(aW1);
  aB.Add(aW1, anE1);
  aB.Add(aW1, anE2);
  aB.MakeWire(aW2);
  aB.Add(aW2, anE2);
  aB.Add(aW2, anE3);
  TopoDS_Compound aCompound;
  aB.MakeCompound(aCompound);
  aB.Add(aCompound, aW1);
  aB.Add(aCompound, aW2);
  aB.Add(aCompound, anE3);
  TopoDS_Compound aGroup;
  aB.MakeCompound(aGroup);
  aB.Add(aGroup, aW1);
  aB.Add(aCompound, aGroup);
  for (const int aMode : {0, 1})
  {
    IGESControl_Writer aWriter("MM", aMode);
    ASSERT_TRUE(aWriter.AddShape(aCompound)) << aMode;
    int aNbLines = 0, aNbComposites = 0;
    for (int i = 1; i <= aWriter.Model()->NbEntities(); ++i)
    {
      const int aType = aWriter.Model()->Entity(i)->TypeNumber();
      aNbLines += aType == 110 ? 1 : 0;
      aNbComposites += aType == 102 ? 1 : 0;
    }
    EXPECT_EQ(aNbLines, 3) << "mode " << aMode;
    EXPECT_EQ(aNbComposites, 2) << "mode " << aMode;
    EXPECT_TRUE(roundTrip(aCompound, aMode).Same()) << "mode " << aMode;
  }
}

// A face of a cylinder bounded by a circle of its parameter space: faces
// mode writes the cylinder as a revolution whose parameters are scaled in
// one direction only, which makes the circle no circle; it is written (as
// a B-spline) and the face comes back the same, both ways.  The disc of
// radius 1 in (u, v) on the cylinder of radius 2 has area 2 x pi.
TEST(IGESControl_RoundTrip, CircleOfCylinderParametersIsWritten)
{
  IGESControl_Controller::Init();
  const double THE_PI = 2.0 * THE_PI_HALF;
  for (const double aRadius : {2.0, 0.5})
  {
    const Handle(Geom_Surface) aCyl = new Geom_CylindricalSurface(gp_Ax3(), 2.0);
    BRep_Builder               aB;
    TopoDS_Face                aFace;
    aB.MakeFace(aFace, aCyl, 1e-7);
    TopoDS_Edge anEdge;
    aB.MakeEdge(anEdge);
    aB.UpdateEdge(anEdge, new Geom2d_Circle(gp_Ax2d(gp_Pnt2d(THE_PI, 2.5), gp_Dir2d(1, 0)), aRadius), aFace, 1e-7);
    aB.Range(anEdge, 0.0, 2.0 * THE_PI);
    TopoDS_Vertex aV;
    aB.MakeVertex(aV, aCyl->Value(THE_PI + aRadius, 2.5), 1e-7);
    aB.Add(anEdge, aV.Oriented(TopAbs_FORWARD));
    aB.Add(anEdge, aV.Oriented(TopAbs_REVERSED));
    ASSERT_TRUE(ShapeBuild_Edge().BuildCurve3d(anEdge, 1e-7));
    TopoDS_Wire aWire;
    aB.MakeWire(aWire);
    aB.Add(aWire, anEdge);
    aB.Add(aFace, aWire);
    for (const int aMode : {0, 1})
    {
      const std::string aLabel = "radius " + std::to_string(aRadius) + ", mode " + std::to_string(aMode);
      const Trip        aTrip  = roundTrip(aFace, aMode);
      ASSERT_TRUE(aTrip.written) << aLabel;
      EXPECT_EQ(aTrip.counts.faces, 1) << aLabel;
      EXPECT_EQ(aTrip.counts.uses, 1) << aLabel;
      EXPECT_TRUE(aTrip.there.Agrees()) << aLabel << ": " << aTrip.there.Line();
      EXPECT_TRUE(aTrip.back.Agrees()) << aLabel << ": " << aTrip.back.Line();
      GProp_GProps aProps;
      BRepGProp::SurfaceProperties(aTrip.shape, aProps);
      EXPECT_NEAR(std::abs(aProps.Mass()), 2.0 * THE_PI * aRadius * aRadius, 1e-4) << aLabel;
    }
  }
}

// Parameter curves that are B-splines along a straight line (poles in
// order on it, as a reader's or a fitting's copy of a line leaves them)
// are written as their segments, of two poles over the same range; one
// whose poles leave the line keeps its four.  The face comes back the same.
TEST(IGESControl_RoundTrip, StraightBSplineParameterCurvesAreWrittenAsSegments)
{
  IGESControl_Controller::Init();
  for (const double aBow : {0.0, 0.2})
  {
    const Handle(Geom_Surface) aPatch = new Geom_RectangularTrimmedSurface(
      new Geom_CylindricalSurface(gp_Ax3(), 2.0), 0.0, 2.0 * THE_PI_HALF, 0.0, 5.0);
    TopoDS_Face aFace = BRepLib_MakeFace(aPatch, 1e-7).Face();
    BRep_Builder aB;
    aB.NaturalRestriction(aFace, Standard_False);
    // Each edge's line becomes a cubic B-spline over the same range, its
    // inner poles unevenly spaced along it (bowed off it by aBow).
    for (TopExp_Explorer anExp(aFace, TopAbs_EDGE); anExp.More(); anExp.Next())
    {
      const TopoDS_Edge&         anEdge = TopoDS::Edge(anExp.Current());
      Standard_Real              aF = 0.0, aL = 0.0;
      const Handle(Geom2d_Curve) aC = BRep_Tool::CurveOnSurface(anEdge, aFace, aF, aL);
      ASSERT_FALSE(aC.IsNull());
      const gp_Pnt2d       aP0 = aC->Value(aF), aP1 = aC->Value(aL);
      const gp_Vec2d       aD(aP0, aP1);
      const gp_Vec2d       aN(-aD.Y() * aBow, aD.X() * aBow);
      TColgp_Array1OfPnt2d aPoles(1, 4);
      aPoles(1) = aP0;
      aPoles(2) = aP0.Translated(aD * 0.2 + aN);
      aPoles(3) = aP0.Translated(aD * 0.9);
      aPoles(4) = aP1;
      TColStd_Array1OfReal    aKnots(1, 2);
      TColStd_Array1OfInteger aMults(1, 2);
      aKnots(1) = aF, aKnots(2) = aL;
      aMults.Init(4);
      aB.UpdateEdge(anEdge, new Geom2d_BSplineCurve(aPoles, aKnots, aMults, 3), aFace, 1e-7);
    }
    // The same-parameter measure of the bowed curves would fail: the 3D
    // curves stay the edges', the comparison is of the faces' geometry.
    IGESControl_Writer aWriter("MM", 0);
    ASSERT_TRUE(aWriter.AddShape(aFace)) << aBow;
    const Handle(IGESGeom_CurveOnSurface) anOuter = firstOuter(aWriter.Model());
    ASSERT_FALSE(anOuter.IsNull()) << aBow;
    const Handle(IGESGeom_CompositeCurve) aUV = Handle(IGESGeom_CompositeCurve)::DownCast(anOuter->CurveUV());
    ASSERT_FALSE(aUV.IsNull()) << aBow;
    ASSERT_EQ(aUV->NbCurves(), 4) << aBow;
    for (int i = 1; i <= aUV->NbCurves(); ++i)
    {
      const Handle(IGESGeom_BSplineCurve) aCurve = Handle(IGESGeom_BSplineCurve)::DownCast(aUV->Curve(i));
      ASSERT_FALSE(aCurve.IsNull()) << aBow << ", " << i;
      EXPECT_EQ(aCurve->NbPoles(), aBow == 0.0 ? 2 : 4) << aBow << ", " << i;
    }
    if (aBow == 0.0)
    {
      const Trip aTrip = roundTrip(aFace, 0);
      EXPECT_TRUE(aTrip.Same()) << aTrip.there.Line() << " / " << aTrip.back.Line();
      GProp_GProps aProps;
      BRepGProp::SurfaceProperties(aTrip.shape, aProps);
      EXPECT_NEAR(std::abs(aProps.Mass()), 2.0 * 2.0 * THE_PI_HALF * 5.0, 1e-6);
    }
  }
}

// A disc on a flat B-spline patch, its circle given a parameter curve of
// 41 poles (an interpolation of the circle in (u, v)) or the light circle
// itself.  The heavy one is left out, the loop written in model space only
// in faces mode and without parameter curve in B-rep mode; the light one
// is written.  Either way the face comes back the same, both ways, with
// the disc's area 9 pi.
TEST(IGESControl_RoundTrip, HeavyParameterCurveIsLeftToTheProjection)
{
  IGESControl_Controller::Init();
  const double THE_PI = 2.0 * THE_PI_HALF;
  TColgp_Array2OfPnt aPoles(1, 2, 1, 2);
  aPoles(1, 1) = gp_Pnt(0.0, 0.0, 0.0);
  aPoles(1, 2) = gp_Pnt(0.0, 10.0, 0.0);
  aPoles(2, 1) = gp_Pnt(10.0, 0.0, 0.0);
  aPoles(2, 2) = gp_Pnt(10.0, 10.0, 0.0);
  TColStd_Array1OfReal    aKnots(1, 2);
  TColStd_Array1OfInteger aMults(1, 2);
  aKnots(1) = 0.0;
  aKnots(2) = 1.0;
  aMults.Init(2);
  const Handle(Geom_Surface) aPatch = new Geom_BSplineSurface(aPoles, aKnots, aKnots, aMults, aMults, 1, 1);

  const int                     aNb     = 40;
  Handle(TColgp_HArray1OfPnt2d) aPoints = new TColgp_HArray1OfPnt2d(1, aNb + 1);
  Handle(TColStd_HArray1OfReal) anAngles = new TColStd_HArray1OfReal(1, aNb + 1);
  for (int i = 0; i <= aNb; ++i)
  {
    const double anAngle = 2.0 * THE_PI * i / aNb;
    anAngles->SetValue(i + 1, anAngle);
    aPoints->SetValue(i + 1, gp_Pnt2d(0.5 + 0.3 * std::cos(anAngle), 0.5 + 0.3 * std::sin(anAngle)));
  }
  Geom2dAPI_Interpolate anInterpolation(aPoints, anAngles, Standard_False, 1e-9);
  anInterpolation.Perform();
  ASSERT_TRUE(anInterpolation.IsDone());
  const Handle(Geom2d_Curve) aHeavy = anInterpolation.Curve();
  const Handle(Geom2d_Curve) aLight = new Geom2d_Circle(gp_Ax2d(gp_Pnt2d(0.5, 0.5), gp_Dir2d(1, 0)), 0.3);

  for (const bool isHeavy : {true, false})
  {
    BRep_Builder aB;
    TopoDS_Face  aFace;
    aB.MakeFace(aFace, aPatch, 1e-7);
    TopoDS_Edge anEdge;
    aB.MakeEdge(anEdge, new Geom_Circle(gp_Ax2(gp_Pnt(5.0, 5.0, 0.0), gp::DZ()), 3.0), 1e-5);
    aB.UpdateEdge(anEdge, isHeavy ? aHeavy : aLight, aFace, 1e-5);
    aB.Range(anEdge, 0.0, 2.0 * THE_PI);
    TopoDS_Vertex aV;
    aB.MakeVertex(aV, gp_Pnt(8.0, 5.0, 0.0), 1e-5);
    aB.Add(anEdge, aV.Oriented(TopAbs_FORWARD));
    aB.Add(anEdge, aV.Oriented(TopAbs_REVERSED));
    TopoDS_Wire aWire;
    aB.MakeWire(aWire);
    aB.Add(aWire, anEdge);
    aB.Add(aFace, aWire);

    for (const int aMode : {0, 1})
    {
      IGESControl_Writer aWriter("MM", aMode);
      ASSERT_TRUE(aWriter.AddShape(aFace)) << aMode;
      int aNbCurves2d = -1;
      for (int i = 1; i <= aWriter.Model()->NbEntities(); ++i)
      {
        const Handle(Standard_Transient) anEntity = aWriter.Model()->Entity(i);
        if (const Handle(IGESGeom_CurveOnSurface) aCurve = Handle(IGESGeom_CurveOnSurface)::DownCast(anEntity))
          aNbCurves2d = aCurve->CurveUV().IsNull() ? 0 : 1;
        if (const Handle(IGESSolid_Loop) aLoop = Handle(IGESSolid_Loop)::DownCast(anEntity))
          aNbCurves2d = aLoop->NbParameterCurves(1);
      }
      EXPECT_EQ(aNbCurves2d, isHeavy ? 0 : 1) << "heavy " << isHeavy << ", mode " << aMode;
      const Trip aTrip = roundTrip(aFace, aMode);
      EXPECT_TRUE(aTrip.Same()) << "heavy " << isHeavy << ", mode " << aMode << ": " << aTrip.there.Line() << "; "
                                << aTrip.back.Line();
      GProp_GProps aProps;
      BRepGProp::SurfaceProperties(aTrip.shape, aProps);
      EXPECT_NEAR(std::abs(aProps.Mass()), 9.0 * THE_PI, 1e-4) << "heavy " << isHeavy << ", mode " << aMode;
    }
  }
}

// A face of a curved B-spline patch bounded by its natural sides: B-rep
// mode writes the sides without parameter curves, which the reader finds
// again by projection, and the face comes back the same, both ways; the
// patch z = 2 u (1 - u) over [0, 1] x [0, 3] (x = u, y = 3 v) has the area
// 3 x the length of the parabola, (sqrt(5) / 2 + asinh(2) / 4).
TEST(IGESControl_RoundTrip, NaturalSidesOfABSplinePatchAreProjected)
{
  IGESControl_Controller::Init();
  TColgp_Array2OfPnt aPoles(1, 3, 1, 2);
  for (int j = 1; j <= 2; ++j)
  {
    const double aY = 3.0 * (j - 1);
    aPoles(1, j)    = gp_Pnt(0.0, aY, 0.0);
    aPoles(2, j)    = gp_Pnt(0.5, aY, 1.0);
    aPoles(3, j)    = gp_Pnt(1.0, aY, 0.0);
  }
  TColStd_Array1OfReal    aKnots(1, 2);
  TColStd_Array1OfInteger aUMults(1, 2), aVMults(1, 2);
  aKnots(1) = 0.0;
  aKnots(2) = 1.0;
  aUMults.Init(3);
  aVMults.Init(2);
  const Handle(Geom_Surface) aPatch = new Geom_BSplineSurface(aPoles, aKnots, aKnots, aUMults, aVMults, 2, 1);
  const TopoDS_Face          aFace  = BRepLib_MakeFace(aPatch, 1e-7).Face();

  IGESControl_Writer aWriter("MM", 1);
  ASSERT_TRUE(aWriter.AddShape(aFace));
  int aNbLoops = 0;
  for (int i = 1; i <= aWriter.Model()->NbEntities(); ++i)
    if (const Handle(IGESSolid_Loop) aLoop = Handle(IGESSolid_Loop)::DownCast(aWriter.Model()->Entity(i)))
    {
      ++aNbLoops;
      ASSERT_EQ(aLoop->NbEdges(), 4);
      for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(aLoop->NbParameterCurves(k), 0) << k;
    }
  EXPECT_EQ(aNbLoops, 1);
  const Trip aTrip = roundTrip(aFace, 1);
  EXPECT_TRUE(aTrip.Same()) << aTrip.there.Line() << "; " << aTrip.back.Line();
  EXPECT_EQ(aTrip.counts.edges, 4);
  GProp_GProps aProps;
  BRepGProp::SurfaceProperties(aTrip.shape, aProps);
  EXPECT_NEAR(std::abs(aProps.Mass()), 3.0 * (std::sqrt(5.0) / 2.0 + std::asinh(2.0) / 4.0), 1e-4);
}

namespace
{
// The uniform cubic B-spline basis on its span [0, 1] (knots -3 .. 4), and
// its derivative.
void uniformBasis(const double theT, double theB[4], double theD[4])
{
  const double s = 1.0 - theT;
  theB[0]        = s * s * s / 6.0;
  theB[1]        = (3.0 * theT * theT * theT - 6.0 * theT * theT + 4.0) / 6.0;
  theB[2]        = (-3.0 * theT * theT * theT + 3.0 * theT * theT + 3.0 * theT + 1.0) / 6.0;
  theB[3]        = theT * theT * theT / 6.0;
  theD[0]        = -0.5 * s * s;
  theD[1]        = (9.0 * theT * theT - 12.0 * theT) / 6.0;
  theD[2]        = (-9.0 * theT * theT + 6.0 * theT + 3.0) / 6.0;
  theD[3]        = 0.5 * theT * theT;
}

// A planar patch of a ship-hull program: a bicubic B-spline on the unclamped
// uniform knots -3 .. 4 (its one span [0, 1] x [0, 1]) of the net thePoles
// (x, y), bounded by its four sides, each an iso of the patch given as the
// same kind of unclamped cubic with a line as its parameter curve.  The
// pole (0, 3) is placed so that at the corner (u, v) = (0, 1) the side
// u = 0 runs on into the side v = 1 (dS/dv = dS/du / 2 there: the corner is
// no corner, the patch a triangle with a smooth side), where the patch's
// parameters do not tell the two sides apart.  The area of the region the
// sides bound comes from their line integrals, in theArea.
TopoDS_Face hullPatch(const double (&theNet)[4][4][2], double& theArea)
{
  gp_Pnt aNet[4][4];
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      aNet[i][j] = gp_Pnt(theNet[i][j][0], theNet[i][j][1], 0.0);
  // dS/du and dS/dv at (0, 1) without the pole (0, 3), which adds
  // -P03 / 12 to the first and P03 / 12 to the second.
  double aB0[4], aD0[4], aB1[4], aD1[4];
  uniformBasis(0.0, aB0, aD0);
  uniformBasis(1.0, aB1, aD1);
  gp_XYZ aSu(0.0, 0.0, 0.0), aSv(0.0, 0.0, 0.0);
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      if (i != 0 || j != 3)
      {
        aSu += aD0[i] * aB1[j] * aNet[i][j].XYZ();
        aSv += aB0[i] * aD1[j] * aNet[i][j].XYZ();
      }
  aNet[0][3] = gp_Pnt((0.5 * aSu - aSv) * 8.0); // aSv + P03 / 12 = (aSu - P03 / 12) / 2

  TColStd_Array1OfReal    aKnots(1, 8);
  TColStd_Array1OfInteger aMults(1, 8);
  for (int k = 1; k <= 8; ++k)
  {
    aKnots(k) = k - 4.0;
    aMults(k) = 1;
  }
  TColgp_Array2OfPnt aPoles(1, 4, 1, 4);
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      aPoles(i + 1, j + 1) = aNet[i][j];
  const Handle(Geom_BSplineSurface) aPatch = new Geom_BSplineSurface(aPoles, aKnots, aKnots, aMults, aMults, 3, 3);
  // The iso at the end theEnd (0 or 1) of u (theIsU) or v, as an
  // unclamped cubic over [0, 1]; its signed area term, the integral of
  // (x y' - y x') / 2 over [0, 1], by Gauss-Legendre at three points
  // (exact: the integrand is a polynomial of degree 5).
  const auto side = [&](const bool theIsU, const int theEnd, double& theTerm) {
    double aB[4], aD[4];
    uniformBasis(theEnd, aB, aD);
    TColgp_Array1OfPnt aCurvePoles(1, 4);
    for (int k = 0; k < 4; ++k)
    {
      gp_XYZ aP(0.0, 0.0, 0.0);
      for (int m = 0; m < 4; ++m)
        aP += aB[m] * (theIsU ? aNet[m][k] : aNet[k][m]).XYZ();
      aCurvePoles(k + 1) = gp_Pnt(aP);
    }
    theTerm                = 0.0;
    const double aNodes[3] = {0.5 - 0.5 * std::sqrt(0.6), 0.5, 0.5 + 0.5 * std::sqrt(0.6)};
    const double aWeights[3] = {5.0 / 18.0, 8.0 / 18.0, 5.0 / 18.0};
    for (int q = 0; q < 3; ++q)
    {
      double aBt[4], aDt[4];
      uniformBasis(aNodes[q], aBt, aDt);
      gp_XYZ aP(0.0, 0.0, 0.0), aV(0.0, 0.0, 0.0);
      for (int k = 0; k < 4; ++k)
      {
        aP += aBt[k] * aCurvePoles(k + 1).XYZ();
        aV += aDt[k] * aCurvePoles(k + 1).XYZ();
      }
      theTerm += aWeights[q] * 0.5 * (aP.X() * aV.Y() - aP.Y() * aV.X());
    }
    return Handle(Geom_BSplineCurve)(new Geom_BSplineCurve(aCurvePoles, aKnots, aMults, 3));
  };

  BRep_Builder aB;
  TopoDS_Face  aFace;
  aB.MakeFace(aFace, aPatch, 1e-7);
  TopoDS_Vertex aCorners[2][2];
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j)
      aB.MakeVertex(aCorners[i][j], aPatch->Value(i, j), 1e-7);
  // The sides round the face: v = 0, u = 1, then v = 1 and u = 0 run back.
  struct Side
  {
    bool   isU;
    int    end;
    int    from[2], to[2];
    bool   isBack;
  };
  const Side aSides[4] = {{false, 0, {0, 0}, {1, 0}, false},
                          {true, 1, {1, 0}, {1, 1}, false},
                          {false, 1, {0, 1}, {1, 1}, true},
                          {true, 0, {0, 0}, {0, 1}, true}};
  TopoDS_Wire aWire;
  aB.MakeWire(aWire);
  theArea = 0.0;
  for (const Side& aSide : aSides)
  {
    double                          aTerm  = 0.0;
    const Handle(Geom_BSplineCurve) aCurve = side(aSide.isU, aSide.end, aTerm);
    theArea += aSide.isBack ? -aTerm : aTerm;
    TopoDS_Edge anEdge;
    aB.MakeEdge(anEdge, aCurve, 1e-7);
    aB.Add(anEdge, aCorners[aSide.from[0]][aSide.from[1]].Oriented(TopAbs_FORWARD));
    aB.Add(anEdge, aCorners[aSide.to[0]][aSide.to[1]].Oriented(TopAbs_REVERSED));
    aB.Range(anEdge, 0.0, 1.0);
    const gp_Pnt2d aStart = aSide.isU ? gp_Pnt2d(aSide.end, 0.0) : gp_Pnt2d(0.0, aSide.end);
    aB.UpdateEdge(anEdge, new Geom2d_Line(aStart, aSide.isU ? gp_Dir2d(0.0, 1.0) : gp_Dir2d(1.0, 0.0)), aFace, 1e-7);
    aB.Range(anEdge, aFace, 0.0, 1.0);
    aB.Add(aWire, aSide.isBack ? anEdge.Reversed() : anEdge);
  }
  aB.Add(aFace, aWire);
  return aFace;
}
} // namespace

// Patches whose corner (0, 1) is no corner (see hullPatch): the sides are
// natural sides, which B-rep mode writes without parameter curves where
// the reader's projection of the 3D curve finds the side again.  The
// reader meets the side's curve as written, a cubic clamped to [0, 1], and
// a side ending in that corner may fail to project from it while it
// projects from the unclamped one of the face: such a side keeps its curve,
// the sides away from the corner go without, and each face comes back, in
// both modes, with every parameter curve, the same, and with the area its
// sides bound (their line integrals, independent of the patch's
// parameters).
TEST(IGESControl_RoundTrip, SidesOfAPatchEndingInASmoothCornerComeBackWithTheirCurves)
{
  IGESControl_Controller::Init();
  // (x, y) of the poles (i, j), i along u; the pole (0, 3) is placed by
  // hullPatch.
  const double aNets[][4][4][2] = {
    {{{2, -3}, {0, 8}, {-3, 20}, {0, 0}},
     {{11, -2}, {10, 8}, {9, 18}, {12, 30}},
     {{23, 2}, {20, 9}, {21, 19}, {20, 29}},
     {{32, 2}, {32, 9}, {27, 21}, {29, 28}}},
    {{{3, 1}, {3, 8}, {0, 21}, {0, 0}},
     {{9, 1}, {9, 10}, {7, 18}, {8, 30}},
     {{22, -2}, {23, 11}, {20, 18}, {19, 28}},
     {{28, -1}, {30, 8}, {30, 23}, {31, 33}}},
    {{{1, 2}, {-1, 10}, {-2, 18}, {0, 0}},
     {{12, 0}, {12, 12}, {9, 19}, {8, 28}},
     {{17, 0}, {18, 12}, {18, 22}, {22, 33}},
     {{32, 0}, {32, 8}, {29, 20}, {29, 30}}},
  };
  int aCase = 0;
  for (const auto& aNet : aNets)
  {
    ++aCase;
    double            anArea = 0.0;
    const TopoDS_Face aFace  = hullPatch(aNet, anArea);
    GProp_GProps      aProps;
    BRepGProp::SurfaceProperties(aFace, aProps);
    ASSERT_NEAR(aProps.Mass(), anArea, 1e-9 * anArea) << aCase;
    // The sides away from the corner (v = 0 and u = 1) go without.
    IGESControl_Writer aWriter("MM", 1);
    ASSERT_TRUE(aWriter.AddShape(aFace));
    int aNbWithout = 0;
    for (int i = 1; i <= aWriter.Model()->NbEntities(); ++i)
      if (const Handle(IGESSolid_Loop) aLoop = Handle(IGESSolid_Loop)::DownCast(aWriter.Model()->Entity(i)))
        for (int k = 1; k <= aLoop->NbEdges(); ++k)
          aNbWithout += aLoop->NbParameterCurves(k) == 0 ? 1 : 0;
    EXPECT_GE(aNbWithout, 2) << aCase;
    for (const int aMode : {0, 1})
    {
      const Trip aTrip = roundTrip(aFace, aMode);
      ASSERT_TRUE(aTrip.written) << aCase << ", mode " << aMode;
      EXPECT_EQ(aTrip.figures.usesWithoutPCurve, 0) << aCase << ", mode " << aMode << ": " << aTrip.figures.Line();
      EXPECT_EQ(aTrip.figures.facesNoArea, 0) << aCase << ", mode " << aMode;
      EXPECT_TRUE(aTrip.Same()) << aCase << ", mode " << aMode << ": " << aTrip.there.Line() << "; "
                                << aTrip.back.Line();
      GProp_GProps aBackProps;
      BRepGProp::SurfaceProperties(aTrip.shape, aBackProps);
      EXPECT_NEAR(aBackProps.Mass(), anArea, 1e-6 * anArea) << aCase << ", mode " << aMode;
    }
  }
}

// A cylinder (radius 5, height 10) with a hole bounded by a polygon of 48
// short straight edges, its corners on the circle of radius 1.5 of the
// developed surface about (5 pi / 2, 5), given in model space only: faces
// mode writes the hole's loop as one polyline without parameter curves,
// which the reader splits back into the same edges and projects again as
// it did the first time, within three times the file's size (some twelve
// times when each side went with its own curves); the face comes back the
// same both ways.  The face read has the cylinder's area, 100 pi, less the
// polygon's, 24 x 1.5^2 x sin(2 pi / 48) (the chords' images on the
// surface bow off the developed polygon by far less than the margin), and
// so has the face read back: its outer loop of two circles and two seam
// lines comes back the way it was written, with no loop the wrong way.
TEST(IGESControl_RoundTrip, PolygonHoleIsWrittenAsOnePolyline)
{
  IGESControl_Controller::Init();
  const std::string  aPath  = dataDir() + "cylinder_polygon_hole.igs";
  const TopoDS_Shape aShape = readShape(aPath);
  ASSERT_FALSE(aShape.IsNull());
  const RoundTrip::Counts aCounts = RoundTrip::Count(aShape);
  ASSERT_EQ(aCounts.faces, 1);
  ASSERT_EQ(aCounts.uses, 52); // the 48 sides, and the outer loop's two circles and seam used twice

  IGESControl_Writer aWriter("MM", 0);
  ASSERT_TRUE(aWriter.AddShape(aShape));
  int aNbPolylines = 0, aNbInner = 0;
  for (int i = 1; i <= aWriter.Model()->NbEntities(); ++i)
    if (const Handle(IGESGeom_TrimmedSurface) aT = Handle(IGESGeom_TrimmedSurface)::DownCast(aWriter.Model()->Entity(i)))
      for (int j = 1; j <= aT->NbInnerContours(); ++j)
      {
        ++aNbInner;
        const Handle(IGESGeom_CurveOnSurface) anInner = aT->InnerContour(j);
        EXPECT_TRUE(anInner->CurveUV().IsNull());
        EXPECT_EQ(anInner->PreferenceMode(), 2);
        const Handle(IGESGeom_CopiousData) aPolyline = Handle(IGESGeom_CopiousData)::DownCast(anInner->Curve3D());
        ASSERT_FALSE(aPolyline.IsNull());
        ++aNbPolylines;
        EXPECT_EQ(aPolyline->FormNumber(), 12);
        EXPECT_EQ(aPolyline->NbPoints(), 49); // closed: the first corner again
      }
  EXPECT_EQ(aNbInner, 1);
  EXPECT_EQ(aNbPolylines, 1);

  const Trip aTrip = roundTrip(aShape, 0);
  ASSERT_TRUE(aTrip.written);
  EXPECT_TRUE(aTrip.CountsKept(aCounts, 0)) << aCounts.Line() << " became " << aTrip.counts.Line();
  EXPECT_TRUE(aTrip.Same()) << aTrip.there.Line() << "; " << aTrip.back.Line();
  EXPECT_GT(aTrip.there.samples, 100);
  EXPECT_GT(aTrip.back.samples, 100);
  EXPECT_LE(aTrip.size, 3 * fileSize(aPath));
  const double THE_PI = 2.0 * THE_PI_HALF;
  const double anArea = 100.0 * THE_PI - 24.0 * 2.25 * std::sin(2.0 * THE_PI / 48.0);
  GProp_GProps aProps;
  BRepGProp::SurfaceProperties(aShape, aProps);
  EXPECT_NEAR(aProps.Mass(), anArea, 1e-3);
  // Read back, the outer loop keeps its way: the circles of the written
  // contour are closed pieces, which meet the seam lines at both ends.
  GProp_GProps aBackProps;
  BRepGProp::SurfaceProperties(aTrip.shape, aBackProps);
  EXPECT_NEAR(aBackProps.Mass(), anArea, 1e-6 * anArea);
  EXPECT_EQ(aTrip.figures.facesNegative + aTrip.figures.holesOuterWay + aTrip.figures.seamsSwapped, 0)
    << aTrip.figures.Line();
}

namespace
{
using BRepToIGESTest::corner;
using BRepToIGESTest::Corner;
using BRepToIGESTest::isoEdge;
using BRepToIGESTest::rectangleHole;

double areaOf(const TopoDS_Shape& theShape)
{
  GProp_GProps aProps;
  BRepGProp::SurfaceProperties(theShape, aProps);
  return aProps.Mass();
}

// The first face of theShape.
TopoDS_Face firstFace(const TopoDS_Shape& theShape)
{
  TopExp_Explorer anExp(theShape, TopAbs_FACE);
  return anExp.More() ? TopoDS::Face(anExp.Current()) : TopoDS_Face();
}

// The distance from theP to theFace's surface within its bounds.
double surfaceDistance(const TopoDS_Face& theFace, const gp_Pnt& theP)
{
  GeomAPI_ProjectPointOnSurf aProjector(theP, BRep_Tool::Surface(theFace));
  return aProjector.NbPoints() > 0 ? aProjector.LowerDistance() : 1.0e100;
}

// A closed B-spline surface periodic both ways, u and v in [0, 1]: the
// bicubic on the uniform knots of the 8 x 8 poles of the torus R = 5,
// r = 2 at the angles 2 pi i / 8 and 2 pi j / 8.
Handle(Geom_Surface) periodicTorusPatch()
{
  const double       aStep = 2.0 * 2.0 * THE_PI_HALF / 8.0;
  TColgp_Array2OfPnt aPoles(1, 8, 1, 8);
  for (int i = 1; i <= 8; ++i)
    for (int j = 1; j <= 8; ++j)
    {
      const double aRho = 5.0 + 2.0 * std::cos(aStep * j);
      aPoles(i, j)      = gp_Pnt(aRho * std::cos(aStep * i), aRho * std::sin(aStep * i), 2.0 * std::sin(aStep * j));
    }
  TColStd_Array1OfReal    aKnots(1, 9);
  TColStd_Array1OfInteger aMults(1, 9);
  for (int k = 1; k <= 9; ++k)
  {
    aKnots(k) = (k - 1) / 8.0;
    aMults(k) = 1;
  }
  return new Geom_BSplineSurface(aPoles, aKnots, aKnots, aMults, aMults, 3, 3, Standard_True, Standard_True);
}

// The area of the whole of theSurface.
double wholeArea(const Handle(Geom_Surface)& theSurface)
{
  return areaOf(BRepLib_MakeFace(theSurface, 1.0e-7).Face());
}
} // namespace

// A face that is its closed surface less two holes (rectangles of the
// parameter plane, run clockwise) is written over the whole surface, not
// over the box of the holes (where the rest of the surface was lost), and
// comes back the same in both modes: every point of the surface away from
// the holes on the surface read back, and the area of the surface less the
// holes.  On the torus R = 5, r = 2 the area of [u0, u1] x [v0, v1] is
// r (u1 - u0) (R (v1 - v0) + r (sin v1 - sin v0)), the whole torus's
// 4 pi^2 R r; on a B-spline surface periodic both ways the whole surface's
// is found alone.  A face of holes alone measures minus the holes' area
// (no outer loop), to which the area of the whole surface it lies on is
// added.  (The samples of the round
// trip's comparison lie within a face's loops, in the holes here.)  Holes
// across the seams (a box wider than a period in u) and within them.
TEST(IGESControl_RoundTrip, FaceThatIsItsClosedSurfaceLessHolesKeepsTheRest)
{
  IGESControl_Controller::Init();
  const double THE_PI = 2.0 * THE_PI_HALF;
  const double R = 5.0, r = 2.0;
  const auto   torusPatch = [&](const double (&theBox)[4]) {
    return r * (theBox[1] - theBox[0]) * (R * (theBox[3] - theBox[2]) + r * (std::sin(theBox[3]) - std::sin(theBox[2])));
  };
  const Handle(Geom_Surface) aTorus    = new Geom_ToroidalSurface(gp_Ax3(), R, r);
  const Handle(Geom_Surface) aPeriodic = periodicTorusPatch();
  struct Case
  {
    const char*          name;
    Handle(Geom_Surface) surface;
    double               period;
    double               holes[2][4];
  };
  const Case aCases[] = {
    {"torus, a hole across v = 0", aTorus, 2.0 * THE_PI, {{0.5, 1.5, -0.6, 0.6}, {3.0, 4.0, 2.5, 3.5}}},
    {"torus, holes within", aTorus, 2.0 * THE_PI, {{0.5, 1.5, 0.4, 1.2}, {3.0, 4.0, 2.5, 3.5}}},
    {"periodic B-spline, holes across both seams", aPeriodic, 1.0, {{-0.1, 0.1, -0.08, 0.08}, {0.85, 1.05, 0.4, 0.6}}},
    {"periodic B-spline, holes within", aPeriodic, 1.0, {{0.1, 0.25, 0.1, 0.2}, {0.5, 0.65, 0.4, 0.6}}},
  };
  for (const Case& aCase : aCases)
  {
    const bool isTorus = aCase.surface == aTorus;
    TopoDS_Face aFace;
    BRep_Builder().MakeFace(aFace, aCase.surface, 1.0e-7);
    double aHoles = 0.0;
    for (const auto& aHole : aCase.holes)
    {
      aHoles += isTorus ? torusPatch(aHole) : 0.0;
      BRep_Builder().Add(aFace, rectangleHole(aFace, aHole[0], aHole[1], aHole[2], aHole[3]));
    }
    // The face's own area is the surface's less the holes'.
    const double aWhole = isTorus ? 4.0 * THE_PI * THE_PI * R * r : wholeArea(aCase.surface);
    if (isTorus)
      ASSERT_NEAR(areaOf(aFace), aWhole - aHoles, 1.0e-6 * aWhole) << aCase.name;
    else
      aHoles = aWhole - areaOf(aFace);
    const double anArea = aWhole - aHoles;
    // Points of the face: a grid over the period, off the holes by a tenth
    // of the period.
    std::vector<gp_Pnt> aPoints;
    const double        aMargin = 0.1 * aCase.period;
    for (int i = 0; i < 6; ++i)
      for (int j = 0; j < 6; ++j)
      {
        const double u = aCase.period * (i + 0.5) / 6.0, v = aCase.period * (j + 0.5) / 6.0;
        bool         isNearHole = false;
        for (const auto& aHole : aCase.holes)
        {
          // Whole periods apart: the distance to the hole's middle.
          const auto off = [&](const double x, const double a, const double b) {
            const double d = x - 0.5 * (a + b);
            return std::abs(d - aCase.period * std::round(d / aCase.period)) - 0.5 * (b - a);
          };
          isNearHole = isNearHole || (off(u, aHole[0], aHole[1]) < aMargin && off(v, aHole[2], aHole[3]) < aMargin);
        }
        if (!isNearHole)
          aPoints.push_back(aCase.surface->Value(u, v));
      }
    ASSERT_GT(aPoints.size(), 12u) << aCase.name;
    for (const int aMode : {0, 1})
    {
      const Trip aTrip = roundTrip(aFace, aMode);
      ASSERT_TRUE(aTrip.written) << aCase.name << ", mode " << aMode;
      const TopoDS_Face aBack = firstFace(aTrip.shape);
      ASSERT_FALSE(aBack.IsNull()) << aCase.name << ", mode " << aMode;
      int aNbOff = 0;
      for (const gp_Pnt& aP : aPoints)
        aNbOff += surfaceDistance(aBack, aP) > 1.0e-6 ? 1 : 0;
      EXPECT_EQ(aNbOff, 0) << aCase.name << ", mode " << aMode << ", of " << aPoints.size();
      double aBackArea = areaOf(aBack);
      if (aBackArea < 0.0)
        aBackArea += wholeArea(BRep_Tool::Surface(aBack));
      EXPECT_NEAR(aBackArea, anArea, 1.0e-5 * anArea) << aCase.name << ", mode " << aMode;
    }
  }
}

// A cap of the sphere of radius 3 made as the revolution of the half
// circle from the north pole (v = 0) to the south pole (v = pi), bounded
// by one loop round the axis, v = 1.9 for u in [0, pi] and v = 2.3 for u
// in [pi, 2 pi] with meridian pieces between: run towards +u it is the
// cap over the south pole, beyond the loop's box in v, whose meridian was
// written over the box alone and came back without the pole; run the
// other way, the face from the north pole.  Either comes back the same in
// both modes, with the points of its meridian half-way to the pole and
// 0.02 from it on the surface read back.
TEST(IGESControl_RoundTrip, CapBeyondItsLoopKeepsItsPole)
{
  IGESControl_Controller::Init();
  const double              THE_PI  = 2.0 * THE_PI_HALF;
  const Handle(Geom_Circle) aCircle = new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 1, 0), gp_Dir(0, 0, 1)), 3.0);
  const Handle(Geom_Surface) aSphere =
    new Geom_SurfaceOfRevolution(new Geom_TrimmedCurve(aCircle, 0.0, THE_PI), gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)));
  for (const bool isSouth : {true, false})
  {
    TopoDS_Face aFace;
    BRep_Builder().MakeFace(aFace, aSphere, 1.0e-7);
    Corner a = corner(aSphere, 0.0, 1.9), b = corner(aSphere, THE_PI, 1.9), c = corner(aSphere, THE_PI, 2.3),
           d = corner(aSphere, 2.0 * THE_PI, 2.3), e = corner(aSphere, 2.0 * THE_PI, 1.9);
    e.vertex = a.vertex;
    const std::vector<Corner> aCorners{a, b, c, d, e};
    TopoDS_Wire               aWire;
    BRep_Builder().MakeWire(aWire);
    for (std::size_t i = 0; i + 1 < aCorners.size(); ++i)
      BRep_Builder().Add(aWire, isSouth ? isoEdge(aFace, aCorners[i], aCorners[i + 1])
                                        : isoEdge(aFace, aCorners[4 - i], aCorners[3 - i]));
    BRep_Builder().Add(aFace, aWire);
    // (The pole itself has no normal for a projection to find.)
    const gp_Pnt aPole    = aSphere->Value(2.0, isSouth ? THE_PI - 0.02 : 0.02);
    const gp_Pnt aHalfWay = aSphere->Value(1.0, isSouth ? 0.5 * (2.3 + THE_PI) : 0.5 * 1.9);
    for (const int aMode : {0, 1})
    {
      const Trip aTrip = roundTrip(aFace, aMode);
      ASSERT_TRUE(aTrip.written) << isSouth << ", mode " << aMode;
      EXPECT_TRUE(aTrip.Same()) << isSouth << ", mode " << aMode << ": " << aTrip.there.Line() << "; "
                                << aTrip.back.Line();
      const TopoDS_Face aBack = firstFace(aTrip.shape);
      ASSERT_FALSE(aBack.IsNull()) << isSouth << ", mode " << aMode;
      EXPECT_LT(surfaceDistance(aBack, aPole), 1.0e-6) << isSouth << ", mode " << aMode;
      EXPECT_LT(surfaceDistance(aBack, aHalfWay), 1.0e-6) << isSouth << ", mode " << aMode;
    }
  }
}

// The comparison reads every face's domain, a loop round the surface
// included: hemispheres of the sphere of radius 2 between the meridians
// u = 0 and u = pi, given as the lune u in [0, pi] that closes in the
// parameter plane, as the same lune run round the axis (the chord along
// its north pole turned to +u, its second meridian at u = 2 pi: a cap
// reaching the north pole), as the other lune, and the whole sphere without
// loops.  Each half is the same as itself in either form and differs from
// the other half both ways; the whole sphere is not on a half.
TEST(IGESControl_RoundTrip, ComparisonTellsTheHalvesOfASphereApartInEveryReading)
{
  const double                        THE_PI = 2.0 * THE_PI_HALF;
  const Handle(Geom_SphericalSurface) aS     = new Geom_SphericalSurface(gp_Ax3(gp::XOY()), 2.0);
  BRep_Builder                        aB;
  TopoDS_Vertex                       aSouth, aNorth;
  aB.MakeVertex(aSouth, aS->Value(0.0, -THE_PI_HALF), 1.0e-7);
  aB.MakeVertex(aNorth, aS->Value(0.0, THE_PI_HALF), 1.0e-7);
  // The face bounded by the meridians at theU0 (run down) and theU1 (run
  // up) and the chords along the poles between them, theNorthTo the end of
  // the north chord that starts at theU1.
  const auto aLune = [&](const double theU0, const double theU1, const double theNorthTo) {
    TopoDS_Face aFace;
    aB.MakeFace(aFace, aS, 1.0e-7);
    const auto aChord = [&](const TopoDS_Vertex& theV, const double theV0, const double theFrom,
                            const double theTo) {
      TopoDS_Edge anEdge;
      aB.MakeEdge(anEdge);
      aB.Add(anEdge, theV.Oriented(TopAbs_FORWARD));
      aB.Add(anEdge, theV.Oriented(TopAbs_REVERSED));
      aB.Degenerated(anEdge, Standard_True);
      aB.UpdateEdge(anEdge, new Geom2d_Line(gp_Pnt2d(theFrom, theV0), gp_Dir2d(theTo > theFrom ? 1.0 : -1.0, 0.0)),
                    aFace, 1.0e-7);
      aB.Range(anEdge, aFace, 0.0, std::abs(theTo - theFrom));
      return anEdge;
    };
    const auto aMeridian = [&](const double theU, const bool isUp) {
      TopoDS_Edge anEdge;
      aB.MakeEdge(anEdge, aS->UIso(theU), 1.0e-7);
      aB.Add(anEdge, aSouth.Oriented(TopAbs_FORWARD));
      aB.Add(anEdge, aNorth.Oriented(TopAbs_REVERSED));
      aB.Range(anEdge, -THE_PI_HALF, THE_PI_HALF);
      aB.UpdateEdge(anEdge, new Geom2d_Line(gp_Pnt2d(theU, 0.0), gp_Dir2d(0.0, 1.0)), aFace, 1.0e-7);
      aB.Range(anEdge, aFace, -THE_PI_HALF, THE_PI_HALF);
      return isUp ? anEdge : TopoDS::Edge(anEdge.Reversed());
    };
    TopoDS_Wire aWire;
    aB.MakeWire(aWire);
    aB.Add(aWire, aChord(aSouth, -THE_PI_HALF, theU0, theU1));
    aB.Add(aWire, aMeridian(theU1, true));
    aB.Add(aWire, aChord(aNorth, THE_PI_HALF, theU1, theNorthTo));
    aB.Add(aWire, aMeridian(theNorthTo == theU0 ? theU0 : theNorthTo, false));
    aB.Add(aFace, aWire);
    return aFace;
  };
  TopoDS_Face aWhole;
  aB.MakeFace(aWhole, aS, 1.0e-7);
  const TopoDS_Face aFirst = aLune(0.0, THE_PI, 0.0), aRound = aLune(0.0, THE_PI, 2.0 * THE_PI),
                    aSecond = aLune(THE_PI, 2.0 * THE_PI, THE_PI);
  struct Case
  {
    const char*        name;
    const TopoDS_Face& from;
    const TopoDS_Face& to;
    bool               agrees;
  };
  const Case aCases[] = {
    {"first half on itself run round", aFirst, aRound, true}, {"first half run round on itself", aRound, aFirst, true},
    {"first half on the second", aFirst, aSecond, false},    {"second half on the first", aSecond, aFirst, false},
    {"half run round on the second", aRound, aSecond, false}, {"second half on the one run round", aSecond, aRound, false},
    {"whole sphere on a half", aWhole, aFirst, false},
  };
  for (const Case& aCase : aCases)
  {
    const RoundTrip::Comparison aCmp = RoundTrip::Compare(aCase.from, aCase.to);
    EXPECT_EQ(aCmp.unsampled, 0) << aCase.name;
    EXPECT_EQ(aCmp.unclassified, 0) << aCase.name;
    EXPECT_EQ(aCmp.Agrees(), aCase.agrees) << aCase.name << ": " << aCmp.Line();
  }
  // A face whose loop has an edge without parameter curve is counted, not
  // left out.
  TopoDS_Face aBare;
  aB.MakeFace(aBare, aS, 1.0e-7);
  TopoDS_Wire aWire;
  aB.MakeWire(aWire);
  aB.Add(aWire, BRepLib_MakeEdge(aS->VIso(0.0)).Edge());
  aB.Add(aBare, aWire);
  EXPECT_EQ(RoundTrip::Compare(aBare, aWhole).unsampled, 1);
  EXPECT_FALSE(RoundTrip::Compare(aBare, aWhole).Agrees());
}

// The narrow end patch as a face of its four sides, written without
// parameter curves in either mode and read back: the same face with its
// four edges and no degenerated one (the projection of the narrow side
// stopped short of its corners, and a degenerated edge closed the gap).
TEST(IGESControl_RoundTrip, PatchRunningOutAtANarrowSideKeepsItsFourEdgesWithoutCurves)
{
  IGESControl_Controller::Init();
  const TopoDS_Face aFace = BRepLib_MakeFace(ShapeConstructTest::narrowEndPatch(), 1.0e-7).Face();
  ASSERT_EQ(RoundTrip::Count(aFace).edges, 4);
  for (const int aMode : {0, 1})
  {
    const TopoDS_Shape aBack = IGESControlTest::WrittenAndRead(aFace, aMode, false);
    ASSERT_FALSE(aBack.IsNull()) << aMode;
    int aNbDegenerated = 0;
    for (TopExp_Explorer anE(aBack, TopAbs_EDGE); anE.More(); anE.Next())
      aNbDegenerated += BRep_Tool::Degenerated(TopoDS::Edge(anE.Current())) ? 1 : 0;
    EXPECT_EQ(aNbDegenerated, 0) << aMode;
    EXPECT_EQ(RoundTrip::Count(aBack).edges, 4) << aMode;
    EXPECT_TRUE(RoundTrip::Compare(aFace, aBack).Agrees()) << aMode << ": " << RoundTrip::Compare(aFace, aBack).Line();
    EXPECT_TRUE(RoundTrip::Compare(aBack, aFace).Agrees()) << aMode << ": " << RoundTrip::Compare(aBack, aFace).Line();
    EXPECT_EQ(IGESControlShapeCheck::Measure(aBack).Failing(), 0u) << aMode;
  }
}

// A face of a plane bounded by one edge, its curve a B-spline below C1 at
// its knots, written without parameter curves in faces mode and read back:
// a loop of two cubic arcs whose tangents at their joint agree, their
// speeds not (a knot that only changes the speed), comes back as one edge,
// and a square as a B-spline of degree 1, whose knots are corners, as its
// four sides; either face the same.
TEST(IGESControl_RoundTrip, ASplineBoundaryIsCutAtItsCornersOnlyWithoutCurves)
{
  IGESControl_Controller::Init();
  TColgp_Array1OfPnt      anArcPoles(1, 7), aSquarePoles(1, 5);
  TColStd_Array1OfReal    anArcKnots(1, 3), aSquareKnots(1, 5);
  TColStd_Array1OfInteger anArcMults(1, 3), aSquareMults(1, 5);
  const double            aX[7] = {2, 2, -2, -2, -2, 2, 2}, aY[7] = {0, 2, 2, 0, -1, -1, 0};
  for (int i = 1; i <= 7; ++i)
    anArcPoles(i) = gp_Pnt(aX[i - 1], aY[i - 1], 0.0);
  for (int i = 1; i <= 3; ++i)
  {
    anArcKnots(i) = i - 1.0;
    anArcMults(i) = i == 2 ? 3 : 4;
  }
  const double aSX[5] = {2, 0, -2, 0, 2}, aSY[5] = {0, 2, 0, -2, 0};
  for (int i = 1; i <= 5; ++i)
  {
    aSquareKnots(i) = i - 1.0;
    aSquareMults(i) = i == 1 || i == 5 ? 2 : 1;
    aSquarePoles(i) = gp_Pnt(aSX[i - 1], aSY[i - 1], 0.0);
  }
  struct Case
  {
    const char*               name;
    Handle(Geom_BSplineCurve) curve;
    int                       uses;
  };
  const Case aCases[] = {
    {"two arcs", new Geom_BSplineCurve(anArcPoles, anArcKnots, anArcMults, 3), 1},
    {"square", new Geom_BSplineCurve(aSquarePoles, aSquareKnots, aSquareMults, 1), 4},
  };
  for (const Case& aCase : aCases)
  {
    ASSERT_LT(aCase.curve->Continuity(), GeomAbs_C1) << aCase.name;
    TopoDS_Wire aWire;
    BRep_Builder().MakeWire(aWire);
    BRep_Builder().Add(aWire, BRepLib_MakeEdge(aCase.curve).Edge());
    const TopoDS_Face aFace = BRepLib_MakeFace(gp_Pln(gp::XOY()), aWire).Face();
    ASSERT_EQ(RoundTrip::Count(aFace).uses, 1) << aCase.name;
    const TopoDS_Shape aBack = IGESControlTest::WrittenAndRead(aFace, 0, false);
    EXPECT_EQ(RoundTrip::Count(aBack).uses, aCase.uses) << aCase.name;
    EXPECT_TRUE(RoundTrip::Compare(aFace, aBack).Agrees()) << aCase.name << ": " << RoundTrip::Compare(aFace, aBack).Line();
    EXPECT_TRUE(RoundTrip::Compare(aBack, aFace).Agrees()) << aCase.name << ": " << RoundTrip::Compare(aBack, aFace).Line();
  }
}
