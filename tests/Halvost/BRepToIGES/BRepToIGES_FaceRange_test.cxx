// The range a face's surface is written over: the box of its loops, moved
// to the surface's bounds (or made one period) on the sides the face goes
// on past.
#include "BRepToIGES_TestShapes.hxx"

#include <BRepToIGES_FaceRange.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <gp.hxx>
#include <gp_Ax3.hxx>

#include <gtest/gtest.h>

namespace
{
using namespace BRepToIGESTest;
constexpr double THE_PI = 3.14159265358979323846;

TopoDS_Face emptyFace(const Handle(Geom_Surface)& theSurface)
{
  TopoDS_Face aFace;
  BRep_Builder().MakeFace(aFace, theSurface, 1.0e-7);
  return aFace;
}

// The sphere of radius 3 as the revolution about z of the half circle
// from the north pole (v = 0) to the south pole (v = pi).
Handle(Geom_Surface) sphereOfRevolution()
{
  const Handle(Geom_Circle) aCircle = new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 1, 0), gp_Dir(0, 0, 1)), 3.0);
  return new Geom_SurfaceOfRevolution(new Geom_TrimmedCurve(aCircle, 0.0, THE_PI), gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)));
}

// The loop round the axis at v = theV1 for u in [0, pi] and theV2 for u
// in [pi, 2 pi], joined by meridian pieces; run towards +u the face on its
// left is the part towards the south pole.
TopoDS_Wire steppedLoop(const TopoDS_Face& theFace, const double theV1, const double theV2, const bool theIsUp)
{
  const Handle(Geom_Surface)& aS = BRep_Tool::Surface(theFace);
  Corner a = corner(aS, 0.0, theV1), b = corner(aS, THE_PI, theV1), c = corner(aS, THE_PI, theV2),
         d = corner(aS, 2.0 * THE_PI, theV2), e = corner(aS, 2.0 * THE_PI, theV1);
  e.vertex = a.vertex; // u = 2 pi is u = 0
  std::vector<Corner> aCorners{a, b, c, d, e};
  TopoDS_Wire         aWire;
  BRep_Builder().MakeWire(aWire);
  if (theIsUp)
    for (std::size_t i = 0; i + 1 < aCorners.size(); ++i)
      BRep_Builder().Add(aWire, isoEdge(theFace, aCorners[i], aCorners[i + 1]));
  else
    for (std::size_t i = aCorners.size() - 1; i > 0; --i)
      BRep_Builder().Add(aWire, isoEdge(theFace, aCorners[i], aCorners[i - 1]));
  return aWire;
}
} // namespace

// Each face's range and whether it is its surface less holes: a torus
// (R = 5, r = 2) less two rectangles, one across the seam v = 0, spans one
// period both ways from the box's start; one rectangle run the other way
// (an outer loop) keeps its box; a cap of the sphere of revolution bounded
// by a loop round the axis runs on to the pole it faces, the other way to
// the other pole.
TEST(BRepToIGES_FaceRange, SidesTheFaceGoesOnPastMoveToTheSurfacesBounds)
{
  const Handle(Geom_Surface) aTorus  = new Geom_ToroidalSurface(gp_Ax3(), 5.0, 2.0);
  const Handle(Geom_Surface) aSphere = sphereOfRevolution();
  struct Case
  {
    const char* name;
    TopoDS_Face face;
    double      range[4];
    bool        isHolesOnly;
  } aCases[4];

  aCases[0].face = emptyFace(aTorus);
  BRep_Builder().Add(aCases[0].face, rectangleHole(aCases[0].face, 0.5, 1.5, -0.6, 0.6));
  BRep_Builder().Add(aCases[0].face, rectangleHole(aCases[0].face, 3.0, 4.0, 2.5, 3.5));
  aCases[0] = {"torus less two holes", aCases[0].face, {0.5, 0.5 + 2.0 * THE_PI, -0.6, -0.6 + 2.0 * THE_PI}, true};

  aCases[1].face = emptyFace(aTorus);
  BRep_Builder().Add(aCases[1].face, rectangleHole(aCases[1].face, 3.0, 4.0, 2.5, 3.5).Reversed());
  aCases[1] = {"torus rectangle", aCases[1].face, {3.0, 4.0, 2.5, 3.5}, false};

  aCases[2].face = emptyFace(aSphere);
  BRep_Builder().Add(aCases[2].face, steppedLoop(aCases[2].face, 1.9, 2.3, true));
  aCases[2] = {"south cap", aCases[2].face, {0.0, 2.0 * THE_PI, 1.9, THE_PI}, false};

  aCases[3].face = emptyFace(aSphere);
  BRep_Builder().Add(aCases[3].face, steppedLoop(aCases[3].face, 1.9, 2.3, false));
  aCases[3] = {"north cap", aCases[3].face, {0.0, 2.0 * THE_PI, 0.0, 2.3}, false};

  for (const Case& aCase : aCases)
  {
    for (const TopoDS_Face& aFace : {aCase.face, TopoDS::Face(aCase.face.Reversed())})
    {
      const BRepToIGES_FaceRange aRange(aFace);
      for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(aRange.Bounds()[i], aCase.range[i], 1.0e-6) << aCase.name << ", bound " << i;
      EXPECT_EQ(aRange.IsHolesOnly(), aCase.isHolesOnly) << aCase.name;
      EXPECT_TRUE(aRange.IsBoxWithin()) << aCase.name;
    }
  }
}

// The box of a face's parameter curves holds each curve's extremes, where
// they lie between any evenly spread samples: on the sphere of revolution,
// the rectangle u in [1, 1.5], v in [1, 2] whose side at v = 1 dips, as a
// polyline, to v = 0.2 at its parameter 0.495 (from 0.49 to 0.5 of its
// [0, 1]).  The box and the range start at v = 0.2, the polyline's vertex,
// which no multiple of 1 / 32 nor of 1 / 64 meets.
TEST(BRepToIGES_FaceRange, TheBoxHoldsADipBetweenSamples)
{
  const Handle(Geom_Surface) aSphere = sphereOfRevolution();
  TopoDS_Face                aFace   = emptyFace(aSphere);
  const Corner a = corner(aSphere, 1.0, 1.0), b = corner(aSphere, 1.5, 1.0), c = corner(aSphere, 1.5, 2.0),
               d = corner(aSphere, 1.0, 2.0);
  const double            aParams[] = {0.0, 0.49, 0.495, 0.5, 1.0};
  const gp_Pnt2d          aPoints[] = {gp_Pnt2d(1.0, 1.0), gp_Pnt2d(1.245, 1.0), gp_Pnt2d(1.2475, 0.2),
                                       gp_Pnt2d(1.25, 1.0), gp_Pnt2d(1.5, 1.0)};
  TColgp_Array1OfPnt2d    aPoles(1, 5);
  TColStd_Array1OfReal    aKnots(1, 5);
  TColStd_Array1OfInteger aMults(1, 5);
  for (int i = 0; i < 5; ++i)
  {
    aPoles(i + 1) = aPoints[i];
    aKnots(i + 1) = aParams[i];
    aMults(i + 1) = i == 0 || i == 4 ? 2 : 1;
  }
  BRep_Builder aB;
  TopoDS_Edge  aDip;
  aB.MakeEdge(aDip);
  aB.Add(aDip, a.vertex.Oriented(TopAbs_FORWARD));
  aB.Add(aDip, b.vertex.Oriented(TopAbs_REVERSED));
  aB.UpdateEdge(aDip, new Geom2d_BSplineCurve(aPoles, aKnots, aMults, 1), aFace, 1.0e-7);
  aB.Range(aDip, aFace, 0.0, 1.0);
  TopoDS_Wire aWire;
  aB.MakeWire(aWire);
  aB.Add(aWire, aDip);
  aB.Add(aWire, isoEdge(aFace, b, c));
  aB.Add(aWire, isoEdge(aFace, c, d));
  aB.Add(aWire, isoEdge(aFace, d, a));
  aB.Add(aFace, aWire);

  const BRepToIGES_FaceRange aRange(aFace);
  const double               aBox[4] = {1.0, 1.5, 0.2, 2.0};
  for (int i = 0; i < 4; ++i)
  {
    EXPECT_NEAR(aRange.Box()[i], aBox[i], 1.0e-9) << i;
    EXPECT_NEAR(aRange.Bounds()[i], aBox[i], 1.0e-9) << i;
  }
}

// A loop that runs 1e-6 past the bounds of its surface (the exporter's
// rounding) gives a range that stops at them where the surface is not
// periodic, and the box of the loop as it is: on a plane trimmed to
// [0, 2] x [0, 1] both ways; on a cylinder in v (its u periodic, its v
// unbounded) neither.  A range wholly past a bound stays: on the
// revolution of the arc [-2.5, 1] of a circle, whose meridian's range is
// taken a turn on, [3.78, 7.28], the face over v in [-1, -0.3].
TEST(BRepToIGES_FaceRange, TheRangeStopsAtTheBoundsOfASurfaceThatIsNotPeriodic)
{
  const double eps = 1.0e-6;
  const Handle(Geom_Surface) aPatch = new Geom_RectangularTrimmedSurface(new Geom_Plane(gp_Ax3()), 0.0, 2.0, 0.0, 1.0);
  const Handle(Geom_Surface) aCylinder = new Geom_CylindricalSurface(gp_Ax3(), 3.0);
  const Handle(Geom_Circle)  aCircle = new Geom_Circle(gp_Ax2(gp_Pnt(5, 0, 4), gp::DY().Reversed(), gp::DX()), 1.5);
  const Handle(Geom_Surface) anArcRevolution =
    new Geom_SurfaceOfRevolution(new Geom_TrimmedCurve(aCircle, -2.5, 1.0), gp_Ax1(gp_Pnt(1, 0, 3), gp::DZ()));
  struct Case
  {
    const char*          name;
    Handle(Geom_Surface) surface;
    double               box[4], range[4];
  };
  const Case aCases[] = {
    {"trimmed plane", aPatch, {-eps, 2.0 + eps, -eps, 1.0 + eps}, {0.0, 2.0, 0.0, 1.0}},
    {"cylinder", aCylinder, {-eps, 1.0, -eps, 1.0 + eps}, {-eps, 1.0, -eps, 1.0 + eps}},
    {"arc revolution", anArcRevolution, {0.5, 2.0, -1.0, -0.3}, {0.5, 2.0, -1.0, -0.3}},
  };
  for (const Case& aCase : aCases)
  {
    TopoDS_Face    aFace = emptyFace(aCase.surface);
    const double*  b     = aCase.box;
    BRep_Builder().Add(aFace, isoLoop(aFace, {corner(aCase.surface, b[0], b[2]), corner(aCase.surface, b[1], b[2]),
                                              corner(aCase.surface, b[1], b[3]), corner(aCase.surface, b[0], b[3])}));
    const BRepToIGES_FaceRange aRange(aFace);
    for (int i = 0; i < 4; ++i)
    {
      EXPECT_NEAR(aRange.Box()[i], aCase.box[i], 1.0e-12) << aCase.name << ", bound " << i;
      EXPECT_NEAR(aRange.Bounds()[i], aCase.range[i], 1.0e-12) << aCase.name << ", bound " << i;
    }
  }
}
