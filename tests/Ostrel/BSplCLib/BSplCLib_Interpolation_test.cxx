// Interpolation (collocation with values and derivatives) and the function
// products and compositions built on it.
#include "BSplineReference.hxx"

#include <BSplCLib.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

namespace
{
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

// The polynomial c0 + c1 t + c2 t^2 with its derivatives; order 0 only and a
// parameter inside the span when theStrict (as the laws answer).
class Quadratic : public BSplCLib_EvaluatorFunction
{
public:
  Quadratic(double c0, double c1, double c2, bool theStrict) : myC{c0, c1, c2}, myStrict(theStrict) {}

  void Evaluate(const Standard_Integer theOrder, const Standard_Real* theStartEnd, const Standard_Real t,
                Standard_Real& theResult, Standard_Integer& theError) const override
  {
    ++myCalls;
    if (myStrict && (theOrder != 0 || t < theStartEnd[0] || t > theStartEnd[1]))
    {
      theError = 1;
      return;
    }
    if (myFailAt >= 0 && myCalls > myFailAt)
    {
      theError = 7;
      return;
    }
    theError        = 0;
    Standard_Real* r = &theResult;
    r[0]            = myC[0] + t * (myC[1] + t * myC[2]);
    if (theOrder >= 1)
      r[1] = myC[1] + 2 * t * myC[2];
    if (theOrder >= 2)
      r[2] = 2 * myC[2];
  }

  double Value(double t) const { return myC[0] + t * (myC[1] + t * myC[2]); }

  double      myC[3];
  bool        myStrict;
  int         myFailAt = -1;
  mutable int myCalls  = 0;
};
} // namespace

TEST(BSplCLib_Interpolation, PassesThroughPointsWithDerivativeRows)
{
  // Cubic on knots 0, 1, 2.5, 4 (ends 4): 6 conditions, among them the
  // first derivative at both ends (given in the orders (0, 1) and (1, 0)).
  const std::vector<double> t = {0, 0, 0, 0, 1, 2.5, 4, 4, 4, 4};
  TColStd_Array1OfReal      aFlat = reals(t);
  const std::vector<double> aPar  = {0, 0, 1.3, 2.6, 4, 4};
  const std::vector<int>    anOrd = {0, 1, 0, 0, 1, 0};
  TColgp_Array1OfPnt        aRows(1, 6);
  aRows(1) = gp_Pnt(0, 0, 0);
  aRows(2) = gp_Pnt(1, 1, 0); // derivative
  aRows(3) = gp_Pnt(2, 3, 1);
  aRows(4) = gp_Pnt(3, 2, -1);
  aRows(5) = gp_Pnt(0, -2, 1); // derivative
  aRows(6) = gp_Pnt(5, 0, 0);
  TColgp_Array1OfPnt aPoles(1, 6);
  aPoles.Assign(aRows);
  int anInv = -1;
  BSplCLib::Interpolate(3, aFlat, reals(aPar), ints(anOrd), aPoles, anInv);
  ASSERT_EQ(anInv, 0);
  for (int i = 1; i <= 6; ++i)
  {
    gp_Pnt p;
    gp_Vec v;
    BSplCLib::D1(aPar[i - 1], 0, 3, false, aPoles, nullptr, aFlat, nullptr, p, v);
    const gp_XYZ aGot = anOrd[i - 1] == 0 ? p.XYZ() : v.XYZ();
    EXPECT_NEAR((aGot - aRows(i).XYZ()).Modulus(), 0.0, 1e-12) << i;
  }

  // The real form with two reals per row and the 2D form agree.
  TColStd_Array1OfReal aReal(1, 12);
  TColgp_Array1OfPnt2d a2d(1, 6);
  for (int i = 1; i <= 6; ++i)
  {
    aReal(2 * i - 1) = aRows(i).X();
    aReal(2 * i)     = aRows(i).Y();
    a2d(i)           = gp_Pnt2d(aRows(i).X(), aRows(i).Y());
  }
  BSplCLib::Interpolate(3, aFlat, reals(aPar), ints(anOrd), 2, aReal, anInv);
  ASSERT_EQ(anInv, 0);
  BSplCLib::Interpolate(3, aFlat, reals(aPar), ints(anOrd), a2d, anInv);
  ASSERT_EQ(anInv, 0);
  for (int i = 1; i <= 6; ++i)
  {
    EXPECT_NEAR(aReal(2 * i - 1), aPoles(i).X(), 1e-12);
    EXPECT_NEAR(a2d(i).Y(), aPoles(i).Y(), 1e-12);
  }
}

TEST(BSplCLib_Interpolation, SingularSystemLeavesTheValues)
{
  // Two rows asking the same condition.
  TColStd_Array1OfReal aFlat = reals({0, 0, 0, 1, 2, 2, 2});
  TColgp_Array1OfPnt2d aP(1, 4);
  for (int i = 1; i <= 4; ++i)
    aP(i) = gp_Pnt2d(i, -i);
  int anInv = 0;
  BSplCLib::Interpolate(2, aFlat, reals({0, 0.5, 0.5, 2}), ints({0, 0, 0, 0}), aP, anInv);
  EXPECT_NE(anInv, 0);
  for (int i = 1; i <= 4; ++i)
    EXPECT_EQ(aP(i).X(), i);
  // A derivative order above the degree is a zero row.
  BSplCLib::Interpolate(2, aFlat, reals({0, 0.5, 1.5, 2}), ints({0, 3, 0, 0}), aP, anInv);
  EXPECT_NE(anInv, 0);

  // A cubic with its end derivative rows, in space and in the plane, whose
  // inner value is asked twice.
  TColStd_Array1OfReal aCubicFlat = reals({0, 0, 0, 0, 1, 2, 2, 2, 2});
  TColgp_Array1OfPnt   aQ(1, 5);
  TColgp_Array1OfPnt2d aQ2d(1, 5);
  for (int i = 1; i <= 5; ++i)
  {
    aQ(i)   = gp_Pnt(i, -i, 2 * i);
    aQ2d(i) = gp_Pnt2d(i, -i);
  }
  anInv = 0;
  BSplCLib::Interpolate(3, aCubicFlat, reals({0, 0, 0.5, 0.5, 2}), ints({0, 1, 0, 0, 0}), aQ, anInv);
  EXPECT_NE(anInv, 0);
  anInv = 0;
  BSplCLib::Interpolate(3, aCubicFlat, reals({0, 0, 0.5, 0.5, 2}), ints({0, 1, 0, 0, 0}), aQ2d, anInv);
  EXPECT_NE(anInv, 0);
  for (int i = 1; i <= 5; ++i)
    EXPECT_TRUE(aQ(i).X() == i && aQ(i).Z() == 2 * i && aQ2d(i).Y() == -i) << i;
}

TEST(BSplCLib_Interpolation, PeriodicRecipeWithUnclampedFlatKnots)
{
  // N points at p1..pN of period T, tangent imposed at p1: conditions value
  // and derivative at p1, values at p2..pN, derivative and value at p(N+1);
  // flat knots pN - T twice, p1 twice, p2 .. pN, p(N+1) twice, p2 + T twice.
  // The first M - 2 poles then make the periodic cubic on knots p1 .. p(N+1)
  // with end multiplicities 2.
  const std::vector<double> p  = {0.0, 1.0, 2.2, 3.0, 4.5};
  const int                 N  = static_cast<int>(p.size());
  const double              T  = 6.0;
  const double              pN1 = p[0] + T;
  std::vector<gp_Pnt>       aPts;
  for (int i = 0; i < N; ++i)
    aPts.push_back(gp_Pnt(std::cos(2 * M_PI * p[i] / T) * 3, std::sin(2 * M_PI * p[i] / T) * 2, 0.1 * i));
  const gp_Vec aTangent(0.5, 2.0, -0.3);

  std::vector<double> aFlatV = {p[N - 1] - T, p[N - 1] - T, p[0], p[0]};
  for (int i = 1; i < N; ++i)
    aFlatV.push_back(p[i]);
  aFlatV.insert(aFlatV.end(), {pN1, pN1, p[1] + T, p[1] + T});
  std::vector<double> aPar = {p[0], p[0]};
  std::vector<int>    anOrd = {0, 1};
  std::vector<gp_XYZ> aRowsV = {aPts[0].XYZ(), aTangent.XYZ()};
  for (int i = 1; i < N; ++i)
  {
    aPar.push_back(p[i]);
    anOrd.push_back(0);
    aRowsV.push_back(aPts[i].XYZ());
  }
  aPar.insert(aPar.end(), {pN1, pN1});
  anOrd.insert(anOrd.end(), {1, 0});
  aRowsV.push_back(aTangent.XYZ());
  aRowsV.push_back(aPts[0].XYZ());
  const int M = static_cast<int>(aPar.size());
  ASSERT_EQ(static_cast<int>(aFlatV.size()), M + 4);
  TColgp_Array1OfPnt aPoles(1, M);
  for (int i = 0; i < M; ++i)
    aPoles(i + 1) = gp_Pnt(aRowsV[i]);
  int anInv = -1;
  BSplCLib::Interpolate(3, reals(aFlatV), reals(aPar), ints(anOrd), aPoles, anInv);
  ASSERT_EQ(anInv, 0);

  TColgp_Array1OfPnt aPeriodic(1, M - 2);
  for (int i = 1; i <= M - 2; ++i)
    aPeriodic(i) = aPoles(i);
  std::vector<double> aK = p;
  aK.push_back(pN1);
  std::vector<int> aM(aK.size(), 1);
  aM.front() = aM.back() = 2;
  const TColStd_Array1OfReal    aKnots = reals(aK);
  const TColStd_Array1OfInteger aMults = ints(aM);
  ASSERT_EQ(BSplCLib::NbPoles(3, true, aMults), M - 2);
  for (int i = 0; i < N; ++i)
  {
    gp_Pnt q;
    gp_Vec v;
    BSplCLib::D1(p[i], 0, 3, true, aPeriodic, nullptr, aKnots, &aMults, q, v);
    EXPECT_NEAR(q.Distance(aPts[i]), 0.0, 1e-12) << i;
    if (i == 0)
    {
      EXPECT_NEAR((v - aTangent).Magnitude(), 0.0, 1e-11);
    }
  }
  // And it closes with the same tangent.
  gp_Pnt q;
  gp_Vec v;
  BSplCLib::D1(std::nextafter(pN1, 0.0), 0, 3, false, aPoles, nullptr, reals(aFlatV), nullptr, q, v);
  EXPECT_NEAR(q.Distance(aPts[0]), 0.0, 1e-12);
  EXPECT_NEAR((v - aTangent).Magnitude(), 0.0, 1e-9);
}

TEST(BSplCLib_Interpolation, FunctionMultiplyIsExactOnTheMergedKnots)
{
  // f: cubic on (0, 1, 2), a: quadratic law; the product has degree 5 on the
  // merged knots (a has no interior knot).
  const TColStd_Array1OfReal    aK = reals({0, 1, 2});
  const TColStd_Array1OfInteger aM = ints({4, 1, 4});
  TColStd_Array1OfReal          aFlat(1, 9);
  BSplCLib::KnotSequence(aK, aM, aFlat);
  TColgp_Array1OfPnt aP(1, 5);
  for (int i = 1; i <= 5; ++i)
    aP(i) = gp_Pnt(i, i * i % 5, 1.0 / i);
  int                              aNb;
  Handle(TColStd_HArray1OfReal)    aNewK;
  Handle(TColStd_HArray1OfInteger) aNewM;
  BSplCLib::MergeBSplineKnots(1e-9, 0.0, 2.0, 2, reals({0, 1}), ints({3, 3}), 3, aK, aM, aNb, aNewK, aNewM);
  TColStd_Array1OfReal aNewFlat(1, BSplCLib::KnotSequenceLength(aNewM->Array1(), 5, false));
  BSplCLib::KnotSequence(aNewK->Array1(), aNewM->Array1(), aNewFlat);
  ASSERT_EQ(aNb, aNewFlat.Length() - 6);
  const Quadratic    aLaw(1.0, -0.5, 0.75, true);
  TColgp_Array1OfPnt aNewP(1, aNb);
  int                aStatus = -1;
  BSplCLib::FunctionMultiply(aLaw, 3, aFlat, aP, aNewFlat, 5, aNewP, aStatus);
  ASSERT_EQ(aStatus, 0);
  for (double u : {0.0, 0.3, 1.0, 1.7, 2.0})
  {
    gp_Pnt f, g;
    BSplCLib::D0(u, 0, 3, false, aP, nullptr, aFlat, nullptr, f);
    BSplCLib::D0(u, 0, 5, false, aNewP, nullptr, aNewFlat, nullptr, g);
    EXPECT_NEAR(g.Distance(gp_Pnt(f.XYZ() * aLaw.Value(u))), 0.0, 1e-12) << u;
  }
  // Weights as reals: the 1D form.
  TColStd_Array1OfReal aW(1, 5), aNewW(1, aNb);
  aW.Init(2.0);
  BSplCLib::FunctionMultiply(aLaw, 3, aFlat, aW, aNewFlat, 5, aNewW, aStatus);
  ASSERT_EQ(aStatus, 0);
  double w;
  BSplCLib::D0(1.3, 0, 5, false, aNewW, nullptr, aNewFlat, nullptr, w);
  EXPECT_NEAR(w, 2.0 * aLaw.Value(1.3), 1e-13);
  // An evaluator error comes back as the status.
  Quadratic aFailing(1, 0, 0, true);
  aFailing.myFailAt = 3;
  BSplCLib::FunctionMultiply(aFailing, 3, aFlat, aW, aNewFlat, 5, aNewW, aStatus);
  EXPECT_EQ(aStatus, 7);
}

TEST(BSplCLib_Interpolation, FunctionReparameteriseByAQuadratic)
{
  // f of degree p on [1, 3] composed with u(t) = 1 + 0.5 t + 0.125 t^2,
  // t in [0, tmax]: degree 2p on the preimages of the knots, multiplicities
  // raised by p.
  const int                     p  = 2;
  const TColStd_Array1OfReal    aK = reals({1, 2, 3});
  const TColStd_Array1OfInteger aM = ints({3, 1, 3});
  TColStd_Array1OfReal          aFlat(1, 7);
  BSplCLib::KnotSequence(aK, aM, aFlat);
  TColgp_Array1OfPnt2d aP(1, 4);
  aP(1) = gp_Pnt2d(0, 0);
  aP(2) = gp_Pnt2d(1, 2);
  aP(3) = gp_Pnt2d(3, 1);
  aP(4) = gp_Pnt2d(4, 4);
  const double a = 0.125, b = 0.5, c = 1.0;
  auto         inverse = [&](double u) { return (-b + std::sqrt(b * b - 4 * a * (c - u))) / (2 * a); };
  const TColStd_Array1OfReal    aNewK = reals({0.0, inverse(2.0), inverse(3.0)});
  const TColStd_Array1OfInteger aNewM = ints({3 + p, 1 + p, 3 + p});
  TColStd_Array1OfReal          aNewFlat(1, 13);
  BSplCLib::KnotSequence(aNewK, aNewM, aNewFlat);
  const Quadratic      aU(c, b, a, false);
  TColgp_Array1OfPnt2d aNewP(1, 13 - 2 * p - 1);
  int                  aStatus = -1;
  BSplCLib::FunctionReparameterise(aU, p, aFlat, aP, aNewFlat, 2 * p, aNewP, aStatus);
  ASSERT_EQ(aStatus, 0);
  for (double t : {0.0, 0.4, inverse(2.0), 1.9, inverse(3.0)})
  {
    gp_Pnt2d f, g;
    BSplCLib::D0(aU.Value(t), 0, p, false, aP, nullptr, aFlat, nullptr, f);
    BSplCLib::D0(t, 0, 2 * p, false, aNewP, nullptr, aNewFlat, nullptr, g);
    EXPECT_NEAR(f.Distance(g), 0.0, 1e-12) << t;
  }
}

namespace
{
// The collocation of a clamped cubic through values at its knots with the
// first derivative at both ends: knots theK, rows value and derivative at
// the first knot, a value at each interior knot, derivative and value at
// the last one.
struct CubicThroughKnots
{
  std::vector<double> flat, params;
  std::vector<int>    orders;

  explicit CubicThroughKnots(const std::vector<double>& theK)
  {
    flat.assign(4, theK.front());
    params = {theK.front(), theK.front()};
    orders = {0, 1};
    for (size_t k = 1; k + 1 < theK.size(); ++k)
    {
      flat.push_back(theK[k]);
      params.push_back(theK[k]);
      orders.push_back(0);
    }
    flat.insert(flat.end(), 4, theK.back());
    params.insert(params.end(), {theK.back(), theK.back()});
    orders.insert(orders.end(), {1, 0});
  }

  int NbRows() const { return static_cast<int>(params.size()); }
};
} // namespace

// The cubic through values at its knots with end derivatives, on knots
// even, uneven, clustered a thousand to one, and the one span of two
// points: the poles in space agree within a few rounding errors times the
// condition of the system with those of the general banded solve (the
// real form), reproduce every row when summed with the basis of the
// definition, and the plane form gives the same first two coordinates.
TEST(BSplCLib_Interpolation, CubicThroughKnotsAgreesWithTheGeneralSolve)
{
  const std::vector<std::vector<double>> THE_KNOTS = {
    {0.0, 1.0, 2.0, 3.0, 4.0, 5.0},
    {0.0, 0.3, 1.9, 2.0, 3.7, 3.9, 6.0, 6.2, 8.5, 9.0, 9.05, 11.0},
    {-2.0, -1.999, 0.0, 0.001, 3.0, 3.0005, 6.0},
    {10.0, 12.5},
    {0.0, 1e-3, 1.0},
  };
  for (const std::vector<double>& aK : THE_KNOTS)
  {
    const CubicThroughKnots aSys(aK);
    const int               n = aSys.NbRows();
    TColgp_Array1OfPnt      aPoles(1, n);
    TColgp_Array1OfPnt2d    aPoles2d(1, n);
    TColStd_Array1OfReal    aReals(1, 3 * n);
    double                  aScale = 0.0;
    for (int i = 1; i <= n; ++i)
    {
      const gp_Pnt P(std::sin(1.7 * i) * 3.0, std::cos(0.9 * i) + i, 0.5 * i * i - 4.0);
      aPoles(i)            = P;
      aPoles2d(i)          = gp_Pnt2d(P.X(), P.Y());
      aReals(3 * i - 2)    = P.X();
      aReals(3 * i - 1)    = P.Y();
      aReals(3 * i)        = P.Z();
      aScale               = std::max({aScale, std::abs(P.X()), std::abs(P.Y()), std::abs(P.Z())});
    }
    const TColgp_Array1OfPnt aRows = aPoles;
    const TColStd_Array1OfReal    aFlat = reals(aSys.flat), aPar = reals(aSys.params);
    const TColStd_Array1OfInteger anOrd = ints(aSys.orders);
    int                           anInv3 = -1, anInv2 = -1, anInvR = -1;
    BSplCLib::Interpolate(3, aFlat, aPar, anOrd, aPoles, anInv3);
    BSplCLib::Interpolate(3, aFlat, aPar, anOrd, aPoles2d, anInv2);
    BSplCLib::Interpolate(3, aFlat, aPar, anOrd, 3, aReals, anInvR);
    ASSERT_EQ(anInv3, 0);
    ASSERT_EQ(anInv2, 0);
    ASSERT_EQ(anInvR, 0);

    const std::vector<std::vector<double>> A    = ref::Collocation(aSys.flat, 3, aSys.params, aSys.orders);
    const double                           aTol = 16.0 * DBL_EPSILON * ref::ConditionNumber(A) * aScale;
    double                                 aPoleMax = 0.0;
    for (int i = 1; i <= n; ++i)
    {
      aPoleMax = std::max(aPoleMax, aPoles(i).Distance(gp_Pnt(aReals(3 * i - 2), aReals(3 * i - 1), aReals(3 * i))));
      EXPECT_EQ(aPoles2d(i).X(), aPoles(i).X()) << i;
      EXPECT_EQ(aPoles2d(i).Y(), aPoles(i).Y()) << i;
    }
    EXPECT_LE(aPoleMax, aTol) << aK.size() << " knots";
    double aRowMax = 0.0;
    for (int r = 0; r < n; ++r)
    {
      gp_XYZ aSum(0.0, 0.0, 0.0);
      for (int c = 0; c < n; ++c)
        aSum += aPoles(c + 1).XYZ() * A[r][c];
      aRowMax = std::max(aRowMax, (aSum - aRows(r + 1).XYZ()).Modulus());
    }
    EXPECT_LE(aRowMax, 1e-13 * aScale) << aK.size() << " knots";
  }
}

// Knots a few subnormal doubles apart, whose spans have no reciprocal:
// the cubic through them is solved as any other collocation, in space as
// in the real form, and gives the same answer.
TEST(BSplCLib_Interpolation, CubicThroughKnotsTooCloseForTheDoubles)
{
  const CubicThroughKnots aSys({0.0, 1e-310, 2e-310, 3e-310, 4e-310});
  const int               n = aSys.NbRows();
  TColgp_Array1OfPnt      aPoles(1, n);
  TColStd_Array1OfReal    aReals(1, 3 * n);
  for (int i = 1; i <= n; ++i)
  {
    aPoles(i)         = gp_Pnt(i, -i, 0.5 * i);
    aReals(3 * i - 2) = i;
    aReals(3 * i - 1) = -i;
    aReals(3 * i)     = 0.5 * i;
  }
  int anInv3 = -1, anInvR = -1;
  BSplCLib::Interpolate(3, reals(aSys.flat), reals(aSys.params), ints(aSys.orders), aPoles, anInv3);
  BSplCLib::Interpolate(3, reals(aSys.flat), reals(aSys.params), ints(aSys.orders), 3, aReals, anInvR);
  EXPECT_EQ(anInv3, anInvR);
  for (int i = 1; i <= n; ++i)
  {
    const gp_Pnt Q(aReals(3 * i - 2), aReals(3 * i - 1), aReals(3 * i));
    for (int d = 1; d <= 3; ++d)
      EXPECT_TRUE(aPoles(i).Coord(d) == Q.Coord(d) || (std::isnan(aPoles(i).Coord(d)) && std::isnan(Q.Coord(d))))
        << i << " " << d;
  }
}
