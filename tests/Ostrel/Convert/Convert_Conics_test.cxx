// Conic converters: the B-spline lies on the conic over the requested range,
// for every parameterisation type, with the pole counts callers rely on.
#include "ConvertTestTools.hxx"

#include <Convert_CircleToBSplineCurve.hxx>
#include <Convert_EllipseToBSplineCurve.hxx>
#include <Convert_HyperbolaToBSplineCurve.hxx>
#include <Convert_ParabolaToBSplineCurve.hxx>
#include <Standard_DomainError.hxx>
#include <Standard_OutOfRange.hxx>
#include <gp_Ax22d.hxx>
#include <gp_Dir2d.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// A full turn serves both as the parameter range of a whole conic and as the step by which
// checkEllipticArc unwraps angles.
const double THE_2PI = 2.0 * M_PI;

ConvertTest::Curve toCurve(const Convert_ConicToBSplineCurve& theC)
{
  // The converter's accessors count from 1 while these vectors count from 0, so Knot(1) becomes
  // knots[0]. Poles keep their world coordinates; local() brings evaluated points back into the
  // conic's frame.
  ConvertTest::Curve c;
  c.degree   = theC.Degree();
  c.periodic = theC.IsPeriodic();
  for (int i = 1; i <= theC.NbKnots(); ++i)
  {
    c.knots.push_back(theC.Knot(i));
    c.mults.push_back(theC.Multiplicity(i));
  }
  for (int i = 1; i <= theC.NbPoles(); ++i)
  {
    c.poles.push_back({theC.Pole(i).X(), theC.Pole(i).Y()});
    c.weights.push_back(theC.Weight(i));
  }
  return c;
}

// A frame away from the origin, turned, and indirect: the converters must
// use the conic's own position.
gp_Ax22d someFrame()
{
  // Both directions are unit vectors and perpendicular, but their cross product is -cos²(0.7) -
  // sin²(0.7) = -1, so growing angles turn clockwise in the world. A conversion that assumed a
  // direct frame would run the arc backwards and fail the angle checks.
  return gp_Ax22d(gp_Pnt2d(1.5, -2.0), gp_Dir2d(std::cos(0.7), std::sin(0.7)),
                  gp_Dir2d(std::sin(0.7), -std::cos(0.7)));
}

// Coordinates of P in the frame.
void local(const gp_Ax22d& theF, const std::vector<double>& theP, double& theX, double& theY)
{
  // Dot products with the axes are enough because the axes are orthonormal. Using YDirection
  // itself, rather than X turned by a quarter, keeps the sign right for an indirect frame.
  const double dx = theP[0] - theF.Location().X(), dy = theP[1] - theF.Location().Y();
  theX = dx * theF.XDirection().X() + dy * theF.XDirection().Y();
  theY = dx * theF.YDirection().X() + dy * theF.YDirection().Y();
}

// Structure shared by every conversion: clamped ends at U1 and U2 and the
// pole count of the knots.
void checkStructure(const Convert_ConicToBSplineCurve& theC, const double theU1, const double theU2)
{
  // With fewer than two knots the end checks below would make no sense. A fatal failure returns
  // from this helper alone, so the calling test still carries on with its next statement.
  ASSERT_GE(theC.NbKnots(), 2);
  EXPECT_DOUBLE_EQ(theC.Knot(1), theU1);
  EXPECT_DOUBLE_EQ(theC.Knot(theC.NbKnots()), theU2);
  EXPECT_EQ(theC.Multiplicity(1), theC.Degree() + 1);
  EXPECT_EQ(theC.Multiplicity(theC.NbKnots()), theC.Degree() + 1);
  int sum = 0;
  for (int i = 1; i <= theC.NbKnots(); ++i)
  {
    sum += theC.Multiplicity(i);
    if (i > 1)
    {
      // Strict growth rules out spans of zero length; repeated knots must show up as
      // multiplicities instead.
      EXPECT_LT(theC.Knot(i - 1), theC.Knot(i));
    }
  }
  // For degree 2 with multiplicities 3, 2, 3 the sum is 8 and the count is 8 - 2 - 1 = 5 poles.
  EXPECT_EQ(theC.NbPoles(), sum - theC.Degree() - 1);
  EXPECT_FALSE(theC.IsPeriodic());
  for (int i = 1; i <= theC.NbPoles(); ++i)
    EXPECT_GT(theC.Weight(i), 0.0);
}

// Samples the B-spline of an ellipse arc (a = b for a circle): every point
// on the conic within theTol (relative to a), the angle increasing from U1
// to U2, and the ends exact.
void checkEllipticArc(const Convert_ConicToBSplineCurve& theC, const gp_Ax22d& theF, const double theA,
                      const double theB, const double theU1, const double theU2, const double theTol)
{
  const ConvertTest::Curve c = toCurve(theC);
  // Starting from U1 puts the first unwrapped angle in the same turn as the requested range, even
  // when U1 lies outside atan2's interval of -pi to pi.
  double                   previous = theU1;
  const int                nb       = 400;
  for (int k = 0; k <= nb; ++k)
  {
    const double u = theU1 + (theU2 - theU1) * k / nb;
    double       x, y;
    local(theF, ConvertTest::value(c, u), x, y);
    // Dividing by the semi-axes maps the ellipse onto the unit circle, so one test on rho covers
    // both conics and the tolerance becomes relative.
    const double rho = std::hypot(x / theA, y / theB);
    ASSERT_NEAR(rho, 1.0, theTol) << "u " << u;
    // Eccentric angle, unwrapped next to the previous one.
    double phi = std::atan2(y / theB, x / theA);
    // Adds the whole number of turns that brings phi closest to the last sample. On the range from
    // 1 to 1 + 2 pi, the last point has atan2 = 1 while previous is about 7.27; the quotient
    // rounds to 1 and phi becomes 7.28.
    phi += THE_2PI * std::round((previous - phi) / THE_2PI);
    if (k == 0 || k == nb)
    {
      // Angle and parameter are compared at the two ends alone, because between them the
      // parameterisation types may run at different speeds. Inside the range it is enough that phi
      // does not go back.
      EXPECT_NEAR(phi, k == 0 ? theU1 : theU2, 1e-12) << "end " << k;
    }
    EXPECT_GE(phi, previous - 1e-12) << "u " << u;
    previous = phi;
  }
}
} // namespace

TEST(Convert_CircleToBSplineCurve, EveryTypeStaysOnTheCircle)
{
  struct Case
  {
    Convert_ParameterisationType type;
    double                       u1, u2;
    int                          nbPoles, degree;
  };
  // Each quadratic span of the tangent types adds two poles, so 3, 5, 7 and 9 poles mean one to
  // four spans. A numbered type keeps its span count even on a range of 0.02, whereas the plain
  // type follows the width: 0.9 gives 3 poles, 3.5 gives 5 and 4.3 gives 7. Seven poles at degree
  // 6 mean a single span.
  const Case cases[] = {
    {Convert_TgtThetaOver2, 0.3, 1.2, 3, 2},          {Convert_TgtThetaOver2, -1.0, 2.5, 5, 2},
    {Convert_TgtThetaOver2, 0.0, 4.3, 7, 2},          {Convert_TgtThetaOver2, 0.0, THE_2PI, 7, 2},
    {Convert_TgtThetaOver2_1, 0.2, 2.9, 3, 2},
    {Convert_TgtThetaOver2_2, -2.0, 3.0, 5, 2},       {Convert_TgtThetaOver2_3, 1.0, 1.0 + THE_2PI, 7, 2},
    {Convert_TgtThetaOver2_3, 0.0, 0.02, 7, 2},       {Convert_TgtThetaOver2_4, 0.5, 5.5, 9, 2},
    {Convert_QuasiAngular, 0.0, 1.0e-7, 7, 6},        {Convert_QuasiAngular, -0.4, 0.6, 7, 6},
    {Convert_QuasiAngular, 1.0, 1.3, 7, 6},
    {Convert_QuasiAngular, 0.0, 5.0, 7, 6},           {Convert_QuasiAngular, 0.0, THE_2PI, 7, 6},
    {Convert_RationalC1, 0.1, 3.0, 4, 2},             {Convert_RationalC1, 0.0, 5.99, 7, 2},
    {Convert_RationalC1, -3.0, 3.0, 7, 2},
  };
  const gp_Ax22d F = someFrame();
  for (const Case& k : cases)
  {
    SCOPED_TRACE(testing::Message() << "type " << k.type << " [" << k.u1 << ", " << k.u2 << "]");
    const gp_Circ2d                    circ(F, 2.5);
    const Convert_CircleToBSplineCurve conv(circ, k.u1, k.u2, k.type);
    checkStructure(conv, k.u1, k.u2);
    EXPECT_EQ(conv.NbPoles(), k.nbPoles);
    EXPECT_EQ(conv.Degree(), k.degree);
    checkEllipticArc(conv, F, 2.5, 2.5, k.u1, k.u2, 1e-12);
  }
}

TEST(Convert_CircleToBSplineCurve, RationalC1IsSmoothInItsParameter)
{
  // The parameter speed is continuous across the inner knots, also at the
  // double knot joining two halves.
  const gp_Circ2d                    circ(gp_Ax22d(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 1.0);
  // At a double knot a quadratic basis guarantees continuity of position alone, so equal speeds
  // there have to come from the poles and weights themselves.
  const Convert_CircleToBSplineCurve conv(circ, 0.0, 5.0, Convert_RationalC1);
  const ConvertTest::Curve           c = toCurve(conv);
  for (int i = 2; i < conv.NbKnots(); ++i)
  {
    const double u = conv.Knot(i), h = 1e-6;
    const std::vector<double> a = ConvertTest::value(c, u - 2 * h), b = ConvertTest::value(c, u - h),
                              m = ConvertTest::value(c, u), d = ConvertTest::value(c, u + h),
                              e = ConvertTest::value(c, u + 2 * h);
    for (int x = 0; x < 2; ++x)
    {
      // These are second order one-sided differences, so neither stencil reaches across the knot;
      // a central difference would average the two sides and hide a jump. With h = 1e-6 rounding
      // contributes roughly 1e-10, well below the tolerance.
      const double left  = (3 * m[x] - 4 * b[x] + a[x]) / (2 * h);
      const double right = (-3 * m[x] + 4 * d[x] - e[x]) / (2 * h);
      EXPECT_NEAR(left, right, 1e-6) << "knot " << i;
    }
  }
}

TEST(Convert_CircleToBSplineCurve, PolynomialApproximatesWithinTheInterpolationBound)
{
  // Degree 6, weights 1, exact ends and end tangents; between them the
  // error of interpolating cos and sin with double end conditions and the
  // middle value: |e| <= R (h^7 / 7!) max |t (1 - t^2)^3| sqrt 2, h = half angle.
  const gp_Ax22d F = someFrame();
  for (const double angle : {0.02, 0.8, M_PI / 2.0, 3.0})
  {
    SCOPED_TRACE(angle);
    const double                       R = 3.0, u1 = 0.4, u2 = 0.4 + angle;
    const Convert_CircleToBSplineCurve conv(gp_Circ2d(F, R), u1, u2, Convert_Polynomial);
    checkStructure(conv, u1, u2);
    EXPECT_EQ(conv.Degree(), 6);
    EXPECT_EQ(conv.NbPoles(), 7);
    for (int i = 1; i <= 7; ++i)
      EXPECT_EQ(conv.Weight(i), 1.0);
    // The derivative of t (1 - t^2)^3 vanishes at t = 1 / sqrt 7, where the product is about
    // 0.238. For an angle of 3, h = 1.5 and the relative bound is about 1.1e-3; for 0.02 it drops
    // below rounding, which is why 1e-14 is added to the tolerance.
    const double h = angle / 2, tmax = 1.0 / std::sqrt(7.0);
    const double bound = R * std::pow(h, 7) / 5040.0 * tmax * std::pow(1 - tmax * tmax, 3) * std::sqrt(2.0);
    checkEllipticArc(conv, F, R, R, u1, u2, bound / R + 1e-14);
    // End tangents along the circle's: the first leg is perpendicular to the radius.
    double x0, y0, x1, y1;
    // Both poles are taken to the frame first, because the radius direction at u1 is (cos u1, sin
    // u1) there and not in world coordinates.
    local(F, {conv.Pole(1).X(), conv.Pole(1).Y()}, x0, y0);
    local(F, {conv.Pole(2).X(), conv.Pole(2).Y()}, x1, y1);
    EXPECT_NEAR((x1 - x0) * std::cos(u1) + (y1 - y0) * std::sin(u1), 0.0, 1e-13);
  }
}

TEST(Convert_CircleToBSplineCurve, WholeCircle)
{
  struct Case
  {
    Convert_ParameterisationType type;
    int                          nbPoles, nbKnots;
  };
  const Case cases[] = {{Convert_TgtThetaOver2, 7, 4},   {Convert_TgtThetaOver2_3, 7, 4},
                        {Convert_TgtThetaOver2_4, 9, 5}, {Convert_QuasiAngular, 7, 2},
                        {Convert_RationalC1, 7, 5},      {Convert_Polynomial, 7, 2}};
  const gp_Ax22d F = someFrame();
  for (const Case& k : cases)
  {
    SCOPED_TRACE(k.type);
    const Convert_CircleToBSplineCurve conv(gp_Circ2d(F, 1.25), k.type);
    checkStructure(conv, 0.0, THE_2PI);
    EXPECT_EQ(conv.NbPoles(), k.nbPoles);
    EXPECT_EQ(conv.NbKnots(), k.nbKnots);
    // The curve is closed but not periodic, so the first pole is repeated as the last one and
    // counts in nbPoles.
    EXPECT_NEAR(conv.Pole(1).Distance(conv.Pole(conv.NbPoles())), 0.0, 1e-14);
    // For a full turn h = pi, and the bound of the previous test grows to about 0.2 of the radius,
    // so the polynomial type cannot meet 1e-12 here.
    if (k.type != Convert_Polynomial)
      checkEllipticArc(conv, F, 1.25, 1.25, 0.0, THE_2PI, 1e-12);
  }
  // The three spans of the default type.
  const Convert_CircleToBSplineCurve conv(gp_Circ2d(F, 1.0));
  // Each span covers 2 pi / 3, and the middle weight of a quadratic arc is the cosine of its half
  // angle: cos(pi / 3) = 0.5.
  EXPECT_NEAR(conv.Knot(2), THE_2PI / 3, 1e-15);
  EXPECT_EQ(conv.Multiplicity(2), 2);
  EXPECT_NEAR(conv.Weight(2), 0.5, 1e-15);
}

TEST(Convert_CircleToBSplineCurve, BadRangesAndIndices)
{
  const gp_Circ2d circ(gp_Ax22d(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 1.0);
  EXPECT_THROW(Convert_CircleToBSplineCurve(circ, 1.0, 1.0), Standard_DomainError);
  // A reversed range is rejected rather than read as an arc passing through the origin of the
  // angles.
  EXPECT_THROW(Convert_CircleToBSplineCurve(circ, 1.0, 0.5), Standard_DomainError);
  EXPECT_THROW(Convert_CircleToBSplineCurve(circ, 0.0, THE_2PI + 0.1), Standard_DomainError);
  // One quadratic span cannot reach half a turn, two cannot make a whole one.
  EXPECT_THROW(Convert_CircleToBSplineCurve(circ, 0.0, M_PI, Convert_TgtThetaOver2_1), Standard_DomainError);
  // Two equal spans of a whole circle would be half turns, whose middle weight cos(pi / 2) is
  // zero.
  EXPECT_THROW(Convert_CircleToBSplineCurve(circ, Convert_TgtThetaOver2_2), Standard_DomainError);
  const Convert_CircleToBSplineCurve conv(circ, 0.0, 1.0);
  EXPECT_THROW(conv.Pole(0), Standard_OutOfRange);
  EXPECT_THROW(conv.Weight(conv.NbPoles() + 1), Standard_OutOfRange);
  // One radian fits in a single span with two knots, which makes 3 the first index past the end.
  EXPECT_THROW(conv.Knot(3), Standard_OutOfRange);
}

TEST(Convert_EllipseToBSplineCurve, ArcsAndWholeEllipse)
{
  const gp_Ax22d   F = someFrame();
  const gp_Elips2d E(F, 4.0, 1.5);
  const Convert_ParameterisationType types[] = {Convert_TgtThetaOver2, Convert_TgtThetaOver2_2, Convert_QuasiAngular,
                                                Convert_RationalC1};
  for (const Convert_ParameterisationType t : types)
  {
    SCOPED_TRACE(t);
    const Convert_EllipseToBSplineCurve arc(E, -0.5, 2.5, t);
    checkStructure(arc, -0.5, 2.5);
    checkEllipticArc(arc, F, 4.0, 1.5, -0.5, 2.5, 1e-12);
    // The two-span type suits the arc of 3 radians but cannot close an ellipse, so the three-span
    // type replaces it for the whole curve.
    const Convert_EllipseToBSplineCurve whole(E, t == Convert_TgtThetaOver2_2 ? Convert_TgtThetaOver2_3 : t);
    checkStructure(whole, 0.0, THE_2PI);
    checkEllipticArc(whole, F, 4.0, 1.5, 0.0, THE_2PI, 1e-12);
  }
  EXPECT_THROW(Convert_EllipseToBSplineCurve(E, 2.0, 1.0), Standard_DomainError);
}

TEST(Convert_HyperbolaToBSplineCurve, ArcOnTheBranch)
{
  const gp_Ax22d F = someFrame();
  const double   a = 2.0, b = 0.75;
  // The first range, -1.5 to 0.8, passes through the vertex; the second, 0.2 to 2.5, stays on one
  // side of it.
  for (const double u1 : {-1.5, 0.2})
  {
    const double                          u2 = u1 + 2.3;
    const Convert_HyperbolaToBSplineCurve conv(gp_Hypr2d(F, a, b), u1, u2);
    checkStructure(conv, u1, u2);
    EXPECT_EQ(conv.NbPoles(), 3);
    const ConvertTest::Curve c    = toCurve(conv);
    double                   prev = -1e300;
    for (int k = 0; k <= 200; ++k)
    {
      double x, y;
      local(F, ConvertTest::value(c, u1 + (u2 - u1) * k / 200.0), x, y);
      EXPECT_NEAR(x * x / (a * a) - y * y / (b * b), 1.0, 1e-12);
      // The implicit equation also holds on the opposite branch, so the sign of x has to be
      // checked separately.
      EXPECT_GT(x, 0.0);
      // On this branch y = b sinh u, so asinh recovers the hyperbola's own parameter from the
      // point.
      const double u = std::asinh(y / b);
      EXPECT_GE(u, prev - 1e-12);
      EXPECT_GE(u, u1 - 1e-12);
      EXPECT_LE(u, u2 + 1e-12);
      if (k == 0 || k == 200)
      {
        EXPECT_NEAR(u, k == 0 ? u1 : u2, 1e-12);
      }
      prev = u;
    }
  }
  EXPECT_THROW(Convert_HyperbolaToBSplineCurve(gp_Hypr2d(F, a, b), 1.0, 1.0), Standard_DomainError);
}

TEST(Convert_ParabolaToBSplineCurve, ExactInItsOwnParameter)
{
  const gp_Ax22d                       F = someFrame();
  const double                         focal = 0.8, u1 = -2.0, u2 = 3.5;
  const Convert_ParabolaToBSplineCurve conv(gp_Parab2d(F, focal), u1, u2);
  checkStructure(conv, u1, u2);
  EXPECT_EQ(conv.NbPoles(), 3);
  const ConvertTest::Curve c = toCurve(conv);
  for (int k = 0; k <= 50; ++k)
  {
    const double u = u1 + (u2 - u1) * k / 50.0;
    double       x, y;
    local(F, ConvertTest::value(c, u), x, y);
    // Here the spline parameter must equal the parabola's parameter at every sample, not just at
    // the ends. At u = -2 the expected point is x = 4 / 3.2 = 1.25, y = -2.
    EXPECT_NEAR(x, u * u / (4 * focal), 1e-12);
    EXPECT_NEAR(y, u, 1e-12);
  }
  EXPECT_THROW(Convert_ParabolaToBSplineCurve(gp_Parab2d(F, focal), 3.0, 3.0), Standard_DomainError);
}
