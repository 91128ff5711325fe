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
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Precision.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Wire.hxx>

#include <vector>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <gtest/gtest.h>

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
