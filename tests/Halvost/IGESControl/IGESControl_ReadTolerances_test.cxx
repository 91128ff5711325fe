// Tolerances of shapes read from IGES files: none below the confusion
// distance, each vertex's covering those of its edges and each edge's those
// of its faces, and no edge claiming much more than the distance between
// its 3D curve and its surfaces (twice it, plus 1e-5), that distance found
// by orthogonal projection of samples of the 3D curve on each surface.
#include <BRep_Tool.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <IGESControl_Controller.hxx>
#include <IGESControl_Reader.hxx>
#include <Precision.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
struct ToleranceFigures
{
  int faces = 0, edges = 0;
  int belowConfusion = 0;  // vertices, edges and faces
  int outOfOrder     = 0;  // vertex below an edge, edge below a face
  int aboveDistance  = 0;  // edge tolerance > 2 x true distance + 1e-5
};

ToleranceFigures measure(const TopoDS_Shape& theShape)
{
  ToleranceFigures           aFig;
  TopTools_IndexedMapOfShape anEdges;
  std::vector<double>        aTrue(1, 0.0);
  for (TopExp_Explorer aF(theShape, TopAbs_FACE); aF.More(); aF.Next())
  {
    const TopoDS_Face&         aFace = TopoDS::Face(aF.Current());
    const Handle(Geom_Surface) aS    = BRep_Tool::Surface(aFace);
    ++aFig.faces;
    for (TopExp_Explorer anE(aFace, TopAbs_EDGE); anE.More(); anE.Next())
    {
      const TopoDS_Edge& anEdge = TopoDS::Edge(anE.Current());
      const int          anIdx  = anEdges.Add(anEdge);
      aTrue.resize(std::max<size_t>(aTrue.size(), anIdx + 1), 0.0);
      if (BRep_Tool::Tolerance(anEdge) < BRep_Tool::Tolerance(aFace))
        ++aFig.outOfOrder;
      double                   aFirst = 0.0, aLast = 0.0;
      const Handle(Geom_Curve) aC = BRep_Tool::Curve(anEdge, aFirst, aLast);
      if (aC.IsNull() || BRep_Tool::Degenerated(anEdge))
        continue;
      for (int k = 0; k <= 20; ++k)
      {
        const GeomAPI_ProjectPointOnSurf aProj(aC->Value(aFirst + (aLast - aFirst) * k / 20.0), aS);
        if (aProj.IsDone() && aProj.NbPoints() > 0)
          aTrue[anIdx] = std::max(aTrue[anIdx], aProj.LowerDistance());
      }
    }
  }
  for (int i = 1; i <= anEdges.Extent(); ++i)
  {
    const TopoDS_Edge& anEdge = TopoDS::Edge(anEdges(i));
    const double       aTol   = BRep_Tool::Tolerance(anEdge);
    ++aFig.edges;
    if (aTol < Precision::Confusion())
      ++aFig.belowConfusion;
    if (!BRep_Tool::Degenerated(anEdge) && aTol > 2.0 * aTrue[i] + 1.0e-5)
      ++aFig.aboveDistance;
    TopoDS_Vertex aV1, aV2;
    TopExp::Vertices(anEdge, aV1, aV2);
    for (const TopoDS_Vertex& aV : {aV1, aV2})
      if (!aV.IsNull() && BRep_Tool::Tolerance(aV) < aTol)
        ++aFig.outOfOrder;
  }
  TopTools_IndexedMapOfShape aVertices, aFaces;
  TopExp::MapShapes(theShape, TopAbs_VERTEX, aVertices);
  TopExp::MapShapes(theShape, TopAbs_FACE, aFaces);
  for (int i = 1; i <= aVertices.Extent(); ++i)
    if (BRep_Tool::Tolerance(TopoDS::Vertex(aVertices(i))) < Precision::Confusion())
      ++aFig.belowConfusion;
  for (int i = 1; i <= aFaces.Extent(); ++i)
    if (BRep_Tool::Tolerance(TopoDS::Face(aFaces(i))) < Precision::Confusion())
      ++aFig.belowConfusion;
  return aFig;
}
} // namespace

// A box written as a B-rep solid (186 with its shell, faces, loops, edge and
// vertex lists): the edges of the lists carry no tolerance of their own.
TEST(IGESControl_ReadTolerances, EveryToleranceIsAtLeastTheConfusionDistanceAndCoversTheShapesBelow)
{
  IGESControl_Controller::Init();
  const std::string aFiles[] = {QVR_TEST_DATA_DIR "/iges/healing/tolerance_brep_box.igs"};
  for (const std::string& aFile : aFiles)
  {
    IGESControl_Reader aReader;
    ASSERT_EQ(aReader.ReadFile(aFile.c_str()), IFSelect_RetDone) << aFile;
    aReader.TransferRoots();
    const ToleranceFigures aFig = measure(aReader.OneShape());
    EXPECT_EQ(aFig.faces, 6) << aFile;
    EXPECT_EQ(aFig.edges, 12) << aFile;
    EXPECT_EQ(aFig.belowConfusion, 0) << aFile;
    EXPECT_EQ(aFig.outOfOrder, 0) << aFile;
    EXPECT_EQ(aFig.aboveDistance, 0) << aFile;
  }
}
