// A face bounded in model space alone round a side of its surface that is
// collapsed to a point only within the tolerance (a tiny ring round a
// pole, as exporters write a sphere whose range runs just past its pole or
// stops just short of it): the reader must give every edge its parameter
// curve where the loop meets that side, as it does at an exact pole.
#include <GeomAPI_ProjectPointOnSurf.hxx>

#include "IGESControl_RoundTrip.hxx"
#include "IGESControl_ShapeCheck.hxx"
#include "IGESControl_TestTools.hxx"

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <GeomConvert.hxx>
#include <GeomToIGES_GeomCurve.hxx>
#include <GeomToIGES_GeomSurface.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <IGESData_HArray1OfIGESEntity.hxx>
#include <IGESGeom_CompositeCurve.hxx>
#include <IGESGeom_CurveOnSurface.hxx>
#include <IGESGeom_TrimmedSurface.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{

constexpr double THE_RADIUS = 100.0;
constexpr double THE_CAP    = 0.01; // the polar angle of the cap's parallel

// A rational B-spline half sphere of radius THE_RADIUS about z (u in
// [0, pi]), its meridians running from the south pole to theBeyond past
// the north pole (short of it when negative): its row at the top is a ring
// of radius THE_RADIUS sin |theBeyond| round the pole, not one point.
Handle(Geom_BSplineSurface) nearPoleSphere(const double theBeyond)
{
  const Handle(Geom_Circle) aMeridian =
    new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, -1, 0), gp_Dir(1, 0, 0)), THE_RADIUS);
  const Handle(Geom_Surface) aRevolution =
    new Geom_SurfaceOfRevolution(new Geom_TrimmedCurve(aMeridian, -M_PI / 2, M_PI / 2 + theBeyond),
                                 gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)));
  return GeomConvert::SurfaceToBSplineSurface(new Geom_RectangularTrimmedSurface(aRevolution, 0.0, M_PI, true));
}

// The arc of the circle round z through theFrom, at its height, from the
// angle theA1 to theA2 (a parallel), or of the meridian circle in the
// plane y = 0 (theIsMeridian), both as B-splines.
Handle(IGESData_IGESEntity) arc(const bool theIsMeridian, const double theA1, const double theA2)
{
  const double              aZ = THE_RADIUS * std::cos(THE_CAP), aR = THE_RADIUS * std::sin(THE_CAP);
  const Handle(Geom_Circle) aCircle =
    theIsMeridian ? new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, -1, 0), gp_Dir(1, 0, 0)), THE_RADIUS)
                  : new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, aZ), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)), aR);
  const Handle(Geom_Curve) aBSpline =
    GeomConvert::CurveToBSplineCurve(new Geom_TrimmedCurve(aCircle, std::min(theA1, theA2), std::max(theA1, theA2)));
  if (theA1 > theA2)
    aBSpline->Reverse();
  return GeomToIGES_GeomCurve().TransferCurve(aBSpline, aBSpline->FirstParameter(), aBSpline->LastParameter());
}

// A trimmed surface (144) of theS bounded in model space alone (142) by
// the half polar cap's boundary, one composite (102) of three arcs as an
// exporter writes it: the parallel THE_CAP from the pole over the half
// turn, the meridian from it up to the pole and the one back down.
TopoDS_Shape readCap(const Handle(Geom_BSplineSurface)& theS)
{
  double u1 = 0.0, u2 = 0.0, v1 = 0.0, v2 = 0.0;
  theS->Bounds(u1, u2, v1, v2);
  const Handle(IGESData_IGESEntity) aS = GeomToIGES_GeomSurface().TransferSurface(theS, u1, u2, v1, v2);
  const double anUp = M_PI / 2 - THE_CAP; // the parallel's latitude
  Handle(IGESData_HArray1OfIGESEntity) aList = new IGESData_HArray1OfIGESEntity(1, 3);
  aList->SetValue(1, arc(false, 0.0, M_PI));
  aList->SetValue(2, arc(true, M_PI - anUp, M_PI / 2));
  aList->SetValue(3, arc(true, M_PI / 2, anUp));
  Handle(IGESGeom_CompositeCurve) aLoop = new IGESGeom_CompositeCurve;
  aLoop->Init(aList);
  Handle(IGESGeom_CurveOnSurface) aCOS = new IGESGeom_CurveOnSurface;
  aCOS->Init(0, aS, nullptr, aLoop, 2);
  Handle(IGESGeom_TrimmedSurface) aTrimmed = new IGESGeom_TrimmedSurface;
  aTrimmed->Init(aS, 1, aCOS, nullptr);
  IGESControl_Writer aWriter("MM", 0);
  if (!aWriter.AddEntity(aTrimmed))
    return TopoDS_Shape();
  return IGESControlTest::ReadBack(aWriter, "near_pole");
}

} // namespace

// The half polar cap on a half sphere whose top row is a ring of radius
// 5e-5 past the pole (the meridians cross the axis just before their end)
// and one 5e-5 short of it (a tiny hole round the pole): read as one face
// of area pi r^2 (1 - cos 0.01) (the hole's 4e-9 aside), every edge with
// its parameter curve, valid, and the same by points both ways as the cap
// on the exact sphere.
TEST(IGESControl_ReadNearPole, ACapRoundASideCollapsedWithinToleranceReadsWhole)
{
  IGESControl_Controller::Init();
  const double      anArea = M_PI * THE_RADIUS * THE_RADIUS * (1.0 - std::cos(THE_CAP));
  const TopoDS_Face aCap =
    BRepBuilderAPI_MakeFace(new Geom_SphericalSurface(gp_Ax3(), THE_RADIUS), 0.0, M_PI, M_PI / 2 - THE_CAP, M_PI / 2,
                            1.0e-7)
      .Face();
  for (const double aBeyond : {5.0e-7, -5.0e-7})
  {
    const std::string                 aWay = aBeyond > 0.0 ? "ring past the pole" : "ring short of the pole";
    const Handle(Geom_BSplineSurface) aS   = nearPoleSphere(aBeyond);
    double                            u1 = 0.0, u2 = 0.0, v1 = 0.0, v2 = 0.0;
    aS->Bounds(u1, u2, v1, v2);
    ASSERT_NEAR(aS->Value(u1, v2).Distance(gp_Pnt(0, 0, THE_RADIUS)), 5.0e-5, 1.0e-7) << aWay;
    const TopoDS_Shape aBack = readCap(aS);
    ASSERT_FALSE(aBack.IsNull()) << aWay;
    GProp_GProps aProps;
    BRepGProp::SurfaceProperties(aBack, aProps);
    EXPECT_NEAR(aProps.Mass(), anArea, 1.0e-6 * anArea) << aWay;
    const IGESControlShapeCheck::Figures aFig = IGESControlShapeCheck::Measure(aBack);
    EXPECT_EQ(aFig.faces, 1) << aWay;
    EXPECT_EQ(aFig.usesWithoutPCurve, 0) << aWay;
    EXPECT_EQ(aFig.Failing(), 0u) << aWay << ": " << aFig.Line();
    const IGESControlRoundTrip::Comparison aThere = IGESControlRoundTrip::Compare(aCap, aBack);
    const IGESControlRoundTrip::Comparison aBackward = IGESControlRoundTrip::Compare(aBack, aCap);
    EXPECT_TRUE(aThere.Agrees()) << aWay << ": " << aThere.Line();
    EXPECT_TRUE(aBackward.Agrees()) << aWay << ": " << aBackward.Line();
  }
}
