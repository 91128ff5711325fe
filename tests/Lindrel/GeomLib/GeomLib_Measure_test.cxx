// Inertia, parameter arrays, interval fusion, curve distances and normal
// estimation, against values worked out by hand or from closed forms.
#include <GeomAdaptor_Curve.hxx>
#include <GeomLib.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

namespace
{
TColStd_Array1OfReal reals(std::initializer_list<double> theV, int theLower = 1)
{
  TColStd_Array1OfReal anA(theLower, theLower + static_cast<int>(theV.size()) - 1);
  int                  i = theLower;
  for (const double v : theV)
    anA(i++) = v;
  return anA;
}

std::vector<double> values(const TColStd_Array1OfReal& theA)
{
  return std::vector<double>(&theA(theA.Lower()), &theA(theA.Lower()) + theA.Length());
}

std::vector<double> values(const TColStd_SequenceOfReal& theS)
{
  std::vector<double> aV;
  for (int i = 1; i <= theS.Length(); ++i)
    aV.push_back(theS(i));
  return aV;
}
} // namespace

TEST(GeomLibFuseIntervals, CrossPairsFuseAndTailsFollow)
{
  struct Case
  {
    std::vector<double> a, b;
    double              eps;
    std::vector<double> fused;
  };
  const std::vector<Case> aCases = {
    {{0, 1, 2}, {0.5, 1.2}, 0.3, {0, 0.5, 1.1, 2}},
    {{0, 1}, {0, 0.25, 0.5, 0.75, 1, 2, 3}, 1e-9, {0, 0.25, 0.5, 0.75, 1, 2, 3}},
    {{0, 1e-10, 1}, {0, 1}, 1e-9, {0, 1e-10, 1}}, // two close values of one array both stay
    {{0, 5}, {7}, 1e-9, {0, 5, 7}},
  };
  for (const Case& c : aCases)
  {
    TColStd_Array1OfReal A(1, static_cast<int>(c.a.size())), B(1, static_cast<int>(c.b.size()));
    for (size_t i = 0; i < c.a.size(); ++i)
      A(static_cast<int>(i) + 1) = c.a[i];
    for (size_t i = 0; i < c.b.size(); ++i)
      B(static_cast<int>(i) + 1) = c.b[i];
    TColStd_SequenceOfReal S;
    S.Append(-7.0); // appended to, not cleared
    GeomLib::FuseIntervals(A, B, S, c.eps);
    std::vector<double> aExp = {-7.0};
    aExp.insert(aExp.end(), c.fused.begin(), c.fused.end());
    const std::vector<double> aGot = values(S);
    ASSERT_EQ(aGot.size(), aExp.size());
    for (size_t i = 0; i < aExp.size(); ++i)
      EXPECT_DOUBLE_EQ(aGot[i], aExp[i]) << i;
  }
}

TEST(GeomLibInertia, PointsOnATiltedPlaneGiveTheirSpreadsAndAxes)
{
  // A cross of half-widths a = 3 along e1 and b = 1 along e2 about G, in the
  // plane of normal e3: the variances are a^2 / 2 and b^2 / 2 (4 points, two
  // on each axis), 0 across the plane.
  const gp_Dir aE3(1, 2, 2), aE1(2, -1, 0);
  const gp_Dir aE2 = aE3.Crossed(aE1);
  const gp_XYZ G(1, -2, 0.5);
  const double a = 3, b = 1;
  TColgp_Array1OfPnt P(1, 4);
  P(1) = gp_Pnt(G + a * aE1.XYZ());
  P(2) = gp_Pnt(G - a * aE1.XYZ());
  P(3) = gp_Pnt(G + b * aE2.XYZ());
  P(4) = gp_Pnt(G - b * aE2.XYZ());
  gp_Pnt aBary;
  gp_Dir aX, aY;
  double Xg, Yg, Zg;
  GeomLib::Inertia(P, aBary, aX, aY, Xg, Yg, Zg);
  EXPECT_LT(aBary.XYZ().Subtracted(G).Modulus(), 1e-14);
  EXPECT_NEAR(Xg, a / std::sqrt(2.0), 1e-12);
  EXPECT_NEAR(Yg, b / std::sqrt(2.0), 1e-12);
  EXPECT_NEAR(Zg, 0.0, 1e-7);
  EXPECT_TRUE(aX.IsParallel(aE1, 1e-12));
  EXPECT_TRUE(aY.IsParallel(aE2, 1e-12));

  gp_Ax2 aAxe;
  bool   isSingular = true;
  GeomLib::AxeOfInertia(P, aAxe, isSingular, 1e-6);
  EXPECT_FALSE(isSingular);
  EXPECT_TRUE(aAxe.Direction().IsParallel(aE3, 1e-12));
  EXPECT_TRUE(aAxe.XDirection().IsParallel(aE1, 1e-12));
  EXPECT_LT(aAxe.Location().XYZ().Subtracted(G).Modulus(), 1e-14);
}

TEST(GeomLibInertia, UnitSquareAndCollinearPoints)
{
  TColgp_Array1OfPnt Q(1, 4);
  Q(1) = gp_Pnt(0, 0, 0);
  Q(2) = gp_Pnt(1, 0, 0);
  Q(3) = gp_Pnt(1, 1, 0);
  Q(4) = gp_Pnt(0, 1, 0);
  gp_Pnt aBary;
  gp_Dir aX, aY;
  double Xg, Yg, Zg;
  GeomLib::Inertia(Q, aBary, aX, aY, Xg, Yg, Zg);
  EXPECT_LT(aBary.Distance(gp_Pnt(0.5, 0.5, 0)), 1e-15);
  EXPECT_NEAR(Xg, 0.5, 1e-14);
  EXPECT_NEAR(Yg, 0.5, 1e-14);
  EXPECT_NEAR(Zg, 0.0, 1e-14);
  gp_Ax2 aAxe;
  bool   isSingular = true;
  GeomLib::AxeOfInertia(Q, aAxe, isSingular, 1e-6);
  EXPECT_FALSE(isSingular);
  EXPECT_TRUE(aAxe.Direction().IsParallel(gp_Dir(0, 0, 1), 1e-14));

  // Points on one line: singular, X along the line.
  TColgp_Array1OfPnt L(0, 4);
  for (int i = 0; i <= 4; ++i)
    L(i) = gp_Pnt(1 + i, 2 + 2 * i, -i * i * 0.0 + 3 - 2 * i);
  GeomLib::AxeOfInertia(L, aAxe, isSingular, 1e-9);
  EXPECT_TRUE(isSingular);
  EXPECT_TRUE(aAxe.XDirection().IsParallel(gp_Dir(1, 2, -2), 1e-12));
  EXPECT_LT(aAxe.Location().Distance(gp_Pnt(3, 6, -1)), 1e-14);
}

TEST(GeomLibParameterArrays, ThinningKeepsEndsAndAtMostTheCount)
{
  const TColStd_Array1OfReal aTen = reals({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  struct Case
  {
    int                  n;
    TColStd_Array1OfReal in;
    std::vector<double>  out;
  };
  const std::vector<Case> aCases = {
    {2, aTen, {0, 10}},
    {1, aTen, {0, 10}},
    {3, aTen, {0, 2, 10}},          // steps at 2.5 and 7.5
    {5, aTen, {0, 1, 3, 6, 10}},    // steps of 2.5 from 1.25: at most 5 values
    {5, reals({0, 1}), {0, 1}},     // no interior value: first and last
    {4, reals({2, 2.5, 7}, 0), {2, 7}},     // the last value taken gives way to the last one
  };
  for (const Case& c : aCases)
  {
    Handle(TColStd_HArray1OfReal) aOut;
    GeomLib::RemovePointsFromArray(c.n, c.in, aOut);
    ASSERT_FALSE(aOut.IsNull());
    EXPECT_EQ(aOut->Lower(), 1);
    EXPECT_EQ(values(aOut->Array1()), c.out) << c.n;
    EXPECT_LE(aOut->Length(), std::max(2, c.n));
  }
}

TEST(GeomLibParameterArrays, DensifyingFillsEqualStepsOrCopies)
{
  struct Case
  {
    int                  n;
    TColStd_Array1OfReal in;
    std::vector<double>  out;
  };
  const std::vector<Case> aCases = {
    {5, reals({0, 1}), {0, 0.25, 0.5, 0.75, 1}},
    {5, reals({0, 0.1, 1}), {0, 0.1, 1.0 / 3, 2.0 / 3, 1}},
    {5, reals({0, 2, 1}), {0, 2, 1}},      // not increasing: a copy
    {2, reals({0, 1, 2}), {0, 1, 2}},      // enough values: a copy
    {3, reals({4, 5, 6}, -2), {4, 5, 6}},  // renumbered from 1
  };
  for (const Case& c : aCases)
  {
    Handle(TColStd_HArray1OfReal) aOut;
    GeomLib::DensifyArray1OfReal(c.n, c.in, aOut);
    EXPECT_EQ(aOut->Lower(), 1);
    const std::vector<double> aGot = values(aOut->Array1());
    ASSERT_EQ(aGot.size(), c.out.size()) << c.n;
    for (size_t i = 0; i < aGot.size(); ++i)
      EXPECT_NEAR(aGot[i], c.out[i], 1e-15) << i;
  }
}

namespace
{
TColStd_Array1OfReal samples(double a, double b, int n)
{
  TColStd_Array1OfReal aP(1, n + 1);
  for (int i = 0; i <= n; ++i)
    aP(i + 1) = a + (b - a) * i / n;
  return aP;
}
} // namespace

TEST(GeomLibCurveDistances, ACurveAndItsOffsetAreTheOffsetApart)
{
  // The offset of a parabola y = x^2 / 4 (focal 1) by d = 0.3, below every
  // radius of curvature (at least 2): at the same parameter the offset point
  // is d away along the normal, and its nearest point on the parabola is
  // that same foot point.
  const Handle(Geom_Parabola) aPar = new Geom_Parabola(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 1.0);
  const Handle(Geom_Curve)    aOff = new Geom_OffsetCurve(aPar, 0.3, gp_Dir(0, 0, 1));
  const GeomAdaptor_Curve     C(aOff, -3, 3), R(aPar, -3, 3);
  const TColStd_Array1OfReal  aP = samples(-3, 3, 24);
  double                      d  = 0;
  GeomLib::EvalMaxParametricDistance(C, R, 1e-7, aP, d);
  EXPECT_NEAR(d, 0.3, 1e-12);
  GeomLib::EvalMaxDistanceAlongParameter(C, R, 1e-3, aP, d);
  EXPECT_NEAR(d, 0.3, 1e-9);

  // Against itself: 0, and exactly the tolerance.
  GeomLib::EvalMaxParametricDistance(R, R, 1e-7, aP, d);
  EXPECT_EQ(d, 0.0);
  GeomLib::EvalMaxDistanceAlongParameter(R, R, 1e-4, aP, d);
  EXPECT_EQ(d, 1e-4);
  // Degenerate tolerances: a distance comes out, never a negative one.
  GeomLib::EvalMaxDistanceAlongParameter(C, R, 0.0, aP, d);
  EXPECT_NEAR(d, 0.3, 1e-9);
  GeomLib::EvalMaxDistanceAlongParameter(C, R, -5.0, aP, d);
  EXPECT_EQ(d, 5.0);

  // A unit-speed line against itself shifted by one: 1 at the same
  // parameters, and within the tolerance once projected.
  const Handle(Geom_Line) aL = new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 2, 2));
  const GeomAdaptor_Curve L(aL, -10, 10), L1(new Geom_Line(gp_Pnt(1.0 / 3, 2.0 / 3, 2.0 / 3), gp_Dir(1, 2, 2)), -10, 10);
  const TColStd_Array1OfReal aQ = samples(-2, 2, 8);
  GeomLib::EvalMaxParametricDistance(L1, L, 0.5, aQ, d);
  EXPECT_NEAR(d, 1.0, 1e-14);
  GeomLib::EvalMaxDistanceAlongParameter(L1, L, 0.5, aQ, d);
  EXPECT_EQ(d, 0.5);
}

TEST(GeomLibCurveDistances, AFailedProjectionIsNoDistance)
{
  // Segment (2,0,0)-(3,0,0) against (0,0,0)-(1,0,0), both on [0, 1]: no
  // extremum inside the reference; the curves are at least 1 apart.
  const Handle(Geom_Line) aX = new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0));
  const GeomAdaptor_Curve C(new Geom_TrimmedCurve(new Geom_Line(gp_Pnt(2, 0, 0), gp_Dir(1, 0, 0)), 0, 1));
  const GeomAdaptor_Curve R(new Geom_TrimmedCurve(aX, 0, 1));
  double                  d = 0;
  GeomLib::EvalMaxDistanceAlongParameter(C, R, 0.01, reals({0, 0.5, 1}), d);
  EXPECT_GE(d, 1.0);
  EXPECT_LE(d, 2.0 + 1e-12);
}

namespace
{
// A Bezier patch of degrees theNu x theNv with poles from theF(i / nu, j / nv).
template <class F>
Handle(Geom_BezierSurface) bezier(int theNu, int theNv, const F& theF)
{
  TColgp_Array2OfPnt aP(1, theNu + 1, 1, theNv + 1);
  for (int i = 0; i <= theNu; ++i)
    for (int j = 0; j <= theNv; ++j)
      aP(i + 1, j + 1) = theF(i, j);
  return new Geom_BezierSurface(aP);
}
} // namespace

TEST(GeomLibNormEstim, RegularSingularAndApexPoints)
{
  gp_Dir N;
  // A plane: its normal.
  const Handle(Geom_Plane) aPl = new Geom_Plane(gp_Ax3(gp_Pnt(1, 2, 3), gp_Dir(1, 1, 0), gp_Dir(0, 0, 1)));
  EXPECT_EQ(GeomLib::NormEstim(aPl, gp_Pnt2d(0.3, -4), 1e-7, N), 0);
  EXPECT_TRUE(N.IsEqual(gp_Dir(1, 1, 0), 1e-15));
  // A tolerance above both derivative lengths: the second derivatives,
  // null on a plane, tell nothing.
  N = gp_Dir(1, 0, 0);
  EXPECT_EQ(GeomLib::NormEstim(aPl, gp_Pnt2d(0.3, -4), 2.0, N), 3);
  EXPECT_TRUE(N.IsEqual(gp_Dir(1, 0, 0), 0.0)); // not written

  // The poles of a sphere: DU vanishes; the normal is the outward one there.
  const Handle(Geom_SphericalSurface) aSph = new Geom_SphericalSurface(gp_Ax3(), 2.0);
  EXPECT_EQ(GeomLib::NormEstim(aSph, gp_Pnt2d(0.7, M_PI / 2), 1e-7, N), 1);
  EXPECT_TRUE(N.IsEqual(gp_Dir(0, 0, 1), 1e-9));
  EXPECT_EQ(GeomLib::NormEstim(aSph, gp_Pnt2d(0.7, -M_PI / 2), 1e-7, N), 1);
  EXPECT_TRUE(N.IsEqual(gp_Dir(0, 0, -1), 1e-9));

  // The apex of a cone: infinitely many normals.
  const Handle(Geom_ConicalSurface) aCone = new Geom_ConicalSurface(gp_Ax3(), 0.4, 0.0);
  EXPECT_EQ(GeomLib::NormEstim(aCone, gp_Pnt2d(1.0, 0.0), 1e-7, N), 2);
}

TEST(GeomLibNormEstim, SmallButPerpendicularDerivativesStillGiveTheNormal)
{
  // A flat patch 1e-4 wide: |DU| = |DV| = 1e-4 above the tolerance 1e-5,
  // but |DU ^ DV| = 1e-8 below it.
  const Handle(Geom_BezierSurface) S =
    bezier(1, 1, [](int i, int j) { return gp_Pnt(1e-4 * i, 1e-4 * j, 0); });
  gp_Dir N(1, 0, 0);
  EXPECT_EQ(GeomLib::NormEstim(S, gp_Pnt2d(0.5, 0.5), 1e-5, N), 0);
  EXPECT_TRUE(N.IsEqual(gp_Dir(0, 0, 1), 1e-12));
}

TEST(GeomLibNormEstim, ANeighbourWithParallelDerivativesDoesNotRaise)
{
  // S(u, w) = ((1 + u) t, (1 + u) t, u^2), t = w - 1/2: on u = 0, DU = (t, t, 0)
  // and DV = (1, 1, 0) are exactly parallel, and DU vanishes at t = 0, where
  // the second derivatives give the normal (-1, 1, 0) / sqrt(2) (the
  // direction of D2U ^ DV).  The apex test looks at t = +-1e-5, where the
  // normal is the null vector.
  const Handle(Geom_BezierSurface) S = bezier(2, 1, [](int i, int j) {
    // Bernstein poles of the polynomial: x = y = (1 + u) t is bilinear in
    // (u, w) with t = w - 1/2, z = u^2.
    const double u = i / 2.0, t = j - 0.5;
    const double xy = (1 + u) * t;
    const double z  = i == 2 ? 1.0 : 0.0;
    return gp_Pnt(xy, xy, z);
  });
  // Check the patch is the polynomial it is meant to be.
  ASSERT_LT(S->Value(0.3, 0.8).Distance(gp_Pnt(1.3 * 0.3, 1.3 * 0.3, 0.09)), 1e-15);
  gp_Dir N;
  int    aCode = -1;
  EXPECT_NO_THROW(aCode = GeomLib::NormEstim(S, gp_Pnt2d(0.0, 0.5), 1e-7, N));
  EXPECT_EQ(aCode, 1);
  EXPECT_TRUE(N.IsEqual(gp_Dir(-1, 1, 0), 1e-12));
}
