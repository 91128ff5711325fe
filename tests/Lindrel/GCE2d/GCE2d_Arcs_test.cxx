// Arcs and segments of the 2D makers: basis, trimming parameters and sense.

#include <GCE2d_MakeArcOfCircle.hxx>
#include <GCE2d_MakeArcOfEllipse.hxx>
#include <GCE2d_MakeArcOfHyperbola.hxx>
#include <GCE2d_MakeArcOfParabola.hxx>
#include <GCE2d_MakeSegment.hxx>
#include <Standard_ConstructionError.hxx>
#include <StdFail_NotDone.hxx>
#include <gp_Ax22d.hxx>
#include <gp_Elips2d.hxx>
#include <gp_Hypr2d.hxx>
#include <gp_Parab2d.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Builds arcs and segments from points, tangents, parameters and existing conics, then checks the
// trimmed curve that each maker returns. The tests look at the basis curve, the two trimming
// parameters and the direction of travel, since two arcs of one circle can share both ends.
// Helpers compare points within a tolerance and sample the curve at its middle parameter and its
// start. Inputs with no solution are checked in two ways: some makers keep an error status and
// throw when the value is read, others throw while being constructed.
const gp_Ax22d THE_XY(gp_Pnt2d(0.0, 0.0), gp_Dir2d(1.0, 0.0), gp_Dir2d(0.0, 1.0));

// The comparison is strict, so a tolerance of zero would fail even for identical points. A failure
// is reported at the line inside this helper, and the printed coordinates help to find the call.
void expectNear(const gp_Pnt2d& theP, const double theX, const double theY, const double theTol)
{
  EXPECT_LT(theP.Distance(gp_Pnt2d(theX, theY)), theTol)
      << "(" << theP.X() << ", " << theP.Y() << ") instead of (" << theX << ", " << theY << ")";
}

// This is the middle in parameter, not in length; the two agree on a circle but generally not on
// an ellipse. It tells apart the two arcs that join the same end points.
gp_Pnt2d midPoint(const Handle(Geom2d_TrimmedCurve) & theC)
{
  return theC->Value(0.5 * (theC->FirstParameter() + theC->LastParameter()));
}

// The derivative is not normalised, so callers test its direction or sign and never its length.
gp_Vec2d startTangent(const Handle(Geom2d_TrimmedCurve) & theC)
{
  gp_Pnt2d aP;
  gp_Vec2d aV;
  theC->D1(theC->FirstParameter(), aP, aV);
  return aV;
}
} // namespace

TEST(GCE2d_Arcs, ArcFromPointTangentAndPoint)
{
  // Centre (1, 0), radius 1; the circle is counter-clockwise and V x D decides the sense.
  struct Case
  {
    // Y component of the tangent V; its sign alone picks the upper or the lower half circle.
    double vy;
    bool   sense;
    double midY;
  };
  // With V = (0, 1) and D = (2, 0), V x D = 0*0 - 1*2 = -2, so the arc runs clockwise over (1, 1).
  // With V = (0, -1) the product is +2 and the arc runs counter-clockwise under (1, -1).
  for (const Case& aCase : {Case{1.0, false, 1.0}, Case{-1.0, true, -1.0}})
  {
    const GCE2d_MakeArcOfCircle aM(gp_Pnt2d(0, 0), gp_Vec2d(0, aCase.vy), gp_Pnt2d(2, 0));
    ASSERT_TRUE(aM.IsDone());
    const Handle(Geom2d_TrimmedCurve)& anArc = aM.Value();
    // DownCast gives a null handle when the basis is another type of curve, hence the fatal check
    // before it is used.
    const Handle(Geom2d_Circle) aBasis       = Handle(Geom2d_Circle)::DownCast(anArc->BasisCurve());
    ASSERT_FALSE(aBasis.IsNull());
    expectNear(aBasis->Location(), 1, 0, 1e-15);
    EXPECT_NEAR(aBasis->Radius(), 1.0, 1e-15);
    // Sense false reverses the basis copy held by the trimmed curve.
    EXPECT_EQ(aBasis->IsDirect(), aCase.sense);
    expectNear(anArc->StartPoint(), 0, 0, 1e-15);
    expectNear(anArc->EndPoint(), 2, 0, 1e-15);
    expectNear(midPoint(anArc), 1, aCase.midY, 1e-15);
    const gp_Vec2d aT = startTangent(anArc);
    EXPECT_NEAR(aT.X(), 0.0, 1e-15);
    // The product is positive only if the tangent leaves on V's side; a reversed arc would still
    // pass the X test above.
    EXPECT_GT(aT.Y() * aCase.vy, 0.0);
  }

  // A generic case: tangent to V at P1 in V's sense, through P2.
  const gp_Pnt2d              aP1(1, 2), aP2(4, -1);
  // Here D = (3, -3), so V x D = 3*(-3) - 1*3 = -12 and the arc is clockwise, about the centre
  // (1.75, -0.25).
  const gp_Vec2d              aV(3, 1);
  const GCE2d_MakeArcOfCircle aGen(aP1, aV, aP2);
  ASSERT_TRUE(aGen.IsDone());
  const Handle(Geom2d_TrimmedCurve)& anArc = aGen.Value();
  EXPECT_LT(anArc->StartPoint().Distance(aP1), 1e-12);
  EXPECT_LT(anArc->EndPoint().Distance(aP2), 1e-12);
  const gp_Vec2d aT = startTangent(anArc);
  // The cross product over both lengths is the sine of the angle, which is zero for opposite
  // vectors too. The dot product below rules that case out.
  EXPECT_NEAR(aT.Crossed(aV) / (aT.Magnitude() * aV.Magnitude()), 0.0, 1e-12);
  EXPECT_GT(aT.Dot(aV), 0.0);

  // V along the chord has no centre; a null V or equal points raise.
  for (const gp_Vec2d& aAlong : {gp_Vec2d(1, 0), gp_Vec2d(-3, 0)})
  {
    const GCE2d_MakeArcOfCircle aM(gp_Pnt2d(0, 0), aAlong, gp_Pnt2d(2, 0));
    // The two points differ here, yet this is the code reported when V is parallel to the chord,
    // in either direction.
    EXPECT_EQ(aM.Status(), gce_CoincidentPoints);
    EXPECT_THROW((void)aM.Value(), StdFail_NotDone);
  }
  // No value is read in these two checks: the constructor itself throws, with a different
  // exception type for a null V than for equal points.
  EXPECT_THROW(GCE2d_MakeArcOfCircle(gp_Pnt2d(0, 0), gp_Vec2d(0, 0), gp_Pnt2d(2, 0)), Standard_ConstructionError);
  EXPECT_THROW(GCE2d_MakeArcOfCircle(gp_Pnt2d(1, 1), gp_Vec2d(0, 1), gp_Pnt2d(1, 1)), StdFail_NotDone);
}

TEST(GCE2d_Arcs, ArcThroughThreePoints)
{
  // Both orientations of the triple: from P1 through P2 to P3.
  for (const double aSide : {1.0, -1.0})
  {
    const GCE2d_MakeArcOfCircle aM(gp_Pnt2d(1, 0), gp_Pnt2d(0, aSide), gp_Pnt2d(-1, 0));
    ASSERT_TRUE(aM.IsDone());
    expectNear(aM.Value()->StartPoint(), 1, 0, 1e-15);
    expectNear(aM.Value()->EndPoint(), -1, 0, 1e-15);
    // Both triples share their end points, so only the middle shows that the arc passes through P2
    // rather than round the other side.
    expectNear(midPoint(aM.Value()), 0, aSide, 1e-15);
  }

  // A scalene triple whose P1 is not at angle 0 of any natural frame.
  const gp_Pnt2d              aP1(-1.0, 3.0), aP2(2.0, 2.5), aP3(1.5, -2.0);
  const GCE2d_MakeArcOfCircle aGen(aP1, aP2, aP3);
  ASSERT_TRUE(aGen.IsDone());
  const Handle(Geom2d_TrimmedCurve)& anArc = aGen.Value();
  EXPECT_LT(anArc->StartPoint().Distance(aP1), 1e-12);
  EXPECT_LT(anArc->EndPoint().Distance(aP3), 1e-12);
  const gp_Circ2d aCirc = Handle(Geom2d_Circle)::DownCast(anArc->BasisCurve())->Circ2d();
  // The parameter must be computed on the arc's own basis circle, because another frame or
  // orientation would give P2 a different angle.
  double          aU2   = ElCLib::Parameter(aCirc, aP2);
  // ElCLib returns an angle within one turn from 0, while the arc's range may run past 2 pi. For a
  // range of 5 to 8, an angle of 1 becomes about 7.28 and can then be compared with the bounds.
  if (aU2 < anArc->FirstParameter())
    aU2 += 2.0 * M_PI;
  EXPECT_LT(aU2, anArc->LastParameter());
  EXPECT_LT(anArc->Value(aU2).Distance(aP2), 1e-12);

  const GCE2d_MakeArcOfCircle anAligned(gp_Pnt2d(0, 0), gp_Pnt2d(1, 0), gp_Pnt2d(2, 0));
  // Aligned points give another status than a tangent along the chord does, although neither case
  // has a centre.
  EXPECT_EQ(anAligned.Status(), gce_CenterNotFound);
  EXPECT_THROW((void)anAligned.Value(), StdFail_NotDone);
}

TEST(GCE2d_Arcs, ArcsOfGivenConics)
{
  const gp_Circ2d             aCirc(THE_XY, 2.0);
  const GCE2d_MakeArcOfCircle aQuarter(aCirc, 0.0, M_PI / 2.0, true);
  ASSERT_TRUE(aQuarter.IsDone());
  expectNear(aQuarter.Value()->EndPoint(), 0, 2, 1e-15);
  // With sense false the arc goes clockwise from angle 0 to pi/2, a sweep of 3 pi/2. Its middle is
  // at -3 pi/4, which on radius 2 is (-sqrt 2, -sqrt 2).
  const GCE2d_MakeArcOfCircle aRest(aCirc, 0.0, M_PI / 2.0, false);
  expectNear(aRest.Value()->StartPoint(), 2, 0, 1e-15);
  expectNear(midPoint(aRest.Value()), -std::sqrt(2.0), -std::sqrt(2.0), 1e-15);
  // The point need not lie on the circle: (0, 5) counts only through its angle pi/2, and (-7, 0)
  // below ends the arc at (-2, 0).
  const GCE2d_MakeArcOfCircle aByPoint(aCirc, gp_Pnt2d(0, 5), M_PI, true);
  EXPECT_NEAR(aByPoint.Value()->FirstParameter(), M_PI / 2.0, 1e-15);
  const GCE2d_MakeArcOfCircle aByPoints(aCirc, gp_Pnt2d(0, 5), gp_Pnt2d(-7, 0), true);
  expectNear(aByPoints.Value()->EndPoint(), -2, 0, 1e-15);

  // Ellipse a = 3, b = 2: P(u) = (3 cos u, 2 sin u).
  const gp_Elips2d             anE(THE_XY, 3.0, 2.0);
  // The points have parameters pi/2 and pi. Sense false goes down from pi/2 through 3 pi/2 of
  // sweep, so the middle is at pi/2 - 3 pi/4 = -pi/4.
  const GCE2d_MakeArcOfEllipse anArcE(anE, gp_Pnt2d(0, 2), gp_Pnt2d(-3, 0), false);
  ASSERT_TRUE(anArcE.IsDone());
  EXPECT_EQ(anArcE.Value()->BasisCurve()->DynamicType(), STANDARD_TYPE(Geom2d_Ellipse));
  expectNear(anArcE.Value()->StartPoint(), 0, 2, 1e-14);
  expectNear(midPoint(anArcE.Value()), 3.0 * std::cos(-M_PI / 4.0), 2.0 * std::sin(-M_PI / 4.0), 1e-14);
  expectNear(GCE2d_MakeArcOfEllipse(anE, 0.0, 1.0, true).Value()->EndPoint(), 3.0 * std::cos(1.0), 2.0 * std::sin(1.0),
             1e-14);
  EXPECT_NEAR(GCE2d_MakeArcOfEllipse(anE, gp_Pnt2d(-3, 0), 4.0, true).Value()->FirstParameter(), M_PI, 1e-14);

  // Hyperbola a = 2, b = 1: P(u) = (2 cosh u, sinh u).
  const gp_Hypr2d                aH(THE_XY, 2.0, 1.0);
  const GCE2d_MakeArcOfHyperbola anArcH(aH, -1.0, 2.0, true);
  ASSERT_TRUE(anArcH.IsDone());
  EXPECT_EQ(anArcH.Value()->BasisCurve()->DynamicType(), STANDARD_TYPE(Geom2d_Hyperbola));
  expectNear(anArcH.Value()->EndPoint(), 2.0 * std::cosh(2.0), std::sinh(2.0), 1e-13);
  EXPECT_NEAR(GCE2d_MakeArcOfHyperbola(aH, gp_Pnt2d(2, 0), 1.0, true).Value()->FirstParameter(), 0.0, 1e-15);
  // The second point is made from u = 1.5, so the maker has to invert P(u) to recover that bound.
  EXPECT_NEAR(GCE2d_MakeArcOfHyperbola(aH, gp_Pnt2d(2, 0), gp_Pnt2d(2.0 * std::cosh(1.5), std::sinh(1.5)), true)
                  .Value()
                  ->LastParameter(),
              1.5, 1e-14);

  // Parabola of focal 1: P(u) = (u^2 / 4, u).
  const gp_Parab2d              aPa(THE_XY, 1.0);
  // The points have parameters 2 and -4. A parabola is not periodic, so sense false is what lets
  // the arc run from the larger parameter to the smaller and still start at (1, 2).
  const GCE2d_MakeArcOfParabola anArcP(aPa, gp_Pnt2d(1, 2), gp_Pnt2d(4, -4), false);
  ASSERT_TRUE(anArcP.IsDone());
  EXPECT_EQ(anArcP.Value()->BasisCurve()->DynamicType(), STANDARD_TYPE(Geom2d_Parabola));
  expectNear(anArcP.Value()->StartPoint(), 1, 2, 1e-13);
  expectNear(anArcP.Value()->EndPoint(), 4, -4, 1e-13);
  expectNear(GCE2d_MakeArcOfParabola(aPa, -2.0, 6.0, true).Value()->EndPoint(), 9, 6, 1e-13);
  // The point (-5, 0) is off the parabola; its ordinate 0 gives the parameter 0.
  EXPECT_NEAR(GCE2d_MakeArcOfParabola(aPa, gp_Pnt2d(-5, 0), 3.0, true).Value()->FirstParameter(), 0.0, 1e-15);
}

TEST(GCE2d_Arcs, Segments)
{
  const GCE2d_MakeSegment aSeg(gp_Pnt2d(0, 0), gp_Pnt2d(3, 4));
  ASSERT_TRUE(aSeg.IsDone());
  EXPECT_EQ(aSeg.Value()->BasisCurve()->DynamicType(), STANDARD_TYPE(Geom2d_Line));
  // The line's direction is a unit vector, so parameters are lengths from P1: the range is 0 to 5
  // for the offset (3, 4).
  EXPECT_EQ(aSeg.Value()->FirstParameter(), 0.0);
  EXPECT_EQ(aSeg.Value()->LastParameter(), 5.0);
  expectNear(aSeg.Value()->EndPoint(), 3, 4, 1e-15);

  // Equal points are reported, not raised.
  const GCE2d_MakeSegment aSame(gp_Pnt2d(1, 1), gp_Pnt2d(1, 1));
  EXPECT_EQ(aSame.Status(), gce_CoincidentPoints);
  EXPECT_THROW((void)aSame.Value(), StdFail_NotDone);

  // Point, direction, point: up to the projection of P2; behind P1 stays negative.
  const GCE2d_MakeSegment anAbove(gp_Pnt2d(0, 0), gp_Dir2d(1, 0), gp_Pnt2d(0, 5));
  EXPECT_EQ(anAbove.Status(), gce_CoincidentPoints);
  // P2 projects to (-2, 0), so the range is -2 to 0 and the segment ends at P1 instead of starting
  // there.
  const GCE2d_MakeSegment aBehind(gp_Pnt2d(0, 0), gp_Dir2d(1, 0), gp_Pnt2d(-2, 5));
  ASSERT_TRUE(aBehind.IsDone());
  EXPECT_EQ(aBehind.Value()->FirstParameter(), -2.0);
  EXPECT_EQ(aBehind.Value()->LastParameter(), 0.0);
  const GCE2d_MakeSegment anAhead(gp_Pnt2d(1, 1), gp_Dir2d(0, 1), gp_Pnt2d(7, 4));
  expectNear(anAhead.Value()->EndPoint(), 1, 4, 1e-15);

  const gp_Lin2d          aLine(gp_Pnt2d(1, 0), gp_Dir2d(1, 0));
  // Parameters count from the line's location (1, 0), so -1 and 2 give x = 0 and x = 3.
  const GCE2d_MakeSegment aParams(aLine, -1.0, 2.0);
  expectNear(aParams.Value()->StartPoint(), 0, 0, 1e-15);
  expectNear(aParams.Value()->EndPoint(), 3, 0, 1e-15);
  // Points off the line are projected: x = 2 and x = 6 become 1 and 5 once the location's x = 1 is
  // taken away.
  const GCE2d_MakeSegment aPoints(aLine, gp_Pnt2d(2, 5), gp_Pnt2d(6, -3));
  EXPECT_NEAR(aPoints.Value()->FirstParameter(), 1.0, 1e-15);
  EXPECT_NEAR(aPoints.Value()->LastParameter(), 5.0, 1e-15);
  const GCE2d_MakeSegment aPointParam(aLine, gp_Pnt2d(4, 1), 7.0);
  EXPECT_NEAR(aPointParam.Value()->FirstParameter(), 3.0, 1e-15);
}
