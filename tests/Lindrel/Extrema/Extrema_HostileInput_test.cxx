// Degenerate and hostile input at the extrema fronts: solvers used before
// any curve is bound, NaN in the data, zero tolerances, and a tangency that
// the generic surface/surface search cannot see.  Cases that used to crash
// or hang run in a child process with a time and memory limit.

#include "Extrema_BoundedRun.hxx"

#include <Extrema_ECC.hxx>
#include <Extrema_ExtCC.hxx>
#include <Extrema_ExtPC.hxx>
#include <Extrema_ExtPC2d.hxx>
#include <Extrema_ExtPS.hxx>
#include <Extrema_ExtSS.hxx>
#include <Extrema_LocateExtPC.hxx>
#include <Extrema_LocateExtPC2d.hxx>
#include <Extrema_POnCurv.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <StdFail_NotDone.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <gp_Ax3.hxx>
#include <gp_Pln.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
const double THE_NAN = std::numeric_limits<double>::quiet_NaN();

// A uniform cubic B-spline through 8 poles along a wave; pole theNaN (from
// 1, 0 for none) gets a NaN x.
Handle(Geom_BSplineCurve) cubic8(const int theNaN = 0)
{
  TColgp_Array1OfPnt aPoles(1, 8);
  for (int i = 1; i <= 8; ++i)
    aPoles(i) = gp_Pnt(i, std::sin(0.8 * i), 0.3 * std::cos(0.5 * i));
  if (theNaN > 0)
    aPoles(theNaN).SetX(THE_NAN);
  TColStd_Array1OfReal    aKnots(1, 6);
  TColStd_Array1OfInteger aMults(1, 6);
  for (int i = 1; i <= 6; ++i)
  {
    aKnots(i) = i - 1;
    aMults(i) = (i == 1 || i == 6) ? 4 : 1;
  }
  return new Geom_BSplineCurve(aPoles, aKnots, aMults, 3);
}

Handle(Geom2d_BSplineCurve) planeCubic(const bool theNaN)
{
  TColgp_Array1OfPnt2d aPoles(1, 4);
  aPoles(1) = gp_Pnt2d(0, 0);
  aPoles(2) = gp_Pnt2d(1, 2);
  aPoles(3) = gp_Pnt2d(2, -1);
  aPoles(4) = gp_Pnt2d(3, 0);
  if (theNaN)
    aPoles(3).SetY(THE_NAN);
  TColStd_Array1OfReal    aKnots(1, 2);
  TColStd_Array1OfInteger aMults(1, 2);
  aKnots(1) = 0.0;
  aKnots(2) = 1.0;
  aMults(1) = aMults(2) = 4;
  return new Geom2d_BSplineCurve(aPoles, aKnots, aMults, 3);
}
} // namespace

TEST(Extrema_HostileInput, PointCurveSolversWithoutACurveRaiseNotDone)
{
  // Perform on a default-built solver raises StdFail_NotDone, as the
  // point/surface solver does, instead of reading through a null curve.
  const BoundedRun::Outcome aRun = BoundedRun::Run([] {
    int aFaults = 0;
    try
    {
      Extrema_ExtPC e;
      e.Perform(gp_Pnt(1, 2, 3));
      ++aFaults;
    }
    catch (const StdFail_NotDone&)
    {
    }
    try
    {
      Extrema_ExtPC2d e;
      e.Perform(gp_Pnt2d(1, 2));
      ++aFaults;
    }
    catch (const StdFail_NotDone&)
    {
    }
    try
    {
      Extrema_LocateExtPC e;
      e.Perform(gp_Pnt(1, 2, 3), 0.5);
      ++aFaults;
    }
    catch (const StdFail_NotDone&)
    {
    }
    try
    {
      Extrema_LocateExtPC2d e;
      e.Perform(gp_Pnt2d(1, 2), 0.5);
      ++aFaults;
    }
    catch (const StdFail_NotDone&)
    {
    }
    // The curve/curve engine without curves is simply not done.
    Extrema_ECC anECC;
    anECC.Perform();
    if (anECC.IsDone())
      ++aFaults;
    return aFaults;
  });
  EXPECT_TRUE(aRun.Ok()) << aRun.Describe();
}

TEST(Extrema_HostileInput, NonFiniteInputLeavesPointCurveSolversNotDone)
{
  const GeomAdaptor_Curve aGood(cubic8()), aBad(cubic8(4));
  Extrema_ExtPC e(gp_Pnt(4, 0, 0), aGood, 1.0e-10);
  ASSERT_TRUE(e.IsDone());
  ASSERT_GT(e.NbExt(), 0);

  // A NaN point, then a good point again on the same binding.
  e.Perform(gp_Pnt(THE_NAN, 0, 0));
  EXPECT_FALSE(e.IsDone());
  EXPECT_THROW(e.NbExt(), StdFail_NotDone);
  e.Perform(gp_Pnt(4, 0, 0));
  EXPECT_TRUE(e.IsDone());

  // A NaN pole, a NaN bound of the range, a NaN tolerance.
  Extrema_ExtPC f(gp_Pnt(4, 0, 0), aBad, 1.0e-10);
  EXPECT_FALSE(f.IsDone());
  f.Initialize(aGood, 0.0, THE_NAN, 1.0e-10);
  f.Perform(gp_Pnt(4, 0, 0));
  EXPECT_FALSE(f.IsDone());
  f.Initialize(aGood, 0.0, 5.0, THE_NAN);
  f.Perform(gp_Pnt(4, 0, 0));
  EXPECT_FALSE(f.IsDone());

  const Geom2dAdaptor_Curve a2d(planeCubic(false)), b2d(planeCubic(true));
  Extrema_ExtPC2d g(gp_Pnt2d(1.5, 3.0), a2d, 1.0e-10);
  EXPECT_TRUE(g.IsDone());
  Extrema_ExtPC2d h(gp_Pnt2d(1.5, 3.0), b2d, 1.0e-10);
  EXPECT_FALSE(h.IsDone());
}

TEST(Extrema_HostileInput, CurveCurveWithANaNPoleEndsNotDone)
{
  // An 8-pole cubic with one NaN pole against a line: the global search
  // used to loop for ever; the front now refuses the curve.
  const BoundedRun::Outcome aRun = BoundedRun::Run([] {
    const GeomAdaptor_Curve aC(cubic8(5));
    const GeomAdaptor_Curve aL(new Geom_Line(gp_Pnt(0, -2, 0), gp_Dir(1, 0, 0)), -10.0, 10.0);
    Extrema_ExtCC           anExt(aC, aL);
    if (anExt.IsDone())
      return 1;
    // The same line against the finite curve is still solved: the least
    // distance from the line y = -2, z = 0 to the wave is below 2.
    const GeomAdaptor_Curve aGood(cubic8());
    Extrema_ExtCC           anOk(aGood, aL);
    if (!anOk.IsDone() || anOk.NbExt() < 1)
      return 2;
    return 0;
  });
  EXPECT_TRUE(aRun.Ok()) << aRun.Describe();
}

TEST(Extrema_HostileInput, PointSurfaceZeroToleranceStillFindsTheFoot)
{
  // A bicubic Bezier patch and points on its normals at interior feet:
  // the nearest point is the foot (the offsets stay below the radii of
  // curvature).  A parametric tolerance of 0, 1e-300 or below 0 means the
  // finest the doubles allow, not "nothing ever converges".
  TColgp_Array2OfPnt aPoles(1, 4, 1, 4);
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j)
      aPoles(i, j) = gp_Pnt(i, j, 0.3 * std::sin(1.1 * i) * std::cos(0.9 * j));
  const GeomAdaptor_Surface aS(new Geom_BezierSurface(aPoles));
  const double              aFeet[][3] = {{0.3, 0.6, 0.1}, {0.7, 0.25, -0.12}, {0.55, 0.45, 0.05}};
  for (const double aTol : {0.0, 1.0e-300, -1.0})
    for (const auto& aFoot : aFeet)
    {
      gp_Pnt aS0;
      gp_Vec Su, Sv;
      aS.D1(aFoot[0], aFoot[1], aS0, Su, Sv);
      const gp_Pnt  P = aS0.Translated(Su.Crossed(Sv).Normalized() * aFoot[2]);
      Extrema_ExtPS anExt(P, aS, aTol, aTol);
      ASSERT_TRUE(anExt.IsDone()) << aTol;
      ASSERT_GT(anExt.NbExt(), 0) << aTol;
      double aBest = 1.0e300, aU = 0.0, aV = 0.0;
      for (int k = 1; k <= anExt.NbExt(); ++k)
        if (anExt.SquareDistance(k) < aBest)
        {
          aBest = anExt.SquareDistance(k);
          anExt.Point(k).Parameter(aU, aV);
        }
      EXPECT_NEAR(aBest, aFoot[2] * aFoot[2], 1.0e-12) << aTol;
      EXPECT_NEAR(aU, aFoot[0], 1.0e-7) << aTol;
      EXPECT_NEAR(aV, aFoot[1], 1.0e-7) << aTol;
    }

  // A NaN tolerance or point is refused: not done.
  Extrema_ExtPS aNaNTol(gp_Pnt(2, 2, 1), aS, THE_NAN, 1.0e-9);
  EXPECT_FALSE(aNaNTol.IsDone());
  Extrema_ExtPS aNaNPoint(gp_Pnt(2, THE_NAN, 1), aS, 1.0e-9, 1.0e-9);
  EXPECT_FALSE(aNaNPoint.IsDone());
}

TEST(Extrema_HostileInput, SphereAndPlaneTouchingOrApart)
{
  // A sphere of radius R centred at C and a plane at signed distance h
  // from C: the extrema are C - R n (distance |h| - R) and C + R n
  // (distance |h| + R) against their feet on the plane, n the unit normal
  // toward the plane.  h = R is the tangency at the pole.
  struct Case
  {
    double R, h;
  };
  for (const Case& aCase : {Case{1.0, 1.0}, Case{2.0, 5.0}, Case{1.5, -4.0}})
  {
    const GeomAdaptor_Surface aSphere(new Geom_SphericalSurface(gp_Ax3(gp_Pnt(0.2, -0.3, 0.5), gp_Dir(0, 0, 1)), aCase.R));
    const GeomAdaptor_Surface aPlane(new Geom_Plane(gp_Pln(gp_Pnt(0, 0, 0.5 + aCase.h), gp_Dir(0, 0, 1))));
    for (const bool isSphereFirst : {true, false})
    {
      Extrema_ExtSS anExt(isSphereFirst ? aSphere : aPlane, isSphereFirst ? aPlane : aSphere, 1.0e-9, 1.0e-9);
      ASSERT_TRUE(anExt.IsDone());
      ASSERT_FALSE(anExt.IsParallel());
      const double aNear = std::fabs(aCase.h) - aCase.R, aFar = std::fabs(aCase.h) + aCase.R;
      double       aMin = 1.0e300, aMax = -1.0;
      gp_Pnt       aOnSphere;
      for (int k = 1; k <= anExt.NbExt(); ++k)
      {
        const double d = std::sqrt(anExt.SquareDistance(k));
        Extrema_POnSurf P1, P2;
        anExt.Points(k, P1, P2);
        EXPECT_NEAR(P1.Value().Distance(P2.Value()), d, 1.0e-9);
        if (d < aMin)
        {
          aMin      = d;
          aOnSphere = (isSphereFirst ? P1 : P2).Value();
        }
        aMax = std::max(aMax, d);
      }
      EXPECT_NEAR(aMin, aNear, 1.0e-9) << aCase.R << " " << aCase.h;
      EXPECT_NEAR(aMax, aFar, 1.0e-9) << aCase.R << " " << aCase.h;
      const double aSign = aCase.h > 0.0 ? 1.0 : -1.0;
      EXPECT_NEAR(aOnSphere.Distance(gp_Pnt(0.2, -0.3, 0.5 + aSign * aCase.R)), 0.0, 1.0e-9);
    }
  }
}

TEST(Extrema_HostileInput, PeriodicCurveFarFromItsKnotsEnds)
{
  // A periodic cubic of period 8 round the unit circle, searched over
  // ranges far from its knots: near 1e6 the spans are still told apart and
  // the nearest point of (2, 0, 0) is at distance 1 (a parameter 8k away
  // from the knot where the curve crosses the x axis); at 1e30 a period is
  // below the spacing of the reals there, and the search must still end.
  const BoundedRun::Outcome aRun = BoundedRun::Run([] {
    TColgp_Array1OfPnt aPoles(1, 8);
    for (int i = 1; i <= 8; ++i)
      aPoles(i) = gp_Pnt(std::cos(M_PI * i / 4), std::sin(M_PI * i / 4), 0.0);
    TColStd_Array1OfReal    aKnots(1, 9);
    TColStd_Array1OfInteger aMults(1, 9);
    for (int i = 1; i <= 9; ++i)
    {
      aKnots(i) = i - 1;
      aMults(i) = 1;
    }
    const Handle(Geom_BSplineCurve) aCurve = new Geom_BSplineCurve(aPoles, aKnots, aMults, 3, Standard_True);
    const GeomAdaptor_Curve         anAdaptor(aCurve);
    const gp_Pnt                    aP(2.0, 0.0, 0.0);
    const double                    aNear = 8.0 * 125000.0;
    Extrema_ExtPC                   aClose(aP, anAdaptor, aNear, aNear + 8.0, 1.0e-10);
    if (!aClose.IsDone() || aClose.NbExt() < 1)
      return 1;
    double aMin = 1.0e300;
    for (int i = 1; i <= aClose.NbExt(); ++i)
      aMin = std::min(aMin, aClose.SquareDistance(i));
    // The curve lies inside the unit circle (the hull of its poles) and
    // crosses the x axis at a knot, at x = (4 + 2 cos(pi/4)) / 6.
    if (!(std::sqrt(aMin) > 1.0 && std::sqrt(aMin) <= 2.0 - (4.0 + std::sqrt(2.0)) / 6.0 + 1.0e-9))
      return 2;
    Extrema_ExtPC aFar(aP, anAdaptor, 1.0e30, 1.0e30 + 64.0, 1.0e-10);
    (void)aFar.IsDone();
    return 0;
  }, 20);
  EXPECT_TRUE(aRun.Ok()) << aRun.Describe();
}
