// Static polynomial services, checked against explicit sums and closed forms.
#include <PLib.hxx>

#include <Standard_DimensionError.hxx>
#include <Standard_NullObject.hxx>
#include <math_Matrix.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
// r-th derivative at u of sum_k c[k*dim+d] u^k, term by term.
double explicitDerivative(const std::vector<double>& c, int degree, int dim, int d, int r, double u)
{
  // The sum starts at k = r because lower powers vanish after r differentiations. When r exceeds
  // the degree the loop is empty and the result is exactly 0.
  double s = 0.0;
  for (int k = r; k <= degree; ++k)
  {
    // Falling factorial k (k-1) ... (k-r+1), left by differentiating u^k r times. For k = 5, r = 2
    // it is 5 * 4 = 20, multiplying u^3. With r = 0 it stays 1.
    double f = 1.0;
    for (int m = 0; m < r; ++m)
      f *= (k - m);
    // At u = 0 the term k = r still counts, since std::pow(0, 0) is 1. The value there is r! times
    // coefficient r.
    s += f * c[k * dim + d] * std::pow(u, k - r);
  }
  return s;
}

// Repeatable test data in [-2, 2]: the same n and seed give the same values, so a failure can be
// reproduced.
std::vector<double> pseudoRandom(int n, double seed)
{
  std::vector<double> v(n);
  for (int i = 0; i < n; ++i)
    v[i] = std::sin(seed * (i + 1) * 1.7 + 0.3) * 2.0;
  return v;
}

// De Casteljau on a 1D control polygon.
double bernstein(std::vector<double> p, double t)
{
  // Each pass shortens the polygon by one point. Working in place is sound because i ascends: p[i
  // + 1] still holds the previous pass when p[i] is overwritten. The polygon is passed by value,
  // so the caller's poles survive; it must hold at least one.
  for (size_t r = 1; r < p.size(); ++r)
    for (size_t i = 0; i + r < p.size(); ++i)
      p[i] = (1 - t) * p[i] + t * p[i + 1];
  return p[0];
}
} // namespace

TEST(PLib, EvalPolynomialMatchesTermByTermDerivatives)
{
  struct Case
  {
    int degree, dim, order;
  };
  // {0, 1, 0} is a bare constant. {4, 1, 6} asks for more derivatives than the degree has, so
  // orders 5 and 6 must be written as zeros.
  const Case cases[] = {{0, 1, 0}, {2, 1, 1}, {3, 2, 3}, {5, 3, 2}, {4, 1, 6}, {9, 2, 4}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(testing::Message() << c.degree << " " << c.dim << " " << c.order);
    const std::vector<double> coef = pseudoRandom((c.degree + 1) * c.dim, 0.37 * c.degree + 1);
    for (const double u : {-1.3, 0.0, 0.42, 2.0})
    {
      // Results are laid out order by order, dim values each. The 99 filling makes an entry that
      // is never written fail the comparison.
      std::vector<double> res((c.order + 1) * c.dim, 99.0);
      PLib::EvalPolynomial(u, c.order, c.degree, c.dim, coef[0], res[0]);
      for (int r = 0; r <= c.order; ++r)
        for (int d = 0; d < c.dim; ++d)
        {
          const double expected = explicitDerivative(coef, c.degree, c.dim, d, r, u);
          // The tolerance is absolute near zero and relative for large values, as high derivatives
          // at u = 2 grow well beyond 1.
          EXPECT_NEAR(res[r * c.dim + d], expected, 1e-11 * (1 + std::fabs(expected)));
        }
    }
  }
  // The quadratic reparameterisation law c + b t + a t^2 with its derivatives.
  const double quad[3] = {0.5, -2.0, 3.0};
  double       out[3];
  PLib::EvalPolynomial(2.0, 2, 2, 1, quad[0], out[0]);
  EXPECT_DOUBLE_EQ(out[0], 0.5 - 4.0 + 12.0);
  EXPECT_DOUBLE_EQ(out[1], -2.0 + 12.0);
  EXPECT_DOUBLE_EQ(out[2], 6.0);
}

TEST(PLib, NoDerivativeEvalPolynomialAndNegativeDegree)
{
  const std::vector<double> coef = pseudoRandom(6 * 3, 0.9);
  double                    p[3];
  // The fourth argument is degree * dimension, here 5 * 3 = 15; the call with degree -1 below
  // passes -1 * 2 = -2 in the same way.
  PLib::NoDerivativeEvalPolynomial(0.7, 5, 3, 15, coef[0], p[0]);
  for (int d = 0; d < 3; ++d)
    EXPECT_NEAR(p[d], explicitDerivative(coef, 5, 3, d, 0, 0.7), 1e-13);

  // Derivative of a constant element: degree -1 gives the zero point.
  double z[2] = {5.0, 5.0};
  PLib::NoDerivativeEvalPolynomial(0.3, -1, 2, -2, coef[0], z[0]);
  EXPECT_EQ(z[0], 0.0);
  EXPECT_EQ(z[1], 0.0);
  // Order 1 in dimension 2 gives (1 + 1) * 2 = 4 results. The starting 5s prove that both the
  // point and its derivative are set to zero.
  double e[4] = {5.0, 5.0, 5.0, 5.0};
  PLib::EvalPolynomial(0.3, 1, -1, 2, coef[0], e[0]);
  for (const double v : e)
    EXPECT_EQ(v, 0.0);
}

TEST(PLib, EvalPoly2VarPartialDerivatives)
{
  const int                 nu = 3, nv = 2, dim = 3;
  const std::vector<double> coef = pseudoRandom((nu + 1) * (nv + 1) * dim, 1.3);
  const double              u = 0.6, v = -0.8;
  // {3, 2} is the highest order that leaves anything: just the term i = 3, j = 2, with factor 3! *
  // 2! = 12. {4, 0} exceeds the U degree, so the expected sum is empty and the result must be 0.
  const int                 orders[][2] = {{0, 0}, {1, 0}, {0, 1}, {2, 1}, {3, 2}, {4, 0}};
  for (const auto& o : orders)
  {
    SCOPED_TRACE(testing::Message() << o[0] << "," << o[1]);
    double res[3];
    PLib::EvalPoly2Var(u, v, o[0], o[1], nu, nv, dim, coef[0], res[0]);
    for (int d = 0; d < dim; ++d)
    {
      double expected = 0.0;
      for (int i = o[0]; i <= nu; ++i)
        for (int j = o[1]; j <= nv; ++j)
        {
          double f = 1.0;
          for (int m = 0; m < o[0]; ++m)
            f *= (i - m);
          for (int m = 0; m < o[1]; ++m)
            f *= (j - m);
          // Coefficients are stored with the V power running faster than the U power, and the
          // coordinates of one coefficient side by side: i = 1, j = 2 starts at 3 * (3 * 1 + 2) =
          // 15.
          expected += f * coef[dim * ((nv + 1) * i + j) + d] * std::pow(u, i - o[0]) * std::pow(v, j - o[1]);
        }
      EXPECT_NEAR(res[d], expected, 1e-12);
    }
  }
}

TEST(PLib, EvalLagrangeReproducesThePolynomialThroughThePoints)
{
  // A cubic curve in 3D sampled at 4 unequally spaced parameters: the
  // interpolant is the cubic itself, with its derivatives.
  auto f = [](double t, int d, int r) {
    // One row per coordinate, in increasing powers of t.
    const double c[3][4] = {{1, -2, 0.5, 3}, {0, 1, 1, -1}, {2, 0, -4, 0.25}};
    std::vector<double> cc(4);
    for (int k = 0; k < 4; ++k)
      cc[k] = c[d][k];
    return explicitDerivative(cc, 3, 1, 0, r, t);
  };
  const double        params[4] = {-1.0, 0.3, 0.5, 2.0};
  std::vector<double> values(12);
  for (int i = 0; i < 4; ++i)
    for (int d = 0; d < 3; ++d)
      values[i * 3 + d] = f(params[i], d, 0);
  // -1.0 and 0.5 are themselves interpolation parameters, where a formula dividing by u -
  // params[i] would break down. The other two lie between parameters.
  for (const double u : {-1.0, 0.0, 0.5, 1.7})
  {
    double res[4 * 3];
    // The arguments after u are derivative order, degree and dimension. The assertion stops the
    // test on failure, because res is uninitialised until the call succeeds.
    ASSERT_EQ(PLib::EvalLagrange(u, 3, 3, 3, values[0], params[0], res[0]), 0);
    for (int r = 0; r <= 3; ++r)
      for (int d = 0; d < 3; ++d)
        EXPECT_NEAR(res[r * 3 + d], f(u, d, r), 1e-11) << "u " << u << " r " << r;
  }
  // Equal parameters: failure, results untouched.
  const double twice[3] = {0.0, 1.0, 1.0};
  double       out[2]   = {7.0, 7.0};
  EXPECT_NE(PLib::EvalLagrange(0.5, 1, 2, 1, values[0], twice[0], out[0]), 0);
  EXPECT_EQ(out[0], 7.0);
  EXPECT_EQ(out[1], 7.0);
}

TEST(PLib, EvalLengthAgainstClosedForms)
{
  // Segment: P(t) = (1 + 2t, -t, 3 + 2t): length 3 |b - a|.
  const double line[6] = {1, 0, 3, 2, -1, 2};
  double       len     = 0;
  PLib::EvalLength(1, 3, line[0], -0.5, 2.0, len);
  EXPECT_NEAR(len, 7.5, 1e-13);
  // Reversed bounds must give the same positive length, not a signed integral.
  PLib::EvalLength(1, 3, line[0], 2.0, -0.5, len);
  EXPECT_NEAR(len, 7.5, 1e-13);

  // Parabola (t, t^2): integral of sqrt(1 + 4t^2).
  const double parab[6] = {0, 0, 1, 0, 0, 1};
  // Primitive of the speed sqrt(1 + 4t^2). It is odd, so the part of the arc before t = 0 adds to
  // the length.
  auto         prim     = [](double t) { return 0.5 * t * std::sqrt(1 + 4 * t * t) + 0.25 * std::asinh(2 * t); };
  PLib::EvalLength(2, 2, parab[0], -1.0, 3.0, len);
  EXPECT_NEAR(len, prim(3.0) - prim(-1.0), 1e-12);

  // Cusp (t^2, t^3) on [-1, 1]: 2 * ((13)^(3/2) - 8) / 27; the speed has a kink at 0.
  const double cusp[8] = {0, 0, 0, 0, 1, 0, 0, 1};
  // The speed is |t| sqrt(4 + 9t^2). Its integral over [0, 1] is (13^(3/2) - 8) / 27, and symmetry
  // doubles it. A quadrature that ignores the kink converges slowly here.
  PLib::EvalLength(3, 2, cusp[0], -1.0, 1.0, len);
  EXPECT_NEAR(len, 2.0 * (std::pow(13.0, 1.5) - 8.0) / 27.0, 1e-11);

  // len still holds the cusp's length, so an empty interval has to store an exact 0 rather than
  // leave the output alone.
  PLib::EvalLength(3, 2, cusp[0], 0.4, 0.4, len);
  EXPECT_EQ(len, 0.0);
}

TEST(PLib, NivConstrOfContinuityCodes)
{
  // 0 C0, 1 G1, 2 C1, 3 G2, 4 C2, 5 C3, 6 CN.
  const int expected[] = {0, 0, 1, 1, 2, 2, 2};
  // A geometric code counts one order less than the parametric code of the same number (G1 gives
  // 0, C1 gives 1), and everything from C2 upwards is capped at 2.
  for (int code = 0; code <= 6; ++code)
    EXPECT_EQ(PLib::NivConstr(code), expected[code]) << code;
}

TEST(PLib, HermiteCoefficientsInterpolateTheConditions)
{
  struct Case
  {
    double first, last;
    // Highest derivative order imposed at first and at last; 0 imposes the value alone.
    int    o1, o2;
  };
  const Case cases[] = {{0, 1, 1, 1}, {0, 1, 2, 0}, {-1, 1, 3, 3}, {0.5, 2.5, 0, 2}, {-2, -1, 2, 2}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(testing::Message() << c.first << " " << c.last << " " << c.o1 << " " << c.o2);
    // There are o1 + 1 conditions at first and o2 + 1 at last, and as many coefficients, so the
    // polynomial has degree n - 1. For orders 2 and 0, n = 4 and it is a cubic.
    const int   n = c.o1 + c.o2 + 2;
    math_Matrix M(0, n - 1, 5, n + 4); // any bounds
    ASSERT_TRUE(PLib::HermiteCoefficients(c.first, c.last, c.o1, c.o2, M));
    const std::vector<double> cond = pseudoRandom(n, 0.77 + n);
    std::vector<double>       coef(n, 0.0);
    // Rows of M stand for conditions and columns for powers, so the coefficients are the
    // conditions multiplied by the transposed matrix. The conditions at first come before those at
    // last, each group in increasing derivative order.
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < n; ++i)
        coef[j] += M(M.LowerRow() + i, M.LowerCol() + j) * cond[i];
    for (int r = 0; r <= c.o1; ++r)
      EXPECT_NEAR(explicitDerivative(coef, n - 1, 1, 0, r, c.first), cond[r], 1e-9);
    for (int r = 0; r <= c.o2; ++r)
      EXPECT_NEAR(explicitDerivative(coef, n - 1, 1, 0, r, c.last), cond[c.o1 + 1 + r], 1e-9);
  }

  // The cubic Hermite matrix on [0, 1]: its rows are the four classical
  // blending polynomials.
  math_Matrix H(1, 4, 1, 4);
  ASSERT_TRUE(PLib::HermiteCoefficients(0, 1, 1, 1, H));
  const double expected[4][4] = {{1, 0, -3, 2}, {0, 1, -2, 1}, {0, 0, 3, -2}, {0, 0, -1, 1}};
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      EXPECT_NEAR(H(i + 1, j + 1), expected[i][j], 1e-13);

  // Failures leave the matrix untouched.
  math_Matrix small(1, 3, 1, 3, 5.0);
  // Orders 1 and 1 need a 4 x 4 matrix, so 3 x 3 is refused. The next two refusals have the right
  // size but an empty interval, then a negative order.
  EXPECT_FALSE(PLib::HermiteCoefficients(0, 1, 1, 1, small));
  math_Matrix big(1, 4, 1, 4, 5.0);
  EXPECT_FALSE(PLib::HermiteCoefficients(1, 1, 1, 1, big));
  EXPECT_FALSE(PLib::HermiteCoefficients(0, 1, -1, 1, big));
  EXPECT_EQ(big(2, 3), 5.0);
  EXPECT_EQ(small(1, 1), 5.0);
}

TEST(PLib, CoefficientsPolesCurves)
{
  // The Hermite blending values of a filling: (1, 0, -3, 2) gives (1, 1, 0, 0).
  TColgp_Array1OfPnt c3(1, 4), p3(1, 4);
  c3(1).SetCoord(1.0, 0.0, 0.0);
  c3(2).SetCoord(0.0, 0.0, 0.0);
  c3(3).SetCoord(-3.0, 3.0, 0.0);
  c3(4).SetCoord(2.0, -2.0, 0.0);
  // Pole i is the sum over k of C(i,k) / C(3,k) times coefficient k. For X the third pole is 1 + 0
  // + (1/3)(-3) = 0, and the last is 1 - 3 + 2 = 0.
  PLib::CoefficientsPoles(c3, nullptr, p3, nullptr);
  const double ex[4] = {1, 1, 0, 0}, ey[4] = {0, 0, 1, 1};
  for (int i = 0; i < 4; ++i)
  {
    EXPECT_NEAR(p3(i + 1).X(), ex[i], 1e-15);
    EXPECT_NEAR(p3(i + 1).Y(), ey[i], 1e-15);
  }

  // A degree-6 polynomial: de Casteljau on the poles equals the power sum.
  const int                 deg = 6;
  const std::vector<double> cx = pseudoRandom(deg + 1, 2.1), cy = pseudoRandom(deg + 1, 3.3);
  // Coefficients and poles have equal lengths but different lower bounds, so the conversion must
  // index relative to each array's own start.
  TColgp_Array1OfPnt2d      c2(0, deg), p2(3, deg + 3);
  TColStd_Array1OfReal      c1(1, deg + 1), p1(1, deg + 1);
  for (int k = 0; k <= deg; ++k)
  {
    c2(k).SetCoord(cx[k], cy[k]);
    c1(k + 1) = cx[k];
  }
  PLib::CoefficientsPoles(c2, nullptr, p2, nullptr);
  // The scalar overload receives the X coordinates of c2, so q1 and px are both checked against
  // the same polynomial cx.
  PLib::CoefficientsPoles(c1, nullptr, p1, nullptr);
  std::vector<double> px(deg + 1), py(deg + 1), q1(deg + 1);
  for (int i = 0; i <= deg; ++i)
  {
    px[i] = p2(i + 3).X();
    py[i] = p2(i + 3).Y();
    q1[i] = p1(i + 1);
  }
  for (const double t : {0.0, 0.2, 0.5, 0.9, 1.0})
  {
    EXPECT_NEAR(bernstein(px, t), explicitDerivative(cx, deg, 1, 0, 0, t), 1e-12);
    EXPECT_NEAR(bernstein(py, t), explicitDerivative(cy, deg, 1, 0, 0, t), 1e-12);
    EXPECT_NEAR(bernstein(q1, t), explicitDerivative(cx, deg, 1, 0, 0, t), 1e-12);
  }

  // Rational: numerator (1 - t^2, 2t) and denominator 1 + t^2 is the quarter
  // circle; poles (1,0), (1,1), (0,1) with weights 1, 1, 2.
  TColgp_Array1OfPnt2d num(1, 3), poles(1, 3);
  TColStd_Array1OfReal den(1, 3), w(1, 3);
  num(1).SetCoord(1.0, 0.0);
  num(2).SetCoord(0.0, 2.0);
  num(3).SetCoord(-1.0, 0.0);
  den(1) = 1;
  den(2) = 0;
  den(3) = 1;
  // Numerator and denominator are converted alike, then each pole is divided by its weight. The
  // last homogeneous pole is (1,0) + (0,2) + (-1,0) = (0,2) with weight 1 + 0 + 1 = 2, hence
  // (0,1).
  PLib::CoefficientsPoles(num, &den, poles, &w);
  EXPECT_NEAR(poles(2).X(), 1.0, 1e-15);
  EXPECT_NEAR(poles(2).Y(), 1.0, 1e-15);
  EXPECT_NEAR(poles(3).X(), 0.0, 1e-15);
  EXPECT_NEAR(poles(3).Y(), 1.0, 1e-15);
  EXPECT_NEAR(w(1), 1.0, 1e-15);
  EXPECT_NEAR(w(2), 1.0, 1e-15);
  EXPECT_NEAR(w(3), 2.0, 1e-15);

  TColgp_Array1OfPnt2d shortPoles(1, 2);
  EXPECT_THROW(PLib::CoefficientsPoles(num, nullptr, shortPoles, nullptr), Standard_DimensionError);
  // A denominator without an array to receive the weights is an error, even though the pole array
  // fits.
  EXPECT_THROW(PLib::CoefficientsPoles(num, &den, poles, nullptr), Standard_NullObject);
}

TEST(PLib, CoefficientsPolesPatch)
{
  // A 3 x 4 patch (degrees 2 in U, 3 in V): the tensor de Casteljau of its
  // poles equals the double power sum.
  const int          nu = 2, nv = 3;
  TColgp_Array2OfPnt coef(1, nu + 1, 1, nv + 1), poles(0, nu, 2, nv + 2);
  TColStd_Array2OfReal wc(1, nu + 1, 1, nv + 1), wp(0, nu, 2, nv + 2);
  for (int i = 0; i <= nu; ++i)
    for (int j = 0; j <= nv; ++j)
    {
      coef(i + 1, j + 1).SetCoord(std::sin(i + 2.0 * j), std::cos(3.0 * i - j), 0.1 * i * j - 0.5);
      // The constant coefficient 2 and the non-negative others keep the denominator at 2 or more
      // for u, v >= 0, so the divisions below are well defined.
      wc(i + 1, j + 1) = (i == 0 && j == 0) ? 2.0 : 0.1 * (i + j);
    }
  for (const bool rational : {false, true})
  {
    SCOPED_TRACE(rational);
    PLib::CoefficientsPoles(coef, rational ? &wc : nullptr, poles, rational ? &wp : nullptr);
    for (const double u : {0.0, 0.3, 1.0})
      for (const double v : {0.25, 0.8})
      {
        double num[3] = {0, 0, 0}, den = 0;
        for (int i = 0; i <= nu; ++i)
          for (int j = 0; j <= nv; ++j)
          {
            const double m = std::pow(u, i) * std::pow(v, j);
            const double wij = rational ? wc(i + 1, j + 1) : 1.0;
            for (int d = 0; d < 3; ++d)
              num[d] += m * coef(i + 1, j + 1).Coord(d + 1);
            den += m * wij;
          }
        // Without weights the loop has summed bare monomials, which is no denominator; the
        // polynomial patch is divided by 1.
        if (!rational)
          den = 1.0;
        for (int d = 0; d < 3; ++d)
        {
          // Homogeneous Bernstein sums of the poles.
          std::vector<double> rowsN(nu + 1), rowsW(nu + 1);
          for (int i = 0; i <= nu; ++i)
          {
            std::vector<double> n(nv + 1), w(nv + 1);
            for (int j = 0; j <= nv; ++j)
            {
              const double wij = rational ? wp(i, j + 2) : 1.0;
              // Poles come back already divided by their weights. Multiplying restores homogeneous
              // coordinates, in which de Casteljau is linear; the division is done once, at the
              // end.
              n[j]             = poles(i, j + 2).Coord(d + 1) * wij;
              w[j]             = wij;
            }
            // Each row is collapsed in V first, and the resulting nu + 1 values are then collapsed
            // in U.
            rowsN[i] = bernstein(n, v);
            rowsW[i] = bernstein(w, v);
          }
          EXPECT_NEAR(bernstein(rowsN, u) / bernstein(rowsW, u), num[d] / den, 1e-12);
        }
      }
  }
}

TEST(PLib, Binomials)
{
  EXPECT_EQ(PLib::Bin(0, 0), 1.0);
  EXPECT_EQ(PLib::Bin(10, 3), 120.0);
  EXPECT_EQ(PLib::Bin(30, 15), 155117520.0);
  EXPECT_EQ(PLib::Bin(5, 6), 0.0);
  EXPECT_EQ(PLib::Bin(5, -1), 0.0);
  // Pascal's rule can be tested for exact equality: the largest value, C(40, 20), is about 1.4e11,
  // well within the integers a double holds exactly.
  for (int n = 1; n <= 40; ++n)
    for (int p = 1; p < n; ++p)
      ASSERT_EQ(PLib::Bin(n, p), PLib::Bin(n - 1, p - 1) + PLib::Bin(n - 1, p)) << n << " " << p;
}
