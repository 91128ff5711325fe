// The fast patch kernel of the surface evaluators (degrees fixed at compile
// time and at run time, triangle of orders) against the product of two
// Cox-de Boor recursions, and the patch caches against the direct
// evaluation on every patch, periodic or not, rational or not; the bicubic
// road of the kernel against the general one, bit for bit.
#include "../BSplCLib/BSplineReference.hxx"

#include <BSplCLib.hxx>
#include <BSplSLib.hxx>
#include <BSplSLib_CacheKernel.hxx>
#include <BSplSLib_PatchCache.hxx>
#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{
// One parametric direction of a test surface. The constants below fill it as an aggregate, so the
// order of the fields matters, and K and M must have the same length because Flat() reads both
// with one index.
struct Dir
{
  int                 p;
  std::vector<double> K;
  std::vector<int>    M;
  bool                per;

  // The number of poles follows from the multiplicities. A periodic direction leaves out the last
  // one, since its end knot is the first knot one period on: {1, 1, 2, 1, 1} sums to 6 and gives 5
  // poles. Otherwise p + 1 is taken off: {4, 1, 1, 1, 4} with p = 3 gives 11 - 4 = 7.
  int NbPoles() const
  {
    int s = 0;
    for (int m : M)
      s += m;
    return per ? s - M.back() : s - p - 1;
  }
  TColStd_Array1OfReal Flat() const
  {
    TColStd_Array1OfReal    aK(1, static_cast<int>(K.size()));
    TColStd_Array1OfInteger aM(1, static_cast<int>(M.size()));
    for (size_t i = 0; i < K.size(); ++i)
    {
      aK(static_cast<int>(i) + 1) = K[i];
      aM(static_cast<int>(i) + 1) = M[i];
    }
    TColStd_Array1OfReal a(1, BSplCLib::KnotSequenceLength(aM, p, per));
    BSplCLib::KnotSequence(aK, aM, p, per, a);
    return a;
  }
  // Reference flat knots over the range, and the pole of each basis function.
  void Unwrapped(std::vector<double>& theFlat, std::vector<int>& theIndex) const
  {
    theIndex.clear();
    if (!per)
    {
      theFlat = ref::Flat(K, M);
      for (int i = 0; i < NbPoles(); ++i)
        theIndex.push_back(i);
      return;
    }
    // The pole numbers are passed as if they were pole coordinates, so the values that come back
    // tell which pole each unrolled basis function takes. They are small whole numbers held in
    // doubles, so the cast back to int loses nothing.
    std::vector<double> aIdx, aOut, aW;
    for (int i = 0; i < NbPoles(); ++i)
      aIdx.push_back(i);
    ref::Unwrap(K, M, p, aIdx, {}, 1, theFlat, aOut, aW);
    for (double x : aOut)
      theIndex.push_back(static_cast<int>(x));
  }
};

const Dir THE_LINEAR{1, {0, 1, 2.5, 3}, {2, 1, 1, 2}, false};
// The knot 0.5 has the multiplicity of the degree, so the first derivative may jump there, and its
// repetition makes an empty span that the loops over patches have to skip.
const Dir THE_QUADRATIC{2, {0, 0.5, 1.2, 2}, {3, 2, 1, 3}, false};
const Dir THE_CUBIC{3, {0, 1, 2, 3, 4}, {4, 1, 1, 1, 4}, false};
const Dir THE_CUBIC_PERIODIC{3, {0, 1, 2, 2.5, 4}, {1, 1, 2, 1, 1}, true};
const Dir THE_CUBIC_UNEVEN{3, {0, 0.7, 1.9, 2.3, 3.1}, {4, 1, 1, 1, 4}, false};
const Dir THE_CUBIC_UNEVEN_PERIODIC{3, {0.3, 1.1, 1.7, 2.9, 3.3, 4.6}, {1, 1, 1, 1, 1, 1}, true};
const Dir THE_QUARTIC{4, {0, 1, 2}, {5, 2, 5}, false};
const Dir THE_QUINTIC{5, {0, 0.7, 1, 2}, {6, 2, 3, 6}, false};
// The multiplicities 1 + 2 + 1 + 3 give 7 poles over a period of 3; the first and last knots are
// one knot and carry the same multiplicity.
const Dir THE_QUINTIC_PERIODIC{5, {0, 1, 1.5, 2, 3}, {1, 2, 1, 3, 1}, true};

struct PatchCase
{
  const char* name;
  Dir         u, v;
};

// (1, 1), (2, 2), (3, 3), (3, 1), (1, 3), (3, 2), (2, 3), (5, 5), (5, 3),
// (3, 5) have compile-time kernels; the others take the run-time one.
const std::vector<PatchCase>& cases()
{
  // Built once and kept to the end of the program, so the reference that a Surface holds to an
  // entry stays valid. The order counts too: the last test of the file picks the 3 x 3 case by its
  // index 2.
  static const std::vector<PatchCase> aCases = {
    {"1 x 1", THE_LINEAR, THE_LINEAR},
    {"2 x 2", THE_QUADRATIC, THE_QUADRATIC},
    {"3 x 3", THE_CUBIC, THE_CUBIC},
    {"3 periodic x 3", THE_CUBIC_PERIODIC, THE_CUBIC},
    {"3 x 3 periodic, uneven", THE_CUBIC_UNEVEN, THE_CUBIC_UNEVEN_PERIODIC},
    {"3 periodic x 1", THE_CUBIC_PERIODIC, THE_LINEAR},
    {"1 x 3", THE_LINEAR, THE_CUBIC},
    {"2 x 3 periodic", THE_QUADRATIC, THE_CUBIC_PERIODIC},
    {"4 x 2", THE_QUARTIC, THE_QUADRATIC},
    {"3 x 2", THE_CUBIC, THE_QUADRATIC},
    {"5 x 5", THE_QUINTIC, THE_QUINTIC},
    {"5 periodic x 3", THE_QUINTIC_PERIODIC, THE_CUBIC},
    {"3 x 5 periodic", THE_CUBIC, THE_QUINTIC_PERIODIC},
    {"5 x 2", THE_QUINTIC, THE_QUADRATIC},
  };
  return aCases;
}

// A surface over one case, with one pole and one weight for each pair of basis functions. The
// weights are filled for each case; a test makes the surface polynomial by passing a null pointer
// in their place.
struct Surface
{
  const PatchCase&     c;
  TColStd_Array1OfReal uflat, vflat;
  TColgp_Array2OfPnt   poles;
  TColStd_Array2OfReal weights;

  explicit Surface(const PatchCase& theC)
      : c(theC), uflat(theC.u.Flat()), vflat(theC.v.Flat()), poles(1, theC.u.NbPoles(), 1, theC.v.NbPoles()),
        weights(1, theC.u.NbPoles(), 1, theC.v.NbPoles())
  {
    for (int i = 1; i <= poles.ColLength(); ++i)
      for (int j = 1; j <= poles.RowLength(); ++j)
      {
        // A regular grid bent by sines, so that neighbouring rows and columns differ in all
        // coordinates and a swapped index shows. Pole (1, 1) is about (1.25, 0.97, 0.65).
        poles(i, j) =
          gp_Pnt(i + 0.3 * std::sin(j), j + 0.2 * std::cos(1.7 * i), std::sin(0.9 * i) * std::cos(0.6 * j));
        // Weights lie between 1 and 1.5, so the denominator, a weighted mean of them inside the
        // range, stays at 1 or above and the division in Reference() has no zero to meet.
        weights(i, j) = 1.0 + 0.5 * std::fabs(std::sin(1.3 * i + 0.7 * j));
      }
  }

  // Without a period the range starts at flat knot p + 1, counted from 1, and ends p places before
  // the last one. The cubic with 11 flat knots has its ends in entries 4 and 8, which hold 0 and
  // 4.
  double First(const Dir& d, const TColStd_Array1OfReal& f) const { return d.per ? d.K.front() : f(d.p + 1); }
  double Last(const Dir& d, const TColStd_Array1OfReal& f) const
  {
    return d.per ? d.K.back() : f(f.Length() - d.p);
  }

  // Reference S(k, l), k + l <= 2, at (s, t) in the range.
  void Reference(const double s, const double t, const bool theRat, double S[3][3][3]) const
  {
    std::vector<double> tu, tv;
    std::vector<int>    iu, iv;
    c.u.Unwrapped(tu, iu);
    c.v.Unwrapped(tv, iv);
    double A[3][3][3] = {}, W[3][3] = {};
    for (size_t a = 0; a < iu.size(); ++a)
      for (size_t b = 0; b < iv.size(); ++b)
        for (int k = 0; k < 3; ++k)
          for (int l = 0; k + l < 3; ++l)
          {
            // Outside the support of either function this product is zero, and the term can be
            // skipped without changing the sums.
            const double f = ref::Basis(tu, static_cast<int>(a), c.u.p, k, s)
                             * ref::Basis(tv, static_cast<int>(b), c.v.p, l, t);
            if (f == 0.0)
              continue;
            const gp_Pnt& P = poles(iu[a] + 1, iv[b] + 1);
            const double  w = theRat ? weights(iu[a] + 1, iv[b] + 1) : 1.0;
            for (int d = 0; d < 3; ++d)
              A[k][l][d] += f * w * P.Coord(d + 1);
            W[k][l] += f * w;
          }
    const double aBin[3][3] = {{1, 0, 0}, {1, 1, 0}, {1, 2, 1}};
    // The rising order of k and l is needed, because each S[k][l] is found from entries of lower
    // order. Entries with k + l > 2 are left unset, so a caller must not read them.
    for (int k = 0; k < 3; ++k)
      for (int l = 0; k + l < 3; ++l)
        for (int d = 0; d < 3; ++d)
        {
          // A is the product of W and S, so the product rule gives A[k][l] as a sum over the
          // splits of both orders. Taking away the terms with i + j > 0 and dividing by W[0][0]
          // leaves S[k][l]: S11 = (A11 - W01 S10 - W10 S01 - W11 S00) / W00.
          double x = A[k][l][d];
          for (int i = 0; i <= k; ++i)
            for (int j = 0; j <= l; ++j)
              if (i + j > 0)
                x -= aBin[k][i] * aBin[l][j] * W[i][j] * S[k - i][l - j][d];
          S[k][l][d] = x / W[0][0];
        }
  }
};

void expectVec(const gp_XYZ& theV, const double* theR, const double theRelTol, const std::string& what)
{
  // The bound is relative for long vectors and absolute near zero: with 1e-12, a reference of
  // length 99 allows 1e-10 in each coordinate and a zero reference 1e-12.
  const double aTol = theRelTol * (1.0 + std::sqrt(theR[0] * theR[0] + theR[1] * theR[1] + theR[2] * theR[2]));
  EXPECT_NEAR(theV.X(), theR[0], aTol) << what;
  EXPECT_NEAR(theV.Y(), theR[1], aTol) << what;
  EXPECT_NEAR(theV.Z(), theR[2], aTol) << what;
}

double distance(const gp_Vec& a, const gp_Vec& b)
{
  return (a - b).Magnitude();
}

// theF(i, j, a, ha, b, hb) for every patch of S: the flat indices i, j of
// its spans, their starts a, b and lengths ha, hb (empty spans skipped).
template <class F>
void forEachPatch(const Surface& S, F theF)
{
  const int p = S.c.u.p, q = S.c.v.p;
  // The spans of the range start at flat knots p + 1 to Length - p - 1, counted from 1. With 11
  // knots and degree 3 these are 4 to 7, so reading entry i + 1 stays within the array.
  const int aULast = S.uflat.Length() - p - 1, aVLast = S.vflat.Length() - q - 1;
  for (int i = p + 1; i <= aULast; ++i)
    for (int j = q + 1; j <= aVLast; ++j)
    {
      const double a = S.uflat(i), ha = S.uflat(i + 1) - a, b = S.vflat(j), hb = S.vflat(j + 1) - b;
      if (ha > 0.0 && hb > 0.0)
        theF(i, j, a, ha, b, hb);
    }
}
} // namespace

TEST(BSplSLib_PatchEvaluation, DirectFormsMatchTheRecursion)
{
  for (const PatchCase& aCase : cases())
  {
    const Surface S(aCase);
    for (const bool aRat : {false, true})
    {
      SCOPED_TRACE(std::string(aCase.name) + (aRat ? ", rational" : ""));
      const TColStd_Array2OfReal* aW = aRat ? &S.weights : nullptr;
      const double u0 = S.First(aCase.u, S.uflat), u1 = S.Last(aCase.u, S.uflat);
      const double v0 = S.First(aCase.v, S.vflat), v1 = S.Last(aCase.v, S.vflat);
      // Inside, on interior knots (1 and 2 are knots of every direction
      // above, 0.5 of the quadratic one) and on the ends.
      std::vector<double> aFu = {0.0, 0.31, 0.77}, aFv = {0.0, 0.45, 0.93};
      // Knots become fractions of the range: 0.5 in the quadratic direction, over 0 to 2, becomes
      // 0.25. The end knots are left out here, as 0.0 is in the list already and 1.0 is added
      // below.
      for (const double k : aCase.u.K)
        if (k > u0 && k < u1)
          aFu.push_back((k - u0) / (u1 - u0));
      for (const double k : aCase.v.K)
        if (k > v0 && k < v1)
          aFv.push_back((k - v0) / (v1 - v0));
      // In a periodic direction the end is the start again, one period on, so 0.0 stands for both.
      if (!aCase.u.per)
        aFu.push_back(1.0);
      if (!aCase.v.per)
        aFv.push_back(1.0);
      for (const double fu : aFu)
        for (const double fv : aFv)
        {
          const double s = u0 + fu * (u1 - u0), t = v0 + fv * (v1 - v0);
          double       R[3][3][3];
          S.Reference(s, t, aRat, R);
          const std::string at = "(" + std::to_string(s) + ", " + std::to_string(t) + ")";
          gp_Pnt            p0, p1, p2;
          gp_Vec            d1u, d1v, e1u, e1v, e2u, e2v, e2uv;
          // The two zeros name no span, so the evaluator has to find it, and the null
          // multiplicities go with knots given in flat form.
          BSplSLib::D0(s, t, 0, 0, S.poles, aW, S.uflat, S.vflat, nullptr, nullptr, aCase.u.p, aCase.v.p, aRat,
                       aRat, aCase.u.per, aCase.v.per, p0);
          BSplSLib::D1(s, t, 0, 0, S.poles, aW, S.uflat, S.vflat, nullptr, nullptr, aCase.u.p, aCase.v.p, aRat,
                       aRat, aCase.u.per, aCase.v.per, p1, d1u, d1v);
          BSplSLib::D2(s, t, 0, 0, S.poles, aW, S.uflat, S.vflat, nullptr, nullptr, aCase.u.p, aCase.v.p, aRat,
                       aRat, aCase.u.per, aCase.v.per, p2, e1u, e1v, e2u, e2v, e2uv);
          for (const gp_Pnt& p : {p0, p1, p2})
            expectVec(p.XYZ(), R[0][0], 1e-12, at + " P");
          expectVec(d1u.XYZ(), R[1][0], 1e-10, at + " D1 Du");
          expectVec(d1v.XYZ(), R[0][1], 1e-10, at + " D1 Dv");
          expectVec(e1u.XYZ(), R[1][0], 1e-10, at + " D2 Du");
          expectVec(e1v.XYZ(), R[0][1], 1e-10, at + " D2 Dv");
          expectVec(e2u.XYZ(), R[2][0], 1e-9, at + " Duu");
          expectVec(e2v.XYZ(), R[0][2], 1e-9, at + " Dvv");
          expectVec(e2uv.XYZ(), R[1][1], 1e-9, at + " Duv");
        }
    }
  }
}

// The cache of every patch, built at a point inside it, answers like the
// direct evaluation on that patch (its span indices given), inside, on its
// corners, and beyond the range for the end spans of a non-periodic
// direction.
TEST(BSplSLib_PatchEvaluation, CacheOfEveryPatchMatchesTheDirectEvaluation)
{
  for (const PatchCase& aCase : cases())
  {
    const Surface S(aCase);
    const int     p = aCase.u.p, q = aCase.v.p;
    for (const bool aRat : {false, true})
    {
      SCOPED_TRACE(std::string(aCase.name) + (aRat ? ", rational" : ""));
      const TColStd_Array2OfReal* aW     = aRat ? &S.weights : nullptr;
      const int                   aVLast = S.vflat.Length() - q - 1;
      forEachPatch(S, [&](const int i, const int j, const double a, const double ha, const double b,
                          const double hb) {
          // The expansion point is neither a corner nor the middle of the patch and differs
          // between the directions, so a mix-up of U and V, or of this point and the span start,
          // would show.
          const double         cu = a + 0.3 * ha, cv = b + 0.6 * hb;
          TColgp_Array2OfPnt   aCache(1, p + 1, 1, q + 1);
          TColStd_Array2OfReal aCW(1, p + 1, 1, q + 1);
          BSplSLib::BuildCache(cu, cv, ha, hb, aCase.u.per, aCase.v.per, p, q, i, j, S.uflat, S.vflat, S.poles, aW,
                               aCache, aRat ? &aCW : nullptr);
          // Both ends of the span are tried. A search would put a + ha into the next span, which
          // is why the direct evaluation below is given i and j.
          std::vector<double> aUs = {a, a + 0.5 * ha, a + ha}, aVs = {b, b + 0.2 * hb, b + hb};
          // The first U span is carried a quarter of its length below the range, and after it the
          // last V span as far above: a span 0 to 1 gives -0.25, a span 3 to 4 gives 4.25.
          if (!aCase.u.per && i == p + 1)
            aUs.push_back(a - 0.25 * ha);
          if (!aCase.v.per && j == aVLast)
            aVs.push_back(b + 1.25 * hb);
          for (const double u : aUs)
            for (const double v : aVs)
            {
              const std::string at = "patch (" + std::to_string(i) + ", " + std::to_string(j) + ") at ("
                                     + std::to_string(u) + ", " + std::to_string(v) + ")";
              gp_Pnt P, Q, Q0, Q1;
              gp_Vec Pu, Pv, Puu, Pvv, Puv, Qu, Qv, Quu, Qvv, Quv, Ru, Rv;
              BSplSLib::D2(u, v, i, j, S.poles, aW, S.uflat, S.vflat, nullptr, nullptr, p, q, aRat, aRat,
                           aCase.u.per, aCase.v.per, P, Pu, Pv, Puu, Pvv, Puv);
              // The point and lengths given to BuildCache have to be repeated here, since the
              // coefficients are relative to them.
              BSplSLib::CacheD2(u, v, p, q, cu, cv, ha, hb, aCache, aRat ? &aCW : nullptr, Q, Qu, Qv, Quu, Qvv,
                                Quv);
              BSplSLib::CacheD1(u, v, p, q, cu, cv, ha, hb, aCache, aRat ? &aCW : nullptr, Q1, Ru, Rv);
              BSplSLib::CacheD0(u, v, p, q, cu, cv, ha, hb, aCache, aRat ? &aCW : nullptr, Q0);
              const double s = 1.0 + P.XYZ().Modulus();
              EXPECT_LE(P.Distance(Q), 1e-12 * s) << at;
              // The three cache evaluators read the same coefficients, so their positions are held
              // a hundred times closer to each other than the cache is to the direct evaluation.
              EXPECT_LE(Q0.Distance(Q), 1e-14 * s) << at;
              EXPECT_LE(Q1.Distance(Q), 1e-14 * s) << at;
              EXPECT_LE(distance(Pu, Qu), 1e-12 * (s + Pu.Magnitude())) << at;
              EXPECT_LE(distance(Pv, Qv), 1e-12 * (s + Pv.Magnitude())) << at;
              EXPECT_LE(distance(Ru, Qu), 1e-13 * (s + Qu.Magnitude())) << at;
              EXPECT_LE(distance(Rv, Qv), 1e-13 * (s + Qv.Magnitude())) << at;
              EXPECT_LE(distance(Puu, Quu), 1e-11 * (s + Puu.Magnitude())) << at;
              EXPECT_LE(distance(Pvv, Qvv), 1e-11 * (s + Pvv.Magnitude())) << at;
              EXPECT_LE(distance(Puv, Quv), 1e-11 * (s + Puv.Magnitude())) << at;
            }
      });
    }
  }
}

// The bicubic road of the kernel (coefficients by coordinate, two rows at a
// time) gives the bits of BSplSLib::CacheD1 on every patch of the bicubic
// cases, inside, on the corners and far beyond the patch.
TEST(BSplSLib_PatchEvaluation, BicubicKernelGivesTheBitsOfCacheD1)
{
  // Counts the patches compared, so that the test cannot pass with nothing done if the list of
  // cases loses its bicubic ones. The plain 3 x 3 case alone brings 16.
  int aNbPatches = 0;
  for (const PatchCase& aCase : cases())
  {
    if (aCase.u.p != 3 || aCase.v.p != 3)
      continue;
    SCOPED_TRACE(aCase.name);
    const Surface S(aCase);
    const int     aULast = S.uflat.Length() - 4, aVLast = S.vflat.Length() - 4;
    for (int i = 4; i <= aULast; ++i)
      for (int j = 4; j <= aVLast; ++j)
      {
        const double a = S.uflat(i), ha = S.uflat(i + 1) - a, b = S.vflat(j), hb = S.vflat(j + 1) - b;
        if (!(ha > 0.0 && hb > 0.0))
          continue;
        ++aNbPatches;
        const double       cu = a + 0.3 * ha, cv = b + 0.6 * hb;
        TColgp_Array2OfPnt aCache(1, 4, 1, 4);
        BSplSLib::BuildCache(cu, cv, ha, hb, aCase.u.per, aCase.v.per, 3, 3, i, j, S.uflat, S.vflat, S.poles,
                             nullptr, aCache, nullptr);
        // Room for 4 x 4 coefficients of 3 coordinates. The source is handed over by the address
        // of its first point, so the 16 points must lie next to each other in memory.
        double aK[48];
        BSplSLib_CacheKernel::ByCoordinate(&aCache(1, 1), 4, aK);
        // The factors go far outside 0 to 1: 40.0 puts u forty span lengths from the start, where
        // the high powers dominate and a different order of operations would show in the last
        // bits.
        for (const double fu : {0.0, 0.37, 1.0, -3.5, 40.0})
          for (const double fv : {0.0, 0.81, 1.0, 7.25, -0.5})
          {
            const double u = a + fu * ha, v = b + fv * hb;
            gp_Pnt       P;
            gp_Vec       Pu, Pv;
            BSplSLib::CacheD1(u, v, 3, 3, cu, cv, ha, hb, aCache, nullptr, P, Pu, Pv);
            double Q[3], Qu[3], Qv[3];
            BSplSLib_CacheKernel::BicubicD1(u, v, cu, cv, ha, hb, aK, Q, Qu, Qv);
            for (int c = 0; c < 3; ++c)
            {
              EXPECT_EQ(P.Coord(c + 1), Q[c]) << "P at (" << u << ", " << v << ")";
              EXPECT_EQ(Pu.Coord(c + 1), Qu[c]) << "Du at (" << u << ", " << v << ")";
              EXPECT_EQ(Pv.Coord(c + 1), Qv[c]) << "Dv at (" << u << ", " << v << ")";
            }
          }
      }
  }
  EXPECT_GT(aNbPatches, 2);
}

namespace
{
bool sameBits(const gp_XYZ& a, const gp_XYZ& b)
{
  // Compared with ==, so 0.0 and -0.0 count as equal, and a NaN makes the check fail even against
  // another NaN.
  return a.X() == b.X() && a.Y() == b.Y() && a.Z() == b.Z();
}
} // namespace

// The patch cache of an evaluating object: the patch it builds for a first
// call gives the bits of BSplSLib::BuildCache and CacheD0 .. CacheD2 on the
// same spans (its own bicubic builder included), and a call it refuses
// tells the spans of BSplSLib::SpanD0 .., on which PatchD0 .. D2 give the
// bits of SpanD0 .. D2; for every patch of every case, at its corners too.
TEST(BSplSLib_PatchEvaluation, PatchCacheAndPatchEvaluatorsGiveTheBitsOfTheLibrary)
{
  for (const PatchCase& aCase : cases())
  {
    const Surface S(aCase);
    const int     p = aCase.u.p, q = aCase.v.p;
    for (const bool aRat : {false, true})
    {
      SCOPED_TRACE(std::string(aCase.name) + (aRat ? ", rational" : ""));
      const TColStd_Array2OfReal* aW = aRat ? &S.weights : nullptr;
      const double u0 = S.First(aCase.u, S.uflat), u1 = S.Last(aCase.u, S.uflat);
      const double v0 = S.First(aCase.v, S.vflat), v1 = S.Last(aCase.v, S.vflat);
      forEachPatch(S, [&](const int i, const int j, const double a, const double ha, const double b,
                          const double hb) {
          // The fraction 1.0 is absent because that point belongs to the next span, while the
          // cache built below for comparison is the one of spans i and j.
          for (const double fu : {0.0, 0.4})
            for (const double fv : {0.0, 0.7})
            {
              const double u = a + fu * ha, v = b + fv * hb;
              const std::string at = "(" + std::to_string(u) + ", " + std::to_string(v) + ")";
              BSplSLib_PatchCache aCache;
              double              cu = u, cv = v;
              const auto          aRoad = aCache.Locate(cu, cv, BSplSLib_PatchCache::Weight(1), p, q, aCase.u.per,
                                              aCase.v.per, S.uflat, S.vflat, S.poles, aW);
              // Above the degree limit there is no patch to compare, and the refusal itself is
              // what is checked.
              if (p > BSplSLib_PatchCache::MaxDegree() || q > BSplSLib_PatchCache::MaxDegree())
              {
                EXPECT_EQ(aRoad, BSplSLib_PatchCache::Refused) << at;
                continue;
              }
              // Inside the lambda a failure returns from the current patch alone; the loop over
              // the patches goes on.
              ASSERT_EQ(aRoad, BSplSLib_PatchCache::Cached) << at;
              TColgp_Array2OfPnt   aC(1, p + 1, 1, q + 1);
              TColStd_Array2OfReal aCW(1, p + 1, 1, q + 1);
              // The expansion point is the span start (a, b). A cache about another point would
              // describe the same polynomial with other rounding, and the bits would no longer
              // agree.
              BSplSLib::BuildCache(a, b, ha, hb, aCase.u.per, aCase.v.per, p, q, i, j, S.uflat, S.vflat, S.poles,
                                   aW, aC, aRat ? &aCW : nullptr);
              gp_Pnt P0, P1, P2, Q0, Q1, Q2;
              gp_Vec A[5], B[5], C[2], D[2];
              aCache.D0(cu, cv, P0);
              aCache.D1(cu, cv, P1, C[0], C[1]);
              aCache.D2(cu, cv, P2, A[0], A[1], A[2], A[3], A[4]);
              BSplSLib::CacheD0(cu, cv, p, q, a, b, ha, hb, aC, aRat ? &aCW : nullptr, Q0);
              BSplSLib::CacheD1(cu, cv, p, q, a, b, ha, hb, aC, aRat ? &aCW : nullptr, Q1, D[0], D[1]);
              BSplSLib::CacheD2(cu, cv, p, q, a, b, ha, hb, aC, aRat ? &aCW : nullptr, Q2, B[0], B[1], B[2], B[3],
                                B[4]);
              EXPECT_TRUE(sameBits(P0.XYZ(), Q0.XYZ()) && sameBits(P1.XYZ(), Q1.XYZ())
                          && sameBits(P2.XYZ(), Q2.XYZ()))
                << at;
              for (int k = 0; k < 2; ++k)
                EXPECT_TRUE(sameBits(C[k].XYZ(), D[k].XYZ())) << at << " D1 " << k;
              for (int k = 0; k < 5; ++k)
                EXPECT_TRUE(sameBits(A[k].XYZ(), B[k].XYZ())) << at << " D2 " << k;
            }
      });

      // Scattered calls after a first one far away: each refused (its
      // patch is no neighbour of the cached one, or another patch was
      // refused before), on the spans the searching evaluators find.
      BSplSLib_PatchCache aCache;
      // The first call lies 0.3 beyond the upper end of both ranges. Its answer is not looked at;
      // it sets the state that the calls in the loop start from.
      double              cu = u1 + 0.3, cv = v1 + 0.3;
      aCache.Locate(cu, cv, BSplSLib_PatchCache::Weight(0), p, q, aCase.u.per, aCase.v.per, S.uflat, S.vflat,
                    S.poles, aW);
      int aNbRefused = 0;
      // The fractional parts of 0.618 k scatter u over the range widened by 0.5 at both ends. Over
      // 0 to 4, k = 1 gives -0.5 + 5 * 0.618 = 2.59. When k leaves 3 on division by 7, u moves on
      // by two whole ranges: k = 3 gives 3.77 + 8 = 11.77.
      for (int k = 0; k < 40; ++k)
      {
        // Far ends and a period away included.
        const double u = u0 - 0.5 + (u1 - u0 + 1.0) * std::fmod(0.618 * k, 1.0) + (k % 7 == 3 ? 2.0 * (u1 - u0) : 0.0);
        const double v = v0 - 0.5 + (v1 - v0 + 1.0) * std::fmod(0.377 * k + 0.1, 1.0);
        double       su = u, sv = v;
        // Locate runs if Hit fails, and a call that either of them answers is passed over.
        // RefusedU and RefusedV belong to the refusal just made, so they must be read before the
        // next Locate.
        if (aCache.Hit(su, sv)
            || aCache.Locate(su, sv, BSplSLib_PatchCache::Weight(0), p, q, aCase.u.per, aCase.v.per, S.uflat,
                             S.vflat, S.poles, aW)
                 != BSplSLib_PatchCache::Refused)
          continue;
        ++aNbRefused;
        const std::string at = "(" + std::to_string(u) + ", " + std::to_string(v) + ")";
        int               aSpans[2];
        gp_Pnt            P0, P1, P2, Q0, Q1, Q2;
        gp_Vec            A[5], B[5];
        // The searching evaluators get u and v as drawn, while the patch evaluators further down
        // get su and sv as Hit and Locate leave them.
        BSplSLib::SpanD0(u, v, S.poles, aW, S.uflat, S.vflat, p, q, aRat, aRat, aCase.u.per, aCase.v.per, P0, aSpans);
        EXPECT_EQ(aSpans[0], aCache.RefusedU()) << at;
        EXPECT_EQ(aSpans[1], aCache.RefusedV()) << at;
        BSplSLib::SpanD1(u, v, S.poles, aW, S.uflat, S.vflat, p, q, aRat, aRat, aCase.u.per, aCase.v.per, P1, A[0],
                         A[1], aSpans);
        BSplSLib::SpanD2(u, v, S.poles, aW, S.uflat, S.vflat, p, q, aRat, aRat, aCase.u.per, aCase.v.per, P2, A[0],
                         A[1], A[2], A[3], A[4], aSpans);
        const int ju = aCache.RefusedU(), jv = aCache.RefusedV();
        // The refused spans go straight in, with no new search. They count the flat knots from 0,
        // like those told by SpanD0, and not from 1 like the i and j of forEachPatch.
        BSplSLib::PatchD0(su, sv, ju, jv, S.poles, aW, S.uflat, S.vflat, p, q, aCase.u.per, aCase.v.per, Q0);
        BSplSLib::PatchD1(su, sv, ju, jv, S.poles, aW, S.uflat, S.vflat, p, q, aCase.u.per, aCase.v.per, Q1, B[0],
                          B[1]);
        // This check has to come before PatchD2, which writes over B[0] and B[1].
        EXPECT_TRUE(sameBits(P1.XYZ(), Q1.XYZ()) && sameBits(A[0].XYZ(), B[0].XYZ())) << at;
        BSplSLib::PatchD2(su, sv, ju, jv, S.poles, aW, S.uflat, S.vflat, p, q, aCase.u.per, aCase.v.per, Q2, B[0],
                          B[1], B[2], B[3], B[4]);
        EXPECT_TRUE(sameBits(P0.XYZ(), Q0.XYZ()) && sameBits(P2.XYZ(), Q2.XYZ())) << at;
        for (int d = 0; d < 5; ++d)
          EXPECT_TRUE(sameBits(A[d].XYZ(), B[d].XYZ())) << at << " D2 " << d;
      }
      EXPECT_GT(aNbRefused, 10);
    }
  }
}

// Spans outside the knots or poles are reported, not read.
TEST(BSplSLib_PatchEvaluation, PatchEvaluatorsRejectSpansOutsideTheArrays)
{
  // Each direction has 11 flat knots, and the spans of these evaluators, counted from 0, run from
  // 3 to 6. So 1 and -3 lie below them, 11 - 3 = 8 and 99 above. The 4 beside each is valid, as is
  // the parameter 0.5, which leaves one span at fault in each call.
  const Surface S(cases()[2]); // 3 x 3, 4 x 4 spans
  gp_Pnt        P;
  gp_Vec        Du, Dv;
  for (const auto& aSpans : std::vector<std::pair<int, int>>{{1, 4}, {4, -3}, {S.uflat.Length() - 3, 4}, {4, 99}})
    EXPECT_THROW(BSplSLib::PatchD1(0.5, 0.5, aSpans.first, aSpans.second, S.poles, nullptr, S.uflat, S.vflat, 3, 3,
                                   false, false, P, Du, Dv),
                 Standard_OutOfRange)
      << aSpans.first << " " << aSpans.second;
}
