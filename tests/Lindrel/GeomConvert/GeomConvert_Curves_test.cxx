// Curve to B-spline, curve approximation and the composite curve: shapes
// checked against the closed forms of the original curves.

#include "GeomConvert_TestTools.hxx"

#include <GeomConvert.hxx>
#include <GeomConvert_ApproxCurve.hxx>
#include <GeomConvert_CompCurveToBSplineCurve.hxx>
#include <GeomAdaptor_HCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_DomainError.hxx>
#include <gp_Ax2.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>

using namespace GeomConvertTest;

namespace
{
// A frame that is neither axis-aligned nor at the origin.
const gp_Ax2 THE_FRAME(gp_Pnt(1.0, -2.0, 3.0), gp_Dir(1.0, 1.0, 1.0), gp_Dir(1.0, -1.0, 0.0));

// Projects the vector from the frame's origin onto its three unit axes. For a conic built on
// THE_FRAME, Z is then the distance from its plane, and X and Y satisfy its canonical equation
// whatever the frame's tilt.
gp_XYZ local(const gp_Pnt& P)
{
  const gp_XYZ aD = P.XYZ() - THE_FRAME.Location().XYZ();
  return gp_XYZ(aD.Dot(THE_FRAME.XDirection().XYZ()), aD.Dot(THE_FRAME.YDirection().XYZ()),
                aD.Dot(THE_FRAME.Direction().XYZ()));
}

// One row of the conic test. The residual takes coordinates already passed through local(), not
// world ones.
struct ConicCase
{
  const char*                               name;
  Handle(Geom_Curve)                        curve;
  std::function<double(const gp_XYZ&)>      residual; // distance-like, 0 on the conic
  // The expected periodicity of the result; it also decides whether the end point is checked on
  // its own.
  bool                                      periodic;
};
} // namespace

// Lying on the conic is checked through its implicit equation, so the test does not depend on how
// the result is parameterised; the end points then tie it to the right arc.
TEST(GeomConvert_CurveToBSpline, ConicsAreExactInTheirOwnFrame)
{
  const double R = 2.0, a = 3.0, b = 1.5, f = 0.75;
  const auto   onCircle    = [R](const gp_XYZ& L) { return std::abs(std::hypot(L.X(), L.Y()) - R); };
  // The factor b turns the dimensionless equation into something close to a length: a point off by
  // e at the end of the minor axis gives about 2e, at the end of the major axis 2be/a = e.
  const auto   onEllipse   = [a, b](const gp_XYZ& L) {
    return b * std::abs(L.X() * L.X() / (a * a) + L.Y() * L.Y() / (b * b) - 1.0);
  };
  // The opposite branch satisfies the same equation, so X <= 0 returns 1, far above the tolerance.
  // The division by 10 offsets the growth of the equation's gradient along the arc, about 4.9 at
  // parameter 1.5.
  const auto onHyperbola = [a, b](const gp_XYZ& L) {
    return L.X() <= 0.0 ? 1.0 : b * std::abs(L.X() * L.X() / (a * a) - L.Y() * L.Y() / (b * b) - 1.0) / 10.0;
  };
  // With f = 0.75 the equation is Y * Y = 3 X; at parameter 3 the point is (3, 3), where the
  // gradient is about 6.7, hence the scaling by 20.
  const auto onParabola = [f](const gp_XYZ& L) { return std::abs(L.Y() * L.Y() - 4.0 * f * L.X()) / 20.0; };
  const Handle(Geom_Curve) aCircle  = new Geom_Circle(THE_FRAME, R);
  const Handle(Geom_Curve) anEllipse = new Geom_Ellipse(THE_FRAME, a, b);
  const ConicCase aCases[] = {
      {"trimmed circle", new Geom_TrimmedCurve(aCircle, 0.3, 2.5), onCircle, false},
      {"whole circle", aCircle, onCircle, true},
      {"trimmed ellipse", new Geom_TrimmedCurve(anEllipse, -1.0, 4.0), onEllipse, false},
      {"whole ellipse", anEllipse, onEllipse, true},
      {"trimmed hyperbola", new Geom_TrimmedCurve(new Geom_Hyperbola(THE_FRAME, a, b), -1.0, 1.5), onHyperbola, false},
      {"trimmed parabola", new Geom_TrimmedCurve(new Geom_Parabola(THE_FRAME, f), -2.0, 3.0), onParabola, false},
  };
  for (const ConicCase& aCase : aCases)
  {
    SCOPED_TRACE(aCase.name);
    const Handle(Geom_BSplineCurve) aB = GeomConvert::CurveToBSplineCurve(aCase.curve, Convert_TgtThetaOver2);
    // The residuals read only X and Y, so a curve leaving the plane would pass them; the Z check
    // covers that.
    EXPECT_LT(maxDeviation(aB, [&](const gp_Pnt& P) { return std::abs(local(P).Z()); }), 1e-12);
    EXPECT_LT(maxDeviation(aB, [&](const gp_Pnt& P) { return aCase.residual(local(P)); }), 1e-12);
    EXPECT_EQ(aB->IsPeriodic(), aCase.periodic);
    // The residual holds on every arc of the same conic; only the end points tell that the
    // requested one was converted.
    EXPECT_LT(aB->StartPoint().Distance(aCase.curve->Value(aCase.curve->FirstParameter())), 1e-12);
    // On a whole conic the end is the start point again, so only an arc has a second end to
    // compare.
    if (!aCase.periodic)
    {
      EXPECT_LT(aB->EndPoint().Distance(aCase.curve->Value(aCase.curve->LastParameter())), 1e-12);
    }
  }
}

// Unlike the conics, these kinds are polynomial or rational already, so parameters and knots can
// be compared as well as shapes.
TEST(GeomConvert_CurveToBSpline, LinesBezierAndBSplineKeepTheirParameters)
{
  const Handle(Geom_TrimmedCurve) aLine =
      new Geom_TrimmedCurve(new Geom_Line(gp_Pnt(1, 2, 3), gp_Dir(0, 0.6, 0.8)), -1.0, 2.0);
  const Handle(Geom_BSplineCurve) aL = GeomConvert::CurveToBSplineCurve(aLine);
  EXPECT_EQ(aL->Degree(), 1);
  EXPECT_EQ(aL->NbPoles(), 2);
  // The knots must be the trim bounds themselves, hence the comparison without tolerance.
  EXPECT_EQ(aL->Knot(1), -1.0);
  EXPECT_EQ(aL->Knot(2), 2.0);
  EXPECT_LT(maxGap(aL, aLine, -1.0, 2.0), 1e-14);

  // A trimmed Bezier curve runs over [0, 1]: B(t) = Bezier(0.2 + 0.5 t).
  TColStd_Array1OfReal aW = reals({1.0, 2.0, 0.5, 1.0});
  // Unequal weights make the curve truly rational, so the trim has to carry weights as well as
  // poles.
  const Handle(Geom_BezierCurve) aBez =
      new Geom_BezierCurve(poles({gp_Pnt(0, 0, 0), gp_Pnt(1, 2, 0), gp_Pnt(3, 2, 1), gp_Pnt(4, 0, 0)}), aW);
  const Handle(Geom_BSplineCurve) aB =
      GeomConvert::CurveToBSplineCurve(new Geom_TrimmedCurve(aBez, 0.2, 0.7), Convert_TgtThetaOver2);
  EXPECT_EQ(aB->FirstParameter(), 0.0);
  EXPECT_EQ(aB->LastParameter(), 1.0);
  // Degree 3 plus 1: the start is clamped, so the first pole lies on the curve.
  EXPECT_EQ(aB->Multiplicity(1), 4);
  EXPECT_TRUE(aB->IsRational());
  // For i = 10, the result at 0.5 is compared with the Bezier curve at 0.2 + 0.25 = 0.45.
  for (int i = 0; i <= 20; ++i)
    EXPECT_LT(aB->Value(i / 20.0).Distance(aBez->Value(0.2 + 0.5 * i / 20.0)), 1e-12);

  // A periodic B-spline trimmed over its whole period loses its periodicity;
  // a B-spline comes back as a distinct, equal object.
  const Handle(Geom_BSplineCurve) aPer = GeomConvert::CurveToBSplineCurve(new Geom_Circle(THE_FRAME, 1.0));
  // Without a periodic input the check below that periodicity is lost would prove nothing.
  ASSERT_TRUE(aPer->IsPeriodic());
  const Handle(Geom_BSplineCurve) aWhole = GeomConvert::CurveToBSplineCurve(
      new Geom_TrimmedCurve(aPer, aPer->FirstParameter(), aPer->LastParameter()));
  EXPECT_FALSE(aWhole->IsPeriodic());
  EXPECT_LT(maxGap(aWhole, aPer, aPer->FirstParameter(), aPer->LastParameter()), 1e-13);
  const Handle(Geom_BSplineCurve) aCopy = GeomConvert::CurveToBSplineCurve(aPer);
  // The result must be a separate object, so that changing it leaves the source curve alone.
  EXPECT_NE(aCopy.get(), aPer.get());
  EXPECT_LT(maxGap(aCopy, aPer, aPer->FirstParameter(), aPer->LastParameter()), 1e-15);
}

TEST(GeomConvert_CurveToBSpline, LongArcsInTwoHalves)
{
  // Parameterisation value 6 splits arcs of 6 or more; the result still
  // covers the whole arc.
  for (const double aLen : {5.9, 2.0 * M_PI})
  {
    const Handle(Geom_TrimmedCurve) anArc = new Geom_TrimmedCurve(new Geom_Circle(THE_FRAME, 2.0), 0.0, aLen);
    const Handle(Geom_BSplineCurve) aB    = GeomConvert::CurveToBSplineCurve(anArc, Convert_RationalC1);
    // The radius check below would also pass on the first half alone; the end point is what shows
    // that the second half is there.
    EXPECT_LT(aB->EndPoint().Distance(anArc->EndPoint()), 1e-12);
    EXPECT_LT(maxDeviation(aB, [](const gp_Pnt& P) { return std::abs(local(P).Modulus() - 2.0); }), 1e-12);
  }
  // Far from the origin the two halves' junction poles differ by about
  // 2e-8 after rounding; the join must still take the second half.
  const double k = 11.0, s = 1.0e8;
  // Near 1e8 neighbouring doubles are about 1.5e-8 apart, so poles computed separately for each
  // half cannot be expected to agree more closely than that.
  const gp_Ax2 aFar(gp_Pnt(s * std::sin(k), -s * std::cos(3.0 * k), 0.7 * s), gp_Dir(0.3 + std::sin(k), 0.4, 1.0),
                    gp_Dir(1.0, std::cos(k), -0.3 - std::sin(k)));
  // A whole turn starting at 0.37 * 11 = 4.07. Its two ends are the same point, so a result
  // stopping at the junction would end on the far side of the ellipse, millions of units away.
  const Handle(Geom_TrimmedCurve) aFarArc =
      new Geom_TrimmedCurve(new Geom_Ellipse(aFar, 3.0e7 + k, 1.0e7), 0.37 * k, 0.37 * k + 2.0 * M_PI);
  const Handle(Geom_BSplineCurve) aB = GeomConvert::CurveToBSplineCurve(aFarArc, Convert_RationalC1);
  // 1e-5 is tight here: about 1e-13 relative to coordinates of size 1e8.
  EXPECT_LT(aB->EndPoint().Distance(aFarArc->EndPoint()), 1e-5);
  EXPECT_LT(aB->StartPoint().Distance(aFarArc->StartPoint()), 1e-5);
  EXPECT_LT(shapeGap(aFarArc, aB), 1e-5);
}

TEST(GeomConvert_CurveToBSpline, OffsetCurvesAreApproximated)
{
  // The offset of a circle of radius 2 by 0.5 is the circle of radius 2.5.
  const Handle(Geom_Circle)       aCircle = new Geom_Circle(THE_FRAME, 2.0);
  // The offset goes along the tangent crossed with the given direction. At angle 0 that is Y x Z =
  // X, away from the centre, so the positive 0.5 enlarges the radius.
  const Handle(Geom_OffsetCurve)  anOff   = new Geom_OffsetCurve(aCircle, 0.5, THE_FRAME.Direction());
  const Handle(Geom_BSplineCurve) aB =
      GeomConvert::CurveToBSplineCurve(new Geom_TrimmedCurve(anOff, 0.2, 2.9), Convert_TgtThetaOver2);
  // The result is only an approximation, so the bound is 1e-4 and not the 1e-12 used for the exact
  // conversions.
  EXPECT_LT(maxDeviation(aB, [](const gp_Pnt& P) { return std::abs(local(P).Modulus() - 2.5); }), 1e-4);
  EXPECT_LE(aB->Degree(), 14);
  // The number of knots less one is the number of spans.
  EXPECT_LE(aB->NbKnots() - 1, 16);
  EXPECT_LT(aB->StartPoint().Distance(anOff->Value(0.2)), 1e-4);
  EXPECT_LT(aB->EndPoint().Distance(anOff->Value(2.9)), 1e-4);

  // The untrimmed offset of a line has an infinite range: refused.
  const Handle(Geom_OffsetCurve) anInfinite =
      new Geom_OffsetCurve(new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), 1.0, gp_Dir(0, 0, 1));
  EXPECT_THROW(GeomConvert::CurveToBSplineCurve(anInfinite), Standard_DomainError);
}

TEST(GeomConvert_CurveToBSpline, UnboundedKindsAreRefused)
{
  const Handle(Geom_Curve) aCurves[] = {new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)),
                                        new Geom_Hyperbola(THE_FRAME, 2.0, 1.0), new Geom_Parabola(THE_FRAME, 1.0)};
  for (const Handle(Geom_Curve)& aC : aCurves)
  {
    // EXPECT_THROW would check the type only; the handler is there to compare the message too.
    // ADD_FAILURE does not leave the test, so the remaining curves are still tried.
    try
    {
      GeomConvert::CurveToBSplineCurve(aC);
      ADD_FAILURE() << "no exception";
    }
    catch (const Standard_DomainError& anE)
    {
      EXPECT_STREQ(anE.GetMessageString(), "No such curve");
    }
  }
}

// The evaluator is first called directly, as the approximation would call it, then the whole
// approximation is run on an offset circle whose exact radius is known.
TEST(GeomConvert_ApproxCurve, EvaluatorAndResult)
{
  // The evaluator: derivatives of orders 0 to 2, code 3 beyond, code 1 for a
  // wrong dimension.
  const Handle(Geom_Circle)        aCircle = new Geom_Circle(THE_FRAME, 2.0);
  const Handle(GeomAdaptor_HCurve) anAdaptor = new GeomAdaptor_HCurve(aCircle);
  GeomConvert_GenApproxCurveEval<GeomConvert_ApproxCurveTraits> anEval(anAdaptor, 0.0, 2.0 * M_PI);
  // The code starts at -1 and the result at 9, so the values checked afterwards must have been
  // written by the call.
  int    aDim = 3, anOrder = 2, aCode = -1;
  double anInterval[2] = {1.0, 2.0}, t = 1.5, aRes[3] = {9, 9, 9};
  anEval.Evaluate(&aDim, anInterval, &t, &anOrder, aRes, &aCode);
  EXPECT_EQ(aCode, 0);
  // second derivative of a circle: -R (cos t X + sin t Y)
  const gp_XYZ anExpected = -(THE_FRAME.XDirection().XYZ() * std::cos(t) + THE_FRAME.YDirection().XYZ() * std::sin(t)) * 2.0;
  EXPECT_LT((gp_XYZ(aRes[0], aRes[1], aRes[2]) - anExpected).Modulus(), 1e-14);
  anOrder = 3;
  anEval.Evaluate(&aDim, anInterval, &t, &anOrder, aRes, &aCode);
  EXPECT_EQ(aCode, 3);
  // The buffer still held the second derivative, whose first and third components are nonzero at t
  // = 1.5; zeros show that a refused order clears it.
  EXPECT_EQ(aRes[0], 0.0);
  EXPECT_EQ(aRes[2], 0.0);
  aDim    = 2;
  // Order 0 is valid again, so the dimension is the only thing left to refuse.
  anOrder = 0;
  anEval.Evaluate(&aDim, anInterval, &t, &anOrder, aRes, &aCode);
  EXPECT_EQ(aCode, 1);

  // From the curve and from its adaptor: the same result, within tolerance.
  const Handle(Geom_OffsetCurve) anOff = new Geom_OffsetCurve(aCircle, 0.5, THE_FRAME.Direction());
  GeomConvert_ApproxCurve        anA(anOff, 1e-6, GeomAbs_C2, 20, 12);
  // The explicit handle type selects the constructor that takes an adaptor.
  GeomConvert_ApproxCurve        anB(Handle(Adaptor3d_HCurve)(new GeomAdaptor_HCurve(anOff)), 1e-6, GeomAbs_C2, 20, 12);
  ASSERT_TRUE(anA.HasResult());
  EXPECT_TRUE(anA.IsDone());
  EXPECT_LE(anA.MaxError(), 1e-6);
  // This measures the real deviation from radius 2.5, so an understated MaxError would not go
  // unnoticed.
  EXPECT_LT(maxDeviation(anA.Curve(), [](const gp_Pnt& P) { return std::abs(local(P).Modulus() - 2.5); }), 1e-6);
  EXPECT_LT(maxGap(anA.Curve(), anB.Curve(), 0.0, 2.0 * M_PI), 1e-15);
  EXPECT_FALSE(anA.Curve()->IsRational());
  std::ostringstream aDump;
  anA.Dump(aDump);
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test; the error value printed after it is not compared.
  EXPECT_EQ(aDump.str().rfind("******* Dump of ApproxCurve *******\n*******Error   ", 0), 0u);
}

// ---------------------------------------------------------- composite curve

TEST(GeomConvert_CompCurve, EndsOrientationAndParameters)
{
  // D, A and B lie on one line at unit spacing and C is above B, so each added segment of the
  // table touches segment AB at one end only.
  const gp_Pnt A(0, 0, 0), B(1, 0, 0), C(1, 1, 0), D(-1, 0, 0);
  struct Case
  {
    const char*               name;
    Handle(Geom_BSplineCurve) added;
    gp_Pnt                    start, end;
  } aCases[] = {
      {"start on the end: appended", segment(B, C), A, C},
      {"end on the end: reversed, appended", segment(C, B), A, C},
      {"start on the start: reversed, prepended", segment(A, D), D, B},
      {"end on the start: prepended", segment(D, A), D, B},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.name);
    // Add changes the composite, so each row starts from a fresh one.
    GeomConvert_CompCurveToBSplineCurve aComp(segment(A, B), Convert_TgtThetaOver2);
    // The after flag is false in all four rows, yet the first two are appended: when only one end
    // of the composite is touched, the contact decides the side.
    ASSERT_TRUE(aComp.Add(aCase.added, 1e-7, Standard_False, Standard_True, 0));
    const Handle(Geom_BSplineCurve)& aRes = aComp.BSplineCurve();
    EXPECT_LT(aRes->StartPoint().Distance(aCase.start), 1e-15);
    EXPECT_LT(aRes->EndPoint().Distance(aCase.end), 1e-15);
    // the composite keeps its parameterisation: A at 0, B at 1
    EXPECT_LT(aRes->Value(0.0).Distance(A), 1e-15);
    // Both anchors together exclude a shift and a rescaling. An appended segment extends the range
    // to [0, 2], a prepended one to [-1, 1].
    EXPECT_LT(aRes->Value(1.0).Distance(B), 1e-15);
    // the added segment (length 1, like the first) gets the same speed
    EXPECT_NEAR(aRes->LastParameter() - aRes->FirstParameter(), 2.0, 1e-15);
  }
  GeomConvert_CompCurveToBSplineCurve aComp(segment(A, B), Convert_TgtThetaOver2);
  // The nearest end, B, is at distance 1 from C, so Add reports failure and must leave the
  // composite with its two poles.
  EXPECT_FALSE(aComp.Add(segment(C, gp_Pnt(2, 2, 0)), 1e-7, Standard_True, Standard_True, 0));
  EXPECT_EQ(aComp.BSplineCurve()->NbPoles(), 2);
  GeomConvert_CompCurveToBSplineCurve anEmpty;
  // The first curve has nothing to meet, so it is accepted even with a negative tolerance.
  EXPECT_TRUE(anEmpty.Add(segment(C, gp_Pnt(2, 2, 0)), -1.0, Standard_True, Standard_True, 0));
}

TEST(GeomConvert_CompCurve, KnotRemovalDegreeAndRatio)
{
  // Two collinear halves of a segment, joined with the ratio: one span.
  GeomConvert_CompCurveToBSplineCurve aComp(segment(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0)), Convert_TgtThetaOver2);
  // The added half has length 2 on [5, 6], so speed 2 against 1. The ratio stretches it to [1, 3];
  // the speeds then match and the junction knot can be removed, since the minimum multiplicity is
  // 0.
  ASSERT_TRUE(aComp.Add(segment(gp_Pnt(1, 0, 0), gp_Pnt(3, 0, 0), 5.0, 6.0), 1e-7, Standard_True, Standard_True, 0));
  EXPECT_EQ(aComp.BSplineCurve()->NbKnots(), 2);
  EXPECT_NEAR(aComp.BSplineCurve()->LastParameter(), 3.0, 1e-14);
  // Without the ratio only a shift: the added span keeps length 1.
  GeomConvert_CompCurveToBSplineCurve aShift(segment(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0)), Convert_TgtThetaOver2);
  // Here [5, 6] is only moved to [1, 2]. The speed jumps from 1 to 2 at the joint, so the knot at
  // 1 has to stay and the knots are 0, 1 and 2.
  ASSERT_TRUE(aShift.Add(segment(gp_Pnt(1, 0, 0), gp_Pnt(3, 0, 0), 5.0, 6.0), 1e-7, Standard_True, Standard_False, 1));
  EXPECT_EQ(aShift.BSplineCurve()->NbKnots(), 3);
  EXPECT_NEAR(aShift.BSplineCurve()->LastParameter(), 2.0, 1e-14);
  // A cubic added to a segment: degree 3, shape of both kept.
  const Handle(Geom_BSplineCurve) aCubic =
      cubic({gp_Pnt(3, 0, 0), gp_Pnt(4, 1, 0), gp_Pnt(5, -1, 2), gp_Pnt(6, 0, 0)});
  // The composite ends at (3, 0, 0) with degree 1, so it has to be raised to degree 3 to take the
  // cubic.
  ASSERT_TRUE(aComp.Add(aCubic, 1e-7, Standard_True, Standard_True, 0));
  const Handle(Geom_BSplineCurve)& aRes = aComp.BSplineCurve();
  EXPECT_EQ(aRes->Degree(), 3);
  EXPECT_LT(aRes->EndPoint().Distance(gp_Pnt(6, 0, 0)), 1e-14);
  EXPECT_LT(shapeGap(aCubic, aRes), 1e-10);
}

// The third side of a triangle touches both ends of the composite, so contact alone cannot choose
// the side and the flag does.
TEST(GeomConvert_CompCurve, ClosingCurveFollowsTheAfterFlag)
{
  const gp_Pnt A(0, 0, 0), B(1, 0, 0), C(1, 1, 0);
  for (const bool anAfter : {true, false})
  {
    GeomConvert_CompCurveToBSplineCurve aComp(segment(A, B), Convert_TgtThetaOver2);
    ASSERT_TRUE(aComp.Add(segment(B, C), 1e-7, Standard_True, Standard_True, 0));
    ASSERT_TRUE(aComp.Add(segment(C, A), 1e-7, anAfter, Standard_True, 0));
    const Handle(Geom_BSplineCurve)& aRes = aComp.BSplineCurve();
    // Appended: the closing side lies after parameter 2; prepended: before 0.
    EXPECT_EQ(aRes->FirstParameter() < -0.5, !anAfter);
    // The sides run at speed 1, so the closing one spans sqrt(2) in parameter: [2, 3.414] when
    // appended, [-1.414, 0] when prepended. Its middle, (0.5, 0.5), is at 2.707 or -0.707.
    const double aMid = anAfter ? aRes->LastParameter() - 0.5 * std::sqrt(2.0) : aRes->FirstParameter() + 0.5 * std::sqrt(2.0);
    EXPECT_LT(aRes->Value(aMid).Distance(gp_Pnt(0.5, 0.5, 0.0)), 1e-14);
  }
}

TEST(GeomConvert_CompCurve, PeriodicCurveIsJoinedByItsEndPoints)
{
  // A periodic cubic whose poles are off the curve: its end point is not a pole.
  TColgp_Array1OfPnt aP(1, 6);
  for (int i = 1; i <= 6; ++i)
    aP(i) = gp_Pnt(std::cos(i * M_PI / 3.0), std::sin(i * M_PI / 3.0), 0.0);
  // Seven simple knots give a periodic cubic with six poles, uniform and without a clamped end.
  const Handle(Geom_BSplineCurve) aPer =
      new Geom_BSplineCurve(aP, reals({0, 1, 2, 3, 4, 5, 6}), ints({1, 1, 1, 1, 1, 1, 1}), 3, Standard_True);
  // With poles at 60 degree steps on the unit circle, the start point is at (4 + 2 cos 60) / 6 =
  // 5/6 from the centre. Joining by the first pole would miss it by far more than the 1e-7
  // tolerance.
  const gp_Pnt                    aStart = aPer->StartPoint();
  GeomConvert_CompCurveToBSplineCurve aComp(segment(gp_Pnt(5, 5, 0), aStart), Convert_TgtThetaOver2);
  ASSERT_TRUE(aComp.Add(aPer, 1e-7, Standard_True, Standard_True, 0));
  const Handle(Geom_BSplineCurve)& aRes = aComp.BSplineCurve();
  // The added curve is closed, so the composite ends where the two were joined; the shape check
  // below shows that the loop between was kept.
  EXPECT_LT(aRes->EndPoint().Distance(aStart), 1e-12);
  EXPECT_LT(shapeGap(aPer, aRes), 1e-10);
  EXPECT_TRUE(aPer->IsPeriodic()); // the caller's curve is untouched
}
