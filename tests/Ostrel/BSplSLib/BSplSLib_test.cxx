// Tensor-product surfaces against the product of two Cox-de Boor
// recursions, and the editing routines by the largest deviation over a grid.
#include "../BSplCLib/BSplineReference.hxx"

#include <BSplCLib.hxx>
#include <BSplSLib.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{
// One parametric direction, with as many multiplicities in M as there are distinct knots in K. The
// unnamed namespace keeps it apart from a type of the same name in another test file, which need
// not have the same members.
struct Dir
{
  int                 p;
  std::vector<double> K;
  std::vector<int>    M;
  bool                per;

  // With p = 2, {3, 1, 3} gives 7 - 3 = 4 poles. With a period the last multiplicity is left out,
  // as that knot repeats the first: {1, 1, 2, 1, 1} gives 5.
  int NbPoles() const
  {
    int s = 0;
    for (int m : M)
      s += m;
    return per ? s - M.back() : s - p - 1;
  }
  TColStd_Array1OfReal Knots() const
  {
    TColStd_Array1OfReal a(1, static_cast<int>(K.size()));
    for (size_t i = 0; i < K.size(); ++i)
      a(static_cast<int>(i) + 1) = K[i];
    return a;
  }
  // The array is returned by value. A caller that has to pass its address keeps it in a local
  // first, as Value() does with aUM and aVM.
  TColStd_Array1OfInteger Mults() const
  {
    TColStd_Array1OfInteger a(1, static_cast<int>(M.size()));
    for (size_t i = 0; i < M.size(); ++i)
      a(static_cast<int>(i) + 1) = M[i];
    return a;
  }
  TColStd_Array1OfReal Flat() const
  {
    const TColStd_Array1OfInteger aM = Mults();
    TColStd_Array1OfReal          a(1, BSplCLib::KnotSequenceLength(aM, p, per));
    BSplCLib::KnotSequence(Knots(), aM, p, per, a);
    return a;
  }
  // Without a period the range goes from flat knot p to flat knot NbPoles(), counted from 0. With
  // unclamped ends it is shorter than the knots: degree 2 on the simple knots 0 to 6 has 4 poles
  // and runs from 2 to 4.
  double First() const { return per ? K.front() : ref::Flat(K, M)[p]; }
  double Last() const { return per ? K.back() : ref::Flat(K, M)[NbPoles()]; }
};

// A surface that owns copies of its directions and net. The constructor fills the net by formula;
// the editing tests build one from the new directions, which sets flags and sizes, and then assign
// the edited poles and weights over P and W.
struct Srf
{
  Dir                  u, v;
  TColgp_Array2OfPnt   P;
  TColStd_Array2OfReal W;
  bool                 rational;

  Srf(const Dir& theU, const Dir& theV, bool theRational)
      : u(theU), v(theV), P(1, theU.NbPoles(), 1, theV.NbPoles()), W(1, theU.NbPoles(), 1, theV.NbPoles()),
        rational(theRational)
  {
    for (int i = 1; i <= P.ColLength(); ++i)
      for (int j = 1; j <= P.RowLength(); ++j)
      {
        P(i, j) = gp_Pnt(i + 0.3 * std::sin(j), j + 0.2 * std::cos(1.7 * i), std::sin(0.9 * i) * std::cos(0.6 * j));
        // A polynomial surface gets weights of 1, so that reference() can read W for both kinds
        // alike. The library is told of the difference through Weights(), which is null in that
        // case.
        W(i, j) = theRational ? 1.0 + 0.5 * std::fabs(std::sin(1.3 * i + 0.7 * j)) : 1.0;
      }
  }
  const TColStd_Array2OfReal* Weights() const { return rational ? &W : nullptr; }
  gp_Pnt                      Value(double a, double b) const
  {
    const TColStd_Array1OfInteger aUM = u.Mults(), aVM = v.Mults();
    gp_Pnt                        q;
    BSplSLib::D0(a, b, 0, 0, P, Weights(), u.Knots(), v.Knots(), &aUM, &aVM, u.p, v.p, rational, rational, u.per,
                 v.per, q);
    return q;
  }
};

// Reference derivatives S(a, b), a, b <= 3, at (s, t) inside the ranges.
struct RefDerivs
{
  // The first index is the order in U, the second the order in V, the third the coordinate. S
  // holds derivatives of the surface itself, A those of the weighted numerator and Wd those of the
  // denominator, so S[0][0] is A[0][0] / Wd[0][0].
  double S[4][4][3];
  double A[4][4][3];
  double Wd[4][4];
};

void unwrapDir(const Dir& d, std::vector<double>& theFlat, std::vector<int>& theIndex)
{
  if (!d.per)
  {
    theFlat = ref::Flat(d.K, d.M);
    theIndex.clear();
    for (int i = 0; i < d.NbPoles(); ++i)
      theIndex.push_back(i);
    return;
  }
  // The pole numbers take the place of pole values, so each number that comes back names the pole
  // of one unrolled basis function, counted from 0.
  std::vector<double> aIdx, aOut, aW;
  for (int i = 0; i < d.NbPoles(); ++i)
    aIdx.push_back(i);
  ref::Unwrap(d.K, d.M, d.p, aIdx, {}, 1, theFlat, aOut, aW);
  theIndex.clear();
  for (double x : aOut)
    theIndex.push_back(static_cast<int>(x));
}

RefDerivs reference(const Srf& S, double s, double t)
{
  std::vector<double> tu, tv;
  std::vector<int>    iu, iv;
  unwrapDir(S.u, tu, iu);
  unwrapDir(S.v, tv, iv);
  RefDerivs r = {};
  for (size_t a = 0; a < iu.size(); ++a)
    for (size_t b = 0; b < iv.size(); ++b)
      for (int k = 0; k < 4; ++k)
        for (int l = 0; l < 4; ++l)
        {
          // Both orders run to 3 on their own, not just their sum, because the test of DN needs
          // the entry (2, 3).
          const double f = ref::Basis(tu, static_cast<int>(a), S.u.p, k, s) * ref::Basis(tv, static_cast<int>(b), S.v.p, l, t);
          if (f == 0.0)
            continue;
          const gp_Pnt& P = S.P(iu[a] + 1, iv[b] + 1);
          const double  w = S.W(iu[a] + 1, iv[b] + 1);
          for (int d = 0; d < 3; ++d)
            r.A[k][l][d] += f * w * P.Coord(d + 1);
          r.Wd[k][l] += f * w;
        }
  // Quotient rule, written out by the general Leibniz formula.
  auto binom = [](int n, int k) {
    // Each partial product is a binomial coefficient itself, so the divisions leave no remainder:
    // for n = 3, k = 2 the value goes 1, 2, 3.
    double c = 1;
    for (int i = 1; i <= k; ++i)
      c = c * (n - k + i) / i;
    return c;
  };
  // The loops must rise in k and l, since each entry uses those of lower order found before it.
  for (int k = 0; k < 4; ++k)
    for (int l = 0; l < 4; ++l)
      for (int d = 0; d < 3; ++d)
      {
        // The term with i = j = 0 holds the unknown S[k][l] and stays out of the sum; the others
        // are taken from A. For example S[1][0] = (A[1][0] - Wd[1][0] S[0][0]) / Wd[0][0].
        double x = r.A[k][l][d];
        for (int i = 0; i <= k; ++i)
          for (int j = 0; j <= l; ++j)
            if (i + j > 0)
              x -= binom(k, i) * binom(l, j) * r.Wd[i][j] * r.S[k - i][l - j][d];
        r.S[k][l][d] = x / r.Wd[0][0];
      }
  return r;
}

// Compares both surfaces at (n + 1) x (n + 1) common parameters, 676 with n = 25. They are laid
// over the range of a, so b has to cover that range too. The result is a lower bound of the true
// largest distance, as it sees the grid points alone.
double maxDeviation(const Srf& a, const Srf& b, int n = 25)
{
  double aMax = 0.0;
  for (int i = 0; i <= n; ++i)
    for (int j = 0; j <= n; ++j)
    {
      const double s = a.u.First() + (a.u.Last() - a.u.First()) * i / n;
      const double t = a.v.First() + (a.v.Last() - a.v.First()) * j / n;
      aMax           = std::max(aMax, a.Value(s, t).Distance(b.Value(s, t)));
    }
  return aMax;
}

// Tests pick entries by number: 0 and 1 are polynomial, 2 and 3 rational; 0 and 2 are clamped, 1
// and 3 periodic in U and unclamped in V. A new entry placed among them would shift these numbers.
std::vector<Srf> surfaces()
{
  const Dir aCubic{3, {0, 0.7, 1.5, 2}, {4, 1, 2, 4}, false};
  const Dir aQuad{2, {0, 1, 3}, {3, 1, 3}, false};
  const Dir aPeriodic{3, {0, 1, 2, 2.5, 4}, {1, 1, 2, 1, 1}, true};
  const Dir anUnclamped{2, {0, 1, 2, 3, 4, 5, 6}, {1, 1, 1, 1, 1, 1, 1}, false};
  std::vector<Srf> aRes;
  for (bool aRat : {false, true})
  {
    aRes.emplace_back(aCubic, aQuad, aRat);
    aRes.emplace_back(aPeriodic, anUnclamped, aRat);
  }
  return aRes;
}

void expectNear(const gp_Vec& v, const double* r, const std::string& what)
{
  const double aTol = 1e-9 * (1.0 + std::sqrt(r[0] * r[0] + r[1] * r[1] + r[2] * r[2]));
  EXPECT_NEAR(v.X(), r[0], aTol) << what;
  EXPECT_NEAR(v.Y(), r[1], aTol) << what;
  EXPECT_NEAR(v.Z(), r[2], aTol) << what;
}
} // namespace

TEST(BSplSLib, EvaluationMatchesTheTensorRecursion)
{
  for (const Srf& S : surfaces())
  {
    SCOPED_TRACE(std::string(S.u.per ? "U periodic" : "clamped") + (S.rational ? ", rational" : ""));
    const TColStd_Array1OfInteger aUM = S.u.Mults(), aVM = S.v.Mults();
    const TColStd_Array1OfReal    aUK = S.u.Knots(), aVK = S.v.Knots();
    const TColStd_Array1OfReal    aUF = S.u.Flat(), aVF = S.v.Flat();
    // Half of the periodic range 0 to 4 is the double knot 2, where the second derivative of a
    // cubic may jump, so the evaluator and the reference have to settle on the same side.
    for (double fs : {0.0, 0.23, 0.5, 0.81})
      for (double ft : {0.0, 0.37, 0.64, 0.9})
      {
        const double s = S.u.First() + fs * (S.u.Last() - S.u.First());
        const double t = S.v.First() + ft * (S.v.Last() - S.v.First());
        const auto   R = reference(S, s, t);
        for (const bool aFlat : {false, true})
        {
          const std::string at = "(" + std::to_string(s) + ", " + std::to_string(t) + ")" + (aFlat ? " flat" : "");
          gp_Pnt            p;
          gp_Vec            du, dv, duu, dvv, duv, duuu, dvvv, duuv, duvv;
          // One surface told in two ways: flat knots with null multiplicities, or distinct knots
          // with their multiplicities. Both must agree with the same reference.
          BSplSLib::D3(s, t, 0, 0, S.P, S.Weights(), aFlat ? aUF : aUK, aFlat ? aVF : aVK, aFlat ? nullptr : &aUM,
                       aFlat ? nullptr : &aVM, S.u.p, S.v.p, S.rational, S.rational, S.u.per, S.v.per, p, du, dv,
                       duu, dvv, duv, duuu, dvvv, duuv, duvv);
          expectNear(gp_Vec(p.XYZ()), R.S[0][0], at + " P");
          expectNear(du, R.S[1][0], at + " Du");
          expectNear(dv, R.S[0][1], at + " Dv");
          expectNear(duu, R.S[2][0], at + " Duu");
          expectNear(dvv, R.S[0][2], at + " Dvv");
          expectNear(duv, R.S[1][1], at + " Duv");
          expectNear(duuu, R.S[3][0], at + " Duuu");
          expectNear(dvvv, R.S[0][3], at + " Dvvv");
          expectNear(duuv, R.S[2][1], at + " Duuv");
          expectNear(duvv, R.S[1][2], at + " Duvv");
          gp_Pnt p2;
          gp_Vec e1, e2, e3, e4, e5;
          BSplSLib::D2(s, t, 0, 0, S.P, S.Weights(), aUK, aVK, &aUM, &aVM, S.u.p, S.v.p, S.rational, S.rational,
                       S.u.per, S.v.per, p2, e1, e2, e3, e4, e5);
          EXPECT_NEAR(p2.Distance(p), 0.0, 1e-13);
          expectNear(e5, R.S[1][1], at + " D2 Duv");
          gp_Vec dn;
          // Order 2 in U and 3 in V. Both V directions have degree 2, so the result is zero for a
          // polynomial surface; with weights the quotient rule leaves terms that need not vanish.
          BSplSLib::DN(s, t, 2, 3, 0, 0, S.P, S.Weights(), aUK, aVK, &aUM, &aVM, S.u.p, S.v.p, S.rational,
                       S.rational, S.u.per, S.v.per, dn);
          expectNear(dn, R.S[2][3], at + " DN(2,3)");
          // Homogeneous form: numerator and denominator with first derivatives.
          gp_Pnt        aN;
          gp_Vec        aNu, aNv;
          Standard_Real aD, aDu, aDv;
          // Nothing is divided here, so the results are compared with the sums A and Wd and not
          // with S.
          BSplSLib::HomogeneousD1(s, t, 0, 0, S.P, S.Weights(), aUK, aVK, &aUM, &aVM, S.u.p, S.v.p, S.rational,
                                  S.rational, S.u.per, S.v.per, aN, aNu, aNv, aD, aDu, aDv);
          expectNear(gp_Vec(aN.XYZ()), R.A[0][0], at + " N");
          expectNear(aNu, R.A[1][0], at + " Nu");
          EXPECT_NEAR(aD, R.Wd[0][0], 1e-12);
          EXPECT_NEAR(aDv, R.Wd[0][1], 1e-10);
          if (!S.rational)
          {
            // Equality is exact: without weights the denominator has to be 1 outright, since a sum
            // of basis functions could miss it by rounding.
            EXPECT_EQ(aD, 1.0);
            EXPECT_EQ(aDu, 0.0);
          }
        }
      }
  }
}

// The evaluators that tell the spans they found give the bits of the plain
// ones on flat knots, and spans that hold the parameter (brought into the
// period), the first and last spans of a clamped direction answering
// beyond its ends: at knots, inside spans and outside the range.
TEST(BSplSLib, SpanEvaluatorsTellTheSpansOfThePlainOnes)
{
  const auto same = [](const gp_XYZ& a, const gp_XYZ& b) { return a.X() == b.X() && a.Y() == b.Y() && a.Z() == b.Z(); };
  for (const Srf& S : surfaces())
  {
    SCOPED_TRACE(std::string(S.u.per ? "U periodic" : "clamped") + (S.rational ? ", rational" : ""));
    const TColStd_Array1OfReal aUF = S.u.Flat(), aVF = S.v.Flat();
    // Fractions below 0 and above 1 leave the range. In the periodic direction over 0 to 4, -0.3
    // gives -1.2, which stands for 2.8; without a period the end spans are carried on.
    for (double fs : {-0.3, 0.0, 0.23, 0.5, 0.81, 1.0, 1.4})
      for (double ft : {-0.1, 0.0, 0.37, 1.0, 1.2})
      {
        const double s = S.u.First() + fs * (S.u.Last() - S.u.First());
        const double t = S.v.First() + ft * (S.v.Last() - S.v.First());
        SCOPED_TRACE(std::to_string(s) + ", " + std::to_string(t));
        gp_Pnt           p, q;
        gp_Vec           a[5], b[5];
        // One row for each evaluator, numbered by its order 0 to 2; the columns are the U span and
        // the V span.
        Standard_Integer aSpans[3][2];
        BSplSLib::D2(s, t, 0, 0, S.P, S.Weights(), aUF, aVF, nullptr, nullptr, S.u.p, S.v.p, S.rational,
                     S.rational, S.u.per, S.v.per, p, a[0], a[1], a[2], a[3], a[4]);
        BSplSLib::SpanD2(s, t, S.P, S.Weights(), aUF, aVF, S.u.p, S.v.p, S.rational, S.rational, S.u.per, S.v.per, q,
                         b[0], b[1], b[2], b[3], b[4], aSpans[2]);
        EXPECT_TRUE(same(p.XYZ(), q.XYZ()));
        for (int k = 0; k < 5; ++k)
          EXPECT_TRUE(same(a[k].XYZ(), b[k].XYZ())) << k;
        BSplSLib::D1(s, t, 0, 0, S.P, S.Weights(), aUF, aVF, nullptr, nullptr, S.u.p, S.v.p, S.rational,
                     S.rational, S.u.per, S.v.per, p, a[0], a[1]);
        BSplSLib::SpanD1(s, t, S.P, S.Weights(), aUF, aVF, S.u.p, S.v.p, S.rational, S.rational, S.u.per, S.v.per, q,
                         b[0], b[1], aSpans[1]);
        EXPECT_TRUE(same(p.XYZ(), q.XYZ()) && same(a[0].XYZ(), b[0].XYZ()) && same(a[1].XYZ(), b[1].XYZ()));
        BSplSLib::D0(s, t, 0, 0, S.P, S.Weights(), aUF, aVF, nullptr, nullptr, S.u.p, S.v.p, S.rational,
                     S.rational, S.u.per, S.v.per, p);
        BSplSLib::SpanD0(s, t, S.P, S.Weights(), aUF, aVF, S.u.p, S.v.p, S.rational, S.rational, S.u.per, S.v.per, q,
                         aSpans[0]);
        EXPECT_TRUE(same(p.XYZ(), q.XYZ()));
        // The span of each direction, by a scan of the flat knots.
        const auto span = [](const TColStd_Array1OfReal& theFlat, const int theP, const bool thePer, double x) {
          // Spans are counted from 0 over the flat knots. With 11 knots and degree 3 they run from
          // 3 to 6, and entry aHi + 1 is the end of the range.
          const int    aLo = theP, aHi = theFlat.Length() - theP - 2;
          const double f = theFlat(theFlat.Lower() + aLo), l = theFlat(theFlat.Lower() + aHi + 1);
          // fmod keeps the sign of its first argument, so a period is added and a second fmod
          // brings the sum back below one period. Over 0 to 4, -1.2 becomes 2.8, while 5.6 becomes
          // 1.6, then 5.6, then 1.6 again.
          if (thePer)
            x = f + std::fmod(std::fmod(x - f, l - f) + (l - f), l - f);
          // Starting from aLo gives the first span to a parameter below the range. The loop then
          // keeps the last span that is not empty and starts at or before x. With flat knots 0, 0,
          // 0, 0, 0.7, 1.5, 1.5, 2, 2, 2, 2 and x = 1.5, span 5 is empty and span 6 is the answer;
          // x = 2 or more also gives 6.
          int j = aLo;
          for (int k = aLo; k <= aHi; ++k)
            if (theFlat(theFlat.Lower() + k) <= x && theFlat(theFlat.Lower() + k) < theFlat(theFlat.Lower() + k + 1))
              j = k;
          return j;
        };
        for (int o = 0; o < 3; ++o)
        {
          EXPECT_EQ(aSpans[o][0], span(aUF, S.u.p, S.u.per, s)) << o;
          EXPECT_EQ(aSpans[o][1], span(aVF, S.v.p, S.v.per, t)) << o;
        }
      }
  }
}

TEST(BSplSLib, IsoCurvesFollowTheSurface)
{
  for (const Srf& S : surfaces())
  {
    SCOPED_TRACE(S.rational ? "rational" : "polynomial");
    const TColStd_Array1OfInteger aUM = S.u.Mults(), aVM = S.v.Mults();
    for (const bool anIsU : {true, false})
    {
      // A curve at fixed u runs along v. Iso therefore gets the knots and degree of the fixed
      // direction, while the curve has the pole count, knots and degree of the free one.
      const Dir&           aFixed = anIsU ? S.u : S.v;
      const Dir&           aFree  = anIsU ? S.v : S.u;
      const double         aParam = aFixed.First() + 0.4 * (aFixed.Last() - aFixed.First());
      TColgp_Array1OfPnt   aCP(1, aFree.NbPoles());
      TColStd_Array1OfReal aCW(1, aFree.NbPoles());
      const TColStd_Array1OfInteger aFixedM = aFixed.Mults();
      BSplSLib::Iso(aParam, anIsU, S.P, S.Weights(), aFixed.Knots(), &aFixedM, aFixed.p, aFixed.per, aCP,
                    S.rational ? &aCW : nullptr);
      const TColStd_Array1OfInteger aFreeM = aFree.Mults();
      for (double f : {0.0, 0.3, 0.77, 1.0})
      {
        const double w = aFree.First() + f * (aFree.Last() - aFree.First());
        gp_Pnt       c;
        BSplCLib::D0(w, 0, aFree.p, aFree.per, aCP, S.rational ? &aCW : nullptr, aFree.Knots(), &aFreeM, c);
        const gp_Pnt q = anIsU ? S.Value(aParam, w) : S.Value(w, aParam);
        EXPECT_NEAR(c.Distance(q), 0.0, 1e-12) << anIsU << " " << w;
      }
    }
  }
}

TEST(BSplSLib, EditingInEitherDirectionKeepsTheSurface)
{
  for (const Srf& S : surfaces())
    for (const bool anU : {true, false})
    {
      SCOPED_TRACE(std::string(anU ? "U" : "V") + (S.u.per ? " periodic U" : "") + (S.rational ? " rational" : ""));
      const Dir&                    d   = anU ? S.u : S.v;
      const TColStd_Array1OfInteger aM0 = d.Mults();
      // Insertion of two knots, one twice.
      TColStd_Array1OfReal    aAdd(1, 2);
      TColStd_Array1OfInteger aAddM(1, 2);
      // Over the clamped cubic range 0 to 2 the added knots are 0.62 and 1.24, which lie between
      // the existing ones and so become new distinct knots.
      aAdd(1)  = d.First() + 0.31 * (d.Last() - d.First());
      aAdd(2)  = d.First() + 0.62 * (d.Last() - d.First());
      aAddM(1) = 1;
      aAddM(2) = 2;
      int aNbP, aNbK;
      // The caller owns the result arrays, so the counts must be known first. One knot added once
      // and one twice bring three poles and two distinct knots: the clamped cubic goes from 7
      // poles and 4 knots to 10 and 6.
      ASSERT_TRUE(BSplCLib::PrepareInsertKnots(d.p, d.per, d.Knots(), aM0, aAdd, &aAddM, aNbP, aNbK, 0.0));
      const int            aOther = anU ? S.v.NbPoles() : S.u.NbPoles();
      // The edited direction takes the new count and the other keeps its own; anU decides which of
      // them is the row index.
      TColgp_Array2OfPnt   aP(1, anU ? aNbP : aOther, 1, anU ? aOther : aNbP);
      TColStd_Array2OfReal aW(1, anU ? aNbP : aOther, 1, anU ? aOther : aNbP);
      TColStd_Array1OfReal aK(1, aNbK);
      TColStd_Array1OfInteger aM(1, aNbK);
      BSplSLib::InsertKnots(anU, d.p, d.per, S.P, S.Weights(), d.Knots(), aM0, aAdd, &aAddM, aP,
                            S.rational ? &aW : nullptr, aK, aM, 0.0);
      Dir aNewDir = d;
      aNewDir.K.assign(aK.begin(), aK.end());
      aNewDir.M.assign(aM.begin(), aM.end());
      Srf aIns(anU ? aNewDir : S.u, anU ? S.v : aNewDir, S.rational);
      aIns.P = aP;
      aIns.W = aW;
      EXPECT_LE(maxDeviation(S, aIns), 1e-12);

      // Removing the doubled knot again gives the previous net.
      int aIdx = 0;
      // The knot is looked up by exact value, as it should come through the insertion unchanged.
      // An index of 0 means it was not found, and the assertion below then stops the test before
      // the index is used.
      for (int i = 1; i <= aNbK; ++i)
        if (aK(i) == aAdd(2))
          aIdx = i;
      TColgp_Array2OfPnt   aRP(1, anU ? aNbP - 2 : aOther, 1, anU ? aOther : aNbP - 2);
      TColStd_Array2OfReal aRW(1, anU ? aNbP - 2 : aOther, 1, anU ? aOther : aNbP - 2);
      TColStd_Array1OfReal aRK(1, aNbK - 1);
      TColStd_Array1OfInteger aRM(1, aNbK - 1);
      ASSERT_GT(aIdx, 0);
      // The 0 after the index is the multiplicity to reach, so both copies go at once, with two
      // poles and one distinct knot. Undoing an insertion moves the surface by rounding alone, far
      // below the tolerance of 1e-9.
      ASSERT_TRUE(BSplSLib::RemoveKnot(anU, aIdx, 0, d.p, d.per, aP, S.rational ? &aW : nullptr, aK, aM, aRP,
                                       S.rational ? &aRW : nullptr, aRK, aRM, 1e-9));
      Dir aRemDir = d;
      aRemDir.K.assign(aRK.begin(), aRK.end());
      aRemDir.M.assign(aRM.begin(), aRM.end());
      Srf aRem(anU ? aRemDir : S.u, anU ? S.v : aRemDir, S.rational);
      aRem.P = aRP;
      aRem.W = aRW;
      EXPECT_LE(maxDeviation(S, aRem), 1e-12);
      // An original knot stays when the tolerance is small.
      const int aOrig = 2;
      // The output arrays of the earlier removal serve again as scratch; aRem holds its own copies
      // by now.
      EXPECT_FALSE(BSplSLib::RemoveKnot(anU, aOrig, 0, d.p, d.per, S.P, S.Weights(), d.Knots(), aM0, aRP,
                                        S.rational ? &aRW : nullptr, aRK, aRM, 1e-7));

      // Degree elevation by 2.
      const int aNbKE = BSplCLib::IncreaseDegreeCountKnots(d.p, d.p + 2, d.per, aM0);
      const int aF    = d.per ? 1 : BSplCLib::FirstUKnotIndex(d.p, aM0);
      const int aL    = d.per ? static_cast<int>(d.K.size()) : BSplCLib::LastUKnotIndex(d.p, aM0);
      // Each span of the range gains one pole for each degree raised. The clamped cubic has three
      // spans, so 7 + 2 * 3 = 13, which agrees with the multiplicities {6, 3, 4, 6}: 19 - 6. In
      // the unclamped direction the spans from 2 to 4 count, not those outside the range: 4 + 2 *
      // 2 = 8.
      const int aNbPE = d.NbPoles() + 2 * (aL - aF);
      TColgp_Array2OfPnt      aEP(1, anU ? aNbPE : aOther, 1, anU ? aOther : aNbPE);
      TColStd_Array2OfReal    aEW(1, anU ? aNbPE : aOther, 1, anU ? aOther : aNbPE);
      TColStd_Array1OfReal    aEK(1, aNbKE);
      TColStd_Array1OfInteger aEM(1, aNbKE);
      BSplSLib::IncreaseDegree(anU, d.p, d.p + 2, d.per, S.P, S.Weights(), d.Knots(), aM0, aEP,
                               S.rational ? &aEW : nullptr, aEK, aEM);
      Dir aEDir = d;
      aEDir.p   = d.p + 2;
      aEDir.K.assign(aEK.begin(), aEK.end());
      aEDir.M.assign(aEM.begin(), aEM.end());
      Srf aElev(anU ? aEDir : S.u, anU ? S.v : aEDir, S.rational);
      aElev.P = aEP;
      aElev.W = aEW;
      EXPECT_LE(maxDeviation(S, aElev), 1e-12);
    }
}

TEST(BSplSLib, RemovalToleranceBoundsEachPoint)
{
  // A surface whose rows differ: the accepted tolerance bounds the move of
  // every point (not the size of a whole row).
  Srf S(Dir{3, {0, 1, 2, 3}, {4, 1, 1, 4}, false},
        Dir{2, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, {3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3},
            false},
        false);
  const int NV  = S.v.NbPoles();
  const TColStd_Array1OfInteger aM0 = S.u.Mults();
  // Removing the simple knot 1 takes U from 6 poles to 5 and from 4 knots to 3, while V keeps its
  // 17 poles.
  TColgp_Array2OfPnt            aP(1, S.u.NbPoles() - 1, 1, NV);
  TColStd_Array1OfReal          aK(1, 3);
  TColStd_Array1OfInteger       aM(1, 3);
  // Bisection for the smallest accepted tolerance: aHi moves down to each accepted value and aLo
  // up to each refused one. Sixty halvings shrink the bracket from 100 to rounding level. If no
  // value were accepted, aHi would stay at 100 and the assertion after the loop would fail.
  double                        aLo = 0.0, aHi = 100.0;
  for (int anIt = 0; anIt < 60; ++anIt)
  {
    const double aMid = 0.5 * (aLo + aHi);
    if (BSplSLib::RemoveKnot(true, 2, 0, 3, false, S.P, nullptr, S.u.Knots(), aM0, aP, nullptr, aK, aM, aMid))
      aHi = aMid;
    else
      aLo = aMid;
  }
  // Run again at aHi, because the last call of the loop may have been a refused one, and aP, aK
  // and aM have to come from an accepted removal.
  ASSERT_TRUE(BSplSLib::RemoveKnot(true, 2, 0, 3, false, S.P, nullptr, S.u.Knots(), aM0, aP, nullptr, aK, aM, aHi));
  Dir aD = S.u;
  aD.K.assign(aK.begin(), aK.end());
  aD.M.assign(aM.begin(), aM.end());
  Srf aRem(aD, S.v, false);
  aRem.P         = aP;
  const double e = maxDeviation(S, aRem, 60);
  EXPECT_LE(e, aHi);
  // The tolerance must also not be much larger than the real move. A measure taken over a whole
  // row of 17 poles would raise aHi without moving a point any further, and this lower bound would
  // catch it.
  EXPECT_GE(e, 0.3 * aHi);
}

TEST(BSplSLib, ReverseUnperiodizeAndResolution)
{
  const Srf S = surfaces()[3]; // periodic in U, rational
  // Reversal in U: S'(u, v) = S(First + Last - u, v).
  TColgp_Array2OfPnt   aP = S.P;
  // Reverse works in place, so it gets copies and S stays as the surface to compare with.
  TColStd_Array2OfReal aW = S.W;
  // The index the reversal turns about: 5 poles, degree 3 and a first multiplicity of 1 give 5 + 3
  // + 1 - 1 = 8.
  const int            aLast = S.u.NbPoles() + S.u.p + 1 - S.u.M.front();
  BSplSLib::Reverse(aP, aLast, true);
  BSplSLib::Reverse(aW, aLast, true);
  TColStd_Array1OfReal aRK = S.u.Knots();
  BSplCLib::Reverse(aRK);
  Dir aRD = S.u;
  aRD.K.assign(aRK.begin(), aRK.end());
  // The multiplicities are read backwards to follow their knots: 0, 1, 2, 2.5, 4 turn into 0, 1.5,
  // 2, 3, 4, and the double knot stays at 2.
  aRD.M.assign(S.u.M.rbegin(), S.u.M.rend());
  Srf aRev(aRD, S.v, true);
  aRev.P = aP;
  aRev.W = aW;
  for (double s : {0.1, 1.3, 3.9})
    for (double t : {2.2, 3.5})
      EXPECT_NEAR(aRev.Value(s, t).Distance(S.Value(S.u.First() + S.u.Last() - s, t)), 0.0, 1e-12);

  // Unperiodize in U.
  int aNbK, aNbP;
  BSplCLib::PrepareUnperiodize(S.u.p, S.u.Mults(), aNbK, aNbP);
  TColgp_Array2OfPnt      aUP(1, aNbP, 1, S.v.NbPoles());
  TColStd_Array2OfReal    aUW(1, aNbP, 1, S.v.NbPoles());
  TColStd_Array1OfReal    aUK(1, aNbK);
  TColStd_Array1OfInteger aUM(1, aNbK);
  // Multiplicities come before knots here, both among the inputs and among the results, unlike in
  // most calls of this test file.
  BSplSLib::Unperiodize(true, S.u.p, S.u.Mults(), S.u.Knots(), S.P, &S.W, aUM, aUK, aUP, &aUW);
  Dir aUD = S.u;
  aUD.per = false;
  aUD.K.assign(aUK.begin(), aUK.end());
  aUD.M.assign(aUM.begin(), aUM.end());
  Srf aUnp(aUD, S.v, true);
  aUnp.P = aUP;
  aUnp.W = aUW;
  EXPECT_LE(maxDeviation(S, aUnp), 1e-12);

  // Resolution: the largest partial derivative times the tolerance found
  // stays within the 3D tolerance.
  const TColStd_Array1OfInteger aM1 = S.u.Mults(), aM2 = S.v.Mults();
  double                        aUTol, aVTol;
  BSplSLib::Resolution(S.P, &S.W, S.u.Knots(), S.v.Knots(), &aM1, &aM2, S.u.p, S.v.p, true, true, true, false, 1e-3,
                       aUTol, aVTol);
  // A separate estimate of the largest derivatives on a grid of 61 x 61 points. A sampled maximum
  // cannot exceed the true one, so a correct resolution meets the upper bounds below whatever the
  // grid.
  double aMaxU = 0.0, aMaxV = 0.0;
  for (int i = 0; i <= 60; ++i)
    for (int j = 0; j <= 60; ++j)
    {
      const double s = S.u.First() + (S.u.Last() - S.u.First()) * i / 60.0;
      const double t = S.v.First() + (S.v.Last() - S.v.First()) * j / 60.0;
      gp_Pnt       p;
      gp_Vec       du, dv;
      BSplSLib::D1(s, t, 0, 0, S.P, &S.W, S.u.Knots(), S.v.Knots(), &aM1, &aM2, S.u.p, S.v.p, true, true, true,
                   false, p, du, dv);
      aMaxU = std::max(aMaxU, du.Magnitude());
      aMaxV = std::max(aMaxV, dv.Magnitude());
    }
  EXPECT_LE(aMaxU * aUTol, 1e-3 * (1 + 1e-9));
  EXPECT_LE(aMaxV * aVTol, 1e-3 * (1 + 1e-9));
  // A resolution near zero would pass the upper bounds too, so the product must also exceed a
  // thousandth of the 3D tolerance.
  EXPECT_GT(aMaxU * aUTol, 1e-6);
  EXPECT_GT(aMaxV * aVTol, 1e-6);
}

TEST(BSplSLib, CacheReproducesThePatch)
{
  const Srf                  S   = surfaces()[2]; // clamped, rational
  const TColStd_Array1OfReal aUF = S.u.Flat(), aVF = S.v.Flat();
  // Patch [0.7, 1.5] x [1, 3].
  TColgp_Array2OfPnt   aCP(1, 4, 1, 3);
  TColStd_Array2OfReal aCW(1, 4, 1, 3);
  // The arguments are the expansion point (0.7, 1.0), here the corner of the patch, then the span
  // lengths 0.8 and 2.0. The span indices are 0, so the spans are left to be found from that
  // point.
  BSplSLib::BuildCache(0.7, 1.0, 0.8, 2.0, false, false, 3, 2, 0, 0, aUF, aVF, S.P, &S.W, aCP, &aCW);
  const TColStd_Array1OfInteger aUM = S.u.Mults(), aVM = S.v.Mults();
  // The parameters stay below the upper ends 1.5 and 3. The direct evaluation searches its own
  // span, and at those ends it could answer for another polynomial piece than the cache.
  for (double s : {0.7, 1.0, 1.4})
    for (double t : {1.0, 1.9, 2.8})
    {
      gp_Pnt p, q;
      gp_Vec a1, a2, a3, a4, a5, b1, b2, b3, b4, b5;
      BSplSLib::D2(s, t, 0, 0, S.P, &S.W, S.u.Knots(), S.v.Knots(), &aUM, &aVM, 3, 2, true, true, false, false, p, a1,
                   a2, a3, a4, a5);
      BSplSLib::CacheD2(s, t, 3, 2, 0.7, 1.0, 0.8, 2.0, aCP, &aCW, q, b1, b2, b3, b4, b5);
      EXPECT_NEAR(p.Distance(q), 0.0, 1e-12);
      EXPECT_NEAR((a1 - b1).Magnitude(), 0.0, 1e-10);
      EXPECT_NEAR((a2 - b2).Magnitude(), 0.0, 1e-10);
      EXPECT_NEAR((a3 - b3).Magnitude(), 0.0, 1e-9);
      EXPECT_NEAR((a5 - b5).Magnitude(), 0.0, 1e-9);
      gp_Pnt r;
      gp_Vec c1, c2;
      BSplSLib::CacheD1(s, t, 3, 2, 0.7, 1.0, 0.8, 2.0, aCP, &aCW, r, c1, c2);
      EXPECT_NEAR((a2 - c2).Magnitude(), 0.0, 1e-10);
      BSplSLib::CacheD0(s, t, 3, 2, 0.7, 1.0, 0.8, 2.0, aCP, &aCW, r);
      EXPECT_NEAR(p.Distance(r), 0.0, 1e-12);
    }
}

namespace
{
class Bilinear : public BSplSLib_EvaluatorFunction
{
public:
  // Values alone are offered: an order other than 0 sets the error to 1 and leaves theResult as it
  // was.
  void Evaluate(const Standard_Integer theOrder, const Standard_Real U, const Standard_Real V,
                Standard_Real& theResult, Standard_Integer& theError) const override
  {
    if (theOrder != 0)
    {
      theError = 1;
      return;
    }
    theError  = 0;
    theResult = Value(U, V);
  }
  // The factor has degree 1 in U and 2 in V, which fixes the degrees 3 + 1 and 2 + 2 of the
  // product further down. The test calls it directly for the expected values.
  static double Value(double U, double V) { return (1.0 + 0.5 * U) * (2.0 - 0.25 * V * V); }
};
} // namespace

TEST(BSplSLib, InterpolationAndFunctionMultiply)
{
  // Interpolation: a bicubic through a 5 x 4 grid of values.
  const Dir               aU{3, {0, 0.4, 1}, {4, 1, 4}, false}, aV{2, {0, 1, 2}, {3, 1, 3}, false};
  const TColStd_Array1OfReal aUF = aU.Flat(), aVF = aV.Flat();
  TColStd_Array1OfReal    aUPar(1, 5), aVPar(1, 4);
  // Each parameter is the mean of p successive flat knots, so it falls where its own basis
  // function is not zero and the system can be solved. In U they are 0, 0.133, 0.467, 0.8 and 1,
  // in V 0, 0.5, 1.5 and 2.
  BSplCLib::BuildSchoenbergPoints(3, aUF, aUPar);
  BSplCLib::BuildSchoenbergPoints(2, aVF, aVPar);
  TColgp_Array2OfPnt aGrid(1, 5, 1, 4);
  for (int i = 1; i <= 5; ++i)
    for (int j = 1; j <= 4; ++j)
      aGrid(i, j) = gp_Pnt(aUPar(i), aVPar(j), std::sin(3 * aUPar(i)) * std::cos(aVPar(j)));
  // Interpolate replaces the values in this array by the poles, so the grid is kept apart for the
  // comparison.
  TColgp_Array2OfPnt aPoles = aGrid;
  // Starts at -1 so that a status that was not written cannot be taken for the 0 of success.
  int                anInv  = -1;
  BSplSLib::Interpolate(3, 2, aUF, aVF, aUPar, aVPar, aPoles, anInv);
  ASSERT_EQ(anInv, 0);
  for (int i = 1; i <= 5; ++i)
    for (int j = 1; j <= 4; ++j)
    {
      gp_Pnt q;
      BSplSLib::D0(aUPar(i), aVPar(j), 0, 0, aPoles, nullptr, aUF, aVF, nullptr, nullptr, 3, 2, false, false, false,
                   false, q);
      EXPECT_NEAR(q.Distance(aGrid(i, j)), 0.0, 1e-12);
    }

  // Product by (1 + u/2)(2 - v^2/4): degrees +1 and +2, multiplicities +1
  // and +2, numerator a.w.P and denominator a.w.
  const Srf S(aU, aV, true);
  // Each interior multiplicity rises with the degree, which keeps the smoothness of the factors
  // and lets the product be exact: at 0.4 degree 3 with a simple knot and degree 4 with a double
  // one are both twice differentiable. The nets have 12 - 5 = 7 and 13 - 5 = 8 poles.
  const Dir aNU{4, {0, 0.4, 1}, {5, 2, 5}, false}, aNV{4, {0, 1, 2}, {5, 3, 5}, false};
  const TColStd_Array1OfReal aNUF = aNU.Flat(), aNVF = aNV.Flat();
  TColgp_Array2OfPnt         aNum(1, aNU.NbPoles(), 1, aNV.NbPoles());
  TColStd_Array2OfReal       aDen(1, aNU.NbPoles(), 1, aNV.NbPoles());
  const TColStd_Array1OfInteger aUM = aU.Mults(), aVM = aV.Mults();
  int                           aStatus = -1;
  BSplSLib::FunctionMultiply(Bilinear(), 3, 2, aU.Knots(), aV.Knots(), &aUM, &aVM, S.P, &S.W, aNUF, aNVF, 4, 4, aNum,
                             aDen, aStatus);
  ASSERT_EQ(aStatus, 0);
  for (double s : {0.0, 0.3, 0.8, 1.0})
    for (double t : {0.0, 0.6, 1.5, 2.0})
    {
      gp_Pnt        aN, aN2;
      Standard_Real aD, aD2;
      BSplSLib::HomogeneousD0(s, t, 0, 0, S.P, &S.W, aU.Knots(), aV.Knots(), &aUM, &aVM, 3, 2, true, true, false,
                              false, aN, aD);
      BSplSLib::D0(s, t, 0, 0, aNum, nullptr, aNUF, aNVF, nullptr, nullptr, 4, 4, false, false, false, false, aN2);
      // The denominator is a scalar spline, so its coefficients travel as the X coordinates of
      // points, and the plain point evaluator can be used for it.
      TColgp_Array2OfPnt aDenAsPoles(1, aNU.NbPoles(), 1, aNV.NbPoles());
      for (int i = 1; i <= aNU.NbPoles(); ++i)
        for (int j = 1; j <= aNV.NbPoles(); ++j)
          aDenAsPoles(i, j) = gp_Pnt(aDen(i, j), 0, 0);
      gp_Pnt aDp;
      BSplSLib::D0(s, t, 0, 0, aDenAsPoles, nullptr, aNUF, aNVF, nullptr, nullptr, 4, 4, false, false, false, false,
                   aDp);
      aD2            = aDp.X();
      // The same factor multiplies numerator and denominator. They are therefore checked one by
      // one, since their quotient would be the old surface whatever the factor.
      const double a = Bilinear::Value(s, t);
      EXPECT_NEAR(aN2.Distance(gp_Pnt(aN.XYZ() * a)), 0.0, 1e-12) << s << " " << t;
      EXPECT_NEAR(aD2, a * aD, 1e-12);
    }
}
