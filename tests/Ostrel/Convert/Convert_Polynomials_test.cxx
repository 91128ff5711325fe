// Polynomial pieces and patches joined into B-splines: the B-spline
// reproduces the known piecewise polynomial.
#include "ConvertTestTools.hxx"

#include <Convert_CompPolynomialToPoles.hxx>
#include <Convert_GridPolynomialToPoles.hxx>
#include <PLib.hxx>
#include <StdFail_NotDone.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
// Power coefficients (one block of dim reals per power) of p(a + b t).
std::vector<double> compose(const std::vector<double>& theC, const int theDim, const double theA, const double theB)
{
  // The degree comes from the number of blocks: 8 reals in dimension 2 hold 4 powers, so n = 3.
  // The result keeps the same size and layout.
  const int           n = static_cast<int>(theC.size()) / theDim - 1;
  std::vector<double> r(theC.size(), 0.0);
  for (int k = 0; k <= n; ++k)
    for (int j = 0; j <= k; ++j)
    {
      // (a + b t)^k = sum_j C(k, j) a^(k-j) b^j t^j
      const double f = PLib::Bin(k, j) * std::pow(theA, k - j) * std::pow(theB, j);
      // Power j collects a share from each k >= j, hence the accumulation. For u^2 with a = 1, b =
      // 2 the shares are 1, 4 and 4, that is (1 + 2t)^2. With a = 0 the scheme still works, since
      // pow(0, 0) is 1.
      for (int d = 0; d < theDim; ++d)
        r[j * theDim + d] += f * theC[k * theDim + d];
    }
  return r;
}

double horner(const std::vector<double>& theC, const int theDim, const int theD, const double theU)
{
  // Starts at the highest power and ends at the constant term, reading one coordinate with a
  // stride of theDim. An empty coefficient vector gives 0.
  double s = 0.0;
  for (int k = static_cast<int>(theC.size()) / theDim - 1; k >= 0; --k)
    s = s * theU + theC[k * theDim + theD];
  return s;
}

ConvertTest::Curve toCurve(const Convert_CompPolynomialToPoles& theConv)
{
  // The handles start null and are filled by the converter. Loops below use the arrays' own
  // bounds, with M read over the bounds of K, so both must be indexed alike.
  Handle(TColStd_HArray2OfReal)    P;
  Handle(TColStd_HArray1OfReal)    K;
  Handle(TColStd_HArray1OfInteger) M;
  theConv.Poles(P);
  theConv.Knots(K);
  theConv.Multiplicities(M);
  ConvertTest::Curve c;
  c.degree = theConv.Degree();
  for (int i = K->Lower(); i <= K->Upper(); ++i)
  {
    c.knots.push_back(K->Value(i));
    c.mults.push_back(M->Value(i));
  }
  for (int i = P->LowerRow(); i <= P->UpperRow(); ++i)
  {
    std::vector<double> p;
    // A row of the pole array is one pole and its columns are the coordinates, which lets the same
    // code serve any dimension.
    for (int j = P->LowerCol(); j <= P->UpperCol(); ++j)
      p.push_back(P->Value(i, j));
    c.poles.push_back(p);
  }
  return c;
}

// Bernstein polynomial i of degree n at s.
double bernstein(const int n, const int i, const double s)
{
  // At s = 0 or 1 the result relies on pow(0, 0) being 1: the first polynomial is then 1 at s = 0
  // and the last is 1 at s = 1. As an inner value, n = 2, i = 1, s = 0.5 gives 0.5.
  return PLib::Bin(n, i) * std::pow(s, i) * std::pow(1 - s, n - i);
}
} // namespace

TEST(Convert_CompPolynomialToPoles, OneCubicCutInThreePiecesJoinsC2)
{
  // p(u) in 2D, cut at 1 and 2.5; each piece written over [-1, 1] in a
  // block laid out for a larger maximal degree.
  const std::vector<double> p = {1, 0, -2, -1, 0.5, 0, 0.3, 1}; // (x, y) per power
  // The spans have unequal lengths 1, 1.5 and 0.5, so an error in rescaling derivatives between
  // pieces would show in the result.
  const double              T[4] = {0.0, 1.0, 2.5, 3.0};
  const int                 maxDeg = 5, dim = 2;
  Handle(TColStd_HArray1OfInteger) counts = new TColStd_HArray1OfInteger(1, 3, 4);
  // Each piece occupies (5 + 1) * 2 = 12 reals, of which a cubic fills 8; the rest stay zero.
  Handle(TColStd_HArray1OfReal)    coef   = new TColStd_HArray1OfReal(1, 3 * (maxDeg + 1) * dim, 0.0);
  Handle(TColStd_HArray2OfReal)    poly   = new TColStd_HArray2OfReal(1, 3, 1, 2);
  Handle(TColStd_HArray1OfReal)    trueI  = new TColStd_HArray1OfReal(1, 4);
  for (int i = 0; i < 3; ++i)
  {
    const double              h = T[i + 1] - T[i];
    // Midpoint plus half length times t takes [-1, 1] onto the span; for the second piece u = 1.75
    // + 0.75 t.
    const std::vector<double> q = compose(p, dim, T[i] + h / 2, h / 2);
    for (size_t k = 0; k < q.size(); ++k)
      coef->SetValue(1 + i * (maxDeg + 1) * dim + static_cast<int>(k), q[k]);
    poly->SetValue(i + 1, 1, -1.0);
    poly->SetValue(i + 1, 2, 1.0);
  }
  for (int i = 0; i < 4; ++i)
    trueI->SetValue(i + 1, T[i]);

  // The second argument asks for C2 junctions. At degree 3 that leaves inner multiplicity 3 - 2 =
  // 1, and so 4 + 1 + 1 + 4 - 3 - 1 = 6 poles.
  const Convert_CompPolynomialToPoles conv(3, 2, dim, maxDeg, counts, coef, poly, trueI);
  ASSERT_TRUE(conv.IsDone());
  EXPECT_EQ(conv.Degree(), 3);
  EXPECT_EQ(conv.NbPoles(), 6);
  EXPECT_EQ(conv.NbKnots(), 4);
  const ConvertTest::Curve c = toCurve(conv);
  EXPECT_EQ(c.mults, (std::vector<int>{4, 1, 1, 4}));
  EXPECT_EQ(c.knots, (std::vector<double>{0.0, 1.0, 2.5, 3.0}));
  for (int k = 0; k <= 60; ++k)
  {
    const double              u = 3.0 * k / 60;
    const std::vector<double> v = ConvertTest::value(c, u);
    for (int d = 0; d < dim; ++d)
      EXPECT_NEAR(v[d], horner(p, dim, d, u), 1e-12) << u;
  }
}

TEST(Convert_CompPolynomialToPoles, PiecesOfDifferentDegreesJoinedC0)
{
  // A segment on [0, 1] (interval [0, 1]) and a parabola on [1, 2] written
  // over [2, 4]; the degree is that of the larger piece.
  const int                 dim = 2, maxDeg = 2;
  const std::vector<double> seg = {0, 0, 1, 2};                       // (0,0) + u (1,2)
  const std::vector<double> par = {1, 2, 1, -1, 0.5, 3};              // in w = u - 1
  const std::vector<double> parT = compose(par, dim, -1.0, 0.5);      // w = (t - 2) / 2
  // These are numbers of coefficients, not degrees: 2 for the segment and 3 for the parabola.
  TColStd_Array1OfInteger   counts(1, 2);
  counts(1) = 2;
  counts(2) = 3;
  // This array starts at index 0, unlike the one in the previous test, so the converter has to
  // honour the lower bound. The second block begins at 6, after the segment's 4 reals and 2 zeros
  // of padding.
  TColStd_Array1OfReal coef(0, 2 * (maxDeg + 1) * dim - 1);
  coef.Init(0.0);
  for (size_t k = 0; k < seg.size(); ++k)
    coef(static_cast<int>(k)) = seg[k];
  for (size_t k = 0; k < parT.size(); ++k)
    coef((maxDeg + 1) * dim + static_cast<int>(k)) = parT[k];
  TColStd_Array2OfReal poly(1, 2, 1, 2);
  poly(1, 1) = 0;
  poly(1, 2) = 1;
  poly(2, 1) = 2;
  poly(2, 2) = 4;
  TColStd_Array1OfReal trueI(1, 3);
  trueI(1) = 0;
  trueI(2) = 1;
  trueI(3) = 2;
  const Convert_CompPolynomialToPoles conv(2, 0, dim, maxDeg, counts, coef, poly, trueI);
  ASSERT_TRUE(conv.IsDone());
  EXPECT_EQ(conv.Degree(), 2);
  EXPECT_EQ(conv.NbPoles(), 5);
  const ConvertTest::Curve c = toCurve(conv);
  // Continuity 0 at degree 2 keeps the inner knot double, which allows the change of tangent at u
  // = 1 and gives 8 - 3 = 5 poles.
  EXPECT_EQ(c.mults, (std::vector<int>{3, 2, 3}));
  for (int k = 0; k <= 40; ++k)
  {
    const double              u = 2.0 * k / 40;
    const std::vector<double> v = ConvertTest::value(c, u);
    for (int d = 0; d < dim; ++d)
    {
      // Both formulas give (1, 2) at u = 1, so it does not matter which one the junction sample
      // uses.
      const double expected = u <= 1.0 ? horner(seg, dim, d, u) : horner(par, dim, d, u - 1);
      EXPECT_NEAR(v[d], expected, 1e-12) << u;
    }
  }
}

TEST(Convert_CompPolynomialToPoles, MonomialsOverMinusOneOneGiveTheirBezierPoles)
{
  // The identity in dimension n: column j holds the Bezier poles on [-1, 1]
  // of t^(j-1), so that sum_i B(i, j) B_i(s) = (2s - 1)^(j - 1).
  struct Case
  {
    int dim, maxDeg;
    bool degreeForm;
  };
  // The two cases go through different constructors: one takes counts and interval tables, the
  // other the degree of a single piece directly.
  for (const Case& k : {Case{8, 8, false}, Case{7, 6, true}})
  {
    SCOPED_TRACE(k.dim);
    const int                 n = k.dim; // number of coefficients
    TColStd_Array1OfReal      coef(1, n * n);
    coef.Init(0.0);
    // Block j - 1 holds the coefficients of t^(j-1), and its one nonzero entry is coordinate j.
    // For n = 8 the ones fall on indices 1, 10, 19 and so on up to 64.
    for (int j = 1; j <= n; ++j)
      coef((j - 1) * n + j) = 1.0;
    TColStd_Array1OfReal interval(1, 2);
    interval(1) = -1.0;
    interval(2) = 1.0;
    Handle(TColStd_HArray2OfReal) B;
    // One span with full end multiplicities.
    const auto oneSpan = [n](const Convert_CompPolynomialToPoles& theConv) {
      const ConvertTest::Curve c = toCurve(theConv);
      EXPECT_EQ(c.knots, (std::vector<double>{-1.0, 1.0}));
      // The degree is n - 1, so a clamped end has multiplicity n.
      EXPECT_EQ(c.mults, (std::vector<int>{n, n}));
    };
    if (k.degreeForm)
    {
      const Convert_CompPolynomialToPoles conv(n, k.maxDeg, n - 1, coef, interval, interval);
      ASSERT_TRUE(conv.IsDone());
      conv.Poles(B);
      oneSpan(conv);
    }
    else
    {
      // 64 reals only, although a full block would be 72.
      Handle(TColStd_HArray1OfInteger) counts = new TColStd_HArray1OfInteger(1, 1, n);
      // With one piece no later block has to be located by the stride of 72, so holding the 8 * 8
      // coefficients really used is enough.
      Handle(TColStd_HArray1OfReal)    c      = new TColStd_HArray1OfReal(coef);
      Handle(TColStd_HArray2OfReal)    poly   = new TColStd_HArray2OfReal(1, 1, 1, 2);
      poly->SetValue(1, 1, -1.0);
      poly->SetValue(1, 2, 1.0);
      Handle(TColStd_HArray1OfReal) trueI = new TColStd_HArray1OfReal(interval);
      const Convert_CompPolynomialToPoles conv(1, 1, n, k.maxDeg, counts, c, poly, trueI);
      ASSERT_TRUE(conv.IsDone());
      EXPECT_EQ(conv.Degree(), n - 1);
      conv.Poles(B);
      oneSpan(conv);
    }
    // ColLength is the length of a column, that is the number of rows: n poles, each with n
    // coordinates.
    ASSERT_EQ(B->ColLength(), n);
    ASSERT_EQ(B->RowLength(), n);
    for (int i = 1; i <= n; ++i)
    {
      EXPECT_NEAR(B->Value(i, 1), 1.0, 1e-14);
      // The Bezier poles of the identity are evenly spaced over the interval. For n = 8 they step
      // by 2/7 from -1 to 1.
      EXPECT_NEAR(B->Value(i, 2), -1.0 + 2.0 * (i - 1) / (n - 1), 1e-14);
    }
    for (int j = 1; j <= n; ++j)
      for (const double s : {0.0, 0.3, 0.75, 1.0})
      {
        double sum = 0;
        for (int i = 1; i <= n; ++i)
          sum += B->Value(i, j) * bernstein(n - 1, i - 1, s);
        // The Bernstein basis runs over s in [0, 1] while the monomials live on [-1, 1], hence t =
        // 2s - 1.
        EXPECT_NEAR(sum, std::pow(2 * s - 1, j - 1), 1e-13);
      }
  }
}

TEST(Convert_CompPolynomialToPoles, InconsistentArgumentsAreNotDone)
{
  TColStd_Array1OfInteger counts(1, 2);
  counts(1) = 3;
  counts(2) = 3;
  TColStd_Array1OfReal coef(1, 12);
  coef.Init(0.0);
  TColStd_Array2OfReal poly(1, 2, 1, 2);
  poly(1, 1) = poly(2, 1) = 0.0;
  poly(1, 2) = poly(2, 2) = 1.0;
  TColStd_Array1OfReal trueI(1, 3);
  trueI(1) = 0;
  trueI(2) = 1;
  trueI(3) = 2;
  // The valid call comes first, so that each failure below can be put down to the one argument
  // changed.
  EXPECT_TRUE(Convert_CompPolynomialToPoles(2, 1, 2, 2, counts, coef, poly, trueI).IsDone());
  // More coefficients than the maximal degree allows.
  EXPECT_FALSE(Convert_CompPolynomialToPoles(2, 1, 2, 1, counts, coef, poly, trueI).IsDone());
  // Coefficient array too short for the last piece.
  TColStd_Array1OfReal shortCoef(1, 11);
  shortCoef.Init(0.0);
  // Two pieces of 3 coefficients in dimension 2 need 12 reals; 11 cuts off the last coordinate of
  // the last one.
  EXPECT_FALSE(Convert_CompPolynomialToPoles(2, 1, 2, 2, counts, shortCoef, poly, trueI).IsDone());
  // True intervals not increasing; empty polynomial interval.
  trueI(3) = 1;
  EXPECT_FALSE(Convert_CompPolynomialToPoles(2, 1, 2, 2, counts, coef, poly, trueI).IsDone());
  // The valid value is put back before the next argument is spoiled, which keeps the cases
  // independent.
  trueI(3) = 2;
  poly(2, 2) = 0.0;
  const Convert_CompPolynomialToPoles bad(2, 1, 2, 2, counts, coef, poly, trueI);
  EXPECT_FALSE(bad.IsDone());
  Handle(TColStd_HArray2OfReal) P;
  EXPECT_THROW(bad.Poles(P), StdFail_NotDone);
  EXPECT_THROW(bad.NbPoles(), StdFail_NotDone);
  // The call throws before it assigns the output, so the caller's handle stays null.
  EXPECT_TRUE(P.IsNull());
}

namespace
{
// A polynomial in (u, v) of degrees 2 and 3 in 3D: coefficient (a, b, d).
double globalCoef(const int a, const int b, const int d)
{
  // The factors 1, 2 and 3 make exchanged indices visible: (1, 0, 0) gives sin(2) / 2 but (0, 1,
  // 0) gives sin(3) / 2. The sine's argument is a positive integer, so no coefficient is zero.
  return std::sin(1.0 + a + 2.0 * b + 3.0 * d) / (1 + a + b);
}

double globalValue(const double u, const double v, const int d)
{
  // Evaluates the power sum directly in global parameters, as a reference that does not go through
  // compose or the patch layout.
  double s = 0;
  for (int a = 0; a <= 2; ++a)
    for (int b = 0; b <= 3; ++b)
      s += globalCoef(a, b, d) * std::pow(u, a) * std::pow(v, b);
  return s;
}

// Coefficients of the polynomial written over [-1, 1]^2 on the patch
// [u0, u1] x [v0, v1], in the grid layout with limits (LU, LV).
void patchCoefficients(const double u0, const double u1, const double v0, const double v1, const int LU,
                       const int LV, std::vector<double>& theBlock)
{
  // LU and LV are numbers of coefficients, one more than the maximal degrees. Clearing the whole
  // block leaves zeros for the powers that the polynomial does not have.
  theBlock.assign(static_cast<size_t>(LU) * LV * 3, 0.0);
  // Compose in u (columns of powers of v kept apart), then in v.
  for (int d = 0; d < 3; ++d)
  {
    std::vector<std::vector<double>> c(3, std::vector<double>(4));
    for (int a = 0; a <= 2; ++a)
      for (int b = 0; b <= 3; ++b)
        c[a][b] = globalCoef(a, b, d);
    std::vector<std::vector<double>> cu(3, std::vector<double>(4));
    for (int b = 0; b <= 3; ++b)
    {
      std::vector<double> col = {c[0][b], c[1][b], c[2][b]};
      // For a fixed power of v the coefficients form a scalar polynomial in u, so compose applies
      // with dimension 1. The substitution in v then works on these results row by row.
      col                     = compose(col, 1, (u0 + u1) / 2, (u1 - u0) / 2);
      for (int a = 0; a <= 2; ++a)
        cu[a][b] = col[a];
    }
    for (int a = 0; a <= 2; ++a)
    {
      std::vector<double> row = compose(cu[a], 1, (v0 + v1) / 2, (v1 - v0) / 2);
      // The coordinate varies fastest, then the power of v, then that of u. With LV = 6 the x
      // coefficient of u v^2 lands at 3 * (6 + 2) = 24.
      for (int b = 0; b <= 3; ++b)
        theBlock[static_cast<size_t>(3 * (LV * a + b) + d)] = row[b];
    }
  }
}
} // namespace

TEST(Convert_GridPolynomialToPoles, SinglePatchGivesItsBezierPoles)
{
  const int                LU = 5, LV = 4; // maximal degrees 4 and 3
  std::vector<double>      block;
  patchCoefficients(-1, 1, -1, 1, LU, LV, block); // the polynomial itself on [-1, 1]^2
  Handle(TColStd_HArray1OfInteger) counts = new TColStd_HArray1OfInteger(1, 2);
  // Counts are 3 in u and 4 in v, while the constructor receives maximal degrees 4 and 3; the u
  // direction thus has room to spare.
  counts->SetValue(1, 3);
  counts->SetValue(2, 4);
  Handle(TColStd_HArray1OfReal) coef = new TColStd_HArray1OfReal(1, static_cast<int>(block.size()));
  for (size_t k = 0; k < block.size(); ++k)
    coef->SetValue(1 + static_cast<int>(k), block[k]);
  Handle(TColStd_HArray1OfReal) interval = new TColStd_HArray1OfReal(1, 2);
  interval->SetValue(1, -1.0);
  interval->SetValue(2, 1.0);
  const Convert_GridPolynomialToPoles conv(LU - 1, LV - 1, counts, coef, interval, interval);
  ASSERT_TRUE(conv.IsDone());
  const Handle(TColgp_HArray2OfPnt)& P = conv.Poles();
  // This form yields poles for the maximal degrees: 5 in u, although three coefficients would need
  // just 3.
  ASSERT_EQ(P->ColLength(), LU);
  ASSERT_EQ(P->RowLength(), LV);
  for (const double s : {0.0, 0.2, 0.7, 1.0})
    for (const double t : {0.1, 0.5, 1.0})
    {
      double sum[3] = {0, 0, 0};
      for (int i = 0; i < LU; ++i)
        for (int j = 0; j < LV; ++j)
          for (int d = 0; d < 3; ++d)
            sum[d] += P->Value(i + 1, j + 1).Coord(d + 1) * bernstein(LU - 1, i, s) * bernstein(LV - 1, j, t);
      // s and t run over [0, 1] and the patch over [-1, 1] in both directions, hence the two
      // mappings.
      for (int d = 0; d < 3; ++d)
        EXPECT_NEAR(sum[d], globalValue(2 * s - 1, 2 * t - 1, d), 1e-12);
    }
}

TEST(Convert_GridPolynomialToPoles, GridOfPatchesJoinsIntoOneSurface)
{
  // One polynomial cut into 2 x 2 patches; blocks laid out with limits
  // larger than the counts.
  const double U[3] = {0.0, 1.0, 3.0}, V[3] = {0.0, 2.0, 3.0};
  const int    LU = 5, LV = 6, block = LU * LV * 3;
  Handle(TColStd_HArray2OfInteger) counts = new TColStd_HArray2OfInteger(1, 4, 1, 2);
  Handle(TColStd_HArray1OfReal)    coef   = new TColStd_HArray1OfReal(1, 4 * block, 0.0);
  for (int b = 0; b < 2; ++b)
    for (int a = 0; a < 2; ++a)
    {
      // Patches are numbered with u fastest, so the one at a = 1, b = 0 is the second and its 90
      // reals begin at index 91.
      const int           n = b * 2 + a;
      std::vector<double> blk;
      patchCoefficients(U[a], U[a + 1], V[b], V[b + 1], LU, LV, blk);
      for (int k = 0; k < block; ++k)
        coef->SetValue(1 + n * block + k, blk[static_cast<size_t>(k)]);
      counts->SetValue(n + 1, 1, 3);
      counts->SetValue(n + 1, 2, 4);
    }
  Handle(TColStd_HArray1OfReal) interval = new TColStd_HArray1OfReal(1, 2);
  interval->SetValue(1, -1.0);
  interval->SetValue(2, 1.0);
  Handle(TColStd_HArray1OfReal) tu = new TColStd_HArray1OfReal(1, 3), tv = new TColStd_HArray1OfReal(1, 3);
  for (int i = 0; i < 3; ++i)
  {
    tu->SetValue(i + 1, U[i]);
    tv->SetValue(i + 1, V[i]);
  }
  // Two patches each way, continuity 1 in u and 2 in v. The degrees found are 2 and 3, so both
  // inner knots become simple, and the pole counts are 7 - 3 = 4 and 9 - 4 = 5.
  const Convert_GridPolynomialToPoles conv(2, 2, 1, 2, LU - 1, LV - 1, counts, coef, interval, interval, tu, tv);
  ASSERT_TRUE(conv.IsDone());
  EXPECT_EQ(conv.UDegree(), 2);
  EXPECT_EQ(conv.VDegree(), 3);
  EXPECT_EQ(conv.UMultiplicities()->Value(2), 1);
  EXPECT_EQ(conv.VMultiplicities()->Value(2), 1);
  EXPECT_EQ(conv.NbUPoles(), 4);
  EXPECT_EQ(conv.NbVPoles(), 5);

  ConvertTest::Surface S;
  S.u.degree = conv.UDegree();
  S.v.degree = conv.VDegree();
  // Both directions have two spans and hence three knots, which lets one loop fill them together.
  for (int i = 1; i <= 3; ++i)
  {
    S.u.knots.push_back(conv.UKnots()->Value(i));
    S.u.mults.push_back(conv.UMultiplicities()->Value(i));
    S.v.knots.push_back(conv.VKnots()->Value(i));
    S.v.mults.push_back(conv.VMultiplicities()->Value(i));
  }
  for (int i = 1; i <= conv.NbUPoles(); ++i)
  {
    std::vector<std::vector<double>> row;
    for (int j = 1; j <= conv.NbVPoles(); ++j)
    {
      const gp_Pnt& p = conv.Poles()->Value(i, j);
      row.push_back({p.X(), p.Y(), p.Z()});
    }
    S.poles.push_back(row);
  }
  for (int a = 0; a <= 15; ++a)
    for (int b = 0; b <= 15; ++b)
    {
      // The step of 0.2 also samples the patch borders, u = 1 at a = 5 and v = 2 at b = 10.
      const double              u = 3.0 * a / 15, v = 3.0 * b / 15;
      const std::vector<double> p = ConvertTest::value(S, u, v);
      for (int d = 0; d < 3; ++d)
        EXPECT_NEAR(p[d], globalValue(u, v, d), 1e-11) << u << " " << v;
    }
}

TEST(Convert_GridPolynomialToPoles, NotDoneStillAnswers)
{
  Handle(TColStd_HArray2OfInteger) counts = new TColStd_HArray2OfInteger(1, 1, 1, 2, 9); // above the limits
  // 4 * 4 * 3 = 48 reals make a full block for maximal degrees 3 and 3, so the counts of 9 are
  // what is wrong here, not the array's size.
  Handle(TColStd_HArray1OfReal)    coef   = new TColStd_HArray1OfReal(1, 48, 0.0);
  Handle(TColStd_HArray1OfReal)    interval = new TColStd_HArray1OfReal(1, 2);
  interval->SetValue(1, -1.0);
  interval->SetValue(2, 1.0);
  const Convert_GridPolynomialToPoles conv(1, 1, 0, 0, 3, 3, counts, coef, interval, interval, interval, interval);
  EXPECT_FALSE(conv.IsDone());
  ASSERT_FALSE(conv.Poles().IsNull());
  // Even when the conversion is not done, the accessors must return arrays that agree with each
  // other: enough pole rows for the reported degree, and as many multiplicities as knots.
  EXPECT_GE(conv.Poles()->ColLength(), conv.UDegree() + 1);
  EXPECT_EQ(conv.UKnots()->Length(), conv.UMultiplicities()->Length());
  EXPECT_EQ(conv.VKnots()->Length(), conv.VMultiplicities()->Length());
}
