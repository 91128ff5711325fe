// Half a sphere between two meridians a half turn apart, bounded by one
// great circle that runs over a pole (down one meridian, across the pole,
// on down the other to the far pole), the far pole's degenerated edge and
// the rest of the first meridian.  Written without parameter curves, the
// curve over the pole can be projected either way round it in the
// parameter plane, and only the loop tells which: read back, the face must
// be the half written, valid, every edge use with its parameter curve.
#include <BRepTools.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>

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

// The polyline through thePoints at the parameters theParams (degree 1).
Handle(Geom2d_BSplineCurve) polyline(const std::vector<gp_Pnt2d>& thePoints, const std::vector<double>& theParams)
{
  const int               aNb = static_cast<int>(thePoints.size());
  TColgp_Array1OfPnt2d    aPoles(1, aNb);
  TColStd_Array1OfReal    aKnots(1, aNb);
  TColStd_Array1OfInteger aMults(1, aNb);
  for (int i = 0; i < aNb; ++i)
  {
    aPoles(i + 1) = thePoints[i];
    aKnots(i + 1) = theParams[i];
    aMults(i + 1) = i == 0 || i == aNb - 1 ? 2 : 1;
  }
  return new Geom2d_BSplineCurve(aPoles, aKnots, aMults, 1);
}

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

} // namespace

// At several longitudes, taken forward and reversed, in faces and B-rep
// mode: as built, then read back, the half sphere of area 2 pi R^2 (to a
// thousandth: the whole sphere and nothing lie far off), valid,
// each point of either on the other.
TEST(IGESControl_ReadPolePassage, ACurveOverAPoleComesBackTheWayTheLoopRuns)
{
  IGESControl_Controller::Init();
  const double anArea = 2.0 * M_PI * THE_RADIUS * THE_RADIUS;
  for (const double a : {0.5, 2.0, 3.5, 5.0})
    for (const bool isReversed : {false, true})
    {
      const TopoDS_Face aHalf = isReversed ? TopoDS::Face(halfSphere(a).Reversed()) : halfSphere(a);
      const std::string aName = "longitude " + std::to_string(a) + (isReversed ? ", reversed" : "");
      GProp_GProps      aBuilt;
      BRepGProp::SurfaceProperties(aHalf, aBuilt);
      ASSERT_NEAR(std::abs(aBuilt.Mass()), anArea, 1.0e-3 * anArea) << aName;
      ASSERT_EQ(IGESControlShapeCheck::Measure(aHalf).Failing(), 0u) << aName;
      for (const int aMode : {0, 1})
      {
        const std::string  aWay  = aName + (aMode == 0 ? ", faces mode" : ", B-rep mode");
        const TopoDS_Shape aBack = IGESControlTest::WrittenAndRead(aHalf, aMode, false);
        ASSERT_FALSE(aBack.IsNull()) << aWay;
        const IGESControlShapeCheck::Figures aFig = IGESControlShapeCheck::Measure(aBack);
        EXPECT_EQ(aFig.Failing(), 0u) << aWay << ": " << aFig.Line();
        EXPECT_EQ(aFig.usesWithoutPCurve, 0) << aWay;
        GProp_GProps aRead;
        BRepGProp::SurfaceProperties(aBack, aRead);
        EXPECT_NEAR(std::abs(aRead.Mass()), anArea, 1.0e-3 * anArea) << aWay;
        EXPECT_TRUE(IGESControlRoundTrip::Compare(aHalf, aBack).Agrees()) << aWay;
        EXPECT_TRUE(IGESControlRoundTrip::Compare(aBack, aHalf).Agrees()) << aWay;
      }
    }
}
