#include "../MendoraTestShapes.hxx"

#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <ShapeBuild_Edge.hxx>
#include <Standard_DomainError.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TopExp.hxx>

#include <cmath>

using namespace MendoraTestShapes;

TEST(ShapeBuild_Edge, EdgesOnAFaceHaveTheirVerticesWhereTheSurfaceTakesTheCurveEnds)
{
  // The face lies on z = 2; a circle of centre (1, 1) and radius 1 in it.
  const TopoDS_Face          aFace = planeFace(new Geom_Plane(gp_Pnt(0, 0, 2), gp_Dir(0, 0, 1)));
  const Handle(Geom2d_Curve) aCircle = new Geom2d_Circle(gp_Ax2d(gp_Pnt2d(1, 1), gp_Dir2d(1, 0)), 1.0);
  ShapeBuild_Edge            aBuild;

  TopoDS_Edge aWhole;
  aBuild.MakeEdge(aWhole, aCircle, aFace);
  ASSERT_FALSE(aWhole.IsNull());
  TopoDS_Vertex aV1, aV2;
  TopExp::Vertices(aWhole, aV1, aV2);
  EXPECT_TRUE(aV1.IsSame(aV2)); // closed: one vertex
  EXPECT_LE(BRep_Tool::Pnt(aV1).Distance(gp_Pnt(2, 1, 2)), 1.0e-12);
  Standard_Real aF = 0.0, aL = 0.0;
  EXPECT_FALSE(BRep_Tool::CurveOnSurface(aWhole, aFace, aF, aL).IsNull());
  EXPECT_DOUBLE_EQ(aF, 0.0);
  EXPECT_DOUBLE_EQ(aL, 2.0 * M_PI);

  TopoDS_Edge aQuarter;
  aBuild.MakeEdge(aQuarter, aCircle, aFace, 0.0, M_PI / 2);
  TopExp::Vertices(aQuarter, aV1, aV2);
  EXPECT_LE(BRep_Tool::Pnt(aV1).Distance(gp_Pnt(2, 1, 2)), 1.0e-12);
  EXPECT_LE(BRep_Tool::Pnt(aV2).Distance(gp_Pnt(1, 2, 2)), 1.0e-12);
  EXPECT_TRUE(BRep_Tool::Curve(aQuarter, aF, aL).IsNull());

  // Failures give a null edge: an unbounded line, an empty range, no curve.
  TopoDS_Edge aNone = aQuarter;
  aBuild.MakeEdge(aNone, new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), aFace);
  EXPECT_TRUE(aNone.IsNull());
  aNone = aQuarter;
  aBuild.MakeEdge(aNone, aCircle, aFace, 1.0, 1.0);
  EXPECT_TRUE(aNone.IsNull());
  aNone = aQuarter;
  aBuild.MakeEdge(aNone, Handle(Geom2d_Curve)(), aFace);
  EXPECT_TRUE(aNone.IsNull());
}

TEST(ShapeBuild_Edge, EdgesOnAPlacedCurveAndRemovalOfTheirCurves)
{
  gp_Trsf aT;
  aT.SetTranslation(gp_Vec(0, 0, 3));
  ShapeBuild_Edge aBuild;
  TopoDS_Edge     anEdge;
  aBuild.MakeEdge(anEdge, new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), TopLoc_Location(aT), 1.0, 4.0);
  ASSERT_FALSE(anEdge.IsNull());
  TopoDS_Vertex aV1, aV2;
  TopExp::Vertices(anEdge, aV1, aV2);
  EXPECT_LE(BRep_Tool::Pnt(aV1).Distance(gp_Pnt(1, 0, 3)), 1.0e-12);
  EXPECT_LE(BRep_Tool::Pnt(aV2).Distance(gp_Pnt(4, 0, 3)), 1.0e-12);
  Standard_Real            aF = 0.0, aL = 0.0;
  const Handle(Geom_Curve) aC = BRep_Tool::Curve(anEdge, aF, aL);
  ASSERT_FALSE(aC.IsNull());
  EXPECT_LE(aC->Value(2.5).Distance(gp_Pnt(2.5, 0, 3)), 1.0e-12);

  // A parameter curve on a cylinder (no curve is computed for it), then
  // both removals.
  TopoDS_Face aCylinder;
  BRep_Builder().MakeFace(aCylinder, new Geom_CylindricalSurface(gp_Ax3(), 1.0), 1.0e-7);
  BRep_Builder().UpdateEdge(anEdge, new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(0, 1)), aCylinder, 1.0e-7);
  ASSERT_FALSE(BRep_Tool::CurveOnSurface(anEdge, aCylinder, aF, aL).IsNull());
  aBuild.RemovePCurve(anEdge, aCylinder);
  EXPECT_TRUE(BRep_Tool::CurveOnSurface(anEdge, aCylinder, aF, aL).IsNull());
  aBuild.RemoveCurve3d(anEdge);
  EXPECT_TRUE(BRep_Tool::Curve(anEdge, aF, aL).IsNull());
}

TEST(ShapeBuild_Edge, TransformPCurveMapsEveryPointAndKeepsTheBoundsOnTheirPoints)
{
  // The transformation: scaling by 2 about the origin, then u times 0.5, so
  // that (x, y) goes to (x, 2 y).
  gp_Trsf2d aScale;
  aScale.SetScale(gp_Pnt2d(0, 0), 2.0);
  auto image = [](const gp_Pnt2d& theP) { return gp_Pnt2d(theP.X(), 2.0 * theP.Y()); };

  TColgp_Array1OfPnt2d    aPoles(1, 3);
  TColStd_Array1OfReal    aKnots(1, 2);
  TColStd_Array1OfInteger aMults(1, 2);
  aPoles(1) = gp_Pnt2d(0, 0), aPoles(2) = gp_Pnt2d(1, 2), aPoles(3) = gp_Pnt2d(3, 1);
  aKnots(1) = 0.0, aKnots(2) = 2.0;
  aMults.Init(3);
  const Handle(Geom2d_Curve) aLine = new Geom2d_Line(gp_Pnt2d(1, 2), gp_Dir2d(3, 4));
  const Handle(Geom2d_Curve) aCurves[] = {aLine, new Geom2d_BSplineCurve(aPoles, aKnots, aMults, 2),
                                          new Geom2d_TrimmedCurve(aLine, -1.0, 5.0)};
  ShapeBuild_Edge aBuild;
  for (const Handle(Geom2d_Curve)& aC : aCurves)
  {
    Standard_Real              aF = 0.5, aL = 1.5;
    const Handle(Geom2d_Curve) aNew = aBuild.TransformPCurve(aC, aScale, 0.5, aF, aL);
    ASSERT_FALSE(aNew.IsNull());
    EXPECT_NE(aNew.get(), aC.get());
    // The ends and the middle: the maps are affine, so the middle of the
    // parameters stays the middle of the points.
    EXPECT_LE(aNew->Value(aF).Distance(image(aC->Value(0.5))), 1.0e-12) << aC->DynamicType()->Name();
    EXPECT_LE(aNew->Value(aL).Distance(image(aC->Value(1.5))), 1.0e-12) << aC->DynamicType()->Name();
    EXPECT_LE(aNew->Value(0.5 * (aF + aL)).Distance(image(aC->Value(1.0))), 1.0e-12);
  }
  // The given curve is untouched.
  EXPECT_LE(aLine->Value(0.0).Distance(gp_Pnt2d(1, 2)), 1.0e-15);

  // A circle takes a transformation as a circle; with a u factor its arc
  // becomes the arc of the ellipse x^2 + (y / 2)^2 = 1 between the images
  // of its ends, and no point of it strays off that ellipse or that arc.
  const Handle(Geom2d_Curve) aCircle = new Geom2d_Circle(gp_Ax2d(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 1.0);
  Standard_Real              aF = 0.0, aL = 1.0;
  const Handle(Geom2d_Curve) aBig = aBuild.TransformPCurve(aCircle, aScale, 1.0, aF, aL);
  EXPECT_LE(aBig->Value(aL).Distance(gp_Pnt2d(2.0 * std::cos(1.0), 2.0 * std::sin(1.0))), 1.0e-12);
  for (const double anEnd : {1.0, 5.0})
  {
    aF = 0.0, aL = anEnd;
    const Handle(Geom2d_Curve) anArc = aBuild.TransformPCurve(aCircle, aScale, 0.5, aF, aL);
    ASSERT_FALSE(anArc.IsNull());
    EXPECT_LE(anArc->Value(aF).Distance(gp_Pnt2d(1.0, 0.0)), 1.0e-12) << anEnd;
    EXPECT_LE(anArc->Value(aL).Distance(gp_Pnt2d(std::cos(anEnd), 2.0 * std::sin(anEnd))), 1.0e-12) << anEnd;
    for (int i = 0; i <= 50; ++i)
    {
      const gp_Pnt2d aP     = anArc->Value(aF + (aL - aF) * i / 50.0);
      double         anAngle = std::atan2(0.5 * aP.Y(), aP.X());
      if (anAngle < -1.0e-12)
        anAngle += 2.0 * M_PI;
      EXPECT_NEAR(aP.X() * aP.X() + 0.25 * aP.Y() * aP.Y(), 1.0, 1.0e-12) << anEnd << ", " << i;
      EXPECT_GE(anAngle, -1.0e-12) << anEnd << ", " << i;
      EXPECT_LE(anAngle, anEnd + 1.0e-12) << anEnd << ", " << i;
    }
  }
}
