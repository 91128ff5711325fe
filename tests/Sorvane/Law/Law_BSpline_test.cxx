/*
 * Checks Law_BSpline, its evaluation, queries and in-place edits, and the splitting of its knots
 * by continuity. Small builders make the functions from brace lists, and expected numbers come
 * from basis formulas, finite differences or simple geometry. Most edit tests share one path:
 * sample the function, edit it through its handle, then sample again on the same range and
 * compare. The reference samples must be taken before the edit, since no copy of the former
 * function remains. Refused calls are checked for the kind of exception, and in places for an
 * unchanged function afterwards.
 */
#include <Law_BSpline.hxx>
#include <Law_BSplineKnotSplitting.hxx>

#include <Standard_ConstructionError.hxx>
#include <Standard_DimensionError.hxx>
#include <Standard_DomainError.hxx>
#include <Standard_NoSuchObject.hxx>
#include <Standard_OutOfRange.hxx>
#include <Standard_RangeError.hxx>

#include "Law_TestTools.hxx"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <vector>

namespace
{
// Arrays start at 1, so a knot or pole index in a test is the position in its brace list counted
// from 1.
TColStd_Array1OfReal reals(std::initializer_list<double> theValues)
{
  TColStd_Array1OfReal anArr(1, static_cast<int>(theValues.size()));
  int                  i = 1;
  for (double v : theValues)
    anArr(i++) = v;
  return anArr;
}

TColStd_Array1OfInteger ints(std::initializer_list<int> theValues)
{
  TColStd_Array1OfInteger anArr(1, static_cast<int>(theValues.size()));
  int                     i = 1;
  for (int v : theValues)
    anArr(i++) = v;
  return anArr;
}

// For an open function the multiplicities must sum to poles + degree + 1. For a periodic one the
// sum without the last multiplicity is the number of poles, since the last knot repeats the first.
Handle(Law_BSpline) bspline(std::initializer_list<double> thePoles, std::initializer_list<double> theKnots,
                            std::initializer_list<int> theMults, int theDegree, bool thePeriodic = false)
{
  return new Law_BSpline(reals(thePoles), reals(theKnots), ints(theMults), theDegree, thePeriodic);
}

// A clamped cubic on [0, 3] with two simple interior knots.
Handle(Law_BSpline) cubic()
{
  // The multiplicities sum to 10 = 6 poles + 3 + 1. The flat knots are 0, 0, 0, 0, 1, 2, 3, 3, 3,
  // 3, and several tests below count on them.
  return bspline({1, 3, -2, 4, 0.5, 2}, {0, 1, 2, 3}, {4, 1, 1, 4}, 3);
}

// A rational quadratic on [0, 2] with an interior knot.
Handle(Law_BSpline) rationalQuadratic()
{
  return new Law_BSpline(reals({0, 2, -1, 3}), reals({1, 3, 0.5, 2}), reals({0, 1, 2}), ints({3, 1, 3}), 2);
}

// Gives theN + 1 evenly spaced values with both ends included. ReverseMirrorsTheFunction needs
// that symmetry to compare against the reversed list.
std::vector<double> samples(const Handle(Law_BSpline)& theF, double theA, double theB, int theN = 23)
{
  std::vector<double> aV;
  for (int i = 0; i <= theN; ++i)
    aV.push_back(theF->Value(theA + (theB - theA) * i / theN));
  return aV;
}

// The sample count comes from theRef, so theA and theB must be the range on which theRef was
// taken; otherwise values at different parameters are compared.
void expectSameFunction(const std::vector<double>& theRef, const Handle(Law_BSpline)& theF, double theA,
                        double theB, double theTol = 1e-12)
{
  const std::vector<double> aV = samples(theF, theA, theB, static_cast<int>(theRef.size()) - 1);
  for (size_t i = 0; i < aV.size(); ++i)
    EXPECT_NEAR(aV[i], theRef[i], theTol) << "sample " << i;
}

// The uniform cubic B-spline basis on span [k, k+1] at local t: the weights
// of the four poles acting there.
void uniformCubicBasis(double t, double theB[4])
{
  // The weights sum to 1 for t in the span; at t = 0 they are 1/6, 4/6, 1/6 and 0.
  const double s = 1 - t;
  theB[0]        = s * s * s / 6;
  theB[1]        = (3 * t * t * t - 6 * t * t + 4) / 6;
  theB[2]        = (-3 * t * t * t + 3 * t * t + 3 * t + 1) / 6;
  theB[3]        = t * t * t / 6;
}
} // namespace

TEST(Law_BSpline, DerivedDataOfSimpleFunctions)
{
  // A line from 2 to 6 with full multiplicity at both ends, which makes it a single Bezier span; a
  // quarter of the way the value is 3.
  Handle(Law_BSpline) aSeg = bspline({2, 6}, {0, 1}, {2, 2}, 1);
  EXPECT_EQ(aSeg->KnotDistribution(), GeomAbs_PiecewiseBezier);
  EXPECT_EQ(aSeg->Continuity(), GeomAbs_CN);
  TColStd_Array1OfReal aFlat(1, 4);
  aSeg->KnotSequence(aFlat);
  EXPECT_EQ(aFlat(1), 0);
  EXPECT_EQ(aFlat(2), 0);
  EXPECT_EQ(aFlat(3), 1);
  EXPECT_EQ(aFlat(4), 1);
  EXPECT_DOUBLE_EQ(aSeg->Value(0.25), 0.75 * 2 + 0.25 * 6);
  EXPECT_FALSE(aSeg->IsRational());

  // Uniform, multiplicities 1: the knots are the flat knots.  The range of a
  // quadratic with 3 poles on 6 knots is [2, 3]; at its middle the uniform
  // quadratic basis is (1, 6, 1) / 8.
  Handle(Law_BSpline) aUni = bspline({1, 2, 5}, {0, 1, 2, 3, 4, 5}, {1, 1, 1, 1, 1, 1}, 2);
  EXPECT_EQ(aUni->KnotDistribution(), GeomAbs_Uniform);
  EXPECT_TRUE(aUni->SharesFlatKnots());
  // With degree 2 and 3 poles the range runs from flat knot 3 to flat knot 4. The outer knots only
  // shape the basis.
  EXPECT_EQ(aUni->FirstParameter(), 2);
  EXPECT_EQ(aUni->LastParameter(), 3);
  EXPECT_DOUBLE_EQ(aUni->Value(2.5), (1 + 12 + 5) / 8.0);

  Handle(Law_BSpline) aC = cubic();
  // Simple, evenly spaced inner knots between clamped ends count as quasi-uniform. The continuity
  // at a knot is the degree minus its multiplicity, here 3 - 1 = 2, and 1 - 1 = 0 for the hat
  // below.
  EXPECT_EQ(aC->KnotDistribution(), GeomAbs_QuasiUniform);
  EXPECT_EQ(aC->Continuity(), GeomAbs_C2);
  EXPECT_FALSE(aC->SharesFlatKnots());
  Handle(Law_BSpline) aC0 = bspline({0, 1, 0}, {0, 0.5, 1}, {2, 1, 2}, 1);
  EXPECT_EQ(aC0->Continuity(), GeomAbs_C0);
}

TEST(Law_BSpline, RationalEvaluationAndEqualWeights)
{
  // One rational quadratic span: (a(1-t)^2 + 2 w b t(1-t) + c t^2) / (...).
  Handle(Law_BSpline) aR = new Law_BSpline(reals({1, 4, 2}), reals({1, 3, 1}), reals({0, 1}), ints({3, 3}), 2);
  EXPECT_TRUE(aR->IsRational());
  const double t = 0.3, s = 1 - t;
  const double aNum = 1 * s * s + 2 * 3 * 4 * t * s + 2 * t * t;
  const double aDen = s * s + 2 * 3 * t * s + t * t;
  EXPECT_NEAR(aR->Value(t), aNum / aDen, 1e-14);
  double v, d1;
  aR->D1(t, v, d1);
  // The rational derivative is compared with a central difference, whose error shrinks with h
  // squared, hence the looser tolerance.
  const double h = 1e-6;
  EXPECT_NEAR(d1, (aR->Value(t + h) - aR->Value(t - h)) / (2 * h), 1e-7);
  EXPECT_EQ(aR->StartPoint(), 1);
  EXPECT_EQ(aR->EndPoint(), 2);

  // Equal weights cancel in the quotient, so the function is stored as non-rational and its
  // weights read 1, not 2. The middle term is then 2 * 4 * t * s.
  Handle(Law_BSpline) anEqual = new Law_BSpline(reals({1, 4, 2}), reals({2, 2, 2}), reals({0, 1}), ints({3, 3}), 2);
  EXPECT_FALSE(anEqual->IsRational());
  EXPECT_EQ(anEqual->Weight(2), 1.0);
  EXPECT_NEAR(anEqual->Value(t), s * s + 8 * t * s + 2 * t * t, 1e-14);
}

TEST(Law_BSpline, DerivativesMatchFiniteDifferences)
{
  for (const Handle(Law_BSpline)& aF : {cubic(), rationalQuadratic()})
  {
    // The parameters lie inside both ranges and away from the knots at 1 and 2, so u - h and u + h
    // stay in one span. A difference taken across a knot would mix two polynomials.
    for (double u : {0.2, 0.7, 1.4, 1.9})
    {
      double v, d1, d2, d3;
      aF->D3(u, v, d1, d2, d3);
      const double h = 1e-5;
      double       vp, d1p, vm, d1m;
      aF->D1(u + h, vp, d1p);
      aF->D1(u - h, vm, d1m);
      EXPECT_NEAR(d1, (vp - vm) / (2 * h), 1e-6);
      EXPECT_NEAR(d2, (d1p - d1m) / (2 * h), 1e-5);
      EXPECT_NEAR(aF->DN(u, 2), d2, 1e-10);
      EXPECT_NEAR(aF->DN(u, 0), v, 1e-12);
    }
  }
}

TEST(Law_BSpline, ConstructionChecks)
{
  using E = Standard_ConstructionError;
  // The weights must be positive and as many as the poles: a zero, a negative one and a missing
  // one are refused.
  expectRaise<E>([] { new Law_BSpline(reals({1, 2}), reals({1, 0}), reals({0, 1}), ints({2, 2}), 1); }, "Law_BSpline");
  expectRaise<E>([] { new Law_BSpline(reals({1, 2}), reals({1, -1}), reals({0, 1}), ints({2, 2}), 1); }, "Law_BSpline");
  expectRaise<E>([] { new Law_BSpline(reals({1, 2}), reals({1}), reals({0, 1}), ints({2, 2}), 1); }, "Law_BSpline");
  expectRaise<E>([] { bspline({1, 2}, {0, 0, 1}, {1, 1, 2}, 1); }, "");
  // The degree must lie between 1 and 25, so 26 and 0 are both refused.
  expectRaise<E>([] { bspline({1, 2}, {0, 1}, {2, 2}, 26); }, "");
  expectRaise<E>([] { bspline({1, 2}, {0, 1}, {2, 2}, 0); }, "");
  expectRaise<E>([] { bspline({1}, {0, 1}, {1, 1}, 1); }, "");
  // Multiplicities summing to 4 in degree 1 call for 4 - 1 - 1 = 2 poles, not 3.
  expectRaise<E>([] { bspline({1, 2, 3}, {0, 1}, {2, 2}, 1); }, "");
  expectRaise<E>([] { bspline({1, 2}, {0, 1}, {2}, 1); }, "");
  // An interior multiplicity above the degree.
  expectRaise<E>([] { bspline({1, 2, 3, 4, 5}, {0, 1, 2}, {3, 3, 3}, 2); }, "");
  EXPECT_EQ(Law_BSpline::MaxDegree(), 25);
}

TEST(Law_BSpline, PeriodicEvaluationWrapsAtOnce)
{
  // Degree 1 periodic on knots (0, 1, 2): the hat from P1 at 0 to P2 at 1.
  Handle(Law_BSpline) aHat = bspline({1, 5}, {0, 1, 2}, {1, 1, 1}, 1, true);
  EXPECT_EQ(aHat->FirstParameter(), 0);
  EXPECT_EQ(aHat->LastParameter(), 2);
  // The period is 2, so 5.0 is read at 1 and gives 5. Likewise -0.5 is read at 1.5, halfway back
  // from 5 to 1, and gives 3; the end 2.0 is read at 0.
  EXPECT_DOUBLE_EQ(aHat->Value(5.0), 5);
  EXPECT_DOUBLE_EQ(aHat->Value(-0.5), 3);
  EXPECT_DOUBLE_EQ(aHat->Value(1.5), 3);
  EXPECT_DOUBLE_EQ(aHat->Value(2.0), 1);
  EXPECT_DOUBLE_EQ(aHat->DN(5.0, 1), aHat->DN(1.0, 1));

  // Large and infinite parameters return at once.
  const auto aStart = std::chrono::steady_clock::now();
  // Stepping back one period at a time from 1e12 would take 5e11 steps, so the time limit below
  // fails unless the wrap is done in one computation.
  EXPECT_DOUBLE_EQ(aHat->Value(1.e12 + 0.5), 3);
  const double aHuge = aHat->Value(1.e17);
  // Near 1e17 neighbouring doubles are 16 apart, more than the period, so the test asks only for a
  // value between the two poles.
  EXPECT_TRUE(aHuge >= 1 && aHuge <= 5);
  // An infinite parameter has no place in the period and must come back unchanged. The two
  // evaluations after it need only return.
  double aU = std::numeric_limits<double>::infinity();
  aHat->PeriodicNormalization(aU);
  EXPECT_TRUE(std::isinf(aU));
  aHat->Value(-std::numeric_limits<double>::infinity());
  aHat->Value(std::numeric_limits<double>::quiet_NaN());
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - aStart).count(), 1.0);

  // Uniform periodic cubic: the spans use the poles cyclically.
  Handle(Law_BSpline) aP  = bspline({1, -2, 3, 0.5}, {0, 1, 2, 3, 4}, {1, 1, 1, 1, 1}, 3, true);
  const double        aPo[4] = {1, -2, 3, 0.5};
  double              aB[4];
  uniformCubicBasis(0.3, aB);
  // Span [0, 1) uses poles 1 .. 4.
  EXPECT_NEAR(aP->Value(0.3), aB[0] * aPo[0] + aB[1] * aPo[1] + aB[2] * aPo[2] + aB[3] * aPo[3], 1e-14);
  // Span [1, 2) uses poles 2, 3, 4, 1.
  EXPECT_NEAR(aP->Value(1.3), aB[0] * aPo[1] + aB[1] * aPo[2] + aB[2] * aPo[3] + aB[3] * aPo[0], 1e-14);
  // 12.3 is 0.3 plus three periods of 4.
  EXPECT_NEAR(aP->Value(4.3 + 8), aP->Value(0.3), 1e-12);
}

TEST(Law_BSpline, LocalEvaluationUsesTheGivenSpan)
{
  // C0 at 0.5: the two sides have slopes 2 and -2.
  Handle(Law_BSpline) aF = bspline({0, 1, 0}, {0, 0.5, 1}, {2, 1, 2}, 1);
  double v, d;
  // The two indices name the knots bounding the span to use. At the shared knot 0.5 that choice
  // decides the slope, while the value is 1 from either side.
  aF->LocalD1(0.5, 1, 2, v, d);
  EXPECT_DOUBLE_EQ(v, 1);
  EXPECT_DOUBLE_EQ(d, 2);
  aF->LocalD1(0.5, 2, 3, v, d);
  EXPECT_DOUBLE_EQ(d, -2);
  // The line of slope 2 continued to 0.75 gives 1.5, where the function itself is 0.5.
  EXPECT_DOUBLE_EQ(aF->LocalValue(0.75, 1, 2), 1.5);  // the left span continued
  EXPECT_DOUBLE_EQ(aF->LocalDN(0.25, 2, 3, 1), -2);

  // Equal indices bound an empty span, and the local evaluations refuse them.
  expectRaise<Standard_DomainError>([&] { aF->LocalValue(0.5, 2, 2); }, "Law_BSpline::LocalValue");
  expectRaise<Standard_DomainError>([&] { aF->LocalD1(0.5, 2, 2, v, d); }, "Law_BSpline::LocalD1");
  double d2, d3;
  expectRaise<Standard_DomainError>([&] { aF->LocalD2(0.5, 2, 2, v, d, d2); }, "Law_BSpline::LocalD2");
  expectRaise<Standard_DomainError>([&] { aF->LocalD3(0.5, 2, 2, v, d, d2, d3); }, "Law_BSpline::LocalD3");
  expectRaise<Standard_DomainError>([&] { aF->LocalDN(0.5, 2, 2, 1); }, "Law_BSpline::LocalD3");
}

TEST(Law_BSpline, LocateU)
{
  Handle(Law_BSpline) aC = cubic();
  struct Case
  {
    double u;
    int    i1, i2;
    bool   flat;
  } aCases[] = {
    {1.0 + 1e-9, 2, 2, false}, {1.5, 2, 3, false},   {-0.5, 0, 1, false}, {3.5, 4, 5, false},
    {0.0, 1, 1, false},        {3.0, 4, 4, false},   {1.5, 5, 6, true},   {3.5, 10, 11, true},
  };
  // A parameter within the tolerance of a knot gives that knot twice, so 1 + 1e-9 gives 2, 2;
  // otherwise the indices enclose it. Outside the range one index is 0 or one past the last. With
  // the flat flag the repeated knots count: 1.5 lies between flat knots 5 and 6.
  for (const Case& c : aCases)
  {
    // No case expects -7, so an index that LocateU left unwritten would show up.
    int i1 = -7, i2 = -7;
    aC->LocateU(c.u, 1e-7, i1, i2, c.flat);
    EXPECT_EQ(i1, c.i1) << c.u;
    EXPECT_EQ(i2, c.i2) << c.u;
  }
}

TEST(Law_BSpline, QueriesAndTheirErrors)
{
  Handle(Law_BSpline) aC = cubic();
  EXPECT_TRUE(aC->IsCN(0));
  EXPECT_TRUE(aC->IsCN(2));
  EXPECT_FALSE(aC->IsCN(3));
  expectRaise<Standard_RangeError>([&] { aC->IsCN(-1); }, "Law_BSpline::IsCN");
  // A quintic with simple knots is C3 and answers up to its degree minus 1.
  Handle(Law_BSpline) aQ = bspline({0, 1, 2, 3, 4, 5, 6}, {0, 1, 2}, {6, 1, 6}, 5);
  // The knot in the middle is really C4, but GeomAbs_Shape has nothing between C3 and CN. IsCN
  // works from the degree and multiplicity and so still answers true for 4.
  EXPECT_EQ(aQ->Continuity(), GeomAbs_C3);
  EXPECT_TRUE(aQ->IsCN(3));
  EXPECT_TRUE(aQ->IsCN(4));
  EXPECT_FALSE(aQ->IsCN(5));
  EXPECT_FALSE(aC->IsClosed());
  EXPECT_TRUE(bspline({2, 5, 2}, {0, 1}, {3, 3}, 2)->IsClosed());

  expectRaise<Standard_OutOfRange>([&] { aC->Knot(0); }, "Law_BSpline::Knot");
  expectRaise<Standard_OutOfRange>([&] { aC->Multiplicity(5); }, "Law_BSpline::Multiplicity");
  expectRaise<Standard_OutOfRange>([&] { aC->Pole(7); }, "Law_BSpline::Pole");
  expectRaise<Standard_OutOfRange>([&] { aC->Weight(0); }, "Law_BSpline::Weight");
  // Length 3 fits none of the arrays of the cubic: 4 knots, 4 multiplicities, 10 flat knots, 6
  // poles and 6 weights.
  TColStd_Array1OfReal    aBad(1, 3);
  TColStd_Array1OfInteger aBadM(1, 3);
  expectRaise<Standard_DimensionError>([&] { aC->Knots(aBad); }, "Law_BSpline::Knots");
  expectRaise<Standard_DimensionError>([&] { aC->KnotSequence(aBad); }, "Law_BSpline::KnotSequence");
  expectRaise<Standard_DimensionError>([&] { aC->Multiplicities(aBadM); }, "Law_BSpline::Multiplicities");
  expectRaise<Standard_DimensionError>([&] { aC->Poles(aBad); }, "Law_BSpline::Poles");
  expectRaise<Standard_DimensionError>([&] { aC->Weights(aBad); }, "Law_BSpline::Weights");

  // The length must match but the lower bound need not be 1.
  TColStd_Array1OfReal aW(0, 5);
  aC->Weights(aW);
  EXPECT_EQ(aW(2), 1.0);
  Handle(Law_BSpline) aCopy = rationalQuadratic()->Copy();
  EXPECT_TRUE(aCopy->IsRational());
  EXPECT_EQ(aCopy->Weight(3), 0.5);

  // Resolution: a parameter step below it moves the value by at most the
  // tolerance.
  double aRes = 0;
  aC->Resolution(1e-3, aRes);
  EXPECT_GT(aRes, 0);
  // The sum u + aRes is kept inside the range, and the small factor leaves room for rounding.
  for (double u = 0; u + aRes <= 3; u += 0.05)
    EXPECT_LE(std::fabs(aC->Value(u + aRes) - aC->Value(u)), 1e-3 * (1 + 1e-9));
}

// ---------------------------------------------------------------- editing

TEST(Law_BSplineEdit, DegreeAndKnotInsertionKeepTheFunction)
{
  for (const Handle(Law_BSpline)& aF : {cubic(), rationalQuadratic()})
  {
    const double a = aF->FirstParameter(), b = aF->LastParameter();
    // The edits below act on aF itself, so the reference must be sampled now.
    const std::vector<double> aRef = samples(aF, a, b);
    const int                 aDeg = aF->Degree();

    // Raising to the present degree is accepted and changes nothing, while a lower degree is
    // refused because this call cannot reduce it.
    aF->IncreaseDegree(aDeg);
    EXPECT_EQ(aF->Degree(), aDeg);
    expectRaise<Standard_ConstructionError>([&] { aF->IncreaseDegree(26); }, "");
    expectRaise<Standard_ConstructionError>([&] { aF->IncreaseDegree(aDeg - 1); }, "");
    aF->IncreaseDegree(aDeg + 2);
    EXPECT_EQ(aF->Degree(), aDeg + 2);
    expectSameFunction(aRef, aF, a, b);

    const int aNbK = aF->NbKnots();
    // 0.75 falls between the knots 0 and 1, so it becomes knot 2, with the multiplicity 2 asked
    // for. A parameter beyond the last knot is refused.
    aF->InsertKnot(0.75, 2, 1e-9, true);
    EXPECT_EQ(aF->NbKnots(), aNbK + 1);
    EXPECT_EQ(aF->Multiplicity(2), 2);
    expectSameFunction(aRef, aF, a, b);
    expectRaise<Standard_ConstructionError>([&] { aF->InsertKnot(b + 1, 1, 1e-9, true); },
                                            "Law_BSpline::InsertKnots");
  }
}

TEST(Law_BSplineEdit, MultiplicityIncreaseAndIncrement)
{
  // Raising to M gives multiplicity M, incrementing by Step adds Step.
  Handle(Law_BSpline) aF   = cubic();
  const std::vector<double> aRef = samples(aF, 0, 3);
  aF->IncreaseMultiplicity(2, 3);
  EXPECT_EQ(aF->Multiplicity(2), 3);
  // Asking for less than the present multiplicity leaves the knot alone; this call never lowers
  // it.
  aF->IncreaseMultiplicity(2, 2);
  EXPECT_EQ(aF->Multiplicity(2), 3);
  aF->IncrementMultiplicity(3, 3, 1);
  EXPECT_EQ(aF->Multiplicity(3), 2);
  // The range form brings knots 2 to 3 up to 3: knot 2 is there already, knot 3 goes from 2 to 3.
  aF->IncreaseMultiplicity(2, 3, 3);
  EXPECT_EQ(aF->Multiplicity(3), 3);
  // Each unit of added multiplicity adds one pole, and both inner knots went from 1 to 3.
  EXPECT_EQ(aF->NbPoles(), 6 + 2 + 2);
  expectSameFunction(aRef, aF, 0, 3);
  EXPECT_THROW(aF->IncreaseMultiplicity(7, 2), Standard_OutOfRange);
}

TEST(Law_BSplineEdit, RemoveKnot)
{
  Handle(Law_BSpline) aF   = cubic();
  const std::vector<double> aRef = samples(aF, 0, 3);
  // The second argument is the multiplicity to keep. A negative one, or one the knot does not
  // exceed, leaves nothing to remove and counts as success even with tolerance 0.
  EXPECT_TRUE(aF->RemoveKnot(2, -1, 0));
  EXPECT_TRUE(aF->RemoveKnot(2, 1, 0));
  EXPECT_EQ(aF->NbKnots(), 4);
  // The end knots bound the range and cannot be removed.
  expectRaise<Standard_OutOfRange>([&] { aF->RemoveKnot(1, 0, 1); }, "");
  // A genuine knot cannot go within a tight tolerance.
  EXPECT_FALSE(aF->RemoveKnot(2, 0, 1e-9));
  EXPECT_EQ(aF->NbKnots(), 4);
  // An inserted knot goes again.
  aF->InsertKnot(2.5, 1, 1e-9, true);
  // The new knot 2.5 follows 0, 1 and 2 and is knot 4. It carries no change of shape, so it can go
  // within the tight tolerance that stopped the genuine knot.
  EXPECT_TRUE(aF->RemoveKnot(4, 0, 1e-9));
  EXPECT_EQ(aF->NbKnots(), 4);
  expectSameFunction(aRef, aF, 0, 3, 1e-9);
}

TEST(Law_BSplineEdit, ReverseMirrorsTheFunction)
{
  // Non-periodic (rational) and periodic with a seam of multiplicity 2.
  std::vector<Handle(Law_BSpline)> aFs = {rationalQuadratic(),
                                          bspline({1, -2, 3, 0.5}, {0, 1, 2, 3}, {2, 1, 1, 2}, 3, true),
                                          bspline({1, -2, 3, 0.5}, {0, 1, 2, 3, 4}, {1, 1, 1, 1, 1}, 3, true)};
  for (const Handle(Law_BSpline)& aF : aFs)
  {
    const double              a = aF->FirstParameter(), b = aF->LastParameter();
    const std::vector<double> aRef = samples(aF, a, b);
    aF->Reverse();
    EXPECT_EQ(aF->FirstParameter(), a);
    // Reversal sends u to a + b - u and leaves the range as it was, so the start maps to the end.
    EXPECT_EQ(aF->ReversedParameter(a), b);
    std::vector<double> aMirror(aRef.rbegin(), aRef.rend());
    expectSameFunction(aMirror, aF, a, b);
  }
}

TEST(Law_BSplineEdit, SegmentKeepsThePart)
{
  Handle(Law_BSpline)       aF   = rationalQuadratic();
  const std::vector<double> aRef = samples(aF, 0.4, 1.7);
  // The cuts at 0.4 and 1.7 become end knots of multiplicity degree + 1 = 3. That clamps the part,
  // so its end poles are its end values.
  aF->Segment(0.4, 1.7);
  EXPECT_EQ(aF->FirstParameter(), 0.4);
  EXPECT_EQ(aF->LastParameter(), 1.7);
  EXPECT_EQ(aF->Multiplicity(1), 3);
  EXPECT_EQ(aF->Multiplicity(aF->NbKnots()), 3);
  expectSameFunction(aRef, aF, 0.4, 1.7);

  Handle(Law_BSpline)       aP    = bspline({1, -2, 3, 0.5}, {0, 1, 2, 3, 4}, {1, 1, 1, 1, 1}, 3, true);
  const std::vector<double> aRefP = samples(aP, 3.5, 5.2);
  // The part runs over the seam at 4 and so takes its last 1.2 from the next period. The result is
  // an open function on that range, clamped with multiplicity 4.
  aP->Segment(3.5, 5.2);
  EXPECT_FALSE(aP->IsPeriodic());
  EXPECT_EQ(aP->Multiplicity(1), 4);
  EXPECT_EQ(aP->Multiplicity(aP->NbKnots()), 4);
  EXPECT_NEAR(aP->FirstParameter(), 3.5, 1e-12);
  EXPECT_NEAR(aP->LastParameter(), 5.2, 1e-12);
  expectSameFunction(aRefP, aP, 3.5, 5.2, 1e-10);
}

TEST(Law_BSplineEdit, SegmentRefusesAnEmptyOrReversedRange)
{
  // The first range is empty and the second runs backwards. The function is built anew for each,
  // so that the checks after the refusal see an untouched one: at 0.5 its value is 22 / 8.
  for (double aU2 : {0.5, 0.25})
  {
    Handle(Law_BSpline) aF = bspline({1, 2, 4, 3}, {0, 1}, {4, 4}, 3);
    expectRaise<Standard_DomainError>([&] { aF->Segment(0.5, aU2); }, "Law_BSpline::Segment");
    EXPECT_EQ(aF->NbKnots(), 2);
    EXPECT_EQ(aF->NbPoles(), 4);
    EXPECT_DOUBLE_EQ(aF->Value(0.5), (1 + 3 * 2 + 3 * 4 + 3) / 8.0);
  }
}

TEST(Law_BSplineEdit, SetKnotAndSetKnots)
{
  Handle(Law_BSpline) aF = cubic();
  // A knot must stay strictly between its neighbours: moving knot 1 onto 1 or knot 2 onto 2 would
  // close a span. There are four knots, so index 5 is out of range.
  expectRaise<Standard_ConstructionError>([&] { aF->SetKnot(1, 1.0); }, "");
  expectRaise<Standard_ConstructionError>([&] { aF->SetKnot(2, 2.0); }, "");
  expectRaise<Standard_OutOfRange>([&] { aF->SetKnot(5, 9.0); }, "");
  aF->SetKnot(2, 1.0);
  EXPECT_EQ(aF->Knot(2), 1.0);
  // The spans are now 1.5, 0.5 and 1, so the knot distribution must be worked out again along with
  // the move.
  aF->SetKnot(2, 1.5);
  EXPECT_EQ(aF->Knot(2), 1.5);
  EXPECT_EQ(aF->KnotDistribution(), GeomAbs_NonUniform);
  aF->SetKnots(reals({0, 1, 2, 4}));
  EXPECT_EQ(aF->LastParameter(), 4);
  expectRaise<Standard_ConstructionError>([&] { aF->SetKnots(reals({0, 2, 2, 4})); }, "");

  // A uniform function sharing its knots as flat knots: a knot change
  // leaves a consistent flat sequence.
  Handle(Law_BSpline) aU = bspline({1, 2, 5}, {0, 1, 2, 3, 4, 5}, {1, 1, 1, 1, 1, 1}, 2);
  aU->SetKnot(4, 3.5);
  TColStd_Array1OfReal aFlat(1, 6);
  aU->KnotSequence(aFlat);
  EXPECT_EQ(aFlat(4), 3.5);
  // Knot 4 ends the range of this function, so moving it from 3 to 3.5 moves the last parameter as
  // well.
  EXPECT_EQ(aU->LastParameter(), 3.5);
}

TEST(Law_BSplineEdit, PeriodicForms)
{
  // A clamped function made periodic keeps all its poles and its values.
  // (The period starts again at 3.)
  Handle(Law_BSpline)       aF   = cubic();
  // Sampling stops short of 3 because the end poles differ, 1 and 2: once periodic, 3 is read as 0
  // and gives 1 instead of 2.
  const std::vector<double> aRef = samples(aF, 0, 2.99);
  aF->SetPeriodic();
  EXPECT_TRUE(aF->IsPeriodic());
  EXPECT_EQ(aF->NbPoles(), 6);
  expectSameFunction(aRef, aF, 0, 2.99);
  EXPECT_NEAR(aF->Value(3.25), aF->Value(0.25), 1e-12);

  Handle(Law_BSpline)       aP    = bspline({1, -2, 3, 0.5}, {0, 1, 2, 3, 4}, {1, 1, 1, 1, 1}, 3, true);
  const std::vector<double> aRefP = samples(aP, 2, 6);
  // The argument is a knot index. Knot 3 has the value 2, so the period now runs from 2 to 6 with
  // the same values, and the poles turn with it.
  aP->SetOrigin(3);
  EXPECT_EQ(aP->Knot(1), 2);
  EXPECT_EQ(aP->Knot(5), 6);
  expectSameFunction(aRefP, aP, 2, 6);
  aP->SetOrigin(aP->FirstUKnotIndex());
  expectSameFunction(aRefP, aP, 2, 6);
  expectRaise<Standard_DomainError>([&] { aP->SetOrigin(6); }, "Law_BSpline::SetOrigine");

  // Opening the function clamps its ends to multiplicity 4, and with no period left an origin can
  // no longer be chosen.
  aP->SetNotPeriodic();
  EXPECT_FALSE(aP->IsPeriodic());
  EXPECT_EQ(aP->Multiplicity(1), 4);
  expectSameFunction(aRefP, aP, 2, 6, 1e-12);
  expectRaise<Standard_NoSuchObject>([&] { aP->SetOrigin(2); }, "Law_BSpline::SetOrigin");
}

TEST(Law_BSplineEdit, PolesAndWeights)
{
  Handle(Law_BSpline) aF = cubic();
  // Setting a weight that already holds keeps the function non-rational. The 2.0 makes it
  // rational, and putting back 1.0 makes all weights equal and drops them again.
  aF->SetWeight(2, 1.0);
  EXPECT_FALSE(aF->IsRational());
  aF->SetWeight(2, 2.0);
  EXPECT_TRUE(aF->IsRational());
  EXPECT_EQ(aF->Weight(2), 2.0);
  aF->SetWeight(2, 1.0);
  EXPECT_FALSE(aF->IsRational());
  expectRaise<Standard_ConstructionError>([&] { aF->SetWeight(2, 0.0); }, "");
  expectRaise<Standard_OutOfRange>([&] { aF->SetWeight(7, 2.0); }, "");
  expectRaise<Standard_OutOfRange>([&] { aF->SetPole(0, 2.0); }, "");
  aF->SetPole(1, 7.0, 3.0);
  EXPECT_EQ(aF->Pole(1), 7.0);
  EXPECT_EQ(aF->Weight(1), 3.0);
  EXPECT_EQ(aF->StartPoint(), 7.0);
  // At a clamped end just the first pole acts, so its weight 3 cancels and the value is the pole.
  EXPECT_DOUBLE_EQ(aF->Value(0), 7.0);
}

TEST(Law_BSplineEdit, MovePointAndTangent)
{
  Handle(Law_BSpline) aF = bspline({1, 3, -2, 4, 0.5, 2, 1}, {0, 1, 2, 3, 4}, {4, 1, 1, 1, 4}, 3);
  int                 aStatus = -1;
  // Asks for value 5 and slope -1 at 2.2. The two conditions of 1 hold the value and the tangent
  // at the ends, and the status starts at -1 so that 0 must have been written by the call.
  aF->MovePointAndTangent(2.2, 5.0, -1.0, 1e-9, 1, 1, aStatus);
  ASSERT_EQ(aStatus, 0);
  double v, d;
  aF->D1(2.2, v, d);
  EXPECT_NEAR(v, 5.0, 1e-9);
  EXPECT_NEAR(d, -1.0, 1e-9);
  aF->D1(0, v, d);
  EXPECT_NEAR(v, 1, 1e-12);
  // The slope at a clamped start is degree * (P2 - P1) / first span = 3 * (3 - 1) / 1 = 6, the
  // same as before the move.
  EXPECT_NEAR(d, 3 * (3 - 1) / 1.0, 1e-9);
}

TEST(Law_BSplineKnotSplitting, SplitsWhereTheContinuityFalls)
{
  Handle(Law_BSpline) aF = bspline({0, 1, 2, 3, 4, 5, 6}, {0, 1, 2, 3}, {4, 2, 1, 4}, 3);
  struct Case
  {
    int              order;
    std::vector<int> splits;
  } aCases[] = {{0, {1, 4}}, {1, {1, 4}}, {2, {1, 2, 4}}, {3, {1, 2, 3, 4}}};
  // Splits are knot indices, with both ends included. In degree 3 knot 2 has multiplicity 2 and is
  // C1, and knot 3 is simple and C2, so order 2 splits at knot 2 and order 3 at both.
  for (const Case& c : aCases)
  {
    Law_BSplineKnotSplitting aS(aF, c.order);
    ASSERT_EQ(aS.NbSplits(), static_cast<int>(c.splits.size())) << c.order;
    TColStd_Array1OfInteger aSplits(1, aS.NbSplits());
    aS.Splitting(aSplits);
    for (int i = 1; i <= aS.NbSplits(); ++i)
    {
      EXPECT_EQ(aSplits(i), c.splits[i - 1]);
      EXPECT_EQ(aS.SplitValue(i), c.splits[i - 1]);
    }
  }
  expectRaise<Standard_RangeError>([&] { Law_BSplineKnotSplitting(aF, -1); }, "");
  // Order 2 gives three splits, so asking for a fourth is out of range.
  expectRaise<Standard_RangeError>([&] { Law_BSplineKnotSplitting(aF, 2).SplitValue(4); }, " ");
}
