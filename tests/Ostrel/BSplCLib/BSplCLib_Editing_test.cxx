// Editing: knot insertion and removal, degree elevation, unperiodizing,
// trimming, point moves and extension.  Shape is checked by the largest
// deviation over a dense sample.
#include <BSplCLib.hxx>

#include <Standard_ConstructionError.hxx>
#include <Standard_DomainError.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace
{
// A curve held in plain vectors; arrays are built on demand.
struct Crv
{
  int                 p   = 3;
  bool                per = false;
  // One pole per basis function: P.size() has to equal NbPoles(), and W, when filled, runs
  // parallel to P.
  std::vector<gp_Pnt> P;
  std::vector<double> W; // empty: not rational
  // Distinct knots in rising order, with M[i] the multiplicity of K[i]. On a periodic curve the
  // first and last entries stand for the same seam knot, so M.front() and M.back() have to be
  // equal.
  std::vector<double> K;
  std::vector<int>    M;

  // The vectors count from 0 and the library arrays from 1, so entry i goes to i + 1. The array is
  // a fresh copy: a caller that needs a pointer to one keeps it in a local first, as Value does
  // with the weights.
  TColgp_Array1OfPnt Poles() const
  {
    TColgp_Array1OfPnt a(1, static_cast<int>(P.size()));
    for (size_t i = 0; i < P.size(); ++i)
      a(static_cast<int>(i) + 1) = P[i];
    return a;
  }
  // Gives unit weights for a polynomial curve, so the result alone does not tell whether the curve
  // is rational. Callers test W.empty() and pass a null pointer in that case, which keeps the
  // polynomial path of the library under test.
  TColStd_Array1OfReal Weights() const { return reals(W.empty() ? std::vector<double>(P.size(), 1.0) : W); }
  TColStd_Array1OfReal Knots() const { return reals(K); }
  TColStd_Array1OfInteger Mults() const
  {
    TColStd_Array1OfInteger a(1, static_cast<int>(M.size()));
    for (size_t i = 0; i < M.size(); ++i)
      a(static_cast<int>(i) + 1) = M[i];
    return a;
  }
  static TColStd_Array1OfReal reals(const std::vector<double>& v)
  {
    TColStd_Array1OfReal a(1, static_cast<int>(v.size()));
    for (size_t i = 0; i < v.size(); ++i)
      a(static_cast<int>(i) + 1) = v[i];
    return a;
  }
  // Evaluates through BSplCLib::D0 with span index 0, which leaves finding the span to the
  // library. The four arrays are rebuilt on each call; that is affordable for samples of a few
  // thousand points.
  gp_Pnt Value(double u) const
  {
    const TColgp_Array1OfPnt      aP = Poles();
    const TColStd_Array1OfReal    aW = Weights();
    const TColStd_Array1OfReal    aK = Knots();
    const TColStd_Array1OfInteger aM = Mults();
    gp_Pnt                        q;
    BSplCLib::D0(u, 0, p, per, aP, W.empty() ? nullptr : &aW, aK, &aM, q);
    return q;
  }
  // Reads the results of an editing routine.
  void Set(const TColgp_Array1OfPnt& theP, const TColStd_Array1OfReal* theW, const TColStd_Array1OfReal& theK,
           const TColStd_Array1OfInteger& theM)
  {
    // Poles, weights, knots and multiplicities are replaced, but p and per stay as they were. A
    // caller that has raised the degree or unperiodized the curve must set them itself, or Value
    // and NbPoles will read the new arrays wrongly. A null theW empties W and so makes the curve
    // polynomial.
    P.assign(theP.begin(), theP.end());
    if (theW != nullptr)
      W.assign(theW->begin(), theW->end());
    else
      W.clear();
    K.assign(theK.begin(), theK.end());
    M.assign(theM.begin(), theM.end());
  }
  // Computed from the degree and multiplicities, not from P, so it also works before the poles
  // exist. Not periodic: the sum of multiplicities less p + 1, so a cubic with {4, 1, 2, 4} has 11
  // - 4 = 7. Periodic: the sum without the last knot, so {1, 1, 2, 1, 1} gives 5.
  int NbPoles() const { return BSplCLib::NbPoles(p, per, Mults()); }
};

// Builds a curve whose poles follow a fixed formula, so a failure repeats exactly. The caller
// chooses the knots and multiplicities, and the number of poles follows from them.
Crv makeCurve(int p, bool per, std::vector<double> K, std::vector<int> M, bool theRational)
{
  Crv c;
  c.p   = p;
  c.per = per;
  c.K   = K;
  c.M   = M;
  // p, per, K and M have to be set before this call, which reads all but K.
  const int n = c.NbPoles();
  for (int i = 0; i < n; ++i)
  {
    // The z term is zero for every third pole and grows for the others, which keeps longer curves
    // out of a plane, so an error in any coordinate can show.
    c.P.push_back(gp_Pnt(std::sin(1.1 * i) + 0.4 * i, std::cos(0.8 * i), 0.2 * i * (i % 3)));
    // The weights lie between 1 and 1.6. Being positive, they keep the denominator of the rational
    // curve away from zero, and being unequal, they make a mix-up of weights visible.
    if (theRational)
      c.W.push_back(1.0 + 0.6 * std::fabs(std::sin(1.7 * i)));
  }
  return c;
}

// Compares the curves at equal parameters, so a changed parametrization counts as a deviation even
// if the two trace the same points. It samples n + 1 values, both ends included; the result is
// therefore a lower bound of the true maximum.
double maxDeviation(const Crv& a, const Crv& b, double u0, double u1, int n = 1500)
{
  double aMax = 0.0;
  for (int k = 0; k <= n; ++k)
  {
    const double u = u0 + (u1 - u0) * k / n;
    aMax           = std::max(aMax, a.Value(u).Distance(b.Value(u)));
  }
  return aMax;
}

// Gives the interval on which the curve is defined. For a curve that is not clamped it is shorter
// than the knot vector: degree 2 with the simple knots 0 to 6 has its first and last range knots
// at indices 3 and 5, hence [2, 4]. The library's indices count from 1, hence the - 1.
void rangeOf(const Crv& c, double& u0, double& u1)
{
  if (c.per)
  {
    u0 = c.K.front();
    u1 = c.K.back();
    return;
  }
  const TColStd_Array1OfInteger aM = c.Mults();
  u0                               = c.K[BSplCLib::FirstUKnotIndex(c.p, aM) - 1];
  u1                               = c.K[BSplCLib::LastUKnotIndex(c.p, aM) - 1];
}

// Inserts knots with the point form and returns the new curve.
Crv insert(const Crv& c, std::vector<double> theAdd, std::vector<int> theMults, double theEps, bool theAdd2)
{
  // theAdd and theMults run in parallel. With theAdd2 true a multiplicity is added to the one a
  // knot already has; with false it is the multiplicity to reach.
  const TColStd_Array1OfReal    aAK = Crv::reals(theAdd);
  TColStd_Array1OfInteger       aAM(1, static_cast<int>(theMults.size()));
  for (size_t i = 0; i < theMults.size(); ++i)
    aAM(static_cast<int>(i) + 1) = theMults[i];
  int aNbP = 0, aNbK = 0;
  // This call supplies the sizes of the output arrays, so it has to get the same knots, tolerance
  // and add flag as InsertKnots below.
  EXPECT_TRUE(BSplCLib::PrepareInsertKnots(c.p, c.per, c.Knots(), c.Mults(), aAK, &aAM, aNbP, aNbK, theEps, theAdd2));
  TColgp_Array1OfPnt      aP(1, aNbP);
  TColStd_Array1OfReal    aW(1, aNbP), aK(1, aNbK);
  TColStd_Array1OfInteger aM(1, aNbK);
  const TColStd_Array1OfReal aOldW = c.Weights();
  BSplCLib::InsertKnots(c.p, c.per, c.Poles(), c.W.empty() ? nullptr : &aOldW, c.Knots(), c.Mults(), aAK, &aAM, aP,
                        c.W.empty() ? nullptr : &aW, aK, aM, theEps, theAdd2);
  // Starting from a copy of c carries over the degree and periodicity, which insertion does not
  // change.
  Crv r = c;
  r.Set(aP, c.W.empty() ? nullptr : &aW, aK, aM);
  EXPECT_EQ(r.NbPoles(), aNbP);
  return r;
}
} // namespace

TEST(BSplCLib_Editing, InsertKnotsKeepsTheShape)
{
  struct Row
  {
    std::string         name;
    Crv                 c;
    std::vector<double> add;
    std::vector<int>    mults;
  };
  // The rows also cover unsorted knots and knots given outside the period: with period 3, -0.5 is
  // the same knot as 2.5, and 7 the same as 1. The last row has two poles at degree 3, so a span
  // that needs four basis functions uses each pole more than once.
  std::vector<Row> aRows = {
    {"clamped rational cubic", makeCurve(3, false, {0, 1, 2.5, 4}, {4, 1, 2, 4}, true), {0.5, 1, 3, 3.5}, {1, 2, 3, 1}},
    {"unclamped quadratic", makeCurve(2, false, {0, 1, 2, 3, 4, 5, 6}, {1, 1, 1, 1, 1, 1, 1}, false), {2.5, 3, 4}, {2, 1, 1}},
    {"periodic cubic", makeCurve(3, true, {0, 1, 2.5, 3, 4}, {1, 1, 2, 1, 1}, true), {0.5, 3.7, 0}, {1, 2, 2}},
    {"periodic, new knots across the period", makeCurve(2, true, {0, 1, 2, 3}, {2, 1, 1, 2}, false), {2.5, -0.5, 7}, {1, 1, 1}},
    {"periodic cubic, two poles", makeCurve(3, true, {0, 1, 2}, {1, 1, 1}, true), {0.5, 0, 1.5}, {1, 1, 2}},
  };
  for (const Row& r : aRows)
  {
    SCOPED_TRACE(r.name);
    const Crv aNew = insert(r.c, r.add, r.mults, 0.0, true);
    double    u0, u1;
    rangeOf(r.c, u0, u1);
    EXPECT_LE(maxDeviation(r.c, aNew, u0, u1), 1e-12);
    // Periodic: outside the period too.
    if (r.c.per)
    {
      // The new knots must repeat in the neighbouring periods as well; a mistake at the seam could
      // stay hidden within the base period.
      EXPECT_LE(maxDeviation(r.c, aNew, u0 - 2.3, u0 - 0.1, 300), 1e-12);
    }
  }
}

// Many knots at once into a long curve: in every span, several in one span,
// at the ends of the range of a curve that is not clamped, and raising
// knots to a break (multiplicity Degree + 1).
TEST(BSplCLib_Editing, InsertingManyKnotsAtOnceKeepsTheShape)
{
  std::vector<double> aK;
  // The uneven spacing keeps the knots rising: where i % 4 falls from 3 back to 0 the step is
  // still 0.47, for example from 1.53 to 2.0.
  for (int i = 0; i <= 60; ++i)
    aK.push_back(0.5 * i + 0.01 * (i % 4));
  for (const bool aRational : {false, true})
  {
    SCOPED_TRACE(aRational ? "rational" : "polynomial");
    // With 61 simple knots and degree 3 the curve has 57 poles, and its range runs from aK[3] to
    // aK[57], well inside the knot vector.
    const Crv c = makeCurve(3, false, aK, std::vector<int>(aK.size(), 1), aRational);
    double    u0, u1;
    rangeOf(c, u0, u1);
    // The first four are existing knots, so their multiplicity 1 grows to 4, 3, 4 and 2; the value
    // 4 is Degree + 1, a break, once at the start of the range and once inside it. The last three
    // fall into one span.
    std::vector<double> anAdd{u0, u1, aK[10], aK[11], aK[20] + 0.1, aK[20] + 0.2, aK[20] + 0.3};
    std::vector<int>    aMults{3, 2, 3, 1, 1, 2, 1};
    for (size_t i = 3; i + 4 < aK.size(); i += 2)
    {
      // Midpoints of the spans with odd i, up to i = 55, so that they stay within the range and do
      // not meet the three knots put into span 20. The multiplicities go through 1, 3, 2 as i
      // takes the values 3, 5, 7.
      anAdd.push_back(0.5 * (aK[i] + aK[i + 1]));
      aMults.push_back(1 + static_cast<int>(i % 3));
    }
    const Crv aNew = insert(c, anAdd, aMults, 0.0, true);
    EXPECT_LE(maxDeviation(c, aNew, u0, u1, 3000), 1e-12);
    // Each knot of the range gained what was added to it (the ends and
    // the existing knots within their caps).
    ASSERT_EQ(aNew.K.size(), aK.size() + anAdd.size() - 4);
    for (size_t j = 0; j < anAdd.size(); ++j)
    {
      // The knots are sorted, so a binary search finds the position. Exact equality is expected
      // afterwards because a new knot is stored as given, not recomputed.
      const size_t i = std::lower_bound(aNew.K.begin(), aNew.K.end(), anAdd[j]) - aNew.K.begin();
      ASSERT_LT(i, aNew.K.size());
      ASSERT_EQ(aNew.K[i], anAdd[j]) << j;
      const bool anOld = std::find(aK.begin(), aK.end(), anAdd[j]) != aK.end();
      EXPECT_EQ(aNew.M[i], (anOld ? 1 : 0) + aMults[j]) << j;
    }
  }
}

// Pins down how a given multiplicity combines with an existing one in the two modes, the cap at
// the end knots, and which requests are refused.
TEST(BSplCLib_Editing, InsertKnotsMultiplicityRules)
{
  const Crv c = makeCurve(3, false, {0, 1, 2, 3}, {4, 1, 2, 4}, false);
  struct Row
  {
    double add;
    int    mult;
    bool   addMode;
    int    expectedMult; // of the knot at 'add' (index 2 or 3 here)
    int    index;
  };
  // Knot 1 has multiplicity 1 and knot 2 has 2. Adding 2 to knot 1 gives 3, while asking it to
  // reach 2 gives 2. Asking knot 2 to reach 1 leaves it at 2, since insertion does not lower a
  // multiplicity. In the last row 1 + 1e-10 is within the tolerance 1e-9 of knot 1 and counts as
  // that knot.
  for (const Row& r : std::vector<Row>{{1, 2, true, 3, 2},
                                       {1, 2, false, 2, 2},
                                       {2, 1, false, 2, 3},
                                       {2, 1, true, 3, 3},
                                       {1 + 1e-10, 1, true, 2, 2}})
  {
    const Crv n = insert(c, {r.add}, {r.mult}, 1e-9, r.addMode);
    EXPECT_EQ(n.K.size(), 4u);
    EXPECT_EQ(n.M[r.index - 1], r.expectedMult) << r.add << " " << r.addMode;
    // The old knot value stays, even when the inserted one differs from it within the tolerance.
    EXPECT_EQ(n.K[r.index - 1], c.K[r.index - 1]);
    EXPECT_LE(maxDeviation(c, n, 0, 3, 300), 1e-12);
  }
  // End knots stay at Degree + 1: inserting a whole knot vector, ends
  // included, into a Bezier gives exactly that vector.
  const Crv aBezier = makeCurve(3, false, {0, 1}, {4, 4}, false);
  const Crv aFull   = insert(aBezier, {0, 0.25, 0.5, 1}, {4, 2, 3, 4}, 0.0, true);
  EXPECT_EQ(aFull.K, (std::vector<double>{0, 0.25, 0.5, 1}));
  EXPECT_EQ(aFull.M, (std::vector<int>{4, 2, 3, 4}));
  EXPECT_LE(maxDeviation(aBezier, aFull, 0, 1, 300), 1e-12);

  // Refusals: outside the range, beyond Degree + 1, negative.
  int                        aNbP, aNbK;
  const TColStd_Array1OfReal aOut = Crv::reals({3.5});
  EXPECT_FALSE(BSplCLib::PrepareInsertKnots(3, false, c.Knots(), c.Mults(), aOut, nullptr, aNbP, aNbK, 0.0));
  TColStd_Array1OfInteger aBig(1, 1);
  // Knot 2 already has multiplicity 2, so adding 3 would give 5, above Degree + 1 = 4.
  aBig(1) = 3;
  const TColStd_Array1OfReal aTwo = Crv::reals({2});
  EXPECT_FALSE(BSplCLib::PrepareInsertKnots(3, false, c.Knots(), c.Mults(), aTwo, &aBig, aNbP, aNbK, 0.0, true));
  aBig(1) = -1;
  EXPECT_FALSE(BSplCLib::PrepareInsertKnots(3, false, c.Knots(), c.Mults(), aTwo, &aBig, aNbP, aNbK, 0.0, false));
  TColgp_Array1OfPnt      aP(1, 10);
  TColStd_Array1OfReal    aK(1, 10);
  TColStd_Array1OfInteger aM(1, 10);
  // A request that PrepareInsertKnots answers with false makes InsertKnots throw. The output sizes
  // here are arbitrary, as no result is expected.
  EXPECT_THROW(BSplCLib::InsertKnots(3, false, c.Poles(), nullptr, c.Knots(), c.Mults(), aOut, nullptr, aP, nullptr,
                                     aK, aM, 0.0),
               Standard_ConstructionError);
}

TEST(BSplCLib_Editing, RaisingToEachOthersKnotsGivesOneKnotVector)
{
  // Two cubics on [0, 2] with different knots: inserting the other's knots
  // and multiplicities with Add false leaves both with the same vector.
  const Crv a = makeCurve(3, false, {0, 0.5, 1.2, 2}, {4, 1, 2, 4}, false);
  const Crv b = makeCurve(3, false, {0, 0.5, 1.5, 2}, {4, 2, 1, 4}, true);
  const Crv a2 = insert(a, b.K, b.M, 1e-12, false);
  const Crv b2 = insert(b, a.K, a.M, 1e-12, false);
  EXPECT_EQ(a2.K, b2.K);
  EXPECT_EQ(a2.M, b2.M);
  // Each multiplicity is the larger of the two curves': 0.5 has 1 and 2, giving 2, while 1.2 and
  // 1.5 each occur in one curve and keep 2 and 1. The ends stay at 4.
  EXPECT_EQ(a2.M, (std::vector<int>{4, 2, 2, 1, 4}));
  EXPECT_LE(maxDeviation(a, a2, 0, 2, 400), 1e-12);
  EXPECT_LE(maxDeviation(b, b2, 0, 2, 400), 1e-12);

  // RaiseMultiplicity and InsertKnot give the new poles only.
  TColgp_Array1OfPnt aRaised(1, static_cast<int>(a.P.size()) + 1);
  // Knot 2, at 0.5, goes from multiplicity 1 to 2, hence one more pole. The knot vector is not
  // returned, so the matching multiplicity is set by hand in r.
  BSplCLib::RaiseMultiplicity(2, 2, 3, false, a.Poles(), nullptr, a.Knots(), a.Mults(), aRaised, nullptr);
  Crv r = a;
  r.P.assign(aRaised.begin(), aRaised.end());
  r.M[1] = 2;
  EXPECT_LE(maxDeviation(a, r, 0, 2, 400), 1e-12);
  TColgp_Array1OfPnt aOne(1, static_cast<int>(a.P.size()) + 1);
  // Here the 1 is an addition: knot 1.2 has multiplicity 2 and ends at 3, which is what o.M[2]
  // records.
  BSplCLib::InsertKnot(0, 1.2, 1, 3, false, a.Poles(), nullptr, a.Knots(), a.Mults(), aOne, nullptr);
  Crv o = a;
  o.P.assign(aOne.begin(), aOne.end());
  o.M[2] = 3;
  EXPECT_LE(maxDeviation(a, o, 0, 2, 400), 1e-12);
}

TEST(BSplCLib_Editing, InsertKnotsIntoTheCallersOwnKnotArrays)
{
  // Raising a multiplicity keeps the knot count: the function's own knot and
  // multiplicity arrays may receive the result.
  const Crv               c  = makeCurve(2, false, {0, 1, 2}, {3, 1, 3}, false);
  TColStd_Array1OfReal    aK = c.Knots();
  TColStd_Array1OfInteger aM = c.Mults();
  // The poles are flattened to two reals each, x and y: four poles take 8 entries, and the one
  // added by the insertion brings them to 10.
  TColStd_Array1OfReal    aP(1, 8), aNewP(1, 10);
  for (int i = 0; i < 4; ++i)
  {
    aP(2 * i + 1) = c.P[i].X();
    aP(2 * i + 2) = c.P[i].Y();
  }
  const TColStd_Array1OfReal aAdd = Crv::reals({1});
  TColStd_Array1OfInteger    aAddM(1, 1);
  aAddM(1) = 1;
  // aK and aM are input and output at once. This fits because knot 1 already exists and the number
  // of knots stays at 3; a new knot would need longer arrays.
  BSplCLib::InsertKnots(2, false, 2, aP, aK, aM, aAdd, &aAddM, aNewP, aK, aM, 0.0, true);
  EXPECT_EQ(aM(2), 2);
  EXPECT_EQ(aK(2), 1.0);
  // The value at 1 is now the third pole (multiplicity = degree).
  double v;
  TColStd_Array1OfReal aX(1, 5);
  for (int i = 1; i <= 5; ++i)
    aX(i) = aNewP(2 * i - 1);
  BSplCLib::D0(1.0, 0, 2, false, aX, nullptr, aK, &aM, v);
  EXPECT_NEAR(v, aX(3), 1e-15);
  EXPECT_NEAR(v, c.Value(1.0).X(), 1e-14);
}

// Removal is checked in three ways: it must undo an insertion, refuse a knot that shapes the curve
// unless the tolerance allows the change, and accept no tolerance smaller than the deviation it
// causes.
TEST(BSplCLib_Editing, RemoveKnotUndoesInsertionAndRefusesKinks)
{
  for (const bool aPeriodic : {false, true})
  {
    SCOPED_TRACE(aPeriodic ? "periodic" : "clamped");
    const Crv c = aPeriodic ? makeCurve(3, true, {0, 1, 2, 3, 4}, {1, 1, 1, 1, 1}, true)
                            : makeCurve(3, false, {0, 1, 2, 3}, {4, 1, 1, 4}, true);
    // Insert 1.5 twice, then remove it completely: the original poles.
    const Crv aIns = insert(c, {1.5}, {2}, 0.0, true);
    const int aNb  = static_cast<int>(c.P.size());
    TColgp_Array1OfPnt      aP(1, aNb);
    TColStd_Array1OfReal    aW(1, aNb), aK(1, static_cast<int>(c.K.size()));
    TColStd_Array1OfInteger aM(1, static_cast<int>(c.K.size()));
    const TColStd_Array1OfReal aInsW = aIns.Weights();
    // In both curves 1.5 falls between knots 1 and 2 and so becomes knot 3. Its target
    // multiplicity 0 drops the knot and the two poles it brought, which gives back the sizes of c.
    // The tolerance 1e-9 leaves room for rounding.
    ASSERT_TRUE(BSplCLib::RemoveKnot(3, 0, 3, aPeriodic, aIns.Poles(), &aInsW, aIns.Knots(), aIns.Mults(), aP, &aW,
                                     aK, aM, 1e-9));
    for (int i = 1; i <= aNb; ++i)
    {
      EXPECT_NEAR(aP(i).Distance(c.P[i - 1]), 0.0, 1e-12) << i;
      EXPECT_NEAR(aW(i), c.W[i - 1], 1e-12) << i;
    }
    // A real knot of the original cannot go within a small tolerance; the
    // outputs are left alone.
    TColgp_Array1OfPnt      aP2(1, aNb - 1);
    TColStd_Array1OfReal    aW2(1, aNb - 1), aK2(1, static_cast<int>(c.K.size()) - 1);
    TColStd_Array1OfInteger aM2(1, static_cast<int>(c.K.size()) - 1);
    // A marker value: it is still there after the refused call only if the poles were not written.
    aP2.Init(gp_Pnt(7, 7, 7));
    const TColStd_Array1OfReal aCW = c.Weights();
    EXPECT_FALSE(
      BSplCLib::RemoveKnot(2, 0, 3, aPeriodic, c.Poles(), &aCW, c.Knots(), c.Mults(), aP2, &aW2, aK2, aM2, 1e-6));
    EXPECT_EQ(aP2(1).X(), 7.0);
    // With a generous tolerance it goes, and the function moves by no more.
    ASSERT_TRUE(
      BSplCLib::RemoveKnot(2, 0, 3, aPeriodic, c.Poles(), &aCW, c.Knots(), c.Mults(), aP2, &aW2, aK2, aM2, 10.0));
    Crv aRem = c;
    aRem.Set(aP2, &aW2, aK2, aM2);
    double u0, u1;
    rangeOf(c, u0, u1);
    const double aDev = maxDeviation(c, aRem, u0, u1, 600);
    // Shows that the refusal above was justified: the knot cannot go without moving the curve by
    // more than 1e-6.
    EXPECT_GT(aDev, 1e-6);
    EXPECT_LE(aDev, 10.0);

    // The smallest accepted tolerance bounds the deviation it causes.
    double aLo = 0.0, aHi = 10.0;
    // Bisection for the smallest accepted tolerance. aHi is at every step a tolerance that was
    // accepted, beginning with 10.0 from the call above; 60 halvings narrow the interval until
    // rounding limits it.
    for (int anIt = 0; anIt < 60; ++anIt)
    {
      const double aMid = 0.5 * (aLo + aHi);
      if (BSplCLib::RemoveKnot(2, 0, 3, aPeriodic, c.Poles(), &aCW, c.Knots(), c.Mults(), aP2, &aW2, aK2, aM2, aMid))
        aHi = aMid;
      else
        aLo = aMid;
    }
    ASSERT_TRUE(
      BSplCLib::RemoveKnot(2, 0, 3, aPeriodic, c.Poles(), &aCW, c.Knots(), c.Mults(), aP2, &aW2, aK2, aM2, aHi));
    aRem.Set(aP2, &aW2, aK2, aM2);
    EXPECT_LE(maxDeviation(c, aRem, u0, u1, 2000), aHi);
  }
  // Non-rational: the test is also reasonably tight.
  {
    const Crv               c = makeCurve(3, false, {0, 1, 2, 3}, {4, 1, 1, 4}, false);
    TColgp_Array1OfPnt      aP(1, 5);
    TColStd_Array1OfReal    aK(1, 3);
    TColStd_Array1OfInteger aM(1, 3);
    double                  aLo = 0.0, aHi = 10.0;
    for (int anIt = 0; anIt < 60; ++anIt)
    {
      const double aMid = 0.5 * (aLo + aHi);
      if (BSplCLib::RemoveKnot(2, 0, 3, false, c.Poles(), nullptr, c.Knots(), c.Mults(), aP, nullptr, aK, aM, aMid))
        aHi = aMid;
      else
        aLo = aMid;
    }
    ASSERT_TRUE(BSplCLib::RemoveKnot(2, 0, 3, false, c.Poles(), nullptr, c.Knots(), c.Mults(), aP, nullptr, aK, aM, aHi));
    Crv aRem = c;
    aRem.Set(aP, nullptr, aK, aM);
    const double aDev = maxDeviation(c, aRem, 0, 3, 3000);
    EXPECT_LE(aDev, aHi);
    // The bound must not be far too cautious either: the accepted tolerance may be at most 20
    // times the deviation that really occurs.
    EXPECT_GE(aDev, 0.05 * aHi);
  }
  // Ends of a non-periodic function cannot be removed; a multiplicity not
  // above the target leaves the function alone.
  const Crv               c = makeCurve(3, false, {0, 1, 2}, {4, 1, 4}, false);
  TColgp_Array1OfPnt      aP(1, 5);
  TColStd_Array1OfReal    aK(1, 3);
  TColStd_Array1OfInteger aM(1, 3);
  // Even a tolerance of 1e9 does not help: the refusal comes from the knot's place, not from the
  // size of the change.
  EXPECT_FALSE(BSplCLib::RemoveKnot(1, 3, 3, false, c.Poles(), nullptr, c.Knots(), c.Mults(), aP, nullptr, aK, aM,
                                    1e9));
  // Knot 2 already has multiplicity 1, so nothing needs removing and tolerance 0 is enough. The
  // call still succeeds and fills the outputs with the unchanged function.
  EXPECT_TRUE(BSplCLib::RemoveKnot(2, 1, 3, false, c.Poles(), nullptr, c.Knots(), c.Mults(), aP, nullptr, aK, aM,
                                   0.0));
  EXPECT_EQ(aP(3).Distance(c.P[2]), 0.0);
}

TEST(BSplCLib_Editing, RemoveKnotAtThePeriodicSeam)
{
  // Seam raised to 3 then lowered back to 1 (first and last knot are one);
  // it cannot be removed altogether.
  const Crv c    = makeCurve(3, true, {0, 1, 2, 3, 4}, {1, 1, 1, 1, 1}, false);
  const Crv aIns = insert(c, {0}, {2}, 0.0, true);
  EXPECT_EQ(aIns.M.front(), 3);
  EXPECT_EQ(aIns.M.back(), 3);
  EXPECT_LE(maxDeviation(c, aIns, 0, 4, 400), 1e-12);
  TColgp_Array1OfPnt      aP(1, 4);
  TColStd_Array1OfReal    aK(1, 5);
  TColStd_Array1OfInteger aM(1, 5);
  // The seam is addressed by its last index, 5, yet the multiplicity has to fall at both ends, as
  // they are one knot. The six poles after the insertion go back to four.
  ASSERT_TRUE(BSplCLib::RemoveKnot(5, 1, 3, true, aIns.Poles(), nullptr, aIns.Knots(), aIns.Mults(), aP, nullptr, aK,
                                   aM, 1e-9));
  for (int i = 1; i <= 4; ++i)
    EXPECT_NEAR(aP(i).Distance(c.P[i - 1]), 0.0, 1e-12) << i;
  EXPECT_EQ(aM(1), 1);
  EXPECT_EQ(aM(5), 1);
  TColgp_Array1OfPnt      aP3(1, 3);
  TColStd_Array1OfReal    aK3(1, 4);
  TColStd_Array1OfInteger aM3(1, 4);
  // Target 0 would take away the knot that marks the period, so it is refused whatever the
  // tolerance.
  EXPECT_FALSE(
    BSplCLib::RemoveKnot(1, 0, 3, true, c.Poles(), nullptr, c.Knots(), c.Mults(), aP3, nullptr, aK3, aM3, 1e9));
}

TEST(BSplCLib_Editing, IncreaseDegreeKeepsTheShape)
{
  struct Row
  {
    std::string name;
    Crv         c;
    int         newDegree;
  };
  std::vector<Row> aRows = {
    {"clamped rational quadratic", makeCurve(2, false, {0, 1, 1.5, 3}, {3, 1, 2, 3}, true), 5},
    {"clamped cubic to 4", makeCurve(3, false, {0, 0.4, 1}, {4, 3, 4}, false), 4},
    {"unclamped quadratic", makeCurve(2, false, {0, 1, 2, 3, 4, 5, 6}, {1, 1, 1, 1, 1, 1, 1}, false), 3},
    {"periodic cubic", makeCurve(3, true, {0, 1, 2.5, 3, 4}, {2, 1, 1, 1, 2}, true), 5},
    {"periodic quadratic, three poles", makeCurve(2, true, {0, 1, 2, 3}, {1, 1, 1, 1}, false), 4},
  };
  for (const Row& r : aRows)
  {
    SCOPED_TRACE(r.name);
    const TColStd_Array1OfInteger aM0 = r.c.Mults();
    const int aNbK = BSplCLib::IncreaseDegreeCountKnots(r.c.p, r.newDegree, r.c.per, aM0);
    const int aF   = r.c.per ? 1 : BSplCLib::FirstUKnotIndex(r.c.p, aM0);
    const int aL   = r.c.per ? static_cast<int>(r.c.K.size()) : BSplCLib::LastUKnotIndex(r.c.p, aM0);
    // Each span of the range gains one pole per degree raised. The unclamped quadratic has 4 poles
    // and its range runs from knot 3 to knot 5, so raising it to degree 3 gives 4 + 1 * 2 = 6.
    const int aNbP = r.c.NbPoles() + (r.newDegree - r.c.p) * (aL - aF);
    TColgp_Array1OfPnt         aP(1, aNbP);
    TColStd_Array1OfReal       aW(1, aNbP), aK(1, aNbK);
    TColStd_Array1OfInteger    aM(1, aNbK);
    const TColStd_Array1OfReal aOldW = r.c.Weights();
    const bool                 aRat  = !r.c.W.empty();
    BSplCLib::IncreaseDegree(r.c.p, r.newDegree, r.c.per, r.c.Poles(), aRat ? &aOldW : nullptr, r.c.Knots(), aM0, aP,
                             aRat ? &aW : nullptr, aK, aM);
    Crv aNew = r.c;
    // Has to be set along with the new arrays, since Set leaves the degree alone.
    aNew.p   = r.newDegree;
    aNew.Set(aP, aRat ? &aW : nullptr, aK, aM);
    EXPECT_EQ(aNew.NbPoles(), aNbP);
    double u0, u1;
    rangeOf(r.c, u0, u1);
    EXPECT_LE(maxDeviation(r.c, aNew, u0, u1), 1e-12);
    // Continuity at the interior knots is kept: multiplicities grow by the
    // degree difference.
    for (int i = 2; i < aNbK; ++i)
      EXPECT_EQ(aM(i), r.c.M[aF + i - 2] + r.newDegree - r.c.p);
  }
}

TEST(BSplCLib_Editing, SegmentRaisedToDegreeNine)
{
  // A degree-1 segment raised to 9: ten poles equally spaced on the chord,
  // knots (0, 1), multiplicities (10, 10).
  TColgp_Array1OfPnt2d    aP(1, 2);
  TColStd_Array1OfReal    aK(1, 2);
  TColStd_Array1OfInteger aM(1, 2);
  aP(1) = gp_Pnt2d(1, 2);
  aP(2) = gp_Pnt2d(10, -7);
  aK(1) = 0;
  aK(2) = 1;
  aM(1) = aM(2) = 2;
  ASSERT_EQ(BSplCLib::IncreaseDegreeCountKnots(1, 9, false, aM), 2);
  TColgp_Array1OfPnt2d    aNewP(1, 10);
  TColStd_Array1OfReal    aNewK(1, 2);
  TColStd_Array1OfInteger aNewM(1, 2);
  BSplCLib::IncreaseDegree(1, 9, false, aP, nullptr, aK, aM, aNewP, nullptr, aNewK, aNewM);
  EXPECT_EQ(aNewM(1), 10);
  EXPECT_EQ(aNewM(2), 10);
  for (int i = 1; i <= 10; ++i)
  {
    // The chord is (9, -9), so neighbouring poles differ by (1, -1); pole 4, for example, is (4,
    // -1).
    const gp_XY anExpected = aP(1).XY() + (aP(2).XY() - aP(1).XY()) * ((i - 1) / 9.0);
    EXPECT_NEAR((aNewP(i).XY() - anExpected).Modulus(), 0.0, 1e-13) << i;
  }
  // The real form with one dimension, as the laws use it.
  TColStd_Array1OfReal aY(1, 2), aNewY(1, 4);
  aY(1) = 0.5;
  aY(2) = 3.5;
  // Four values at equal steps from 0.5 to 3.5 are expected: 0.5, 1.5, 2.5, 3.5.
  BSplCLib::IncreaseDegree(1, 3, false, 1, aY, aK, aM, aNewY, aNewK, aNewM);
  for (int i = 1; i <= 4; ++i)
    EXPECT_NEAR(aNewY(i), 0.5 + (i - 1), 1e-14);
}

TEST(BSplCLib_Editing, BezierDegreeElevation)
{
  // Rational quarter circle raised from 2 to 4 stays on the circle.
  TColgp_Array1OfPnt2d aP(1, 3), aNewP(1, 5);
  TColStd_Array1OfReal aW(1, 3), aNewW(1, 5);
  aP(1) = gp_Pnt2d(1, 0);
  aP(2) = gp_Pnt2d(1, 1);
  aP(3) = gp_Pnt2d(0, 1);
  aW(1) = 1;
  aW(2) = std::sqrt(0.5);
  aW(3) = 1;
  // The Bezier form takes no knots, and the old degree follows from the array: three poles mean
  // degree 2, and degree 4 needs five poles in the output.
  BSplCLib::IncreaseDegree(4, aP, &aW, aNewP, &aNewW);
  for (double u : {0.0, 0.2, 0.5, 0.9, 1.0})
  {
    gp_Pnt2d a, b;
    BSplCLib::D0(u, aP, &aW, a);
    BSplCLib::D0(u, aNewP, &aNewW, b);
    EXPECT_NEAR(a.Distance(b), 0.0, 1e-14) << u;
  }
  // Same degree: a copy.
  TColgp_Array1OfPnt2d aSame(1, 3);
  BSplCLib::IncreaseDegree(2, aP, nullptr, aSame, nullptr);
  EXPECT_EQ(aSame(2).Distance(aP(2)), 0.0);
}

TEST(BSplCLib_Editing, UnperiodizeAndTrimming)
{
  const Crv c = makeCurve(3, true, {0, 1, 2.5, 3, 4}, {2, 1, 1, 1, 2}, true);
  int       aNbK, aNbP;
  BSplCLib::PrepareUnperiodize(3, c.Mults(), aNbK, aNbP);
  EXPECT_EQ(aNbK, 5);
  // The three interior knots keep multiplicity 1 and both ends become 4, so the poles number 11 -
  // 4 = 7, two more than the periodic curve has.
  EXPECT_EQ(aNbP, 3 + 4);
  TColgp_Array1OfPnt         aP(1, aNbP);
  TColStd_Array1OfReal       aW(1, aNbP), aK(1, aNbK);
  TColStd_Array1OfInteger    aM(1, aNbK);
  const TColStd_Array1OfReal aCW = c.Weights();
  BSplCLib::Unperiodize(3, c.Mults(), c.Knots(), c.Poles(), &aCW, aM, aK, aP, &aW);
  Crv u = c;
  u.per = false;
  u.Set(aP, &aW, aK, aM);
  EXPECT_EQ(aM(1), 4);
  EXPECT_EQ(aM(5), 4);
  EXPECT_LE(maxDeviation(c, u, 0, 4), 1e-12);
  // With multiplicity Degree + 1 at the start, the first pole lies on the curve.
  EXPECT_NEAR(aP(1).Distance(c.Value(0)), 0.0, 1e-13);

  // Trimming a clamped curve, and a periodic one across its seam.
  struct Row
  {
    std::string name;
    Crv         c;
    double      u1, u2;
  };
  for (const Row& r : std::vector<Row>{{"clamped", makeCurve(3, false, {0, 1, 2, 3}, {4, 1, 2, 4}, true), 0.3, 2.0},
                                       {"periodic across the seam", c, 3.2, 4.7},
                                       {"periodic, a whole period", c, -0.5, 3.5}})
  {
    SCOPED_TRACE(r.name);
    int aNbK2, aNbP2;
    BSplCLib::PrepareTrimming(3, r.c.per, r.c.Knots(), r.c.Mults(), r.u1, r.u2, aNbK2, aNbP2);
    TColgp_Array1OfPnt         aTP(1, aNbP2);
    TColStd_Array1OfReal       aTW(1, aNbP2), aTK(1, aNbK2);
    TColStd_Array1OfInteger    aTM(1, aNbK2);
    const TColStd_Array1OfReal aRW = r.c.Weights();
    BSplCLib::Trimming(3, r.c.per, r.c.Knots(), r.c.Mults(), r.c.Poles(), &aRW, r.u1, r.u2, aTK, aTM, aTP, &aTW);
    EXPECT_EQ(aTM(1), 4);
    EXPECT_EQ(aTM(aNbK2), 4);
    // Only the length is compared, because the trimmed knots of a periodic curve need not start at
    // u1 itself; they may be shifted by a period.
    EXPECT_NEAR(aTK(aNbK2) - aTK(1), r.u2 - r.u1, 1e-12);
    Crv t = r.c;
    t.per = false;
    t.Set(aTP, &aTW, aTK, aTM);
    double aMax = 0.0;
    for (int k = 0; k <= 500; ++k)
    {
      // The parameter is measured from the start of the trimmed curve and carried over to u1, so
      // the comparison holds wherever the trimmed knots begin.
      const double v = aTK(1) + (aTK(aNbK2) - aTK(1)) * k / 500;
      aMax           = std::max(aMax, t.Value(v).Distance(r.c.Value(r.u1 + (v - aTK(1)))));
    }
    EXPECT_LE(aMax, 1e-12);
  }
  // An interval that ends before it starts is refused, and so is, in the next line, one of length
  // 4.5 on a curve of period 4.
  EXPECT_THROW(BSplCLib::PrepareTrimming(3, false, c.Knots(), c.Mults(), 2.0, 1.0, aNbK, aNbP), Standard_DomainError);
  EXPECT_THROW(BSplCLib::PrepareTrimming(3, true, c.Knots(), c.Mults(), 0.0, 4.5, aNbK, aNbP), Standard_DomainError);
}

TEST(BSplCLib_Editing, MovePointAndMovePointAndTangent)
{
  const Crv                  c     = makeCurve(3, false, {0, 1, 2, 3, 4}, {4, 1, 1, 1, 4}, true);
  const int                  aNb   = static_cast<int>(c.P.size());
  const TColStd_Array1OfReal aW    = c.Weights();
  TColStd_Array1OfReal       aFlat(1, aNb + 4);
  BSplCLib::KnotSequence(c.Knots(), c.Mults(), aFlat);
  const gp_Vec       aDispl(0.5, -1.0, 2.0);
  TColgp_Array1OfPnt aNewP(1, aNb);
  int                aFirst, aLast;
  // 1.7 lies in the second span, where poles 2 to 5 have an influence. Poles 3 to 6 are allowed to
  // move, so 3 to 5 are left, and they share the displacement so that the point moves by exactly
  // aDispl.
  BSplCLib::MovePoint(1.7, aDispl, 3, 6, 3, true, c.Poles(), &aW, aFlat, aFirst, aLast, aNewP);
  EXPECT_EQ(aFirst, 3);
  EXPECT_EQ(aLast, 5);
  Crv m = c;
  m.P.assign(aNewP.begin(), aNewP.end());
  EXPECT_NEAR((m.Value(1.7).XYZ() - c.Value(1.7).XYZ() - aDispl.XYZ()).Modulus(), 0.0, 1e-13);
  for (int i = 1; i <= aNb; ++i)
  {
    if (i < 3 || i > 5)
    {
      EXPECT_EQ(aNewP(i).Distance(c.P[i - 1]), 0.0) << i;
    }
  }
  // No movable pole where the basis vanishes.
  BSplCLib::MovePoint(0.2, aDispl, 6, 7, 3, true, c.Poles(), &aW, aFlat, aFirst, aLast, aNewP);
  // At 0.2 poles 1 to 4 have an influence, but 6 and 7 were the ones allowed; the index pair 0, 0
  // reports that there is none to move.
  EXPECT_EQ(aFirst, 0);
  EXPECT_EQ(aLast, 0);

  // Value and tangent change by the deltas; the start keeps its point and
  // tangent (condition 1), the end its point (condition 0).
  const gp_Vec aDV(0.1, 0.2, -0.3), aDD(1.0, 0.0, 0.5);
  // Starts at a value that is neither of the results expected below, so a status left unwritten
  // would be noticed.
  int          aStatus = -1;
  for (double u : {0.7, 2.0, 3.3})
  {
    BSplCLib::MovePointAndTangent(u, aDV, aDD, 1e-9, 3, true, 1, 0, c.Poles(), &aW, aFlat, aNewP, aStatus);
    ASSERT_EQ(aStatus, 0) << u;
    const TColgp_Array1OfPnt      aOld = c.Poles();
    const TColStd_Array1OfReal    aK   = c.Knots();
    const TColStd_Array1OfInteger aM   = c.Mults();
    gp_Pnt                        p0, p1;
    gp_Vec                        d0, d1;
    BSplCLib::D1(u, 0, 3, false, aOld, &aW, aK, &aM, p0, d0);
    BSplCLib::D1(u, 0, 3, false, aNewP, &aW, aK, &aM, p1, d1);
    EXPECT_NEAR((p1.XYZ() - p0.XYZ() - aDV.XYZ()).Modulus(), 0.0, 1e-12) << u;
    EXPECT_NEAR((d1.XYZ() - d0.XYZ() - aDD.XYZ()).Modulus(), 0.0, 1e-11) << u;
    // Start condition 1 holds the first two poles, which fix the point and tangent there; end
    // condition 0 holds the last pole alone.
    EXPECT_EQ(aNewP(1).Distance(aOld(1)), 0.0);
    EXPECT_EQ(aNewP(2).Distance(aOld(2)), 0.0);
    EXPECT_EQ(aNewP(aNb).Distance(aOld(aNb)), 0.0);
  }
  // Near the start every pole of the span is held: nothing can move.
  BSplCLib::MovePointAndTangent(0.01, aDV, aDD, 1e-9, 3, false, 3, -1, c.Poles(), nullptr, aFlat, aNewP, aStatus);
  // Condition 3 holds poles 1 to 4, which are all that the first span uses at degree 3. Status 1
  // reports that the change cannot be made.
  EXPECT_EQ(aStatus, 1);
}

TEST(BSplCLib_Editing, TangExtendToConstraint)
{
  // A cubic in 2 reals per pole extended after and before, with continuity
  // 0 to 2: the old part unchanged, the constraint reached, the derivatives
  // up to the continuity equal across the old end, one knot more.
  const std::vector<double> K = {0, 1, 2, 3};
  const std::vector<int>    M = {4, 1, 1, 4};
  TColStd_Array1OfReal      aFlat(1, 10);
  BSplCLib::KnotSequence(Crv::reals(K), [&] {
    TColStd_Array1OfInteger a(1, 4);
    for (int i = 0; i < 4; ++i)
      a(i + 1) = M[i];
    return a;
  }(), aFlat);
  const int            aNb = 6;
  std::vector<double>  aP  = {0, 0, 1, 2, 2, 3, 4, 3, 5, 1, 6, 0};
  TColStd_Array1OfReal aTarget(1, 2);
  aTarget(1) = 8.0;
  aTarget(2) = -1.0;
  for (const bool anAfter : {true, false})
    for (int aCont = 0; aCont <= 2; ++aCont)
    {
      SCOPED_TRACE(std::string(anAfter ? "after" : "before") + " C" + std::to_string(aCont));
      const double         aLen = 1.5;
      int                  aNbP = 0, aNbFlat = 0;
      // Sized for the largest case, continuity 0: 6 + 3 = 9 poles and 9 + 4 = 13 flat knots.
      // Higher continuity needs fewer.
      std::vector<double>  aResK(aNb + 2 * 3 + 1), aResP((aNb + 3) * 2);
      BSplCLib::TangExtendToConstraint(aFlat, aLen, aNb, aP[0], 2, 3, aTarget, aCont, anAfter, aNbP, aNbFlat,
                                       aResK[0], aResP[0]);
      // Each order of continuity saves one pole: 9 for C0, 8 for C1, 7 for C2.
      EXPECT_EQ(aNbP, aNb + 3 - aCont);
      EXPECT_EQ(aNbFlat, aNbP + 4);
      TColStd_Array1OfReal aNewFlat(1, aNbFlat);
      for (int i = 0; i < aNbFlat; ++i)
        aNewFlat(i + 1) = aResK[i];
      EXPECT_EQ(BSplCLib::KnotsLength(aNewFlat), 5);
      const double aNewEnd = anAfter ? 3 + aLen : -aLen;
      EXPECT_DOUBLE_EQ(anAfter ? aNewFlat(aNbFlat) : aNewFlat(1), aNewEnd);
      int    aMode[2] = {3, 3};
      double aOld[8], aNew[8];
      for (double u : {0.2, 1.5, 2.9})
      {
        // The results hold two reals per derivative order, so 8 entries are enough for orders 0 to
        // 3. With order 0 only the first two are compared.
        BSplCLib::Eval(u, false, 0, aMode[0], 3, aFlat, 2, aP[0], aOld[0]);
        BSplCLib::Eval(u, false, 0, aMode[0], 3, aNewFlat, 2, aResP[0], aNew[0]);
        EXPECT_NEAR(std::hypot(aOld[0] - aNew[0], aOld[1] - aNew[1]), 0.0, 1e-12) << u;
      }
      BSplCLib::Eval(aNewEnd, false, 0, aMode[0], 3, aNewFlat, 2, aResP[0], aNew[0]);
      EXPECT_NEAR(aNew[0], 8.0, 1e-12);
      EXPECT_NEAR(aNew[1], -1.0, 1e-12);
      // Derivatives across the old end from both sides.
      const double   aJoin = anAfter ? 3.0 : 0.0;
      const double   h     = 1e-7;
      double         aLeft[8], aRight[8];
      // Evaluating slightly to either side of the join makes each call use its own span. Entry 2 *
      // o + d is coordinate d of derivative o, and the tolerance below has to cover the change of
      // the derivatives over the distance 2h.
      BSplCLib::Eval(aJoin - h, false, 3, aMode[0], 3, aNewFlat, 2, aResP[0], aLeft[0]);
      BSplCLib::Eval(aJoin + h, false, 3, aMode[0], 3, aNewFlat, 2, aResP[0], aRight[0]);
      for (int o = 0; o <= aCont; ++o)
        for (int d = 0; d < 2; ++d)
          EXPECT_NEAR(aLeft[2 * o + d], aRight[2 * o + d], 1e-4 * (1 + std::fabs(aLeft[2 * o + d]))) << o;
    }
  TColStd_Array1OfReal aDummy(1, 20);
  int                  a, b;
  EXPECT_THROW(BSplCLib::TangExtendToConstraint(aFlat, 0.0, aNb, aP[0], 2, 3, aTarget, 1, true, a, b, aDummy(1),
                                                aDummy(1)),
               Standard_DomainError);
}

TEST(BSplCLib_Editing, RandomFunctionsSurviveInsertionElevationRemoval)
{
  // Seeded random degrees, knots and multiplicities (periodic with any seam
  // multiplicity and few poles, non-periodic clamped or not, rational or
  // not): insertion, elevation and unperiodizing keep the function, and the
  // inserted multiplicity can be removed again.
  unsigned      aSeed = 2024;
  // The unsigned arithmetic wraps by definition, so the sequence is repeatable. The lowest 8 bits,
  // which vary least in such a generator, are dropped and 16 are kept, so aUnit lies in [0, 1).
  auto          aNext = [&]() { return aSeed = aSeed * 1103515245u + 12345u, (aSeed >> 8) & 0xffff; };
  auto          aUnit = [&]() { return aNext() / 65536.0; };
  int           aRuns = 0;
  for (int anIt = 0; anIt < 400; ++anIt)
  {
    Crv c;
    c.p            = 1 + aNext() % 5;
    c.per          = aNext() % 2 == 1;
    const int aNbK = 2 + aNext() % 4;
    double    x    = 0.0;
    for (int i = 0; i < aNbK; ++i, x += 0.3 + aUnit())
    {
      c.K.push_back(x);
      c.M.push_back(1 + static_cast<int>(aNext() % c.p));
    }
    // The ends of a periodic curve are one knot and must agree. Otherwise the end is clamped, and
    // in about a third of the cases the start gets a random multiplicity from 1 to Degree + 1.
    if (c.per)
      c.M.back() = c.M.front();
    else
    {
      c.M.front() = aNext() % 3 == 0 ? 1 + static_cast<int>(aNext() % (c.p + 1)) : c.p + 1;
      c.M.back()  = c.p + 1;
    }
    const int n = c.NbPoles();
    if (n < 1)
      continue;
    double u0, u1;
    // An unclamped start can leave no span at all: for degree 3 and multiplicities {1, 4} the
    // first and the last range knot are both knot 2.
    if (!c.per && BSplCLib::FirstUKnotIndex(c.p, c.Mults()) >= BSplCLib::LastUKnotIndex(c.p, c.Mults()))
      continue;
    const bool aRational = aNext() % 2 == 1;
    for (int i = 0; i < n; ++i)
    {
      c.P.push_back(gp_Pnt(aUnit(), aUnit(), aUnit()));
      if (aRational)
        c.W.push_back(0.5 + aUnit());
    }
    rangeOf(c, u0, u1);
    ++aRuns;
    SCOPED_TRACE("case " + std::to_string(anIt));

    // Insertion of a new knot well inside a span, twice.
    const double u   = u0 + (u1 - u0) * (0.1 + 0.8 * aUnit());
    // Insertion is tried only if u is more than 0.05 from every knot, which keeps the new spans
    // from becoming so short that rounding would swamp the tolerances.
    bool         aFar = true;
    for (double k : c.K)
      aFar = aFar && std::fabs(k - u) > 0.05;
    if (aFar)
    {
      // For degree 1, multiplicity 2 is already Degree + 1, so these cases also test inserting and
      // removing a break.
      const Crv d = insert(c, {u}, {2}, 0.0, true);
      EXPECT_LE(maxDeviation(c, d, u0, u1, 200), 1e-11);
      int aIdx = 0;
      for (size_t i = 0; i < d.K.size(); ++i)
        if (d.K[i] == u)
          aIdx = static_cast<int>(i) + 1;
      ASSERT_GT(aIdx, 0);
      TColgp_Array1OfPnt         aP(1, n);
      TColStd_Array1OfReal       aW(1, n), aK(1, aNbK);
      TColStd_Array1OfInteger    aM(1, aNbK);
      const TColStd_Array1OfReal aDW = d.Weights();
      ASSERT_TRUE(BSplCLib::RemoveKnot(aIdx, 0, c.p, c.per, d.Poles(), aRational ? &aDW : nullptr, d.Knots(),
                                       d.Mults(), aP, aRational ? &aW : nullptr, aK, aM, 1e-8));
      for (int i = 1; i <= n; ++i)
        EXPECT_NEAR(aP(i).Distance(c.P[i - 1]), 0.0, 1e-9);
    }

    // Elevation by one.
    const TColStd_Array1OfInteger aM0 = c.Mults();
    const int aNbKE = BSplCLib::IncreaseDegreeCountKnots(c.p, c.p + 1, c.per, aM0);
    int       aNbPE = 0;
    if (c.per)
      for (int i = 0; i + 1 < aNbK; ++i)
        aNbPE += c.M[i] + 1;
    else
    {
      // The count is built from the range, not from n, since an unclamped start can carry poles
      // the range does not use. With degree 2 and multiplicities {2, 2, 3} n is 4, but the single
      // span uses 3 poles, so the raised curve has 4, not 5.
      aNbPE = c.p + 2;
      for (int i = BSplCLib::FirstUKnotIndex(c.p, aM0); i < BSplCLib::LastUKnotIndex(c.p, aM0) - 1; ++i)
        aNbPE += c.M[i] + 1;
    }
    TColgp_Array1OfPnt         aEP(1, aNbPE);
    TColStd_Array1OfReal       aEW(1, aNbPE), aEK(1, aNbKE);
    TColStd_Array1OfInteger    aEM(1, aNbKE);
    const TColStd_Array1OfReal aCW = c.Weights();
    BSplCLib::IncreaseDegree(c.p, c.p + 1, c.per, c.Poles(), aRational ? &aCW : nullptr, c.Knots(), aM0, aEP,
                             aRational ? &aEW : nullptr, aEK, aEM);
    Crv e = c;
    e.p   = c.p + 1;
    e.Set(aEP, aRational ? &aEW : nullptr, aEK, aEM);
    EXPECT_LE(maxDeviation(c, e, u0, u1, 200), 1e-11);

    if (c.per)
    {
      int aNbKU, aNbPU;
      BSplCLib::PrepareUnperiodize(c.p, aM0, aNbKU, aNbPU);
      TColgp_Array1OfPnt      aUP(1, aNbPU);
      TColStd_Array1OfReal    aUW(1, aNbPU), aUK(1, aNbKU);
      TColStd_Array1OfInteger aUM(1, aNbKU);
      BSplCLib::Unperiodize(c.p, aM0, c.Knots(), c.Poles(), aRational ? &aCW : nullptr, aUM, aUK, aUP,
                            aRational ? &aUW : nullptr);
      Crv q = c;
      // The new arrays are clamped, so they have to be read as a non-periodic curve.
      q.per = false;
      q.Set(aUP, aRational ? &aUW : nullptr, aUK, aUM);
      EXPECT_LE(maxDeviation(c, q, u0, u1, 200), 1e-11);
    }
  }
  // Guards against the skips above quietly emptying the test: of 400 attempts more than 250 must
  // have produced a curve.
  EXPECT_GT(aRuns, 250);
}
