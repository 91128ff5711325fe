// Lunes of a sphere, the faces between two of its meridians from pole to
// pole, written in faces mode and in B-rep mode, each with parameter curves
// and without them, and read back: each must come back as the lune
// written, not as the other lune (or the other half) the same meridians
// bound.  The loop's sense tells them apart: the material lies on the left
// of each meridian as the loop runs it, seen from the face's normal.
#include "IGESControl_ShapeCheck.hxx"
#include "IGESControl_TestTools.hxx"

#include <BRepBndLib.hxx>
#include <BRepGProp.hxx>
#include <Bnd_Box.hxx>
#include <BRepLib_MakeFace.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_Circle.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_Surface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <IGESControl_Reader.hxx>
#include <IGESControl_Writer.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Ax3.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{

constexpr double THE_RADIUS = 20.0;
constexpr double THE_2PI    = 2.0 * M_PI;

// The sphere, placed off the origin and tilted.
gp_Ax3 frame()
{
  return gp_Ax3(gp_Pnt(5.0, -3.0, 7.0), gp_Dir(1.0, 1.0, 2.0), gp_Dir(1.0, -1.0, 0.0));
}

struct LuneCase
{
  const char* name;
  double      from;      // the longitude of the first meridian
  double      width;     // the lune runs from there towards +u
  double      lastShift; // moves the second meridian's parameter curve (-2 pi: given in [0, 2 pi) on its own)
  bool        withPoles; // the face maker's lune, its degenerated edges at the poles
};

// The meridian at theU from the pole at theV0 to the one at theV1.
TopoDS_Edge meridian(const Handle(Geom_SphericalSurface)& theS, const TopoDS_Face& theFace, const double theU,
                     const double theCurveU, const TopoDS_Vertex& theSouth, const TopoDS_Vertex& theNorth)
{
  const BRep_Builder aB;
  TopoDS_Edge        anEdge;
  aB.MakeEdge(anEdge, new Geom_TrimmedCurve(theS->UIso(theU), -0.5 * M_PI, 0.5 * M_PI), 1.0e-7);
  aB.Add(anEdge, theSouth.Oriented(TopAbs_FORWARD));
  aB.Add(anEdge, theNorth.Oriented(TopAbs_REVERSED));
  aB.UpdateEdge(anEdge, new Geom2d_Line(gp_Pnt2d(theCurveU, 0.0), gp_Dir2d(0.0, 1.0)), theFace, 1.0e-7);
  aB.Range(anEdge, -0.5 * M_PI, 0.5 * M_PI);
  return anEdge;
}

// The lune as many exporters write it, its wire the two meridians only
// (down the first, up the second), or the face maker's.
TopoDS_Face lune(const LuneCase& theCase)
{
  const Handle(Geom_SphericalSurface) aS = new Geom_SphericalSurface(frame(), THE_RADIUS);
  const double                        aU0 = theCase.from, aU1 = theCase.from + theCase.width;
  if (theCase.withPoles)
    return BRepLib_MakeFace(aS, aU0, aU1, -0.5 * M_PI, 0.5 * M_PI, 1.0e-7).Face();
  const BRep_Builder aB;
  TopoDS_Face        aFace;
  aB.MakeFace(aFace, aS, 1.0e-7);
  TopoDS_Vertex aSouth, aNorth;
  aB.MakeVertex(aSouth, aS->Value(0.0, -0.5 * M_PI), 1.0e-7);
  aB.MakeVertex(aNorth, aS->Value(0.0, 0.5 * M_PI), 1.0e-7);
  TopoDS_Wire aWire;
  aB.MakeWire(aWire);
  aB.Add(aWire, meridian(aS, aFace, aU0, aU0, aSouth, aNorth).Reversed());
  aB.Add(aWire, meridian(aS, aFace, aU1, aU1 + theCase.lastShift, aSouth, aNorth));
  aB.Add(aFace, aWire);
  return aFace;
}

// Whether theP, on the sphere, lies strictly inside the lune of theCase,
// from its longitude in the sphere's own frame.
bool isInLune(const LuneCase& theCase, const gp_Pnt& theP)
{
  const gp_Ax3 aFrame = frame();
  const gp_Vec aD(aFrame.Location(), theP);
  const double aLon   = std::atan2(aD.Dot(gp_Vec(aFrame.YDirection())), aD.Dot(gp_Vec(aFrame.XDirection())));
  const double anAt   = std::remainder(aLon - theCase.from, THE_2PI);
  return (anAt < 0.0 ? anAt + THE_2PI : anAt) < theCase.width;
}

// The number of meridians of theFace whose material side, one thousandth
// of a parameter unit to the left of each as its loop runs it (to the
// right on a reversed face), at its middle, lies inside the lune, and of
// those whose other side lies outside it.
struct Sides
{
  int meridians = 0, inside = 0, outside = 0;
};

Sides sidesOf(const LuneCase& theCase, const TopoDS_Face& theFace)
{
  Sides                      aSides;
  const Handle(Geom_Surface) aS = BRep_Tool::Surface(theFace);
  for (TopExp_Explorer anE(theFace, TopAbs_EDGE); anE.More(); anE.Next())
  {
    const TopoDS_Edge& anEdge = TopoDS::Edge(anE.Current());
    if (BRep_Tool::Degenerated(anEdge))
      continue;
    Standard_Real              aF = 0.0, aL = 0.0;
    const Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(anEdge, theFace, aF, aL);
    if (aPC.IsNull())
      continue;
    ++aSides.meridians;
    gp_Pnt2d aMid;
    gp_Vec2d aTangent;
    aPC->D1(0.5 * (aF + aL), aMid, aTangent);
    if (aTangent.Magnitude() <= 0.0)
      continue;
    // The use's direction on the face as it lies in its shell.
    const bool isAgainst = (anEdge.Orientation() == TopAbs_REVERSED) != (theFace.Orientation() == TopAbs_REVERSED);
    const gp_Vec2d aLeft = gp_Vec2d(-aTangent.Y(), aTangent.X()).Normalized() * (isAgainst ? -1.0e-3 : 1.0e-3);
    const gp_Pnt2d aIn = aMid.Translated(aLeft), anOut = aMid.Translated(-aLeft);
    aSides.inside += isInLune(theCase, aS->Value(aIn.X(), aIn.Y())) ? 1 : 0;
    aSides.outside += isInLune(theCase, aS->Value(anOut.X(), anOut.Y())) ? 0 : 1;
  }
  return aSides;
}

// The points of a grid over the lune (its poles included) that lie outside
// theBox.
int outsideBox(const LuneCase& theCase, const Bnd_Box& theBox)
{
  const Handle(Geom_SphericalSurface) aS = new Geom_SphericalSurface(frame(), THE_RADIUS);
  int                                 aNb = 0;
  for (int i = 0; i <= 16; ++i)
    for (int j = 0; j <= 16; ++j)
    {
      aNb += theBox.IsOut(aS->Value(theCase.from + theCase.width * i / 16.0, M_PI * (j / 16.0 - 0.5))) ? 1 : 0;
    }
  return aNb;
}
} // namespace

// Narrow, half and wide lunes, inside the first turn of the longitude,
// across the seam, or with the second meridian's curve given in the first
// turn on its own (beside the first's near 2 pi), written in the four ways
// and read back: one valid face of the lune's area (2 R^2 times its width),
// the lune's material on the inner side of each of its two meridians, its
// box holding a grid of the lune's points.
TEST(IGESControl_Lunes, EveryLuneComesBackAsTheLuneWritten)
{
  IGESControl_Controller::Init();
  const double   aWide  = 1.5 * M_PI;
  const LuneCase aCases[] = {
    {"narrow, inside", 1.0, 0.5, 0.0, false},
    {"half, inside", 1.0, M_PI, 0.0, false},
    {"wide, inside", 0.3, aWide, 0.0, false},
    {"narrow, across the seam", THE_2PI - 0.25, 0.5, 0.0, false},
    {"half, across the seam", THE_2PI - 0.5 * M_PI, M_PI, 0.0, false},
    {"wide, across the seam", THE_2PI - 0.5 * aWide, aWide, 0.0, false},
    {"narrow, curves each in the first turn", THE_2PI - 0.25, 0.5, -THE_2PI, false},
    {"half, curves each in the first turn", THE_2PI - 0.5 * M_PI, M_PI, -THE_2PI, false},
    {"wide, curves each in the first turn", THE_2PI - 0.5 * aWide, aWide, -THE_2PI, false},
    {"narrow, with its poles", 1.0, 0.5, 0.0, true},
    {"half, with its poles", 1.0, M_PI, 0.0, true},
    {"wide, with its poles", 0.3, aWide, 0.0, true},
    {"half across the seam, with its poles", THE_2PI - 0.5 * M_PI, M_PI, 0.0, true},
    {"wide across the seam, with its poles", THE_2PI - 0.5 * aWide, aWide, 0.0, true},
  };
  struct Way
  {
    const char* name;
    int         mode;
    bool        curves;
  };
  const Way aWays[] = {{"faces mode", 0, true},
                       {"B-rep mode", 1, true},
                       {"faces mode without curves", 0, false},
                       {"B-rep mode without curves", 1, false}};
  for (const LuneCase& aCase : aCases)
  {
    const TopoDS_Face aLune = lune(aCase);
    // The lune built as meant: its area and sides.
    GProp_GProps aBuilt;
    BRepGProp::SurfaceProperties(aLune, aBuilt);
    const double anArea = 2.0 * THE_RADIUS * THE_RADIUS * aCase.width;
    ASSERT_NEAR(aBuilt.Mass(), anArea, 1.0e-6 * anArea) << aCase.name;
    for (const Way& aWay : aWays)
    {
      const std::string aName = std::string(aCase.name) + ", " + aWay.name;
      const TopoDS_Shape aShape = IGESControlTest::WrittenAndRead(aLune, aWay.mode, aWay.curves);
      ASSERT_FALSE(aShape.IsNull()) << aName;
      int         aNbFaces = 0;
      TopoDS_Face aFace;
      for (TopExp_Explorer aF(aShape, TopAbs_FACE); aF.More(); aF.Next(), ++aNbFaces)
        aFace = TopoDS::Face(aF.Current());
      ASSERT_EQ(aNbFaces, 1) << aName;

      const IGESControlShapeCheck::Figures aFig = IGESControlShapeCheck::Measure(aShape);
      EXPECT_EQ(aFig.Failing(), 0u) << aName << ": " << aFig.Line();
      EXPECT_EQ(aFig.usesWithoutPCurve, 0) << aName;
      GProp_GProps aRead;
      BRepGProp::SurfaceProperties(aShape, aRead);
      EXPECT_NEAR(aRead.Mass(), anArea, 1.0e-6 * anArea) << aName;
      const Sides aSides = sidesOf(aCase, aFace);
      // Every edge use has its parameter curve, the degenerated edges at
      // the poles included, and the box holds the lune.
      for (TopExp_Explorer anE(aFace, TopAbs_EDGE); anE.More(); anE.Next())
      {
        Standard_Real aF = 0.0, aL = 0.0;
        EXPECT_FALSE(BRep_Tool::CurveOnSurface(TopoDS::Edge(anE.Current()), aFace, aF, aL).IsNull()) << aName;
      }
      Bnd_Box aBox;
      BRepBndLib::Add(aShape, aBox);
      EXPECT_EQ(outsideBox(aCase, aBox), 0) << aName;
      EXPECT_EQ(aSides.meridians, 2) << aName;
      EXPECT_EQ(aSides.inside, aSides.meridians) << aName;
      EXPECT_EQ(aSides.outside, aSides.meridians) << aName;
    }
  }
}
