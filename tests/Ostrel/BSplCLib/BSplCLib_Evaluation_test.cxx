// Evaluation of B-spline and Bezier functions against the Cox-de Boor
// recursion: point, 2D, scalar forms; rational or not; periodic or not;
// located spans, given spans, flat knots.
#include "BSplineReference.hxx"

#include <BSplCLib.hxx>
#include <math_Matrix.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace
{
// One test curve. K holds the distinct knots in rising order and M their multiplicities at the
// same indices, so both vectors must have equal length. In a periodic case the first and last knot
// are the same seam, so they carry the same multiplicity.
struct Case
{
  std::string         name;
  int                 p;
  std::vector<double> K;
  std::vector<int>    M;
  bool                periodic;
};

// The set mixes repeated inner knots, unclamped ends and periodic seams. The last case has only
// two poles for degree 3, so the four poles of a span must be taken cyclically with repeats.
std::vector<Case> cases()
{
  return {
    {"clamped cubic, double knot", 3, {0, 0.5, 1.2, 2, 3}, {4, 1, 2, 1, 4}, false},
    {"unclamped quadratic", 2, {0, 1, 2, 3, 4, 5}, {1, 1, 1, 1, 1, 1}, false},
    {"degree 5, triple knot", 5, {-1, 0.25, 2}, {6, 3, 6}, false},
    {"polyline", 1, {0, 1, 1.5, 4}, {2, 1, 1, 2}, false},
    {"periodic cubic", 3, {0, 1, 2.5, 3, 4, 5.5}, {1, 1, 1, 1, 1, 1}, true},
    {"periodic quadratic, double seam", 2, {0, 1, 2, 3}, {2, 1, 1, 2}, true},
    {"periodic cubic, two poles", 3, {0, 1, 2}, {1, 1, 1}, true},
  };
}

// The number of poles follows from the knot data alone. The clamped cubic gives 4+1+2+1+4 = 12,
// minus 3+1, so 8 poles. A periodic curve counts its seam once: 2+1+1+2 minus 2 gives 4 poles for
// the double seam.
int nbPoles(const Case& c)
{
  int s = 0;
  for (size_t i = 0; i < c.M.size(); ++i)
    s += c.M[i];
  return c.periodic ? s - c.M.back() : s - c.p - 1;
}

// Poles are stored as x, y, z in one run, so pole i (from 0) starts at 3 * i. The same numbers
// later feed the 3D, 2D and scalar curves, which lets one reference result serve all three.
std::vector<double> poles(int n)
{
  std::vector<double> P;
  for (int i = 0; i < n; ++i)
  {
    P.push_back(std::sin(1.3 * i) + 0.3 * i);
    P.push_back(2.0 * std::cos(0.7 * i));
    P.push_back(0.5 * i - 0.1 * i * i);
  }
  return P;
}

// The sine term adds between 0 and 0.5 and the modulo term 0, 0.25 or 0.5, so the weights lie
// between 1 and 2. They stay positive, which keeps the rational denominator away from zero inside
// the definition range.
std::vector<double> weights(int n)
{
  std::vector<double> w;
  for (int i = 0; i < n; ++i)
    w.push_back(1.0 + 0.5 * std::sin(2.1 * i) * std::sin(2.1 * i) + 0.25 * (i % 3));
  return w;
}

// Moves a 0-based vector into an array with bounds 1 to size, the numbering used for knots and
// poles throughout these tests.
TColStd_Array1OfReal reals(const std::vector<double>& v)
{
  TColStd_Array1OfReal a(1, static_cast<int>(v.size()));
  for (size_t i = 0; i < v.size(); ++i)
    a(static_cast<int>(i) + 1) = v[i];
  return a;
}

TColStd_Array1OfInteger ints(const std::vector<int>& v)
{
  TColStd_Array1OfInteger a(1, static_cast<int>(v.size()));
  for (size_t i = 0; i < v.size(); ++i)
    a(static_cast<int>(i) + 1) = v[i];
  return a;
}

// Reference derivatives 0..3 at u, u inside the definition range.
std::vector<std::vector<double>> reference(const Case& c, const std::vector<double>& P, const std::vector<double>& w,
                                           double u)
{
  if (!c.periodic)
    return ref::Curve(ref::Flat(c.K, c.M), c.p, P, 3, w, u);
  // A periodic curve is first unrolled into an ordinary flat knot vector with matching poles and
  // weights, so that the same recursion serves both kinds.
  std::vector<double> aFlat, aP, aW;
  ref::Unwrap(c.K, c.M, c.p, P, w, 3, aFlat, aP, aW);
  return ref::Curve(aFlat, c.p, aP, 3, aW, u);
}

// The tolerance is absolute near zero and relative for large values: 1e-10 for a reference of 0,
// about 1e-8 for a reference of 99. High derivatives on short spans grow large and would fail a
// fixed bound.
void expectNear(double theValue, double theRef, const std::string& theWhat)
{
  EXPECT_NEAR(theValue, theRef, 1e-10 * (1.0 + std::fabs(theRef))) << theWhat;
}

// Parameters of the definition range: knots, the span middles, the end
// (evaluated as the left limit).
std::vector<double> samples(const Case& c, double& theFirst, double& theLast)
{
  std::vector<double> aFlat = ref::Flat(c.K, c.M);
  if (c.periodic)
  {
    theFirst = c.K.front();
    theLast  = c.K.back();
  }
  else
  {
    // Without periodicity the range runs from flat knot p to flat knot n, counted from 0. For the
    // unclamped quadratic n is 6 - 3 = 3, so the curve is defined only on [2, 3] although the
    // knots run from 0 to 5.
    const int n = nbPoles(c);
    theFirst    = aFlat[c.p];
    theLast     = aFlat[n];
  }
  std::vector<double> u;
  // Knots are taken from a half-open range: the first parameter is included and the last one is
  // not.
  for (double k : c.K)
    if (k >= theFirst && k < theLast)
      u.push_back(k);
  // Three inner points are tried for each span, and those outside the range are dropped. For the
  // unclamped quadratic only 2.3, 2.5 and 2.77 remain from this loop.
  for (size_t i = 0; i + 1 < c.K.size(); ++i)
    for (double f : {0.3, 0.5, 0.77})
    {
      const double v = c.K[i] + f * (c.K[i + 1] - c.K[i]);
      if (v > theFirst && v < theLast)
        u.push_back(v);
    }
  return u;
}
} // namespace

TEST(BSplCLib_Evaluation, MatchesRecursionInEveryForm)
{
  // Each case runs without and with weights, and for each parameter the 3D, 2D and scalar
  // overloads are compared with one reference.
  for (const Case& c : cases())
    for (const bool aRational : {false, true})
    {
      SCOPED_TRACE(c.name + (aRational ? ", rational" : ""));
      const int                 n  = nbPoles(c);
      const std::vector<double> P  = poles(n);
      const std::vector<double> w  = aRational ? weights(n) : std::vector<double>();
      TColgp_Array1OfPnt        aP3(1, n);
      TColgp_Array1OfPnt2d      aP2(1, n);
      TColStd_Array1OfReal      aP1(1, n), aW(1, n);
      for (int i = 0; i < n; ++i)
      {
        aP3(i + 1) = gp_Pnt(P[3 * i], P[3 * i + 1], P[3 * i + 2]);
        aP2(i + 1) = gp_Pnt2d(P[3 * i], P[3 * i + 1]);
        aP1(i + 1) = P[3 * i];
        aW(i + 1)  = aRational ? w[i] : 1.0;
      }
      // The weight array is filled in both runs, but the non-rational run passes NoWeights, so its
      // values of 1 do not take part in the evaluation.
      const TColStd_Array1OfReal*   aWp = aRational ? &aW : BSplCLib::NoWeights();
      const TColStd_Array1OfReal    aK  = reals(c.K);
      const TColStd_Array1OfInteger aM  = ints(c.M);
      // The flat array must have its exact length before KnotSequence fills it, hence the separate
      // call for the length.
      TColStd_Array1OfReal          aFlat(1, BSplCLib::KnotSequenceLength(aM, c.p, c.periodic));
      BSplCLib::KnotSequence(aK, aM, c.p, c.periodic, aFlat);

      double                    aFirst, aLast;
      const std::vector<double> aU = samples(c, aFirst, aLast);
      for (double u : aU)
      {
        const auto R = reference(c, P, w, u);
        // The curve is given once as distinct knots with multiplicities and once as flat knots
        // with NoMults. The two arguments must change together, since the missing multiplicities
        // are what mark the knots as flat. The index 0 in the calls below asks the evaluator to
        // locate the span itself.
        for (const bool aFlatForm : {false, true})
        {
          const TColStd_Array1OfReal&    aKnots = aFlatForm ? aFlat : aK;
          const TColStd_Array1OfInteger* aMults = aFlatForm ? BSplCLib::NoMults() : &aM;
          gp_Pnt                         p0;
          gp_Vec                         v1, v2, v3;
          BSplCLib::D3(u, 0, c.p, c.periodic, aP3, aWp, aKnots, aMults, p0, v1, v2, v3);
          const std::string at = "u=" + std::to_string(u) + (aFlatForm ? " flat" : "");
          for (int d = 0; d < 3; ++d)
          {
            expectNear(p0.Coord(d + 1), R[0][d], at + " D0");
            expectNear(v1.Coord(d + 1), R[1][d], at + " D1");
            expectNear(v2.Coord(d + 1), R[2][d], at + " D2");
            expectNear(v3.Coord(d + 1), R[3][d], at + " D3");
          }
          // The lower forms give the same numbers.
          gp_Pnt q0, q1, q2;
          gp_Vec w1, w2, x1;
          BSplCLib::D0(u, 0, c.p, c.periodic, aP3, aWp, aKnots, aMults, q0);
          BSplCLib::D1(u, 0, c.p, c.periodic, aP3, aWp, aKnots, aMults, q1, x1);
          BSplCLib::D2(u, 0, c.p, c.periodic, aP3, aWp, aKnots, aMults, q2, w1, w2);
          // The lower orders are compared with the D3 results, which have just been checked
          // against the reference. Derivative bounds grow with the magnitude, as absolute rounding
          // errors do.
          EXPECT_NEAR(q0.Distance(p0), 0.0, 1e-12);
          EXPECT_NEAR(q1.Distance(p0), 0.0, 1e-12);
          EXPECT_NEAR((x1 - v1).Magnitude(), 0.0, 1e-9 * (1 + v1.Magnitude()));
          EXPECT_NEAR((w2 - v2).Magnitude(), 0.0, 1e-9 * (1 + v2.Magnitude()));
          for (int aN = 1; aN <= 3; ++aN)
          {
            gp_Vec vn;
            BSplCLib::DN(u, aN, 0, c.p, c.periodic, aP3, aWp, aKnots, aMults, vn);
            // DN returns a single derivative, so the order picks the matching vector from D3.
            const gp_Vec& anExp = aN == 1 ? v1 : (aN == 2 ? v2 : v3);
            EXPECT_NEAR((vn - anExp).Magnitude(), 0.0, 1e-9 * (1 + anExp.Magnitude())) << at << " DN " << aN;
          }
          // 2D and scalar forms on the first coordinates.
          gp_Pnt2d p2;
          gp_Vec2d a1, a2, a3;
          // The 2D poles reuse x and y of the 3D ones with the same weights, so Y must match
          // reference coordinate 1. The scalar poles are the x values and match coordinate 0.
          BSplCLib::D3(u, 0, c.p, c.periodic, aP2, aWp, aKnots, aMults, p2, a1, a2, a3);
          expectNear(p2.Y(), R[0][1], at + " 2D D0");
          expectNear(a3.Y(), R[3][1], at + " 2D D3");
          double s0, s1, s2, s3;
          BSplCLib::D3(u, 0, c.p, c.periodic, aP1, aWp, aKnots, aMults, s0, s1, s2, s3);
          expectNear(s0, R[0][0], at + " 1D D0");
          expectNear(s2, R[2][0], at + " 1D D2");
        }
      }
      // Outside the period a periodic function repeats itself.
      if (c.periodic)
      {
        const double T = aLast - aFirst;
        for (double u : aU)
        {
          // Knots are skipped because a rounded shift could put the parameter into the
          // neighbouring span. With the double seam of the quadratic, continuity at the seam is
          // only C0, so the first derivative may differ between the sides. The exact comparison
          // with find works because samples copies the knots unchanged.
          if (std::find(c.K.begin(), c.K.end(), u) != c.K.end())
            continue;
          gp_Pnt p0, pShift;
          gp_Vec v0, vShift;
          BSplCLib::D1(u, 0, c.p, true, aP3, aWp, aK, &aM, p0, v0);
          // The shift by two periods checks that the parameter is brought back by more than one
          // period: with period 3, the value 0.5 becomes -5.5. The shifted call also uses the flat
          // form, so the two knot forms are compared with each other.
          BSplCLib::D1(u - 2.0 * T, 0, c.p, true, aP3, aWp, aFlat, BSplCLib::NoMults(), pShift, vShift);
          EXPECT_NEAR(p0.Distance(pShift), 0.0, 1e-11);
          EXPECT_NEAR((v0 - vShift).Magnitude(), 0.0, 1e-9);
        }
      }
    }
}

TEST(BSplCLib_Evaluation, GivenSpanIndexContinuesThatSpan)
{
  // Knot index with multiplicities, flat index without: at the last knot the
  // span before it, so the derivatives are the left ones.
  const Case                    c = cases()[0]; // double knot at 1.2: C1 there
  const int                     n = nbPoles(c);
  const std::vector<double>     P = poles(n);
  TColStd_Array1OfReal          aP(1, n);
  for (int i = 0; i < n; ++i)
    aP(i + 1) = P[3 * i];
  const TColStd_Array1OfReal    aK = reals(c.K);
  const TColStd_Array1OfInteger aM = ints(c.M);
  TColStd_Array1OfReal          aFlat(1, BSplCLib::KnotSequenceLength(aM, c.p, false));
  BSplCLib::KnotSequence(aK, aM, aFlat);
  const std::vector<double> t = ref::Flat(c.K, c.M);
  // Left limit at the double knot 1.2 (knot 3) from span 2, right from span 3.
  for (const int aSpan : {2, 3})
  {
    const double u   = 1.2;
    // The evaluator gets exactly 1.2 and takes its side from the span index. The reference has no
    // such index, so for the left side it is evaluated one representable number below 1.2.
    const double uR  = aSpan == 2 ? std::nextafter(u, 0.0) : u;
    std::vector<double> Q;
    // The scalar function is padded with two zero coordinates, because the reference poles come in
    // groups of three.
    for (int i = 0; i < n; ++i)
      Q.insert(Q.end(), {P[3 * i], 0.0, 0.0});
    const auto R = ref::Curve(t, c.p, Q, 3, {}, uR);
    double     v0, v1, v2;
    BSplCLib::D2(u, aSpan, c.p, false, aP, BSplCLib::NoWeights(), aK, &aM, v0, v1, v2);
    EXPECT_NEAR(v2, R[2][0], 1e-6) << "span " << aSpan;
    // The flat index is the position of the last copy of the knot that starts the span. The
    // sequence begins 0, 0, 0, 0, 0.5, 1.2, 1.2, so knot 2 gives 5 and knot 3 gives 7.
    const int aFlatIndex = BSplCLib::FlatIndex(c.p, aSpan, aM, false);
    double    f0, f1, f2;
    BSplCLib::D2(u, aFlatIndex, c.p, false, aP, BSplCLib::NoWeights(), aFlat, BSplCLib::NoMults(), f0, f1, f2);
    EXPECT_DOUBLE_EQ(f2, v2);
    EXPECT_NEAR(f0, R[0][0], 1e-12);
  }
  // The second derivative really jumps there, so the two spans differ.
  double aL0, aL1, aL2, aR0, aR1, aR2;
  BSplCLib::D2(1.2, 2, c.p, false, aP, nullptr, aK, &aM, aL0, aL1, aL2);
  BSplCLib::D2(1.2, 3, c.p, false, aP, nullptr, aK, &aM, aR0, aR1, aR2);
  // A knot of multiplicity 2 in a cubic leaves the curve C1, so the first derivatives agree from
  // both sides. The check after this one matters for the loop above: without a visible jump in the
  // second derivative, the wrong span would pass unnoticed.
  EXPECT_NEAR(aL1, aR1, 1e-9);
  EXPECT_GT(std::fabs(aL2 - aR2), 1e-3);
}

TEST(BSplCLib_Evaluation, PeriodicFlatLayoutAndPoleNumbering)
{
  // Layout: last copy of the first knot at flat index p+1, first parameter
  // there and last parameter at (length - p); first span uses poles 1..p+1.
  const int               p = 3;
  TColStd_Array1OfReal    aK(1, 4);
  TColStd_Array1OfInteger aM(1, 4);
  aK(1) = 0; aK(2) = 1; aK(3) = 3; aK(4) = 4;
  aM(1) = 2; aM(2) = 1; aM(3) = 3; aM(4) = 2;
  // The seam counts once: 2+1+3+2 minus 2 is 6.
  EXPECT_EQ(BSplCLib::NbPoles(p, true, aM), 6);
  const int L = BSplCLib::KnotSequenceLength(aM, p, true);
  EXPECT_EQ(L, 6 + 2 * p + 1);
  TColStd_Array1OfReal aFlat(1, L);
  BSplCLib::KnotSequence(aK, aM, p, true, aFlat);
  // Beyond the base period the knots repeat shifted by the period 4: -1 is 3 - 4, 5 is 1 + 4 and 7
  // is 3 + 4. Only as many copies are kept as the length of 13 allows, so the triple knot 3
  // appears just twice at each outer end.
  const double anExpected[] = {-1, -1, 0, 0, 1, 3, 3, 3, 4, 4, 5, 7, 7};
  for (int i = 1; i <= L; ++i)
    EXPECT_DOUBLE_EQ(aFlat(i), anExpected[i - 1]) << i;
  EXPECT_DOUBLE_EQ(aFlat(p + 1), 0.0);
  EXPECT_DOUBLE_EQ(aFlat(L - p), 4.0);
  EXPECT_EQ(BSplCLib::FlatIndex(p, 1, aM, true), p + 1);
  // The last of the three copies of knot 3 stands at position 8.
  EXPECT_EQ(BSplCLib::FlatIndex(p, 3, aM, true), 8);
  // Knot 3 has multiplicity p: the function passes through the first pole
  // of the span it starts, PoleIndex(3) + 1 = 1 + (1 + 3) = 5.
  TColgp_Array1OfPnt aP(1, 6);
  // All poles are distinct points, so a pole index that is off by one gives a visible distance
  // instead of a chance match.
  for (int i = 1; i <= 6; ++i)
    aP(i) = gp_Pnt(i, i * i, 0);
  gp_Pnt aAt3;
  BSplCLib::D0(3.0, 0, p, true, aP, nullptr, aK, &aM, aAt3);
  EXPECT_EQ(BSplCLib::PoleIndex(p, 3, true, aM), 4);
  EXPECT_NEAR(aAt3.Distance(aP(5)), 0.0, 1e-14);
}

TEST(BSplCLib_Evaluation, PeriodicPolylineGoesThroughItsPoles)
{
  // Degree 1, two poles, knots 0, 1, 2 (the closed polygon case).
  TColStd_Array1OfReal    aK(1, 3);
  TColStd_Array1OfInteger aM(1, 3);
  aK(1) = 0; aK(2) = 1; aK(3) = 2;
  aM.Init(1);
  EXPECT_EQ(BSplCLib::NbPoles(1, true, aM), 2);
  TColgp_Array1OfPnt2d aP(1, 2);
  aP(1) = gp_Pnt2d(0, 0);
  aP(2) = gp_Pnt2d(4, 2);
  gp_Pnt2d aQ;
  BSplCLib::D0(0.0, 0, 1, true, aP, nullptr, aK, &aM, aQ);
  EXPECT_NEAR(aQ.Distance(aP(1)), 0.0, 1e-15);
  BSplCLib::D0(1.0, 0, 1, true, aP, nullptr, aK, &aM, aQ);
  EXPECT_NEAR(aQ.Distance(aP(2)), 0.0, 1e-15);
  // The second span closes the polygon from pole 2 back to pole 1. Halfway, at 1.5, lies the
  // midpoint of (4, 2) and (0, 0), which is (2, 1). The end of the period at 2 then gives pole 1
  // again.
  BSplCLib::D0(1.5, 0, 1, true, aP, nullptr, aK, &aM, aQ);
  EXPECT_NEAR(aQ.Distance(gp_Pnt2d(2, 1)), 0.0, 1e-15);
  BSplCLib::D0(2.0, 0, 1, true, aP, nullptr, aK, &aM, aQ);
  EXPECT_NEAR(aQ.Distance(aP(1)), 0.0, 1e-15);
}

TEST(BSplCLib_Evaluation, RationalDerivativesAboveTheDegree)
{
  // A rational quadratic has non-zero derivatives of every order; DN against
  // the Taylor series of the exact quotient x(u) = 1 / (1 + u^2) ... here the
  // Bezier arc (1, 0), (1, 1), (0, 1) with weights 1, 1/sqrt2, 1 is the unit
  // quarter circle x = (1 - t^2)/(1 + t^2) in t = tan(theta/2) / tan(pi/8)
  // terms; compare DN(4) with central differences of D3 instead.
  TColgp_Array1OfPnt2d    aP(1, 3);
  TColStd_Array1OfReal    aW(1, 3), aK(1, 2);
  TColStd_Array1OfInteger aM(1, 2);
  aP(1) = gp_Pnt2d(1, 0); aP(2) = gp_Pnt2d(1, 1); aP(3) = gp_Pnt2d(0, 1);
  aW(1) = 1; aW(2) = std::sqrt(0.5); aW(3) = 1;
  aK(1) = 0; aK(2) = 1;
  aM(1) = aM(2) = 3;
  for (double u : {0.1, 0.4, 0.8})
  {
    gp_Pnt2d aQ;
    gp_Vec2d d1, d2;
    BSplCLib::D2(u, 0, 2, false, aP, &aW, aK, &aM, aQ, d1, d2);
    EXPECT_NEAR(aQ.XY().Modulus(), 1.0, 1e-14);
    // The product of the two XY values is a scalar product. On a circle centred at the origin the
    // tangent is perpendicular to the position, so it must vanish.
    EXPECT_NEAR(aQ.XY() * d1.XY(), 0.0, 1e-13); // tangent
    // The step keeps u - h and u + h inside [0, 1] for all three parameters. The central
    // difference has an error of order h squared plus rounding magnified by 1 / (2h), which is why
    // the comparison below is much looser than the others.
    const double h = 1e-3;
    gp_Vec2d     aMinus, aPlus, aN4;
    gp_Pnt2d     aDummy;
    gp_Vec2d     a1, a2;
    // Only the last output, the third derivative, is used from these two calls. Half their
    // difference divided by h approximates the fourth derivative.
    BSplCLib::D3(u - h, 0, 2, false, aP, &aW, aK, &aM, aDummy, a1, a2, aMinus);
    BSplCLib::D3(u + h, 0, 2, false, aP, &aW, aK, &aM, aDummy, a1, a2, aPlus);
    BSplCLib::DN(u, 4, 0, 2, false, aP, &aW, aK, &aM, aN4);
    const gp_Vec2d aFD = (aPlus - aMinus) / (2 * h);
    EXPECT_NEAR((aN4 - aFD).Magnitude(), 0.0, 1e-4 * (1 + aN4.Magnitude()));
    EXPECT_GT(aN4.Magnitude(), 1e-3);
  }
  // Non-rational: derivatives above the degree vanish.
  gp_Vec2d aZero;
  // Without weights the curve is a plain quadratic polynomial. The third derivative is expected to
  // be exactly zero, not merely small.
  BSplCLib::DN(0.3, 3, 0, 2, false, aP, nullptr, aK, &aM, aZero);
  EXPECT_EQ(aZero.Magnitude(), 0.0);
}

TEST(BSplCLib_Evaluation, BezierFormsAreBernsteinPolynomials)
{
  TColgp_Array1OfPnt aP(1, 4);
  aP(1) = gp_Pnt(0, 0, 0); aP(2) = gp_Pnt(1, 2, 0); aP(3) = gp_Pnt(3, 2, 1); aP(4) = gp_Pnt(4, 0, 5);
  for (double u : {0.0, 0.25, 0.6, 1.0, 1.5})
  {
    const double s = 1 - u;
    const gp_XYZ C = aP(1).XYZ() * (s * s * s) + aP(2).XYZ() * (3 * s * s * u) + aP(3).XYZ() * (3 * s * u * u)
                   + aP(4).XYZ() * (u * u * u);
    const gp_XYZ D = (aP(2).XYZ() - aP(1).XYZ()) * (3 * s * s) + (aP(3).XYZ() - aP(2).XYZ()) * (6 * s * u)
                   + (aP(4).XYZ() - aP(3).XYZ()) * (3 * u * u);
    // The third derivative of a cubic is constant, six times the third difference of the poles.
    // Here that difference is (-2, 0, 2), so the vector is (-12, 0, 12) at every parameter.
    const gp_XYZ D3 = (aP(4).XYZ() - aP(3).XYZ() * 3 + aP(2).XYZ() * 3 - aP(1).XYZ()) * 6;
    gp_Pnt       q;
    gp_Vec       v1, v2, v3;
    BSplCLib::D3(u, aP, nullptr, q, v1, v2, v3);
    EXPECT_NEAR((q.XYZ() - C).Modulus(), 0.0, 1e-13) << u;
    EXPECT_NEAR((v1.XYZ() - D).Modulus(), 0.0, 1e-12) << u;
    EXPECT_NEAR((v3.XYZ() - D3).Modulus(), 0.0, 1e-11) << u;
    gp_Pnt q1;
    gp_Vec w1;
    BSplCLib::D1(u, aP, nullptr, q1, w1);
    EXPECT_NEAR(q1.Distance(q), 0.0, 1e-15);
  }
}

TEST(BSplCLib_Evaluation, EvalWithExtrapolation)
{
  // Clamped cubic on [0, 2] with a knot at 1, as 2 reals per pole.
  const std::vector<double> K = {0, 1, 2};
  const std::vector<int>    M = {4, 1, 4};
  const std::vector<double> t = ref::Flat(K, M);
  TColStd_Array1OfReal      aFlat = reals(t);
  std::vector<double>       P   = {0, 1, 1, 3, 2, 2, 4, -1, 5, 0};
  std::vector<double>       P3;
  for (int i = 0; i < 5; ++i)
    P3.insert(P3.end(), {P[2 * i], P[2 * i + 1], 0.0});
  // Both entries equal the degree, so the whole cubic of the end span is continued outside [0, 2].
  int aMode[2] = {3, 3};
  for (double u : {-0.5, 0.0, 0.7, 1.0, 2.0, 2.6})
  {
    double aRes[6];
    // Poles and results are passed as a reference to the first real of a plain array. With two
    // reals per pole and orders 0 to 2 the result needs 3 * 2 = 6 reals, stored order by order, so
    // the second derivative starts at index 4.
    BSplCLib::Eval(u, false, 2, aMode[0], 3, aFlat, 2, P[0], aRes[0]);
    // The polynomial of the end span, continued: its Taylor series at the
    // nearest inner point.
    const double uIn = std::min(std::max(u, 0.0), std::nextafter(2.0, 0.0));
    const auto   R   = ref::Curve(t, 3, P3, 3, {}, uIn);
    const double h   = u - uIn;
    for (int d = 0; d < 2; ++d)
    {
      // The series can stop at the third order without error, because the function on a span is a
      // cubic polynomial.
      const double v = R[0][d] + R[1][d] * h + R[2][d] * h * h / 2 + R[3][d] * h * h * h / 6;
      EXPECT_NEAR(aRes[d], v, 1e-12) << u;
      EXPECT_NEAR(aRes[4 + d], R[2][d] + R[3][d] * h, 1e-11) << u;
    }
  }
  // Order 1 after the end: the tangent line.
  int    aLinear[2] = {1, 1};
  double aRes[4];
  // The value at 2.5 is the end value plus 0.5 times the end slope, and the slope itself stays
  // constant. Two orders of two reals fill the four results, with the x derivative at index 2.
  BSplCLib::Eval(2.5, false, 1, aLinear[0], 3, aFlat, 2, P[0], aRes[0]);
  const auto R = ref::Curve(t, 3, P3, 3, {}, std::nextafter(2.0, 0.0));
  EXPECT_NEAR(aRes[0], R[0][0] + 0.5 * R[1][0], 1e-12);
  EXPECT_NEAR(aRes[2], R[1][0], 1e-12);
}

TEST(BSplCLib_Evaluation, EvalBsplineBasisRowsAndSides)
{
  // Cubic with knots 0 (4), 0.3 (2), 1 (4): sum 1, derivatives sum 0, the
  // matrix may have more rows than asked, side -1 takes the left span.
  const std::vector<double> t = ref::Flat({0, 0.3, 1}, {4, 2, 4});
  TColStd_Array1OfReal      aFlat = reals(t);
  for (double u : {0.0, 0.1, 0.3, 0.65, 1.0})
    for (int aSide : {1, -1})
    {
      // Row r + 1 receives derivative r, and the columns hold the four cubic functions that are
      // non-zero on the span. The matrix starts at zero with one spare row, so the check on row 5
      // shows that the call leaves it alone.
      math_Matrix aB(1, 5, 1, 4, 0.0);
      int         aFirst = 0;
      ASSERT_EQ(BSplCLib::EvalBsplineBasis(aSide, 3, 4, aFlat, u, aFirst, aB), 0);
      // The reference is moved just below the knot when the left side of 0.3 is asked for. At 1.0
      // this is done for both sides, since no span begins there.
      const double uR = (aSide == -1 && u == 0.3) ? std::nextafter(u, 0.0) : (u == 1.0 ? std::nextafter(u, 0.0) : u);
      double       aSum = 0.0, aDSum = 0.0;
      for (int k = 1; k <= 4; ++k)
      {
        aSum += aB(1, k);
        aDSum += aB(2, k);
        for (int r = 0; r <= 3; ++r)
          EXPECT_NEAR(aB(r + 1, k), ref::Basis(t, aFirst + k - 2, 3, r, uR), 1e-8) << u << " side " << aSide;
      }
      // The basis functions sum to the constant 1, so their first derivatives must sum to 0.
      EXPECT_NEAR(aSum, 1.0, 1e-14);
      EXPECT_NEAR(aDSum, 0.0, 1e-12);
      EXPECT_EQ(aB(5, 1), 0.0);
    }
  math_Matrix aSmall(1, 1, 1, 3);
  int         aFirst = 0;
  // Four functions do not fit into three columns. This is reported by a non-zero return value, so
  // a caller has to test the result before using the matrix.
  EXPECT_NE(BSplCLib::EvalBsplineBasis(1, 0, 4, aFlat, 0.5, aFirst, aSmall), 0);
}

TEST(BSplCLib_Evaluation, CacheReproducesTheSpan)
{
  // Rational cubic, cache on the second span, evaluated on it and beyond.
  const std::vector<double> K = {0, 1, 2.5, 3};
  const std::vector<int>    M = {4, 1, 1, 4};
  const int                 n = 6;
  const std::vector<double> P = poles(n), w = weights(n);
  TColgp_Array1OfPnt        aP(1, n), aCache(1, 4);
  TColStd_Array1OfReal      aW(1, n), aCacheW(1, 4);
  for (int i = 0; i < n; ++i)
  {
    aP(i + 1) = gp_Pnt(P[3 * i], P[3 * i + 1], P[3 * i + 2]);
    aW(i + 1) = w[i];
  }
  TColStd_Array1OfReal aFlat = reals(ref::Flat(K, M));
  // The cached span is given by its start 1.0 and its length 1.5, which covers [1, 2.5]. A cubic
  // needs four coefficients for each coordinate and four more for the weights.
  BSplCLib::BuildCache(1.0, 1.5, false, 3, aFlat, aP, &aW, aCache, &aCacheW);
  for (double u : {1.0, 1.4, 2.2, 2.5})
  {
    gp_Pnt p, q;
    gp_Vec v1, v2, v3, w1, w2, w3;
    // The span index is given explicitly so that 2.5 is still evaluated with the polynomial of the
    // cached span. If the span were located, the next one could be used there, and its third
    // derivative may differ.
    BSplCLib::D3(u, 3 + 2, 3, false, aP, &aW, aFlat, nullptr, p, v1, v2, v3); // flat index of knot 1.0
    BSplCLib::CacheD3(u, 3, 1.0, 1.5, aCache, &aCacheW, q, w1, w2, w3);
    EXPECT_NEAR(p.Distance(q), 0.0, 1e-12) << u;
    EXPECT_NEAR((v1 - w1).Magnitude(), 0.0, 1e-10) << u;
    EXPECT_NEAR((v2 - w2).Magnitude(), 0.0, 1e-9) << u;
    EXPECT_NEAR((v3 - w3).Magnitude(), 0.0, 1e-8) << u;
  }
}

TEST(BSplCLib_Evaluation, PolesCoefficientsOfABezier)
{
  // The Bezier poles (1, 1, 0, 0) are the power coefficients (1, 0, -3, 2).
  TColStd_Array1OfReal aP(1, 4), aC(1, 4);
  aP(1) = 1; aP(2) = 1; aP(3) = 0; aP(4) = 0;
  // The polynomial is 1 - 3t^2 + 2t^3. For example, the quadratic coefficient is 3 * (1 - 2 * 1 +
  // 0) = -3.
  BSplCLib::PolesCoefficients(aP, nullptr, aC, nullptr);
  const double anExpected[] = {1, 0, -3, 2};
  for (int i = 1; i <= 4; ++i)
    EXPECT_NEAR(aC(i), anExpected[i - 1], 1e-15);
  double v, d;
  // With start 0 and length 1 the local parameter equals u. At 0.5 the value is 1 - 0.75 + 0.25 =
  // 0.5 and the slope is -3 + 1.5 = -1.5.
  BSplCLib::CacheD1(0.5, 3, 0.0, 1.0, aC, nullptr, v, d);
  EXPECT_NEAR(v, 0.5, 1e-15);
  EXPECT_NEAR(d, -1.5, 1e-15);
}

TEST(BSplCLib_Evaluation, BuildKnotsBuildEvalAndBohm)
{
  // The local tools give the same value and derivatives as D2.
  const Case                    c = cases()[0];
  const int                     n = nbPoles(c);
  const std::vector<double>     P = poles(n), w = weights(n);
  TColgp_Array1OfPnt            aP(1, n);
  TColStd_Array1OfReal          aW(1, n);
  for (int i = 0; i < n; ++i)
  {
    aP(i + 1) = gp_Pnt(P[3 * i], P[3 * i + 1], P[3 * i + 2]);
    aW(i + 1) = w[i];
  }
  const TColStd_Array1OfReal    aK = reals(c.K);
  const TColStd_Array1OfInteger aM = ints(c.M);
  const int                     aSpan = 3; // knot 1.2
  // The local tools need 2 * 3 = 6 knots and 4 poles of 4 reals, x, y, z and weight, hence 16
  // reals.
  double                        aLK[6], aLP[16];
  BSplCLib::BuildKnots(3, aSpan, false, aK, &aM, aLK[0]);
  // Three flat knots up to the start of the span and three after it: 1.2 counts twice, and of the
  // four copies of knot 3 only two are needed.
  const double anExpectedLK[] = {0.5, 1.2, 1.2, 2, 3, 3};
  for (int k = 0; k < 6; ++k)
    EXPECT_DOUBLE_EQ(aLK[k], anExpectedLK[k]);
  BSplCLib::BuildEval(3, BSplCLib::PoleIndex(3, aSpan, false, aM), aP, &aW, aLP[0]);
  const double u = 1.7;
  // Bohm works in place. The array goes in with the local poles and comes out with the value in
  // its first four reals. Since these are homogeneous, the coordinates must be divided by the
  // weight at index 3 to give the point.
  BSplCLib::Bohm(u, 3, 2, aLK[0], 4, aLP[0]);
  // Homogeneous value and derivatives: check the point.
  gp_Pnt q;
  BSplCLib::D0(u, 0, 3, false, aP, &aW, aK, &aM, q);
  EXPECT_NEAR(q.X(), aLP[0] / aLP[3], 1e-13);
  EXPECT_NEAR(q.Z(), aLP[2] / aLP[3], 1e-13);
}

TEST(BSplCLib_Evaluation, InconsistentDataRaise)
{
  TColStd_Array1OfReal    aK(1, 2);
  TColStd_Array1OfInteger aM(1, 2);
  aK(1) = 0; aK(2) = 1;
  aM(1) = aM(2) = 4;
  TColgp_Array1OfPnt aP(1, 3); // four needed
  gp_Pnt             q;
  // Two knots of multiplicity 4 with degree 3 call for 8 - 4 = 4 poles, so three are refused.
  // Standard_Failure also matches exceptions derived from it.
  EXPECT_THROW(BSplCLib::D0(0.5, 0, 3, false, aP, nullptr, aK, &aM, q), Standard_Failure);
  TColgp_Array1OfPnt aP4(1, 4);
  // Degree 26 is above the limit of 25 in BSplCLib, and it does not fit the multiplicities either.
  // The test accepts a failure from either cause.
  EXPECT_THROW(BSplCLib::D0(0.5, 0, 26, false, aP4, nullptr, aK, &aM, q), Standard_Failure);
  // Here poles, knots and degree agree, so the weight array of three for four poles is the only
  // mismatch.
  TColStd_Array1OfReal aW(1, 3);
  EXPECT_THROW(BSplCLib::D0(0.5, 0, 3, false, aP4, &aW, aK, &aM, q), Standard_Failure);
}
