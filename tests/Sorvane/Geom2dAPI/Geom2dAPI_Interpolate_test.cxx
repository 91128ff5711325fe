// Interpolation of points of the plane by B-spline curves.
#include <Geom2dAPI_Interpolate.hxx>

#include <Standard_ConstructionError.hxx>
#include <StdFail_NotDone.hxx>

#include "Geom2dAPI_TestKit.hxx"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

namespace
{
typedef std::pair<double, double> XY;

Handle(TColgp_HArray1OfPnt2d) points(std::initializer_list<XY> theXY, const int theLower = 1)
{
  Handle(TColgp_HArray1OfPnt2d) aP = new TColgp_HArray1OfPnt2d(theLower, theLower + int(theXY.size()) - 1);
  int                           i  = theLower;
  for (const XY& c : theXY)
    aP->SetValue(i++, gp_Pnt2d(c.first, c.second));
  return aP;
}

Handle(TColStd_HArray1OfReal) reals(std::initializer_list<double> theV, const int theLower = 1)
{
  Handle(TColStd_HArray1OfReal) aR = new TColStd_HArray1OfReal(theLower, theLower + int(theV.size()) - 1);
  int                           i  = theLower;
  for (double v : theV)
    aR->SetValue(i++, v);
  return aR;
}

Handle(TColStd_HArray1OfBoolean) flags(std::initializer_list<bool> theV, const int theLower = 1)
{
  Handle(TColStd_HArray1OfBoolean) aF = new TColStd_HArray1OfBoolean(theLower, theLower + int(theV.size()) - 1);
  int                              i  = theLower;
  for (bool v : theV)
    aF->SetValue(i++, v);
  return aF;
}

void expectPnt(const gp_Pnt2d& theP, const double theX, const double theY, const double theTol = 1e-12)
{
  EXPECT_NEAR(theP.X(), theX, theTol);
  EXPECT_NEAR(theP.Y(), theY, theTol);
}

void expectVec(const gp_Vec2d& theV, const double theX, const double theY, const double theTol = 1e-12)
{
  EXPECT_NEAR(theV.X(), theX, theTol);
  EXPECT_NEAR(theV.Y(), theY, theTol);
}

gp_Vec2d d1(const Handle(Geom2d_BSplineCurve)& theC, const double theU)
{
  gp_Pnt2d aP;
  gp_Vec2d aV;
  theC->D1(theU, aP, aV);
  return aV;
}

// The curve passes through every point at its parameter.
void expectThroughPoints(const Handle(Geom2d_BSplineCurve)& theC, const Handle(TColgp_HArray1OfPnt2d)& theP,
                         const Handle(TColStd_HArray1OfReal)& theU)
{
  for (int i = 1; i <= theP->Length(); ++i)
  {
    const gp_Pnt2d aQ = theC->Value(theU->Value(i));
    expectPnt(aQ, theP->Value(i).X(), theP->Value(i).Y(), 1e-12);
  }
}

} // namespace

TEST(Geom2dAPI_Interpolate, LowDegreesWithoutTangents)
{
  // Two points: the segment itself.
  Geom2dAPI_Interpolate aLine(points({{1, 1}, {4, 5}}), false, 1e-7);
  aLine.Perform();
  ASSERT_TRUE(aLine.IsDone());
  const Handle(Geom2d_BSplineCurve)& aC1 = aLine.Curve();
  EXPECT_EQ(aC1->Degree(), 1);
  ASSERT_EQ(aC1->NbPoles(), 2);
  ASSERT_EQ(aC1->NbKnots(), 2);
  EXPECT_DOUBLE_EQ(aC1->Knot(2), 5.0);
  EXPECT_EQ(aC1->Multiplicity(1), 2);
  EXPECT_EQ(aC1->Multiplicity(2), 2);
  expectPnt(aC1->Pole(2), 4, 5);

  // Three points: a parabola arc.  Chord parameters 0, 5, 9; the middle
  // Bezier pole is (P2 - (1-t)^2 P1 - t^2 P3) / (2 t (1-t)) with t = 5/9.
  Handle(TColgp_HArray1OfPnt2d) aP = points({{0, 0}, {3, 4}, {3, 0}});
  Geom2dAPI_Interpolate         aPar(aP, false, 1e-7);
  aPar.Perform();
  ASSERT_TRUE(aPar.IsDone());
  const Handle(Geom2d_BSplineCurve)& aC2 = aPar.Curve();
  EXPECT_EQ(aC2->Degree(), 2);
  ASSERT_EQ(aC2->NbKnots(), 2);
  EXPECT_EQ(aC2->Multiplicity(1), 3);
  EXPECT_DOUBLE_EQ(aC2->Knot(2), 9.0);
  const double t = 5.0 / 9.0, w = 2 * t * (1 - t);
  expectPnt(aC2->Pole(2), (3 - t * t * 3) / w, 4 / w, 1e-12);
  expectThroughPoints(aC2, aP, reals({0, 5, 9}));

  // Two points, periodic: the closed polygon out and back.
  Geom2dAPI_Interpolate aLoop(points({{0, 0}, {3, 4}}), true, 1e-7);
  aLoop.Perform();
  ASSERT_TRUE(aLoop.IsDone());
  const Handle(Geom2d_BSplineCurve)& aC3 = aLoop.Curve();
  EXPECT_TRUE(aC3->IsPeriodic());
  EXPECT_EQ(aC3->Degree(), 1);
  ASSERT_EQ(aC3->NbKnots(), 3);
  EXPECT_DOUBLE_EQ(aC3->Knot(3), 10.0);
  for (int i = 1; i <= 3; ++i)
    EXPECT_EQ(aC3->Multiplicity(i), 1);
  expectPnt(aC3->Value(7.5), 1.5, 2.0);
}

TEST(Geom2dAPI_Interpolate, CubicReproducesACubic)
{
  // Points of C(u) = (u, u^3 - 2u) at uneven parameters: the estimated end
  // tangents are the exact derivatives, so the interpolant is C itself.
  const double                  u[] = {0.0, 0.5, 1.7, 2.0, 3.0};
  Handle(TColgp_HArray1OfPnt2d) aP  = new TColgp_HArray1OfPnt2d(1, 5);
  Handle(TColStd_HArray1OfReal) aU  = new TColStd_HArray1OfReal(1, 5);
  for (int i = 1; i <= 5; ++i)
  {
    aU->SetValue(i, u[i - 1]);
    aP->SetValue(i, gp_Pnt2d(u[i - 1], std::pow(u[i - 1], 3) - 2 * u[i - 1]));
  }
  Geom2dAPI_Interpolate anI(aP, aU, false, 1e-7);
  anI.Perform();
  ASSERT_TRUE(anI.IsDone());
  const Handle(Geom2d_BSplineCurve)& aC = anI.Curve();
  EXPECT_EQ(aC->Degree(), 3);
  EXPECT_EQ(aC->NbPoles(), 7);
  ASSERT_EQ(aC->NbKnots(), 5);
  EXPECT_EQ(aC->Multiplicity(1), 4);
  EXPECT_EQ(aC->Multiplicity(3), 1);
  EXPECT_EQ(aC->Multiplicity(5), 4);
  for (double x : {0.1, 1.1, 2.5, 2.9})
    expectPnt(aC->Value(x), x, x * x * x - 2 * x, 1e-11);
  expectVec(d1(aC, 0.0), 1, -2, 1e-11);
  expectVec(d1(aC, 3.0), 1, 25, 1e-10);
}

TEST(Geom2dAPI_Interpolate, ImposedTangentsAreScaled)
{
  // Points of (u, u^2) at 0, 1, 2.  Both end tangents are scaled with the
  // parabola through points 1..3: |x|+|y| of its derivative is 1 at u = 0
  // and 5 at u = 2.
  Handle(TColgp_HArray1OfPnt2d) aP = points({{0, 0}, {1, 1}, {2, 4}});
  Handle(TColStd_HArray1OfReal) aU = reals({0, 1, 2});
  Geom2dAPI_Interpolate         anI(aP, aU, false, 1e-7);
  anI.Load(gp_Vec2d(0, 3), gp_Vec2d(2, 0));
  anI.Perform();
  ASSERT_TRUE(anI.IsDone());
  const Handle(Geom2d_BSplineCurve)& aC = anI.Curve();
  EXPECT_EQ(aC->Degree(), 3);
  EXPECT_EQ(aC->NbPoles(), 5);
  ASSERT_EQ(aC->NbKnots(), 3);
  EXPECT_EQ(aC->Multiplicity(2), 1);
  expectThroughPoints(aC, aP, aU);
  expectVec(d1(aC, 0.0), 0, 1, 1e-11);
  expectVec(d1(aC, 2.0), 5, 0, 1e-11);

  // An interior tangent on (u, u^2) at 0..3: scaled by the parabola through
  // points 1..3 at u = 1, derivative (1, 2), so (1, 1) becomes (1.5, 1.5);
  // its knot becomes double and the curve gets one more pole.
  Handle(TColgp_HArray1OfPnt2d) aP4 = points({{0, 0}, {1, 1}, {2, 4}, {3, 9}});
  Handle(TColStd_HArray1OfReal) aU4 = reals({0, 1, 2, 3});
  Geom2dAPI_Interpolate         anInner(aP4, aU4, false, 1e-7);
  TColgp_Array1OfVec2d          aT(1, 4);
  aT.Init(gp_Vec2d(0, 0));
  aT(2)                                  = gp_Vec2d(1, 1);
  Handle(TColStd_HArray1OfBoolean) aFlag = flags({false, true, false, false});
  anInner.Load(aT, aFlag);
  anInner.Perform();
  ASSERT_TRUE(anInner.IsDone());
  const Handle(Geom2d_BSplineCurve)& aC4 = anInner.Curve();
  EXPECT_EQ(aC4->NbPoles(), 7);
  EXPECT_EQ(aC4->Multiplicity(2), 2);
  EXPECT_EQ(aC4->Multiplicity(3), 1);
  expectThroughPoints(aC4, aP4, aU4);
  expectVec(d1(aC4, 1.0), 1.5, 1.5, 1e-11);
  // The end tangents were estimated (cubic through the four points, the
  // parabola itself) and their flags set in the caller's array.
  EXPECT_TRUE(aFlag->Value(1));
  EXPECT_TRUE(aFlag->Value(4));
  EXPECT_FALSE(aFlag->Value(3));
  expectVec(d1(aC4, 0.0), 1, 0, 1e-11);
  expectVec(d1(aC4, 3.0), 1, 6, 1e-11);
}

TEST(Geom2dAPI_Interpolate, TwoPointsWithOneTangentEstimateTheOther)
{
  // Only the first tangent is asked for; the end tangent comes from the
  // chord, (1, 0), so the Bezier poles are P1, P1 + T1/3, P2 - T2/3, P2.
  Geom2dAPI_Interpolate anI(points({{0, 0}, {1, 0}}), false, 1e-7);
  TColgp_Array1OfVec2d  aT(1, 2);
  aT.Init(gp_Vec2d(0, 1));
  anI.Load(aT, flags({true, false}));
  anI.Perform();
  ASSERT_TRUE(anI.IsDone());
  const Handle(Geom2d_BSplineCurve)& aC = anI.Curve();
  ASSERT_EQ(aC->NbPoles(), 4);
  expectPnt(aC->Pole(2), 0, 1.0 / 3.0);
  expectPnt(aC->Pole(3), 2.0 / 3.0, 0);
  expectVec(d1(aC, 1.0), 1, 0);

  // Periodic, with the tangent imposed at point 2 only: the curve closes
  // at point 1 with the chord derivative (1, 0), not with the unflagged
  // vector.
  Geom2dAPI_Interpolate aLoop(points({{0, 0}, {1, 0}}), true, 1e-7);
  aLoop.Load(aT, flags({false, true}));
  aLoop.Perform();
  ASSERT_TRUE(aLoop.IsDone());
  const Handle(Geom2d_BSplineCurve)& aC2 = aLoop.Curve();
  EXPECT_TRUE(aC2->IsPeriodic());
  expectThroughPoints(aC2, points({{0, 0}, {1, 0}}), reals({0, 1}));
  expectVec(d1(aC2, 0.0), 1, 0);
  expectVec(d1(aC2, 2.0), 1, 0);
  expectVec(d1(aC2, 1.0), 0, 1);

  // Both tangents loaded: used as scaled (chord derivative (1, 0), sum 1).
  Geom2dAPI_Interpolate aBoth(points({{0, 0}, {1, 0}}), false, 1e-7);
  aBoth.Load(gp_Vec2d(0, 2), gp_Vec2d(0, -4));
  aBoth.Perform();
  ASSERT_TRUE(aBoth.IsDone());
  EXPECT_EQ(aBoth.Curve()->NbKnots(), 2);
  EXPECT_EQ(aBoth.Curve()->Multiplicity(1), 4);
  expectVec(d1(aBoth.Curve(), 0.0), 0, 1);
  expectVec(d1(aBoth.Curve(), 1.0), 0, -1);
}

TEST(Geom2dAPI_Interpolate, PeriodicLoop)
{
  // Four points of the unit circle, chord parameters 0, s, 2s, 3s, 4s with
  // s = sqrt 2.  The start tangent is the derivative of the cubic through
  // the first four points: (-11 f0 + 18 f1 - 9 f2 + 2 f3) / (6 s).
  Handle(TColgp_HArray1OfPnt2d) aP = points({{1, 0}, {0, 1}, {-1, 0}, {0, -1}});
  Geom2dAPI_Interpolate         anI(aP, true, 1e-7);
  anI.Perform();
  ASSERT_TRUE(anI.IsDone());
  const Handle(Geom2d_BSplineCurve)& aC = anI.Curve();
  const double                       s  = std::sqrt(2.0);
  EXPECT_TRUE(aC->IsPeriodic());
  EXPECT_EQ(aC->Degree(), 3);
  ASSERT_EQ(aC->NbKnots(), 5);
  EXPECT_NEAR(aC->Knot(5), 4 * s, 1e-14);
  EXPECT_EQ(aC->Multiplicity(1), 2);
  EXPECT_EQ(aC->Multiplicity(2), 1);
  EXPECT_EQ(aC->NbPoles(), 5);
  expectThroughPoints(aC, aP, reals({0, s, 2 * s, 3 * s}));
  const double tx = (-11.0 + 9.0) / (6 * s), ty = (18.0 - 2.0) / (6 * s);
  expectVec(d1(aC, 0.0), tx, ty, 1e-12);
  expectVec(d1(aC, 4 * s), tx, ty, 1e-12);
  expectPnt(aC->Value(4 * s), 1, 0);

  // Load(T0, T1) on a periodic curve: T0 where the curve closes, T1 at the
  // last given point (scaled there with the parabola through points 1..3,
  // the only window of three points).
  Handle(TColgp_HArray1OfPnt2d) aP3 = points({{0, 0}, {1, 1}, {2, 4}});
  Geom2dAPI_Interpolate         aTan(aP3, reals({0, 1, 2, 3}), true, 1e-7);
  aTan.Load(gp_Vec2d(0, 3), gp_Vec2d(2, 0));
  aTan.Perform();
  ASSERT_TRUE(aTan.IsDone());
  const Handle(Geom2d_BSplineCurve)& aC3 = aTan.Curve();
  EXPECT_EQ(aC3->NbPoles(), 5);
  EXPECT_EQ(aC3->Multiplicity(3), 2);
  expectThroughPoints(aC3, aP3, reals({0, 1, 2}));
  expectVec(d1(aC3, 0.0), 0, 1, 1e-11);
  expectVec(d1(aC3, 3.0), 0, 1, 1e-11);
  expectVec(d1(aC3, 2.0), 5, 0, 1e-11);
}

TEST(Geom2dAPI_Interpolate, ChordLengthParametersAsKnots)
{
  // (0,0), (3,4), (3,0): chords 5 and 4, closing chord 3.
  Geom2dAPI_Interpolate anOpen(points({{0, 0}, {3, 4}, {3, 0}}), false, 1e-7);
  anOpen.Load(gp_Vec2d(1, 0), gp_Vec2d(1, 0));
  anOpen.Perform();
  ASSERT_TRUE(anOpen.IsDone());
  ASSERT_EQ(anOpen.Curve()->NbKnots(), 3);
  EXPECT_DOUBLE_EQ(anOpen.Curve()->Knot(2), 5.0);
  EXPECT_DOUBLE_EQ(anOpen.Curve()->Knot(3), 9.0);

  Geom2dAPI_Interpolate aLoop(points({{0, 0}, {3, 4}, {3, 0}}), true, 1e-7);
  aLoop.Perform();
  ASSERT_TRUE(aLoop.IsDone());
  ASSERT_EQ(aLoop.Curve()->NbKnots(), 4);
  EXPECT_DOUBLE_EQ(aLoop.Curve()->Knot(4), 12.0);
}

TEST(Geom2dAPI_Interpolate, RejectedInput)
{
  typedef Standard_ConstructionError CE;
  // Points exactly the tolerance apart pass, closer ones do not.
  EXPECT_NO_THROW(Geom2dAPI_Interpolate(points({{0, 0}, {0, 0.5}}), false, 0.5));
  EXPECT_EQ(messageOf<CE>([] { Geom2dAPI_Interpolate(points({{0, 0}, {0, 0.5e-6}}), false, 1e-6); }), "");
  // The closing pair of a periodic curve is not tested.
  EXPECT_NO_THROW(Geom2dAPI_Interpolate(points({{0, 0}, {1, 0}, {0, 1e-9}}), true, 1e-6));
  // Coincident points with a null tolerance: no parameters to interpolate at.
  EXPECT_THROW(Geom2dAPI_Interpolate(points({{0, 0}, {0, 0}, {1, 0}}), false, 0.0), CE);
  // Periodic parameter count, parameters not increasing, open count.
  EXPECT_THROW(Geom2dAPI_Interpolate(points({{0, 0}, {1, 0}}), reals({0, 1}), true, 1e-7), CE);
  EXPECT_THROW(Geom2dAPI_Interpolate(points({{0, 0}, {1, 0}, {2, 0}}), reals({0, 1, 1}), false, 1e-7), CE);
  EXPECT_THROW(Geom2dAPI_Interpolate(points({{0, 0}, {1, 0}, {2, 0}}), reals({0, 1}), false, 1e-7), CE);
  // Fewer than two points; arrays not numbered from 1.
  EXPECT_THROW(Geom2dAPI_Interpolate(points({{0, 0}}), false, 1e-7), CE);
  EXPECT_THROW(Geom2dAPI_Interpolate(points({{0, 0}, {1, 0}}, 0), false, 1e-7), CE);
  EXPECT_THROW(Geom2dAPI_Interpolate(points({{0, 0}, {1, 0}}), reals({0, 1}, 2), false, 1e-7), CE);

  Geom2dAPI_Interpolate anI(points({{0, 0}, {1, 0}, {2, 1}}), false, 1e-3);
  EXPECT_EQ(messageOf<CE>([&] { anI.Load(gp_Vec2d(1e-4, 0), gp_Vec2d(1, 0)); }), "");
  TColgp_Array1OfVec2d aT(1, 3), aShort(1, 2), aShifted(0, 2);
  aT.Init(gp_Vec2d(1, 0));
  aShort.Init(gp_Vec2d(1, 0));
  aShifted.Init(gp_Vec2d(1, 0));
  EXPECT_THROW(anI.Load(aShort, flags({true, true})), CE);
  EXPECT_THROW(anI.Load(aT, flags({true, true})), CE);
  EXPECT_THROW(anI.Load(aShifted, flags({true, false, true})), CE);
  EXPECT_THROW(anI.Load(aT, flags({true, false, true}, 0)), CE);
  // A null tangent cannot be scaled, even with a null tolerance.
  Geom2dAPI_Interpolate aZero(points({{0, 0}, {1, 0}, {2, 1}}), false, 0.0);
  EXPECT_THROW(aZero.Load(gp_Vec2d(0, 0), gp_Vec2d(1, 0)), CE);
  aT(2) = gp_Vec2d(0, 0);
  EXPECT_THROW(aZero.Load(aT, flags({false, true, false})), CE);
  // Unflagged null tangents are fine.
  EXPECT_NO_THROW(aZero.Load(aT, flags({true, false, true})));
}

TEST(Geom2dAPI_Interpolate, StateBeforeAndAfterFailure)
{
  Handle(TColStd_HArray1OfReal) aU = reals({0, 1, 2, 3});
  Geom2dAPI_Interpolate         anI(points({{0, 0}, {1, 1}, {2, 0}, {3, 1}}), aU, false, 1e-7);
  EXPECT_EQ(messageOf<StdFail_NotDone>([&] { anI.Curve(); }), " ");
  EXPECT_TRUE(static_cast<Handle(Geom2d_BSplineCurve)>(anI).IsNull());
  anI.Perform();
  ASSERT_TRUE(anI.IsDone());
  // The shared parameters now repeat one value: two value rows at one
  // parameter make the system singular, and the earlier curve is gone.
  aU->SetValue(3, 1.0);
  anI.Perform();
  EXPECT_FALSE(anI.IsDone());
  EXPECT_TRUE(static_cast<Handle(Geom2d_BSplineCurve)>(anI).IsNull());
  EXPECT_THROW(anI.Curve(), StdFail_NotDone);
}

TEST(Geom2dAPI_Interpolate, EndTangentsSizedFromTheirOwnPoints)
{
  // (0,0), (1,1), (2,0), (3,-1), (4,0) at chord lengths 0, r, 2r, 3r, 4r
  // (r = sqrt 2): the parabola through the last three points has the
  // derivative (1, 2) / r at the end, of size 3 / r summed, so the imposed
  // end tangent (0, 1) becomes (0, 3 / r) = (0, 2.12132); the first three
  // points would give 4.94975.
  const double                  r  = std::sqrt(2.0);
  Handle(TColgp_HArray1OfPnt2d) aP = points({{0, 0}, {1, 1}, {2, 0}, {3, -1}, {4, 0}});
  Geom2dAPI_Interpolate         anI(aP, false, 1e-7);
  anI.Load(gp_Vec2d(1, 0), gp_Vec2d(0, 1));
  anI.Perform();
  ASSERT_TRUE(anI.IsDone());
  expectVec(d1(anI.Curve(), 0.0), 3.0 / r, 0, 1e-12);
  expectVec(d1(anI.Curve(), 4 * r), 0, 3.0 / r, 1e-12);
}
