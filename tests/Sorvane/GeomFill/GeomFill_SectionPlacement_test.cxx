#include <GeomFill_SectionPlacement.hxx>

#include <BSplCLib.hxx>
#include <GeomAdaptor_HCurve.hxx>
#include <GeomConvert.hxx>
#include <GeomFill_Pipe.hxx>
#include <Geom_BSplineCurve.hxx>
#include <TColGeom_SequenceOfCurve.hxx>
#include <GeomFill_CurveAndTrihedron.hxx>
#include <GeomFill_Fixed.hxx>
#include <Geom_CartesianPoint.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_Failure.hxx>
#include <gp_Ax2.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// The fixed frame (X, Y, Z) carried along the Z axis on [0, 10].
Handle(GeomFill_LocationLaw) alongZ()
{
  Handle(GeomFill_CurveAndTrihedron) L =
      new GeomFill_CurveAndTrihedron(new GeomFill_Fixed(gp_Vec(0, 0, 1), gp_Vec(1, 0, 0)));
  L->SetCurve(new GeomAdaptor_HCurve(
      new Geom_TrimmedCurve(new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 0., 10.)));
  return L;
}

Handle(Geom_Curve) circle(const gp_Pnt& C, const gp_Dir& N, double R)
{
  return new Geom_Circle(gp_Ax2(C, N), R);
}

} // namespace

// A point is placed at the nearest path point, end points included.
TEST(GeomFill_SectionPlacement, PointSectionTakesTheNearestPathPoint)
{
  struct Case
  {
    gp_Pnt P;
    double param, dist;
  } cases[] = {{gp_Pnt(3, 4, 6), 6., 5.}, {gp_Pnt(0, 1, 12), 10., std::sqrt(5.)}, {gp_Pnt(2, 0, -3), 0., std::sqrt(13.)}};
  for (const Case& c : cases)
  {
    GeomFill_SectionPlacement aPlace(alongZ(), new Geom_CartesianPoint(c.P));
    aPlace.Perform(1e-7);
    EXPECT_TRUE(aPlace.IsDone());
    EXPECT_NEAR(aPlace.ParameterOnPath(), c.param, 1e-9);
    EXPECT_NEAR(aPlace.Distance(), c.dist, 1e-9);
    EXPECT_NEAR(aPlace.Angle(), M_PI / 2., 1e-15);
    EXPECT_TRUE(aPlace.Section(false).IsNull());
  }
}

// A circle is planar by its kind: the path parameter is where the path
// crosses its plane, the distance and angle those of the path's first point.
TEST(GeomFill_SectionPlacement, PlanarSectionIsPlacedWhereThePathCrossesItsPlane)
{
  GeomFill_SectionPlacement aPlace(alongZ(), circle(gp_Pnt(0, 0, 4), gp_Dir(0, 0, 1), 1.));
  aPlace.Perform(1e-7);
  EXPECT_NEAR(aPlace.ParameterOnPath(), 4., 1e-9);
  EXPECT_NEAR(aPlace.Distance(), std::sqrt(17.), 1e-9);
  EXPECT_NEAR(aPlace.Angle(), M_PI / 2., 1e-12);

  // Its normal at 30 degrees to the path: the crossing angle is 60 degrees,
  // the crossing still at the centre's height on the axis.
  const gp_Dir aTilted(std::sin(M_PI / 6.), 0., std::cos(M_PI / 6.));
  GeomFill_SectionPlacement aTilt(alongZ(), circle(gp_Pnt(0, 0, 7), aTilted, 1.));
  aTilt.Perform(1e-7);
  EXPECT_NEAR(aTilt.ParameterOnPath(), 7., 1e-9);
  EXPECT_NEAR(aTilt.Angle(), M_PI / 3., 1e-12);

  // A plane parallel to the path: the path end nearer to the barycentre.
  GeomFill_SectionPlacement aAside(alongZ(), circle(gp_Pnt(20, 0, 8), gp_Dir(1, 0, 0), 1.));
  aAside.Perform(1e-7);
  EXPECT_NEAR(aAside.ParameterOnPath(), 10., 1e-12);
  EXPECT_NEAR(aAside.Angle(), 0., 1e-12);
  // Measured again from that end: 20 across, the circle 1 from its nearest point.
  EXPECT_NEAR(aAside.Distance(), std::sqrt(401.), 1e-7);
}

// A straight segment is not planar: through the path's start it is placed
// there without any further search, and it cannot be turned.
TEST(GeomFill_SectionPlacement, NonPlanarSections)
{
  Handle(Geom_Curve) aSegment =
      new Geom_TrimmedCurve(new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), -1., 1.);
  GeomFill_SectionPlacement aPlace(alongZ(), aSegment);
  aPlace.Perform(1e-7);
  EXPECT_NEAR(aPlace.ParameterOnPath(), 0., 1e-15);
  EXPECT_NEAR(aPlace.Distance(), 0., 1e-12);
  EXPECT_NEAR(aPlace.ParameterOnSection(), 0., 1e-9);
  EXPECT_NEAR(aPlace.Angle(), M_PI / 2., 1e-12); // the segment's tangent against the path's
  EXPECT_THROW(aPlace.ModifiedSection(false), Standard_Failure);
  EXPECT_FALSE(aPlace.Section(false).IsNull());

  // A segment across the path's middle, away from it: neither end of the
  // path comes nearer than the closest approach of the two lines.
  Handle(Geom_Curve) anAcross =
      new Geom_TrimmedCurve(new Geom_Line(gp_Pnt(3, -1, 5), gp_Dir(0, 1, 0)), 0., 2.);
  GeomFill_SectionPlacement anAway(alongZ(), anAcross);
  anAway.Perform(1e-7);
  EXPECT_NEAR(anAway.ParameterOnPath(), 5., 1e-7);
  EXPECT_NEAR(anAway.ParameterOnSection(), 1., 1e-7);
  EXPECT_NEAR(anAway.Distance(), 3., 1e-9);
  EXPECT_NEAR(anAway.Angle(), M_PI / 2., 1e-12);
}

// The transformation expresses the section in the law's frame at the
// placement: without translation the section keeps its place relative to
// the path point, with it the placement point goes to the frame's origin,
// and the correction turns the plane normal to the frame's axis.
TEST(GeomFill_SectionPlacement, TransformationIntoTheLawFrame)
{
  const gp_Dir aTilted(std::sin(M_PI / 6.), 0., std::cos(M_PI / 6.));
  GeomFill_SectionPlacement aPlace(alongZ(), circle(gp_Pnt(0, 0, 4), aTilted, 2.));
  aPlace.Perform(4., 1e-7);
  EXPECT_NEAR(aPlace.ParameterOnPath(), 4., 0.);

  Handle(Geom_Curve) aLocal = aPlace.Section(false);
  for (double u = 0.; u < 6.; u += 0.5)
  {
    const gp_Pnt P = circle(gp_Pnt(0, 0, 4), aTilted, 2.)->Value(u);
    EXPECT_NEAR(aLocal->Value(u).Distance(gp_Pnt(P.X(), P.Y(), P.Z() - 4.)), 0., 1e-12);
  }

  EXPECT_NEAR(aPlace.Section(true)->Value(aPlace.ParameterOnSection()).Distance(gp_Pnt(0, 0, 0)), 0., 1e-12);

  // Corrected: every point at the same height, the radius kept.
  Handle(Geom_Curve) aTurned = aPlace.ModifiedSection(false);
  const double       z0      = aTurned->Value(0.).Z();
  for (double u = 0.; u < 6.; u += 0.5)
  {
    EXPECT_NEAR(aTurned->Value(u).Z(), z0, 1e-12);
    EXPECT_NEAR(std::hypot(aTurned->Value(u).X(), aTurned->Value(u).Y()), 2., 1e-12);
  }

  // A plane already normal to the frame's axis: the correction changes nothing.
  GeomFill_SectionPlacement aFlat(alongZ(), circle(gp_Pnt(0, 0, 4), gp_Dir(0, 0, 1), 2.));
  aFlat.Perform(1e-7);
  const gp_Trsf T0 = aFlat.Transformation(false, false), T1 = aFlat.Transformation(false, true);
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 4; ++c)
      EXPECT_NEAR(T0.Value(r, c), T1.Value(r, c), 1e-15);
}

namespace
{
// A circle of radius 1 around the Z axis in the plane z = theZ, converted
// to a periodic B-spline whose knots are mapped onto [0, 0.5].
Handle(Geom_BSplineCurve) periodicCircle(const double theZ)
{
  Handle(Geom_BSplineCurve) aConv = GeomConvert::CurveToBSplineCurve(circle(gp_Pnt(0, 0, theZ), gp_Dir(0, 0, 1), 1.));
  TColgp_Array1OfPnt        aPoles(1, aConv->NbPoles());
  TColStd_Array1OfReal      aWeights(1, aConv->NbPoles()), aKnots(1, aConv->NbKnots());
  TColStd_Array1OfInteger   aMults(1, aConv->NbKnots());
  aConv->Poles(aPoles);
  aConv->Weights(aWeights);
  aConv->Knots(aKnots);
  aConv->Multiplicities(aMults);
  BSplCLib::Reparametrize(0., 0.5, aKnots);
  return new Geom_BSplineCurve(aPoles, aWeights, aKnots, aMults, aConv->Degree(), aConv->IsPeriodic());
}
} // namespace

// A periodic B-spline section is sampled over its whole period: it is found
// planar, with the normal of its plane, and placed where the path crosses
// that plane; a pipe through two of them sweeps the unit cylinder.
TEST(GeomFill_SectionPlacement, PeriodicBSplineSectionOverItsWholePeriod)
{
  Handle(Geom_BSplineCurve) aSection = periodicCircle(6.);
  ASSERT_TRUE(aSection->IsPeriodic());
  ASSERT_EQ(aSection->LastParameter(), 0.5);

  GeomFill_SectionPlacement aPlace(alongZ(), aSection);
  aPlace.Perform(1e-7);
  ASSERT_TRUE(aPlace.IsDone());
  EXPECT_NEAR(aPlace.ParameterOnPath(), 6., 1e-7);
  EXPECT_NEAR(aPlace.Angle(), M_PI / 2., 1e-7);
  // The turned section keeps its plane: already normal to the path.
  Handle(Geom_Curve) aTurned = aPlace.ModifiedSection(false);
  for (double u = 0.; u < 0.5; u += 0.05)
    EXPECT_NEAR(aTurned->Value(u).Z(), aPlace.Section(false)->Value(u).Z(), 1e-9);

  TColGeom_SequenceOfCurve aSections;
  aSections.Append(periodicCircle(2.));
  aSections.Append(aSection);
  Handle(Geom_Curve) aPath = new Geom_TrimmedCurve(new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 0., 10.);
  GeomFill_Pipe      aPipe(aPath, aSections);
  aPipe.Perform();
  ASSERT_FALSE(aPipe.Surface().IsNull());
  Standard_Real u1, u2, v1, v2;
  aPipe.Surface()->Bounds(u1, u2, v1, v2);
  for (const double su : {0.1, 0.4, 0.7})
    for (const double sv : {0.2, 0.5, 0.9})
    {
      const gp_Pnt P = aPipe.Surface()->Value(u1 + su * (u2 - u1), v1 + sv * (v2 - v1));
      EXPECT_NEAR(std::hypot(P.X(), P.Y()), 1., 1e-4);
    }
}
