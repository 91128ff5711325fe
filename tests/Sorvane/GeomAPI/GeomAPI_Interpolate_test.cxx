#include "GeomAPI_TestTools.hxx"
#include "../../Ostrel/BSplCLib/BSplineReference.hxx"

#include <GeomAPI_Interpolate.hxx>

#include <Standard_ConstructionError.hxx>
#include <StdFail_NotDone.hxx>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <functional>
#include <iterator>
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

// Chord lengths of points whose squared distances leave the normal
// doubles, below and above: the knots of a segment and of a closed
// polygon are still the distances, 5 s for the steps (3 s, 4 s).
TEST(GeomAPI_Interpolate, ChordLengthsAtExtremeScales)
{
  for (const double aS : {1e-170, 1.0, 1e200})
  {
    SCOPED_TRACE(aS);
    const gp_Pnt        P1(0.0, 0.0, 0.0), P2(3.0 * aS, 4.0 * aS, 0.0);
    GeomAPI_Interpolate anOpen(points({P1, P2}), false, 0.0);
    anOpen.Perform();
    ASSERT_TRUE(anOpen.IsDone());
    EXPECT_DOUBLE_EQ(anOpen.Curve()->Knot(2), 5.0 * aS);
    GeomAPI_Interpolate aClosed(points({P1, P2}), true, 0.0);
    aClosed.Perform();
    ASSERT_TRUE(aClosed.IsDone());
    ASSERT_EQ(aClosed.Curve()->NbKnots(), 3);
    EXPECT_DOUBLE_EQ(aClosed.Curve()->Knot(3), 10.0 * aS);
  }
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

// A second Perform gives the same poles; end tangents loaded after a
// Perform replace its estimates, as when loaded first.
TEST(GeomAPI_Interpolate, PerformAgainAndLoadAfterPerform)
{
  GeomAPI_Interpolate anInt(points(THE_WAVE), false, 1e-7);
  anInt.Perform();
  const Handle(Geom_BSplineCurve) aFirst = anInt.Curve();
  anInt.Perform();
  const Handle(Geom_BSplineCurve) aSecond = anInt.Curve();
  ASSERT_NE(aFirst, aSecond);
  ASSERT_EQ(aSecond->NbPoles(), aFirst->NbPoles());
  for (int i = 1; i <= aFirst->NbPoles(); ++i)
    EXPECT_EQ(aSecond->Pole(i).Distance(aFirst->Pole(i)), 0.0) << "pole " << i;

  const gp_Vec aT1(1.0, 0.0, 0.0), aTN(0.0, 1.0, 0.5);
  anInt.Load(aT1, aTN, false);
  anInt.Perform();
  GeomAPI_Interpolate aLoadedFirst(points(THE_WAVE), false, 1e-7);
  aLoadedFirst.Load(aT1, aTN, false);
  aLoadedFirst.Perform();
  const Handle(Geom_BSplineCurve)& aC = anInt.Curve();
  const std::vector<double>        aU = chordLengths(THE_WAVE);
  EXPECT_TRUE(derivative(aC, aU.front()).IsEqual(aT1, 1e-12, 1e-12));
  EXPECT_TRUE(derivative(aC, aU.back()).IsEqual(aTN, 1e-12, 1e-12));
  ASSERT_EQ(aC->NbPoles(), aLoadedFirst.Curve()->NbPoles());
  for (int i = 1; i <= aC->NbPoles(); ++i)
    EXPECT_EQ(aC->Pole(i).Distance(aLoadedFirst.Curve()->Pole(i)), 0.0) << "pole " << i;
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
    {"too close late in a long run",
     [&] {
       std::vector<gp_Pnt> aP;
       for (int i = 0; i < 12; ++i)
         aP.push_back(gp_Pnt(i < 11 ? i : 9.7, 0, 0));
       GeomAPI_Interpolate(points(aP), false, aTol);
     }},
    {"a coordinate not a number",
     [&] {
       std::vector<gp_Pnt> aP;
       for (int i = 0; i < 12; ++i)
         aP.push_back(gp_Pnt(i, i == 6 ? std::nan("") : 0.0, 0));
       GeomAPI_Interpolate(points(aP), false, aTol);
     }},
    {"closing point not a number",
     [&] {
       GeomAPI_Interpolate(points({gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(1, 1, std::nan(""))}), true, aTol);
     }},
    {"tolerance not a number", [&] { GeomAPI_Interpolate(points(THE_WAVE), false, std::nan("")); }},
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

namespace
{
// An input of the table below: points, open or closed, and the point
// that carries an imposed tangent (none when 0).
struct Input
{
  const char*         name;
  std::vector<gp_Pnt> points;
  bool                periodic;
  int                 tangentAt; // a point with an imposed tangent (0: none)
};

// unevenPoints scaled and moved.
std::vector<gp_Pnt> wave(const int theNb, const double theScale, const gp_XYZ& theOffset)
{
  std::vector<gp_Pnt> aP;
  double              t = 0.0;
  for (int i = 1; i <= theNb; ++i)
  {
    aP.emplace_back(gp_XYZ(t, 2.0 * std::sin(0.7 * t), 0.5 * std::cos(0.3 * t)) * theScale + theOffset);
    t += 0.2 * (1.0 + 0.8 * std::sin(1.3 * i));
  }
  return aP;
}

// Even and uneven spacing, spans a thousand to one, large and small
// coordinates, a closed curve and an interior tangent.
std::vector<Input> referenceInputs()
{
  std::vector<gp_Pnt> aCircle, aHelix;
  for (int k = 0; k < 5; ++k)
    aCircle.emplace_back(3.0 * std::cos(0.7 * k), 3.0 * std::sin(0.7 * k), 0.0);
  for (const double t : {0.0, 0.001, 1.0, 1.002, 2.5, 2.5005, 4.0, 6.0})
    aHelix.emplace_back(std::cos(t), std::sin(t), 0.3 * t);
  const gp_XYZ aZero(0.0, 0.0, 0.0);
  return {
    {"four points", wave(4, 1.0, aZero), false, 0},
    {"five on a circle", aCircle, false, 0},
    {"twelve uneven", wave(12, 1.0, aZero), false, 0},
    {"clustered on a helix", aHelix, false, 0},
    {"far from the origin", wave(8, 1.0, gp_XYZ(1e6, -2e6, 5e5)), false, 0},
    {"a millionth in size", wave(8, 1e-6, aZero), false, 0},
    {"closed", wave(6, 1.0, aZero), true, 0},
    {"tangent at the third point", wave(6, 1.0, aZero), false, 3},
  };
}


const gp_Vec THE_INNER_TANGENT(0.5, -1.0, 0.25);

// The collocation system the interpolation of theIn solves, as listed in
// the class's description: flat knots, and per row its parameter, its
// derivative order and the value it matches.
struct Collocation
{
  std::vector<double> flat, params;
  std::vector<int>    orders;
  std::vector<gp_XYZ> values;

  void add(const double u, const int theOrder, const gp_XYZ& theValue)
  {
    params.push_back(u);
    orders.push_back(theOrder);
    values.push_back(theValue);
  }
};

Collocation collocation(const Input& theIn, const Handle(Geom_BSplineCurve)& theCurve)
{
  const std::vector<gp_Pnt>& P = theIn.points;
  const int                  N = int(P.size());
  const std::vector<double>  u = chordLengths(P, theIn.periodic);
  // The end derivatives: those the curve has (estimated from the points,
  // as other tests check).
  const gp_XYZ aD1 = derivative(theCurve, u.front()).XYZ(), aDN = derivative(theCurve, u[N - 1]).XYZ();
  Collocation  S;
  S.add(u[0], 0, P[0].XYZ());
  S.add(u[0], 1, aD1);
  if (theIn.periodic)
  {
    const double T = u[N] - u[0];
    S.flat         = {u[N - 1] - T, u[N - 1] - T, u[0], u[0]};
    for (int k = 1; k < N; ++k)
    {
      S.add(u[k], 0, P[k].XYZ());
      S.flat.push_back(u[k]);
    }
    S.add(u[N], 1, aD1);
    S.add(u[N], 0, P[0].XYZ());
    S.flat.insert(S.flat.end(), {u[N], u[N], u[1] + T, u[1] + T});
    return S;
  }
  S.flat.assign(4, u[0]);
  for (int k = 1; k + 1 < N; ++k)
  {
    S.add(u[k], 0, P[k].XYZ());
    S.flat.push_back(u[k]);
    if (k + 1 == theIn.tangentAt)
    {
      S.add(u[k], 1, THE_INNER_TANGENT.XYZ());
      S.flat.push_back(u[k]);
    }
  }
  S.add(u[N - 1], 1, aDN);
  S.add(u[N - 1], 0, P[N - 1].XYZ());
  S.flat.insert(S.flat.end(), 4, u[N - 1]);
  return S;
}

Handle(Geom_BSplineCurve) interpolate(const Input& theIn)
{
  GeomAPI_Interpolate anInt(points(theIn.points), theIn.periodic, 1e-12);
  if (theIn.tangentAt > 0)
  {
    const int                        aNb = int(theIn.points.size());
    TColgp_Array1OfVec               aT(1, aNb);
    Handle(TColStd_HArray1OfBoolean) aFlags = new TColStd_HArray1OfBoolean(1, aNb);
    aT.Init(gp_Vec(0.0, 0.0, 0.0));
    aFlags->Init(false);
    aT(theIn.tangentAt) = THE_INNER_TANGENT;
    aFlags->SetValue(theIn.tangentAt, true);
    anInt.Load(aT, aFlags, false);
  }
  anInt.Perform();
  return anInt.Curve();
}

struct ReferencePoles
{
  const char*         name;
  std::vector<gp_XYZ> poles;
};

// The poles an earlier build gave on the inputs above.
const ReferencePoles THE_REFERENCE[] = {
    {"four points", {
      {-0, -0, 0.5},
      {0.11746080901542573, 0.16387893689724273, 0.49994748960515201},
      {0.32482506283526263, 0.45502051965929841, 0.49839628212573261},
      {0.56894152823388666, 0.77839169874380965, 0.49302651799251607},
      {0.6963278804403491, 0.93690172487918388, 0.48914841673517029},
      {0.72660694368874934, 0.97395328062677577, 0.48816791567691392},
    }},
    {"five on a circle", {
      {3, -0, -0},
      {3.0379604793031514, 0.74221492228000741, 0},
      {2.4728186699380723, 2.0750634541840172, 0},
      {0.55535330738281219, 3.2198738972143675, 0},
      {-1.6348233272649815, 2.7835360967507956, 0},
      {-2.6138010298352055, 1.7170122425583842, -0},
      {-2.8266670220059744, 1.0049644504677153, 0},
    }},
    {"twelve uneven", {
      {-0, -0, 0.5},
      {0.11746080901542573, 0.16387893689724273, 0.49994748960515201},
      {0.32481661995075922, 0.45503153848445221, 0.49839791875142203},
      {0.56895742090071633, 0.77837095719310467, 0.49302343725076281},
      {0.7155234675358999, 0.96082309830900181, 0.4885663297483282},
      {0.84067267474724294, 1.1121227768560875, 0.48434729789798886},
      {1.0470627126282481, 1.346875083124935, 0.47612752273807712},
      {1.3247849522032411, 1.6133463765412268, 0.46171331033530616},
      {1.5637193765305364, 1.7820812263822272, 0.44618982920932887},
      {1.7005872748590996, 1.8578361436188753, 0.43636350830644827},
      {1.8339199012341882, 1.9229285622589802, 0.42641469440817908},
      {2.0660416440363427, 2.0000733842453666, 0.4075846828512163},
      {2.2812622349027114, 2.008268909049737, 0.38772198456778967},
      {2.4012367017988598, 1.9878969617049971, 0.37578051937046586},
    }},
    {"clustered on a helix", {
      {1, -0, 1.9318447045421201e-20},
      {1.0000000382150882, 0.00033330476215221203, 9.9987839300680472e-05},
      {0.99983961732762416, 0.32114240697988961, 0.096342709594631704},
      {0.80954102132625083, 0.66894188211329131, 0.20407773672604829},
      {0.1537234229890615, 1.0891944421217239, 0.43772771894837087},
      {-0.52732251335421565, 0.96521678379404596, 0.61269948053227452},
      {-1.0754900943588468, 0.23102404536182283, 0.88756391192760886},
      {-0.81212453684576813, -1.1255185274681812, 1.2319547344105897},
      {0.3946224500648679, -1.3693160107769724, 1.6045475580852762},
      {0.96017028665036597, -0.27941549819892586, 1.7999999999999998},
    }},
    {"far from the origin", {
      {999999.99999999988, -1999999.9999999998, 500000.49999999994},
      {1000000.1174608089, -1999999.836121063, 500000.49994748953},
      {1000000.3248165755, -1999999.5449693769, 500000.49839789304},
      {1000000.5689575046, -1999999.2216273213, 500000.49302348593},
      {1000000.7155233934, -1999999.0391784234, 500000.48856628669},
      {1000000.8406730441, -1999998.8878696146, 500000.48434751295},
      {1000001.0470552825, -1999998.6532782624, 500000.47612319083},
      {1000001.324816845, -1999998.3859953887, 500000.46173190553},
      {1000001.542567874, -1999998.2336811554, 500000.44753720512},
      {1000001.6304960701, -1999998.1816094497, 500000.44136656291},
    }},
    {"a millionth in size", {
      {-0, -0, 4.9999999999999998e-07},
      {1.1746080901542589e-07, 1.6387893689724261e-07, 4.9994748960515207e-07},
      {3.2481657564148784e-07, 4.5503062399422504e-07, 4.983978929166789e-07},
      {5.6895750430733921e-07, 7.7837267860579122e-07, 4.9302348588141258e-07},
      {7.1552339379044375e-07, 9.6082157629121532e-07, 4.885662867506701e-07},
      {8.4067304343807146e-07, 1.1121303861926604e-06, 4.8434751286502567e-07},
      {1.0470552826761492e-06, 1.346721737823713e-06, 4.7612319066723896e-07},
      {1.3248168452416115e-06, 1.6140046106066631e-06, 4.6173190573129645e-07},
      {1.5425678737151354e-06, 1.7663188447677529e-06, 4.4753720508824365e-07},
      {1.6304960701034086e-06, 1.8183905502652649e-06, 4.413665628962361e-07},
    }},
    {"closed", {
      {-0.32211713810918186, -0.44941129379402239, 0.50014400120560387},
      {0.11746080901542572, 0.1638789368972427, 0.49994748960515201},
      {0.32538355479113257, 0.45568507833019467, 0.49837966449948551},
      {0.56789023746020606, 0.77714075073652022, 0.49305779858119841},
      {0.7164670368441326, 0.96191080732992484, 0.48853594856402727},
      {0.83595529462915519, 1.1066847694253688, 0.48449918880153442},
      {1.5232806326065977, 1.8918989028348985, 0.45883423499460935},
    }},
    {"tangent at the third point", {
      {-0, -0, 0.5},
      {0.11746080901542573, 0.16387893689724273, 0.49994748960515201},
      {0.31264705946401222, 0.27508824274456045, 0.52539954998037619},
      {0.55888278285668669, 1.017630893619105, 0.45202455747836945},
      {0.66057741962240557, 0.81424162008766721, 0.50287187586122895},
      {0.71712012056505647, 0.98441676505497355, 0.4850256999198001},
      {0.83908872449980743, 1.0887725106396569, 0.48785233319448368},
      {0.93877745209074015, 1.2236310525758478, 0.48043606598232763},
      {1.0196733968675753, 1.3093783955711116, 0.47678784719676476},
    }},
};
} // namespace

// On a table of inputs the poles are, within a few rounding errors times
// the condition of the collocation system (the test's own), those an
// earlier build gave; summed with the basis of the definition they meet
// every row of the system within 1e-12 of the size of the coordinates (a
// closed curve, which keeps only the first poles of its system, is read at
// its points).
TEST(GeomAPI_Interpolate, PolesAsBeforeOnATableOfInputs)
{
  const std::vector<Input> anInputs = referenceInputs();
  ASSERT_EQ(anInputs.size(), std::size(THE_REFERENCE));
  for (size_t c = 0; c < anInputs.size(); ++c)
  {
    const Input&          anIn  = anInputs[c];
    const ReferencePoles& aRef  = THE_REFERENCE[c];
    SCOPED_TRACE(anIn.name);
    const Handle(Geom_BSplineCurve) aC = interpolate(anIn);
    ASSERT_EQ(aC->NbPoles(), int(aRef.poles.size()));
    const Collocation                      S = collocation(anIn, aC);
    const std::vector<std::vector<double>> A = ref::Collocation(S.flat, 3, S.params, S.orders);
    double                                 aScale = 0.0;
    for (const gp_XYZ& aV : S.values)
      aScale = std::max({aScale, std::abs(aV.X()), std::abs(aV.Y()), std::abs(aV.Z())});
    const double aTol = 16.0 * DBL_EPSILON * ref::ConditionNumber(A) * aScale;
    for (int i = 1; i <= aC->NbPoles(); ++i)
      EXPECT_LE((aC->Pole(i).XYZ() - aRef.poles[i - 1]).Modulus(), aTol) << "pole " << i;
    double aResidual = 0.0;
    if (anIn.periodic)
    {
      // The curve keeps the first solved poles only: it is read at the points.
      const std::vector<double> u = chordLengths(anIn.points, true);
      for (size_t k = 0; k < anIn.points.size(); ++k)
        aResidual = std::max(aResidual, aC->Value(u[k]).Distance(anIn.points[k]));
    }
    else
      for (size_t r = 0; r < A.size(); ++r)
      {
        gp_XYZ aSum(0.0, 0.0, 0.0);
        for (size_t k = 0; k < A[r].size(); ++k)
          aSum += aC->Pole(int(k) + 1).XYZ() * A[r][k];
        aResidual = std::max(aResidual, (aSum - S.values[r]).Modulus());
      }
    EXPECT_LE(aResidual, 1e-12 * aScale);
  }
}
