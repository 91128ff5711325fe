// Closed faces written with their boundaries as 3D curves alone and read
// back: the parameter curves the reader makes from the 3D curves must let
// each loop close in the parameter plane joint by joint, as those read
// from a file do.  A seam between two poles (the whole sphere) gets its
// two curves a period apart.
#include "IGESControl_ShapeCheck.hxx"
#include "IGESControl_TestTools.hxx"

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepGProp.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <GeomConvert.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{

// The number of faces of theShape, and of its edges that are seams of a
// face (used twice in it) but not closed on it.
struct SeamFigures
{
  int faces     = 0;
  int seams     = 0;
  int notClosed = 0;
};

SeamFigures seamFigures(const TopoDS_Shape& theShape)
{
  SeamFigures aFig;
  for (TopExp_Explorer aFaces(theShape, TopAbs_FACE); aFaces.More(); aFaces.Next())
  {
    ++aFig.faces;
    const TopoDS_Face& aFace = TopoDS::Face(aFaces.Current());
    for (TopExp_Explorer anEdges(aFace, TopAbs_EDGE); anEdges.More(); anEdges.Next())
    {
      const TopoDS_Edge& anEdge = TopoDS::Edge(anEdges.Current());
      if (BRep_Tool::Degenerated(anEdge) || anEdge.Orientation() != TopAbs_FORWARD)
        continue;
      int aUses = 0;
      for (TopExp_Explorer anOther(aFace, TopAbs_EDGE); anOther.More(); anOther.Next())
        aUses += anOther.Current().IsSame(anEdge) ? 1 : 0;
      if (aUses < 2)
        continue;
      ++aFig.seams;
      aFig.notClosed += BRep_Tool::IsClosed(anEdge, aFace) ? 0 : 1;
    }
  }
  return aFig;
}

// The cosine between the normal of theShape's first face (its orientation
// taken) and the direction from the origin, at the face's point of
// parameters a fifth into its bounds.
double outwardness(const TopoDS_Shape& theShape)
{
  TopExp_Explorer anEx(theShape, TopAbs_FACE);
  if (!anEx.More())
    return 0.0;
  const TopoDS_Face&          aFace = TopoDS::Face(anEx.Current());
  const Handle(Geom_Surface)& aS    = BRep_Tool::Surface(aFace);
  double                      aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
  aS->Bounds(aU1, aU2, aV1, aV2);
  gp_Pnt aP;
  gp_Vec aDU, aDV;
  aS->D1(aU1 + 0.2 * (aU2 - aU1), aV1 + 0.3 * (aV2 - aV1), aP, aDU, aDV);
  gp_Vec aN = aDU.Crossed(aDV);
  if (aFace.Orientation() == TopAbs_REVERSED)
    aN.Reverse();
  return aN.Normalized().Dot(gp_Vec(aP.XYZ()).Normalized());
}

} // namespace

// The face maker's face on a whole sphere (a seam from pole to pole, two
// degenerated edges), as the sphere, as its B-spline form (also with its
// parameters exchanged: closed in v, its poles at u's ends) and as a half
// circle revolved about z: written in faces or B-rep mode, with parameter
// curves or without, read back as one face of area 4 pi r^2 facing out as
// written, its seam closed on it, valid.
TEST(IGESControl_ReadSeams, AWholeSphereComesBackWithItsSeamClosed)
{
  IGESControl_Controller::Init();
  const Handle(Geom_Surface) aSphere = new Geom_SphericalSurface(gp_Ax3(), 25.4);
  const Handle(Geom_Surface) aRevolution =
    new Geom_SurfaceOfRevolution(new Geom_TrimmedCurve(new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, -1, 0),
                                                                              gp_Dir(0, 0, 1)),
                                                                       10.0),
                                                       0.0, M_PI),
                                 gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)));
  const Handle(Geom_BSplineSurface) aSwapped = GeomConvert::SurfaceToBSplineSurface(aSphere);
  aSwapped->ExchangeUV();
  const struct
  {
    const char*          name;
    Handle(Geom_Surface) surface;
    double               radius;
  } aCases[] = {{"sphere", aSphere, 25.4},
                {"B-spline sphere", GeomConvert::SurfaceToBSplineSurface(aSphere), 25.4},
                {"B-spline sphere closed in v", aSwapped, 25.4},
                {"revolution", aRevolution, 10.0}};
  for (const auto& aCase : aCases)
  {
    const TopoDS_Face aFace  = BRepBuilderAPI_MakeFace(aCase.surface, 1.0e-7).Face();
    const double      anArea = 4.0 * M_PI * aCase.radius * aCase.radius;
    for (const int aMode : {0, 1})
      for (const bool hasCurves : {true, false})
      {
        const std::string aWay = std::string(aCase.name) + (aMode == 0 ? ", faces mode" : ", B-rep mode")
                               + (hasCurves ? "" : ", without curves");
        const TopoDS_Shape aBack = IGESControlTest::WrittenAndRead(aFace, aMode, hasCurves);
        ASSERT_FALSE(aBack.IsNull()) << aWay;
        const SeamFigures aSeams = seamFigures(aBack);
        EXPECT_EQ(aSeams.faces, 1) << aWay;
        EXPECT_EQ(aSeams.seams, 1) << aWay;
        EXPECT_EQ(aSeams.notClosed, 0) << aWay;
        GProp_GProps aProps;
        BRepGProp::SurfaceProperties(aBack, aProps);
        EXPECT_NEAR(aProps.Mass(), anArea, 1.0e-6 * anArea) << aWay;
        EXPECT_GT(outwardness(aBack) * outwardness(aFace), 0.999) << aWay;
        const IGESControlShapeCheck::Figures aFig = IGESControlShapeCheck::Measure(aBack);
        EXPECT_EQ(aFig.Failing(), 0u) << aWay << ": " << aFig.Line();
      }
  }
}
