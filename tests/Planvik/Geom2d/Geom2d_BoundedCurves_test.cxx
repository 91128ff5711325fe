// Bezier, trimmed and offset curves: Bernstein and analytic references,
// segments, degree elevation, trimming rules on periodic and open bases,
// and offsets against the analytic offset.
#include "Geom2dReference.hxx"

#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_OffsetCurve.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_NullObject.hxx>
#include <Standard_OutOfRange.hxx>
#include <TColGeom2d_Array1OfBezierCurve.hxx>
#include <TColGeom2d_HArray1OfBSplineCurve.hxx>
#include <TColGeom2d_HSequenceOfBoundedCurve.hxx>
#include <TColGeom2d_SequenceOfCurve.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using Geom2dReference::maxGap;

namespace
{
// Copies the zero-based vector into an array with bounds 1 to size, so theP[0] lands at index 1.
// The callers pass at least one point; an empty vector would ask for the bounds 1 to 0.
TColgp_Array1OfPnt2d poles(const std::vector<gp_Pnt2d>& theP)
{
  TColgp_Array1OfPnt2d aA(1, static_cast<int>(theP.size()));
  for (std::size_t i = 0; i < theP.size(); ++i)
    aA(static_cast<int>(i) + 1) = theP[i];
  return aA;
}
// Same index shift as poles(), used for weights and for knots. The length is taken as given, which
// lets a test pass a weight array that does not match its poles.
TColStd_Array1OfReal reals(const std::vector<double>& theV)
{
  TColStd_Array1OfReal aA(1, static_cast<int>(theV.size()));
  for (std::size_t i = 0; i < theV.size(); ++i)
    aA(static_cast<int>(i) + 1) = theV[i];
  return aA;
}

// Read directly by bernsteinCubic(), whose factor 3 - j assumes degree 3, so this list has to keep
// four points.
const std::vector<gp_Pnt2d> THE_CUBIC = {{0.0, 0.0}, {1.0, 3.0}, {3.0, 3.0}, {4.0, -1.0}};

// d^k/du^k of sum B(i, 3) P(i): 3!/(3-k)! times the Bezier of the k-th
// forward differences.
gp_XY bernsteinCubic(const double u, const int k)
{
  // A working copy, because the differences below overwrite it in place.
  std::vector<gp_XY> aD;
  for (const gp_Pnt2d& aP : THE_CUBIC)
    aD.push_back(aP.XY());
  double aF = 1.0;
  // Each pass turns m points into m - 1 forward differences and multiplies in the next factor of
  // 3!/(3-k)!. For k = 3 the one remaining difference is (-2, -1) and the factor is 3 * 2 * 1 = 6,
  // so the third derivative is (-12, -6) at any u.
  for (int j = 0; j < k; ++j)
  {
    // Ascending order matters: aD[i + 1] must still hold its old value when aD[i] is replaced.
    for (std::size_t i = 0; i + 1 < aD.size(); ++i)
      aD[i] = aD[i + 1] - aD[i];
    aD.pop_back();
    aF *= 3 - j;
  }
  const int n = static_cast<int>(aD.size()) - 1;
  gp_XY     aRes(0.0, 0.0);
  for (int i = 0; i <= n; ++i)
  {
    // Builds the binomial C(n, i) by multiplying before dividing, which keeps each intermediate
    // value whole. For n = 3 and i = 2 it goes 1, 2, 3.
    double aC = 1.0;
    for (int j = 1; j <= i; ++j)
      aC = aC * (n - i + j) / j;
    // std::pow(0, 0) is 1, so at u = 0 only the first point counts and at u = 1 only the last. For
    // u above 1 the base 1 - u is negative, which is fine with a whole exponent.
    aRes += aD[i] * (aC * std::pow(u, i) * std::pow(1.0 - u, n - i));
  }
  return aRes * aF;
}
} // namespace

TEST(Geom2d_BezierCurve, PolynomialMatchesBernsteinForm)
{
  Geom2d_BezierCurve aB(poles(THE_CUBIC));
  EXPECT_EQ(aB.Degree(), 3);
  EXPECT_FALSE(aB.IsRational());
  // The value 1.3 lies outside [0, 1] and checks that the same polynomial continues past the end
  // of the curve.
  for (const double u : {0.0, 0.2, 0.5, 0.9, 1.0, 1.3})
  {
    gp_Pnt2d aP;
    gp_Vec2d aV1, aV2, aV3;
    aB.D3(u, aP, aV1, aV2, aV3);
    EXPECT_NEAR((aP.XY() - bernsteinCubic(u, 0)).Modulus(), 0.0, 1e-13) << u;
    EXPECT_NEAR((aV1.XY() - bernsteinCubic(u, 1)).Modulus(), 0.0, 1e-12) << u;
    EXPECT_NEAR((aV2.XY() - bernsteinCubic(u, 2)).Modulus(), 0.0, 1e-12) << u;
    EXPECT_NEAR((aV3.XY() - bernsteinCubic(u, 3)).Modulus(), 0.0, 1e-12) << u;
    // A cubic has no fourth derivative left, so the order above the degree must give zero.
    EXPECT_NEAR(aB.DN(u, 4).Magnitude(), 0.0, 1e-12);
  }
}

TEST(Geom2d_BezierCurve, RationalQuarterCircle)
{
  // Poles (1, 0), (1, 1), (0, 1) with weights 1, sqrt(2)/2, 1: the quarter
  // of the unit circle.
  Geom2d_BezierCurve aB(poles({{1.0, 0.0}, {1.0, 1.0}, {0.0, 1.0}}), reals({1.0, M_SQRT1_2, 1.0}));
  EXPECT_TRUE(aB.IsRational());
  for (int i = 0; i <= 20; ++i)
  {
    // u is not the angle, so the checks use only relations that hold for any parametrization of
    // the unit circle. At u = 0.5 the weighted sum is (0.6036, 0.6036) over a weight of 0.8536,
    // which gives (0.7071, 0.7071).
    const double u = i / 20.0;
    gp_Pnt2d     aP;
    gp_Vec2d     aV1, aV2;
    aB.D2(u, aP, aV1, aV2);
    EXPECT_NEAR(aP.XY().Modulus(), 1.0, 1e-15);
    // Differentiating P.P = 1 once gives P.P' = 0: the tangent is perpendicular to the radius.
    EXPECT_NEAR(aP.XY().Dot(aV1.XY()), 0.0, 1e-14);
    // |P| = 1 twice differentiated: P.P'' + P'.P' = 0.
    EXPECT_NEAR(aP.XY().Dot(aV2.XY()) + aV1.XY().Dot(aV1.XY()), 0.0, 1e-13);
  }
}

TEST(Geom2d_BezierCurve, EditingKeepsTheShape)
{
  // Unequal weights make the curve truly rational, so the edits have to treat poles and weights
  // together. aRef stays unedited as the reference, and each block edits its own copy.
  Handle(Geom2d_BezierCurve) aRef = new Geom2d_BezierCurve(poles(THE_CUBIC), reals({1.0, 2.0, 0.5, 1.5}));
  {
    Handle(Geom2d_BezierCurve) aB = Handle(Geom2d_BezierCurve)::DownCast(aRef->Copy());
    // Raising the degree from 3 to 7 gives 7 + 1 = 8 poles and must leave every point at its old
    // parameter.
    aB->Increase(7);
    EXPECT_EQ(aB->NbPoles(), 8);
    EXPECT_LE(maxGap(*aRef, *aB, 0.0, 1.0, 1000), 1e-12);
    // Acts on the curve already raised to degree 7, so the next check covers both edits together.
    // The lambda gives the parameter on the second curve that belongs to u on the first.
    aB->Reverse();
    EXPECT_LE(maxGap(*aRef, *aB, 0.0, 1.0, 1000, [](double u) { return 1.0 - u; }), 1e-12);
  }
  // Segment: [0, 1] on the part; a reversed pair gives the reversed part,
  // values outside [0, 1] the extension.
  for (const auto& aR : std::vector<std::pair<double, double>>{{0.2, 0.7}, {0.9, 0.1}, {-0.5, 1.5}})
  {
    // Segment changes the curve in place, so each range starts from a fresh copy.
    Handle(Geom2d_BezierCurve) aB = Handle(Geom2d_BezierCurve)::DownCast(aRef->Copy());
    aB->Segment(aR.first, aR.second);
    EXPECT_EQ(aB->FirstParameter(), 0.0);
    EXPECT_EQ(aB->LastParameter(), 1.0);
    // The weight sum of aRef is 1 at u = 0 but -3 at u = -0.5, so it passes through zero in
    // between and the extended curve reaches points far from the origin. The tolerance therefore
    // grows with the largest sampled distance and starts from 1.
    double aScale = 1.0;
    for (int i = 0; i <= 100; ++i)
      aScale = std::max(aScale, aB->Value(i / 100.0).XY().Modulus());
    // Maps t on the segment back to the reference. For the pair 0.9, 0.1 the value t = 0.25 gives
    // 0.9 - 0.2 = 0.7.
    EXPECT_LE(maxGap(*aB, *aRef, 0.0, 1.0, 1000,
                     [&](double t) { return aR.first + t * (aR.second - aR.first); }),
              1e-12 * aScale)
      << aR.first << " " << aR.second;
  }
}

TEST(Geom2d_BezierCurve, ConstantCurveAndMisuse)
{
  // Two equal poles are accepted: the ends coincide, so the curve counts as closed, and each value
  // is that single point.
  Geom2d_BezierCurve aConst(poles({{1.0, 2.0}, {1.0, 2.0}}));
  EXPECT_TRUE(aConst.IsClosed());
  EXPECT_EQ(aConst.Value(0.4).Distance(gp_Pnt2d(1.0, 2.0)), 0.0);
  // One pole is too few for a curve; the 27 poles below would mean degree 26, above the maximum
  // degree of 25.
  EXPECT_THROW(Geom2d_BezierCurve(poles({{1.0, 2.0}})), Standard_ConstructionError);
  EXPECT_THROW(Geom2d_BezierCurve(poles(std::vector<gp_Pnt2d>(27))), Standard_ConstructionError);
  // Weights must be positive, and there must be as many of them as poles.
  EXPECT_THROW(Geom2d_BezierCurve(poles(THE_CUBIC), reals({1.0, 0.0, 1.0, 1.0})), Standard_ConstructionError);
  EXPECT_THROW(Geom2d_BezierCurve(poles(THE_CUBIC), reals({1.0, 1.0})), Standard_ConstructionError);
  // Equal weights cancel in the quotient, so the curve is expected to report itself as polynomial
  // although weights were given.
  Geom2d_BezierCurve aB(poles(THE_CUBIC), reals({2.0, 2.0, 2.0, 2.0}));
  EXPECT_FALSE(aB.IsRational());
  // Increase can only raise the degree: 2 is below the present 3, and 26 is above the maximum.
  EXPECT_THROW(aB.Increase(2), Standard_ConstructionError);
  EXPECT_THROW(aB.Increase(26), Standard_ConstructionError);
  EXPECT_THROW(aB.SetPole(5, gp_Pnt2d()), Standard_OutOfRange);
  EXPECT_THROW(aB.SetWeight(1, -1.0), Standard_ConstructionError);
  // One weight of 3 among weights of 2 no longer cancels, so the Resolution check below runs on a
  // rational curve.
  aB.SetWeight(2, 3.0);
  EXPECT_TRUE(aB.IsRational());
  Standard_Real aUTol = 0.0;
  // Resolution turns a distance in the plane into a parameter step. A step of aUTol from any
  // sampled u may move the point by at most 1e-4, with a small relative allowance for rounding.
  aB.Resolution(1e-4, aUTol);
  for (int i = 0; i < 50; ++i)
  {
    const double u = i / 50.0;
    EXPECT_LE(aB.Value(u).Distance(aB.Value(u + aUTol)), 1e-4 * (1 + 1e-9));
  }
}

TEST(Geom2d_TrimmedCurve, PeriodicBasisIsAdjustedAndSenseReverses)
{
  // Centre (1, 1) and radius 2, so angle 0 is the point (3, 1) and angle -pi/2 is (1, -1).
  Handle(Geom2d_Circle) aC = new Geom2d_Circle(gp_Ax22d(gp_Pnt2d(1.0, 1.0), gp_Dir2d(1.0, 0.0)), 2.0);
  // -pi/2 .. pi/2 is moved by one period; the points stay.
  Geom2d_TrimmedCurve aT(aC, -M_PI / 2.0, M_PI / 2.0);
  EXPECT_NEAR(aT.FirstParameter(), 1.5 * M_PI, 1e-15);
  EXPECT_NEAR(aT.LastParameter(), 2.5 * M_PI, 1e-15);
  EXPECT_NEAR(aT.StartPoint().Distance(gp_Pnt2d(1.0, -1.0)), 0.0, 1e-15);
  EXPECT_NEAR(aT.Value(2.0 * M_PI).Distance(gp_Pnt2d(3.0, 1.0)), 0.0, 1e-15);
  // The half circle still reports the periodicity of its basis, while closedness depends on its
  // two ends, which differ here.
  EXPECT_TRUE(aT.IsPeriodic());
  EXPECT_FALSE(aT.IsClosed());
  // Trim parameters already in place are kept as they are.
  Geom2d_TrimmedCurve aKept(aC, 3.0, 7.0);
  // 3.0 already lies within the first turn and 7.0 is less than a period after it, so no shift is
  // needed although 7.0 exceeds 2 pi.
  EXPECT_EQ(aKept.FirstParameter(), 3.0);
  EXPECT_EQ(aKept.LastParameter(), 7.0);
  // A full turn is closed.
  EXPECT_TRUE(Geom2d_TrimmedCurve(aC, 0.0, 2.0 * M_PI).IsClosed());

  // Against the sense: from angle 0 clockwise to pi/2, through -pi/2.
  Geom2d_TrimmedCurve aR(aC, 0.0, M_PI / 2.0, Standard_False);
  EXPECT_NEAR(aR.StartPoint().Distance(gp_Pnt2d(3.0, 1.0)), 0.0, 1e-14);
  EXPECT_NEAR(aR.EndPoint().Distance(gp_Pnt2d(1.0, 3.0)), 0.0, 1e-14);
  // The short and the long arc share both ends, so the middle tells them apart. Three quarters of
  // a turn clockwise has its middle at angle -3 pi/4, where 2 cos and 2 sin are both -sqrt(2).
  const double aMid = 0.5 * (aR.FirstParameter() + aR.LastParameter());
  EXPECT_NEAR(aR.Value(aMid).Distance(gp_Pnt2d(1.0 - M_SQRT2, 1.0 - M_SQRT2)), 0.0, 1e-14);
  EXPECT_NEAR(aR.LastParameter() - aR.FirstParameter(), 1.5 * M_PI, 1e-14);
  // The caller's circle is untouched.
  EXPECT_TRUE(aC->Position().IsDirect());
}

TEST(Geom2d_TrimmedCurve, OpenBasisAcceptsEitherOrder)
{
  Handle(Geom2d_Line) aL = new Geom2d_Line(gp_Pnt2d(0.0, 0.0), gp_Dir2d(1.0, 0.0));
  // 0 .. -2 covers [-2, 0] along the line.
  Geom2d_TrimmedCurve aT(aL, 0.0, -2.0);
  // On a line the two values are sorted, with no period to add, so they come back exactly.
  EXPECT_EQ(aT.FirstParameter(), -2.0);
  EXPECT_EQ(aT.LastParameter(), 0.0);
  // Against the sense the piece runs from 3 back to 1.
  Geom2d_TrimmedCurve aR(aL, 1.0, 3.0, Standard_False);
  EXPECT_NEAR(aR.StartPoint().Distance(gp_Pnt2d(3.0, 0.0)), 0.0, 1e-15);
  EXPECT_NEAR(aR.EndPoint().Distance(gp_Pnt2d(1.0, 0.0)), 0.0, 1e-15);

  Handle(Geom2d_BezierCurve) aB = new Geom2d_BezierCurve(poles(THE_CUBIC));
  // The Bezier basis covers only [0, 1], so 1.5 is refused; equal parameters are refused because
  // the piece would have no length.
  EXPECT_THROW(Geom2d_TrimmedCurve(aB, 0.5, 1.5), Standard_ConstructionError);
  EXPECT_THROW(Geom2d_TrimmedCurve(aB, 0.5, 0.5), Standard_ConstructionError);
  EXPECT_THROW(Geom2d_TrimmedCurve(Handle(Geom2d_Curve)(), 0.0, 1.0), Standard_NullObject);
  // A refused re-trim leaves the curve as it was.
  Geom2d_TrimmedCurve aTB(aB, 0.25, 0.75);
  // 0.5 alone would be valid and only 2.0 is out of range, so neither bound may be stored before
  // both have been checked.
  EXPECT_THROW(aTB.SetTrim(0.5, 2.0), Standard_ConstructionError);
  EXPECT_EQ(aTB.FirstParameter(), 0.25);
  EXPECT_EQ(aTB.LastParameter(), 0.75);
}

TEST(Geom2d_TrimmedCurve, HoldsItsOwnBasisAndTransforms)
{
  Handle(Geom2d_Line)         aL = new Geom2d_Line(gp_Pnt2d(1.0, 1.0), gp_Dir2d(0.0, 1.0));
  Handle(Geom2d_TrimmedCurve) aT = new Geom2d_TrimmedCurve(aL, 0.0, 2.0);
  // A trimmed curve of a trimmed curve trims the original basis.
  Geom2d_TrimmedCurve aTT(aT, 0.5, 1.0);
  // The basis is the line itself and not the trimmed curve in between, so trims do not pile up in
  // layers.
  EXPECT_EQ(aTT.BasisCurve()->DynamicType(), STANDARD_TYPE(Geom2d_Line));
  // Moves the caller's line after aT was built. If aT shared that line, its start would now be
  // (11, 1).
  aL->Translate(gp_Vec2d(10.0, 0.0));
  EXPECT_NEAR(aT->StartPoint().Distance(gp_Pnt2d(1.0, 1.0)), 0.0, 0.0);
  // Scaling by 3 scales the line's parameters: the ends follow.
  aT->Scale(gp_Pnt2d(0.0, 0.0), 3.0);
  // The ends (1, 1) and (1, 3) go to (3, 3) and (3, 9). The line's direction stays a unit vector,
  // so its parameter is a length and the range grows from 2 to 6.
  EXPECT_NEAR(aT->StartPoint().Distance(gp_Pnt2d(3.0, 3.0)), 0.0, 1e-14);
  EXPECT_NEAR(aT->EndPoint().Distance(gp_Pnt2d(3.0, 9.0)), 0.0, 1e-14);
  EXPECT_NEAR(aT->LastParameter() - aT->FirstParameter(), 6.0, 1e-14);
  // Reverse keeps the point set and exchanges the ends.
  aT->Reverse();
  EXPECT_NEAR(aT->StartPoint().Distance(gp_Pnt2d(3.0, 9.0)), 0.0, 1e-14);
  EXPECT_NEAR(aT->EndPoint().Distance(gp_Pnt2d(3.0, 3.0)), 0.0, 1e-14);
}

TEST(Geom2d_OffsetCurve, CircleOffsetsAreCircles)
{
  // On the right of the direction: outside a counter-clockwise circle,
  // inside a clockwise one.
  for (const bool isDirect : {true, false})
  {
    const gp_Ax22d           aA(gp_Pnt2d(1.0, -1.0), gp_Dir2d(0.6, 0.8), isDirect);
    Handle(Geom2d_Circle)    aC = new Geom2d_Circle(aA, 3.0);
    Geom2d_OffsetCurve       aO(aC, 0.5);
    // Uses the same axes as the basis circle. Offsetting a circle keeps the angle of each point,
    // so both curves can be compared at the same u, derivatives included.
    Geom2d_Circle            aRef(aA, isDirect ? 3.5 : 2.5);
    for (const double u : {0.0, 0.7, 2.0, 4.4})
    {
      gp_Pnt2d aP, aQ;
      gp_Vec2d aV1, aV2, aV3, aW1, aW2, aW3;
      aO.D3(u, aP, aV1, aV2, aV3);
      aRef.D3(u, aQ, aW1, aW2, aW3);
      EXPECT_NEAR(aP.Distance(aQ), 0.0, 1e-14);
      EXPECT_NEAR((aV1 - aW1).Magnitude(), 0.0, 1e-13);
      EXPECT_NEAR((aV2 - aW2).Magnitude(), 0.0, 1e-13);
      EXPECT_NEAR((aV3 - aW3).Magnitude(), 0.0, 1e-13);
      // Order 5 lies beyond what D3 returns, so it exercises the general derivative on its own.
      EXPECT_NEAR((aO.DN(u, 5) - aRef.DN(u, 5)).Magnitude(), 0.0, 1e-12);
    }
    EXPECT_TRUE(aO.IsPeriodic());
    EXPECT_EQ(aO.Continuity(), GeomAbs_CN);
  }
}

TEST(Geom2d_OffsetCurve, EllipseOffsetMatchesAnalyticOffset)
{
  // The ellipse (a cos u, b sin u) has the outward normal
  // (b cos u, a sin u) / |.|; the offset point is P + d n.  Derivatives are
  // checked against central differences of that point.
  const double          a = 3.0, b = 1.25, d = -0.4;
  // The default axes put the centre at the origin with X and Y along the coordinate axes, as the
  // closed form below assumes.
  Handle(Geom2d_Ellipse) aE = new Geom2d_Ellipse(gp_Ax22d(), a, b);
  // A negative offset goes inwards. The smallest radius of curvature is b^2 / a = 1.5625 / 3 =
  // 0.52, larger than 0.4, so the offset has no cusp and its derivatives stay smooth.
  Geom2d_OffsetCurve     aO(aE, d);
  // At u = 0 the normal (1.25, 0) is scaled to length 0.4 and reversed, which gives the point (3 -
  // 0.4, 0) = (2.6, 0).
  auto analytic = [&](double u) {
    const gp_XY aN(b * std::cos(u), a * std::sin(u));
    return gp_XY(a * std::cos(u), b * std::sin(u)) + aN * (d / aN.Modulus());
  };
  // A compromise: a smaller step reduces the h^4 error, but rounding is divided by up to h^3 and
  // would swamp the third derivative.
  const double h = 2e-3;
  for (const double u : {0.0, 0.3, 1.2, 2.0, 3.5, 5.9})
  {
    gp_Pnt2d aP;
    gp_Vec2d aV1, aV2, aV3;
    aO.D3(u, aP, aV1, aV2, aV3);
    EXPECT_NEAR((aP.XY() - analytic(u)).Modulus(), 0.0, 1e-14);
    // Central stencils, errors of order h^4.
    const gp_XY f3 = analytic(u + 3 * h), f2 = analytic(u + 2 * h), f1 = analytic(u + h), f0 = analytic(u),
                g1 = analytic(u - h), g2 = analytic(u - 2 * h), g3 = analytic(u - 3 * h);
    // f1 to f3 lie ahead of u and g1 to g3 behind it. For the function u itself at 0 the sum is
    // -4h + 16h = 12h, so the quotient is 1.
    const gp_XY aD1 = (g2 - f2 + (f1 - g1) * 8.0) / (12.0 * h);
    const gp_XY aD2 = ((f1 + g1) * 16.0 - (f2 + g2) - f0 * 30.0) / (12.0 * h * h);
    // For u^3 at 0 the sum is 128 h^3 - 54 h^3 - 26 h^3 = 48 h^3, and dividing by 8 h^3 gives the
    // expected 6.
    const gp_XY aD3 = ((f2 - g2) * 8.0 - (f3 - g3) - (f1 - g1) * 13.0) / (8.0 * h * h * h);
    // The tolerances widen with the order because each further division by h enlarges the rounding
    // error of the reference.
    EXPECT_NEAR((aV1.XY() - aD1).Modulus(), 0.0, 1e-8) << u;
    EXPECT_NEAR((aV2.XY() - aD2).Modulus(), 0.0, 1e-6) << u;
    EXPECT_NEAR((aV3.XY() - aD3).Modulus(), 0.0, 1e-5 * (1.0 + aV3.Magnitude())) << u;
    EXPECT_NEAR((aO.DN(u, 3) - aV3).Magnitude(), 0.0, 1e-12);
  }
}

TEST(Geom2d_OffsetCurve, ReverseTransformAndNesting)
{
  Handle(Geom2d_Circle) aC = new Geom2d_Circle(gp_Ax22d(gp_Pnt2d(0.0, 0.0), gp_Dir2d(1.0, 0.0)), 1.0);
  Handle(Geom2d_OffsetCurve) aO = new Geom2d_OffsetCurve(aC, 1.0);
  // Reversal keeps the points at the reversed parameters.
  Handle(Geom2d_Curve) aR = aO->Reversed();
  EXPECT_LE(maxGap(*aO, *aR, 0.0, 2.0 * M_PI, 100, [&](double u) { return aO->ReversedParameter(u); }), 1e-14);
  // A mirror keeps the points: the offset changes sign with the sense.
  gp_Trsf2d aT;
  aT.SetMirror(gp_Ax2d(gp_Pnt2d(3.0, 0.0), gp_Dir2d(1.0, 2.0)));
  Handle(Geom2d_Curve) aM = Handle(Geom2d_Curve)::DownCast(aO->Transformed(aT));
  // A mirror does not change the circle's parameter, so both sides use the same u.
  for (const double u : {0.0, 1.0, 4.0})
    EXPECT_NEAR(aM->Value(u).Distance(aO->Value(u).Transformed(aT)), 0.0, 1e-14);
  // Offsets of offsets add up.
  Geom2d_OffsetCurve aOO(aO, 2.0);
  // Basis radius 1 plus the offsets 1 and 2 gives radius 4.
  EXPECT_NEAR(aOO.Value(0.3).Distance(gp_Pnt2d(4.0 * std::cos(0.3), 4.0 * std::sin(0.3))), 0.0, 1e-14);
  // The basis remains the inner offset curve; it is not replaced by the circle, unlike the nested
  // trimmed curve above.
  EXPECT_EQ(aOO.BasisCurve()->DynamicType(), STANDARD_TYPE(Geom2d_OffsetCurve));
  // A C1 basis gives a C0 offset.
  TColStd_Array1OfInteger aMults(1, 3);
  // The multiplicities add up to 7 = 4 poles + degree 2 + 1, as a B-spline needs. The inner knot
  // has multiplicity 1, so the curve is C1 there.
  aMults(1) = 3;
  aMults(2) = 1;
  aMults(3) = 3;
  Handle(Geom2d_BSplineCurve) aBS =
    new Geom2d_BSplineCurve(poles(THE_CUBIC), reals({0.0, 0.5, 1.0}), aMults, 2);
  // The offset point depends on the tangent direction, so the offset has one order of continuity
  // less than its basis.
  EXPECT_EQ(Geom2d_OffsetCurve(aBS, 1.0).Continuity(), GeomAbs_C0);
}

TEST(TColGeom2d, ArraysAndSequencesOfHandles)
{
  TColGeom2d_Array1OfBezierCurve aBeziers(1, 3);
  // New elements are null handles until something is assigned.
  EXPECT_TRUE(aBeziers(2).IsNull());
  // The lower bound need not be 1, and the array has to keep the bounds it was given.
  Handle(TColGeom2d_HArray1OfBSplineCurve) aH = new TColGeom2d_HArray1OfBSplineCurve(0, 2);
  EXPECT_EQ(aH->Lower(), 0);
  EXPECT_TRUE(aH->Value(0).IsNull());
  TColGeom2d_SequenceOfCurve aSeq;
  aSeq.Append(new Geom2d_Line(gp_Pnt2d(), gp_Dir2d(1.0, 0.0)));
  aSeq.Append(Handle(Geom2d_Curve)());
  // A null handle is a valid element and counts towards the length; positions start at 1, so it is
  // found at 2.
  EXPECT_EQ(aSeq.Length(), 2);
  EXPECT_TRUE(aSeq.Value(2).IsNull());
  Handle(TColGeom2d_HSequenceOfBoundedCurve) aHS = new TColGeom2d_HSequenceOfBoundedCurve();
  aHS->Append(new Geom2d_BezierCurve(poles(THE_CUBIC)));
  EXPECT_EQ(aHS->Length(), 1);
  // The sequence is itself a reference-counted object and can therefore be held by a handle.
  EXPECT_TRUE(aHS->IsKind(STANDARD_TYPE(MMgt_TShared)));
}
