#include "../../Lindrel/Approx/ApproxQuarterArc.hxx"
#include "../MendoraTestShapes.hxx"
#include "ShapeFixLiftedSegment.hxx"

#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <BRep_TEdge.hxx>
#include <ShapeFix_Edge.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Ax2d.hxx>

#include <cmath>
#include <functional>
#include <vector>

using namespace MendoraTestShapes;

namespace
{
TopoDS_Edge curveEdge(const Handle(Geom_Curve)& theC, const Standard_Real theF, const Standard_Real theL)
{
  return BRepBuilderAPI_MakeEdge(theC, theF, theL).Edge();
}

// The largest distance, on many more samples than the fixer takes, between
// the edge's 3D curve and the face's surface along its parameter curve.
Standard_Real sampledDeviation(const TopoDS_Edge& theE, const TopoDS_Face& theF, const Standard_Integer theNb = 1999)
{
  Standard_Real              aF = 0.0, aL = 0.0, aPF = 0.0, aPL = 0.0;
  const Handle(Geom_Curve)   aC  = BRep_Tool::Curve(theE, aF, aL);
  const Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(theE, theF, aPF, aPL);
  EXPECT_NEAR(aPF, aF, 1.0e-12);
  EXPECT_NEAR(aPL, aL, 1.0e-12);
  const Handle(Geom_Surface) aS = BRep_Tool::Surface(theF);
  Standard_Real              aMax = 0.0;
  for (Standard_Integer i = 0; i <= theNb; ++i)
  {
    const Standard_Real t   = aF + (aL - aF) * i / theNb;
    const gp_Pnt2d      aUV = aPC->Value(t);
    aMax                    = std::max(aMax, aC->Value(t).Distance(aS->Value(aUV.X(), aUV.Y())));
  }
  return aMax;
}

// Whether the edge stores a parameter curve on the face's surface (a plane
// gives one computed from the 3D curve even when none is stored).
Standard_Boolean hasStoredPCurve(const TopoDS_Edge& theE, const TopoDS_Face& theF)
{
  const BRep_TEdge*           aT = BRep_Tool::TShapeOf<BRep_TEdge>(theE, TopAbs_EDGE, "test");
  TopLoc_Location             aLoc;
  const Handle(Geom_Surface)& aS = BRep_Tool::Surface(theF, aLoc);
  return aT->FindCurveOnSurface(aS, aLoc.Predivided(theE.Location())) != nullptr;
}
} // namespace

TEST(ShapeFix_Edge, ACurveSlightlyOffAPlaneGetsItsProjectionAndATolerance)
{
  // A tilted plane, and a cubic B-spline whose poles lie in it but for
  // small offsets along the normal.  The distance from a point to the
  // plane is |(P - O).N|, which the projection must match exactly.
  const gp_Pnt O(1, 2, 3);
  const gp_Dir N(1, 1, 1), X(1, -1, 0);
  const gp_Dir Y = N.Crossed(X);
  Handle(Geom_Plane) aPlane = new Geom_Plane(gp_Ax3(O, N, X));
  const TopoDS_Face  aFace  = planeFace(aPlane);
  const Standard_Real anOffsets[5] = {0.0, 3.0e-5, -2.0e-5, 1.0e-5, 0.0};
  const Standard_Real aUV[5][2]    = {{0, 0}, {1, 2}, {3, -1}, {4, 1}, {6, 0}};
  TColgp_Array1OfPnt  aPoles(1, 5);
  for (Standard_Integer i = 0; i < 5; ++i)
    aPoles(i + 1) = O.Translated(gp_Vec(X) * aUV[i][0] + gp_Vec(Y) * aUV[i][1] + gp_Vec(N) * anOffsets[i]);
  TColStd_Array1OfReal    aKnots(1, 3);
  TColStd_Array1OfInteger aMults(1, 3);
  aKnots(1) = 0.0, aKnots(2) = 0.5, aKnots(3) = 2.0;
  aMults(1) = 4, aMults(2) = 1, aMults(3) = 4;
  Handle(Geom_BSplineCurve) aC = new Geom_BSplineCurve(aPoles, aKnots, aMults, 3);
  const TopoDS_Edge anEdge = curveEdge(aC, 0.0, 2.0);
  Standard_Real     aF = 0.0, aL = 0.0;
  ASSERT_TRUE(BRep_Tool::CurveOnSurface(anEdge, aFace, aF, aL).IsNull());

  ShapeFix_Edge aFix;
  EXPECT_TRUE(aFix.FixAddPCurve(anEdge, aFace));
  EXPECT_TRUE(aFix.Status(ShapeExtend_DONE1));
  EXPECT_TRUE(hasStoredPCurve(anEdge, aFace));

  // Dense check: the surface point is the foot of the perpendicular.
  Standard_Real aMaxOff = 0.0;
  const Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(anEdge, aFace, aF, aL);
  for (Standard_Integer i = 0; i <= 2000; ++i)
  {
    const Standard_Real t    = 2.0 * i / 2000;
    const gp_Pnt        aP   = aC->Value(t);
    const Standard_Real anOff = Abs(gp_Vec(O, aP).Dot(gp_Vec(N)));
    const gp_Pnt2d      aQ   = aPC->Value(t);
    EXPECT_NEAR(aP.Distance(aPlane->Value(aQ.X(), aQ.Y())), anOff, 1.0e-12) << t;
    aMaxOff = std::max(aMaxOff, anOff);
  }
  ASSERT_GT(aMaxOff, 5.0e-6);
  const Standard_Real aTol = BRep_Tool::Tolerance(anEdge);
  EXPECT_GE(aTol, aMaxOff);
  EXPECT_LE(aTol, 1.06 * aMaxOff);
  TopoDS_Vertex aV1, aV2;
  TopExp::Vertices(anEdge, aV1, aV2);
  EXPECT_GE(BRep_Tool::Tolerance(aV1), aTol);
  EXPECT_GE(BRep_Tool::Tolerance(aV2), aTol);

  // The curve is there now: a second call does nothing.
  EXPECT_FALSE(aFix.FixAddPCurve(anEdge, aFace));
  EXPECT_TRUE(aFix.Status(ShapeExtend_OK));
}

TEST(ShapeFix_Edge, ACurveInAPlacedPlaneGetsAnExactCurveAndKeepsItsTolerance)
{
  // A circle of radius 2 in the plane z = 5, the face on z = 0 moved up by 5.
  Handle(Geom_Circle) aC = new Geom_Circle(gp_Ax2(gp_Pnt(1, 1, 5), gp_Dir(0, 0, 1)), 2.0);
  const TopoDS_Edge   anEdge = curveEdge(aC, 0.5, 2.5);
  gp_Trsf             aT;
  aT.SetTranslation(gp_Vec(0, 0, 5));
  const TopoDS_Face aFace = TopoDS::Face(planeFace().Moved(TopLoc_Location(aT)));
  ShapeFix_Edge     aFix;
  EXPECT_TRUE(aFix.FixAddPCurve(anEdge, aFace));
  EXPECT_TRUE(hasStoredPCurve(anEdge, aFace));
  EXPECT_LE(sampledDeviation(anEdge, aFace), 1.0e-12);
  EXPECT_DOUBLE_EQ(BRep_Tool::Tolerance(anEdge), 1.0e-7);
}

TEST(ShapeFix_Edge, CurvesThatCannotBeLaidOnTheFaceAreRefused)
{
  // A circle tilted to the plane, and a face that is not planar.
  const TopoDS_Edge aTilted = curveEdge(new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 1, 1)), 1.0), 0.0, 1.0);
  const TopoDS_Edge aLine   = edge(vertex(0, 0), vertex(1, 0));
  TopoDS_Face       aCylinder;
  BRep_Builder().MakeFace(aCylinder, new Geom_CylindricalSurface(gp_Ax3(), 1.0), 1.0e-7);
  ShapeFix_Edge aFix;
  EXPECT_FALSE(aFix.FixAddPCurve(aTilted, planeFace()));
  EXPECT_TRUE(aFix.Status(ShapeExtend_FAIL1));
  EXPECT_FALSE(aFix.FixAddPCurve(aLine, aCylinder));
  EXPECT_TRUE(aFix.Status(ShapeExtend_FAIL1));
  EXPECT_DOUBLE_EQ(BRep_Tool::Tolerance(aTilted), 1.0e-7);
}

namespace
{
// The edge from (0,0,0) to (10,0,0) on the plane z = 0, parameter 0..10,
// given the parameter curve thePC over [theF, theL].
TopoDS_Edge lineOnPlane(const TopoDS_Face& theFace, const Handle(Geom2d_Curve)& thePC, const Standard_Real theF,
                        const Standard_Real theL)
{
  const TopoDS_Edge anEdge = curveEdge(new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), 0.0, 10.0);
  BRep_Builder      aB;
  aB.UpdateEdge(anEdge, thePC, theFace, 1.0e-7);
  aB.Range(anEdge, theFace, theF, theL);
  aB.SameParameter(anEdge, Standard_False);
  return anEdge;
}

Handle(Geom2d_Curve) segment2d(const gp_Pnt2d& theP1, const gp_Pnt2d& theP2, const Standard_Real theF,
                               const Standard_Real theL)
{
  TColgp_Array1OfPnt2d    aPoles(1, 2);
  TColStd_Array1OfReal    aKnots(1, 2);
  TColStd_Array1OfInteger aMults(1, 2);
  aPoles(1) = theP1, aPoles(2) = theP2;
  aKnots(1) = theF, aKnots(2) = theL;
  aMults.Init(2);
  return new Geom2d_BSplineCurve(aPoles, aKnots, aMults, 1);
}
} // namespace

TEST(ShapeFix_Edge, SameParameterMeasuresTheParameterCurvesAndRaisesTolerancesToCoverThem)
{
  const TopoDS_Face aFace = planeFace();
  ShapeFix_Edge     aFix;

  // A valid edge: nothing changes, the flag is set.
  const TopoDS_Edge aValid = lineOnPlane(aFace, new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 0.0, 10.0);
  EXPECT_FALSE(aFix.FixSameParameter(aValid));
  EXPECT_TRUE(aFix.Status(ShapeExtend_OK));
  EXPECT_DOUBLE_EQ(BRep_Tool::Tolerance(aValid), 1.0e-7);
  EXPECT_TRUE(BRep_Tool::SameParameter(aValid));

  // The same segment as a B-spline over [0, 1]: it is given the 3D range,
  // after which it matches exactly.
  const TopoDS_Edge aRanged = lineOnPlane(aFace, segment2d(gp_Pnt2d(0, 0), gp_Pnt2d(10, 0), 0.0, 1.0), 0.0, 1.0);
  EXPECT_TRUE(aFix.FixSameParameter(aRanged));
  EXPECT_TRUE(aFix.Status(ShapeExtend_DONE2));
  EXPECT_FALSE(aFix.Status(ShapeExtend_DONE1));
  EXPECT_LE(sampledDeviation(aRanged, aFace), 1.0e-12);
  EXPECT_DOUBLE_EQ(BRep_Tool::Tolerance(aRanged), 1.0e-7);
  EXPECT_TRUE(BRep_Tool::SameParameter(aRanged));

  // Curves that no parameter law brings onto the 3D curve, which lies on
  // the plane: each is replaced by the projection of the 3D curve (DONE4),
  // which runs with it, and the tolerance stays 1e-7 instead of growing to
  // the distance of the curve given (0.01 for a line off it by 0.01; 9 for
  // a line over a range of another length, whose used segment from 0 to 1
  // would run 9t/10 from the 3D curve; 2.5 at t = 5 for a Bezier curve
  // x = t^2/10 that stops at its start, where no law can be fitted).
  TColgp_Array1OfPnt2d aStill(1, 3);
  aStill(1) = aStill(2) = gp_Pnt2d(0, 0);
  aStill(3)             = gp_Pnt2d(10, 0);
  const struct
  {
    const char*          name;
    Handle(Geom2d_Curve) pcurve;
    double               first, last;
  } aCases[] = {
    {"line off by 0.01", new Geom2d_Line(gp_Pnt2d(0, 0.01), gp_Dir2d(1, 0)), 0.0, 10.0},
    {"line over [0, 1]", new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 0.0, 1.0},
    {"Bezier stopping at its start", new Geom2d_BezierCurve(aStill), 0.0, 1.0},
  };
  for (const auto& aCase : aCases)
  {
    const TopoDS_Edge anEdge = lineOnPlane(aFace, aCase.pcurve, aCase.first, aCase.last);
    aFix.FixSameParameter(anEdge);
    EXPECT_TRUE(aFix.Status(ShapeExtend_DONE4)) << aCase.name;
    EXPECT_FALSE(aFix.Status(ShapeExtend_DONE1)) << aCase.name;
    EXPECT_TRUE(BRep_Tool::SameParameter(anEdge)) << aCase.name;
    EXPECT_LE(sampledDeviation(anEdge, aFace), 1.0e-9) << aCase.name;
    EXPECT_DOUBLE_EQ(BRep_Tool::Tolerance(anEdge), 1.0e-7) << aCase.name;
  }

  // Edges whose tolerance a step before raised to 0.008: an exact curve
  // keeps its place and the tolerance comes down to what it needs (DONE5);
  // a curve 0.004 off, within that tolerance, is no longer kept for it but
  // replaced by the projection.  The vertices keep their tolerances.
  for (const double anOffset : {0.0, 0.004})
  {
    const TopoDS_Edge anEdge =
      lineOnPlane(aFace, new Geom2d_Line(gp_Pnt2d(0, anOffset), gp_Dir2d(1, 0)), 0.0, 10.0);
    BRep_Builder().UpdateEdge(anEdge, 0.008);
    BRep_Builder().UpdateVertex(TopExp::FirstVertex(anEdge), 0.008);
    aFix.FixSameParameter(anEdge);
    EXPECT_TRUE(aFix.Status(ShapeExtend_DONE5)) << anOffset;
    EXPECT_EQ(aFix.Status(ShapeExtend_DONE4), anOffset > 0.0) << anOffset;
    EXPECT_LE(sampledDeviation(anEdge, aFace), 1.0e-9) << anOffset;
    EXPECT_DOUBLE_EQ(BRep_Tool::Tolerance(anEdge), 1.0e-7) << anOffset;
    EXPECT_DOUBLE_EQ(BRep_Tool::Tolerance(TopExp::FirstVertex(anEdge)), 0.008) << anOffset;
  }

  // A requested tolerance wins over a smaller need, and the vertices follow.
  const TopoDS_Edge anOff = lineOnPlane(aFace, new Geom2d_Line(gp_Pnt2d(0, 0.01), gp_Dir2d(1, 0)), 0.0, 10.0);
  EXPECT_TRUE(aFix.FixSameParameter(anOff, 0.05));
  EXPECT_DOUBLE_EQ(BRep_Tool::Tolerance(anOff), 0.05);
  EXPECT_GE(BRep_Tool::Tolerance(TopExp::FirstVertex(anOff)), 0.05);
  EXPECT_GE(BRep_Tool::Tolerance(TopExp::LastVertex(anOff)), 0.05);
}

namespace
{
// The quarter circle of radius 5 about the origin of the plane, from
// (5, 0) to (0, 5), as a rational quadratic over [theF, theL] whose weights
// (1, rho cos(pi/4), rho^2) give the same points as the usual ones (rho = 1)
// at other parameters: the right curve at another speed.
Handle(Geom2d_Curve) quarterCircle(const Standard_Real theF, const Standard_Real theL, const Standard_Real theRho)
{
  TColgp_Array1OfPnt2d    aPoles(1, 3);
  TColStd_Array1OfReal    aWeights(1, 3), aKnots(1, 2);
  TColStd_Array1OfInteger aMults(1, 2);
  aPoles(1) = gp_Pnt2d(5, 0), aPoles(2) = gp_Pnt2d(5, 5), aPoles(3) = gp_Pnt2d(0, 5);
  aWeights(1) = 1.0, aWeights(2) = theRho * std::sqrt(0.5), aWeights(3) = theRho * theRho;
  aKnots(1) = theF, aKnots(2) = theL;
  aMults.Init(3);
  return new Geom2d_BSplineCurve(aPoles, aWeights, aKnots, aMults, 2);
}

// The largest distance, at equal parameters, between the circle of radius 5
// at angle t and the curve at t mapped linearly from [theF, theL] to
// [0, pi/2]: both points lie on the circle, so it is the chord of their
// angles.
Standard_Real chordGap(const Handle(Geom2d_Curve)& thePC, const Standard_Real theF, const Standard_Real theL)
{
  Standard_Real aMax = 0.0;
  for (Standard_Integer i = 0; i <= 2000; ++i)
  {
    const Standard_Real t   = M_PI / 2 * i / 2000.0;
    const gp_Pnt2d      aP  = thePC->Value(theF + (theL - theF) * t / (M_PI / 2));
    const Standard_Real aDA = std::atan2(aP.Y(), aP.X()) - t;
    aMax                    = std::max(aMax, 10.0 * std::abs(std::sin(aDA / 2.0)));
  }
  return aMax;
}

// The largest distance, as sampledDeviation, on the second parameter curve
// of a seam (the one of the edge taken reversed).
Standard_Real seamDeviation(const TopoDS_Edge& theE, const TopoDS_Face& theF)
{
  return sampledDeviation(TopoDS::Edge(theE.Reversed()), theF);
}
} // namespace

TEST(ShapeFix_Edge, AParameterCurveAtAnotherSpeedIsFittedRatherThanCoveredByTheTolerance)
{
  const TopoDS_Face aFace = planeFace();
  ShapeFix_Edge     aFix;
  const Handle(Geom_Circle) aCircle = new Geom_Circle(gp_Ax2(), 5.0);

  // The quarter circle, angle 0..pi/2, with parameter curves that give its
  // points at other parameters: over the same range, over another range
  // (the linear map first, still off), and a circle of the plane turned by
  // a quarter over [pi/2, pi] (no linear map for a circle).
  struct Case
  {
    const char*          myName;
    Handle(Geom2d_Curve) myPC;
    Standard_Real        myF, myL;
    Standard_Real        myGap; // at equal parameters after the linear map, before the fix; < 0: none
    Standard_Boolean     isRanged;
  };
  const Handle(Geom2d_Curve) aSame = quarterCircle(0.0, M_PI / 2, 2.0), anOther = quarterCircle(0.0, 1.0, 0.5);
  const Case aCases[] = {
    {"same range", aSame, 0.0, M_PI / 2, chordGap(aSame, 0.0, M_PI / 2), Standard_True},
    {"another range", anOther, 0.0, 1.0, chordGap(anOther, 0.0, 1.0), Standard_False},
    {"turned circle", new Geom2d_Circle(gp_Ax2d(gp_Pnt2d(0, 0), gp_Dir2d(0, -1)), 5.0), M_PI / 2, M_PI, -1.0,
     Standard_False},
  };
  for (const Case& aCase : aCases)
  {
    // The fixture is worth its name: the curves disagree at equal
    // parameters by far more than a tolerance.
    if (aCase.myGap >= 0.0)
    {
      EXPECT_GT(aCase.myGap, 0.3) << aCase.myName;
    }
    const TopoDS_Edge anEdge = curveEdge(aCircle, 0.0, M_PI / 2);
    BRep_Builder      aB;
    aB.UpdateEdge(anEdge, aCase.myPC, aFace, 1.0e-7);
    aB.Range(anEdge, aFace, aCase.myF, aCase.myL);
    aB.SameParameter(anEdge, Standard_False);

    EXPECT_TRUE(aFix.FixSameParameter(anEdge)) << aCase.myName;
    EXPECT_TRUE(aFix.Status(ShapeExtend_DONE3)) << aCase.myName;
    EXPECT_EQ(aFix.Status(ShapeExtend_DONE2), !aCase.isRanged) << aCase.myName;
    EXPECT_FALSE(aFix.Status(ShapeExtend_FAIL)) << aCase.myName;
    EXPECT_TRUE(BRep_Tool::SameParameter(anEdge)) << aCase.myName;
    // The 3D curve lies in the plane: the tolerance stays near the fitting's
    // precision, and covers the new curve on dense samples.
    const Standard_Real aTol = BRep_Tool::Tolerance(anEdge);
    EXPECT_LE(aTol, 1.0e-5) << aCase.myName;
    EXPECT_LE(sampledDeviation(anEdge, aFace), aTol) << aCase.myName;
    EXPECT_LE(BRep_Tool::Tolerance(TopExp::FirstVertex(anEdge)), 1.0e-5) << aCase.myName;
  }
}

TEST(ShapeFix_Edge, BothParameterCurvesOfASeamAreFitted)
{
  // The seam x = 5, y = 0, z = t in [0, 8] of the cylinder of radius 5,
  // whose parameter curves u = 0 and u = 2 pi run v = t/2 + t^2/16: at
  // equal parameters they are |t^2/16 - t/2| away, 1 at t = 4.
  const Handle(Geom_CylindricalSurface) aCyl = new Geom_CylindricalSurface(gp_Ax3(), 5.0);
  TopoDS_Face                           aFace;
  BRep_Builder                          aB;
  aB.MakeFace(aFace, aCyl, 1.0e-7);
  const TopoDS_Edge anEdge = curveEdge(new Geom_Line(gp_Pnt(5, 0, 0), gp_Dir(0, 0, 1)), 0.0, 8.0);
  auto              side   = [](const Standard_Real theU) {
    TColgp_Array1OfPnt2d    aPoles(1, 3);
    TColStd_Array1OfReal    aKnots(1, 2);
    TColStd_Array1OfInteger aMults(1, 2);
    aPoles(1) = gp_Pnt2d(theU, 0), aPoles(2) = gp_Pnt2d(theU, 2), aPoles(3) = gp_Pnt2d(theU, 8);
    aKnots(1) = 0.0, aKnots(2) = 8.0;
    aMults.Init(3);
    return Handle(Geom2d_Curve)(new Geom2d_BSplineCurve(aPoles, aKnots, aMults, 2));
  };
  aB.UpdateEdge(anEdge, side(0.0), side(2 * M_PI), aFace, 1.0e-7);
  aB.Range(anEdge, aFace, 0.0, 8.0);
  aB.SameParameter(anEdge, Standard_False);
  EXPECT_NEAR(sampledDeviation(anEdge, aFace), 1.0, 1.0e-6);
  EXPECT_NEAR(seamDeviation(anEdge, aFace), 1.0, 1.0e-6);

  ShapeFix_Edge aFix;
  aFix.FixSameParameter(anEdge);
  EXPECT_TRUE(aFix.Status(ShapeExtend_DONE3));
  const Standard_Real aTol = BRep_Tool::Tolerance(anEdge);
  EXPECT_LE(aTol, 1.0e-5);
  EXPECT_LE(sampledDeviation(anEdge, aFace), aTol);
  EXPECT_LE(seamDeviation(anEdge, aFace), aTol);
  // Each curve stays on its side of the seam.
  Standard_Real aF = 0.0, aL = 0.0;
  EXPECT_NEAR(BRep_Tool::CurveOnSurface(anEdge, aFace, aF, aL)->Value(4.0).X(), 0.0, 1.0e-9);
  EXPECT_NEAR(BRep_Tool::CurveOnSurface(TopoDS::Edge(anEdge.Reversed()), aFace, aF, aL)->Value(4.0).X(), 2 * M_PI,
              1.0e-9);
}

TEST(ShapeFix_Edge, AStraightParameterCurveOverAnotherRangeIsFittedToAnArcAtAnotherSpeed)
{
  // The quarter circle of radius 2 at height 1 of the cylinder about z, as
  // the rational quadratic over [0, 1] with weights (1, sqrt(2), 4), which
  // runs at another speed than its angle; its parameter curve is the line
  // v = 1 along the angle over [0, pi/2], as a file gives it.  The linear
  // map of the ranges misses the arc by far more than a tolerance (at
  // t = 1/2 the arc is at angle pi/4 + 2 atan(tan(pi/8) / 3), some 0.27 past
  // the map's pi/4); the fitted curve lies on the arc.
  const Handle(Geom_CylindricalSurface) aCyl = new Geom_CylindricalSurface(gp_Ax3(), 2.0);
  TopoDS_Face                           aFace;
  BRep_Builder                          aB;
  aB.MakeFace(aFace, aCyl, 1.0e-7);
  const TopoDS_Edge anEdge = curveEdge(ApproxQuarterArc::Curve(), 0.0, 1.0);
  aB.UpdateEdge(anEdge, new Geom2d_Line(gp_Pnt2d(0.0, 1.0), gp_Dir2d(1.0, 0.0)), aFace, 1.0e-7);
  aB.Range(anEdge, aFace, 0.0, M_PI / 2);
  aB.SameParameter(anEdge, Standard_False);
  Standard_Real aF = 0.0, aL = 0.0;
  const gp_Pnt  aMiddle = BRep_Tool::Curve(anEdge, aF, aL)->Value(0.5);
  EXPECT_NEAR(std::atan2(aMiddle.Y(), aMiddle.X()), M_PI / 4 + 2 * std::atan(std::tan(M_PI / 8) / 3), 1.0e-12);

  ShapeFix_Edge aFix;
  EXPECT_TRUE(aFix.FixSameParameter(anEdge));
  EXPECT_TRUE(aFix.Status(ShapeExtend_DONE2));
  EXPECT_TRUE(aFix.Status(ShapeExtend_DONE3));
  EXPECT_FALSE(aFix.Status(ShapeExtend_FAIL));
  EXPECT_TRUE(BRep_Tool::SameParameter(anEdge));
  // The arc lies on the cylinder: the tolerance stays at the fitting's
  // precision and covers the new curve on dense samples.
  const Standard_Real aTol = BRep_Tool::Tolerance(anEdge);
  EXPECT_LE(aTol, 1.0e-5);
  EXPECT_LE(sampledDeviation(anEdge, aFace), aTol);
  // The new curve gives the arc's own angle: v = 1 and u = atan2(y, x).
  const Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(anEdge, aFace, aF, aL);
  const Handle(Geom_Curve)   aC  = BRep_Tool::Curve(anEdge, aF, aL);
  for (Standard_Integer i = 0; i <= 100; ++i)
  {
    const Standard_Real t  = i / 100.0;
    const gp_Pnt        aP = aC->Value(t);
    const gp_Pnt2d      aUV = aPC->Value(t);
    EXPECT_NEAR(aUV.X(), std::atan2(aP.Y(), aP.X()), 0.5 * aTol) << t;
    EXPECT_NEAR(aUV.Y(), 1.0, 1.0e-12) << t;
  }
}

TEST(ShapeFix_Edge, AParameterCurveRunningAgainstItsEdgeIsReversed)
{
  const TopoDS_Face aFace = planeFace();
  // From (10, 0) back to (0, 0) while the edge runs from (0,0,0) to (10,0,0).
  const TopoDS_Edge aBack = lineOnPlane(aFace, new Geom2d_Line(gp_Pnt2d(10, 0), gp_Dir2d(-1, 0)), 0.0, 10.0);
  ShapeFix_Edge     aFix;
  EXPECT_TRUE(aFix.FixReversed2d(aBack, aFace));
  EXPECT_TRUE(aFix.Status(ShapeExtend_DONE1));
  EXPECT_LE(sampledDeviation(aBack, aFace), 1.0e-12);
  // Now it runs with the edge: nothing more to do.
  EXPECT_FALSE(aFix.FixReversed2d(aBack, aFace));
  EXPECT_TRUE(aFix.Status(ShapeExtend_OK));
}

// A whole circle of radius 1 on the plane z = 0, its one vertex at (1, 0):
// its ends tell no way, its 3D curve does.  Its parameter curve run
// clockwise is reversed (and then runs on the 3D curve), counter-clockwise
// left alone.
TEST(ShapeFix_Edge, AClosedEdgeIsJudgedByItsCurveNotItsEnds)
{
  const TopoDS_Face   aFace = planeFace();
  const TopoDS_Vertex aV    = vertex(1, 0);
  for (const bool isClockwise : {false, true})
  {
    const TopoDS_Edge anEdge =
      BRepBuilderAPI_MakeEdge(Handle(Geom_Curve)(new Geom_Circle(gp_Ax2(), 1.0)), aV, aV, 0.0, 2 * M_PI).Edge();
    BRep_Builder().UpdateEdge(anEdge, new Geom2d_Circle(gp_Ax2d(), 1.0, !isClockwise), aFace, 1.0e-7);
    ShapeFix_Edge aFix;
    EXPECT_EQ(aFix.FixReversed2d(anEdge, aFace), isClockwise);
    EXPECT_LE(sampledDeviation(anEdge, aFace), 1.0e-12) << isClockwise;
  }
}

namespace
{
TopoDS_Edge edgeOnPlane(const TopoDS_Face& theFace, const Handle(Geom_Curve)& theC, const Handle(Geom2d_Curve)& thePC,
                        const Standard_Real theF, const Standard_Real theL)
{
  const TopoDS_Edge anEdge = curveEdge(theC, theF, theL);
  BRep_Builder      aB;
  aB.UpdateEdge(anEdge, thePC, theFace, 1.0e-7);
  aB.Range(anEdge, theFace, theF, theL);
  aB.SameParameter(anEdge, Standard_False);
  return anEdge;
}
} // namespace

TEST(ShapeFix_Edge, SameParameterFindsTheFullDistanceOfACurveStrayingOverPartOfItsLength)
{
  // The 3D curve leaves the plane over a third of its length only, at most
  // by 2/3 of the lift at t = 1/2, where the line x = t runs below it: no
  // parameter curve comes nearer (no fitting is of use), and the tolerance
  // must cover that peak with its 5 % margin.
  const TopoDS_Face aFace = planeFace();
  ShapeFix_Edge     aFix;
  for (const double aLift : {1.0e-3, 3.0e-6})
  {
    const TopoDS_Edge anEdge =
      edgeOnPlane(aFace, ShapeFixLiftedSegment::Curve(aLift), new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 0.0, 1.0);
    aFix.FixSameParameter(anEdge);
    EXPECT_TRUE(BRep_Tool::SameParameter(anEdge)) << aLift;
    EXPECT_FALSE(aFix.Status(ShapeExtend_DONE3)) << aLift;
    EXPECT_FALSE(aFix.Status(ShapeExtend_DONE4)) << aLift;
    EXPECT_NEAR(BRep_Tool::Tolerance(anEdge), 1.05 * 2.0 / 3.0 * aLift, 1.0e-9 * aLift) << aLift;
  }
}

TEST(ShapeFix_Edge, ACurveOffItsSurfaceIsStillFittedWhereTheFittingGains)
{
  // The 3D line runs 1e-4 above the plane, x = t over [0, 10]; the
  // parameter curve follows the same line at another speed (a quadratic of
  // poles (0, 0), (2, 0), (10, 0): x = 0.4t + 0.06t^2, 1.5 behind t at
  // t = 5).  No curve comes nearer than 1e-4, but the fitting brings the
  // parameter curve to run with the 3D one and leaves little more.
  const Standard_Real       aLift = 1.0e-4;
  const TopoDS_Face         aFace = planeFace();
  const Handle(Geom_Curve)  aLine = new Geom_Line(gp_Pnt(0, 0, aLift), gp_Dir(1, 0, 0));
  TColgp_Array1OfPnt2d      aPoles(1, 3);
  TColStd_Array1OfReal      aKnots(1, 2);
  TColStd_Array1OfInteger   aMults(1, 2);
  aPoles(1) = gp_Pnt2d(0, 0), aPoles(2) = gp_Pnt2d(2, 0), aPoles(3) = gp_Pnt2d(10, 0);
  aKnots(1) = 0.0, aKnots(2) = 10.0;
  aMults.Init(3);
  const TopoDS_Edge anEdge = edgeOnPlane(aFace, aLine, new Geom2d_BSplineCurve(aPoles, aKnots, aMults, 2), 0.0, 10.0);
  ShapeFix_Edge     aFix;
  aFix.FixSameParameter(anEdge);
  EXPECT_TRUE(aFix.Status(ShapeExtend_DONE3));
  EXPECT_FALSE(aFix.Status(ShapeExtend_DONE4));
  EXPECT_TRUE(BRep_Tool::SameParameter(anEdge));
  const Standard_Real aTol = BRep_Tool::Tolerance(anEdge);
  EXPECT_GE(aTol, aLift);
  EXPECT_LT(aTol, 2.0 * aLift);
  EXPECT_LE(sampledDeviation(anEdge, aFace), aTol);
}

namespace
{
// The record of the edge's last measure dropped, so that the next fix
// samples the curves again.
void forgetMeasure(const TopoDS_Edge& theE)
{
  Handle(BRep_TEdge)::DownCast(theE.TShape())->ForgetDeviation();
}
} // namespace

TEST(ShapeFix_Edge, AFixOfAnEdgeAlreadyMeasuredGivesWhatMeasuringAgainGives)
{
  // Each edge is fixed once, then again: once as it was left, once with its
  // record dropped so that it is measured anew.  The two must end alike
  // (tolerance, status, curve), whether the first fix kept the curve for a
  // requested tolerance (the second, without one, brings it down to the
  // exact curve's 1e-7), fitted a curve at another speed (the second keeps
  // the fitted curve at the distance it measures), or kept a line lifted
  // by 1e-4 above the plane, which no fitting nor projection brings nearer
  // (the second fix has the target of the first, 1e-5, and keeps it too).
  const TopoDS_Face         aFace = planeFace();
  const Handle(Geom_Circle) aCircle = new Geom_Circle(gp_Ax2(), 5.0);
  const struct
  {
    const char*                       myName;
    std::function<TopoDS_Edge()>      myMake;
    Standard_Real                     myFirstTol; // asked of the first fix
    Standard_Real                     myTolAfter; // left by the second, at most
  } aCases[] = {
    {"exact line, first fixed at 0.05",
     [&] { return lineOnPlane(aFace, new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 0.0, 10.0); }, 0.05, 1.0e-7},
    {"quarter circle at another speed",
     [&] {
       const TopoDS_Edge anE = curveEdge(aCircle, 0.0, M_PI / 2);
       BRep_Builder().UpdateEdge(anE, quarterCircle(0.0, M_PI / 2, 2.0), aFace, 1.0e-7);
       return anE;
     },
     0.0, 1.0e-5},
    {"line lifted by 1e-4",
     [&] {
       return edgeOnPlane(aFace, new Geom_Line(gp_Pnt(0, 0, 1.0e-4), gp_Dir(1, 0, 0)),
                          new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 0.0, 10.0);
     },
     1.0e-5, 1.1e-4},
  };
  for (const auto& aCase : aCases)
  {
    const TopoDS_Edge aKept = aCase.myMake(), aMeasured = aCase.myMake();
    ShapeFix_Edge     aFix;
    aFix.FixSameParameter(aKept, aCase.myFirstTol);
    aFix.FixSameParameter(aMeasured, aCase.myFirstTol);
    Standard_Real              aF = 0.0, aL = 0.0;
    const Handle(Geom2d_Curve) aFirstCurve = BRep_Tool::CurveOnSurface(aKept, aFace, aF, aL);
    Standard_Real              aDev = 0.0, aTarget = 0.0;
    ASSERT_TRUE(Handle(BRep_TEdge)::DownCast(aKept.TShape())->RecordedDeviation(aDev, aTarget)) << aCase.myName;
    aFix.FixSameParameter(aKept);
    const Standard_Integer aKeptStatus = aFix.Status(ShapeExtend_DONE5) + 2 * aFix.Status(ShapeExtend_DONE1);
    forgetMeasure(aMeasured);
    aFix.FixSameParameter(aMeasured);
    const Standard_Integer aMeasuredStatus = aFix.Status(ShapeExtend_DONE5) + 2 * aFix.Status(ShapeExtend_DONE1);
    EXPECT_FALSE(aFix.Status(ShapeExtend_DONE3) || aFix.Status(ShapeExtend_DONE4)) << aCase.myName;
    EXPECT_EQ(aKeptStatus, aMeasuredStatus) << aCase.myName;
    EXPECT_EQ(BRep_Tool::Tolerance(aKept), BRep_Tool::Tolerance(aMeasured)) << aCase.myName;
    EXPECT_LE(BRep_Tool::Tolerance(aKept), aCase.myTolAfter) << aCase.myName;
    EXPECT_LE(sampledDeviation(aKept, aFace), BRep_Tool::Tolerance(aKept)) << aCase.myName;
    EXPECT_EQ(BRep_Tool::CurveOnSurface(aKept, aFace, aF, aL), aFirstCurve) << aCase.myName;
    EXPECT_TRUE(BRep_Tool::SameParameter(aKept)) << aCase.myName;
  }
}

TEST(ShapeFix_Edge, AFixMeasuresAgainAnEdgeChangedSinceItsLastMeasure)
{
  // An exact line measured once (tolerance 1e-7), then changed through the
  // builder: its parameter curve replaced by one 0.01 off, or its tolerance
  // raised to 0.008.  The next fix must see the change: the curve off is
  // replaced by the projection, the raised tolerance comes back to 1e-7.
  const TopoDS_Face aFace = planeFace();
  const struct
  {
    const char*                             myName;
    std::function<void(const TopoDS_Edge&)> myChange;
    ShapeExtend_Status                      myDone;
  } aCases[] = {
    {"parameter curve replaced",
     [&](const TopoDS_Edge& theE) {
       BRep_Builder().UpdateEdge(theE, new Geom2d_Line(gp_Pnt2d(0, 0.01), gp_Dir2d(1, 0)), aFace, 0.0);
     },
     ShapeExtend_DONE4},
    {"tolerance raised", [](const TopoDS_Edge& theE) { BRep_Builder().UpdateEdge(theE, 0.008); }, ShapeExtend_DONE5},
  };
  for (const auto& aCase : aCases)
  {
    const TopoDS_Edge anEdge = lineOnPlane(aFace, new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 0.0, 10.0);
    ShapeFix_Edge     aFix;
    aFix.FixSameParameter(anEdge);
    ASSERT_DOUBLE_EQ(BRep_Tool::Tolerance(anEdge), 1.0e-7) << aCase.myName;
    aCase.myChange(anEdge);
    aFix.FixSameParameter(anEdge);
    EXPECT_TRUE(aFix.Status(aCase.myDone)) << aCase.myName;
    EXPECT_DOUBLE_EQ(BRep_Tool::Tolerance(anEdge), 1.0e-7) << aCase.myName;
    EXPECT_LE(sampledDeviation(anEdge, aFace), 1.0e-9) << aCase.myName;
  }
}

namespace
{
// A sheet bent tightly and its edge off it, as imported data has them: the
// profile, an L of legs 30 joined by a quarter circle of radius 0.1 about
// (0.1, 0.1), is laid as a C1 cubic B-spline (double knots, Hermite pieces
// through points of the profile, its speed changing from span to span),
// its knots crowding about the middle of the bend; the sheet is that
// profile extruded over z in [0, 10].  Newton's method on such a sheet
// swings from side to side of the foot of a point near the bend: its
// second derivatives jump at every knot.  The edge runs at z = 10 along
// the profile offset outward by 0.05 (the offset tapering to 0 over the
// first and the last twelfth of its length), parameterised by the
// profile's length.  The file edge_off_bent_bspline.igs holds the same.
struct BentSheet
{
  static constexpr Standard_Real THE_R = 0.1, THE_LEG = 30.0, THE_OFF = 0.05, THE_H = 10.0;

  BentSheet()
  {
    const Standard_Real anArc = M_PI / 2 * THE_R, aTotal = 2 * THE_LEG + anArc, aMid = THE_LEG + anArc / 2;
    std::vector<Standard_Real> s;
    for (int i = 0; i < 6; ++i)
      s.push_back(THE_LEG * i / 6);
    std::vector<Standard_Real> aTowards;
    for (Standard_Real h = aMid - THE_LEG, aPos = THE_LEG; aTowards.size() < 4; h *= 0.5, aPos = aMid - h)
      aTowards.push_back(aPos);
    s.insert(s.end(), aTowards.begin(), aTowards.end());
    s.push_back(aMid);
    for (auto anIt = aTowards.rbegin(); anIt != aTowards.rend(); ++anIt)
      s.push_back(2 * aMid - *anIt);
    for (int i = 5; i >= 0; --i)
      s.push_back(aTotal - THE_LEG * i / 6);
    const int                  n = static_cast<int>(s.size());
    std::vector<Standard_Real> v(1, 0.0);
    for (int k = 1; k < n; ++k)
      v.push_back(v.back() + std::pow(s[k] - s[k - 1], 0.8));
    // The profile's point and unit tangent at length theS.
    const auto aProfile = [&](const Standard_Real theS, gp_Pnt2d& theP, gp_Vec2d& theT) {
      if (theS < THE_LEG)
        theP = gp_Pnt2d(THE_R + THE_LEG - theS, 0.0), theT = gp_Vec2d(-1.0, 0.0);
      else if (theS < THE_LEG + anArc)
      {
        const Standard_Real a = (theS - THE_LEG) / THE_R;
        theP = gp_Pnt2d(THE_R - THE_R * std::sin(a), THE_R - THE_R * std::cos(a));
        theT = gp_Vec2d(-std::cos(a), std::sin(a));
      }
      else
        theP = gp_Pnt2d(0.0, THE_R + theS - THE_LEG - anArc), theT = gp_Vec2d(0.0, 1.0);
    };
    const auto aSpeed = [&](const int j) {
      const Standard_Real a = j > 0 ? (s[j] - s[j - 1]) / (v[j] - v[j - 1]) : 0.0;
      const Standard_Real b = j < n - 1 ? (s[j + 1] - s[j]) / (v[j + 1] - v[j]) : 0.0;
      return j == 0 ? b : j == n - 1 ? a : 0.5 * (a + b);
    };
    const auto anOffset = [&](const Standard_Real theS) {
      const Standard_Real t = theS / aTotal;
      return THE_OFF * std::min(1.0, 12.0 * std::min(t, 1.0 - t));
    };
    std::vector<gp_Pnt2d> aProfilePoles, anEdgePoles;
    for (int k = 0; k + 1 < n; ++k)
    {
      gp_Pnt2d p0, p1;
      gp_Vec2d t0, t1;
      aProfile(s[k], p0, t0);
      aProfile(s[k + 1], p1, t1);
      const Standard_Real dv = v[k + 1] - v[k], ds = s[k + 1] - s[k];
      if (k == 0)
        aProfilePoles.push_back(p0);
      aProfilePoles.push_back(p0.Translated(t0 * (aSpeed(k) * dv / 3)));
      aProfilePoles.push_back(p1.Translated(t1 * (-aSpeed(k + 1) * dv / 3)));
      if (k + 2 == n)
        aProfilePoles.push_back(p1);
      // The offset point p + o N (N the outward normal); its speed along the
      // profile's length 1 + o / radius on the bend.
      const Standard_Real o0 = anOffset(s[k]), o1 = anOffset(s[k + 1]);
      const Standard_Real g0 = 1.0 + (s[k] > THE_LEG && s[k] < THE_LEG + anArc ? o0 / THE_R : 0.0);
      const Standard_Real g1 = 1.0 + (s[k + 1] > THE_LEG && s[k + 1] <= THE_LEG + anArc ? o1 / THE_R : 0.0);
      const gp_Pnt2d      q0 = p0.Translated(gp_Vec2d(t0.Y(), -t0.X()) * o0);
      const gp_Pnt2d      q1 = p1.Translated(gp_Vec2d(t1.Y(), -t1.X()) * o1);
      if (k == 0)
        anEdgePoles.push_back(q0);
      anEdgePoles.push_back(q0.Translated(t0 * (g0 * ds / 3)));
      anEdgePoles.push_back(q1.Translated(t1 * (-g1 * ds / 3)));
      if (k + 2 == n)
        anEdgePoles.push_back(q1);
    }
    const auto aKnots = [&](const std::vector<Standard_Real>& theK, TColStd_Array1OfReal& theKnots,
                            TColStd_Array1OfInteger& theMults) {
      for (int k = 0; k < n; ++k)
      {
        theKnots(k + 1) = theK[static_cast<std::size_t>(k)];
        theMults(k + 1) = k == 0 || k == n - 1 ? 4 : 2;
      }
    };
    const int               aNb = static_cast<int>(aProfilePoles.size());
    TColStd_Array1OfReal    aVKnots(1, n), aSKnots(1, n), aUKnots(1, 2);
    TColStd_Array1OfInteger aVMults(1, n), aSMults(1, n), aUMults(1, 2);
    aKnots(v, aVKnots, aVMults);
    aKnots(s, aSKnots, aSMults);
    aUKnots(1) = 0.0, aUKnots(2) = THE_H;
    aUMults.Init(2);
    TColgp_Array2OfPnt aNet(1, 2, 1, aNb);
    TColgp_Array1OfPnt anEdge(1, aNb);
    for (int j = 0; j < aNb; ++j)
    {
      const gp_Pnt2d& p = aProfilePoles[static_cast<std::size_t>(j)];
      aNet(1, j + 1)    = gp_Pnt(p.X(), p.Y(), 0.0);
      aNet(2, j + 1)    = gp_Pnt(p.X(), p.Y(), THE_H);
      anEdge(j + 1)     = gp_Pnt(anEdgePoles[static_cast<std::size_t>(j)].X(),
                             anEdgePoles[static_cast<std::size_t>(j)].Y(), THE_H);
    }
    Surface = new Geom_BSplineSurface(aNet, aUKnots, aVKnots, aUMults, aVMults, 1, 3);
    Curve   = new Geom_BSplineCurve(anEdge, aSKnots, aSMults, 3);
    BRep_Builder().MakeFace(Face, Surface, 1.0e-7);
  }

  // The point of the sheet nearest theP, at z = 10 (the sheet is a
  // cylinder over z: the nearest point of the profile raised to the
  // height), found on dense samples of every knot span then refined by
  // golden sections; independent of the projection under test.
  gp_Pnt Foot(const gp_Pnt& theP) const
  {
    const auto aDist = [&](const Standard_Real theV) { return Surface->Value(THE_H, theV).Distance(theP); };
    Standard_Real aBestV = Surface->VKnot(1), aBestD = aDist(aBestV), aStep = 0.0;
    for (int k = 1; k < Surface->NbVKnots(); ++k)
    {
      const Standard_Real a = Surface->VKnot(k), b = Surface->VKnot(k + 1);
      for (int i = 0; i <= 64; ++i)
      {
        const Standard_Real aV = a + (b - a) * i / 64;
        if (aDist(aV) < aBestD)
          aBestD = aDist(aV), aBestV = aV, aStep = (b - a) / 64;
      }
    }
    Standard_Real a = aBestV - aStep, b = aBestV + aStep;
    for (int i = 0; i < 100; ++i)
    {
      const Standard_Real c = b - 0.618 * (b - a), d = a + 0.618 * (b - a);
      (aDist(c) < aDist(d) ? b : a) = aDist(c) < aDist(d) ? d : c;
    }
    return Surface->Value(THE_H, 0.5 * (a + b));
  }

  Handle(Geom_BSplineSurface) Surface;
  Handle(Geom_BSplineCurve)   Curve;
  TopoDS_Face                 Face;
};
} // namespace

TEST(ShapeFix_Edge, AnEdgeOffATightlyBentSheetGetsTheCurveOfItsFeet)
{
  const BentSheet   aSheet;
  const TopoDS_Edge anEdge = curveEdge(aSheet.Curve, aSheet.Curve->FirstParameter(), aSheet.Curve->LastParameter());
  ShapeFix_Edge     aFix;
  ASSERT_TRUE(aFix.FixAddPCurve(anEdge, aSheet.Face, 1.0));
  EXPECT_TRUE(aFix.Status(ShapeExtend_DONE1));
  EXPECT_FALSE(aFix.Status(ShapeExtend_DONE2));

  // The parameter curve follows the feet of the 3D curve's points: at each
  // sample the sheet's point lies near the foot, as far from the curve.
  Standard_Real              aF = 0.0, aL = 0.0, aDistance = 0.0;
  const Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(anEdge, aSheet.Face, aF, aL);
  ASSERT_FALSE(aPC.IsNull());
  for (int i = 0; i <= 400; ++i)
  {
    const Standard_Real t     = aF + (aL - aF) * i / 400;
    const gp_Pnt        aP    = aSheet.Curve->Value(t);
    const gp_Pnt        aFoot = aSheet.Foot(aP);
    const gp_Pnt2d      aUV   = aPC->Value(t);
    const gp_Pnt        aQ    = aSheet.Surface->Value(aUV.X(), aUV.Y());
    const Standard_Real d     = aP.Distance(aFoot);
    aDistance                 = std::max(aDistance, d);
    EXPECT_GE(aP.Distance(aQ), d - 1.0e-9) << t;
    EXPECT_LE(aP.Distance(aQ), 1.01 * BentSheet::THE_OFF) << t;
    EXPECT_LE(aQ.Distance(aFoot), 0.006) << t; // along the sheet, the projection's aim at this offset
  }
  // The construction's offset: the sheet's profile is the circle's arc to
  // a rounding of its pieces.
  EXPECT_NEAR(aDistance, BentSheet::THE_OFF, 2.0e-4);
  // The tolerance covers the curves and stays within twice the distance
  // plus the resolution.
  const Standard_Real aTol = BRep_Tool::Tolerance(anEdge);
  EXPECT_GE(aTol, sampledDeviation(anEdge, aSheet.Face));
  EXPECT_LE(aTol, 2.0 * aDistance + 1.0e-5);
  EXPECT_NEAR(aFix.Deviation(), aTol / 1.05, 1.0e-12);
}

TEST(ShapeFix_Edge, AProjectionBeyondTheMaximalDeviationIsKeptWhenAskedAndFlagged)
{
  // A circle of radius 1.05 round the axis of a cylinder of radius 1: 0.05
  // from it everywhere; a line 2 above a plane.
  TopoDS_Face aCylinder;
  BRep_Builder().MakeFace(aCylinder, new Geom_CylindricalSurface(gp_Ax3(), 1.0), 1.0e-7);
  const Handle(Geom_Curve) aCircle = new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 0.5), gp_Dir(0, 0, 1)), 1.05);
  const Handle(Geom_Curve) aLine   = new Geom_Line(gp_Pnt(0, 0, 2), gp_Dir(1, 0, 0));
  struct Case
  {
    bool                     isPlane;
    Standard_Real            myMax;
    bool                     isKept, isDone, isBeyond;
    Standard_Real            myDistance;
  };
  const Case aCases[] = {
    {false, 1.0, false, true, false, 0.05},  // within the bound
    {false, 0.01, true, true, true, 0.05},   // beyond it, kept when asked
    {false, 0.01, false, false, false, 0.0}, // else refused
    {true, 1.0, false, true, true, 2.0},     // a plane always gives its curve
  };
  for (const Case& aCase : aCases)
  {
    const TopoDS_Face aFace  = aCase.isPlane ? planeFace() : aCylinder;
    const TopoDS_Edge anEdge = aCase.isPlane ? curveEdge(aLine, 0.0, 3.0) : curveEdge(aCircle, 0.0, 2.0);
    ShapeFix_Edge     aFix;
    EXPECT_EQ(bool(aFix.FixAddPCurve(anEdge, aFace, aCase.myMax, aCase.isKept)), aCase.isDone) << aCase.myMax;
    EXPECT_EQ(bool(aFix.Status(ShapeExtend_DONE1)), aCase.isDone) << aCase.myMax;
    EXPECT_EQ(bool(aFix.Status(ShapeExtend_DONE2)), aCase.isBeyond) << aCase.myMax;
    EXPECT_EQ(bool(aFix.Status(ShapeExtend_FAIL1)), !aCase.isDone) << aCase.myMax;
    EXPECT_EQ(bool(hasStoredPCurve(anEdge, aFace)), aCase.isDone) << aCase.myMax;
    EXPECT_NEAR(aFix.Deviation(), aCase.myDistance, 1.0e-9) << aCase.myMax;
    EXPECT_NEAR(BRep_Tool::Tolerance(anEdge), aCase.isDone ? 1.05 * aCase.myDistance : 1.0e-7, 1.0e-9)
      << aCase.myMax;
  }
}

// FixCurve3dEnds: the 3D curve ended at the edge's vertices.
namespace
{
// The edge of theC over [theF, theL] from theV1 to theV2, the tolerances
// 1e-7; with a face, its parameter curve thePC there over [thePF, thePL].
TopoDS_Edge edgeOfCurve(const Handle(Geom_Curve)& theC, const double theF, const double theL,
                        const TopoDS_Vertex& theV1, const TopoDS_Vertex& theV2)
{
  BRep_Builder aB;
  TopoDS_Edge  anE;
  aB.MakeEdge(anE, theC, 1.0e-7);
  aB.Range(anE, theF, theL);
  aB.Add(anE, theV1.Oriented(TopAbs_FORWARD));
  aB.Add(anE, theV2.Oriented(TopAbs_REVERSED));
  return anE;
}

TopoDS_Vertex vertexAt(const gp_Pnt& theP)
{
  TopoDS_Vertex aV;
  BRep_Builder().MakeVertex(aV, theP, 0.01);
  return aV;
}

// A cubic in space over [0, 3] with the inner knots 0.4 and 2.2.
Handle(Geom_Curve) spaceCubic()
{
  TColgp_Array1OfPnt aPoles(1, 6);
  aPoles(1) = gp_Pnt(0, 0, 0), aPoles(2) = gp_Pnt(1, 2, 0.5), aPoles(3) = gp_Pnt(2, 2, -1);
  aPoles(4) = gp_Pnt(3, 0, 0), aPoles(5) = gp_Pnt(4, 1, 1), aPoles(6) = gp_Pnt(5, 0, 0);
  TColStd_Array1OfReal    aKnots(1, 4);
  TColStd_Array1OfInteger aMults(1, 4);
  aKnots(1) = 0.0, aKnots(2) = 0.4, aKnots(3) = 2.2, aKnots(4) = 3.0;
  aMults(1) = aMults(4) = 4, aMults(2) = aMults(3) = 1;
  return new Geom_BSplineCurve(aPoles, aKnots, aMults, 3);
}
} // namespace

// A B-spline (over a piece of its range) and a line whose ends lie 3e-3
// and 4e-3 off their vertices are bent onto them: at every parameter the
// new curve is the old one moved by the linear blend of the two moves
// (computed here from the vertices), the range kept.  With a vertex given
// (the edge passed either way) only the end on it moves; an end beyond the
// maximal move, or within the precision, stays.
TEST(ShapeFix_Edge, FixCurve3dEndsBendsALineOrABSplineOntoItsVertices)
{
  const gp_Vec aOffA(0.003, 0.0, 0.0), aOffB(0.0, 0.0024, -0.0032); // 3e-3 and 4e-3 long
  const struct
  {
    const char*        name;
    Handle(Geom_Curve) curve;
    double             first, last;
    int                vertex;  // 0: none given, 1 or 2: that vertex
    bool               reversed; // the edge passed reversed
    double             maxMove;
    bool               movesA, movesB;
  } THE_CASES[] = {
    {"cubic", spaceCubic(), 0.3, 2.7, 0, false, 0.01, true, true},
    {"line", new Geom_Line(gp_Pnt(1, 2, 3), gp_Dir(1, 1, 0)), -1.0, 4.0, 0, false, 0.01, true, true},
    {"cubic, its last vertex", spaceCubic(), 0.3, 2.7, 2, false, 0.01, false, true},
    {"cubic reversed, its first vertex", spaceCubic(), 0.3, 2.7, 1, true, 0.01, true, false},
    {"line, one end beyond the move", new Geom_Line(gp_Pnt(1, 2, 3), gp_Dir(1, 1, 0)), -1.0, 4.0, 0, false, 0.0035,
     true, false},
  };
  for (const auto& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.name);
    const double        f = aCase.first, l = aCase.last;
    const TopoDS_Vertex aV1 = vertexAt(aCase.curve->Value(f).Translated(aOffA));
    const TopoDS_Vertex aV2 = vertexAt(aCase.curve->Value(l).Translated(aOffB));
    const TopoDS_Edge   anEdge = edgeOfCurve(aCase.curve, f, l, aV1, aV2);
    ShapeFix_Edge       aFix;
    const TopoDS_Vertex aGiven = aCase.vertex == 1 ? aV1 : aCase.vertex == 2 ? aV2 : TopoDS_Vertex();
    ASSERT_TRUE(aFix.FixCurve3dEnds(aCase.reversed ? TopoDS::Edge(anEdge.Reversed()) : anEdge, 1.0e-7, aCase.maxMove,
                                    aGiven));
    EXPECT_TRUE(aFix.Status(ShapeExtend_DONE1));
    EXPECT_FALSE(aFix.Status(ShapeExtend_DONE2));
    Standard_Real            aF = 0.0, aL = 0.0;
    const Handle(Geom_Curve) aBent = BRep_Tool::Curve(anEdge, aF, aL);
    EXPECT_EQ(aF, f);
    EXPECT_EQ(aL, l);
    const gp_Vec aMoveA = aCase.movesA ? aOffA : gp_Vec(), aMoveB = aCase.movesB ? aOffB : gp_Vec();
    double       aMax = 0.0;
    for (int k = 0; k <= 300; ++k)
    {
      const double t = f + (l - f) * k / 300.0, s = (t - f) / (l - f);
      aMax = std::max(aMax, aBent->Value(t).Distance(aCase.curve->Value(t).Translated(aMoveA * (1.0 - s) + aMoveB * s)));
    }
    EXPECT_LT(aMax, 1e-12);
    EXPECT_LT(aBent->Value(f).Distance(aCase.movesA ? BRep_Tool::Pnt(aV1) : aCase.curve->Value(f)), 1e-12);
    EXPECT_LT(aBent->Value(l).Distance(aCase.movesB ? BRep_Tool::Pnt(aV2) : aCase.curve->Value(l)), 1e-12);
  }

  // Both ends beyond the maximal move, or within the precision: nothing.
  for (const double anOff : {0.003, 5.0e-8})
  {
    const Handle(Geom_Curve) aCubic = spaceCubic();
    const TopoDS_Edge anEdge = edgeOfCurve(aCubic, 0.0, 3.0, vertexAt(aCubic->Value(0.0).Translated(gp_Vec(anOff, 0, 0))),
                                           vertexAt(aCubic->Value(3.0).Translated(gp_Vec(0, anOff, 0))));
    ShapeFix_Edge aFix;
    EXPECT_FALSE(aFix.FixCurve3dEnds(anEdge, 1.0e-7, 0.002)) << anOff;
    EXPECT_FALSE(aFix.Status(ShapeExtend_DONE)) << anOff;
    Standard_Real aF = 0.0, aL = 0.0;
    EXPECT_EQ(BRep_Tool::Curve(anEdge, aF, aL), aCubic) << anOff;
  }
}

// A circle of radius 2 over [0.2, 1] on the plane z = 0, its parameter
// curve there the circle of the same parameter, and on the cylinder of
// radius 2 about z the line v = 0 over [0, 0.8] (another range): the
// vertex on the circle at the angle 1.01 (past the end; 0.99, before it)
// or its first vertex at 0.185, and the range moves along the circle to
// that angle, the plane's curve following, the cylinder's not, the circle
// itself kept.  A vertex off the circle (0.005 outside at the end, or at
// 1.01 and 0.005 outside: its foot 0.005 off, not ten times nearer than
// the end's 0.02), a move beyond the maximal one (1.05: 0.1 along the
// chord), and a vertex given at the other end change nothing.
TEST(ShapeFix_Edge, FixCurve3dEndsMovesACircleAlongItselfToAVertexOnIt)
{
  const double R = 2.0;
  const Handle(Geom_Curve) aCircle = new Geom_Circle(gp_Ax2(), R);
  const auto   onCircle = [&](const double a, const double r) { return gp_Pnt(r * std::cos(a), r * std::sin(a), 0.0); };
  const struct
  {
    const char* name;
    gp_Pnt      p1, p2;
    double      maxMove;
    int         vertex; // 0: none given, 1 or 2: that vertex
    double      first, last; // the range after, the same when nothing moves
  } THE_CASES[] = {
    {"past the end", onCircle(0.2, R), onCircle(1.01, R), 0.05, 0, 0.2, 1.01},
    {"before the end", onCircle(0.2, R), onCircle(0.99, R), 0.05, 0, 0.2, 0.99},
    {"before the start", onCircle(0.185, R), onCircle(1.0, R), 0.05, 0, 0.185, 1.0},
    {"past the end, its vertex given", onCircle(0.2, R), onCircle(1.01, R), 0.05, 2, 0.2, 1.01},
    {"off the circle at the end", onCircle(0.2, R), onCircle(1.0, R + 0.005), 0.05, 0, 0.2, 1.0},
    {"off the circle past the end", onCircle(0.2, R), onCircle(1.01, R + 0.005), 0.05, 0, 0.2, 1.0},
    {"beyond the maximal move", onCircle(0.2, R), onCircle(1.05, R), 0.05, 0, 0.2, 1.0},
    {"the other vertex given", onCircle(0.2, R), onCircle(1.01, R), 0.05, 1, 0.2, 1.0},
  };
  for (const auto& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.name);
    const TopoDS_Face aPlane = planeFace();
    TopoDS_Face       aCylinder;
    BRep_Builder      aB;
    aB.MakeFace(aCylinder, new Geom_CylindricalSurface(gp_Ax3(), R), 1.0e-7);
    const TopoDS_Vertex aV1 = vertexAt(aCase.p1), aV2 = vertexAt(aCase.p2);
    const TopoDS_Edge   anEdge = edgeOfCurve(aCircle, 0.2, 1.0, aV1, aV2);
    const Handle(Geom2d_Curve) aPC = new Geom2d_Circle(gp_Ax2d(), R);
    aB.UpdateEdge(anEdge, aPC, aPlane, 1.0e-7);
    aB.Range(anEdge, aPlane, 0.2, 1.0);
    aB.UpdateEdge(anEdge, new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), aCylinder, 1.0e-7);
    aB.Range(anEdge, aCylinder, 0.0, 0.8);

    const bool isMoved = aCase.first != 0.2 || aCase.last != 1.0;
    ShapeFix_Edge       aFix;
    const TopoDS_Vertex aGiven = aCase.vertex == 1 ? aV1 : aCase.vertex == 2 ? aV2 : TopoDS_Vertex();
    EXPECT_EQ(bool(aFix.FixCurve3dEnds(anEdge, 1.0e-7, aCase.maxMove, aGiven)), isMoved);
    EXPECT_EQ(bool(aFix.Status(ShapeExtend_DONE2)), isMoved);
    EXPECT_FALSE(aFix.Status(ShapeExtend_DONE1));
    Standard_Real aF = 0.0, aL = 0.0;
    EXPECT_EQ(BRep_Tool::Curve(anEdge, aF, aL), aCircle);
    EXPECT_NEAR(aF, aCase.first, 1e-12);
    EXPECT_NEAR(aL, aCase.last, 1e-12);
    EXPECT_EQ(BRep_Tool::CurveOnSurface(anEdge, aPlane, aF, aL), aPC);
    EXPECT_NEAR(aF, aCase.first, 1e-12);
    EXPECT_NEAR(aL, aCase.last, 1e-12);
    BRep_Tool::CurveOnSurface(anEdge, aCylinder, aF, aL);
    EXPECT_EQ(aF, 0.0);
    EXPECT_EQ(aL, 0.8);
  }
}
