/*
 * Checks the scalar laws that carry a Law_BSpline against closed forms: the cubic between two
 * ends, the B-spline law with its trims, and interpolation through values or through parameter and
 * value points. The helpers build 1-based arrays from brace lists, a hat with a corner, and a
 * cubic with its derivative as exact references. Law_Interpolate takes its data in the
 * constructor, optional tangents through Load, and computes in Perform; Curve may be read after a
 * Perform that succeeded. Arrays passed by handle stay shared with the caller, and some tests rely
 * on that.
 */
#include <Law_BSpFunc.hxx>
#include <Law_Interpol.hxx>
#include <Law_Interpolate.hxx>
#include <Law_S.hxx>

#include <Standard_ConstructionError.hxx>
#include <Standard_DomainError.hxx>
#include <StdFail_NotDone.hxx>

#include "Law_TestTools.hxx"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

namespace
{
// The bounds start at 1 because the tests index values, parameters and knots from 1. The caller
// may keep the handle and change the array later, as the last part of ErrorsAndStatuses does.
Handle(TColStd_HArray1OfReal) hreals(std::initializer_list<double> theValues)
{
  Handle(TColStd_HArray1OfReal) anArr = new TColStd_HArray1OfReal(1, static_cast<int>(theValues.size()));
  int                           i     = 1;
  for (double v : theValues)
    anArr->ChangeValue(i++) = v;
  return anArr;
}

// Law_Interpol reads X as the parameter and Y as the value there, so {1, 2} means the law is 2 at
// 1.
TColgp_Array1OfPnt2d points(std::initializer_list<gp_Pnt2d> thePoints)
{
  TColgp_Array1OfPnt2d anArr(1, static_cast<int>(thePoints.size()));
  int                  i = 1;
  for (const gp_Pnt2d& p : thePoints)
    anArr(i++) = p;
  return anArr;
}

// The piecewise linear hat 0 -> 1 -> 0 on [0, 1], C0 at 0.5.
Handle(Law_BSpline) hat()
{
  // In degree 1 the poles are the values at the knots. The multiplicities sum to 5 = 3 poles +
  // degree 1 + 1, and the simple middle knot leaves the corner.
  TColStd_Array1OfReal    aPoles(1, 3), aKnots(1, 3);
  TColStd_Array1OfInteger aMults(1, 3);
  aPoles(1) = 0;
  aPoles(2) = 1;
  aPoles(3) = 0;
  aKnots(1) = 0;
  aKnots(2) = 0.5;
  aKnots(3) = 1;
  aMults(1) = aMults(3) = 2;
  aMults(2)             = 1;
  return new Law_BSpline(aPoles, aKnots, aMults, 1);
}

// The reference cubic: g(0) = 1, g(0.7) = -0.057, g(1.5) = 1.375, g(3) = 22. A cubic interpolant
// with matching end tangents must return it between the points too.
double g(double u)
{
  return u * u * u - 2 * u + 1;
}
double dg(double u)
{
  return 3 * u * u - 2;
}
} // namespace

TEST(Law_S, HermiteCubic)
{
  Handle(Law_S) aS = new Law_S();
  // Value 0 at 0 rising to 1 at 1 with flat ends gives 3t^2 - 2t^3: at 0.5 the value is 0.5, the
  // slope 1.5 and the second derivative 0.
  aS->Set(0, 0, 1, 1);
  for (double t : {0.0, 0.2, 0.5, 0.9, 1.0})
  {
    double f, d, d2;
    aS->D2(t, f, d, d2);
    EXPECT_NEAR(f, 3 * t * t - 2 * t * t * t, 1e-14);
    EXPECT_NEAR(d, 6 * t - 6 * t * t, 1e-13);
    EXPECT_NEAR(d2, 6 - 12 * t, 1e-12);
  }
  // A single polynomial span has no inner knot to split at, whatever the continuity asked for.
  for (GeomAbs_Shape aSh : {GeomAbs_C0, GeomAbs_G1, GeomAbs_G2, GeomAbs_CN})
    EXPECT_EQ(aS->NbIntervals(aSh), 1);

  // Value 1 with slope 2 at 0, value 3 with slope 0 at 2. The inner Bezier poles lie a third of
  // the range from the ends along the tangents: 1 + 2 * 2 / 3 = 7/3 and 3 - 0 = 3.
  aS->Set(0, 1, 2, 2, 3, 0);
  TColStd_Array1OfReal aPoles(1, 4);
  aS->Curve()->Poles(aPoles);
  EXPECT_DOUBLE_EQ(aPoles(2), 7.0 / 3);
  EXPECT_DOUBLE_EQ(aPoles(3), 3);
  double f, d;
  aS->D1(0, f, d);
  EXPECT_DOUBLE_EQ(f, 1);
  EXPECT_DOUBLE_EQ(d, 2);
  double a, b;
  aS->Bounds(a, b);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 2);

  // The trimmed law is a plain Law_BSpFunc, so a caller must not cast the result back to Law_S.
  Handle(Law_Function) aT = aS->Trim(0.5, 1.5, 0);
  EXPECT_EQ(aT->DynamicType(), STANDARD_TYPE(Law_BSpFunc));
}

TEST(Law_BSpFunc, IntervalsAndOneSidedBounds)
{
  Handle(Law_BSpFunc) aL = new Law_BSpFunc(hat(), 0, 1);
  // The hat is C0 throughout, hence one interval, but its slope jumps from 2 to -2 at 0.5, so C1
  // splits there.
  EXPECT_EQ(aL->NbIntervals(GeomAbs_C0), 1);
  ASSERT_EQ(aL->NbIntervals(GeomAbs_C1), 2);
  TColStd_Array1OfReal aT(1, 3);
  aL->Intervals(aT, GeomAbs_C1);
  EXPECT_EQ(aT(1), 0);
  EXPECT_EQ(aT(2), 0.5);
  EXPECT_EQ(aT(3), 1);
  // Geometric continuities have no meaning for a scalar law here, and both interval queries refuse
  // them.
  expectRaise<Standard_DomainError>([&] { aL->NbIntervals(GeomAbs_G1); }, "Law_BSpFunc::NbIntervals");
  expectRaise<Standard_DomainError>([&] { aL->Intervals(aT, GeomAbs_G2); }, "Law_BSpFunc_Curve::Intervals");

  // A range starting or ending on the knot is one interval, and its bound
  // takes the value of the inner span.
  Handle(Law_Function) aRight = aL->Trim(0.5, 1, 0);
  EXPECT_EQ(aRight->NbIntervals(GeomAbs_C1), 1);
  double f, d, d2;
  aRight->D1(0.5, f, d);
  EXPECT_DOUBLE_EQ(f, 1);
  EXPECT_DOUBLE_EQ(d, -2);
  Handle(Law_Function) aLeft = aL->Trim(0.1, 0.5, 0);
  EXPECT_EQ(aLeft->NbIntervals(GeomAbs_C2), 1);
  aLeft->D2(0.5, f, d, d2);
  EXPECT_DOUBLE_EQ(d, 2);
  EXPECT_EQ(aL->Continuity(), GeomAbs_C0);

  // The B-spline is shared with the trimmed law.
  aL->Curve()->SetPole(2, 3);
  // The middle pole is now 3, so the right half falls from 3 at 0.5 to 0 at 1 and passes 1.5 at
  // 0.75. A trim that copied the B-spline would still give 0.5.
  EXPECT_DOUBLE_EQ(aRight->Value(0.75), 1.5);
}

TEST(Law_Interpolate, OpenLowDegrees)
{
  // Values come first, then parameters. Two points without tangents give a straight line: 1 + (3 -
  // 1) * 0.5 / 2 = 1.5.
  Law_Interpolate aLine(hreals({1, 3}), hreals({0, 2}), false, 1e-9);
  aLine.Perform();
  ASSERT_TRUE(aLine.IsDone());
  EXPECT_EQ(aLine.Curve()->Degree(), 1);
  EXPECT_DOUBLE_EQ(aLine.Curve()->Value(0.5), 1.5);

  // Three points without tangents give one parabola with no knot at the middle parameter, hence
  // two knots of multiplicity 3.
  Law_Interpolate aPar(hreals({0, 1, 0}), hreals({0, 1, 2}), false, 1e-9);
  aPar.Perform();
  ASSERT_TRUE(aPar.IsDone());
  EXPECT_EQ(aPar.Curve()->Degree(), 2);
  EXPECT_EQ(aPar.Curve()->NbKnots(), 2);
  EXPECT_EQ(aPar.Curve()->Multiplicity(1), 3);
  EXPECT_NEAR(aPar.Curve()->Value(1), 1, 1e-14);
  EXPECT_NEAR(aPar.Curve()->Value(0.5), 0.75, 1e-14);  // 1 - (u - 1)^2

  // The same points with end tangents become a cubic: 3 values and 2 tangents make 5 conditions,
  // hence 5 poles.
  Law_Interpolate aTan(hreals({0, 1, 0}), hreals({0, 1, 2}), false, 1e-9);
  aTan.Load(1, -1);
  aTan.Perform();
  ASSERT_TRUE(aTan.IsDone());
  const Handle(Law_BSpline)& aC = aTan.Curve();
  EXPECT_EQ(aC->Degree(), 3);
  EXPECT_EQ(aC->NbPoles(), 5);
  double v, d;
  aC->D1(0, v, d);
  EXPECT_NEAR(d, 1, 1e-12);
  aC->D1(2, v, d);
  EXPECT_NEAR(d, -1, 1e-12);
  EXPECT_NEAR(aC->Value(1), 1, 1e-12);
}

TEST(Law_Interpolate, CubicIsReproducedExactly)
{
  // Values of a cubic: the end tangents are those of the cubic through the
  // end values, so the interpolation is the cubic itself; an interior
  // tangent of the cubic keeps it so.
  Handle(TColStd_HArray1OfReal) aParams = hreals({0, 0.7, 1.5, 3});
  Handle(TColStd_HArray1OfReal) aValues = hreals({g(0), g(0.7), g(1.5), g(3)});
  Law_Interpolate               anI(aValues, aParams, false, 1e-9);
  TColStd_Array1OfReal          aTangents(1, 4);
  // The entries at 1, 3 and 4 are fillers whose flags are false. Load computes the two end
  // tangents itself and raises their flags in the caller's array, which the checks on aFlags below
  // observe.
  aTangents.Init(0);
  aTangents(2) = dg(0.7);
  Handle(TColStd_HArray1OfBoolean) aFlags = new TColStd_HArray1OfBoolean(1, 4, false);
  aFlags->ChangeValue(2)                 = true;
  anI.Load(aTangents, aFlags);
  anI.Perform();
  ASSERT_TRUE(anI.IsDone());
  EXPECT_TRUE(aFlags->Value(1));
  EXPECT_TRUE(aFlags->Value(4));
  EXPECT_FALSE(aFlags->Value(3));
  // One pole for each condition: 4 values, 2 end tangents and the inner tangent. That tangent also
  // doubles the knot at 0.7, while 1.5 stays simple.
  EXPECT_EQ(anI.Curve()->NbPoles(), 4 + 2 + 1);
  EXPECT_EQ(anI.Curve()->Multiplicity(2), 2);
  for (double u = 0; u <= 3; u += 0.125)
    EXPECT_NEAR(anI.Curve()->Value(u), g(u), 1e-11) << u;

  Law_Interpolate aFour(aValues, aParams, false, 1e-9);
  aFour.Perform();
  ASSERT_TRUE(aFour.IsDone());
  EXPECT_EQ(aFour.Curve()->NbPoles(), 6);
  for (double u = 0; u <= 3; u += 0.125)
    EXPECT_NEAR(aFour.Curve()->Value(u), g(u), 1e-11) << u;
}

TEST(Law_Interpolate, ParametersFromValues)
{
  // Without parameters, the steps are the distances between consecutive values: |2 - 0| = 2 and |1
  // - 2| = 1 give 0, 2, 3.
  Law_Interpolate anOpen(hreals({0, 2, 1}), false, 1e-9);
  anOpen.Perform();
  ASSERT_TRUE(anOpen.IsDone());
  EXPECT_EQ(anOpen.Curve()->FirstParameter(), 0);
  EXPECT_EQ(anOpen.Curve()->LastParameter(), 3);
  EXPECT_NEAR(anOpen.Curve()->Value(2), 2, 1e-14);

  // A periodic law adds the step from the last value back to the first, |0 - 1| = 1, so the period
  // ends at 4.
  Law_Interpolate aPeriodic(hreals({0, 2, 1}), true, 1e-9);
  aPeriodic.Perform();
  ASSERT_TRUE(aPeriodic.IsDone());
  EXPECT_EQ(aPeriodic.Curve()->LastParameter(), 4);

  // Equal consecutive values give equal parameters: not done, no exception.
  Law_Interpolate aFlat(hreals({0, 0, 1}), false, 1e-9);
  aFlat.Perform();
  EXPECT_FALSE(aFlat.IsDone());
}

TEST(Law_Interpolate, Periodic)
{
  // Values of cos on one period at uneven parameters: a periodic C2-like
  // interpolant through them, with the imposed tangents.
  const double                  T       = 2 * M_PI;
  Handle(TColStd_HArray1OfReal) aParams = hreals({0, 1.0, 2.5, 3.5, 5.0, T});
  // Five values go with six parameters: the last parameter closes the period, where the first
  // value returns without being listed.
  Handle(TColStd_HArray1OfReal) aValues = hreals({1, std::cos(1.0), std::cos(2.5), std::cos(3.5), std::cos(5.0)});
  Law_Interpolate               anI(aValues, aParams, true, 1e-9);
  // The second tangent belongs to the last listed value, at 5.0, and not to the end of the period.
  anI.Load(0.0, -std::sin(5.0));
  anI.Perform();
  ASSERT_TRUE(anI.IsDone());
  const Handle(Law_BSpline)& aC = anI.Curve();
  EXPECT_TRUE(aC->IsPeriodic());
  for (int i = 1; i <= 5; ++i)
    EXPECT_NEAR(aC->Value(aParams->Value(i)), aValues->Value(i), 1e-12) << i;
  double v, d;
  aC->D1(0, v, d);
  EXPECT_NEAR(d, 0, 1e-12);
  aC->D1(5.0, v, d);
  EXPECT_NEAR(d, -std::sin(5.0), 1e-12);
  // Just before the seam the value and slope must already be those at 0, which shows that the law
  // closes smoothly.
  aC->D1(T - 1e-9, v, d);
  EXPECT_NEAR(v, 1, 1e-8);
  EXPECT_NEAR(d, 0, 1e-6);
  for (double u = 0; u < T; u += 0.1)
    EXPECT_NEAR(aC->Value(u), std::cos(u), 0.1) << u;
}

TEST(Law_Interpolate, ErrorsAndStatuses)
{
  using E = Standard_ConstructionError;
  // Refused in turn: a repeated parameter, a periodic law with 3 parameters where 3 values need 4,
  // and an open law with fewer parameters than values.
  expectRaise<E>([] { Law_Interpolate(hreals({0, 1, 2, 3}), hreals({0, 1, 1, 2}), false, 1e-9); }, "");
  expectRaise<E>([] { Law_Interpolate(hreals({0, 1, 2}), hreals({0, 1, 2}), true, 1e-9); }, "");
  expectRaise<E>([] { Law_Interpolate(hreals({0, 1, 2}), hreals({0, 1}), false, 1e-9); }, "");
  Law_Interpolate aNew(hreals({0, 1}), hreals({0, 1}), false, 1e-9);
  expectRaise<StdFail_NotDone>([&] { aNew.Curve(); }, " ");

  // A single open value: not done.
  Law_Interpolate aOne(hreals({4}), hreals({0}), false, 1e-9);
  aOne.Perform();
  EXPECT_FALSE(aOne.IsDone());

  // A tangent array of the wrong length is refused before anything is
  // taken: the next Perform works on the former data.
  Law_Interpolate                  anI(hreals({0, 1, 0, 2}), hreals({0, 1, 2, 3}), false, 1e-9);
  TColStd_Array1OfReal             aShort(1, 3);
  Handle(TColStd_HArray1OfBoolean) aShortFlags = new TColStd_HArray1OfBoolean(1, 3, true);
  aShort.Init(5);
  expectRaise<E>([&] { anI.Load(aShort, aShortFlags); }, "");
  anI.Perform();
  ASSERT_TRUE(anI.IsDone());
  // Four values and two computed end tangents. Had the flagged tangents of 5 been taken, there
  // would be more poles.
  EXPECT_EQ(anI.Curve()->NbPoles(), 6);

  // A later failing Perform keeps the former result.
  Handle(TColStd_HArray1OfReal) aParams = hreals({0, 1});
  Law_Interpolate               aKeep(hreals({1, 3}), aParams, false, 1e-9);
  aKeep.Perform();
  ASSERT_TRUE(aKeep.IsDone());
  // The parameters become {0, 0} through the shared handle, so this Perform fails. IsDone
  // therefore tells that a curve is held, not that the latest call succeeded.
  aParams->ChangeValue(2) = 0;
  aKeep.Perform();
  EXPECT_TRUE(aKeep.IsDone());
  EXPECT_DOUBLE_EQ(aKeep.Curve()->Value(0.5), 2);
}

TEST(Law_Interpol, PeriodicAndRelativeForms)
{
  Handle(Law_Interpol) aP = new Law_Interpol();
  aP->Set(points({{0, 1}, {1, 2}, {2, 1}}), true);
  double a, b;
  aP->Bounds(a, b);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 2);
  EXPECT_TRUE(aP->Curve()->IsPeriodic());
  EXPECT_NEAR(aP->Value(1), 2, 1e-12);
  Handle(Law_Interpol) aQ = new Law_Interpol();
  // The last point sets the end of the period but its value 5 is not used: the first value returns
  // there, so the law equals aP.
  aQ->Set(points({{0, 1}, {1, 2}, {2, 5}}), true);
  for (double u = 0; u <= 2; u += 0.25)
    EXPECT_NEAR(aQ->Value(u), aP->Value(u), 1e-14);

  Handle(Law_Interpol) aR = new Law_Interpol();
  // The parameters 10 to 20 are mapped linearly onto 0 to 1, so 12.5 lands on (12.5 - 10) / 10 =
  // 0.25.
  aR->SetInRelative(points({{10, 0}, {12.5, 1}, {20, 3}}), 0, 1, false);
  aR->Bounds(a, b);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 1);
  EXPECT_NEAR(aR->Value(0.25), 1, 1e-12);

  // Relative form with end derivatives taken in the mapped parameter.
  Handle(Law_Interpol) aD = new Law_Interpol();
  aD->SetInRelative(points({{10, 0}, {15, 1}, {20, 0}}), 0, 2, 1.5, -0.5, false);
  double f, d;
  aD->D1(0, f, d);
  EXPECT_NEAR(f, 0, 1e-12);
  EXPECT_NEAR(d, 1.5, 1e-12);
  aD->D1(2, f, d);
  EXPECT_NEAR(d, -0.5, 1e-12);

  // Non-increasing parameters: the error passes and the law is kept.
  EXPECT_THROW(aR->Set(points({{0, 1}, {0, 2}, {1, 1}}), false), Standard_ConstructionError);
  aR->Bounds(a, b);
  EXPECT_EQ(b, 1);
}
