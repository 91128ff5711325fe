// Half a sphere between two meridians a half turn apart, bounded by one
// great circle that runs over a pole (down one meridian, across the pole,
// on down the other to the far pole), the far pole's degenerated edge and
// the rest of the first meridian.  Written without parameter curves, the
// curve over the pole can be projected either way round it in the
// parameter plane, and only the loop tells which: read back, the face must
// be the half written, valid, every edge use with its parameter curve.  The
// same for half of one cone of a bicone, over its apex: a pole inside the
// surface's range, the face on either side of it.
#include <BRepTools.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>

#include "../../Rudmark/BRepTools/BiconeShapes.hxx"
#include "IGESControl_RoundTrip.hxx"
#include "IGESControl_ShapeCheck.hxx"
#include "IGESControl_TestTools.hxx"

#include <BRepGProp.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_Circle.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <IGESControl_Controller.hxx>
#include <IGESControl_Reader.hxx>
#include <IGESControl_Writer.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Wire.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{

constexpr double THE_RADIUS = 3.0;

using BiconeShapes::polyline;

// The sphere of radius 3 about the origin as the revolution about z of the
// half circle from the north pole (v = 0) to the south pole (v = pi), and
// its half u in [theA, theA + pi]: the great circle C(t) = 3 (cos t X +
// sin t Z), X the equator's point at u = theA, from there over the north
// pole (t = pi / 2, where u steps by the half turn towards +u) down to the
// south pole (t = 3 pi / 2); the south pole's degenerated edge from u =
// theA + pi back to theA; the first meridian up to the equator (t = 2 pi).
TopoDS_Face halfSphere(const double theA)
{
  const Handle(Geom_Circle) aGenerator =
    new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 1, 0), gp_Dir(0, 0, 1)), THE_RADIUS);
  const Handle(Geom_Surface) aS = new Geom_SurfaceOfRevolution(new Geom_TrimmedCurve(aGenerator, 0.0, M_PI),
                                                               gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)));
  const gp_Dir              aX(std::cos(theA), std::sin(theA), 0.0), aZ(0, 0, 1);
  const Handle(Geom_Circle) aCircle = new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 0), aX.Crossed(aZ), aX), THE_RADIUS);
  const BRep_Builder        aB;
  TopoDS_Face               aFace;
  aB.MakeFace(aFace, aS, 1.0e-7);
  TopoDS_Vertex anEquator, aSouth;
  aB.MakeVertex(anEquator, aS->Value(theA, 0.5 * M_PI), 1.0e-7);
  aB.MakeVertex(aSouth, gp_Pnt(0, 0, -THE_RADIUS), 1.0e-7);

  // Over the north pole: a passage 2e-9 long in the parameter, on the pole.
  const double e = 1.0e-9, a = theA, b = theA + M_PI;
  TopoDS_Edge  anOver, aPole, aBack;
  aB.MakeEdge(anOver, aCircle, 1.0e-7);
  aB.Add(anOver, anEquator.Oriented(TopAbs_FORWARD));
  aB.Add(anOver, aSouth.Oriented(TopAbs_REVERSED));
  aB.Range(anOver, 0.0, 1.5 * M_PI);
  aB.UpdateEdge(anOver,
                polyline({gp_Pnt2d(a, 0.5 * M_PI), gp_Pnt2d(a, e), gp_Pnt2d(b, e), gp_Pnt2d(b, M_PI)},
                         {0.0, 0.5 * M_PI - e, 0.5 * M_PI + e, 1.5 * M_PI}),
                aFace, 1.0e-7);
  aB.Range(anOver, aFace, 0.0, 1.5 * M_PI);

  aB.MakeEdge(aPole);
  aB.Add(aPole, aSouth.Oriented(TopAbs_FORWARD));
  aB.Add(aPole, aSouth.Oriented(TopAbs_REVERSED));
  aB.Degenerated(aPole, Standard_True);
  aB.UpdateEdge(aPole, new Geom2d_Line(gp_Pnt2d(b, M_PI), gp_Dir2d(-1, 0)), aFace, 1.0e-7);
  aB.Range(aPole, aFace, 0.0, M_PI);

  aB.MakeEdge(aBack, aCircle, 1.0e-7);
  aB.Add(aBack, aSouth.Oriented(TopAbs_FORWARD));
  aB.Add(aBack, anEquator.Oriented(TopAbs_REVERSED));
  aB.Range(aBack, 1.5 * M_PI, 2.0 * M_PI);
  aB.UpdateEdge(aBack, new Geom2d_Line(gp_Pnt2d(a, 2.5 * M_PI), gp_Dir2d(0, -1)), aFace, 1.0e-7);
  aB.Range(aBack, aFace, 1.5 * M_PI, 2.0 * M_PI);

  TopoDS_Wire aWire;
  aB.MakeWire(aWire);
  aB.Add(aWire, anOver);
  aB.Add(aWire, aPole);
  aB.Add(aWire, aBack);
  aB.Add(aFace, aWire);
  return aFace;
}

// Half of the bicone's cone below the apex (v in [1, 2], u in [0, pi]) or
// above it ([2, 3]): the two generators at u = 0 and pi as one edge over
// the apex, its parameter curve passing the pole within 1e-9 of it the way
// the loop runs (towards -u below the pole, +u above: the face on its
// left), or the other way when theIsTurned (as a projection may give it),
// and the rim's half circle back.
TopoDS_Face halfCone(const bool theIsBelow, const bool theIsTurned = false)
{
  const Handle(Geom_Surface) aS = BiconeShapes::bicone();
  const double e = 1.0e-9, aRim = theIsBelow ? 1.0 : 3.0, aNear = theIsBelow ? 2.0 - e : 2.0 + e;
  const double aStart = theIsBelow ? M_PI : 0.0, anEnd = M_PI - aStart;
  const double aGiven = theIsTurned ? aStart + (theIsBelow ? M_PI : -M_PI) : anEnd;
  const BRep_Builder aB;
  TopoDS_Face        aFace;
  aB.MakeFace(aFace, aS, 1.0e-7);
  const gp_Pnt  aP0 = aS->Value(aStart, aRim), aP1 = aS->Value(anEnd, aRim);
  TopoDS_Vertex aV0, aV1;
  aB.MakeVertex(aV0, aP0, 1.0e-7);
  aB.MakeVertex(aV1, aP1, 1.0e-7);
  TopoDS_Edge anOver, aRimEdge;
  aB.MakeEdge(anOver, polyline({aP0, gp_Pnt(0, 0, 0), aP1}, {0.0, 1.0, 2.0}), 1.0e-7);
  aB.Add(anOver, aV0.Oriented(TopAbs_FORWARD));
  aB.Add(anOver, aV1.Oriented(TopAbs_REVERSED));
  aB.Range(anOver, 0.0, 2.0);
  aB.UpdateEdge(anOver,
                polyline({gp_Pnt2d(aStart, aRim), gp_Pnt2d(aStart, aNear), gp_Pnt2d(aGiven, aNear), gp_Pnt2d(aGiven, aRim)},
                         {0.0, 1.0 - e, 1.0 + e, 2.0}),
                aFace, 1.0e-7);
  aB.Range(anOver, aFace, 0.0, 2.0);
  const gp_Ax2 aRimAx(gp_Pnt(0, 0, aRim - 2.0), theIsBelow ? gp_Dir(0, 0, 1) : gp_Dir(0, 0, -1),
                      theIsBelow ? gp_Dir(1, 0, 0) : gp_Dir(-1, 0, 0));
  aB.MakeEdge(aRimEdge, new Geom_Circle(aRimAx, 1.0), 1.0e-7);
  aB.Add(aRimEdge, aV1.Oriented(TopAbs_FORWARD));
  aB.Add(aRimEdge, aV0.Oriented(TopAbs_REVERSED));
  aB.Range(aRimEdge, 0.0, M_PI);
  aB.UpdateEdge(aRimEdge, new Geom2d_Line(gp_Pnt2d(anEnd, aRim), gp_Dir2d(theIsBelow ? 1 : -1, 0)), aFace, 1.0e-7);
  aB.Range(aRimEdge, aFace, 0.0, M_PI);
  TopoDS_Wire aWire;
  aB.MakeWire(aWire);
  aB.Add(aWire, anOver);
  aB.Add(aWire, aRimEdge);
  aB.Add(aFace, aWire);
  return aFace;
}

// theFace as built, then written in theModes (faces and B-rep mode) with
// its parameter curves or without them, and read back: valid, every edge
// use with its parameter curve, of area theArea (to a thousandth: the
// whole surface and nothing lie far off), each point of either on the
// other.
void expectComesBack(const TopoDS_Face& theFace, const double theArea, const bool theCurves,
                     const std::string& theName, const std::vector<int>& theModes = {0, 1})
{
  GProp_GProps aBuilt;
  BRepGProp::SurfaceProperties(theFace, aBuilt);
  ASSERT_NEAR(std::abs(aBuilt.Mass()), theArea, 1.0e-3 * theArea) << theName;
  ASSERT_EQ(IGESControlShapeCheck::Measure(theFace).Failing(), 0u) << theName;
  for (const int aMode : theModes)
    {
      const std::string  aWay  = theName + (aMode == 0 ? ", faces mode" : ", B-rep mode");
      const TopoDS_Shape aBack = IGESControlTest::WrittenAndRead(theFace, aMode, theCurves);
      ASSERT_FALSE(aBack.IsNull()) << aWay;
      const IGESControlShapeCheck::Figures aFig = IGESControlShapeCheck::Measure(aBack);
      EXPECT_EQ(aFig.Failing(), 0u) << aWay << ": " << aFig.Line();
      EXPECT_EQ(aFig.usesWithoutPCurve, 0) << aWay;
      GProp_GProps aRead;
      BRepGProp::SurfaceProperties(aBack, aRead);
      EXPECT_NEAR(std::abs(aRead.Mass()), theArea, 1.0e-3 * theArea) << aWay;
      EXPECT_TRUE(IGESControlRoundTrip::Compare(theFace, aBack).Agrees()) << aWay;
      EXPECT_TRUE(IGESControlRoundTrip::Compare(aBack, theFace).Agrees()) << aWay;
    }
}

} // namespace

// Half a cone of radius 1 and height 1 (slant sqrt 2), below the bicone's
// inner pole or above it, forward and reversed: of area pi sqrt(2) / 2.
// Written with curves or without them: the surface written then stops at
// the parameter curve's extreme, 1e-9 short of the apex, which the
// projection of the curve over the apex must still reach (above the apex
// in B-rep mode without curves, its fit passes the apex the other way
// round, 3.4e-6 off the curve, a sample on the apex itself: the wire fixer
// turns it by a run down to the apex and back up).
TEST(IGESControl_ReadPolePassage, ACurveOverAnInnerPoleComesBackTheWayTheLoopRuns)
{
  IGESControl_Controller::Init();
  for (const bool isBelow : {true, false})
    for (const bool isReversed : {false, true})
      for (const bool hasCurves : {true, false})
      {
        const TopoDS_Face aHalf = isReversed ? TopoDS::Face(halfCone(isBelow).Reversed()) : halfCone(isBelow);
        expectComesBack(aHalf, 0.5 * M_PI * std::sqrt(2.0), hasCurves,
                        std::string(isBelow ? "below" : "above") + (isReversed ? ", reversed" : "")
                          + (hasCurves ? "" : ", without curves"));
      }
}

// At several longitudes, taken forward and reversed, in faces and B-rep
// mode: as built, then read back, the half sphere of area 2 pi R^2 (to a
// thousandth: the whole sphere and nothing lie far off), valid,
// each point of either on the other.
TEST(IGESControl_ReadPolePassage, ACurveOverAPoleComesBackTheWayTheLoopRuns)
{
  IGESControl_Controller::Init();
  for (const double a : {0.5, 2.0, 3.5, 5.0})
    for (const bool isReversed : {false, true})
    {
      const TopoDS_Face aHalf = isReversed ? TopoDS::Face(halfSphere(a).Reversed()) : halfSphere(a);
      expectComesBack(aHalf, 2.0 * M_PI * THE_RADIUS * THE_RADIUS, false,
                      "longitude " + std::to_string(a) + (isReversed ? ", reversed" : ""));
    }
}

// A file of the two half cones, each with its parameter curve over the
// apex given the other way round (written from halfCone(below, true) and
// halfCone(above, true) in faces mode, with curves): read, each passage
// turns the way its loop runs, and the two come back valid, every use with
// its parameter curve, each of area pi sqrt(2) / 2 and each point of
// either shape on the other.
TEST(IGESControl_ReadPolePassage, AFileOfPassagesOverAnInnerPoleGivenTheOtherWayReadsValid)
{
  IGESControl_Controller::Init();
  IGESControl_Reader aReader;
  ASSERT_EQ(aReader.ReadFile(QVR_TEST_DATA_DIR "/iges/healing/revolution_inner_pole_passages.igs"), IFSelect_RetDone);
  aReader.TransferRoots();
  const TopoDS_Shape aShape = aReader.OneShape();
  ASSERT_FALSE(aShape.IsNull());
  const IGESControlShapeCheck::Figures aFig = IGESControlShapeCheck::Measure(aShape);
  EXPECT_EQ(aFig.faces, 2);
  EXPECT_EQ(aFig.Failing(), 0u) << aFig.Line();
  EXPECT_EQ(aFig.usesWithoutPCurve, 0);
  const double anArea = 0.5 * M_PI * std::sqrt(2.0);
  for (TopExp_Explorer anEx(aShape, TopAbs_FACE); anEx.More(); anEx.Next())
  {
    GProp_GProps aProps;
    BRepGProp::SurfaceProperties(anEx.Current(), aProps);
    EXPECT_NEAR(std::abs(aProps.Mass()), anArea, 1.0e-3 * anArea);
  }
  BRep_Builder    aB;
  TopoDS_Compound aBuilt;
  aB.MakeCompound(aBuilt);
  aB.Add(aBuilt, halfCone(true));
  aB.Add(aBuilt, halfCone(false));
  EXPECT_EQ(IGESControlRoundTrip::Compare(aBuilt, aShape).beyond, 0);
  EXPECT_EQ(IGESControlRoundTrip::Compare(aShape, aBuilt).beyond, 0);
}
