// Arcs and segments of the 3D makers: basis, trimming parameters and sense.

#include <GC_MakeArcOfCircle.hxx>
#include <GC_MakeArcOfEllipse.hxx>
#include <GC_MakeArcOfHyperbola.hxx>
#include <GC_MakeArcOfParabola.hxx>
#include <GC_MakeSegment.hxx>
#include <Standard_ConstructionError.hxx>
#include <StdFail_NotDone.hxx>
#include <gp_Ax2.hxx>
#include <gp_Elips.hxx>
#include <gp_Hypr.hxx>
#include <gp_Parab.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Builds arcs of circles, ellipses, hyperbolas and parabolas, and segments of lines, then compares
// the trimmed curves with points and parameters worked out by hand. The tests read the basis
// curve, the parameter range and the ends, and often the middle point too, because two arcs can
// share both ends and still run opposite ways round. Refused input shows up either as a status
// code, with Value() raising afterwards, or as an exception out of the constructor. The helpers
// hold no state, and each test makes its own curves on top of the shared XOY axes.
const gp_Ax2 THE_XOY(gp_Pnt(0.0, 0.0, 0.0), gp_Dir(0.0, 0.0, 1.0), gp_Dir(1.0, 0.0, 0.0));

// Compares by distance in space, so one tolerance covers the three coordinates together; the bound
// is strict, and a tolerance of 0 would fail even for equal points.
void expectNear(const gp_Pnt& theP, const gp_Pnt& theExpected, const double theTol)
{
  EXPECT_LT(theP.Distance(theExpected), theTol)
      << "(" << theP.X() << ", " << theP.Y() << ", " << theP.Z() << ") instead of (" << theExpected.X() << ", "
      << theExpected.Y() << ", " << theExpected.Z() << ")";
}

// The trimmed curve at the middle of its range.
gp_Pnt midPoint(const Handle(Geom_TrimmedCurve) & theC)
{
  return theC->Value(0.5 * (theC->FirstParameter() + theC->LastParameter()));
}

// The derivative at the first parameter points the way the arc is travelled, so its sign tells the
// sense; its length is not normalised.
gp_Vec startTangent(const Handle(Geom_TrimmedCurve) & theC)
{
  gp_Pnt aP;
  gp_Vec aV;
  theC->D1(theC->FirstParameter(), aP, aV);
  return aV;
}
} // namespace

TEST(GC_Arcs, ArcsOfGivenCircle)
{
  // The centre is off the origin, so a point at parameter u is (1 + 2 cos u, 1 + 2 sin u, 0): u =
  // 0 gives (3, 1, 0) and u = pi/2 gives (1, 3, 0).
  const gp_Circ aCirc(gp_Ax2(gp_Pnt(1.0, 1.0, 0.0), gp_Dir(0.0, 0.0, 1.0), gp_Dir(1.0, 0.0, 0.0)), 2.0);

  const GC_MakeArcOfCircle aQuarter(aCirc, 0.0, M_PI / 2.0, Standard_True);
  ASSERT_TRUE(aQuarter.IsDone());
  const Handle(Geom_TrimmedCurve)& anArc = aQuarter.Value();
  EXPECT_EQ(anArc->BasisCurve()->DynamicType(), STANDARD_TYPE(Geom_Circle));
  expectNear(anArc->StartPoint(), gp_Pnt(3.0, 1.0, 0.0), 1e-14);
  expectNear(anArc->EndPoint(), gp_Pnt(1.0, 3.0, 0.0), 1e-14);
  // Half way is u = pi/4, where 2 cos u = 2 sin u = sqrt(2).
  expectNear(midPoint(anArc), gp_Pnt(1.0 + std::sqrt(2.0), 1.0 + std::sqrt(2.0), 0.0), 1e-14);

  // Sense false: same ends, the other three quarters.
  const GC_MakeArcOfCircle aRest(aCirc, 0.0, M_PI / 2.0, Standard_False);
  expectNear(aRest.Value()->StartPoint(), gp_Pnt(3.0, 1.0, 0.0), 1e-14);
  expectNear(aRest.Value()->EndPoint(), gp_Pnt(1.0, 3.0, 0.0), 1e-14);
  // The length of the range is compared, not its two ends, so the check does not depend on where
  // the parameters start.
  EXPECT_NEAR(aRest.Value()->LastParameter() - aRest.Value()->FirstParameter(), 1.5 * M_PI, 1e-14);
  // Going clockwise from 0 through 3 pi/2, half way is -3 pi/4, diagonally opposite the middle of
  // the quarter arc. This is what tells the two arcs apart.
  expectNear(midPoint(aRest.Value()), gp_Pnt(1.0 - std::sqrt(2.0), 1.0 - std::sqrt(2.0), 0.0), 1e-14);

  // Points are taken by their projection: (1, 9, 4) projects at pi/2, (-5, 1, 0) at pi.
  const GC_MakeArcOfCircle aByPoint(aCirc, gp_Pnt(1.0, 9.0, 4.0), M_PI, Standard_True);
  EXPECT_NEAR(aByPoint.Value()->FirstParameter(), M_PI / 2.0, 1e-14);
  EXPECT_NEAR(aByPoint.Value()->LastParameter(), M_PI, 1e-14);
  const GC_MakeArcOfCircle aByPoints(aCirc, gp_Pnt(1.0, 9.0, 4.0), gp_Pnt(-5.0, 1.0, 0.0), Standard_True);
  EXPECT_NEAR(aByPoints.Value()->FirstParameter(), M_PI / 2.0, 1e-14);
  EXPECT_NEAR(aByPoints.Value()->LastParameter(), M_PI, 1e-14);
  // The end lies on the circle, at distance 2 from the centre, and not at the given point, which
  // is 6 away.
  expectNear(aByPoints.Value()->EndPoint(), gp_Pnt(-1.0, 1.0, 0.0), 1e-14);
}

TEST(GC_Arcs, ArcThroughThreePoints)
{
  const GC_MakeArcOfCircle aHalf(gp_Pnt(1.0, 0.0, 0.0), gp_Pnt(0.0, 1.0, 0.0), gp_Pnt(-1.0, 0.0, 0.0));
  ASSERT_TRUE(aHalf.IsDone());
  // P1 is the origin of the parameters, hence the exact comparison with 0; the last parameter is
  // computed and gets a tolerance.
  EXPECT_EQ(aHalf.Value()->FirstParameter(), 0.0);
  EXPECT_NEAR(aHalf.Value()->LastParameter(), M_PI, 1e-12);
  expectNear(midPoint(aHalf.Value()), gp_Pnt(0.0, 1.0, 0.0), 1e-12);

  // A tilted triangle: the arc starts at P1, ends at P3 and passes through P2.
  const gp_Pnt             aP1(2.0, 0.0, 1.0), aP2(0.5, 1.5, -1.0), aP3(-1.0, -0.5, 0.0);
  const GC_MakeArcOfCircle aGen(aP1, aP2, aP3);
  ASSERT_TRUE(aGen.IsDone());
  const Handle(Geom_TrimmedCurve)& anArc = aGen.Value();
  expectNear(anArc->StartPoint(), aP1, 1e-12);
  expectNear(anArc->EndPoint(), aP3, 1e-12);
  const gp_Circ aCirc = Handle(Geom_Circle)::DownCast(anArc->BasisCurve())->Circ();
  // Parameter() projects, so it returns a value for a point off the circle as well. The two
  // comparisons place P2 inside the range, which rules out the complementary arc, and evaluating
  // the circle again at aU2 shows that P2 really lies on it.
  const double  aU2   = ElCLib::Parameter(aCirc, aP2);
  EXPECT_GT(aU2, anArc->FirstParameter());
  EXPECT_LT(aU2, anArc->LastParameter());
  expectNear(ElCLib::Value(aU2, aCirc), aP2, 1e-12);

  // Failures are those of the circle through three points.
  const GC_MakeArcOfCircle anAligned(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(2, 0, 0));
  EXPECT_EQ(anAligned.Status(), gce_AlignedPoints);
  EXPECT_THROW((void)anAligned.Value(), StdFail_NotDone);
  // Two equal points are also aligned with the third, yet the coincidence is what gets reported.
  EXPECT_EQ(GC_MakeArcOfCircle(gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0)).Status(), gce_CoincidentPoints);
}

TEST(GC_Arcs, ArcFromPointTangentAndPoint)
{
  // Leaving the origin along +Y towards (2, 0, 0): the upper half circle about (1, 0, 0).
  const GC_MakeArcOfCircle anUp(gp_Pnt(0, 0, 0), gp_Vec(0, 1, 0), gp_Pnt(2, 0, 0));
  ASSERT_TRUE(anUp.IsDone());
  const Handle(Geom_Circle) aBasis = Handle(Geom_Circle)::DownCast(anUp.Value()->BasisCurve());
  ASSERT_FALSE(aBasis.IsNull());
  expectNear(aBasis->Location(), gp_Pnt(1, 0, 0), 1e-15);
  EXPECT_NEAR(aBasis->Radius(), 1.0, 1e-15);
  // The arc runs clockwise seen from +Z, so the normal is -Z. With the X axis pointing from the
  // centre to P1, P1 sits at parameter 0 and the tangent there is Z x X = (0, 0, -1) x (-1, 0, 0)
  // = (0, 1, 0), the given vector.
  EXPECT_LT(aBasis->Axis().Direction().XYZ().Subtracted(gp_XYZ(0, 0, -1)).Modulus(), 1e-15);
  EXPECT_LT(aBasis->XAxis().Direction().XYZ().Subtracted(gp_XYZ(-1, 0, 0)).Modulus(), 1e-15);
  EXPECT_NEAR(anUp.Value()->FirstParameter(), 0.0, 1e-15);
  EXPECT_NEAR(anUp.Value()->LastParameter(), M_PI, 1e-15);
  expectNear(midPoint(anUp.Value()), gp_Pnt(1, 1, 0), 1e-15);

  // Reversing the tangent keeps both ends and the circle's centre but picks the lower half.
  const GC_MakeArcOfCircle aDown(gp_Pnt(0, 0, 0), gp_Vec(0, -1, 0), gp_Pnt(2, 0, 0));
  expectNear(midPoint(aDown.Value()), gp_Pnt(1, -1, 0), 1e-15);

  // A skew case: the circle is tangent to V at P1, in V's sense, and reaches P2.
  const gp_Pnt             aP1(1.0, -1.0, 2.0), aP2(3.0, 2.0, -1.0);
  const gp_Vec             aV(0.5, 2.0, 1.0);
  const GC_MakeArcOfCircle aSkew(aP1, aV, aP2);
  ASSERT_TRUE(aSkew.IsDone());
  const Handle(Geom_TrimmedCurve)& anArc = aSkew.Value();
  expectNear(anArc->StartPoint(), aP1, 1e-12);
  expectNear(anArc->EndPoint(), aP2, 1e-12);
  const gp_Vec aT = startTangent(anArc);
  // The cross product divided by both lengths is the sine of the angle, so the tolerance does not
  // depend on the size of either vector. It vanishes for opposite vectors too, which is why the
  // dot product must also be positive.
  EXPECT_LT(aT.Crossed(aV).Magnitude() / (aT.Magnitude() * aV.Magnitude()), 1e-12);
  EXPECT_GT(aT.Dot(aV), 0.0);
  const gp_Circ aCirc = Handle(Geom_Circle)::DownCast(anArc->BasisCurve())->Circ();
  EXPECT_NEAR(aCirc.Location().Distance(aP1), aCirc.Location().Distance(aP2), 1e-12);
  // The radius to P1 is perpendicular to the tangent; together with equal distances to P1 and P2
  // this fixes the centre within the plane of the arc.
  EXPECT_NEAR(gp_Vec(aP1, aCirc.Location()).Dot(aV), 0.0, 1e-12);

  // Errors: along the chord and null tangents raise, equal points report the line's code.
  EXPECT_THROW(GC_MakeArcOfCircle(gp_Pnt(0, 0, 0), gp_Vec(1, 0, 0), gp_Pnt(2, 0, 0)), Standard_ConstructionError);
  EXPECT_THROW(GC_MakeArcOfCircle(gp_Pnt(0, 0, 0), gp_Vec(0, 0, 0), gp_Pnt(2, 0, 0)), Standard_ConstructionError);
  // Equal points give the same code with a usable tangent and with a null one, whereas a null
  // tangent between distinct points raises. The points are therefore tested before the tangent.
  for (const gp_Vec& aAnyV : {gp_Vec(0, 1, 0), gp_Vec(0, 0, 0)})
  {
    const GC_MakeArcOfCircle aSame(gp_Pnt(1, 1, 1), aAnyV, gp_Pnt(1, 1, 1));
    EXPECT_EQ(aSame.Status(), gce_CoincidentPoints);
    EXPECT_THROW((void)aSame.Value(), StdFail_NotDone);
  }
}

TEST(GC_Arcs, ArcsOfConics)
{
  // Ellipse a = 3, b = 2 about the origin: P(u) = (3 cos u, 2 sin u, 0).
  const gp_Elips            anE(THE_XOY, 3.0, 2.0);
  const GC_MakeArcOfEllipse anArcE(anE, 0.0, M_PI / 2.0, Standard_True);
  ASSERT_TRUE(anArcE.IsDone());
  EXPECT_EQ(anArcE.Value()->BasisCurve()->DynamicType(), STANDARD_TYPE(Geom_Ellipse));
  expectNear(anArcE.Value()->StartPoint(), gp_Pnt(3, 0, 0), 1e-14);
  expectNear(anArcE.Value()->EndPoint(), gp_Pnt(0, 2, 0), 1e-14);
  // (0, 2, 0) is at pi/2 and (-3, 0, 0) at pi. Sense false leaves pi/2 downwards, so it covers 3
  // pi/2 instead of the short pi/2.
  const GC_MakeArcOfEllipse anArcE2(anE, gp_Pnt(0, 2, 0), gp_Pnt(-3, 0, 0), Standard_False);
  expectNear(anArcE2.Value()->StartPoint(), gp_Pnt(0, 2, 0), 1e-14);
  expectNear(anArcE2.Value()->EndPoint(), gp_Pnt(-3, 0, 0), 1e-14);
  // The long way round, clockwise from pi/2 down to -pi: half way is at -pi/4.
  expectNear(midPoint(anArcE2.Value()), gp_Pnt(3.0 * std::cos(-M_PI / 4.0), 2.0 * std::sin(-M_PI / 4.0), 0.0), 1e-14);
  const GC_MakeArcOfEllipse anArcE3(anE, gp_Pnt(0, 2, 0), M_PI, Standard_True);
  // This overload mixes a point and a parameter; the point must first be turned into pi/2.
  EXPECT_NEAR(anArcE3.Value()->FirstParameter(), M_PI / 2.0, 1e-14);

  // Hyperbola a = 2, b = 1: P(u) = (2 cosh u, sinh u, 0).
  const gp_Hypr               aH(THE_XOY, 2.0, 1.0);
  // An open curve has no second way round: the range from -1 to 2 crosses the vertex at u = 0 and
  // starts below the X axis, as sinh(-1) is negative.
  const GC_MakeArcOfHyperbola anArcH(aH, -1.0, 2.0, Standard_True);
  ASSERT_TRUE(anArcH.IsDone());
  EXPECT_EQ(anArcH.Value()->BasisCurve()->DynamicType(), STANDARD_TYPE(Geom_Hyperbola));
  expectNear(anArcH.Value()->StartPoint(), gp_Pnt(2.0 * std::cosh(-1.0), std::sinh(-1.0), 0.0), 1e-13);
  expectNear(anArcH.Value()->EndPoint(), gp_Pnt(2.0 * std::cosh(2.0), std::sinh(2.0), 0.0), 1e-13);
  // The point is built from u = 0.5, so recovering 0.5 checks the projection against a known
  // answer.
  const GC_MakeArcOfHyperbola anArcH2(aH, gp_Pnt(2.0 * std::cosh(0.5), std::sinh(0.5), 0.0), 1.5, Standard_True);
  EXPECT_NEAR(anArcH2.Value()->FirstParameter(), 0.5, 1e-14);
  EXPECT_NEAR(anArcH2.Value()->LastParameter(), 1.5, 1e-14);
  // The vertex (2, 0, 0) is at u = 0, and the second point is built from u = 1.
  const GC_MakeArcOfHyperbola anArcH3(aH, gp_Pnt(2, 0, 0), gp_Pnt(2.0 * std::cosh(1.0), std::sinh(1.0), 0.0),
                                      Standard_True);
  EXPECT_NEAR(anArcH3.Value()->LastParameter(), 1.0, 1e-14);

  // Parabola of focal 1: P(u) = (u^2 / 4, u, 0); sense false reverses the direction.
  const gp_Parab             aPa(THE_XOY, 1.0);
  const GC_MakeArcOfParabola anArcP(aPa, gp_Pnt(1, 2, 0), gp_Pnt(4, -4, 0), Standard_False);
  // The ends are at u = 2, as (4 / 4, 2), and u = -4, as (16 / 4, -4). The parameter decreases
  // from start to end, which calls for sense false.
  ASSERT_TRUE(anArcP.IsDone());
  EXPECT_EQ(anArcP.Value()->BasisCurve()->DynamicType(), STANDARD_TYPE(Geom_Parabola));
  expectNear(anArcP.Value()->StartPoint(), gp_Pnt(1, 2, 0), 1e-13);
  expectNear(anArcP.Value()->EndPoint(), gp_Pnt(4, -4, 0), 1e-13);
  const GC_MakeArcOfParabola anArcP2(aPa, -2.0, 2.0, Standard_True);
  expectNear(anArcP2.Value()->StartPoint(), gp_Pnt(1, -2, 0), 1e-14);
  // The height 5 drops out in the projection, leaving u = 0; the end at u = 6 is (36 / 4, 6) = (9,
  // 6).
  const GC_MakeArcOfParabola anArcP3(aPa, gp_Pnt(0, 0, 5), 6.0, Standard_True);
  EXPECT_NEAR(anArcP3.Value()->FirstParameter(), 0.0, 1e-14);
  expectNear(anArcP3.Value()->EndPoint(), gp_Pnt(9, 6, 0), 1e-13);
}

TEST(GC_Arcs, Segments)
{
  // A line is parametrised by length, so the last parameter is the distance between the points:
  // sqrt(9 + 16) = 5.
  const GC_MakeSegment aSeg(gp_Pnt(0, 0, 0), gp_Pnt(3, 4, 0));
  ASSERT_TRUE(aSeg.IsDone());
  EXPECT_EQ(aSeg.Value()->BasisCurve()->DynamicType(), STANDARD_TYPE(Geom_Line));
  EXPECT_EQ(aSeg.Value()->FirstParameter(), 0.0);
  EXPECT_EQ(aSeg.Value()->LastParameter(), 5.0);
  expectNear(aSeg.Value()->EndPoint(), gp_Pnt(3, 4, 0), 1e-15);

  // Equal points: the line maker fails and its conversion raises out of the constructor.
  EXPECT_THROW(GC_MakeSegment(gp_Pnt(1, 1, 1), gp_Pnt(1, 1, 1)), StdFail_NotDone);

  // The line starts at x = 1, so a parameter u gives x = 1 + u: -1 lands on 0 and 2 on 3.
  const gp_Lin         aLine(gp_Pnt(1, 0, 0), gp_Dir(1, 0, 0));
  const GC_MakeSegment aParams(aLine, -1.0, 2.0);
  expectNear(aParams.Value()->StartPoint(), gp_Pnt(0, 0, 0), 1e-15);
  expectNear(aParams.Value()->EndPoint(), gp_Pnt(3, 0, 0), 1e-15);
  // Points off the line bound the segment by their projections.
  const GC_MakeSegment aPoints(aLine, gp_Pnt(2, 5, -1), gp_Pnt(6, -3, 2));
  // Only x counts along this line: x = 2 is parameter 1 and x = 6 is parameter 5.
  EXPECT_NEAR(aPoints.Value()->FirstParameter(), 1.0, 1e-15);
  EXPECT_NEAR(aPoints.Value()->LastParameter(), 5.0, 1e-15);
  // The point gives 4 - 1 = 3, while the second bound is already a parameter and is kept as 7.
  const GC_MakeSegment aPointParam(aLine, gp_Pnt(4, 1, 1), 7.0);
  EXPECT_NEAR(aPointParam.Value()->FirstParameter(), 3.0, 1e-15);
  EXPECT_NEAR(aPointParam.Value()->LastParameter(), 7.0, 1e-15);
}
