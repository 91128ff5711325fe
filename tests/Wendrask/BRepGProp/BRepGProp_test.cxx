// Surface properties: signed areas of planar faces with holes, computed
// from the wires, and areas of curved faces against their closed forms.
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepGProp.hxx>
#include <BRepLib_MakeFace.hxx>
#include <BRep_Builder.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <Precision.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Wire.hxx>

#include <vector>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <math.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace
{
double area(const TopoDS_Shape& theS)
{
  GProp_GProps aProps;
  BRepGProp::SurfaceProperties(theS, aProps);
  return aProps.Mass();
}

// The square [0, A]^2 of the plane z = 0, counterclockwise about +Z.
TopoDS_Wire square(const double theA)
{
  BRep_Builder aB;
  TopoDS_Wire  aW;
  aB.MakeWire(aW);
  const gp_Pnt aP[4] = {gp_Pnt(0, 0, 0), gp_Pnt(theA, 0, 0), gp_Pnt(theA, theA, 0), gp_Pnt(0, theA, 0)};
  for (int i = 0; i < 4; ++i)
  {
    const gp_Pnt& aA = aP[i];
    const gp_Pnt& aZ = aP[(i + 1) % 4];
    aB.Add(aW, BRepBuilderAPI_MakeEdge(new Geom_Line(aA, gp_Dir(gp_Vec(aA, aZ))), 0.0, theA).Edge());
  }
  return aW;
}

TopoDS_Wire circle(const gp_Pnt& theC, const double theR)
{
  BRep_Builder aB;
  TopoDS_Wire  aW;
  aB.MakeWire(aW);
  aB.Add(aW, BRepBuilderAPI_MakeEdge(new Geom_Circle(gp_Ax2(theC, gp::DZ()), theR)).Edge());
  return aW;
}
} // namespace

TEST(BRepGProp, SignedAreaOfAPlanarFaceWithAHole)
{
  const double  A = 4.0, R = 1.0;
  const gp_Pln  aPlane(gp::XOY());
  BRepLib_MakeFace anOuter(aPlane, square(A), Standard_False);
  ASSERT_TRUE(anOuter.IsDone());
  EXPECT_NEAR(area(anOuter.Face()), A * A, 1e-12);
  EXPECT_NEAR(area(anOuter.Face().Reversed()), -A * A, 1e-12);
  // The same wire the wrong way round has a negative area; a hole alone too.
  EXPECT_NEAR(area(BRepLib_MakeFace(aPlane, TopoDS::Wire(square(A).Reversed()), Standard_False).Face()), -A * A,
              1e-12);
  const TopoDS_Wire aHole = TopoDS::Wire(circle(gp_Pnt(2, 2, 0), R).Reversed());
  EXPECT_NEAR(area(BRepLib_MakeFace(aPlane, aHole, Standard_False).Face()), -M_PI * R * R, 1e-12);

  BRepLib_MakeFace aPerforated(anOuter.Face());
  aPerforated.Add(aHole);
  EXPECT_NEAR(area(aPerforated.Face()), A * A - M_PI * R * R, 1e-12);
  // With inside requested the maker turns a clockwise wire round.
  EXPECT_NEAR(area(BRepLib_MakeFace(aPlane, TopoDS::Wire(square(A).Reversed()), Standard_True).Face()), A * A,
              1e-12);
}

TEST(BRepGProp, AreaOfAPlanarFaceBoundedByABSpline)
{
  // y = x (1 - x) over [0, 1] as a quadratic Bezier arc, closed by the segment
  // back along y = 0: the area is the integral, 1/6.
  TColgp_Array1OfPnt aPoles(1, 3);
  aPoles(1) = gp_Pnt(0, 0, 0);
  aPoles(2) = gp_Pnt(0.5, 0.5, 0);
  aPoles(3) = gp_Pnt(1, 0, 0);
  TColStd_Array1OfReal    aKnots(1, 2);
  aKnots(1) = 0;
  aKnots(2) = 1;
  TColStd_Array1OfInteger aMults(1, 2);
  aMults.Init(3);
  BRep_Builder            aB;
  TopoDS_Wire             aW;
  aB.MakeWire(aW);
  aB.Add(aW, BRepBuilderAPI_MakeEdge(new Geom_Line(gp_Pnt(0, 0, 0), gp::DX()), 0.0, 1.0).Edge());
  aB.Add(aW, BRepBuilderAPI_MakeEdge(new Geom_BSplineCurve(aPoles, aKnots, aMults, 2)).Edge().Reversed());
  // The arc lies above the segment: walked reversed it closes the loop counterclockwise.
  EXPECT_NEAR(area(BRepLib_MakeFace(gp_Pln(gp::XOY()), aW, Standard_False).Face()), 1.0 / 6.0, 1e-13);
}

TEST(BRepGProp, AreasOfCurvedFacesOnTheirBounds)
{
  const double R = 1.5, H = 2.0;
  BRepLib_MakeFace aCyl(new Geom_CylindricalSurface(gp_Ax3(gp::XOY()), R), 0.0, 2 * M_PI, 0.0, H,
                        Precision::Confusion());
  EXPECT_NEAR(area(aCyl.Face()), 2 * M_PI * R * H, 1e-10);
  BRepLib_MakeFace aSphere(new Geom_SphericalSurface(gp_Ax3(gp::XOY()), R), Precision::Confusion());
  EXPECT_NEAR(area(aSphere.Face()), 4 * M_PI * R * R, 1e-9);
  // The zone of the sphere between latitudes 0 and pi/6: 2 pi R^2 sin(pi/6).
  BRepLib_MakeFace aZone(new Geom_SphericalSurface(gp_Ax3(gp::XOY()), R), 0.0, 2 * M_PI, 0.0, M_PI / 6,
                         Precision::Confusion());
  EXPECT_NEAR(area(aZone.Face()), 2 * M_PI * R * R * 0.5, 1e-10);
  // Areas of the faces of a shell add up.
  BRep_Builder aB;
  TopoDS_Shell aShell;
  aB.MakeShell(aShell);
  aB.Add(aShell, aCyl.Face());
  aB.Add(aShell, aZone.Face());
  EXPECT_NEAR(area(aShell), 2 * M_PI * R * H + M_PI * R * R, 1e-9);
}

TEST(BRepGProp, AreaAcrossTheKnotsOfASurface)
{
  // The walls of the box 1 x 3 x 1 as one bilinear B-spline surface: u runs
  // round the rectangle one side per knot span, so that the area element
  // jumps from 1 to 3 at each knot.  Over the whole surface, and over a
  // part from the middle of the first span to the middle of the third.
  TColgp_Array2OfPnt    aPoles(1, 5, 1, 2);
  const gp_Pnt          aCorners[5] = {gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(1, 3, 0), gp_Pnt(0, 3, 0), gp_Pnt(0, 0, 0)};
  for (int i = 0; i < 5; ++i)
  {
    aPoles.SetValue(i + 1, 1, aCorners[i]);
    aPoles.SetValue(i + 1, 2, aCorners[i].Translated(gp_Vec(0, 0, 1)));
  }
  TColStd_Array1OfReal    aUKnots(1, 5), aVKnots(1, 2);
  TColStd_Array1OfInteger aUMults(1, 5), aVMults(1, 2);
  for (int i = 1; i <= 5; ++i)
  {
    aUKnots.SetValue(i, i - 1.0);
    aUMults.SetValue(i, i == 1 || i == 5 ? 2 : 1);
  }
  aVKnots.SetValue(1, 0.0);
  aVKnots.SetValue(2, 1.0);
  aVMults.SetValue(1, 2);
  aVMults.SetValue(2, 2);
  const Handle(Geom_BSplineSurface) aWalls = new Geom_BSplineSurface(aPoles, aUKnots, aVKnots, aUMults, aVMults, 1, 1);
  EXPECT_NEAR(area(BRepLib_MakeFace(aWalls, 0.0, 4.0, 0.0, 1.0, Precision::Confusion()).Face()), 8.0, 1e-10);
  EXPECT_NEAR(area(BRepLib_MakeFace(aWalls, 0.5, 2.5, 0.0, 1.0, Precision::Confusion()).Face()), 0.5 + 3.0 + 0.5,
              1e-10);
  // The same walls with u and v exchanged: the jumps now lie along the
  // sides of the face, which cross the knots.
  TColgp_Array2OfPnt aSwapped(1, 2, 1, 5);
  for (int i = 1; i <= 5; ++i)
    for (int j = 1; j <= 2; ++j)
      aSwapped.SetValue(j, i, aPoles.Value(i, j));
  const Handle(Geom_BSplineSurface) aTurned = new Geom_BSplineSurface(aSwapped, aVKnots, aUKnots, aVMults, aUMults, 1, 1);
  EXPECT_NEAR(std::abs(area(BRepLib_MakeFace(aTurned, 0.0, 1.0, 0.0, 4.0, Precision::Confusion()).Face())), 8.0, 1e-10);
  EXPECT_NEAR(std::abs(area(BRepLib_MakeFace(aTurned, 0.0, 1.0, 0.5, 2.5, Precision::Confusion()).Face())), 4.0, 1e-10);
}

namespace
{
// A face of theS bounded by loops of one edge each, every edge the line of
// the parameter plane from theFrom[i] along theRun[i] (its 3D curve left
// out: the area reads the parameter curves).
TopoDS_Face faceOfLines(const Handle(Geom_Surface)& theS, const std::vector<gp_Pnt2d>& theFrom,
                        const std::vector<gp_Vec2d>& theRun)
{
  BRep_Builder aB;
  TopoDS_Face  aF;
  aB.MakeFace(aF, theS, Precision::Confusion());
  for (std::size_t i = 0; i < theFrom.size(); ++i)
  {
    TopoDS_Edge anE;
    aB.MakeEdge(anE);
    aB.UpdateEdge(anE, new Geom2d_Line(theFrom[i], gp_Dir2d(theRun[i])), aF, Precision::Confusion());
    aB.Range(anE, 0.0, theRun[i].Magnitude());
    TopoDS_Wire aW;
    aB.MakeWire(aW);
    aB.Add(aW, anE);
    aB.Add(aF, aW);
  }
  return aF;
}
} // namespace

TEST(BRepGProp, AreasOfBandsAndCapsBoundedByLoopsRoundTheSurface)
{
  const double R = 1.5, H = 2.0, aTurn = 2 * M_PI;
  // A band of the cylinder between two circles, no seam: 2 pi R H.
  const Handle(Geom_Surface) aCyl = new Geom_CylindricalSurface(gp_Ax3(gp::XOY()), R);
  EXPECT_NEAR(area(faceOfLines(aCyl, {gp_Pnt2d(0, 0), gp_Pnt2d(aTurn, H)}, {gp_Vec2d(aTurn, 0), gp_Vec2d(-aTurn, 0)})),
              aTurn * R * H, 1e-9);
  // Caps of the sphere bounded by one circle at latitude 0.4, the pole on
  // the loop's left: 2 pi R^2 (1 - sin 0.4) above it, run towards +u;
  // 2 pi R^2 (1 + sin 0.4) below it, run towards -u.
  const Handle(Geom_Surface) aSphere = new Geom_SphericalSurface(gp_Ax3(gp::XOY()), R);
  EXPECT_NEAR(area(faceOfLines(aSphere, {gp_Pnt2d(0, 0.4)}, {gp_Vec2d(aTurn, 0)})),
              aTurn * R * R * (1 - std::sin(0.4)), 1e-9);
  EXPECT_NEAR(area(faceOfLines(aSphere, {gp_Pnt2d(aTurn, 0.4)}, {gp_Vec2d(-aTurn, 0)})),
              aTurn * R * R * (1 + std::sin(0.4)), 1e-9);
  // Round v: a cone of apex (0, 0, 1) over the unit circle, as a B-spline
  // of degree 1 in u (apex to rim) and periodic in v (the rational circle):
  // bounded by its rim run towards +v, the apex on the left, pi r s with
  // the slant s = sqrt 2.
  TColgp_Array2OfPnt   aPoles(1, 2, 1, 8);
  TColStd_Array2OfReal aWeights(1, 2, 1, 8);
  for (int j = 0; j < 8; ++j)
  {
    const double anAngle = j * M_PI / 4.0, aRadius = (j % 2) != 0 ? std::sqrt(2.0) : 1.0;
    aPoles.SetValue(1, j + 1, gp_Pnt(0, 0, 1));
    aPoles.SetValue(2, j + 1, gp_Pnt(aRadius * std::cos(anAngle), aRadius * std::sin(anAngle), 0));
    for (int i = 1; i <= 2; ++i)
      aWeights.SetValue(i, j + 1, (j % 2) != 0 ? std::sqrt(0.5) : 1.0);
  }
  TColStd_Array1OfReal    aUKnots(1, 2), aVKnots(1, 5);
  TColStd_Array1OfInteger aUMults(1, 2), aVMults(1, 5);
  aUKnots.SetValue(1, 0.0);
  aUKnots.SetValue(2, 1.0);
  aUMults.SetValue(1, 2);
  aUMults.SetValue(2, 2);
  for (int i = 1; i <= 5; ++i)
  {
    aVKnots.SetValue(i, (i - 1) * M_PI / 2.0);
    aVMults.SetValue(i, 2);
  }
  const Handle(Geom_Surface) aCone =
    new Geom_BSplineSurface(aPoles, aWeights, aUKnots, aVKnots, aUMults, aVMults, 1, 2, Standard_False, Standard_True);
  EXPECT_NEAR(area(faceOfLines(aCone, {gp_Pnt2d(1, 0)}, {gp_Vec2d(0, aTurn)})), M_PI * std::sqrt(2.0), 1e-9);
}

TEST(BRepGProp, AFaceOfHolesOnlyOnASphereIsTheSphereLessTheHoles)
{
  // The sphere less the patch [1, 2] x [0.1, 0.3] (its loop clockwise):
  // 4 pi R^2 - R^2 (2 - 1) (sin 0.3 - sin 0.1).  The same loop on a plane
  // stays a hole alone, of negative area.
  const double               R       = 1.5;
  const Handle(Geom_Surface) aSphere = new Geom_SphericalSurface(gp_Ax3(gp::XOY()), R);
  BRep_Builder               aB;
  TopoDS_Face                aF;
  aB.MakeFace(aF, aSphere, Precision::Confusion());
  TopoDS_Wire aW;
  aB.MakeWire(aW);
  const gp_Pnt2d aCorners[4] = {gp_Pnt2d(1, 0.1), gp_Pnt2d(1, 0.3), gp_Pnt2d(2, 0.3), gp_Pnt2d(2, 0.1)};
  for (int i = 0; i < 4; ++i)
  {
    const gp_Vec2d aRun(aCorners[i], aCorners[(i + 1) % 4]);
    TopoDS_Edge    anE;
    aB.MakeEdge(anE);
    aB.UpdateEdge(anE, new Geom2d_Line(aCorners[i], gp_Dir2d(aRun)), aF, Precision::Confusion());
    aB.Range(anE, 0.0, aRun.Magnitude());
    aB.Add(aW, anE);
  }
  aB.Add(aF, aW);
  EXPECT_NEAR(area(aF), 4 * M_PI * R * R - R * R * (std::sin(0.3) - std::sin(0.1)), 1e-9);
  TopoDS_Face aPlaneFace = TopoDS::Face(aF.EmptyCopied());
  aB.UpdateFace(aPlaneFace, new Geom_Plane(gp::XOY()), TopLoc_Location(), Precision::Confusion());
  aB.Add(aPlaneFace, square(1.0).Reversed());
  EXPECT_NEAR(area(aPlaneFace), -1.0, 1e-12);
}

namespace
{
// An edge of theF along the line of the parameter plane from theFrom to theTo.
TopoDS_Edge segment(const TopoDS_Face& theF, const gp_Pnt2d& theFrom, const gp_Pnt2d& theTo)
{
  BRep_Builder   aB;
  TopoDS_Edge    anE;
  const gp_Vec2d aRun(theFrom, theTo);
  aB.MakeEdge(anE);
  aB.UpdateEdge(anE, new Geom2d_Line(theFrom, gp_Dir2d(aRun)), theF, Precision::Confusion());
  aB.Range(anE, 0.0, aRun.Magnitude());
  return anE;
}

// A face of theS bounded by one loop of segments through thePoints in order
// (the last back to the first), and the number of faces its area calls open.
TopoDS_Face polygonFace(const Handle(Geom_Surface)& theS, const std::vector<gp_Pnt2d>& thePoints,
                        const bool isClosed = true)
{
  BRep_Builder aB;
  TopoDS_Face  aF;
  aB.MakeFace(aF, theS, Precision::Confusion());
  TopoDS_Wire aW;
  aB.MakeWire(aW);
  const std::size_t aNb = isClosed ? thePoints.size() : thePoints.size() - 1;
  for (std::size_t i = 0; i < aNb; ++i)
    aB.Add(aW, segment(aF, thePoints[i], thePoints[(i + 1) % thePoints.size()]));
  aB.Add(aF, aW);
  return aF;
}

int nbOpen(const TopoDS_Shape& theS)
{
  GProp_GProps aProps;
  BRepGProp::SurfaceProperties(theS, aProps);
  return aProps.NbOpenFaces();
}
} // namespace

TEST(BRepGProp, CapsAndBandsOnSurfacesOfRevolutionSpheresAndTori)
{
  const double R = 2.0, aTurn = 2 * M_PI;
  // Half a sphere as a surface of revolution: the quarter circle from the
  // equator up to the pole turned about Z, bounded by the equator run
  // towards +u, the pole on its left: 2 pi R^2.
  const Handle(Geom_Curve) aQuarter =
    new Geom_TrimmedCurve(new Geom_Circle(gp_Ax2(gp::Origin(), gp::DY().Reversed(), gp::DX()), R), 0.0, M_PI / 2);
  ASSERT_NEAR(aQuarter->Value(M_PI / 2).Distance(gp_Pnt(0, 0, R)), 0.0, 1e-12);
  const Handle(Geom_Surface) aDome = new Geom_SurfaceOfRevolution(aQuarter, gp::OZ());
  EXPECT_NEAR(area(faceOfLines(aDome, {gp_Pnt2d(0, 0)}, {gp_Vec2d(aTurn, 0)})), aTurn * R * R, 1e-9);
  // The zone of it above the latitude 0.5, run the same way from a point
  // across the seam: 2 pi R^2 (1 - sin 0.5).
  EXPECT_NEAR(area(faceOfLines(aDome, {gp_Pnt2d(1.0, 0.5)}, {gp_Vec2d(aTurn, 0)})),
              aTurn * R * R * (1 - std::sin(0.5)), 1e-9);

  // Table: each face by its loops round u (start, run) and its closed form.
  struct Case
  {
    const char*                 Name;
    Handle(Geom_Surface)        Surface;
    std::vector<gp_Pnt2d>       From;
    std::vector<gp_Vec2d>       Run;
    double                      Area;
  };
  const double               a = -0.3, b = 0.6, r = 1.0, aMajor = 3.0;
  const Handle(Geom_Surface) aSphere = new Geom_SphericalSurface(gp_Ax3(gp::XOY()), R);
  const Handle(Geom_Surface) aTorus  = new Geom_ToroidalSurface(gp_Ax3(gp::XOY()), aMajor, r);
  // The torus between the latitudes v = a and v = b, and beyond them.
  const auto aTorusZone = [&](const double theFrom, const double theTo) {
    return aTurn * r * (aMajor * (theTo - theFrom) + r * (std::sin(theTo) - std::sin(theFrom)));
  };
  const Case aCases[] = {
    {"sphere band", aSphere, {gp_Pnt2d(0, a), gp_Pnt2d(aTurn, b)}, {gp_Vec2d(aTurn, 0), gp_Vec2d(-aTurn, 0)},
     aTurn * R * R * (std::sin(b) - std::sin(a))},
    {"sphere less a band", aSphere, {gp_Pnt2d(aTurn, a), gp_Pnt2d(0, b)}, {gp_Vec2d(-aTurn, 0), gp_Vec2d(aTurn, 0)},
     2 * aTurn * R * R - aTurn * R * R * (std::sin(b) - std::sin(a))},
    {"torus band", aTorus, {gp_Pnt2d(0, 1.0), gp_Pnt2d(aTurn, 2.0)}, {gp_Vec2d(aTurn, 0), gp_Vec2d(-aTurn, 0)},
     aTorusZone(1.0, 2.0)},
    {"torus less a band, across its seam", aTorus, {gp_Pnt2d(aTurn, 1.0), gp_Pnt2d(0, 2.0)},
     {gp_Vec2d(-aTurn, 0), gp_Vec2d(aTurn, 0)}, aTorusZone(2.0, aTurn + 1.0)},
    {"torus band across its seam", aTorus, {gp_Pnt2d(0, 5.5), gp_Pnt2d(aTurn, 7.0)},
     {gp_Vec2d(aTurn, 0), gp_Vec2d(-aTurn, 0)}, aTorusZone(5.5, 7.0)},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    const TopoDS_Face aF = faceOfLines(aCase.Surface, aCase.From, aCase.Run);
    EXPECT_NEAR(area(aF), aCase.Area, 1e-9);
    EXPECT_EQ(nbOpen(aF), 0);
  }
}

TEST(BRepGProp, AScaledPlacementScalesTheAreaOfTheParameterDomain)
{
  // The patch [0, 1] x [0, 1] of a cone of radius 1 and semi-angle 0.4:
  // the element is |1 + v sin 0.4|, so 1 + sin(0.4) / 2; placed with a
  // scale of 2 and a turn, four times that.
  const double               R = 1.0, anAngle = 0.4;
  const Handle(Geom_Surface) aCone = new Geom_ConicalSurface(gp_Ax3(gp::XOY()), anAngle, R);
  const TopoDS_Face          aF    = BRepLib_MakeFace(aCone, 0.0, 1.0, 0.0, 1.0, Precision::Confusion()).Face();
  const double               anArea = R + std::sin(anAngle) / 2;
  EXPECT_NEAR(area(aF), anArea, 1e-10);
  gp_Trsf aScale, aTurn;
  aScale.SetScale(gp_Pnt(1, 2, 3), 2.0);
  aTurn.SetRotation(gp::OX(), 0.7);
  EXPECT_NEAR(area(aF.Moved(TopLoc_Location(aTurn * aScale))), 4 * anArea, 1e-9);
  // A plane face read from its 3D curves, scaled likewise.
  const TopoDS_Face aSquare = BRepLib_MakeFace(gp_Pln(gp::XOY()), square(1.5), Standard_False).Face();
  EXPECT_NEAR(area(aSquare.Moved(TopLoc_Location(aScale))), 4 * 2.25, 1e-10);
}

TEST(BRepGProp, APlaneFaceBoundedByABSplineOfManyKnots)
{
  // A closed cubic through 60 points of the curve r = 1 + 0.3 cos 5t, its
  // knots doubled (only C1 there): the area by the shoelace formula over
  // 200 000 points of the curve itself.
  const int          aNbSpans = 60;
  TColgp_Array1OfPnt aPoles(1, 2 * aNbSpans);
  for (int i = 1; i <= aPoles.Upper(); ++i)
  {
    const double t = 2 * M_PI * (i - 1) / (aPoles.Upper() - 1), aRadius = 1 + 0.3 * std::cos(5 * t) + 0.05 * (i % 3);
    aPoles(i) = gp_Pnt(aRadius * std::cos(t), aRadius * std::sin(t), 0);
  }
  aPoles(aPoles.Upper()) = aPoles(1);
  TColStd_Array1OfReal    aKnots(1, aNbSpans);
  TColStd_Array1OfInteger aMults(1, aNbSpans);
  for (int i = 1; i <= aNbSpans; ++i)
  {
    aKnots(i) = i - 1 + 0.3 * std::sin(i);
    aMults(i) = i == 1 || i == aNbSpans ? 4 : 2;
  }
  const Handle(Geom_BSplineCurve) aCurve = new Geom_BSplineCurve(aPoles, aKnots, aMults, 3);
  double                          aShoelace = 0.0;
  const int                       aNb       = 200000;
  gp_Pnt                          aPrev     = aCurve->Value(aCurve->FirstParameter());
  for (int i = 1; i <= aNb; ++i)
  {
    const gp_Pnt aP = aCurve->Value(aCurve->FirstParameter()
                                    + (aCurve->LastParameter() - aCurve->FirstParameter()) * i / aNb);
    aShoelace += 0.5 * (aPrev.X() * aP.Y() - aP.X() * aPrev.Y());
    aPrev = aP;
  }
  BRep_Builder aB;
  TopoDS_Wire  aW;
  aB.MakeWire(aW);
  aB.Add(aW, BRepBuilderAPI_MakeEdge(aCurve).Edge());
  const TopoDS_Face aF = BRepLib_MakeFace(gp_Pln(gp::XOY()), aW, Standard_False).Face();
  EXPECT_NEAR(area(aF), aShoelace, 1e-8 * std::abs(aShoelace));
  // The same loop as the parameter curve of a cylinder of radius 2: twice.
  BRep_Builder aB2;
  TopoDS_Face  aCyl;
  aB2.MakeFace(aCyl, new Geom_CylindricalSurface(gp_Ax3(gp::XOY()), 2.0), Precision::Confusion());
  TColgp_Array1OfPnt2d aPoles2d(1, aPoles.Upper());
  for (int i = 1; i <= aPoles.Upper(); ++i)
    aPoles2d(i) = gp_Pnt2d(3 + aPoles(i).X(), aPoles(i).Y());
  TopoDS_Edge anE;
  aB2.MakeEdge(anE);
  aB2.UpdateEdge(anE, new Geom2d_BSplineCurve(aPoles2d, aKnots, aMults, 3), aCyl, Precision::Confusion());
  aB2.Range(anE, aKnots(1), aKnots(aNbSpans));
  TopoDS_Wire aW2;
  aB2.MakeWire(aW2);
  aB2.Add(aW2, anE);
  aB2.Add(aCyl, aW2);
  EXPECT_NEAR(area(aCyl), 2 * aShoelace, 2e-8 * std::abs(aShoelace));
}

TEST(BRepGProp, ASphereFaceBoundedByAPolygonOfManySides)
{
  // A star of 240 straight sides in the parameter plane of a sphere of
  // radius 2, one parameter curve of degree 1 (a knot per corner): by
  // Green's formula with G = R^2 u cos v, each side from (u0, v0) to (u1,
  // v1) adds R^2 [(a + b v) sin v + b cos v] from v0 to v1, where u = a + b v
  // along it.
  const double R = 2.0;
  const int    aNb = 240;
  TColgp_Array1OfPnt2d    aPoles(1, aNb + 1);
  TColStd_Array1OfReal    aKnots(1, aNb + 1);
  TColStd_Array1OfInteger aMults(1, aNb + 1);
  for (int i = 1; i <= aNb + 1; ++i)
  {
    const double t = 2 * M_PI * (i - 1) / aNb, r = 0.3 + 0.1 * std::cos(7 * t) + 0.02 * (i % 2);
    aPoles(i)      = i <= aNb ? gp_Pnt2d(1.0 + r * std::cos(t), 0.2 + r * std::sin(t)) : aPoles(1);
    aKnots(i)      = i - 1.0;
    aMults(i)      = i == 1 || i == aNb + 1 ? 2 : 1;
  }
  double anExpected = 0.0;
  for (int i = 1; i <= aNb; ++i)
  {
    const gp_Pnt2d& p = aPoles(i);
    const gp_Pnt2d& q = aPoles(i + 1);
    if (q.Y() == p.Y())
      continue;
    const double b = (q.X() - p.X()) / (q.Y() - p.Y()), a = p.X() - b * p.Y();
    const auto   aPrimitive = [&](const double v) { return (a + b * v) * std::sin(v) + b * std::cos(v); };
    anExpected += R * R * (aPrimitive(q.Y()) - aPrimitive(p.Y()));
  }
  BRep_Builder aB;
  TopoDS_Face  aF;
  aB.MakeFace(aF, new Geom_SphericalSurface(gp_Ax3(gp::XOY()), R), Precision::Confusion());
  TopoDS_Edge anE;
  aB.MakeEdge(anE);
  aB.UpdateEdge(anE, new Geom2d_BSplineCurve(aPoles, aKnots, aMults, 1), aF, Precision::Confusion());
  aB.Range(anE, 0.0, double(aNb));
  TopoDS_Wire aW;
  aB.MakeWire(aW);
  aB.Add(aW, anE);
  aB.Add(aF, aW);
  EXPECT_GT(anExpected, 0.5);
  EXPECT_NEAR(area(aF), anExpected, 1e-10 * anExpected);
}

TEST(BRepGProp, GapsCloseStraightAndOpenLoopsAreCounted)
{
  // A square of side sqrt 6 with a gap of 1e-3 at a corner: the chord cuts
  // off 1e-6 / 2, wherever the square lies in its plane.
  const double               A = std::sqrt(6.0), d = 1.0e-3;
  const Handle(Geom_Surface) aPlane = new Geom_Plane(gp::XOY());
  for (const gp_Vec2d& anAt : {gp_Vec2d(0, 0), gp_Vec2d(100, -40)})
  {
    std::vector<gp_Pnt2d> aPoints = {gp_Pnt2d(0, 0), gp_Pnt2d(A - d, 0), gp_Pnt2d(A, d), gp_Pnt2d(A, A),
                                     gp_Pnt2d(0, A)};
    for (gp_Pnt2d& aP : aPoints)
      aP.Translate(anAt);
    // Every segment but the one across the gap.
    BRep_Builder aB;
    TopoDS_Face  aF;
    aB.MakeFace(aF, aPlane, Precision::Confusion());
    TopoDS_Wire aW;
    aB.MakeWire(aW);
    for (std::size_t i = 0; i < aPoints.size(); ++i)
      if (i != 1)
        aB.Add(aW, segment(aF, aPoints[i], aPoints[(i + 1) % aPoints.size()]));
    aB.Add(aF, aW);
    EXPECT_NEAR(area(aF), A * A - d * d / 2, 1e-12);
    EXPECT_EQ(nbOpen(aF), 0);
  }
  // A patch of a cylinder of radius 1.5 (1.5 x 1, area 2.25) with one side
  // left out: open, and said so; whole, not.
  const Handle(Geom_Surface) aCyl = new Geom_CylindricalSurface(gp_Ax3(gp::XOY()), 1.5);
  const std::vector<gp_Pnt2d> aPatch = {gp_Pnt2d(5.5, 0), gp_Pnt2d(6.5, 0), gp_Pnt2d(6.5, 1.5), gp_Pnt2d(5.5, 1.5)};
  EXPECT_NEAR(area(polygonFace(aCyl, aPatch)), 2.25, 1e-12);
  EXPECT_EQ(nbOpen(polygonFace(aCyl, aPatch)), 0);
  EXPECT_EQ(nbOpen(polygonFace(aCyl, aPatch, false)), 1);
  // The same patch from u = 5.8 to 6.8, across the seam: its pieces on
  // either side of it, the loop developed.
  {
    const double aSeam = 2 * M_PI, u1 = 6.8 - aSeam;
    BRep_Builder aB;
    TopoDS_Face  aF;
    aB.MakeFace(aF, aCyl, Precision::Confusion());
    TopoDS_Wire aW;
    aB.MakeWire(aW);
    const gp_Pnt2d aRuns[6][2] = {{gp_Pnt2d(5.8, 0), gp_Pnt2d(aSeam, 0)},     {gp_Pnt2d(0, 0), gp_Pnt2d(u1, 0)},
                                  {gp_Pnt2d(u1, 0), gp_Pnt2d(u1, 1.5)},       {gp_Pnt2d(u1, 1.5), gp_Pnt2d(0, 1.5)},
                                  {gp_Pnt2d(aSeam, 1.5), gp_Pnt2d(5.8, 1.5)}, {gp_Pnt2d(5.8, 1.5), gp_Pnt2d(5.8, 0)}};
    for (const auto& aRun : aRuns)
      aB.Add(aW, segment(aF, aRun[0], aRun[1]));
    aB.Add(aF, aW);
    EXPECT_NEAR(area(aF), 2.25, 1e-12);
    EXPECT_EQ(nbOpen(aF), 0);
  }
  // A loop round a finite cylinder bounds nothing there.
  const Handle(Geom_Surface) aTube = new Geom_RectangularTrimmedSurface(aCyl, 0.0, 1.0, Standard_False);
  EXPECT_EQ(nbOpen(faceOfLines(aTube, {gp_Pnt2d(0, 0.5)}, {gp_Vec2d(2 * M_PI, 0)})), 1);
}

TEST(BRepGProp, AreasOnARationalCylinderOverPartsOfItsSpans)
{
  // A cylinder of radius 2 and height 3: u round the circle of 9 rational
  // poles (knots 0 .. 4 doubled inside), v along the axis in 6 straight
  // spans.  Each face the rectangle [u0, u1] x [0, 3] of the parameters:
  // its area 2 x 3 x the angle between the points at u0 and u1, read off
  // the surface.
  const double R = 2.0, H = 3.0, aW = std::sqrt(0.5);
  const double aX[9] = {1, 1, 0, -1, -1, -1, 0, 1, 1}, aY[9] = {0, 1, 1, 1, 0, -1, -1, -1, 0};
  TColgp_Array2OfPnt   aPoles(1, 9, 1, 7);
  TColStd_Array2OfReal aWeights(1, 9, 1, 7);
  for (int i = 1; i <= 9; ++i)
    for (int j = 1; j <= 7; ++j)
    {
      aPoles.SetValue(i, j, gp_Pnt(R * aX[i - 1], R * aY[i - 1], H * (j - 1) / 6.0));
      aWeights.SetValue(i, j, i % 2 == 0 ? aW : 1.0);
    }
  TColStd_Array1OfReal    aUKnots(1, 5), aVKnots(1, 7);
  TColStd_Array1OfInteger aUMults(1, 5), aVMults(1, 7);
  for (int i = 1; i <= 5; ++i)
  {
    aUKnots.SetValue(i, i - 1.0);
    aUMults.SetValue(i, i == 1 || i == 5 ? 3 : 2);
  }
  for (int j = 1; j <= 7; ++j)
  {
    aVKnots.SetValue(j, H * (j - 1) / 6.0);
    aVMults.SetValue(j, j == 1 || j == 7 ? 2 : 1);
  }
  const Handle(Geom_BSplineSurface) aS =
    new Geom_BSplineSurface(aPoles, aWeights, aUKnots, aVKnots, aUMults, aVMults, 2, 1);
  const auto anAngle = [&](const double theU) {
    const gp_Pnt aP = aS->Value(theU, 0.0);
    return std::atan2(aP.Y(), aP.X());
  };
  // Within a span, across a knot, from a hair past a knot, whole spans,
  // and over three spans and a bit.  Each a rectangle of the parameters,
  // integrated cell by cell to within 1e-7 of the area.
  const double aParts[][2] = {{0.2, 0.7}, {0.6, 1.3}, {1.0 + 1e-9, 1.8}, {1.0, 3.0}, {0.35, 3.4}};
  for (const auto& aPart : aParts)
  {
    double anArc = anAngle(aPart[1]) - anAngle(aPart[0]);
    while (anArc < 0.0)
      anArc += 2.0 * M_PI;
    const TopoDS_Face aF = polygonFace(
      aS, {gp_Pnt2d(aPart[0], 0.0), gp_Pnt2d(aPart[1], 0.0), gp_Pnt2d(aPart[1], H), gp_Pnt2d(aPart[0], H)});
    EXPECT_NEAR(area(aF), R * H * anArc, 1e-7 * R * H * anArc) << aPart[0] << " .. " << aPart[1];
  }
}

namespace
{
// The clamped knots of a B-spline of degree theDegree over the spans
// between theKnots.
struct Clamped
{
  TColStd_Array1OfReal    K;
  TColStd_Array1OfInteger M;

  Clamped(const std::vector<double>& theKnots, const int theDegree)
      : K(1, static_cast<int>(theKnots.size())), M(1, static_cast<int>(theKnots.size()))
  {
    for (int i = 1; i <= K.Length(); ++i)
    {
      K.SetValue(i, theKnots[static_cast<std::size_t>(i - 1)]);
      M.SetValue(i, i == 1 || i == K.Length() ? theDegree + 1 : 1);
    }
  }
};

// The plane patch x = X(u), y = Y(v), z = 0 of a cubic x cubic B-spline
// with poles theX x theY and spans theUKnots x theVKnots.
Handle(Geom_BSplineSurface) planePatch(const std::vector<double>& theX, const std::vector<double>& theY,
                                       const std::vector<double>& theUKnots, const std::vector<double>& theVKnots)
{
  TColgp_Array2OfPnt aPoles(1, static_cast<int>(theX.size()), 1, static_cast<int>(theY.size()));
  for (std::size_t i = 0; i < theX.size(); ++i)
    for (std::size_t j = 0; j < theY.size(); ++j)
      aPoles.SetValue(static_cast<int>(i + 1), static_cast<int>(j + 1), gp_Pnt(theX[i], theY[j], 0.0));
  const Clamped aU(theUKnots, 3), aV(theVKnots, 3);
  return new Geom_BSplineSurface(aPoles, aU.K, aV.K, aU.M, aV.M, 3, 3);
}

// The total variation of the cubic Bezier function of poles theX on [0, 1]:
// its derivative 3 (a (1 - u)^2 + 2 b u (1 - u) + c u^2) vanishes at most
// twice.
double variation(const double (&theX)[4])
{
  const double a = theX[1] - theX[0], b = theX[2] - theX[1], c = theX[3] - theX[2];
  const auto   x = [&](const double u) {
    const double s = 1.0 - u;
    return s * s * s * theX[0] + 3 * s * s * u * theX[1] + 3 * s * u * u * theX[2] + u * u * u * theX[3];
  };
  // a - 2 a u + a u^2 + 2 b u - 2 b u^2 + c u^2 = (a - 2b + c) u^2 + 2 (b - a) u + a.
  const double A = a - 2 * b + c, B = 2 * (b - a), C = a;
  std::vector<double> aStops = {0.0};
  const double        aDisc = B * B - 4 * A * C;
  if (A != 0.0 && aDisc > 0.0)
    for (const double s : {-1.0, 1.0})
    {
      const double u = (-B + s * std::sqrt(aDisc)) / (2 * A);
      if (u > 0.0 && u < 1.0)
        aStops.push_back(u);
    }
  std::sort(aStops.begin(), aStops.end());
  aStops.push_back(1.0);
  double aSum = 0.0;
  for (std::size_t k = 0; k + 1 < aStops.size(); ++k)
    aSum += std::abs(x(aStops[k + 1]) - x(aStops[k]));
  return aSum;
}
} // namespace

TEST(BRepGProp, PatchesOnTheirBoundsCellByCell)
{
  // A plane patch of uneven poles and knots: the element X'(u) Y'(v)
  // varies from span to span, the area is that of the rectangle the
  // patch covers, on the whole surface and on a part of its parameters
  // across its knots.
  {
    const Handle(Geom_BSplineSurface) aS = planePatch({0.0, 0.1, 0.5, 2.0, 2.2, 5.0, 6.0}, {0.0, 3.0, 3.5, 4.0, 9.0},
                                                      {0.0, 0.1, 0.5, 0.6, 2.0}, {0.0, 0.3, 1.0});
    EXPECT_NEAR(area(BRepLib_MakeFace(aS, Precision::Confusion()).Face()), 6.0 * 9.0, 1e-10 * 54.0);
    // Offset: a parallel plane, the element from the offset surface's own
    // values on the same knot spans.
    EXPECT_NEAR(area(BRepLib_MakeFace(new Geom_OffsetSurface(aS, 0.5), Precision::Confusion()).Face()), 54.0,
                1e-9 * 54.0);
    const gp_Pnt aLow = aS->Value(0.05, 0.2), aHigh = aS->Value(1.3, 0.9);
    EXPECT_NEAR(area(polygonFace(aS, {gp_Pnt2d(0.05, 0.2), gp_Pnt2d(1.3, 0.2), gp_Pnt2d(1.3, 0.9),
                                      gp_Pnt2d(0.05, 0.9)})),
                (aHigh.X() - aLow.X()) * (aHigh.Y() - aLow.Y()), 1e-10);
  }
  // Folded over: X(u) goes out and comes back, so that the patch covers
  // part of the plane twice and the element creases where X' = 0; the
  // area counts both sheets, Y times the variation of X.  The crease in
  // the middle of the patch, and a hair from its side, beyond the nodes
  // of any rule on the whole patch.
  for (const auto& aX : {std::array<double, 4>{0.0, 1.0, 1.2, 0.4}, std::array<double, 4>{0.0, 1.0, 2.0, 1.97}})
  {
    const double aPoles[4] = {aX[0], aX[1], aX[2], aX[3]};
    const Handle(Geom_BSplineSurface) aS = planePatch({aX[0], aX[1], aX[2], aX[3]}, {0.0, 1.0, 2.0, 3.0}, {0.0, 1.0},
                                                      {0.0, 1.0});
    const double anArea = 3.0 * variation(aPoles);
    EXPECT_NEAR(area(BRepLib_MakeFace(aS, Precision::Confusion()).Face()), anArea, 1e-6 * anArea) << aX[3];
  }
  // Folded over along part of a side only: X(u) goes out and back in
  // the middle rows of poles, straight out in the first and last, so that
  // the fold touches the side u = 1 between two corners that do not turn
  // over; the area by Gauss rules of 8 points on 2048 x 8 pieces.
  {
    TColgp_Array2OfPnt aPoles(1, 4, 1, 4);
    const double       aBack[4] = {0.0, 1.0, 2.0, 1.9}, aOut[4] = {0.0, 1.0, 2.0, 3.0};
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j)
        aPoles.SetValue(i + 1, j + 1, gp_Pnt(j == 0 || j == 3 ? aOut[i] : aBack[i], j, 0.0));
    const Clamped                     aK({0.0, 1.0}, 3);
    const Handle(Geom_BSplineSurface) aS = new Geom_BSplineSurface(aPoles, aK.K, aK.K, aK.M, aK.M, 3, 3);
    const double X[8] = {-0.960289856497536, -0.796666477413627, -0.525532409916329, -0.183434642495650,
                         0.183434642495650,  0.525532409916329,  0.796666477413627,  0.960289856497536};
    const double W[8] = {0.101228536290376, 0.222381034453374, 0.313706645877887, 0.362683783378362,
                         0.362683783378362, 0.313706645877887, 0.222381034453374, 0.101228536290376};
    const int    aNU = 2048, aNV = 8;
    double       anArea = 0.0;
    for (int a = 0; a < aNU; ++a)
      for (int b = 0; b < aNV; ++b)
        for (int x = 0; x < 8; ++x)
          for (int y = 0; y < 8; ++y)
          {
            gp_Pnt P;
            gp_Vec aDU, aDV;
            aS->D1((a + 0.5 + 0.5 * X[x]) / aNU, (b + 0.5 + 0.5 * X[y]) / aNV, P, aDU, aDV);
            anArea += W[x] * W[y] * 0.25 / (aNU * aNV) * aDU.Crossed(aDV).Magnitude();
          }
    EXPECT_NEAR(area(BRepLib_MakeFace(aS, Precision::Confusion()).Face()), anArea, 1e-6 * anArea);
  }
  // An eighth of the unit sphere as a rational biquadratic patch (a
  // quarter meridian turned a quarter round), the side v = 1 collapsed
  // to the pole: pi / 2.
  {
    const double       w = std::sqrt(0.5);
    const double       aC[3][2] = {{1, 0}, {1, 1}, {0, 1}}, aM[3][2] = {{1, 0}, {1, 1}, {0, 1}};
    const double       aW[3] = {1.0, w, 1.0};
    TColgp_Array2OfPnt   aPoles(1, 3, 1, 3);
    TColStd_Array2OfReal aWeights(1, 3, 1, 3);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
      {
        aPoles.SetValue(i + 1, j + 1, gp_Pnt(aM[j][0] * aC[i][0], aM[j][0] * aC[i][1], aM[j][1]));
        aWeights.SetValue(i + 1, j + 1, aW[i] * aW[j]);
      }
    const Clamped                     aK({0.0, 1.0}, 2);
    const Handle(Geom_BSplineSurface) aS = new Geom_BSplineSurface(aPoles, aWeights, aK.K, aK.K, aK.M, aK.M, 2, 2);
    EXPECT_NEAR(area(polygonFace(aS, {gp_Pnt2d(0, 0), gp_Pnt2d(1, 0), gp_Pnt2d(1, 1), gp_Pnt2d(0, 1)})), M_PI / 2,
                1e-7 * M_PI / 2);
  }
  // A periodic tube (u round 8 poles of a cubic, v straight): the
  // rectangle of a period cell by cell, and the same rectangle as two
  // triangles, each by the integral along its loop.
  {
    TColgp_Array2OfPnt aPoles(1, 8, 1, 2);
    for (int i = 0; i < 8; ++i)
      for (int j = 0; j < 2; ++j)
        aPoles.SetValue(i + 1, j + 1,
                        gp_Pnt((1.0 + 0.3 * (i % 2)) * std::cos(i * M_PI / 4), std::sin(i * M_PI / 4), 2.0 * j));
    TColStd_Array1OfReal    aUK(1, 9);
    TColStd_Array1OfInteger aUM(1, 9);
    for (int i = 1; i <= 9; ++i)
    {
      aUK.SetValue(i, i - 1.0);
      aUM.SetValue(i, 1);
    }
    const Clamped                     aV({0.0, 1.0}, 1);
    const Handle(Geom_BSplineSurface) aS =
      new Geom_BSplineSurface(aPoles, aUK, aV.K, aUM, aV.M, 3, 1, Standard_True, Standard_False);
    const double aWhole = area(polygonFace(aS, {gp_Pnt2d(0, 0), gp_Pnt2d(8, 0), gp_Pnt2d(8, 1), gp_Pnt2d(0, 1)}));
    const double aHalves = area(polygonFace(aS, {gp_Pnt2d(0, 0), gp_Pnt2d(8, 0), gp_Pnt2d(8, 1)}))
                         + area(polygonFace(aS, {gp_Pnt2d(0, 0), gp_Pnt2d(8, 1), gp_Pnt2d(0, 1)}));
    EXPECT_NEAR(aWhole, aHalves, 1e-7 * aWhole);
  }
}

namespace
{
// The integral of theF over [theA, theB] by the Gauss-Legendre rule of 12
// points on theNb equal pieces.
template <class F>
double fineRule(const double theA, const double theB, const int theNb, const F& theF)
{
  math_Vector aX(1, 12), aW(1, 12);
  math::GaussPoints(12, aX);
  math::GaussWeights(12, aW);
  double       aSum  = 0.0;
  const double aStep = (theB - theA) / theNb;
  for (int p = 0; p < theNb; ++p)
    for (int i = 1; i <= 12; ++i)
      aSum += aW(i) * 0.5 * aStep * theF(theA + aStep * (p + 0.5 + 0.5 * aX(i)));
  return aSum;
}

// |dS/du ^ dS/dv| of theS at (u, v), from its own derivatives.
double element(const Geom_Surface& theS, const double theU, const double theV)
{
  gp_Pnt aP;
  gp_Vec aDU, aDV;
  theS.D1(theU, theV, aP, aDU, aDV);
  return aDU.Crossed(aDV).Magnitude();
}

// The panel x = 3u, y = v over [0, 1] x [0, 40], bicubic of 40 spans in v,
// flat but for the pole (2, j) raised by theH, j the pole whose mean of
// knots is theAt: a bump over the spans theAt - 2 to theAt + 2 that varies
// along u too.
Handle(Geom_BSplineSurface) bumpPanel(const double theAt, const double theH)
{
  const int               aNbV = 40;
  TColStd_Array1OfReal    aUKnots(1, 2), aVKnots(1, aNbV + 1);
  TColStd_Array1OfInteger aUMults(1, 2), aVMults(1, aNbV + 1);
  aUKnots.SetValue(1, 0.0);
  aUKnots.SetValue(2, 1.0);
  aUMults.SetValue(1, 4);
  aUMults.SetValue(2, 4);
  for (int j = 1; j <= aNbV + 1; ++j)
  {
    aVKnots.SetValue(j, j - 1.0);
    aVMults.SetValue(j, j == 1 || j == aNbV + 1 ? 4 : 1);
  }
  // The flat knots in v and the poles at their means (y = v exactly).
  std::vector<double> aFlat;
  for (int j = 1; j <= aNbV + 1; ++j)
    for (int m = 0; m < aVMults(j); ++m)
      aFlat.push_back(aVKnots(j));
  const int          aNbPoles = aNbV + 3;
  TColgp_Array2OfPnt aPoles(1, 4, 1, aNbPoles);
  for (int j = 1; j <= aNbPoles; ++j)
  {
    const double y = (aFlat[j] + aFlat[j + 1] + aFlat[j + 2]) / 3.0;
    for (int i = 1; i <= 4; ++i)
      aPoles.SetValue(i, j, gp_Pnt(i - 1.0, y, i == 2 && std::abs(y - theAt) < 1e-12 ? theH : 0.0));
  }
  return new Geom_BSplineSurface(aPoles, aUKnots, aVKnots, aUMults, aVMults, 3, 3);
}

// A periodic cubic of 8 spans (u in [0, 8)) round the origin in the plane
// z = 0, swept along Z: as an extrusion, or (isSpline) as a B-spline
// surface periodic in u, of degree 1 in v over [0, 400] (z = v).  The area
// element is the speed of the curve.
Handle(Geom_Surface) splineTube(Handle(Geom_BSplineCurve)& theSection, const bool isSpline)
{
  TColgp_Array1OfPnt      aPoles(1, 8);
  TColStd_Array1OfReal    aKnots(1, 9);
  TColStd_Array1OfInteger aMults(1, 9);
  for (int i = 1; i <= 8; ++i)
  {
    const double t = 2 * M_PI * (i - 1) / 8.0, r = 2.0 + 0.5 * std::cos(3 * t);
    aPoles.SetValue(i, gp_Pnt(r * std::cos(t), 1.3 * r * std::sin(t), 0.0));
  }
  for (int i = 1; i <= 9; ++i)
  {
    aKnots.SetValue(i, i - 1.0);
    aMults.SetValue(i, 1);
  }
  theSection = new Geom_BSplineCurve(aPoles, aKnots, aMults, 3, Standard_True);
  if (!isSpline)
    return new Geom_SurfaceOfLinearExtrusion(theSection, gp::DZ());
  TColgp_Array2OfPnt      aNet(1, 8, 1, 2);
  TColStd_Array1OfReal    aVKnots(1, 2);
  TColStd_Array1OfInteger aVMults(1, 2);
  for (int i = 1; i <= 8; ++i)
  {
    aNet.SetValue(i, 1, aPoles(i));
    aNet.SetValue(i, 2, aPoles(i).Translated(gp_Vec(0, 0, 400)));
  }
  aVKnots.SetValue(1, 0.0);
  aVKnots.SetValue(2, 400.0);
  aVMults.SetValue(1, 2);
  aVMults.SetValue(2, 2);
  return new Geom_BSplineSurface(aNet, aKnots, aVKnots, aMults, aVMults, 3, 1, Standard_True, Standard_False);
}
} // namespace

TEST(BRepGProp, ABumpBetweenTheLinesALineOfTheRuleWouldSampleIsMeasured)
{
  // The bump at a few places, some on lines an even sampling of the box
  // would meet and some between them, at several heights; the face the
  // whole panel (a rectangle of the parameters) or the quadrilateral (0, 0)
  // (1, 0) (1, 40) (0.3, 40).  The truth: the Gauss rule of 12 points on 2
  // pieces of each span in v, of 6 pieces across the face in u.
  for (const double anAt : {17.0, 20.0, 33.0, 6.0})
    for (const double aH : {5.0, 1.0, 0.5})
    {
      const Handle(Geom_BSplineSurface) aPanel = bumpPanel(anAt, aH);
      for (const double aSlant : {0.0, 0.3})
      {
        const auto   aRow   = [&](const double v) {
          const double u0 = aSlant * v / 40.0;
          return fineRule(u0, 1.0, 6, [&](const double u) { return element(*aPanel, u, v); });
        };
        double aTruth = 0.0;
        for (int j = 0; j < 40; ++j)
          aTruth += fineRule(j, j + 1.0, 2, aRow);
        const TopoDS_Face aFace =
          polygonFace(aPanel, {gp_Pnt2d(0, 0), gp_Pnt2d(1, 0), gp_Pnt2d(1, 40), gp_Pnt2d(aSlant, 40)});
        GProp_GProps aProps;
        BRepGProp::SurfaceProperties(aFace, aProps);
        EXPECT_NEAR(aProps.Mass(), aTruth, 1e-7 * aTruth) << "bump at " << anAt << ", height " << aH << ", slant " << aSlant;
        EXPECT_EQ(aProps.NbOpenFaces(), 0);
        EXPECT_EQ(aProps.NbUnconvergedFaces(), 0);
      }
    }
}

TEST(BRepGProp, AStripWindingManyTurnsRoundASplineTube)
{
  // The strip of width 0.01 in v along the line v = u / 8, n turns round
  // the tube (an extrusion, and a B-spline surface periodic in u): 0.01 n
  // times the length of the section, that by the Gauss rule of 12 points
  // on 4 pieces of each span.
  for (const bool isSpline : {false, true})
  {
    Handle(Geom_BSplineCurve)  aSection;
    const Handle(Geom_Surface) aTube   = splineTube(aSection, isSpline);
    double                     aLength = 0.0;
    for (int k = 0; k < 8; ++k)
      aLength += fineRule(k, k + 1.0, 4, [&](const double u) {
        gp_Pnt aP;
        gp_Vec aD;
        aSection->D1(u, aP, aD);
        return aD.Magnitude();
      });
    for (const int aTurns : {1, 10, 61, 62, 64, 100, 300})
    {
      const double      n      = aTurns;
      const TopoDS_Face aStrip = polygonFace(
        aTube, {gp_Pnt2d(0, 0), gp_Pnt2d(8 * n, n), gp_Pnt2d(8 * n, n + 0.01), gp_Pnt2d(0, 0.01)});
      GProp_GProps aProps;
      BRepGProp::SurfaceProperties(aStrip, aProps);
      EXPECT_NEAR(aProps.Mass(), 0.01 * n * aLength, 1e-9 * n * aLength) << aTurns << " turns, spline " << isSpline;
      EXPECT_EQ(aProps.NbOpenFaces(), 0);
      EXPECT_EQ(aProps.NbUnconvergedFaces(), 0);
    }
  }
}

TEST(BRepGProp, AnAreaBeyondTheDoublesIsCountedAsShortOfItsTolerance)
{
  // The unit square's sides taken to heights of +-1e308: finite points
  // whose span, 2e308, is beyond the doubles.  Beside it, the unit square
  // itself, measured.
  const double               aM     = 1.0e308;
  const Handle(Geom_Surface) aPlane = new Geom_Plane(gp::XOY());
  const TopoDS_Face aTall = polygonFace(aPlane, {gp_Pnt2d(0, -aM), gp_Pnt2d(1, -aM), gp_Pnt2d(1, aM), gp_Pnt2d(0, aM)});
  const TopoDS_Face aUnit = polygonFace(aPlane, {gp_Pnt2d(0, 0), gp_Pnt2d(1, 0), gp_Pnt2d(1, 1), gp_Pnt2d(0, 1)});
  GProp_GProps aProps;
  BRepGProp::SurfaceProperties(aTall, aProps);
  EXPECT_EQ(aProps.NbUnconvergedFaces(), 1);
  GProp_GProps aBoth;
  BRepGProp::SurfaceProperties(aUnit, aBoth);
  EXPECT_EQ(aBoth.NbUnconvergedFaces(), 0);
  EXPECT_NEAR(aBoth.Mass(), 1.0, 1e-14);
  aBoth.Add(aProps);
  EXPECT_EQ(aBoth.NbUnconvergedFaces(), 1);
}

TEST(BRepGProp, AnExtrusionOfAnOffsetCurveIsCutAtTheKnotsOfItsBasis)
{
  // A cubic of two spans, only C1 at its knot 0.37, offset by 0.3 in its
  // plane and extruded along Z: the speed of the offset, the area element,
  // jumps at the knot with the curvature.  The faces: the rectangle [0, 1]
  // x [0, 1], and the quadrilateral whose side u = 1 leans to (0.8, 1).
  // The truth: the length of the offset from 0 to x by the fine rule on
  // each side of the knot, integrated over v.
  TColgp_Array1OfPnt      aPoles(1, 6);
  TColStd_Array1OfReal    aKnots(1, 3);
  TColStd_Array1OfInteger aMults(1, 3);
  const gp_Pnt            aP[6] = {gp_Pnt(0, 0, 0), gp_Pnt(1, 1, 0), gp_Pnt(2, 1, 0),
                                   gp_Pnt(3, 1, 0), gp_Pnt(4, 3, 0), gp_Pnt(5, 0, 0)};
  for (int i = 1; i <= 6; ++i)
    aPoles.SetValue(i, aP[i - 1]);
  const double aKnot = 0.37;
  aKnots.SetValue(1, 0.0);
  aKnots.SetValue(2, aKnot);
  aKnots.SetValue(3, 1.0);
  aMults.SetValue(1, 4);
  aMults.SetValue(2, 2);
  aMults.SetValue(3, 4);
  const Handle(Geom_Curve) anOffset =
    new Geom_OffsetCurve(new Geom_BSplineCurve(aPoles, aKnots, aMults, 3), 0.3, gp::DZ());
  const Handle(Geom_Surface) aWall = new Geom_SurfaceOfLinearExtrusion(anOffset, gp::DZ());
  const auto aSpeed = [&](const double u) {
    gp_Pnt aQ;
    gp_Vec aD;
    anOffset->D1(u, aQ, aD);
    return aD.Magnitude();
  };
  const auto aLength = [&](const double x) {
    return x <= aKnot ? fineRule(0.0, x, 4, aSpeed)
                      : fineRule(0.0, aKnot, 4, aSpeed) + fineRule(aKnot, x, 4, aSpeed);
  };
  for (const double aLean : {0.0, 0.2})
  {
    // The side u = 1 - aLean v crosses the knot nowhere: the length is
    // smooth in v.
    const double aTruth = fineRule(0.0, 1.0, 4, [&](const double v) { return aLength(1.0 - aLean * v); });
    const TopoDS_Face aFace =
      polygonFace(aWall, {gp_Pnt2d(0, 0), gp_Pnt2d(1, 0), gp_Pnt2d(1 - aLean, 1), gp_Pnt2d(0, 1)});
    GProp_GProps aProps;
    BRepGProp::SurfaceProperties(aFace, aProps);
    EXPECT_NEAR(aProps.Mass(), aTruth, 1e-10 * aTruth) << "lean " << aLean;
    EXPECT_EQ(aProps.NbUnconvergedFaces(), 0);
  }
}
