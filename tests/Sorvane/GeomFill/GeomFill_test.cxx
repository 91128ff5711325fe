/*
 * Checks the static functions of GeomFill in two groups: surfaces ruled between two curves, and
 * circular arcs delivered as B-spline data. For an arc GetShape has to come first, since it gives
 * the array sizes and may replace the parameterisation type that GetCircle, Knots and Mults then
 * receive. The section helper joins their output into a curve that can be held against the true
 * circle. Derivatives are judged by finite differences of the form that returns values only, and
 * the last test covers minimal weights and the tolerance formula.
 */
#include <GeomFill.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>

namespace
{
// theA and theB are parameters counted from theOrigin along theD; they may be negative, and the
// origin need not lie on the segment.
Handle(Geom_Curve) segment(const gp_Pnt& theOrigin, const gp_Dir& theD, const double theA, const double theB)
{
  return new Geom_TrimmedCurve(new Geom_Line(theOrigin, theD), theA, theB);
}

// The circles differ only in radius and height, so any two of them are coaxial about Z.
Handle(Geom_Circle) circle(const double theR, const double theZ)
{
  return new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, theZ), gp_Dir(0, 0, 1)), theR);
}

//! The section of the poles and weights, with the knots of its type.
Handle(Geom_BSplineCurve) section(Convert_ParameterisationType theType, const TColgp_Array1OfPnt& theP,
                                  const TColStd_Array1OfReal& theW, const int theNbKnots, const int theDeg)
{
  // theType must be the type GetShape handed back, not the one first asked for, because the knot
  // count and the multiplicities belong to it.
  TColStd_Array1OfReal    aK(1, theNbKnots);
  TColStd_Array1OfInteger aM(1, theNbKnots);
  GeomFill::Knots(theType, aK);
  GeomFill::Mults(theType, aM);
  return new Geom_BSplineCurve(theP, theW, aK, aM, theDeg);
}

//! Distance from the curve's samples to the circle of centre C, radius R
//! and normal N.
double offCircle(const Handle(Geom_Curve)& theC, const gp_Pnt& C, const double R, const gp_Vec& N)
{
  // Two errors are taken at each sample: the radial one and the height above the plane through C.
  // The distance alone would accept a curve wandering over the sphere of radius R. N must be a
  // unit vector for the height to be a length.
  double aMax = 0.;
  for (int i = 0; i <= 40; i++)
  {
    const gp_Pnt p = theC->Value(theC->FirstParameter() + i * (theC->LastParameter() - theC->FirstParameter()) / 40);
    aMax = std::max({aMax, std::abs(p.Distance(C) - R), std::abs(gp_Vec(C, p).Dot(N))});
  }
  return aMax;
}
} // namespace

TEST(GeomFill, RuledPlaneBetweenParallelSegments)
{
  // The second segment runs over the same extent, one unit up in Y, forwards
  // or backwards.
  const Handle(Geom_Curve) aFirst = segment(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0), 1., 3.);
  for (const bool isBackwards : {false, true})
  {
    // Backwards, parameters -3 to -1 along -X run from x = 3 to x = 1: the same extent as the
    // first segment in the opposite direction.
    const Handle(Geom_Curve) aSecond = isBackwards ? segment(gp_Pnt(0, 1, 0), gp_Dir(-1, 0, 0), -3., -1.)
                                                   : segment(gp_Pnt(0, 1, 0), gp_Dir(1, 0, 0), 1., 3.);
    // DownCast gives a null handle for any other type, so the assertion below also proves that the
    // plane was recognised.
    const Handle(Geom_RectangularTrimmedSurface) aS =
        Handle(Geom_RectangularTrimmedSurface)::DownCast(GeomFill::Surface(aFirst, aSecond));
    ASSERT_FALSE(aS.IsNull()) << isBackwards;
    EXPECT_FALSE(Handle(Geom_Plane)::DownCast(aS->BasisSurface()).IsNull());
    double U1, U2, V1, V2;
    aS->Bounds(U1, U2, V1, V2);
    // U keeps the first segment's parameters, 1 to 3. V is checked only by its length, the
    // distance of 1 between the lines, as its sign depends on the plane's orientation.
    EXPECT_NEAR(U1, 1., 1e-12);
    EXPECT_NEAR(U2, 3., 1e-12);
    EXPECT_NEAR(V2 - V1, 1., 1e-12);
    for (const double u : {1., 2.5, 3.})
    {
      EXPECT_NEAR(aS->Value(u, 0.).Distance(gp_Pnt(u, 0, 0)), 0., 1e-12);
      // V = 0 is the first segment, so the other bound is the second one, whether it is positive
      // or negative. Its point has to match by position even when the segment runs backwards.
      const gp_Pnt q = aS->Value(u, V1 == 0. ? V2 : V1);
      EXPECT_NEAR(q.Distance(gp_Pnt(u, 1, 0)), 0., 1e-12);
    }
  }
  // Ranges that do not correspond: the ruled B-spline.
  const Handle(Geom_Surface) aRuled =
      GeomFill::Surface(aFirst, segment(gp_Pnt(0, 1, 0), gp_Dir(1, 0, 0), 0., 3.));
  // The lines are parallel, but the extents 1 to 3 and 0 to 3 differ, so no patch of the plane
  // bounded by constant U and V has both segments as borders.
  ASSERT_FALSE(Handle(Geom_BSplineSurface)::DownCast(aRuled).IsNull());
  EXPECT_NEAR(aRuled->Value(0., 1.).Distance(gp_Pnt(0, 1, 0)), 0., 1e-12);
}

TEST(GeomFill, RuledCylindersAndCones)
{
  struct Case
  {
    double r1, z1, r2, z2;
  };
  // Equal radii come with the second circle above and then below; the cones widen upwards, narrow
  // upwards and widen downwards.
  const Case aCases[] = {{1., 0., 1., 5.}, {1., 0., 1., -5.}, {1., 0., 2., 1.}, {2., 0., 1., 1.}, {1., 2., 3., 0.}};
  for (const Case& c : aCases)
  {
    const Handle(Geom_Surface) aS = GeomFill::Surface(circle(c.r1, c.z1), circle(c.r2, c.z2));
    const Handle(Geom_RectangularTrimmedSurface) aT = Handle(Geom_RectangularTrimmedSurface)::DownCast(aS);
    ASSERT_FALSE(aT.IsNull());
    // The radii are literals, so comparing them exactly is enough to tell the two kinds apart.
    const bool isCylinder = c.r1 == c.r2;
    EXPECT_EQ(aT->BasisSurface()->IsKind(STANDARD_TYPE(Geom_CylindricalSurface)), isCylinder);
    EXPECT_EQ(aT->BasisSurface()->IsKind(STANDARD_TYPE(Geom_ConicalSurface)), !isCylinder);
    double U1, U2, V1, V2;
    aT->Bounds(U1, U2, V1, V2);
    // The two V bounds are the two circles, in some order.
    const double aZ[2] = {aT->Value(0., V1).Z(), aT->Value(0., V2).Z()};
    EXPECT_NEAR(std::min(aZ[0], aZ[1]), std::min(c.z1, c.z2), 1e-12);
    EXPECT_NEAR(std::max(aZ[0], aZ[1]), std::max(c.z1, c.z2), 1e-12);
    for (const double v : {V1, V2})
      for (const double u : {0., 1., 4.})
      {
        const gp_Pnt p = aT->Value(u, v);
        // The height tells which circle the point is on, and that gives the radius. In the last
        // case z = 2 calls for radius 1 and z = 0 for radius 3.
        EXPECT_NEAR(std::hypot(p.X(), p.Y()), std::abs(p.Z() - c.z1) < 1e-9 ? c.r1 : c.r2, 1e-12);
      }
    if (!isCylinder)
    {
      // The semi-angle is expected positive whichever way the cone opens. The last case gives
      // atan(2 / 2), or 45 degrees.
      EXPECT_NEAR(Handle(Geom_ConicalSurface)::DownCast(aT->BasisSurface())->SemiAngle(),
                  std::atan(std::abs(c.r2 - c.r1) / std::abs(c.z2 - c.z1)), 1e-12);
    }
  }
  // An arc and a full circle: the ruled B-spline even when coaxial.
  const Handle(Geom_Surface) aRuled =
      GeomFill::Surface(new Geom_TrimmedCurve(circle(1., 0.), 0., 2.), circle(1., 3.));
  // The arc covers 2 radians and the other curve a full turn, so they do not share one angular
  // range as a trimmed cylinder would need.
  EXPECT_FALSE(Handle(Geom_BSplineSurface)::DownCast(aRuled).IsNull());
}

TEST(GeomFill, ShapeKnotsAndMults)
{
  struct Case
  {
    double                       angle;
    Convert_ParameterisationType in, out;
    int                          poles, knots, degree;
  };
  // The quadratic rows fit one span for each 2 pi / 3 begun: pi needs 1.5, so 2 spans, and 5 pi
  // needs 7.5, so 8. With s spans there are 2s + 1 poles and s + 1 knots, hence 17 and 9 for 8
  // spans. The angle's sign does not count, and a numbered type passed in is replaced by the one
  // that fits.
  const Case aCases[] = {
      {2 * M_PI, Convert_TgtThetaOver2, Convert_TgtThetaOver2_3, 7, 4, 2},
      {M_PI / 2, Convert_TgtThetaOver2, Convert_TgtThetaOver2_1, 3, 2, 2},
      {-M_PI, Convert_TgtThetaOver2_3, Convert_TgtThetaOver2_2, 5, 3, 2},
      {5 * M_PI, Convert_TgtThetaOver2, Convert_TgtThetaOver2, 17, 9, 2},
      {0., Convert_TgtThetaOver2, Convert_TgtThetaOver2_1, 3, 2, 2}, // at least one span
      {3., Convert_QuasiAngular, Convert_QuasiAngular, 7, 2, 6},
      {3., Convert_Polynomial, Convert_Polynomial, 8, 2, 7},
  };
  for (const Case& c : aCases)
  {
    // GetShape both reads and changes the type, so it works on a copy of the case's input.
    Convert_ParameterisationType aType = c.in;
    int                          n, k, d;
    GeomFill::GetShape(c.angle, n, k, d, aType);
    EXPECT_EQ(aType, c.out) << c.angle;
    EXPECT_EQ(n, c.poles) << c.angle;
    EXPECT_EQ(k, c.knots) << c.angle;
    EXPECT_EQ(d, c.degree) << c.angle;
  }
  // Four knots mean three spans: knots 0, 1, 2, 3 with multiplicities 3, 2, 2, 3. Their sum, 10,
  // equals 7 poles + degree 2 + 1.
  TColStd_Array1OfReal    aK(1, 4);
  TColStd_Array1OfInteger aM(1, 4);
  GeomFill::Knots(Convert_TgtThetaOver2, aK);
  GeomFill::Mults(Convert_TgtThetaOver2, aM);
  for (int i = 1; i <= 4; i++)
  {
    EXPECT_EQ(aK(i), i - 1.);
    EXPECT_EQ(aM(i), i == 1 || i == 4 ? 3 : 2);
  }
  // The other two types have a single span, so both end multiplicities are degree + 1: 7 for
  // degree 6 and 8 for degree 7.
  TColStd_Array1OfInteger aM2(1, 2);
  GeomFill::Mults(Convert_QuasiAngular, aM2);
  EXPECT_EQ(aM2(1), 7);
  GeomFill::Mults(Convert_Polynomial, aM2);
  EXPECT_EQ(aM2(2), 8);
}

// Arcs of radius 2 about (1, 0, 0) in the XY plane, from the X direction to
// the direction at the given angle: the section lies on the circle and ends
// at both points; a slightly backward end turns the arc the other way.
TEST(GeomFill, CircleSections)
{
  const gp_Pnt C(1, 0, 0);
  const gp_Vec N(0, 0, 1), N1(1, 0, 0);
  for (const Convert_ParameterisationType aGiven : {Convert_TgtThetaOver2, Convert_QuasiAngular, Convert_Polynomial})
    for (const double anAngle : {M_PI / 2, M_PI, 3 * M_PI / 2, -0.1, 0.})
    {
      // An angle of 3 pi / 2 gives the same direction as -pi / 2, so the end points alone cannot
      // tell the long arc from the short one. The midpoint tested below can.
      const gp_Vec N2(std::cos(anAngle), std::sin(anAngle), 0.);
      const gp_Pnt P1 = C.Translated(2. * N1), P2 = C.Translated(2. * N2);
      Convert_ParameterisationType aType = aGiven;
      int                          n, k, d;
      // GetShape takes the size of the opening without its sign. The type it returns must go to
      // GetCircle and section, because n, k and d describe that type.
      GeomFill::GetShape(std::abs(anAngle), n, k, d, aType);
      TColgp_Array1OfPnt   aP(1, n);
      TColStd_Array1OfReal aW(1, n);
      GeomFill::GetCircle(aType, N1, N2, N, P1, P2, 2., C, aP, aW);
      const Handle(Geom_BSplineCurve) aC = section(aType, aP, aW, k, d);
      EXPECT_NEAR(aC->StartPoint().Distance(P1), 0., 1e-9) << aGiven << " " << anAngle;
      EXPECT_NEAR(aC->EndPoint().Distance(P2), 0., 1e-9) << aGiven << " " << anAngle;
      const double aMid = (aC->FirstParameter() + aC->LastParameter()) / 2;
      // The middle parameter should fall on the bisector of the arc. For 3 pi / 2 that is 3 pi /
      // 4, and for -0.1 it is -0.05, on the backward side.
      const gp_Pnt aExpected = C.Translated(2. * gp_Vec(std::cos(anAngle / 2), std::sin(anAngle / 2), 0.));
      // The polynomial form only approximates the circle, so its midpoint is held to 1e-2 and only
      // up to half a turn. The rational forms are exact and are held to 1e-9, here and over the
      // whole curve.
      if (aGiven != Convert_Polynomial || std::abs(anAngle) <= M_PI)
      {
        EXPECT_NEAR(aC->Value(aMid).Distance(aExpected), 0., aGiven == Convert_Polynomial ? 1e-2 : 1e-9);
      }
      if (aGiven != Convert_Polynomial)
      {
        EXPECT_LT(offCircle(aC, C, 2., N), 1e-9) << aGiven << " " << anAngle;
      }
    }
}

// The derivative forms against differences of the value form along a
// moving arc: centre, plane, end directions and radius all vary.
TEST(GeomFill, CircleSectionDerivatives)
{
  // The members must agree with one another: N1 and N2 are unit vectors perpendicular to Nor, and
  // P1 and P2 lie at C + R N1 and C + R N2.
  struct Arc
  {
    gp_Vec N1, N2, Nor;
    gp_Pnt P1, P2, C;
    double R;
  };
  const auto arcAt = [](const double s, const double theOpening) {
    Arc          a;
    // t tilts the plane about X, phi turns the start direction and th is the opening. With
    // theOpening = 1 and s = 0.2, th is 1 + 0.08 + 0.012 = 1.092.
    const double t = 0.2 * s, phi = 0.3 * s, th = theOpening + 0.4 * s + 0.3 * s * s;
    a.Nor          = gp_Vec(0., std::sin(t), std::cos(t));
    // e2 completes a right-handed frame in the tilted plane, so growing angles turn positively
    // about Nor. At s = 0 Nor is Z and e2 is Y.
    const gp_Vec e1(1., 0., 0.), e2 = a.Nor ^ e1;
    a.N1 = std::cos(phi) * e1 + std::sin(phi) * e2;
    a.N2 = std::cos(phi + th) * e1 + std::sin(phi + th) * e2;
    a.C  = gp_Pnt(s, 0.1 * s, 0.5 * s * s);
    a.R  = 1. + 0.1 * s + 0.05 * s * s;
    a.P1 = a.C.Translated(a.R * a.N1);
    a.P2 = a.C.Translated(a.R * a.N2);
    return a;
  };
  // Five-point differences of a vector, a point or a real function of s.
  const double h = 1e-3;
  // Truncation errors fall with h^4, but rounding errors are divided by h here and by h * h in d2,
  // where h * h is 1e-6. Second derivatives can therefore only be compared more loosely than first
  // ones.
  const auto   d1 = [h](const std::function<gp_XYZ(double)>& f, const double s) {
    return gp_Vec((f(s - 2 * h) - 8. * f(s - h) + 8. * f(s + h) - f(s + 2 * h)) / (12. * h));
  };
  const auto d2 = [h](const std::function<gp_XYZ(double)>& f, const double s) {
    return gp_Vec((-f(s - 2 * h) + 16. * f(s - h) - 30. * f(s) + 16. * f(s + h) - f(s + 2 * h)) / (12. * h * h));
  };

  for (const Convert_ParameterisationType aGiven : {Convert_TgtThetaOver2, Convert_QuasiAngular, Convert_Polynomial})
    for (const double anOpening : {1.0, 2.6})
    {
      const double                 s     = 0.2;
      Convert_ParameterisationType aType = aGiven;
      int                          n, k, d;
      // The opening at s = 0.2 exceeds anOpening by 0.092, and the 0.5 leaves room for the steps
      // around s. Type and sizes are fixed here once, so the sections being differenced all have
      // the same number of poles.
      GeomFill::GetShape(anOpening + 0.5, n, k, d, aType);
      // Rebuilds the whole section at parameter u with the form that returns values only and picks
      // out pole i, counted from 1.
      const auto poles = [&](const double u, const int i) {
        const Arc            a = arcAt(u, anOpening);
        TColgp_Array1OfPnt   aP(1, n);
        TColStd_Array1OfReal aW(1, n);
        GeomFill::GetCircle(aType, a.N1, a.N2, a.Nor, a.P1, a.P2, a.R, a.C, aP, aW);
        return aP(i).XYZ();
      };
      const auto weight = [&](const double u, const int i) {
        const Arc            a = arcAt(u, anOpening);
        TColgp_Array1OfPnt   aP(1, n);
        TColStd_Array1OfReal aW(1, n);
        GeomFill::GetCircle(aType, a.N1, a.N2, a.Nor, a.P1, a.P2, a.R, a.C, aP, aW);
        // The weight travels in the X coordinate so that the difference functions written for
        // vectors can serve it; the result is read back with X().
        return gp_XYZ(aW(i), 0., 0.);
      };
      // Turns a member of Arc into a function of s. f is captured by copy because the returned
      // function outlives the argument.
      const auto vec = [&](const std::function<gp_XYZ(const Arc&)>& f) {
        return [&, f](const double u) { return f(arcAt(u, anOpening)); };
      };
      const Arc    a   = arcAt(s, anOpening);
      const auto   fN1 = vec([](const Arc& x) { return x.N1.XYZ(); });
      const auto   fN2 = vec([](const Arc& x) { return x.N2.XYZ(); });
      const auto   fN  = vec([](const Arc& x) { return x.Nor.XYZ(); });
      const auto   fP1 = vec([](const Arc& x) { return x.P1.XYZ(); });
      const auto   fP2 = vec([](const Arc& x) { return x.P2.XYZ(); });
      const auto   fC  = vec([](const Arc& x) { return x.C.XYZ(); });
      const auto   fR  = vec([](const Arc& x) { return gp_XYZ(x.R, 0., 0.); });
      TColgp_Array1OfPnt   aP(1, n), aPb(1, n);
      TColgp_Array1OfVec   aD1(1, n), aD1b(1, n), aD2(1, n);
      TColStd_Array1OfReal aW(1, n), aDW(1, n), aD2W(1, n), aWb(1, n), aDWb(1, n);
      // The overload with first derivatives fills the arrays ending in b and the one with second
      // derivatives the others, so their results can be compared. The input derivatives are
      // themselves finite differences, whose errors enter the output too.
      ASSERT_TRUE(GeomFill::GetCircle(aType, a.N1, a.N2, d1(fN1, s), d1(fN2, s), a.Nor, d1(fN, s), a.P1, a.P2,
                                      d1(fP1, s), d1(fP2, s), a.R, d1(fR, s).X(), a.C, d1(fC, s), aPb, aD1b, aWb,
                                      aDWb));
      ASSERT_TRUE(GeomFill::GetCircle(aType, a.N1, a.N2, d1(fN1, s), d1(fN2, s), d2(fN1, s), d2(fN2, s), a.Nor,
                                      d1(fN, s), d2(fN, s), a.P1, a.P2, d1(fP1, s), d1(fP2, s), d2(fP1, s),
                                      d2(fP2, s), a.R, d1(fR, s).X(), d2(fR, s).X(), a.C, d1(fC, s), d2(fC, s), aP,
                                      aD1, aD2, aW, aDW, aD2W));
      for (int i = 1; i <= n; i++)
      {
        const auto fp = [&](const double u) { return poles(u, i); };
        const auto fw = [&](const double u) { return weight(u, i); };
        // The values returned with the derivatives must be those of the plain form, so no
        // difference tolerance is needed.
        EXPECT_NEAR(aP(i).Distance(gp_Pnt(poles(s, i))), 0., 1e-12);
        EXPECT_LT((aD1(i) - d1(fp, s)).Magnitude(), 1e-7) << aType << " pole " << i;
        // Both overloads work from the same inputs, so their first derivatives must agree far more
        // closely than either does with the differences.
        EXPECT_LT((aD1b(i) - aD1(i)).Magnitude(), 1e-12) << aType << " pole " << i;
        EXPECT_LT((aD2(i) - d2(fp, s)).Magnitude(), 1e-5) << aType << " pole " << i;
        EXPECT_NEAR(aDW(i), d1(fw, s).X(), 1e-7) << aType << " weight " << i;
        EXPECT_NEAR(aD2W(i), d2(fw, s).X(), 1e-5) << aType << " weight " << i;
      }
    }
}

// The tolerance cases include an angle of 0, which must be answered as if it were 0.02. With
// radius 3 the expected value is (3 tan(0.01) + 0.001) * 0.01 / 2, about 1.55e-4.
TEST(GeomFill, MinimalWeightsAndTolerance)
{
  TColStd_Array1OfReal aW(1, 3);
  // The middle weight is cos(theta / 2) and falls as the angle grows, so the minimum over 0.5 to 2
  // is at 2: cos(1) = 0.54 against cos(0.25) = 0.97. The end weights stay 1.
  GeomFill::GetMinimalWeights(Convert_TgtThetaOver2_1, 0.5, 2., aW);
  EXPECT_NEAR(aW(1), 1., 1e-12);
  EXPECT_NEAR(aW(2), std::cos(1.), 1e-12);
  EXPECT_NEAR(aW(3), 1., 1e-12);
  // Eight values for the eight poles of the polynomial form, which has no true weights and so
  // gives 1 whatever the angles are.
  TColStd_Array1OfReal aW8(1, 8);
  GeomFill::GetMinimalWeights(Convert_Polynomial, 0.5, 2., aW8);
  EXPECT_EQ(aW8(4), 1.);

  // One span: the first two poles are (R, 0) and (R, R tan(theta / 2)).
  for (const auto& [anAngle, aTheta] : std::array<std::pair<double, double>, 2>{{{0., 0.02}, {1.5, 1.5}}})
    EXPECT_NEAR(GeomFill::GetTolerance(Convert_TgtThetaOver2_1, anAngle, 3., 1e-2, 1e-3),
                (3. * std::tan(aTheta / 2) + 1e-3) * 1e-2 / 2, 1e-15);
}
