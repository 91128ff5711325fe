// A B-rep solid listed, with its parts, by a group, as a CAD system writes
// its layers: the box [0, 0.5] x [0, 0.75] x [0, 0.25] less a square
// through-hole [0.2, 0.3] x [0.3, 0.45] (its edges shorter than the largest
// tolerance the healing may give), a manifold solid of ten faces on
// bilinear B-spline patches, no face naming its outer loop (flag 0; the
// top and bottom faces give their hole first), four of them given with
// the surface's normal inward and reversed in the shell (their loops run
// counterclockwise about that normal), and a group (form 7) that lists
// the curves, the vertex and edge lists, each face's surface, loops and
// face, the shell and the solid.  The solid comes back once: ten faces,
// each on its loops (not a second one on its surface's natural bounds), one
// closed shell whose joints share their vertices, outward (its volume by
// the divergence theorem over its faces, positive), and no fail for the
// loops and lists the group names: they come within their faces.  Written
// again, it comes back the same.
#include "../../Mendora/MendoraLoopMeasures.hxx"
#include "../../Mendora/MendoraShapeChecks.hxx"

#include "IGESControl_TestTools.hxx"

#include <BRepGProp.hxx>
#include <BRep_Builder.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <GeomToIGES_GeomSurface.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Surface.hxx>
#include <IGESBasic_Group.hxx>
#include <IGESControl_Reader.hxx>
#include <IGESControl_Writer.hxx>
#include <IGESData_HArray1OfIGESEntity.hxx>
#include <IGESGeom_Line.hxx>
#include <IGESSolid_TopoBuilder.hxx>
#include <Interface_Check.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <Transfer_TransientProcess.hxx>
#include <XSControl_WorkSession.hxx>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using IGESControlTest::TempFile;

// The box's corners (0 to 7) and those of its hole (8 to 15), its edges,
// and its faces by their loops, each by its corners: an outer loop
// counterclockwise as seen from outside, a hole the other way round.  The
// top and bottom faces give their hole first.
const gp_XYZ THE_CORNERS[16] = {{0, 0, 0},         {0.5, 0, 0},        {0.5, 0.75, 0},      {0, 0.75, 0},
                                {0, 0, 0.25},      {0.5, 0, 0.25},     {0.5, 0.75, 0.25},   {0, 0.75, 0.25},
                                {0.2, 0.3, 0},     {0.3, 0.3, 0},      {0.3, 0.45, 0},      {0.2, 0.45, 0},
                                {0.2, 0.3, 0.25},  {0.3, 0.3, 0.25},   {0.3, 0.45, 0.25},   {0.2, 0.45, 0.25}};
const int    THE_EDGES[24][2] = {{0, 1},   {1, 2},   {2, 3},   {3, 0},   {4, 5},   {5, 6},   {6, 7},   {7, 4},
                                 {0, 4},   {1, 5},   {2, 6},   {3, 7},   {8, 9},   {9, 10},  {10, 11}, {11, 8},
                                 {12, 13}, {13, 14}, {14, 15}, {15, 12}, {8, 12},  {9, 13},  {10, 14}, {11, 15}};
using Loop = std::vector<int>;
const std::vector<std::vector<Loop>> THE_FACES = {
  {{8, 9, 10, 11}, {0, 3, 2, 1}},     // bottom, its hole first
  {{15, 14, 13, 12}, {4, 5, 6, 7}},   // top, its hole first
  {{0, 1, 5, 4}},  {{2, 3, 7, 6}},  {{0, 4, 7, 3}},  {{1, 2, 6, 5}},   // the sides
  {{8, 11, 15, 12}}, {{9, 13, 14, 10}}, {{8, 12, 13, 9}}, {{11, 10, 14, 15}}}; // the hole's walls
// The faces on a surface whose normal points in (bottom, back, left and
// the hole's wall at y = 0.3): their loops run the other way round, the
// shell turns them.
bool isTurned(const std::size_t theFace)
{
  return theFace == 0 || theFace == 3 || theFace == 4 || theFace == 8;
}
constexpr double THE_VOLUME = 0.5 * 0.75 * 0.25 - 0.1 * 0.15 * 0.25;
constexpr double THE_AREA   = 2.0 * (0.5 * 0.75 - 0.1 * 0.15) + 2.0 * (0.5 + 0.75) * 0.25 + 2.0 * (0.1 + 0.15) * 0.25;

// The patch O + u A + v B, u and v in [0, 1].
Handle(IGESData_IGESEntity) patch(const gp_XYZ& theO, const gp_XYZ& theA, const gp_XYZ& theB)
{
  TColgp_Array2OfPnt aPoles(1, 2, 1, 2);
  aPoles.SetValue(1, 1, gp_Pnt(theO));
  aPoles.SetValue(2, 1, gp_Pnt(theO + theA));
  aPoles.SetValue(1, 2, gp_Pnt(theO + theB));
  aPoles.SetValue(2, 2, gp_Pnt(theO + theA + theB));
  TColStd_Array1OfReal    aKnots(1, 2);
  TColStd_Array1OfInteger aMults(1, 2);
  aKnots.SetValue(1, 0.0);
  aKnots.SetValue(2, 1.0);
  aMults.SetValue(1, 2);
  aMults.SetValue(2, 2);
  const Handle(Geom_BSplineSurface) aS = new Geom_BSplineSurface(aPoles, aKnots, aKnots, aMults, aMults, 1, 1);
  return GeomToIGES_GeomSurface().TransferSurface(aS, 0.0, 1.0, 0.0, 1.0);
}

// Where the group lists the solid: after its parts (as met in files) or
// before them; or a group of the loops and lists only, beside the solid.
enum class Listing
{
  PartsFirst,
  SolidFirst,
  LoopsOnly
};

// Writes the holed box to theFile, with its group.
void writeBox(const char* theFile, const Listing theListing)
{
  IGESSolid_TopoBuilder aB;
  for (const gp_XYZ& aP : THE_CORNERS)
    aB.AddVertex(aP);
  for (const auto& anE : THE_EDGES)
  {
    Handle(IGESGeom_Line) aLine = new IGESGeom_Line;
    aLine->Init(THE_CORNERS[anE[0]], THE_CORNERS[anE[1]]);
    aB.AddEdge(aLine, anE[0] + 1, anE[1] + 1);
  }
  aB.MakeShell();
  for (std::size_t f = 0; f < THE_FACES.size(); ++f)
  {
    const bool   isIn  = isTurned(f);
    const Loop&  anOut = THE_FACES[f].back();
    const gp_XYZ anO = THE_CORNERS[anOut[0]], anA = THE_CORNERS[anOut[1]] - anO, aD = THE_CORNERS[anOut[3]] - anO;
    aB.MakeFace(isIn ? patch(anO, aD, anA) : patch(anO, anA, aD));
    for (const Loop& aLoop : THE_FACES[f])
    {
      aB.MakeLoop();
      for (std::size_t k = 0; k < 4; ++k)
      {
        const int aFrom = aLoop[isIn ? (4 - k) % 4 : k], aTo = aLoop[isIn ? 3 - k : (k + 1) % 4];
        for (int e = 0; e < 24; ++e)
          if ((THE_EDGES[e][0] == aFrom && THE_EDGES[e][1] == aTo) || (THE_EDGES[e][0] == aTo && THE_EDGES[e][1] == aFrom))
            aB.MakeEdge(0, e + 1, THE_EDGES[e][0] == aFrom ? 1 : 0);
        aB.EndEdge();
      }
      aB.AddInner(); // no loop is named the outer one
    }
    aB.EndFace(isIn ? 0 : 1);
  }
  aB.SetMainShell(1);
  aB.EndSolid();

  // The group's members, in the order of the listing.
  const Handle(IGESSolid_ManifoldSolid)& aSolid = aB.Solid();
  const Handle(IGESSolid_Shell)          aShell = aSolid->Shell();
  const Handle(IGESSolid_EdgeList)       aList  = Handle(IGESSolid_EdgeList)::DownCast(aShell->Face(1)->Loop(1)->Edge(1));
  std::vector<Handle(IGESData_IGESEntity)> aMembers;
  if (theListing == Listing::SolidFirst)
    aMembers.push_back(aSolid);
  if (theListing != Listing::LoopsOnly)
    for (int e = 1; e <= aList->NbEdges(); ++e)
      aMembers.push_back(aList->Curve(e));
  aMembers.push_back(aList->StartVertexList(1));
  aMembers.push_back(aList);
  for (int f = 1; f <= aShell->NbFaces(); ++f)
  {
    if (theListing != Listing::LoopsOnly)
      aMembers.push_back(aShell->Face(f)->Surface());
    for (int l = 1; l <= aShell->Face(f)->NbLoops(); ++l)
      aMembers.push_back(aShell->Face(f)->Loop(l));
    if (theListing != Listing::LoopsOnly)
      aMembers.push_back(aShell->Face(f));
  }
  if (theListing == Listing::PartsFirst)
  {
    aMembers.push_back(aShell);
    aMembers.push_back(aSolid);
  }
  Handle(IGESData_HArray1OfIGESEntity) anArray =
    new IGESData_HArray1OfIGESEntity(1, static_cast<Standard_Integer>(aMembers.size()));
  for (std::size_t i = 0; i < aMembers.size(); ++i)
    anArray->SetValue(static_cast<Standard_Integer>(i + 1), aMembers[i]);
  Handle(IGESBasic_Group) aGroup = new IGESBasic_Group;
  aGroup->Init(anArray);
  aGroup->SetWithoutBackP(Standard_True);
  ASSERT_EQ(aGroup->FormNumber(), 7);

  IGESControl_Writer aWriter("MM", 1);
  aWriter.AddEntity(aGroup);
  if (theListing == Listing::LoopsOnly)
    aWriter.AddEntity(aSolid);
  aWriter.ComputeModel();
  ASSERT_TRUE(aWriter.Write(theFile));
}

struct Read
{
  TopoDS_Shape             shape;
  int                      nbRoots = 0;
  std::vector<std::string> fails;
};

Read read(const char* theFile)
{
  IGESControl_Reader aReader;
  Read               aRead;
  if (aReader.ReadFile(theFile) != IFSelect_RetDone)
    return aRead;
  aRead.nbRoots = aReader.NbRootsForTransfer();
  aReader.TransferRoots();
  aRead.shape                                   = aReader.OneShape();
  const Handle(Transfer_TransientProcess) aTP = aReader.WS()->MapReader();
  for (int i = 1; i <= aTP->NbMapped(); ++i)
  {
    const Handle(Interface_Check) aCheck = aTP->Check(aTP->Mapped(i));
    for (int k = 1; !aCheck.IsNull() && k <= aCheck->NbFails(); ++k)
      aRead.fails.emplace_back(aCheck->CFail(k, Standard_True));
  }
  return aRead;
}

int count(const TopoDS_Shape& theShape, const TopAbs_ShapeEnum theKind)
{
  TopTools_IndexedMapOfShape aMap;
  TopExp::MapShapes(theShape, theKind, aMap);
  return aMap.Extent();
}

// The area of theShape's faces, each taken unreversed.
double area(const TopoDS_Shape& theShape)
{
  double anArea = 0.0;
  for (TopExp_Explorer aF(theShape, TopAbs_FACE); aF.More(); aF.Next())
  {
    GProp_GProps aProps;
    BRepGProp::SurfaceProperties(aF.Current().Oriented(TopAbs_FORWARD), aProps);
    anArea += aProps.Mass();
  }
  return anArea;
}

// The faces of theShape, each unreversed: their wires as built, whose
// edges run each from where the one before it ends.
TopoDS_Compound facesAsBuilt(const TopoDS_Shape& theShape)
{
  const BRep_Builder aB;
  TopoDS_Compound    aC;
  aB.MakeCompound(aC);
  for (TopExp_Explorer aF(theShape, TopAbs_FACE); aF.More(); aF.Next())
    aB.Add(aC, aF.Current().Oriented(TopAbs_FORWARD));
  return aC;
}

// The volume a closed shell of planar faces bounds, by the divergence
// theorem: the sum over its faces of P . N A / 3, for a point P of the
// face, its normal N as the face is oriented and its area A; negative
// where the faces' normals point in.
double volumeOfPlanarFaces(const TopoDS_Shape& theShape)
{
  double aVolume = 0.0;
  for (TopExp_Explorer aF(theShape, TopAbs_FACE); aF.More(); aF.Next())
  {
    const TopoDS_Face& aFace = TopoDS::Face(aF.Current());
    double             aU0 = 0.0, aU1 = 0.0, aV0 = 0.0, aV1 = 0.0;
    BRepTools::UVBounds(aFace, aU0, aU1, aV0, aV1);
    gp_Pnt aP;
    gp_Vec aDU, aDV;
    BRep_Tool::Surface(aFace)->D1(0.5 * (aU0 + aU1), 0.5 * (aV0 + aV1), aP, aDU, aDV);
    gp_Vec aN = aDU.Crossed(aDV).Normalized();
    if (aFace.Orientation() == TopAbs_REVERSED)
      aN.Reverse();
    aVolume += gp_Vec(aP.XYZ()).Dot(aN) * area(aFace) / 3.0;
  }
  return aVolume;
}

// The holed box as one closed, outward solid: 10 faces, 24 edges, 16
// vertices, every joint of its 12 loops on one vertex, each edge used once
// each way, and its volume.
void expectTheHoledBox(const TopoDS_Shape& theShape, const std::string& theWhat)
{
  ASSERT_FALSE(theShape.IsNull()) << theWhat;
  EXPECT_EQ(count(theShape, TopAbs_SOLID), 1) << theWhat;
  EXPECT_EQ(count(theShape, TopAbs_SHELL), 1) << theWhat;
  EXPECT_EQ(count(theShape, TopAbs_FACE), 10) << theWhat;
  EXPECT_EQ(count(theShape, TopAbs_EDGE), 24) << theWhat;
  EXPECT_EQ(count(theShape, TopAbs_VERTEX), 16) << theWhat;
  const MendoraShapeChecks::Figures aFig = MendoraShapeChecks::Measure(facesAsBuilt(theShape));
  EXPECT_EQ(aFig.joints, 48) << theWhat;
  EXPECT_EQ(aFig.sharedJoints, aFig.joints) << theWhat;
  EXPECT_TRUE(aFig.Valid()) << theWhat << ": " << aFig.Line();
  EXPECT_EQ(MendoraLoopMeasures::nbMisorientedFaces(theShape), 0) << theWhat;
  for (TopExp_Explorer aS(theShape, TopAbs_SHELL); aS.More(); aS.Next())
    EXPECT_TRUE(MendoraLoopMeasures::usesEachEdgeOnceEachWay(aS.Current())) << theWhat;
  EXPECT_NEAR(volumeOfPlanarFaces(theShape), THE_VOLUME, 1e-12) << theWhat;
}
} // namespace

TEST(IGESControl_ReadGroups, ASolidListedWithItsPartsComesBackOnceClosedAndWithoutFails)
{
  const struct
  {
    Listing     listing;
    const char* name;
    int         roots;
  } aCases[] = {{Listing::PartsFirst, "parts first", 1},
                {Listing::SolidFirst, "solid first", 1},
                {Listing::LoopsOnly, "loops and lists only", 2}};
  for (const auto& aCase : aCases)
  {
    TempFile aFile("group");
    writeBox(aFile.Name(), aCase.listing);
    const Read aRead = read(aFile.Name());
    EXPECT_EQ(aRead.nbRoots, aCase.roots) << aCase.name;
    expectTheHoledBox(aRead.shape, aCase.name);
    EXPECT_TRUE(aRead.fails.empty()) << aCase.name << ": " << aRead.fails.size() << " fails, first "
                                     << (aRead.fails.empty() ? std::string() : aRead.fails.front());

    // Written again, with parameter curves or without: in B-rep mode the
    // same solid, in faces mode its ten faces (their area, each valid).
    for (const bool isCurves : {true, false})
    {
      const std::string aWay = std::string(aCase.name) + (isCurves ? ", with curves" : ", without curves");
      expectTheHoledBox(IGESControlTest::WrittenAndRead(aRead.shape, 1, isCurves), aWay + ", B-rep mode");
      const TopoDS_Shape aFaces = IGESControlTest::WrittenAndRead(aRead.shape, 0, isCurves);
      EXPECT_EQ(count(aFaces, TopAbs_FACE), 10) << aWay;
      EXPECT_NEAR(area(aFaces), THE_AREA, 1e-12) << aWay;
      EXPECT_TRUE(MendoraShapeChecks::Measure(facesAsBuilt(aFaces)).Valid()) << aWay;
    }
  }
}
