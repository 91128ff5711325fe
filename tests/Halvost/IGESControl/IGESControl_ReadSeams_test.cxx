// Closed faces written with their boundaries as 3D curves alone and read
// back: the parameter curves the reader makes from the 3D curves must let
// each loop close in the parameter plane joint by joint, as those read
// from a file do.  A seam between two poles (the whole sphere) gets its
// two curves a period apart.
#include <GeomAPI_ProjectPointOnSurf.hxx>

#include "IGESControl_RoundTrip.hxx"
#include "IGESControl_ShapeCheck.hxx"
#include "IGESControl_TestTools.hxx"

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepGProp.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <GProp_GProps.hxx>
#include <GeomConvert.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>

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

namespace
{

// A B-spline cylinder of radius 10 and height 10 about z, u round it over
// [0, 2 pi - 1e-6] (its sides u = 0 and u = max 1e-5 apart: closed only
// within tolerance), v along z.
Handle(Geom_Surface) nearlyClosedCylinder()
{
  const Handle(Geom_Surface) aCylinder = new Geom_CylindricalSurface(gp_Ax3(), 10.0);
  return GeomConvert::SurfaceToBSplineSurface(
    new Geom_RectangularTrimmedSurface(aCylinder, 0.0, 2.0 * M_PI - 1.0e-6, 0.0, 10.0));
}

// The face of theS over [theU1, theU2] x [theV1, theV2], its edge along
// u = theU2 given for 3D curve the same iso at u = theU0 (the other side of
// a closure only within tolerance, as an exporter writing the shared edge
// once may give it), that edge and its vertices of tolerance theTol.
TopoDS_Face faceWithOtherSide(const Handle(Geom_Surface)& theS, const double theU0, const double theU1,
                              const double theU2, const double theV1, const double theV2, const double theTol)
{
  const TopoDS_Face  aFace = BRepBuilderAPI_MakeFace(theS, theU1, theU2, theV1, theV2, 1.0e-7).Face();
  const BRep_Builder aB;
  for (TopExp_Explorer anEx(aFace, TopAbs_EDGE); anEx.More(); anEx.Next())
  {
    const TopoDS_Edge&         anEdge = TopoDS::Edge(anEx.Current());
    double                     aF = 0.0, aL = 0.0;
    const Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(anEdge, aFace, aF, aL);
    if (std::abs(aPC->Value(aF).X() - theU2) > 1.0e-9 || std::abs(aPC->Value(aL).X() - theU2) > 1.0e-9)
      continue;
    aB.UpdateEdge(anEdge, theS->UIso(theU0), theTol);
    aB.Range(anEdge, aF, aL);
    for (TopExp_Explorer aV(anEdge, TopAbs_VERTEX); aV.More(); aV.Next())
      aB.UpdateVertex(TopoDS::Vertex(aV.Current()), theTol);
  }
  return aFace;
}

// theShape written in theMode without parameter curves and read back: one
// face for each, valid, every use with its curve, each point of either on
// the other.
void expectSameWithoutCurves(const TopoDS_Shape& theShape, const std::string& theName)
{
  for (const int aMode : {0, 1})
  {
    const std::string  aWay  = theName + (aMode == 0 ? ", faces mode" : ", B-rep mode");
    const TopoDS_Shape aBack = IGESControlTest::WrittenAndRead(theShape, aMode, false);
    ASSERT_FALSE(aBack.IsNull()) << aWay;
    const IGESControlShapeCheck::Figures aFig = IGESControlShapeCheck::Measure(aBack);
    EXPECT_EQ(aFig.faces, IGESControlShapeCheck::Measure(theShape).faces) << aWay;
    EXPECT_EQ(aFig.Failing(), 0u) << aWay << ": " << aFig.Line();
    EXPECT_EQ(aFig.usesWithoutPCurve, 0) << aWay;
    const IGESControlRoundTrip::Comparison aThere = IGESControlRoundTrip::Compare(theShape, aBack);
    const IGESControlRoundTrip::Comparison aBackward = IGESControlRoundTrip::Compare(aBack, theShape);
    EXPECT_TRUE(aThere.Agrees()) << aWay << ": " << aThere.Line();
    EXPECT_TRUE(aBackward.Agrees()) << aWay << ": " << aBackward.Line();
  }
}

} // namespace

// Two faces of a surface closed only within tolerance, side by side round
// it, the second bounded along the closing side u = max by the 3D curve of
// the side u = 0, 1e-5 off (as one shared edge may be written): without
// parameter curves and read back, that edge's curve runs along u = max
// where its neighbours reach it, not along u = 0 (a whole span off).
TEST(IGESControl_ReadSeams, AnEdgeAlongASideClosedWithinToleranceKeepsItsSide)
{
  IGESControl_Controller::Init();
  const Handle(Geom_Surface) aS = nearlyClosedCylinder();
  double                     aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
  aS->Bounds(aU1, aU2, aV1, aV2);
  ASSERT_FALSE(aS->IsUClosed());
  ASSERT_NEAR(aS->Value(aU1, 5.0).Distance(aS->Value(aU2, 5.0)), 1.0e-5, 1.0e-7);
  BRep_Builder    aB;
  TopoDS_Compound aPair;
  aB.MakeCompound(aPair);
  aB.Add(aPair, BRepBuilderAPI_MakeFace(aS, aU1, 0.5 * (aU1 + aU2), aV1, aV2, 1.0e-7).Face());
  const TopoDS_Face aSecond = faceWithOtherSide(aS, aU1, 0.5 * (aU1 + aU2), aU2, aV1, aV2, 2.0e-5);
  aB.Add(aPair, aSecond);
  expectSameWithoutCurves(aSecond, "the second face");
  expectSameWithoutCurves(aPair, "the pair");
}
