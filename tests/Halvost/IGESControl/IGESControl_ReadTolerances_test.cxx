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
#include <cmath>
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

// A trimmed surface (144) of the paraboloid z = (x^2 + y^2)/20, a
// biquadratic B-spline surface over [-10, 10]^2, bounded by the circle of
// radius 5 at z = 1.25, which lies on it: four circular arcs (100) in model
// space and, in parameter space, four rational quadratic quarters over
// [0, pi/2] whose weights (1, rho/sqrt(2), rho^2), rho = 1.5 and 1/1.5, give
// the circle's points at other parameters than its angle.
TEST(IGESControl_ReadTolerances, AParameterCurveAtAnotherSpeedLeavesTheToleranceAtTheTrueDistance)
{
  // The gap between the two curves at equal parameters, from the quarter's
  // closed form on the unit circle: chord of the angles, radius 5.
  double aGap = 0.0;
  for (const double aRho : {1.5, 1.0 / 1.5})
    for (int i = 0; i <= 1000; ++i)
    {
      const double s = i / 1000.0, aB[3] = {(1 - s) * (1 - s), 2 * s * (1 - s), s * s};
      const double aW[3] = {1.0, aRho * std::sqrt(0.5), aRho * aRho};
      const double aX[3] = {1, 1, 0}, aY[3] = {0, 1, 1};
      double       aSum = 0.0, x = 0.0, y = 0.0;
      for (int k = 0; k < 3; ++k)
      {
        aSum += aB[k] * aW[k];
        x += aB[k] * aW[k] * aX[k];
        y += aB[k] * aW[k] * aY[k];
      }
      aGap = std::max(aGap, 10.0 * std::abs(std::sin((std::atan2(y / aSum, x / aSum) - s * M_PI / 2) / 2)));
    }
  ASSERT_GT(aGap, 0.5);

  IGESControl_Controller::Init();
  IGESControl_Reader aReader;
  ASSERT_EQ(aReader.ReadFile(QVR_TEST_DATA_DIR "/iges/healing/sameparam_circle_on_bspline.igs"), IFSelect_RetDone);
  aReader.TransferRoots();
  const TopoDS_Shape     aShape = aReader.OneShape();
  const ToleranceFigures aFig   = measure(aShape);
  EXPECT_EQ(aFig.faces, 1);
  EXPECT_EQ(aFig.edges, 4);
  EXPECT_EQ(aFig.belowConfusion, 0);
  EXPECT_EQ(aFig.outOfOrder, 0);
  EXPECT_EQ(aFig.aboveDistance, 0);
  // The edges keep the circles of the file and a parameter curve each, and
  // their tolerances stay far below the gap.
  for (TopExp_Explorer anE(aShape, TopAbs_EDGE); anE.More(); anE.Next())
  {
    const TopoDS_Edge& anEdge = TopoDS::Edge(anE.Current());
    double             aFirst = 0.0, aLast = 0.0;
    const Handle(Geom_Curve) aC = BRep_Tool::Curve(anEdge, aFirst, aLast);
    ASSERT_FALSE(aC.IsNull());
    EXPECT_NEAR(aC->Value(0.5 * (aFirst + aLast)).Distance(gp_Pnt(0, 0, 1.25)), 5.0, 1.0e-9);
    EXPECT_LT(BRep_Tool::Tolerance(anEdge), 1.0e-5 * aGap);
  }
  for (TopExp_Explorer aF(aShape, TopAbs_FACE); aF.More(); aF.Next())
    for (TopExp_Explorer anE(aF.Current(), TopAbs_EDGE); anE.More(); anE.Next())
    {
      double aFirst = 0.0, aLast = 0.0;
      EXPECT_FALSE(BRep_Tool::CurveOnSurface(TopoDS::Edge(anE.Current()), TopoDS::Face(aF.Current()), aFirst, aLast)
                     .IsNull());
    }
}
