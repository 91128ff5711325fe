// B-spline and Bezier surfaces of space: evaluation against a bicubic
// polynomial and the closed form of the uniform periodic cubic, a rational
// cylinder across its seam, editing operations that must keep the shape,
// iso curves, and the refusals.
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierSurface.hxx>

#include <BSplCLib.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_DomainError.hxx>
#include <Standard_OutOfRange.hxx>
#include <Standard_RangeError.hxx>

#include <gp_Trsf.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace
{
// Knot, multiplicity and knot-index arrays of the surfaces start at 1, so the vector element i
// lands at index i + 1 and the tests can write their data as brace lists.
template <class T>
TCollection_Array1<T> array(const std::vector<T>& theV)
{
  TCollection_Array1<T> aA(1, static_cast<int>(theV.size()));
  for (size_t i = 0; i < theV.size(); ++i)
    aA(static_cast<int>(i) + 1) = theV[i];
  return aA;
}

// Bitwise equality of two triples.
bool same(const gp_XYZ& a, const gp_XYZ& b)
{
  // Compares with no tolerance at all. A NaN in any coordinate gives false, so two results that
  // are both NaN do not count as equal.
  return a.X() == b.X() && a.Y() == b.Y() && a.Z() == b.Z();
}

// The bound is inclusive and the distance is that of the whole triple, not of each coordinate. The
// check is not fatal: a loop goes on after a failure, and theWhat tells which sample it was. A NaN
// distance fails too.
void expectNear(const gp_XYZ& theA, const gp_XYZ& theB, const double theTol, const std::string& theWhat)
{
  EXPECT_LE((theA - theB).Modulus(), theTol) << theWhat;
}

double binomial(int n, int k)
{
  // Multiplies before dividing, so every intermediate value is itself a binomial coefficient and
  // stays a whole number. For C(3, 2): 1 * 2 / 1 = 2, then 2 * 3 / 2 = 3. With k = 0 the loop does
  // not run and the result is 1.
  double r = 1;
  for (int i = 1; i <= k; ++i)
    r = r * (n - k + i) / i;
  return r;
}

// n (n - 1) ... (n - k + 1), and x^m (0 for m < 0).
double falling(int n, int k)
{
  // The factor that the k-th derivative of x^n brings down: falling(3, 2) = 3 * 2 = 6. For k > n
  // the product meets the factor 0, so derivatives above the degree vanish without a special case.
  double r = 1;
  for (int i = 0; i < k; ++i)
    r *= n - i;
  return r;
}
double power(double x, int m)
{
  // std::pow(0, 0) is 1, which keeps the constant term of a power series alive at x = 0, a
  // parameter the tests do sample.
  return m < 0 ? 0.0 : std::pow(x, m);
}

// P(u, v) = sum c(a, b) u^a v^b, a, b <= 3.
struct Bicubic
{
  // c[a][b] is the coefficient of u^a v^b: the first index goes with U, the second with V.
  gp_XYZ c[4][4];
  Bicubic()
  {
    // The coefficients are fixed, so each run sees the same surface. They are not symmetric in a
    // and b (the z part is 0.3 a - 0.2 b + 0.1 a b), so a mix-up of U and V changes the result
    // instead of going unseen.
    for (int a = 0; a < 4; ++a)
      for (int b = 0; b < 4; ++b)
        c[a][b] = gp_XYZ(std::sin(1.0 + a + 4 * b), std::cos(2.0 * a - b), 0.3 * a - 0.2 * b + 0.1 * a * b);
  }
  // Differentiates term by term, k times in u and j times in v. The sums start at k and j because
  // lower powers have vanished. An order of 4 in either direction leaves an empty sum and returns
  // zero, which is the right answer for a cubic and is used by the fourth order checks of
  // expectSurface.
  gp_XYZ derivative(double u, double v, int k, int j) const
  {
    gp_XYZ aRes(0, 0, 0);
    for (int a = k; a < 4; ++a)
      for (int b = j; b < 4; ++b)
        aRes += c[a][b] * (falling(a, k) * falling(b, j) * power(u, a - k) * power(v, b - j));
    return aRes;
  }
  // Its Bezier net on [0, 1]^2.
  TColgp_Array2OfPnt bezierPoles() const
  {
    // Changes from powers to the Bernstein basis: u^a is the sum over k >= a of C(k, a) / C(3, a)
    // times the k-th Bernstein polynomial, and likewise in v. Pole (k, l) thus gathers the
    // coefficients with a <= k and b <= l.
    TColgp_Array2OfPnt aP(1, 4, 1, 4);
    for (int k = 0; k < 4; ++k)
      for (int l = 0; l < 4; ++l)
      {
        // For k = 1, l = 0 the sum is c[0][0] + c[1][0] / 3. For k = l = 3 all ratios are 1 and
        // the pole is the sum of all coefficients, which is P(1, 1), the corner of the patch.
        gp_XYZ aSum(0, 0, 0);
        for (int a = 0; a <= k; ++a)
          for (int b = 0; b <= l; ++b)
            aSum += c[a][b] * (binomial(k, a) / binomial(3, a) * binomial(l, b) / binomial(3, b));
        aP(k + 1, l + 1) = gp_Pnt(aSum);
      }
    return aP;
  }
};

// Pairs (order in U, order in V) in the sequence in which D3 returns its results: the point, then
// D1U, D1V, D2U, D2V, D2UV, D3U, D3V, D3UUV, D3UVV. Entry k belongs to the vector aV[k - 1], so
// the table and the argument order of D3 must stay in step.
const int THE_ORDERS[10][2] = {{0, 0}, {1, 0}, {0, 1}, {2, 0}, {0, 2}, {1, 1}, {3, 0}, {0, 3}, {2, 1}, {1, 2}};

// Checks D0 .. D3 and DN on a grid of the surface's bounds against theExact
// at the mapped parameters; theMap gives (s, t, ds/du, dt/dv).
void expectSurface(const Geom_Surface& theS, const std::function<gp_XYZ(double, double, int, int)>& theExact,
                   const std::function<void(double, double, double&, double&, double&, double&)>& theMap,
                   const double theTol, const std::string& theWhat)
{
  double u1, u2, v1, v2;
  theS.Bounds(u1, u2, v1, v2);
  // Nine samples in each direction with both ends included, so the evaluation exactly on the
  // bounds is covered as well.
  for (int i = 0; i <= 8; ++i)
    for (int j = 0; j <= 8; ++j)
    {
      const double u = u1 + (u2 - u1) * i / 8, v = v1 + (v2 - v1) * j / 8;
      double       s, t, su, tv;
      theMap(u, v, s, t, su, tv);
      gp_Pnt aP;
      gp_Vec aV[9];
      theS.D3(u, v, aP, aV[0], aV[1], aV[2], aV[3], aV[4], aV[5], aV[6], aV[7], aV[8]);
      const std::string aAt = theWhat + " (" + std::to_string(u) + "," + std::to_string(v) + ")";
      for (int k = 0; k < 10; ++k)
      {
        const int    a = THE_ORDERS[k][0], b = THE_ORDERS[k][1];
        const gp_XYZ aGot = k == 0 ? aP.XYZ() : aV[k - 1].XYZ();
        // The chain rule for an affine change of parameter: each derivative in u brings one factor
        // su, each in v one factor tv. With su = 0.5 a second derivative in u is scaled by 0.25.
        // theMap must therefore be affine in each direction. The tolerance grows tenfold per
        // order: 1e-13 for the point becomes 1e-10 for a third derivative.
        expectNear(aGot, theExact(s, t, a, b) * (std::pow(su, a) * std::pow(tv, b)), theTol * std::pow(10.0, a + b),
                   aAt + " D" + std::to_string(a) + std::to_string(b));
      }
      // Goes through the total orders 1 to 4, one more than D3 delivers. The pair (0, 0) is left
      // out because DN refuses it, as the Misuse test checks.
      for (int a = 0; a <= 4; ++a)
        for (int b = 0; a + b <= 4; ++b)
          if (a + b > 0)
            expectNear(theS.DN(u, v, a, b).XYZ(), theExact(s, t, a, b) * (std::pow(su, a) * std::pow(tv, b)),
                       theTol * std::pow(10.0, a + b), aAt + " DN");
    }
}

// Map for surfaces whose parameters are those of the exact form: nothing moves and both factors
// are 1.
void identity(double u, double v, double& s, double& t, double& su, double& tv)
{
  s  = u;
  t  = v;
  su = tv = 1.0;
}

// Largest distance between two surfaces over 41 x 41 samples of the given rectangle, which is in
// the parameters of theA. theMap turns these in place into the parameters of theB; the default
// leaves them alone. Ranges outside the bounds make sense only for a direction that is periodic.
double gap(const Geom_Surface& theA, const Geom_Surface& theB, const double u1, const double u2, const double v1,
           const double v2, const std::function<void(double&, double&)>& theMap = [](double&, double&) {})
{
  double aMax = 0.0;
  for (int i = 0; i <= 40; ++i)
    for (int j = 0; j <= 40; ++j)
    {
      double u = u1 + (u2 - u1) * i / 40, v = v1 + (v2 - v1) * j / 40;
      // theA is evaluated before theMap runs, since theMap overwrites u and v.
      const gp_Pnt aP = theA.Value(u, v);
      theMap(u, v);
      aMax = std::max(aMax, aP.Distance(theB.Value(u, v)));
    }
  return aMax;
}

// A rational surface periodic in U (period 4, one double knot) and
// non-uniform clamped cubic in V.
Handle(Geom_BSplineSurface) testSurface()
{
  // The pole counts follow from the knots. In U, periodic, the multiplicities without the last one
  // add up to 1 + 1 + 2 + 1 + 1 = 6. In V, clamped, 4 + 1 + 4 - 3 - 1 = 5. A change of the knots
  // has to keep these sums.
  const int          aNU = 6, aNV = 5;
  TColgp_Array2OfPnt aP(1, aNU, 1, aNV);
  TColStd_Array2OfReal aW(1, aNU, 1, aNV);
  for (int i = 1; i <= aNU; ++i)
    for (int j = 1; j <= aNV; ++j)
    {
      const double a = 2 * M_PI * (i - 1) / aNU;
      aP(i, j)       = gp_Pnt((2.0 + 0.3 * j) * std::cos(a), (2.0 + 0.2 * j) * std::sin(a), j + 0.2 * std::sin(3.0 * i));
      // The weights run through 1.0, 1.1 and 1.2 by the remainder of i * j, so they vary along
      // both indices and the surface is rational in both directions.
      aW(i, j)       = 1.0 + 0.1 * ((i * j) % 3);
    }
  // The double knot is 1.5, the third one in U. Several tests count on its index, and on the
  // single inner V knot 0.4 at index 2.
  return new Geom_BSplineSurface(aP, aW, array<double>({0.0, 0.5, 1.5, 2.2, 3.0, 4.0}),
                                 array<double>({0.0, 0.4, 1.0}), array<int>({1, 1, 2, 1, 1, 1}),
                                 array<int>({4, 1, 4}), 3, 3, Standard_True, Standard_False);
}
} // namespace

TEST(Geom_BSplineSurface, EvaluatesABicubicThroughEveryKnotVector)
{
  const Bicubic       aB;
  // Two knots of multiplicity 4 in each direction make a cubic B-spline surface with a single
  // Bezier patch, so the Bezier net can serve as its poles unchanged.
  Geom_BSplineSurface aS(aB.bezierPoles(), array<double>({0, 1}), array<double>({0, 1}), array<int>({4, 4}),
                         array<int>({4, 4}), 3, 3);
  auto exact = [&](double u, double v, int k, int j) { return aB.derivative(u, v, k, j); };
  expectSurface(aS, exact, identity, 1e-13, "one patch");

  aS.InsertUKnots(array<double>({0.25, 0.6}), array<int>({2, 3}));
  aS.InsertVKnots(array<double>({0.3, 0.5, 0.8}), array<int>({1, 1, 2}));
  // Each inserted repetition adds one row of poles: 4 + 2 + 3 = 9 in U and 4 + 1 + 1 + 2 = 8 in V.
  EXPECT_EQ(aS.NbUPoles(), 9);
  EXPECT_EQ(aS.NbVPoles(), 8);
  // Continuity is told from the knots, not from the shape. A triple knot in a cubic gives 3 - 3 =
  // 0, although the surface is still one smooth polynomial. In V the highest inner multiplicity is
  // 2, hence C1 and not C2.
  EXPECT_EQ(aS.Continuity(), GeomAbs_C0);
  EXPECT_TRUE(aS.IsCNv(1));
  EXPECT_FALSE(aS.IsCNv(2));
  expectSurface(aS, exact, identity, 1e-13, "knots inserted");

  // New knot values: an affine change of each parameter.
  aS.SetUKnots(array<double>({1.0, 1.5, 2.2, 3.0}));
  // The V knots 0, 0.3, 0.5, 0.8, 1 are all shifted by -1, and the U knots became 1 + 2 x. Only
  // because the proportions of the spans are kept do the same poles still describe the same
  // polynomial.
  aS.SetVKnots(array<double>({-1.0, -0.7, -0.5, -0.2, 0.0}));
  // Leads back from the new parameters to those of the polynomial: u = 1.5 gives s = 0.25, the
  // knot it was before.
  auto mapped = [](double u, double v, double& s, double& t, double& su, double& tv) {
    s  = (u - 1.0) / 2.0;
    su = 0.5;
    t  = v + 1.0;
    tv = 1.0;
  };
  expectSurface(aS, exact, mapped, 1e-13, "reparameterised");

  // Raising the degree recomputes the poles, so the tolerance is ten times wider from here on.
  aS.IncreaseDegree(5, 4);
  EXPECT_EQ(aS.UDegree(), 5);
  EXPECT_EQ(aS.VDegree(), 4);
  expectSurface(aS, exact, mapped, 1e-12, "degrees raised");

  // All four limits lie inside spans, not on knots: 1.3 between 1.0 and 1.5, 2.7 between 2.2 and
  // 3.0, and so on. The cut keeps the parameters, so the same map still holds afterwards.
  aS.Segment(1.3, 2.7, -0.9, -0.1);
  double u1, u2, v1, v2;
  aS.Bounds(u1, u2, v1, v2);
  EXPECT_NEAR(u1, 1.3, 1e-15);
  EXPECT_NEAR(u2, 2.7, 1e-15);
  EXPECT_NEAR(v1, -0.9, 1e-15);
  EXPECT_NEAR(v2, -0.1, 1e-15);
  expectSurface(aS, exact, mapped, 1e-12, "segment");

  // The exchange of the directions.
  aS.ExchangeUV();
  // The first parameter of the surface is now the v of the polynomial, so both the values and the
  // orders of derivation change places.
  auto swapped = [&](double u, double v, int k, int j) { return aB.derivative(v, u, j, k); };
  // Here s undoes the shift of the old V direction and t the stretch of the old U direction. The
  // factors change sides with them: su = 1 and tv = 0.5.
  auto swappedMap = [](double u, double v, double& s, double& t, double& su, double& tv) {
    s  = u + 1.0;
    tv = 0.5;
    t  = (v - 1.0) / 2.0;
    su = 1.0;
  };
  expectSurface(aS, swapped, swappedMap, 1e-12, "exchanged");
}

TEST(Geom_BSplineSurface, UniformPeriodicCubicAcrossTheSeam)
{
  // Periodic in U: five poles, knots 0..5; one Bezier span in V.  On the
  // span [j, j + 1) the surface is sum N_a(s) B_b(t) Q((j + a) mod 5, b).
  const int          aNU = 5;
  TColgp_Array2OfPnt aQ(1, aNU, 1, 4);
  for (int i = 1; i <= aNU; ++i)
    for (int b = 1; b <= 4; ++b)
      aQ(i, b) = gp_Pnt(std::cos(1.3 * i) + 0.1 * b, std::sin(0.7 * i * b), 0.5 * b + 0.2 * i);
  Geom_BSplineSurface aS(aQ, array<double>({0, 1, 2, 3, 4, 5}), array<double>({0, 1}), array<int>({1, 1, 1, 1, 1, 1}),
                         array<int>({4, 4}), 3, 3, Standard_True, Standard_False);
  EXPECT_TRUE(aS.IsUPeriodic());
  EXPECT_TRUE(aS.IsUClosed());
  EXPECT_FALSE(aS.IsVClosed());
  // The flat knots are the six knots with three more on each side taken from the neighbouring
  // periods: 6 + 3 + 3 = 12, the same as 5 + 2 * 3 + 1.
  EXPECT_EQ(aS.UKnotSequence().Length(), aNU + 2 * 3 + 1);

  // Fills b with the weights of the four poles that act on one span, t being the distance from the
  // start of the span. At t = 0 with k = 0 they are 1/6, 4/6, 1/6 and 0, which add up to 1.
  auto uniform = [](double t, int k, double* b) {
    // The uniform cubic basis b_i(t) = sum_p c[i][p] t^p, differentiated k
    // times.
    const double c[4][4] = {{1.0 / 6, -0.5, 0.5, -1.0 / 6}, {4.0 / 6, 0, -1, 0.5}, {1.0 / 6, 0.5, 0.5, -0.5},
                            {0, 0, 0, 1.0 / 6}};
    for (int i = 0; i < 4; ++i)
    {
      b[i] = 0;
      for (int p = k; p < 4; ++p)
        b[i] += c[i][p] * falling(p, k) * power(t, p - k);
    }
  };
  // Same layout as the uniform basis: row i holds the coefficients of t^0 to t^3. The second row
  // is 3 t (1 - t)^2 multiplied out, 3 t - 6 t^2 + 3 t^3.
  auto bernstein = [](double t, int k, double* b) {
    // The cubic Bernstein polynomials as power series.
    const double c[4][4] = {{1, -3, 3, -1}, {0, 3, -6, 3}, {0, 0, 3, -3}, {0, 0, 0, 1}};
    for (int i = 0; i < 4; ++i)
    {
      b[i] = 0;
      for (int p = k; p < 4; ++p)
        b[i] += c[i][p] * falling(p, k) * power(t, p - k);
    }
  };
  auto exact = [&](double u, double v, int k, int j) {
    // Brings u into [0, 5): -0.2 becomes 4.8 and 12.6 becomes 2.6. The V direction is clamped and
    // needs no such step.
    const double w  = u - aNU * std::floor(u / aNU);
    // The span number is the whole part of w. The minimum keeps it at 4 should rounding turn w
    // into 5 itself.
    const int    sp = std::min(aNU - 1, static_cast<int>(std::floor(w)));
    double       bu[4], bv[4];
    uniform(w - sp, k, bu);
    bernstein(v, j, bv);
    gp_XYZ aRes(0, 0, 0);
    // The remainder closes the ring of poles. In the last span, sp = 4, the four values of a take
    // the rows 5, 1, 2 and 3.
    for (int a = 0; a < 4; ++a)
      for (int b = 0; b < 4; ++b)
        aRes += aQ((sp + a) % aNU + 1, b + 1).XYZ() * (bu[a] * bv[b]);
    return aRes;
  };
  // The samples lie on the seam, close to it on either side, just outside the period on both ends,
  // and more than two periods away.
  for (const double u : {-0.2, 0.0, 0.05, 4.95, 5.0, 5.3, 12.6})
    for (const double v : {0.0, 0.35, 1.0})
    {
      gp_Pnt aP;
      gp_Vec aV[9];
      aS.D3(u, v, aP, aV[0], aV[1], aV[2], aV[3], aV[4], aV[5], aV[6], aV[7], aV[8]);
      const std::string aAt = "(" + std::to_string(u) + "," + std::to_string(v) + ")";
      expectNear(aP.XYZ(), exact(u, v, 0, 0), 1e-13, aAt);
      for (int k = 1; k < 10; ++k)
        expectNear(aV[k - 1].XYZ(), exact(u, v, THE_ORDERS[k][0], THE_ORDERS[k][1]), 1e-11, aAt + " D" + std::to_string(k));
    }

  // The iso curves follow the surface across the seam.
  for (const double u : {-0.2, 4.9})
  {
    // The curve at fixed u runs in V, so it takes v as its parameter. The first u is below the
    // bounds and must be brought into the period.
    const Handle(Geom_Curve) anIso = aS.UIso(u);
    for (const double v : {0.0, 0.5, 1.0})
      expectNear(anIso->Value(v).XYZ(), exact(u, v, 0, 0), 1e-13, "UIso");
  }
  // The curve at fixed v runs in U and inherits the period, so it can be evaluated below 0 and
  // above 5.
  const Handle(Geom_Curve) aVIso = aS.VIso(0.4);
  EXPECT_TRUE(aVIso->IsPeriodic());
  for (const double u : {-0.2, 2.0, 4.99, 7.5})
    expectNear(aVIso->Value(u).XYZ(), exact(u, 0.4, 0, 0), 1e-13, "VIso");
}

TEST(Geom_BSplineSurface, RationalCylinderAcrossTheSeam)
{
  // The circle of radius R as a periodic rational quadratic in U, extruded
  // linearly in V up to the height h.
  const double         R = 1.5, h = 2.0, w = std::sqrt(0.5);
  // The eight poles go round the square about the circle, starting at (R, 0). Those with odd i lie
  // on the circle, those with even i are the corners of the square where the tangents meet.
  const double         aX[8] = {R, R, 0, -R, -R, -R, 0, R}, aY[8] = {0, R, R, R, 0, -R, -R, -R};
  TColgp_Array2OfPnt   aP(1, 8, 1, 2);
  TColStd_Array2OfReal aW(1, 8, 1, 2);
  for (int i = 1; i <= 8; ++i)
    for (int j = 1; j <= 2; ++j)
    {
      aP(i, j) = gp_Pnt(aX[i - 1], aY[i - 1], (j - 1) * h);
      // Weight 1 on the circle and cos 45 degrees at the corners makes each set of three poles an
      // exact quarter circle.
      aW(i, j) = (i % 2) ? 1.0 : w;
    }
  Geom_BSplineSurface aS(aP, aW, array<double>({0, 1, 2, 3, 4}), array<double>({0, 1}), array<int>({2, 2, 2, 2, 2}),
                         array<int>({2, 2}), 2, 1, Standard_True, Standard_False);
  // The weights change with i only. Such a surface counts as rational in U but not in V, even
  // though it holds a weight for every pole.
  EXPECT_TRUE(aS.IsURational());
  EXPECT_FALSE(aS.IsVRational());
  // 0.0 and 4.0 are the seam itself. -0.3 and 4.4 reach past it, and 3.999 comes close to it from
  // below.
  for (const double u : {-0.3, 0.0, 0.5, 3.999, 4.0, 4.4})
    for (const double v : {0.0, 0.3, 1.0})
    {
      gp_Pnt aQ;
      gp_Vec aDU, aDV, aDUU, aDVV, aDUV;
      aS.D2(u, v, aQ, aDU, aDV, aDUU, aDVV, aDUV);
      EXPECT_NEAR(std::hypot(aQ.X(), aQ.Y()), R, 1e-14);
      EXPECT_NEAR(aQ.Z(), h * v, 1e-14);
      expectNear(aDV.XYZ(), gp_XYZ(0, 0, h), 1e-13, "D1V");
      EXPECT_NEAR(aDU.Z(), 0.0, 1e-14);
      // The tangent in U is perpendicular to the radius, as on any circle, whatever the speed of
      // the parameter.
      EXPECT_NEAR(aDU.X() * aQ.X() + aDU.Y() * aQ.Y(), 0.0, 1e-13);
      // The surface is linear in V and its weights do not depend on V, so the second derivative in
      // V and the mixed one both vanish.
      EXPECT_LE(aDVV.Magnitude() + aDUV.Magnitude(), 1e-13);
      // Curvature of the section 1 / R.
      EXPECT_NEAR(aDU.Crossed(aDUU).Magnitude() / std::pow(aDU.Magnitude(), 3), 1.0 / R, 1e-12);
    }
  // Third derivatives agree with the points: a Taylor step away from the
  // knots, in U.
  for (const double u : {0.3, 2.6})
  {
    gp_Pnt aQ;
    gp_Vec aV[9];
    aS.D3(u, 0.5, aQ, aV[0], aV[1], aV[2], aV[3], aV[4], aV[5], aV[6], aV[7], aV[8]);
    const double e = 1e-3;
    // By the sequence of THE_ORDERS, aV[0], aV[2] and aV[5] are the first, second and third
    // derivatives in U. With e = 1e-3 the third term has the factor 1.7e-10 and the first one left
    // out about 4e-14, so the bound of 1e-10 is tight enough to need the third derivative. The
    // step must not cross a knot, where the derivatives may jump.
    const gp_XYZ aT = aQ.XYZ() + aV[0].XYZ() * e + aV[2].XYZ() * (e * e / 2) + aV[5].XYZ() * (e * e * e / 6);
    expectNear(aS.Value(u + e, 0.5).XYZ(), aT, 1e-10, "Taylor in U");
  }
}

TEST(Geom_BSplineSurface, EditingKeepsTheShape)
{
  const Handle(Geom_BSplineSurface) aRef = testSurface();
  const double                      aTol = 1e-12;
  EXPECT_TRUE(aRef->IsURational() && aRef->IsVRational());
  // Applies an edit to a copy, so aRef stays as it was and each block starts from the same
  // surface. Copy returns a more general handle, hence the cast.
  auto edited = [&](const std::function<void(Geom_BSplineSurface&)>& theEdit) {
    Handle(Geom_BSplineSurface) aS = Handle(Geom_BSplineSurface)::DownCast(aRef->Copy());
    theEdit(*aS);
    return aS;
  };
  // The range -1 to 5 in U goes one unit past each end of the period [0, 4], so the seam is
  // compared too. V is clamped and stays within its bounds.
  EXPECT_LE(gap(*aRef, *edited([](Geom_BSplineSurface& s) { s.IncreaseDegree(5, 4); }), -1, 5, 0, 1), aTol);
  EXPECT_LE(gap(*aRef, *edited([](Geom_BSplineSurface& s) {
              s.InsertUKnots(array<double>({0.2, 3.5}), array<int>({1, 2}));
              s.InsertVKnots(array<double>({0.7}), array<int>({3}));
            }), -1, 5, 0, 1),
            aTol);
  // All six U knots are taken to multiplicity 2, the first and last standing for the same seam
  // knot. The 1.5 has that multiplicity already. In V the knot 0.4 goes up to 3.
  EXPECT_LE(gap(*aRef, *edited([](Geom_BSplineSurface& s) {
              s.IncreaseUMultiplicity(1, 6, 2);
              s.IncreaseVMultiplicity(2, 3);
            }), -1, 5, 0, 1),
            aTol);
  {
    Handle(Geom_BSplineSurface) aS = edited([](Geom_BSplineSurface& s) {
      s.InsertUKnot(2.6, 1, 0.0);
      s.InsertVKnot(0.75, 1, 0.0);
    });
    // After the insertions the U knots are 0, 0.5, 1.5, 2.2, 2.6, 3, 4 and the V knots 0, 0.4,
    // 0.75, 1, so the new ones have the indices 5 and 3. The target multiplicity 0 takes them out
    // altogether. A knot that was only inserted bears no shape, so this works within the
    // tolerance.
    EXPECT_TRUE(aS->RemoveUKnot(5, 0, 1e-9));
    EXPECT_TRUE(aS->RemoveVKnot(3, 0, 1e-9));
    EXPECT_EQ(aS->NbUKnots(), aRef->NbUKnots());
    EXPECT_EQ(aS->NbVPoles(), aRef->NbVPoles());
    EXPECT_LE(gap(*aRef, *aS, -1, 5, 0, 1), aTol);
  }
  {
    // A knot that carries shape is not removed, and nothing moves.
    Handle(Geom_BSplineSurface) aS = edited([](Geom_BSplineSurface&) {});
    EXPECT_FALSE(aS->RemoveVKnot(2, 0, 1e-12));
    EXPECT_FALSE(aS->RemoveUKnot(3, 0, 1e-12));
    EXPECT_EQ(aS->NbUPoles(), aRef->NbUPoles());
    // The bound is zero, not aTol: a refused removal must leave the very same poles, not merely
    // close ones.
    EXPECT_LE(gap(*aRef, *aS, -1, 5, 0, 1), 0.0);
  }
  {
    Handle(Geom_BSplineSurface) aS = edited([](Geom_BSplineSurface& s) { s.SetUNotPeriodic(); });
    EXPECT_FALSE(aS->IsUPeriodic());
    // Closed is a matter of the shape, periodic one of the representation. The ends still meet,
    // but the parameters outside [0, 4] no longer wrap, so the comparison keeps to that range.
    EXPECT_TRUE(aS->IsUClosed());
    EXPECT_LE(gap(*aRef, *aS, 0, 4, 0, 1), aTol);
  }
  {
    // A segment across the seam keeps the parameters.
    Handle(Geom_BSplineSurface) aS = edited([](Geom_BSplineSurface& s) { s.Segment(3.2, 5.1, 0.1, 0.9); });
    EXPECT_FALSE(aS->IsUPeriodic());
    double u1, u2, v1, v2;
    aS->Bounds(u1, u2, v1, v2);
    // The bounds come back as they were asked for, 5.1 not being reduced to 1.1. The length 1.9 is
    // less than the period, which is what makes such a segment possible.
    EXPECT_NEAR(u1, 3.2, 1e-14);
    EXPECT_NEAR(u2, 5.1, 1e-14);
    EXPECT_LE(gap(*aRef, *aS, 3.2, 5.1, 0.1, 0.9), aTol);
    // To its own bounds: no longer periodic, the same surface.
    Handle(Geom_BSplineSurface) aW = edited([](Geom_BSplineSurface& s) { s.Segment(0.0, 4.0, 0.0, 1.0); });
    EXPECT_FALSE(aW->IsUPeriodic());
    EXPECT_LE(gap(*aRef, *aW, 0, 4, 0, 1), aTol);
    // CheckAndSegment leaves a periodic direction asked for a whole period.
    Handle(Geom_BSplineSurface) aC = edited([](Geom_BSplineSurface& s) { s.CheckAndSegment(0.0, 4.0, -0.5, 0.6); });
    EXPECT_TRUE(aC->IsUPeriodic());
    aC->Bounds(u1, u2, v1, v2);
    // The lower limit -0.5 lies outside the V range and is cut to the surface's own bound, so 0 is
    // expected exactly. The upper limit 0.6 is inside and makes a real cut.
    EXPECT_EQ(v1, 0.0);
    EXPECT_NEAR(v2, 0.6, 1e-15);
    EXPECT_LE(gap(*aRef, *aC, -1, 5, 0, 0.6), aTol);
    // Half a period is a true segment, so this time the U direction is cut and loses its period.
    Handle(Geom_BSplineSurface) aD = edited([](Geom_BSplineSurface& s) { s.CheckAndSegment(1.0, 3.0, 0.0, 1.0); });
    EXPECT_FALSE(aD->IsUPeriodic());
    EXPECT_LE(gap(*aRef, *aD, 1, 3, 0, 1), aTol);
  }
  {
    Handle(Geom_BSplineSurface) aU = edited([](Geom_BSplineSurface& s) { s.UReverse(); });
    // The point of aRef at u is found on the reversed surface at the parameter mirrored in the
    // bounds: for [0, 4], u = 1 goes to 3 and u = -1 to 5, where the period takes over.
    EXPECT_LE(gap(*aRef, *aU, -1, 5, 0, 1, [&](double& u, double&) { u = aRef->UReversedParameter(u); }), aTol);
    Handle(Geom_BSplineSurface) aV = edited([](Geom_BSplineSurface& s) { s.VReverse(); });
    EXPECT_LE(gap(*aRef, *aV, -1, 5, 0, 1, [&](double&, double& v) { v = aRef->VReversedParameter(v); }), aTol);
    // The period moves to V together with the poles, and the map swaps the parameters to match.
    Handle(Geom_BSplineSurface) aX = edited([](Geom_BSplineSurface& s) { s.ExchangeUV(); });
    EXPECT_TRUE(aX->IsVPeriodic());
    EXPECT_LE(gap(*aRef, *aX, -1, 5, 0, 1, [](double& u, double& v) { std::swap(u, v); }), aTol);
  }
  {
    gp_Trsf aT;
    // A mirror in a plane, which also turns left into right. Moving the poles must give the same
    // as moving each point of the surface.
    aT.SetMirror(gp_Ax2(gp_Pnt(1, 1, 1), gp_Dir(1, -1, 2)));
    Handle(Geom_Surface) aS = Handle(Geom_Surface)::DownCast(aRef->Transformed(aT));
    for (const double u : {0.0, 1.7, 3.9})
      for (const double v : {0.0, 0.5})
        expectNear(aS->Value(u, v).XYZ(), aRef->Value(u, v).Transformed(aT).XYZ(), aTol, "transformed");
  }
}

TEST(Geom_BSplineSurface, IsoCurvesAndQueries)
{
  const Handle(Geom_BSplineSurface) aS = testSurface();
  for (const double u : {0.0, 1.5, 3.3, 5.0})
    for (const double v : {0.0, 0.4, 0.9})
    {
      // Each iso curve is compared with the surface itself at the same parameters, on knots,
      // inside spans and, for u = 5.0, past the period.
      expectNear(aS->UIso(u)->Value(v).XYZ(), aS->Value(u, v).XYZ(), 1e-13, "UIso");
      expectNear(aS->VIso(v)->Value(u).XYZ(), aS->Value(u, v).XYZ(), 1e-13, "VIso");
    }
  // The lower of the two directions decides: C1 in U from the double knot in a cubic, C2 in V from
  // the single one.
  EXPECT_EQ(aS->Continuity(), GeomAbs_C1);
  EXPECT_TRUE(aS->IsCNu(1));
  EXPECT_FALSE(aS->IsCNu(2));
  EXPECT_TRUE(aS->IsCNv(2));
  EXPECT_EQ(aS->FirstUKnotIndex(), 1);
  EXPECT_EQ(aS->LastUKnotIndex(), 6);
  EXPECT_EQ(aS->FirstVKnotIndex(), 1);
  EXPECT_EQ(aS->LastVKnotIndex(), 3);
  // In V the flat knots are just the knots repeated by their multiplicities: 4 + 1 + 4 = 9 = 5 + 3
  // + 1.
  EXPECT_EQ(aS->VKnotSequence().Length(), aS->NbVPoles() + 3 + 1);
  int i1, i2;
  // A parameter within the tolerance of a knot yields that knot's index twice; the knot here is
  // 1.5, number 3. One strictly between two knots yields both neighbours, as 0.7 does between 0.4
  // and 1.0.
  aS->LocateU(1.5 + 1e-12, 1e-9, i1, i2);
  EXPECT_EQ(i1, 3);
  EXPECT_EQ(i2, 3);
  aS->LocateV(0.7, 1e-9, i1, i2);
  EXPECT_EQ(i1, 2);
  EXPECT_EQ(i2, 3);

  // Resolution: steps of that size move the point by no more than the
  // tolerance.
  double aResU, aResV;
  aS->Resolution(1e-4, aResU, aResV);
  for (int i = 0; i <= 20; ++i)
    for (int j = 0; j <= 20; ++j)
    {
      // v is held back by one step so that v + aResV does not leave the clamped range. u needs no
      // such limit, since U is periodic.
      const double u = 4.0 * i / 20, v = std::min(1.0 - aResV, j / 20.0);
      const gp_Pnt aP = aS->Value(u, v);
      // The small factor only leaves room for rounding in the distance.
      EXPECT_LE(aP.Distance(aS->Value(u + aResU, v)), 1e-4 * (1 + 1e-9));
      EXPECT_LE(aP.Distance(aS->Value(u, v + aResV)), 1e-4 * (1 + 1e-9));
    }

  // Rationality is read from the weights direction by direction.
  TColgp_Array2OfPnt   aP(1, 2, 1, 2);
  TColStd_Array2OfReal aW(1, 2, 1, 2);
  aP(1, 1) = gp_Pnt(0, 0, 0);
  aP(1, 2) = gp_Pnt(0, 1, 0);
  aP(2, 1) = gp_Pnt(1, 0, 0);
  aP(2, 2) = gp_Pnt(1, 1, 1);
  aW(1, 1) = aW(1, 2) = 1.0;
  // The weights differ between the two rows in U and are equal within each row, which makes the
  // surface rational in U alone.
  aW(2, 1) = aW(2, 2) = 2.0;
  const TColStd_Array1OfReal    aK = array<double>({0, 1});
  const TColStd_Array1OfInteger aM = array<int>({2, 2});
  Geom_BSplineSurface           aOnlyU(aP, aW, aK, aK, aM, aM, 1, 1);
  EXPECT_TRUE(aOnlyU.IsURational());
  EXPECT_FALSE(aOnlyU.IsVRational());
  aW(2, 1) = aW(2, 2) = 1.0;
  Geom_BSplineSurface aNone(aP, aW, aK, aK, aM, aM, 1, 1);
  EXPECT_FALSE(aNone.IsURational() || aNone.IsVRational());
  // With equal weights the surface is not rational and keeps none to hand out, so a caller has to
  // expect a null pointer here.
  EXPECT_EQ(aNone.Weights(), nullptr);
}

// The resolutions are kept from one call to the next: every change of the
// surface must drop them.  A degree 1 graph z = 0 over [0, L] x [0, 1]
// moves by L per unit of U and by 1 per unit of V; after each change the
// answer is that of a surface made anew from the changed data.
TEST(Geom_BSplineSurface, ResolutionFollowsTheChanges)
{
  const auto aMake = [](const double theL) {
    TColgp_Array2OfPnt aP(1, 2, 1, 2);
    aP(1, 1) = gp_Pnt(0, 0, 0);
    aP(1, 2) = gp_Pnt(0, 1, 0);
    aP(2, 1) = gp_Pnt(theL, 0, 0);
    aP(2, 2) = gp_Pnt(theL, 1, 0);
    const TColStd_Array1OfReal    aK = array<double>({0, 1});
    const TColStd_Array1OfInteger aM = array<int>({2, 2});
    return Handle(Geom_BSplineSurface)(new Geom_BSplineSurface(aP, aK, aK, aM, aM, 1, 1));
  };
  double aU = 0.0, aV = 0.0;
  const Handle(Geom_BSplineSurface) aS = aMake(2.0);
  aS->Resolution(1e-3, aU, aV);
  // The sheet is 2 long and one unit of U covers it, so a step of 0.0005 moves the point by the
  // tolerance 0.001. In V the length is 1 and the step equals the tolerance.
  EXPECT_NEAR(aU, 1e-3 / 2.0, 1e-15);
  EXPECT_NEAR(aV, 1e-3, 1e-15);
  // Another tolerance is not answered by the one kept.
  aS->Resolution(1e-2, aU, aV);
  EXPECT_NEAR(aU, 1e-2 / 2.0, 1e-15);

  // One edit together with the name that a failed comparison prints.
  struct Change
  {
    const char*                                     Name;
    std::function<void(Geom_BSplineSurface&)>       Apply;
  };
  const Change aChanges[] = {
      {"SetPole", [](Geom_BSplineSurface& theS) { theS.SetPole(2, 1, gp_Pnt(8, 0, 0)); }},
      {"SetPole with weight", [](Geom_BSplineSurface& theS) { theS.SetPole(2, 2, gp_Pnt(8, 1, 3), 2.0); }},
      {"SetWeight", [](Geom_BSplineSurface& theS) { theS.SetWeight(1, 1, 3.0); }},
      {"Transform",
       [](Geom_BSplineSurface& theS) {
         gp_Trsf aT;
         aT.SetScale(gp_Pnt(0, 0, 0), 5.0);
         theS.Transform(aT);
       }},
      {"SetUKnots", [](Geom_BSplineSurface& theS) { theS.SetUKnots(array<double>({0, 0.25})); }},
      {"SetVKnot", [](Geom_BSplineSurface& theS) { theS.SetVKnot(2, 4.0); }},
      {"InsertUKnot", [](Geom_BSplineSurface& theS) { theS.InsertUKnot(0.5, 1, 1e-9); }},
      {"UReverse", [](Geom_BSplineSurface& theS) { theS.UReverse(); }},
      {"IncreaseDegree", [](Geom_BSplineSurface& theS) { theS.IncreaseDegree(2, 3); }},
  };
  for (const Change& aC : aChanges)
  {
    // Each change gets its own surface, so the edits do not add up and a failure points at a
    // single one.
    const Handle(Geom_BSplineSurface) aT = aMake(2.0);
    // This first call is essential: it fills the kept values. Without it nothing old could be
    // returned after the edit and the comparison would prove nothing. The second call uses the
    // same tolerance for the same reason.
    aT->Resolution(1e-3, aU, aV);
    aC.Apply(*aT);
    aT->Resolution(1e-3, aU, aV);
    const Handle(Geom_BSplineSurface) aFresh = Handle(Geom_BSplineSurface)::DownCast(aT->Copy());
    double aFreshU = 0.0, aFreshV = 0.0;
    aFresh->Resolution(1e-3, aFreshU, aFreshV);
    // Compared without a tolerance, since both answers come from the same calculation on the same
    // data.
    EXPECT_EQ(aU, aFreshU) << aC.Name;
    EXPECT_EQ(aV, aFreshV) << aC.Name;
  }
  // The first changes do move the resolutions: a pole four times as far in
  // U, a scale of 5.
  const Handle(Geom_BSplineSurface) aT = aMake(2.0);
  aT->Resolution(1e-3, aU, aV);
  aT->SetPole(2, 1, gp_Pnt(8, 0, 0));
  aT->SetPole(2, 2, gp_Pnt(8, 1, 0));
  aT->Resolution(1e-3, aU, aV);
  // With both far poles at 8 the surface moves 8 per unit of U. The scale then makes this 40, and
  // 5 per unit of V.
  EXPECT_NEAR(aU, 1e-3 / 8.0, 1e-15);
  gp_Trsf aScale;
  aScale.SetScale(gp_Pnt(0, 0, 0), 5.0);
  aT->Transform(aScale);
  aT->Resolution(1e-3, aU, aV);
  EXPECT_NEAR(aU, 1e-3 / 40.0, 1e-15);
  EXPECT_NEAR(aV, 1e-3 / 5.0, 1e-15);
}

// Spans() tells the span that holds each parameter (brought into the
// period, the end spans for the parameters beyond a clamped range), and the
// evaluators on those spans give the bits of D0 .. D2; on surfaces whose
// patches wrap around a periodic net, rational or not, of degrees the
// kernel fixes or not, and after edits that change the knots in place.
TEST(Geom_BSplineSurface, SpansAndTheEvaluatorsOnThem)
{
  // Builds a surface from plain lists. NU and NV must agree with the knots: for a clamped
  // direction the sum of the multiplicities less the degree less 1 (4 + 2 + 1 + 1 + 4 - 3 - 1 =
  // 8), for a periodic one the sum without the last.
  auto aNet = [](const int NU, const int NV, const bool theRat, const std::vector<double>& theUK,
                 const std::vector<int>& theUM, const std::vector<double>& theVK, const std::vector<int>& theVM,
                 const int p, const int q, const bool theUPer, const bool theVPer) {
    TColgp_Array2OfPnt   aP(1, NU, 1, NV);
    TColStd_Array2OfReal aW(1, NU, 1, NV);
    for (int i = 1; i <= NU; ++i)
      for (int j = 1; j <= NV; ++j)
      {
        aP(i, j) = gp_Pnt(i + 0.3 * std::sin(j), j + 0.2 * std::cos(i), std::sin(0.7 * i) * std::cos(0.4 * j));
        // The weights lie between 1 and 1.4, so they are positive for every net size, and they
        // vary in both directions.
        aW(i, j) = 1.0 + 0.4 * std::fabs(std::sin(1.3 * i + 0.7 * j));
      }
    const TColStd_Array1OfReal    aUK = array<double>(theUK), aVK = array<double>(theVK);
    const TColStd_Array1OfInteger aUM = array<int>(theUM), aVM = array<int>(theVM);
    return theRat ? Handle(Geom_BSplineSurface)(
                      new Geom_BSplineSurface(aP, aW, aUK, aVK, aUM, aVM, p, q, theUPer, theVPer))
                  : Handle(Geom_BSplineSurface)(new Geom_BSplineSurface(aP, aUK, aVK, aUM, aVM, p, q, theUPer, theVPer));
  };
  struct Case
  {
    const char*                 name;
    Handle(Geom_BSplineSurface) surface;
  };
  std::vector<Case> aCases;
  for (const bool aRat : {false, true})
  {
    // Bicubic on uneven knots with a double one; cubic by quadratic (runs
    // of an odd length); periodic in both directions (patches that wrap
    // around the net); degrees the kernel does not fix.
    aCases.push_back({aRat ? "bicubic rational" : "bicubic",
                      aNet(8, 7, aRat, {0, 1, 1.5, 3, 4}, {4, 2, 1, 1, 4}, {0, 0.2, 1, 2}, {4, 1, 2, 4}, 3, 3, false,
                           false)});
    aCases.push_back({aRat ? "cubic x quadratic rational" : "cubic x quadratic",
                      aNet(6, 5, aRat, {0, 1, 2, 3}, {4, 1, 1, 4}, {0, 1, 2, 2.5}, {3, 1, 1, 3}, 3, 2, false, false)});
    aCases.push_back({aRat ? "periodic rational" : "periodic",
                      aNet(5, 6, aRat, {0, 1, 2, 2.5, 4}, {1, 1, 2, 1, 1}, {0, 0.5, 1, 2, 3, 3.5, 4},
                           {1, 1, 1, 1, 1, 1, 1}, 3, 2, true, true)});
    aCases.push_back({aRat ? "degrees 4 and 7 rational" : "degrees 4 and 7",
                      aNet(6, 10, aRat, {0, 1, 2}, {5, 1, 5}, {0, 0.5, 1, 1.5}, {8, 1, 1, 8}, 4, 7, false, false)});
  }
  {
    // Works on a copy, so the first case remains in the list as it was. The V knot 2 moves from
    // 0.2 to 0.7 and stays below its neighbour 1, as rising knots require. This alters the shape,
    // which does no harm: each surface is compared only with itself.
    const Handle(Geom_BSplineSurface) anEdited = Handle(Geom_BSplineSurface)::DownCast(aCases[0].surface->Copy());
    anEdited->InsertUKnot(0.4, 1, 0.0);
    anEdited->InsertUKnot(3.7, 2, 0.0);
    anEdited->SetVKnot(2, 0.7);
    aCases.push_back({"edited", anEdited});
  }
  for (const Case& c : aCases)
  {
    SCOPED_TRACE(c.name);
    const Geom_BSplineSurface&  S  = *c.surface;
    const TColStd_Array1OfReal& tu = S.UKnotSequence();
    const TColStd_Array1OfReal& tv = S.VKnotSequence();
    double u1, u2, v1, v2;
    S.Bounds(u1, u2, v1, v2);
    // Parameters outside the range, both near and more than a period away. For the bounds [0, 4]
    // they are -0.6, 4.4, -16.3 and 8.2.
    std::vector<double> aUs = {u1 - 0.6, u2 + 0.4, u1 - 4.0 * (u2 - u1) - 0.3, u2 + (u2 - u1) + 0.2};
    std::vector<double> aVs = {v1 - 0.6, v2 + 0.4, v1 - 4.0 * (v2 - v1) - 0.3, v2 + (v2 - v1) + 0.2};
    // Around each knot: just below, on it, just above, and well past it. The first three decide on
    // which side of the knot the span is taken.
    for (int i = 1; i <= S.NbUKnots(); ++i)
      for (const double d : {-1e-13, 0.0, 1e-13, 0.37})
        aUs.push_back(S.UKnot(i) + d);
    for (int i = 1; i <= S.NbVKnots(); ++i)
      for (const double d : {-1e-13, 0.0, 1e-13, 0.29})
        aVs.push_back(S.VKnot(i) + d);
    // The span of x: in the period, or held by the span (the first or the
    // last one beyond a clamped end).
    auto aHolds = [](const TColStd_Array1OfReal& t, const int p, const bool thePer, const double x0, const double x,
                     const int j) {
      // The spans that bear the surface run from p to Length - p - 2. With degree 3 and 11 flat
      // knots these are 3 to 7 - 1 = 6. The knots before and after only support the basis.
      const int    aLo = p, aHi = t.Length() - p - 2;
      const double aFirst = t(t.Lower() + aLo), aLast = t(t.Lower() + aHi + 1);
      // Repeated knots enclose spans of no length, and these are not accepted, since evaluation
      // needs two different knots.
      if (j < aLo || j > aHi || !(t(t.Lower() + j) < t(t.Lower() + j + 1)))
        return false;
      if (thePer)
      {
        // x must differ from x0 by a whole number of periods: -0.6 returned as 3.4 with period 4
        // gives k = -1. The tolerance grows with x0, because the reduction of a large parameter
        // loses more digits.
        const double k = std::round((x0 - x) / (aLast - aFirst));
        if (!(x >= aFirst && x < aLast) || std::fabs(x0 - x - k * (aLast - aFirst)) > 1e-9 * (1.0 + std::fabs(x0)))
          return false;
      }
      else if (x != x0)
        return false;
      const double a = t(t.Lower() + j), b = t(t.Lower() + j + 1);
      // A span holds its start but not its end. The first span also takes everything below and the
      // last one everything above, which is how a clamped direction is carried on beyond its
      // bounds.
      return (x >= a || a == aFirst) && (x < b || b == aLast);
    };
    for (const double u0 : aUs)
      for (const double v0 : aVs)
      {
        // Spans changes u and v in place, so it is given copies. u0 and v0 are still needed for
        // the plain evaluators.
        double u = u0, v = v0;
        int    ju = -1, jv = -1;
        S.Spans(u, v, ju, jv);
        // Fatal on purpose, unlike the checks below: evaluating on a wrong span would say nothing.
        ASSERT_TRUE(aHolds(tu, S.UDegree(), S.IsUPeriodic(), u0, u, ju)) << u0 << " -> " << u << " span " << ju;
        ASSERT_TRUE(aHolds(tv, S.VDegree(), S.IsVPeriodic(), v0, v, jv)) << v0 << " -> " << v << " span " << jv;
        gp_Pnt P, Q;
        gp_Vec A[5], B[5];
        S.D0(u0, v0, P);
        // The plain call gets the original parameters, the call on spans the reduced ones together
        // with their spans. The results must agree to the last digit, so both ways have to do the
        // same arithmetic.
        S.D0OnSpans(u, v, ju, jv, Q);
        EXPECT_TRUE(same(P.XYZ(), Q.XYZ())) << "D0 at " << u0 << ", " << v0;
        S.D1(u0, v0, P, A[0], A[1]);
        S.D1OnSpans(u, v, ju, jv, Q, B[0], B[1]);
        EXPECT_TRUE(same(P.XYZ(), Q.XYZ()) && same(A[0].XYZ(), B[0].XYZ()) && same(A[1].XYZ(), B[1].XYZ()))
          << "D1 at " << u0 << ", " << v0;
        S.D2(u0, v0, P, A[0], A[1], A[2], A[3], A[4]);
        S.D2OnSpans(u, v, ju, jv, Q, B[0], B[1], B[2], B[3], B[4]);
        bool aSame = same(P.XYZ(), Q.XYZ());
        for (int k = 0; k < 5; ++k)
          aSame = aSame && same(A[k].XYZ(), B[k].XYZ());
        EXPECT_TRUE(aSame) << "D2 at " << u0 << ", " << v0;
      }
  }
}

TEST(Geom_BSplineSurface, Misuse)
{
  const Handle(Geom_BSplineSurface) aS = testSurface();
  // The degree can only go up, and V stops at BSplCLib's greatest degree, 25.
  EXPECT_THROW(aS->IncreaseDegree(2, 3), Standard_ConstructionError);
  EXPECT_THROW(aS->IncreaseDegree(3, 26), Standard_ConstructionError);
  // V is clamped to [0, 1], so a knot at 1.5 has no place in it. The two removals after this aim
  // at the end knots, which hold the surface and cannot go.
  EXPECT_THROW(aS->InsertVKnot(1.5, 1, 0.0), Standard_ConstructionError);
  EXPECT_THROW(aS->RemoveVKnot(1, 0, 1.0), Standard_OutOfRange);
  EXPECT_THROW(aS->RemoveVKnot(3, 0, 1.0), Standard_OutOfRange);
  // Three limits that do not fit: a decreasing pair, a V bound above 1, and a U length of 4.5,
  // more than the period 4.
  EXPECT_THROW(aS->Segment(1.0, 0.5, 0.0, 1.0), Standard_DomainError);
  EXPECT_THROW(aS->Segment(0.0, 1.0, 0.0, 1.5), Standard_DomainError);
  EXPECT_THROW(aS->Segment(0.0, 4.5, 0.0, 1.0), Standard_DomainError);
  EXPECT_THROW(aS->SetWeight(1, 1, 0.0), Standard_ConstructionError);
  EXPECT_THROW(aS->SetPole(7, 1, gp_Pnt()), Standard_OutOfRange);
  // Knots must rise strictly, and 0.0 is already the first one.
  EXPECT_THROW(aS->SetUKnot(2, 0.0), Standard_ConstructionError);
  EXPECT_THROW(aS->IsCNu(-1), Standard_RangeError);
  EXPECT_THROW(aS->DN(0.1, 0.1, 0, 0), Standard_RangeError);
  // Nothing was changed by the refusals.
  EXPECT_LE(gap(*aS, *testSurface(), 0, 4, 0, 1), 0.0);

  // The net has three rows in U, but two double knots with degree 1 call for 2 + 2 - 1 - 1 = 2, so
  // the first constructor refuses.
  TColgp_Array2OfPnt aP(1, 3, 1, 2);
  const TColStd_Array1OfReal    aK = array<double>({0, 1});
  const TColStd_Array1OfInteger aM = array<int>({2, 2});
  EXPECT_THROW(Geom_BSplineSurface(aP, aK, aK, aM, aM, 1, 1), Standard_ConstructionError);
  EXPECT_THROW(Geom_BSplineSurface(aP, aK, aK, array<int>({3, 3}), aM, 0, 1), Standard_ConstructionError);
  TColStd_Array2OfReal aW(1, 3, 1, 2);
  aW.Init(1.0);
  aW(2, 2) = -1.0;
  EXPECT_THROW(Geom_BSplineSurface(aP, aW, aK, aK, array<int>({2, 1, 2}), aM, 1, 1), Standard_ConstructionError);
}

TEST(Geom_BezierSurface, EvaluationAndEditing)
{
  const Bicubic      aB;
  Geom_BezierSurface aS(aB.bezierPoles());
  auto exact = [&](double u, double v, int k, int j) { return aB.derivative(u, v, k, j); };
  expectSurface(aS, exact, identity, 1e-13, "bezier");
  EXPECT_EQ(aS.UDegree(), 3);

  // A segment runs over [0, 1]^2 again; decreasing bounds reverse.
  Geom_BezierSurface aG(aB.bezierPoles());
  aG.Segment(0.2, 0.7, 0.9, 0.3);
  auto segMap = [](double u, double v, double& s, double& t, double& su, double& tv) {
    // v = 0 goes to 0.9 and v = 1 to 0.3. The negative factor turns the sign of the odd
    // derivatives in V, which is how the reversal is checked beyond the points.
    s  = 0.2 + 0.5 * u;
    su = 0.5;
    t  = 0.9 - 0.6 * v;
    tv = -0.6;
  };
  expectSurface(aG, exact, segMap, 1e-12, "bezier segment");

  Geom_BezierSurface aI(aB.bezierPoles());
  aI.Increase(5, 6);
  // A Bezier surface has one pole more than its degree in each direction: 6 for degree 5 and 7 for
  // degree 6.
  EXPECT_EQ(aI.NbUPoles(), 6);
  EXPECT_EQ(aI.NbVPoles(), 7);
  expectSurface(aI, exact, identity, 1e-12, "bezier raised");
  EXPECT_THROW(aI.Increase(4, 6), Standard_ConstructionError);

  Geom_BezierSurface aX(aB.bezierPoles());
  aX.ExchangeUV();
  aX.UReverse();
  // After the exchange and then the reversal, aX(u, v) = aS(v, 1 - u). The map is the inverse: the
  // point aS(0.2, 0.3) is found at aX(0.7, 0.2). The swap comes first, so that 1 - u acts on the
  // old v.
  EXPECT_LE(gap(aS, aX, 0, 1, 0, 1, [](double& u, double& v) {
              std::swap(u, v);
              u = 1.0 - u;
            }),
            1e-14);

  for (const double u : {0.0, 0.3, 1.0})
    for (const double v : {0.1, 0.8})
    {
      expectNear(aS.UIso(u)->Value(v).XYZ(), aS.Value(u, v).XYZ(), 1e-14, "bezier UIso");
      expectNear(aS.VIso(v)->Value(u).XYZ(), aS.Value(u, v).XYZ(), 1e-14, "bezier VIso");
    }
  // A single row of poles would mean degree 0 in U, which is refused.
  TColgp_Array2OfPnt aOne(1, 1, 1, 3);
  EXPECT_THROW(Geom_BezierSurface{aOne}, Standard_ConstructionError);
}

TEST(Geom_BezierSurface, RationalPatch)
{
  // A quarter of a cylinder: the rational quarter circle in U, linear in V.
  const double         w = std::sqrt(0.5);
  TColgp_Array2OfPnt   aP(1, 3, 1, 2);
  TColStd_Array2OfReal aW(1, 3, 1, 2);
  // The poles (1, 0), (1, 1) and (0, 1): the ends of the quarter and the corner where its tangents
  // meet.
  const double         aX[3] = {1, 1, 0}, aY[3] = {0, 1, 1};
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 2; ++j)
    {
      aP(i, j) = gp_Pnt(aX[i - 1], aY[i - 1], j - 1.0);
      aW(i, j) = i == 2 ? w : 1.0;
    }
  Geom_BezierSurface aS(aP, aW);
  EXPECT_TRUE(aS.IsURational());
  EXPECT_FALSE(aS.IsVRational());
  Geom_BezierSurface aG(aP, aW);
  aG.Segment(0.1, 0.8, 0.2, 0.6);
  Geom_BezierSurface aI(aP, aW);
  aI.Increase(4, 3);
  // All three surfaces lie on the cylinder of radius 1. For the cut and the raised ones this holds
  // only if the weights were recomputed along with the poles.
  for (const Geom_BezierSurface* aC : {&aS, &aG, &aI})
    for (int i = 0; i <= 10; ++i)
      for (int j = 0; j <= 4; ++j)
      {
        const gp_Pnt aQ = aC->Value(i / 10.0, j / 4.0);
        EXPECT_NEAR(std::hypot(aQ.X(), aQ.Y()), 1.0, 1e-15);
      }
  // Raising the degree keeps the parameters too, so the points are compared at equal (u, v)
  // without a map.
  EXPECT_LE(gap(aS, aI, 0, 1, 0, 1), 1e-15);
  // The segment at (s, t) is the patch at (0.1 + 0.7 s, 0.2 + 0.4 t).
  EXPECT_LE(gap(aG, aS, 0, 1, 0, 1, [](double& u, double& v) {
              u = 0.1 + 0.7 * u;
              v = 0.2 + 0.4 * v;
            }),
            1e-15);
}
