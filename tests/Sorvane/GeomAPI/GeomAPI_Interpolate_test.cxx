#include "GeomAPI_TestTools.hxx"

#include <GeomAPI_Interpolate.hxx>

#include <Standard_ConstructionError.hxx>
#include <StdFail_NotDone.hxx>

#include <cmath>
#include <functional>
#include <vector>

using GeomAPI_Test::expectRaise;

namespace
{
Handle(TColgp_HArray1OfPnt) points(const std::vector<gp_Pnt>& theP, const int theLower = 1)
{
  Handle(TColgp_HArray1OfPnt) aH = new TColgp_HArray1OfPnt(theLower, theLower + int(theP.size()) - 1);
  for (size_t i = 0; i < theP.size(); ++i)
    aH->SetValue(theLower + int(i), theP[i]);
  return aH;
}

Handle(TColStd_HArray1OfReal) reals(const std::vector<double>& theV)
{
  Handle(TColStd_HArray1OfReal) aH = new TColStd_HArray1OfReal(1, int(theV.size()));
  for (size_t i = 0; i < theV.size(); ++i)
    aH->SetValue(int(i) + 1, theV[i]);
  return aH;
}

std::vector<double> chordLengths(const std::vector<gp_Pnt>& theP, const bool theClosed = false)
{
  std::vector<double> aU{0.0};
  for (size_t i = 1; i < theP.size(); ++i)
    aU.push_back(aU.back() + theP[i - 1].Distance(theP[i]));
  if (theClosed)
    aU.push_back(aU.back() + theP.back().Distance(theP.front()));
  return aU;
}

// The derivative at t of the polynomial through (theU[i], theP[i]) for i
// in [theFirst, theFirst + theNb), from the derivatives of the Lagrange
// basis.
gp_Vec lagrangeSlope(const std::vector<gp_Pnt>& theP, const std::vector<double>& theU, const size_t theFirst,
                     const size_t theNb, const double t)
{
  gp_XYZ aSum(0, 0, 0);
  for (size_t i = theFirst; i < theFirst + theNb; ++i)
  {
    double aDeriv = 0.0;
    for (size_t m = theFirst; m < theFirst + theNb; ++m)
    {
      if (m == i)
        continue;
      double aTerm = 1.0 / (theU[i] - theU[m]);
      for (size_t j = theFirst; j < theFirst + theNb; ++j)
        if (j != i && j != m)
          aTerm *= (t - theU[j]) / (theU[i] - theU[j]);
      aDeriv += aTerm;
    }
    aSum += theP[i].XYZ() * aDeriv;
  }
  return gp_Vec(aSum);
}

gp_Vec derivative(const Handle(Geom_BSplineCurve)& theC, const double u)
{
  gp_Pnt P;
  gp_Vec V;
  theC->D1(u, P, V);
  return V;
}

void expectThrough(const Handle(Geom_BSplineCurve)& theC, const std::vector<gp_Pnt>& theP,
                   const std::vector<double>& theU)
{
  for (size_t i = 0; i < theP.size(); ++i)
    EXPECT_TRUE(theC->Value(theU[i]).IsEqual(theP[i], 1e-10)) << "point " << i + 1;
}

const std::vector<gp_Pnt> THE_WAVE = {gp_Pnt(0, 0, 0), gp_Pnt(1, 2, 0.5), gp_Pnt(3, 2.5, 1), gp_Pnt(4, 1, 0),
                                      gp_Pnt(6, 0, -1), gp_Pnt(7, 2, 0)};
} // namespace

TEST(GeomAPI_Interpolate, TwoAndThreePoints)
{
  GeomAPI_Interpolate aTwo(points({gp_Pnt(0, 0, 0), gp_Pnt(3, 4, 0)}), false, 1e-7);
  EXPECT_TRUE(static_cast<Handle(Geom_BSplineCurve)>(aTwo).IsNull());
  aTwo.Perform();
  ASSERT_TRUE(aTwo.IsDone());
  const Handle(Geom_BSplineCurve)& aSeg = aTwo.Curve();
  EXPECT_EQ(aSeg->Degree(), 1);
  ASSERT_EQ(aSeg->NbPoles(), 2);
  EXPECT_TRUE(aSeg->Pole(2).IsEqual(gp_Pnt(3, 4, 0), 0.0));
  EXPECT_EQ(aSeg->Knot(1), 0.0);
  EXPECT_EQ(aSeg->Knot(2), 5.0);

  const std::vector<gp_Pnt> aP = {gp_Pnt(0, 0, 0), gp_Pnt(1, 1, 0), gp_Pnt(2, 0, 1)};
  GeomAPI_Interpolate       aThree(points(aP), false, 1e-7);
  aThree.Perform();
  ASSERT_TRUE(aThree.IsDone());
  const Handle(Geom_BSplineCurve)& anArc = aThree.Curve();
  EXPECT_EQ(anArc->Degree(), 2);
  ASSERT_EQ(anArc->NbKnots(), 2);
  const std::vector<double> aU = chordLengths(aP);
  EXPECT_NEAR(anArc->Knot(2), aU[2], 1e-15);
  EXPECT_EQ(anArc->Multiplicity(1), 3);
  EXPECT_EQ(anArc->Multiplicity(2), 3);
  expectThrough(anArc, aP, aU);
}

// Without tangents a cubic with N + 2 poles and simple interior knots,
// whose end derivatives are those of the cubics through the four points
// at each end.
TEST(GeomAPI_Interpolate, CubicThroughPoints)
{
  GeomAPI_Interpolate anInt(points(THE_WAVE), false, 1e-7);
  anInt.Perform();
  ASSERT_TRUE(anInt.IsDone());
  const Handle(Geom_BSplineCurve)& aC = anInt.Curve();
  const std::vector<double>        aU = chordLengths(THE_WAVE);
  EXPECT_EQ(aC->Degree(), 3);
  EXPECT_EQ(aC->NbPoles(), int(THE_WAVE.size()) + 2);
  ASSERT_EQ(aC->NbKnots(), int(THE_WAVE.size()));
  for (int k = 2; k < aC->NbKnots(); ++k)
    EXPECT_EQ(aC->Multiplicity(k), 1);
  expectThrough(aC, THE_WAVE, aU);
  EXPECT_TRUE(derivative(aC, aU.front()).IsEqual(lagrangeSlope(THE_WAVE, aU, 0, 4, aU.front()), 1e-9, 1e-9));
  EXPECT_TRUE(derivative(aC, aU.back()).IsEqual(lagrangeSlope(THE_WAVE, aU, 2, 4, aU.back()), 1e-9, 1e-9));
}

// Tangents at every point, not rescaled: every point and every tangent is
// met, and every interior knot is double.
TEST(GeomAPI_Interpolate, TangentsEverywhere)
{
  const std::vector<double> aU = {0.0, 1.0, 2.5, 3.0, 4.5, 6.0};
  GeomAPI_Interpolate       anInt(points(THE_WAVE), reals(aU), false, 1e-7);
  TColgp_Array1OfVec        aT(1, 6);
  Handle(TColStd_HArray1OfBoolean) aFlags = new TColStd_HArray1OfBoolean(1, 6);
  aFlags->Init(true);
  for (int k = 1; k <= 6; ++k)
    aT(k) = gp_Vec(std::cos(k), std::sin(k), 0.5 * k);
  anInt.Load(aT, aFlags, false);
  anInt.Perform();
  ASSERT_TRUE(anInt.IsDone());
  const Handle(Geom_BSplineCurve)& aC = anInt.Curve();
  expectThrough(aC, THE_WAVE, aU);
  for (int k = 1; k <= 6; ++k)
    EXPECT_TRUE(derivative(aC, aU[k - 1]).IsEqual(aT(k), 1e-9, 1e-9)) << k;
  for (int k = 2; k < 6; ++k)
    EXPECT_EQ(aC->Multiplicity(k), 2);
}

// One interior tangent through the array: its knot is double, the free
// ends are estimated and marked in the caller's flags.
TEST(GeomAPI_Interpolate, SomeTangentsByArray)
{
  GeomAPI_Interpolate              anInt(points(THE_WAVE), false, 1e-7);
  Handle(TColStd_HArray1OfBoolean) aFlags = new TColStd_HArray1OfBoolean(1, 6);
  aFlags->Init(false);
  aFlags->SetValue(3, true);
  TColgp_Array1OfVec aT(1, 6);
  aT.Init(gp_Vec(0, 0, 0));
  aT(3) = gp_Vec(0, 0, 2);
  anInt.Load(aT, aFlags, false);
  anInt.Perform();
  ASSERT_TRUE(anInt.IsDone());
  EXPECT_TRUE(aFlags->Value(1));
  EXPECT_TRUE(aFlags->Value(6));
  EXPECT_FALSE(aFlags->Value(2));
  const Handle(Geom_BSplineCurve)& aC = anInt.Curve();
  const std::vector<double>        aU = chordLengths(THE_WAVE);
  expectThrough(aC, THE_WAVE, aU);
  EXPECT_TRUE(derivative(aC, aU[2]).IsEqual(aT(3), 1e-9, 1e-9));
  EXPECT_EQ(aC->Multiplicity(3), 2);
  EXPECT_EQ(aC->Multiplicity(2), 1);
  EXPECT_TRUE(derivative(aC, aU.front()).IsEqual(lagrangeSlope(THE_WAVE, aU, 0, 4, aU.front()), 1e-9, 1e-9));
}

// Two points: one cubic segment with the loaded end derivatives; with
// unflagged ends the chord gives them.  A tangent array of any lower bound
// is read in order.
TEST(GeomAPI_Interpolate, TwoPointsWithTangents)
{
  GeomAPI_Interpolate aLoaded(points({gp_Pnt(0, 0, 0), gp_Pnt(2, 0, 0)}), false, 1e-7);
  aLoaded.Load(gp_Vec(0, 1, 0), gp_Vec(0, -3, 0), false);
  aLoaded.Perform();
  ASSERT_TRUE(aLoaded.IsDone());
  EXPECT_EQ(aLoaded.Curve()->NbPoles(), 4);
  EXPECT_TRUE(derivative(aLoaded.Curve(), 0.0).IsEqual(gp_Vec(0, 1, 0), 1e-12, 1e-12));
  EXPECT_TRUE(derivative(aLoaded.Curve(), 2.0).IsEqual(gp_Vec(0, -3, 0), 1e-12, 1e-12));

  GeomAPI_Interpolate              aFree(points({gp_Pnt(0, 0, 0), gp_Pnt(2, 2, 1)}), false, 1e-7);
  TColgp_Array1OfVec               aT(0, 1);
  Handle(TColStd_HArray1OfBoolean) aFlags = new TColStd_HArray1OfBoolean(1, 2);
  aT.Init(gp_Vec(0, 0, 0));
  aFlags->Init(false);
  aFree.Load(aT, aFlags, false);
  aFree.Perform();
  ASSERT_TRUE(aFree.IsDone());
  const gp_Vec aChord = gp_Vec(2, 2, 1) / 3.0;
  EXPECT_TRUE(derivative(aFree.Curve(), 0.0).IsEqual(aChord, 1e-12, 1e-12));
  EXPECT_TRUE(derivative(aFree.Curve(), 3.0).IsEqual(aChord, 1e-12, 1e-12));

  // Flagged tangents in an array numbered from 0.
  TColgp_Array1OfVec aT0(0, 1);
  aT0(0) = gp_Vec(1, 0, 0);
  aT0(1) = gp_Vec(0, 0, 1);
  aFlags->Init(true);
  aFree.Load(aT0, aFlags, false);
  aFree.Perform();
  EXPECT_TRUE(derivative(aFree.Curve(), 0.0).IsEqual(gp_Vec(1, 0, 0), 1e-12, 1e-12));
  EXPECT_TRUE(derivative(aFree.Curve(), 3.0).IsEqual(gp_Vec(0, 0, 1), 1e-12, 1e-12));
}

// Rescaled end tangents on five points with parameters h = sqrt(2)
// apart: the parabola through points 1-3 gives at p1 the derivative
// (-3 P1 + 4 P2 - P3) / 2h = (2, 4, 0) / 2h, and the one through points
// 3-5 gives at p5 (P3 - 4 P4 + 3 P5) / 2h = (2, 4, 0) / 2h: both ends get
// the size 6 / 2h in the sum of absolute coordinates.
TEST(GeomAPI_Interpolate, RescaledEndTangents)
{
  const std::vector<gp_Pnt> aP = {gp_Pnt(0, 0, 0), gp_Pnt(1, 1, 0), gp_Pnt(2, 0, 0), gp_Pnt(3, -1, 0),
                                  gp_Pnt(4, 0, 0)};
  GeomAPI_Interpolate       anInt(points(aP), false, 1e-7);
  anInt.Load(gp_Vec(1, 0, 0), gp_Vec(0, 1, 0), true);
  anInt.Perform();
  ASSERT_TRUE(anInt.IsDone());
  const double aSize = 6.0 / (2.0 * std::sqrt(2.0));
  EXPECT_TRUE(derivative(anInt.Curve(), 0.0).IsEqual(gp_Vec(aSize, 0, 0), 1e-9, 1e-9));
  EXPECT_TRUE(derivative(anInt.Curve(), 4.0 * std::sqrt(2.0)).IsEqual(gp_Vec(0, aSize, 0), 1e-9, 1e-9));
  expectThrough(anInt.Curve(), aP, chordLengths(aP));
}

TEST(GeomAPI_Interpolate, Periodic)
{
  GeomAPI_Interpolate aTwo(points({gp_Pnt(0, 0, 0), gp_Pnt(0, 3, 4)}), true, 1e-7);
  aTwo.Perform();
  ASSERT_TRUE(aTwo.IsDone());
  const Handle(Geom_BSplineCurve)& aPolygon = aTwo.Curve();
  EXPECT_TRUE(aPolygon->IsPeriodic());
  EXPECT_EQ(aPolygon->Degree(), 1);
  ASSERT_EQ(aPolygon->NbKnots(), 3);
  for (int k = 1; k <= 3; ++k)
    EXPECT_EQ(aPolygon->Multiplicity(k), 1);
  EXPECT_TRUE(aPolygon->Value(5.0).IsEqual(gp_Pnt(0, 3, 4), 1e-12));
  EXPECT_TRUE(aPolygon->Value(7.5).IsEqual(gp_Pnt(0, 1.5, 2), 1e-12));

  GeomAPI_Interpolate anInt(points(THE_WAVE), true, 1e-7);
  anInt.Perform();
  ASSERT_TRUE(anInt.IsDone());
  const Handle(Geom_BSplineCurve)& aC = anInt.Curve();
  const std::vector<double>        aU = chordLengths(THE_WAVE, true);
  EXPECT_TRUE(aC->IsPeriodic());
  EXPECT_EQ(aC->Degree(), 3);
  EXPECT_NEAR(aC->LastParameter() - aC->FirstParameter(), aU.back(), 1e-12);
  expectThrough(aC, THE_WAVE, aU);
  // C1 at the seam, with the derivative of the cubic through the first
  // four points.
  const gp_Vec aSeam = lagrangeSlope(THE_WAVE, aU, 0, 4, 0.0);
  EXPECT_TRUE(derivative(aC, 0.0).IsEqual(aSeam, 1e-9, 1e-9));
  EXPECT_TRUE(derivative(aC, aU.back() - 1e-12).IsEqual(aSeam, 1e-6, 1e-6));
}

TEST(GeomAPI_Interpolate, InputErrors)
{
  const double aTol = 0.5;
  // Exactly one tolerance apart passes; closer does not.
  EXPECT_NO_THROW(GeomAPI_Interpolate(points({gp_Pnt(0, 0, 0), gp_Pnt(0.5, 0, 0)}), false, aTol));
  struct Case
  {
    const char*           name;
    std::function<void()> call;
  };
  const Case aCases[] = {
    {"too close", [&] { GeomAPI_Interpolate(points({gp_Pnt(0, 0, 0), gp_Pnt(0.4, 0, 0)}), false, aTol); }},
    {"one point", [&] { GeomAPI_Interpolate(points({gp_Pnt(0, 0, 0)}), false, aTol); }},
    {"closing point repeated",
     [&] {
       GeomAPI_Interpolate(points({gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(1, 1, 0), gp_Pnt(0, 0, 0)}), true, aTol);
     }},
    {"parameter count", [&] { GeomAPI_Interpolate(points(THE_WAVE), reals({0, 1, 2, 3, 4}), false, aTol); }},
    {"periodic parameter count",
     [&] { GeomAPI_Interpolate(points(THE_WAVE), reals({0, 1, 2, 3, 4, 5}), true, aTol); }},
    {"parameters not increasing",
     [&] { GeomAPI_Interpolate(points(THE_WAVE), reals({0, 1, 2, 2, 4, 5}), false, aTol); }},
    {"short tangent",
     [&] {
       GeomAPI_Interpolate anInt(points(THE_WAVE), false, aTol);
       anInt.Load(gp_Vec(0.4, 0, 0), gp_Vec(1, 0, 0));
     }},
    {"tangent array length",
     [&] {
       GeomAPI_Interpolate              anInt(points(THE_WAVE), false, aTol);
       Handle(TColStd_HArray1OfBoolean) aF = new TColStd_HArray1OfBoolean(1, 6);
       aF->Init(false);
       anInt.Load(TColgp_Array1OfVec(1, 5), aF);
     }},
    {"flag array length",
     [&] {
       GeomAPI_Interpolate              anInt(points(THE_WAVE), false, aTol);
       Handle(TColStd_HArray1OfBoolean) aF = new TColStd_HArray1OfBoolean(1, 7);
       aF->Init(false);
       anInt.Load(TColgp_Array1OfVec(1, 6), aF);
     }},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.name);
    expectRaise<Standard_ConstructionError>(aCase.call, "");
  }

  GeomAPI_Interpolate anInt(points(THE_WAVE), false, aTol);
  expectRaise<StdFail_NotDone>([&] { anInt.Curve(); }, " ");
  EXPECT_TRUE(static_cast<Handle(Geom_BSplineCurve)>(anInt).IsNull());
}

// A zero tolerance admits a zero tangent; rescaling leaves it alone and
// the curve is still made.
TEST(GeomAPI_Interpolate, ZeroToleranceZeroTangent)
{
  GeomAPI_Interpolate anInt(points(THE_WAVE), false, 0.0);
  anInt.Load(gp_Vec(0, 0, 0), gp_Vec(1, 0, 0), true);
  anInt.Perform();
  ASSERT_TRUE(anInt.IsDone());
  EXPECT_TRUE(derivative(anInt.Curve(), 0.0).IsEqual(gp_Vec(0, 0, 0), 1e-12, 1e-12));
  expectThrough(anInt.Curve(), THE_WAVE, chordLengths(THE_WAVE));
}

namespace
{
// Points of a wavy space curve at parameters whose steps range from 0.2 to
// 1.8 times their mean, so that neighbouring spans differ a lot in length.
std::vector<gp_Pnt> unevenPoints(const int theNb)
{
  std::vector<gp_Pnt> aP;
  double              t = 0.0;
  for (int i = 1; i <= theNb; ++i)
  {
    aP.emplace_back(t, 2.0 * std::sin(0.7 * t), 0.5 * std::cos(0.3 * t));
    t += 0.2 * (1.0 + 0.8 * std::sin(1.3 * i));
  }
  return aP;
}

// The B-spline basis function i of degree p on the flat knots t at u, or its
// first derivative, by the recursion of its definition (the last non-empty
// span closed on the right).
double basis(const std::vector<double>& t, const int i, const int p, const double u, const int theOrder)
{
  if (theOrder == 1)
  {
    double d = 0.0;
    if (t[i + p] > t[i])
      d += p / (t[i + p] - t[i]) * basis(t, i, p - 1, u, 0);
    if (t[i + p + 1] > t[i + 1])
      d -= p / (t[i + p + 1] - t[i + 1]) * basis(t, i + 1, p - 1, u, 0);
    return d;
  }
  if (p == 0)
  {
    if (t[i] <= u && u < t[i + 1])
      return 1.0;
    // u at the end of the knots: the last non-empty span holds it.
    return (u == t.back() && t[i] < t[i + 1] && t[i + 1] == t.back()) ? 1.0 : 0.0;
  }
  double v = 0.0;
  if (t[i + p] > t[i])
    v += (u - t[i]) / (t[i + p] - t[i]) * basis(t, i, p - 1, u, 0);
  if (t[i + p + 1] > t[i + 1])
    v += (t[i + p + 1] - u) / (t[i + p + 1] - t[i + 1]) * basis(t, i + 1, p - 1, u, 0);
  return v;
}

// The poles of the non-periodic cubic through theP at theU with the end
// derivatives of the cubics through the four points at each end, by a
// dense Gaussian elimination with partial pivoting of the whole system.
std::vector<gp_XYZ> densePoles(const std::vector<gp_Pnt>& theP, const std::vector<double>& theU)
{
  const int           N = int(theP.size()), M = N + 2;
  std::vector<double> t(4, theU.front());
  for (int k = 1; k + 1 < N; ++k)
    t.push_back(theU[k]);
  t.insert(t.end(), 4, theU.back());
  struct Row
  {
    double u;
    int    order;
    gp_XYZ value;
  };
  std::vector<Row> aRows = {{theU.front(), 0, theP.front().XYZ()},
                            {theU.front(), 1, lagrangeSlope(theP, theU, 0, 4, theU.front()).XYZ()}};
  for (int k = 1; k + 1 < N; ++k)
    aRows.push_back({theU[k], 0, theP[k].XYZ()});
  aRows.push_back({theU.back(), 1, lagrangeSlope(theP, theU, N - 4, 4, theU.back()).XYZ()});
  aRows.push_back({theU.back(), 0, theP.back().XYZ()});
  std::vector<std::vector<double>> A(M, std::vector<double>(M));
  std::vector<gp_XYZ>              b(M);
  for (int r = 0; r < M; ++r)
  {
    for (int c = 0; c < M; ++c)
      A[r][c] = basis(t, c, 3, aRows[r].u, aRows[r].order);
    b[r] = aRows[r].value;
  }
  for (int c = 0; c < M; ++c)
  {
    int aPiv = c;
    for (int r = c + 1; r < M; ++r)
      if (std::abs(A[r][c]) > std::abs(A[aPiv][c]))
        aPiv = r;
    std::swap(A[c], A[aPiv]);
    std::swap(b[c], b[aPiv]);
    for (int r = c + 1; r < M; ++r)
    {
      const double f = A[r][c] / A[c][c];
      for (int k = c; k < M; ++k)
        A[r][k] -= f * A[c][k];
      b[r] -= b[c] * f;
    }
  }
  for (int c = M - 1; c >= 0; --c)
  {
    for (int k = c + 1; k < M; ++k)
      b[c] -= b[k] * A[c][k];
    b[c] /= A[c][c];
  }
  return b;
}

double pointScale(const std::vector<gp_Pnt>& theP)
{
  double aMax = 1.0;
  for (const gp_Pnt& P : theP)
    aMax = std::max(aMax, std::max(std::abs(P.X()), std::max(std::abs(P.Y()), std::abs(P.Z()))));
  return aMax;
}
} // namespace

// Unevenly spaced points from a handful to some hundreds: the poles are
// those of an independent dense solve of the whole collocation system.
TEST(GeomAPI_Interpolate, UnevenPointsMatchADenseSolve)
{
  for (const int aNb : {4, 7, 60, 100, 250})
  {
    const std::vector<gp_Pnt> aP = unevenPoints(aNb);
    GeomAPI_Interpolate       anInt(points(aP), false, 1e-7);
    anInt.Perform();
    ASSERT_TRUE(anInt.IsDone()) << aNb;
    const Handle(Geom_BSplineCurve)& aC    = anInt.Curve();
    const std::vector<gp_XYZ>        aRef  = densePoles(aP, chordLengths(aP));
    const double                     aTol  = 1e-12 * pointScale(aP);
    ASSERT_EQ(aC->NbPoles(), int(aRef.size())) << aNb;
    for (int i = 1; i <= aC->NbPoles(); ++i)
      EXPECT_TRUE(aC->Pole(i).IsEqual(gp_Pnt(aRef[i - 1]), aTol)) << aNb << " points, pole " << i;
  }
}

// Thousands of points, open, closed and with a tangent at every tenth
// point: the curve goes through every point within 1e-11 of the size of
// the coordinates, and meets every imposed tangent.
TEST(GeomAPI_Interpolate, ManyUnevenPointsLieOnTheCurve)
{
  struct Case
  {
    int  nb;
    bool periodic;
    bool tangents;
  };
  for (const Case& aCase : {Case{1000, false, false}, Case{10000, false, false}, Case{3000, true, false},
                            Case{2000, false, true}})
  {
    const std::vector<gp_Pnt> aP = unevenPoints(aCase.nb);
    const std::vector<double> aU = chordLengths(aP, aCase.periodic);
    GeomAPI_Interpolate       anInt(points(aP), aCase.periodic, 1e-7);
    TColgp_Array1OfVec        aTangents(1, aCase.nb);
    if (aCase.tangents)
    {
      Handle(TColStd_HArray1OfBoolean) aFlags = new TColStd_HArray1OfBoolean(1, aCase.nb);
      for (int k = 1; k <= aCase.nb; ++k)
      {
        // The tangent of the wave the points follow, in x.
        const double x = aP[k - 1].X();
        aTangents(k)   = gp_Vec(1.0, 1.4 * std::cos(0.7 * x), -0.15 * std::sin(0.3 * x));
        aFlags->SetValue(k, k % 10 == 0);
      }
      anInt.Load(aTangents, aFlags, Standard_False);
    }
    anInt.Perform();
    ASSERT_TRUE(anInt.IsDone()) << aCase.nb;
    const Handle(Geom_BSplineCurve)& aC   = anInt.Curve();
    const double                     aTol = 1e-11 * pointScale(aP);
    double                           aMax = 0.0;
    for (int k = 0; k < aCase.nb; ++k)
      aMax = std::max(aMax, aC->Value(aU[k]).Distance(aP[k]));
    EXPECT_LE(aMax, aTol) << aCase.nb << " points";
    if (aCase.tangents)
    {
      for (int k = 10; k <= aCase.nb; k += 10)
        EXPECT_TRUE(derivative(aC, aU[k - 1]).IsEqual(aTangents(k), 1e-9, 1e-9)) << "tangent " << k;
    }
  }
}

// Uneven points by the hundred, thousand and ten thousand: summed from the
// poles with basis functions of the test's own on knots of its own, the
// curve goes through every point within 1e-11, and its poles are, within
// rounding, those an earlier build of this interpolation gave on the same
// points (first, middle and last ones listed).
TEST(GeomAPI_Interpolate, UnevenPointsOnTheCurveByAnIndependentSumAndPolesAsBefore)
{
  struct Pole
  {
    int    nb;
    int    index;
    gp_XYZ xyz;
  };
  const Pole THE_POLES[] = {
    {100, 1, {0.0, 0.0, 0.5}},
    {100, 2, {0.11746080901542573, 0.16387893689724273, 0.49994748960515201}},
    {100, 3, {0.32481662502386083, 0.4550315313630281, 0.49839791801996697}},
    {100, 34, {6.5155779812377776, -1.9780065766120332, -0.18727506345893352}},
    {100, 51, {9.8861341320359504, 1.1998567756569294, -0.49306691041289558}},
    {100, 100, {19.740606268135249, 1.913649550519761, 0.46841908013962597}},
    {100, 101, {19.943730744607944, 1.9715083485212002, 0.4777726695809516}},
    {100, 102, {20.01829518143396, 1.9845544337680299, 0.48084470198117396}},
    {1000, 1, {0.0, 0.0, 0.5}},
    {1000, 2, {0.11746080901542573, 0.16387893689724273, 0.49994748960515201}},
    {1000, 3, {0.32481662502386083, 0.4550315313630281, 0.49839791801996697}},
    {1000, 334, {66.487314982422717, 1.1012622290195677, 0.22831676738125906}},
    {1000, 501, {99.926950664622453, 1.493197850777644, 0.066387413127249661}},
    {1000, 1000, {199.76267657289404, 2.0020017479712218, -0.4859795205641988}},
    {1000, 1001, {199.84950412240002, 1.9913664876313821, -0.48260659669200912}},
    {1000, 1002, {199.86598831262438, 1.9889182132307892, -0.48194726793698611}},
    {10000, 1, {0.0, 0.0, 0.5}},
    {10000, 2, {0.11746080901542573, 0.16387893689724273, 0.49994748960515201}},
    {10000, 3, {0.32481662502386083, 0.4550315313630281, 0.49839791801996697}},
    {10000, 3334, {666.57533071800913, 2.0011808245235083, 0.23169380739525006}},
    {10000, 5001, {999.97097154645246, 1.1279338958699157, -0.015408738717319742}},
    {10000, 10000, {1999.7254083234322, -1.9490956060966813, -0.49604572332978447}},
    {10000, 10001, {1999.776637835892, -1.9307826056042943, -0.49691798854591523}},
    {10000, 10002, {1999.7932637646918, -1.9244384706612969, -0.49718210055766182}},
  };
  for (const int aNb : {100, 1000, 10000})
  {
    const std::vector<gp_Pnt> aP = unevenPoints(aNb);
    const std::vector<double> aU = chordLengths(aP);
    GeomAPI_Interpolate       anInt(points(aP), false, 1e-7);
    anInt.Perform();
    ASSERT_TRUE(anInt.IsDone()) << aNb;
    const Handle(Geom_BSplineCurve)& aC = anInt.Curve();
    ASSERT_EQ(aC->NbPoles(), aNb + 2) << aNb;
    ASSERT_EQ(aC->NbKnots(), aNb) << aNb;
    std::vector<double> t(4, aU.front());
    for (int k = 1; k + 1 < aNb; ++k)
      t.push_back(aU[k]);
    t.insert(t.end(), 4, aU.back());
    double aMaxKnot = 0.0, aMaxPoint = 0.0;
    int    j = 3; // the span [t[j], t[j + 1]) of the parameter, the last one at the end
    for (int k = 0; k < aNb; ++k)
    {
      aMaxKnot = std::max(aMaxKnot, std::abs(aC->Knot(k + 1) - aU[k]));
      while (j + 1 < int(t.size()) - 4 && t[j + 1] <= aU[k])
        ++j;
      gp_XYZ aSum(0.0, 0.0, 0.0);
      for (int i = j - 3; i <= j; ++i)
        aSum += aC->Pole(i + 1).XYZ() * basis(t, i, 3, aU[k], 0);
      aMaxPoint = std::max(aMaxPoint, (aSum - aP[k].XYZ()).Modulus());
    }
    EXPECT_LE(aMaxKnot, 1e-12 * aU.back()) << aNb;
    EXPECT_LE(aMaxPoint, 1e-11) << aNb;
    for (const Pole& aPole : THE_POLES)
    {
      if (aPole.nb != aNb)
        continue;
      EXPECT_LE((aC->Pole(aPole.index).XYZ() - aPole.xyz).Modulus(), 1e-12 * pointScale(aP))
        << aNb << " points, pole " << aPole.index;
    }
  }
}
