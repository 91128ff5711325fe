// The IGES writer: the unit and mode it starts with, the resolution and
// maximum coordinate it keeps in the header, the status computed before
// writing, the failures of writing, and files written and read back.
#include "../BRepToIGES/BRepToIGES_TestShapes.hxx"
#include "IGESControl_ShapeCheck.hxx"
#include "IGESControl_TestTools.hxx"

#include <BRepBndLib.hxx>
#include <BRepGProp.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <Bnd_Box2d.hxx>
#include <GProp_GProps.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_CartesianPoint.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <IGESControl_Controller.hxx>
#include <IGESControl_Reader.hxx>
#include <IGESControl_Writer.hxx>
#include <IGESData_HArray1OfIGESEntity.hxx>
#include <IGESGeom_CompositeCurve.hxx>
#include <IGESGeom_Line.hxx>
#include <Interface_Static.hxx>
#include <Message_Messenger.hxx>
#include <Message_ProgressIndicator.hxx>
#include <Precision.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Iterator.hxx>
#include <gp_Ax3.hxx>

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using BRepToIGESTest::box;

namespace
{
using IGESControlTest::StaticValue;
using IGESControlTest::TempFile;
// The segment from theFrom to theTo, its edge and its two vertices of
// tolerance theVertexTol and theEdgeTol.
TopoDS_Edge segment(const gp_Pnt& theFrom, const gp_Pnt& theTo, const double theVertexTol, const double theEdgeTol)
{
  BRep_Builder  aBuilder;
  TopoDS_Vertex aFirst, aLast;
  aBuilder.MakeVertex(aFirst, theFrom, theVertexTol);
  aBuilder.MakeVertex(aLast, theTo, theVertexTol);
  const Handle(Geom_Line) aLine = new Geom_Line(theFrom, gp_Dir(gp_Vec(theFrom, theTo)));
  const TopoDS_Edge anEdge = BRepBuilderAPI_MakeEdge(aLine, aFirst, aLast, 0.0, theFrom.Distance(theTo)).Edge();
  aBuilder.UpdateEdge(anEdge, theEdgeTol);
  // The vertices keep the tolerance given, whatever the edge's.
  TopExp::Vertices(anEdge, aFirst, aLast);
  aBuilder.UpdateVertex(aFirst, theVertexTol);
  aBuilder.UpdateVertex(aLast, theVertexTol);
  return anEdge;
}

double resolutionOf(const IGESControl_Writer& theWriter)
{
  return theWriter.Model()->GlobalSection().Resolution();
}

double maxCoordOf(const IGESControl_Writer& theWriter)
{
  return theWriter.Model()->GlobalSection().MaxCoord();
}

bool hasType(const Handle(IGESData_IGESModel)& theModel, const int theType)
{
  for (int i = 1; i <= theModel->NbEntities(); ++i)
    if (theModel->Entity(i)->TypeNumber() == theType)
      return true;
  return false;
}
} // namespace

TEST(IGESControl_Writer, StartsInTheUnitAndModeOfTheParameters)
{
  {
    const StaticValue anUnit("write.iges.unit", "INCH");
    const StaticValue aMode("write.iges.brep.mode", "BRep");
    IGESControl_Writer aWriter;
    EXPECT_EQ(aWriter.Model()->GlobalSection().UnitFlag(), 1);
    EXPECT_STREQ(aWriter.Model()->GlobalSection().UnitName()->ToCString(), "INCH");
    ASSERT_TRUE(aWriter.AddShape(box(1, 2, 3)));
    EXPECT_TRUE(hasType(aWriter.Model(), 186)); // a manifold solid
  }
  IGESControl_Writer aFaces("MM", 0);
  EXPECT_EQ(aFaces.Model()->GlobalSection().UnitFlag(), 2);
  ASSERT_TRUE(aFaces.AddShape(box(1, 2, 3)));
  EXPECT_FALSE(hasType(aFaces.Model(), 186));
  EXPECT_TRUE(hasType(aFaces.Model(), 144)); // trimmed surfaces
  IGESControl_Writer aBRep("CM", 1);
  EXPECT_EQ(aBRep.Model()->GlobalSection().UnitFlag(), 10);
  ASSERT_TRUE(aBRep.AddShape(box(1, 2, 3)));
  EXPECT_TRUE(hasType(aBRep.Model(), 186));
  // A name that is no IGES unit keeps the template's millimetres.
  IGESControl_Writer anUnknown("PARSEC", 0);
  EXPECT_EQ(anUnknown.Model()->GlobalSection().UnitFlag(), 2);

  // On a model: that very model, its unit untouched.
  const Handle(IGESData_IGESModel) aModel = BRepToIGESTest::inchModel();
  IGESControl_Writer               aGiven(aModel, 0);
  EXPECT_EQ(aGiven.Model(), aModel);
  EXPECT_EQ(aGiven.Model()->GlobalSection().UnitFlag(), 1);
  EXPECT_FALSE(aGiven.TransferProcess().IsNull());
}

// An inch model in a millimetre system has the unit value 25.4: each
// resolution is the millimetre value divided by 25.4, and is compared
// with the next shape in millimetres.
TEST(IGESControl_Writer, ResolutionFollowsThePrecisionModeInTheModelUnit)
{
  struct Shape
  {
    double myVertexTol, myEdgeTol, myExpected; // the resolution after it, in mm
  };
  struct Case
  {
    const char*        myUnit;
    const char*        myMode;
    std::vector<Shape> myShapes;
  };
  const Case aCases[] = {
    // Average: the mean over the entities of the mean of the two tolerances.
    {"MM", "0", {{0.01, 0.01, 0.01}, {0.03, 0.03, 0.02}, {0.01, 0.05, (2 * 0.02 + 0.03) / 3}}},
    {"INCH", "0", {{0.01, 0.01, 0.01}, {0.01, 0.01, 0.01}, {0.01, 0.01, 0.01}}},
    {"INCH", "0", {{0.02, 0.02, 0.02}, {0.04, 0.04, 0.03}}},
    // Least and greatest, kept against the former value.
    {"INCH", "-1", {{0.01, 0.01, 0.01}, {0.01, 0.01, 0.01}, {0.01, 0.01, 0.01}}},
    {"MM", "-1", {{0.05, 0.06, 0.05}, {0.03, 0.02, 0.02}, {0.04, 0.04, 0.02}}},
    {"INCH", "1", {{0.1, 0.1, 0.1}, {0.01, 0.01, 0.1}}},
    {"MM", "1", {{0.01, 0.02, 0.02}, {0.05, 0.03, 0.05}}},
    // The parameter, whatever the shape.
    {"INCH", "2", {{0.1, 0.1, 0.005}, {0.3, 0.3, 0.005}}},
  };
  const StaticValue aValue("write.precision.val", "0.005");
  for (const Case& aCase : aCases)
  {
    const StaticValue  aMode("write.precision.mode", aCase.myMode);
    IGESControl_Writer aWriter(aCase.myUnit, 0);
    const double       anUnit = aCase.myUnit[0] == 'I' ? 25.4 : 1.0;
    double             aX     = 0.0;
    for (const Shape& aShape : aCase.myShapes)
    {
      const int aBefore = aWriter.Model()->NbEntities();
      ASSERT_TRUE(aWriter.AddShape(segment(gp_Pnt(aX, 0, 0), gp_Pnt(aX, 1, 0), aShape.myVertexTol, aShape.myEdgeTol)));
      ASSERT_EQ(aWriter.Model()->NbEntities(), aBefore + 1); // one line per segment
      EXPECT_NEAR(resolutionOf(aWriter), aShape.myExpected / anUnit, 1e-12)
        << aCase.myUnit << " mode " << aCase.myMode << " shape " << aBefore + 1;
      aX += 1.0;
    }
  }
}

TEST(IGESControl_Writer, MaximumCoordinateKeepsTheLargestFiniteCoordinate)
{
  IGESControl_Writer aWriter("INCH", 0);
  EXPECT_FALSE(aWriter.Model()->GlobalSection().HasMaxCoord());
  // The box of an edge is widened by its tolerance: 25.4 + 0.0254 mm.
  ASSERT_TRUE(aWriter.AddShape(segment(gp_Pnt(0, 0, 0), gp_Pnt(25.4, 0, 0), 0.0254, 0.0254)));
  EXPECT_NEAR(maxCoordOf(aWriter), 1.001, 1e-12);
  ASSERT_TRUE(aWriter.AddShape(segment(gp_Pnt(0, -50.8, 0), gp_Pnt(0, -40.0, 0), 1e-7, 1e-7)));
  EXPECT_NEAR(maxCoordOf(aWriter), (50.8 + 1e-7) / 25.4, 1e-12);
  const double aKept = maxCoordOf(aWriter);

  // A point makes no entity and leaves the header; unbounded geometry opens
  // the box and leaves the maximum coordinate.
  const int aCount = aWriter.Model()->NbEntities();
  EXPECT_FALSE(aWriter.AddGeom(new Geom_CartesianPoint(gp_Pnt(1e6, 0, 0))));
  EXPECT_FALSE(aWriter.AddGeom(Handle(Standard_Transient)()));
  EXPECT_FALSE(aWriter.AddGeom(new TCollection_HAsciiString("no geometry")));
  EXPECT_EQ(aWriter.Model()->NbEntities(), aCount);
  aWriter.AddGeom(new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)));
  aWriter.AddGeom(new Geom_Plane(gp_Ax3()));
  EXPECT_DOUBLE_EQ(maxCoordOf(aWriter), aKept);

  // A curve over its range, a surface over its bounds: a segment of the
  // y axis to 127 mm, a sphere of radius 10 about z = 240 mm.
  ASSERT_TRUE(aWriter.AddGeom(new Geom_TrimmedCurve(new Geom_Line(gp_Pnt(), gp_Dir(0, 1, 0)), -20.0, 127.0)));
  EXPECT_NEAR(maxCoordOf(aWriter), 5.0, 1e-12);
  ASSERT_TRUE(aWriter.AddGeom(new Geom_SphericalSurface(gp_Ax3(gp_Pnt(0, 0, 240), gp_Dir(0, 0, 1)), 10.0)));
  EXPECT_GE(maxCoordOf(aWriter), 250.0 / 25.4 - 1e-9);
  EXPECT_LE(maxCoordOf(aWriter), 251.0 / 25.4);
  // Geometry leaves the resolution.
  const double aResolution = resolutionOf(aWriter);
  aWriter.AddGeom(new Geom_TrimmedCurve(new Geom_Line(gp_Pnt(), gp_Dir(0, 0, 1)), 0.0, 1.0));
  EXPECT_DOUBLE_EQ(resolutionOf(aWriter), aResolution);

  // A face on a whole plane opens the box of a shape as well.
  TopoDS_Face  aFace;
  BRep_Builder aBuilder;
  aBuilder.MakeFace(aFace, new Geom_Plane(gp_Ax3(gp_Pnt(0, 0, 1000), gp_Dir(0, 0, 1))), 1e-7);
  const double aBefore = maxCoordOf(aWriter);
  aWriter.AddShape(aFace);
  EXPECT_DOUBLE_EQ(maxCoordOf(aWriter), aBefore);
}

TEST(IGESControl_Writer, NullShapesChangeNothing)
{
  IGESControl_Writer aWriter("MM", 0);
  ASSERT_TRUE(aWriter.AddShape(segment(gp_Pnt(0, 0, 0), gp_Pnt(3, 0, 0), 0.02, 0.02)));
  const IGESData_GlobalSection aBefore = aWriter.Model()->GlobalSection();
  const int                    aCount  = aWriter.Model()->NbEntities();
  EXPECT_FALSE(aWriter.AddShape(TopoDS_Shape()));
  EXPECT_FALSE(aWriter.AddEntity(Handle(IGESData_IGESEntity)()));
  EXPECT_EQ(aWriter.Model()->NbEntities(), aCount);
  EXPECT_DOUBLE_EQ(resolutionOf(aWriter), aBefore.Resolution());
  EXPECT_DOUBLE_EQ(maxCoordOf(aWriter), aBefore.MaxCoord());
}

TEST(IGESControl_Writer, WriteComputesTheStatusOnceUntilAnAddition)
{
  // Without entities, nothing is written.
  IGESControl_Writer anEmpty("MM", 0);
  std::ostringstream aNothing;
  EXPECT_FALSE(anEmpty.Write(aNothing));
  EXPECT_EQ(aNothing.str(), "");

  // A composite curve makes its line physically dependent (status 1) once
  // the status is computed.
  const Handle(IGESGeom_Line) aLine = new IGESGeom_Line();
  aLine->Init(gp_XYZ(0, 0, 0), gp_XYZ(1, 0, 0));
  Handle(IGESData_HArray1OfIGESEntity) aPieces = new IGESData_HArray1OfIGESEntity(1, 1);
  aPieces->SetValue(1, aLine);
  const Handle(IGESGeom_CompositeCurve) aComposite = new IGESGeom_CompositeCurve();
  aComposite->Init(aPieces);
  IGESControl_Writer aWriter("MM", 0);
  ASSERT_TRUE(aWriter.AddEntity(aComposite));
  EXPECT_EQ(aWriter.Model()->NbEntities(), 2); // with the line it refers to

  std::ostringstream aFailed;
  aFailed.setstate(std::ios::badbit);
  EXPECT_FALSE(aWriter.Write(aFailed));
  EXPECT_EQ(aLine->SubordinateStatus(), 0);

  std::ostringstream aFirst;
  ASSERT_TRUE(aWriter.Write(aFirst));
  EXPECT_EQ(aLine->SubordinateStatus(), 1);
  EXPECT_NE(aFirst.str().find("S      1G"), std::string::npos);

  aLine->InitStatus(0, 0, 0, 0);
  std::ostringstream aSecond;
  ASSERT_TRUE(aWriter.Write(aSecond));
  EXPECT_EQ(aLine->SubordinateStatus(), 0);
  ASSERT_TRUE(aWriter.AddGeom(new Geom_TrimmedCurve(new Geom_Line(gp_Pnt(), gp_Dir(0, 0, 1)), 0.0, 1.0)));
  std::ostringstream aThird;
  ASSERT_TRUE(aWriter.Write(aThird));
  EXPECT_EQ(aLine->SubordinateStatus(), 1);

  // Files: a folder that does not exist; a plain and a scrambled file.
  EXPECT_FALSE(aWriter.Write("/nonexistent/folder/model.igs"));
  TempFile aPlain, aScrambled;
  ASSERT_TRUE(aWriter.Write(aPlain.Name()));
  ASSERT_TRUE(aWriter.Write(aScrambled.Name(), Standard_True));
  std::ifstream     aPlainIn(aPlain.Name()), aScrambledIn(aScrambled.Name());
  std::stringstream aPlainText, aScrambledText;
  aPlainText << aPlainIn.rdbuf();
  aScrambledText << aScrambledIn.rdbuf();
  EXPECT_EQ(aPlainText.str(), aThird.str());
  EXPECT_NE(aScrambledText.str(), aThird.str());
  EXPECT_FALSE(aScrambledText.str().empty());
}

namespace
{
struct Counts
{
  int myFaces = 0, myEdges = 0, myVertices = 0;
};

Counts countsOf(const TopoDS_Shape& theShape)
{
  TopTools_IndexedMapOfShape aFaces, anEdges, aVertices;
  TopExp::MapShapes(theShape, TopAbs_FACE, aFaces);
  TopExp::MapShapes(theShape, TopAbs_EDGE, anEdges);
  TopExp::MapShapes(theShape, TopAbs_VERTEX, aVertices);
  return {aFaces.Extent(), anEdges.Extent(), aVertices.Extent()};
}

// For each face, by its centre (rounded to a tenth): whether its normal,
// in the sense the face is used, points away from theCentre.
std::map<std::vector<long>, bool> outwardFaces(const TopoDS_Shape& theShape, const gp_Pnt& theCentre)
{
  std::map<std::vector<long>, bool> aSides;
  for (TopExp_Explorer anExp(theShape, TopAbs_FACE); anExp.More(); anExp.Next())
  {
    const TopoDS_Face aFace = TopoDS::Face(anExp.Current());
    double            aU1 = 0, aU2 = 0, aV1 = 0, aV2 = 0;
    BRepTools::UVBounds(aFace, aU1, aU2, aV1, aV2);
    gp_Pnt aPnt;
    gp_Vec aDU, aDV;
    BRep_Tool::Surface(aFace)->D1(0.5 * (aU1 + aU2), 0.5 * (aV1 + aV2), aPnt, aDU, aDV);
    gp_Vec aNormal = aDU.Crossed(aDV);
    if (aFace.Orientation() == TopAbs_REVERSED)
      aNormal.Reverse();
    aSides[{std::lround(aPnt.X() * 10), std::lround(aPnt.Y() * 10), std::lround(aPnt.Z() * 10)}] =
      aNormal.Dot(gp_Vec(theCentre, aPnt)) > 0.0;
  }
  return aSides;
}
} // namespace

// A box of 10 x 20 x 30 written in each mode and read back: six faces, the
// same senses, the same box, and the area 2 (200 + 600 + 300) = 2200.
TEST(IGESControl_Writer, AFileWrittenAndReadBackKeepsItsShapes)
{
  const TopoDS_Solid                      aBox    = box(10, 20, 30);
  const gp_Pnt                            aCentre(5, 10, 15);
  const std::map<std::vector<long>, bool> aSides  = outwardFaces(aBox, aCentre);
  ASSERT_EQ(aSides.size(), 6u);
  struct Case
  {
    int          myMode;
    // Faces mode writes each face with its own boundary: its edges are its
    // own, and its vertices are as the boundary's sewing leaves them (-1).
    int          myEdges, myVertices;
    TopAbs_ShapeEnum myType;
  };
  for (const Case& aCase : {Case{0, 24, -1, TopAbs_COMPOUND}, Case{1, 12, 8, TopAbs_SOLID}})
  {
    TempFile           aFile;
    IGESControl_Writer aWriter("MM", aCase.myMode);
    ASSERT_TRUE(aWriter.AddShape(aBox));
    ASSERT_TRUE(aWriter.Write(aFile.Name()));

    IGESControl_Reader aReader;
    ASSERT_EQ(aReader.ReadFile(aFile.Name()), IFSelect_RetDone);
    ASSERT_GT(aReader.NbRootsForTransfer(), 0);
    ASSERT_GT(aReader.TransferRoots(), 0);
    const TopoDS_Shape aShape = aReader.OneShape();
    ASSERT_FALSE(aShape.IsNull());
    const Counts aCounts = countsOf(aShape);
    EXPECT_EQ(aCounts.myFaces, 6) << "mode " << aCase.myMode;
    EXPECT_EQ(aCounts.myEdges, aCase.myEdges) << "mode " << aCase.myMode;
    if (aCase.myVertices >= 0)
    {
      EXPECT_EQ(aCounts.myVertices, aCase.myVertices) << "mode " << aCase.myMode;
    }
    EXPECT_EQ(aShape.ShapeType(), aCase.myType) << "mode " << aCase.myMode;

    EXPECT_EQ(outwardFaces(aShape, aCentre), aSides) << "mode " << aCase.myMode;
    GProp_GProps anArea;
    BRepGProp::SurfaceProperties(aShape, anArea);
    EXPECT_NEAR(anArea.Mass(), 2200.0, 1e-6) << "mode " << aCase.myMode;

    Bnd_Box aBounds;
    BRepBndLib::Add(aShape, aBounds, Standard_False);
    double aXmin, aYmin, aZmin, aXmax, aYmax, aZmax;
    aBounds.Get(aXmin, aYmin, aZmin, aXmax, aYmax, aZmax);
    const double aTol = 1e-3;
    EXPECT_NEAR(aXmin, 0.0, aTol);
    EXPECT_NEAR(aYmin, 0.0, aTol);
    EXPECT_NEAR(aZmin, 0.0, aTol);
    EXPECT_NEAR(aXmax, 10.0, aTol);
    EXPECT_NEAR(aYmax, 20.0, aTol);
    EXPECT_NEAR(aZmax, 30.0, aTol);
  }
}

// With a progress indicator, the shape's faces make its scale; the
// statistics of the translations go to the process's messenger.
TEST(IGESControl_Writer, ProgressAndStatisticsOfTheTranslations)
{
  IGESControl_Writer                      aWriter("MM", 1);
  const Handle(Message_ProgressIndicator) aProgress = new Message_ProgressIndicator();
  aWriter.TransferProcess()->SetProgress(aProgress);
  ASSERT_TRUE(aWriter.AddShape(box(1, 1, 1)));
  Standard_Real    aMin = -1, aMax = -1, aStep = -1;
  Standard_Boolean isInfinite = Standard_True;
  aProgress->GetScale(aMin, aMax, aStep, isInfinite);
  EXPECT_DOUBLE_EQ(aMin, 0.0);
  EXPECT_DOUBLE_EQ(aMax, 6.0);
  EXPECT_DOUBLE_EQ(aStep, 1.0);
  EXPECT_FALSE(isInfinite);

  std::ostringstream anOut;
  aWriter.TransferProcess()->SetMessenger(new Message_Messenger(anOut));
  aWriter.PrintStatsTransfer(0);
  EXPECT_NE(anOut.str().find("Statistics of the transfer (write)"), std::string::npos) << anOut.str();
}

namespace
{
// A face of BRepToIGESTest::zoneFace, over [u1, u2] x [v1, v2].
struct ZoneCase
{
  const char* myName;
  bool        myIsTorus;
  double      myU1, myU2, myV1, myV2;
};

TopoDS_Face zoneFace(const ZoneCase& theCase)
{
  return BRepToIGESTest::zoneFace(theCase.myIsTorus, theCase.myU1, theCase.myU2, theCase.myV1, theCase.myV2);
}

// The area of the zone: on a sphere R^2 du (sin v2 - sin v1); on a torus,
// whose parallel at v has the radius R + r cos v, du r (R dv + r (sin v2 -
// sin v1)).
double zoneArea(const ZoneCase& theCase)
{
  using namespace BRepToIGESTest;
  const double aDU = theCase.myU2 - theCase.myU1, aSin = std::sin(theCase.myV2) - std::sin(theCase.myV1);
  if (!theCase.myIsTorus)
    return ZONE_SPHERE_R * ZONE_SPHERE_R * aDU * aSin;
  return aDU * ZONE_TORUS_MINOR * (ZONE_TORUS_R * (theCase.myV2 - theCase.myV1) + ZONE_TORUS_MINOR * aSin);
}

// Whether the chord from theFrom to theTo runs along a side of theSurface's
// bounds that collapses to one point (a pole): a cap's loop may close
// there, by that side, without a degenerated edge.
bool isAlongPole(const Handle(Geom_Surface)& theSurface, const gp_Pnt2d& theFrom, const gp_Pnt2d& theTo)
{
  double aU0, aU1, aV0, aV1;
  theSurface->Bounds(aU0, aU1, aV0, aV1);
  const auto isAt = [](const double theA, const double theB) { return std::abs(theA - theB) < 1e-9; };
  const bool isOnSide = (isAt(theFrom.X(), theTo.X()) && (isAt(theFrom.X(), aU0) || isAt(theFrom.X(), aU1)))
                     || (isAt(theFrom.Y(), theTo.Y()) && (isAt(theFrom.Y(), aV0) || isAt(theFrom.Y(), aV1)));
  if (!isOnSide)
    return false;
  const gp_Pnt aP = theSurface->Value(theFrom.X(), theFrom.Y());
  for (int i = 1; i <= 8; ++i)
  {
    const gp_Pnt2d aUV = theFrom.XY() + (theTo.XY() - theFrom.XY()) * (i / 8.0);
    if (aP.Distance(theSurface->Value(aUV.X(), aUV.Y())) > 1e-7)
      return false;
  }
  return true;
}

// Over the faces of theShape: the largest distance of a parameter curve
// (sampled) beyond its surface's bounds in a direction neither periodic nor
// closed, as a fraction of the bounds' span there; and the largest gap of a
// joint of a loop as it is (no period taken off; a chord along a pole
// aside), as a fraction of the diagonal of the box of the loop's curve
// ends.  Every edge must have a parameter curve.
struct LoopFigures
{
  double myBeyond = 0.0, myGap = 0.0;
  int    myNbCurves = 0;
};

LoopFigures loopFigures(const TopoDS_Shape& theShape)
{
  LoopFigures aFigures;
  for (TopExp_Explorer aFaceExp(theShape, TopAbs_FACE); aFaceExp.More(); aFaceExp.Next())
  {
    const TopoDS_Face           aFace    = TopoDS::Face(aFaceExp.Current().Oriented(TopAbs_FORWARD));
    const Handle(Geom_Surface)& aSurface = BRep_Tool::Surface(aFace);
    double                      aBounds[4];
    aSurface->Bounds(aBounds[0], aBounds[1], aBounds[2], aBounds[3]);
    const bool isFree[2] = {aSurface->IsUPeriodic() || aSurface->IsUClosed(),
                            aSurface->IsVPeriodic() || aSurface->IsVClosed()};
    for (TopExp_Explorer aWireExp(aFace, TopAbs_WIRE); aWireExp.More(); aWireExp.Next())
    {
      std::vector<std::pair<gp_Pnt2d, gp_Pnt2d>> anEnds; // of each use, the way the wire runs it
      Bnd_Box2d                                  aBox;
      for (TopoDS_Iterator anIt(aWireExp.Current()); anIt.More(); anIt.Next())
      {
        const TopoDS_Edge&         anEdge = TopoDS::Edge(anIt.Value());
        double                     aFirst = 0.0, aLast = 0.0;
        const Handle(Geom2d_Curve) aCurve = BRep_Tool::CurveOnSurface(anEdge, aFace, aFirst, aLast);
        if (aCurve.IsNull())
        {
          ADD_FAILURE() << "an edge without parameter curve";
          return aFigures;
        }
        ++aFigures.myNbCurves;
        for (int i = 0; i <= 16; ++i)
        {
          const gp_Pnt2d aP = aCurve->Value(aFirst + (aLast - aFirst) * i / 16.0);
          for (int k = 0; k < 2; ++k)
          {
            const double aMin = aBounds[2 * k], aMax = aBounds[2 * k + 1];
            if (isFree[k] || Precision::IsInfinite(aMin) || Precision::IsInfinite(aMax))
              continue;
            const double aCoord = aP.Coord(k + 1);
            aFigures.myBeyond =
              std::max(aFigures.myBeyond, std::max(aMin - aCoord, aCoord - aMax) / (aMax - aMin));
          }
        }
        const bool isReversed = anEdge.Orientation() == TopAbs_REVERSED;
        anEnds.emplace_back(aCurve->Value(isReversed ? aLast : aFirst), aCurve->Value(isReversed ? aFirst : aLast));
        aBox.Add(anEnds.back().first);
        aBox.Add(anEnds.back().second);
      }
      if (anEnds.empty())
        continue;
      double aU0, aV0, aU1, aV1;
      aBox.Get(aU0, aV0, aU1, aV1);
      const double aDiagonal = std::max(std::hypot(aU1 - aU0, aV1 - aV0), 1e-12);
      for (std::size_t i = 0; i < anEnds.size(); ++i)
      {
        const gp_Pnt2d& anEnd   = anEnds[i].second;
        const gp_Pnt2d& aStart = anEnds[(i + 1) % anEnds.size()].first;
        if (!isAlongPole(aSurface, anEnd, aStart))
          aFigures.myGap = std::max(aFigures.myGap, anEnd.Distance(aStart) / aDiagonal);
      }
    }
  }
  return aFigures;
}
} // namespace

// Faces of a sphere and a torus above, across and below v = 0 (partial,
// round the whole u period, caps reaching a pole, bands), written in faces
// mode, in B-rep mode with the solid surfaces and in B-rep mode with the
// surfaces of revolution, and read back: each is valid, has the area of its
// zone, and lies with every loop inside its surface's parameter rectangle,
// each loop closed joint by joint as it is.  A surface written as the
// revolution of a circular arc is read back over the range of the arc the
// file gives, whose start a reader takes in [0, 2 pi): the parameter curves
// of a face below v = 0 must follow it there.
//
// Faces mode writes no degenerated edge: the reader puts one back at each
// pole a loop steps along, the way the loop's curves run there (half a
// turn round or more, or the whole turn of a face round the whole pole).
TEST(IGESControl_Writer, SphereAndTorusZonesComeBackInsideTheirSurfaces)
{
  const double   aPi = M_PI;
  const ZoneCase aCases[] = {
    {"sphere, south quarter to the pole", false, aPi, 2.0 * aPi, -0.5 * aPi, 0.0},
    {"sphere, half from pole to pole", false, 0.0, aPi, -0.5 * aPi, 0.5 * aPi},
    {"sphere, lune from pole to pole", false, 0.0, 2.0, -0.5 * aPi, 0.5 * aPi},
    {"sphere, lune wider than half a turn", false, 0.0, 4.0, -0.5 * aPi, 0.5 * aPi},
    {"sphere, whole", false, 0.0, 2.0 * aPi, -0.5 * aPi, 0.5 * aPi},
    {"sphere, southern cap", false, 0.0, 2.0 * aPi, -0.5 * aPi, -0.25 * aPi},
    {"sphere, northern cap", false, 0.0, 2.0 * aPi, 0.25 * aPi, 0.5 * aPi},
    {"sphere, patch below", false, 0.5, 2.0, -1.0, -0.3},
    {"sphere, patch across", false, 0.5, 2.0, -0.6, 0.7},
    {"sphere, round band across", false, 0.0, 2.0 * aPi, -0.6, 0.7},
    {"sphere, round band below", false, 0.0, 2.0 * aPi, -1.2, -0.4},
    {"sphere, patch above", false, 0.5, 2.0, 0.2, 1.2},
    {"torus, patch below", true, 0.5, 2.0, -1.0, -0.3},
    {"torus, patch across", true, 0.5, 2.0, -0.5, 0.8},
    {"torus, round band below", true, 0.0, 2.0 * aPi, -2.0, -0.5},
    {"torus, patch round v from -pi", true, 0.5, 2.0, -aPi, aPi},
    {"torus, patch above pi", true, 0.5, 2.0, 2.0, 4.0},
    {"torus, inner half", true, 0.5, 2.0, 0.5 * aPi, 1.5 * aPi},
  };
  struct Mode
  {
    const char* myName;
    int         myMode;
    const char* myConvert; // write.convertsurface.mode
  };
  for (const Mode& aMode : {Mode{"faces", 0, "Off"}, Mode{"B-rep", 1, "Off"}, Mode{"B-rep, revolutions", 1, "On"}})
    for (const ZoneCase& aCase : aCases)
    {
      const std::string  aName = std::string(aCase.myName) + " in " + aMode.myName + " mode";
      const StaticValue  aConvert("write.convertsurface.mode", aMode.myConvert);
      TempFile           aFile;
      IGESControl_Writer aWriter("MM", aMode.myMode);
      ASSERT_TRUE(aWriter.AddShape(zoneFace(aCase))) << aName;
      ASSERT_TRUE(aWriter.Write(aFile.Name())) << aName;

      IGESControl_Reader aReader;
      ASSERT_EQ(aReader.ReadFile(aFile.Name()), IFSelect_RetDone) << aName;
      ASSERT_GT(aReader.TransferRoots(), 0) << aName;
      const TopoDS_Shape aShape = aReader.OneShape();
      ASSERT_FALSE(aShape.IsNull()) << aName;
      EXPECT_EQ(countsOf(aShape).myFaces, 1) << aName;

      const IGESControlShapeCheck::Figures aValidity = IGESControlShapeCheck::Measure(aShape);
      EXPECT_EQ(aValidity.Failing(), 0u) << aName << ": " << aValidity.Line();
      GProp_GProps anArea;
      BRepGProp::SurfaceProperties(aShape, anArea);
      EXPECT_NEAR(anArea.Mass(), zoneArea(aCase), 1e-6 * zoneArea(aCase)) << aName;
      const LoopFigures aLoops = loopFigures(aShape);
      EXPECT_GT(aLoops.myNbCurves, 0) << aName;
      EXPECT_LT(aLoops.myBeyond, 1e-3) << aName;
      EXPECT_LT(aLoops.myGap, 1e-3) << aName;
    }
}
