// Same-parameter fitting of a 2D curve on a surface to a 3D curve.

#include "ApproxQuarterArc.hxx"

#include <Approx_SameParameter.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{

// A bicubic B-spline patch over [0, 1]^2, two spans each way.
Handle(Geom_BSplineSurface) makeBicubic()
{
  TColgp_Array2OfPnt aPoles(1, 5, 1, 5);
  for (int i = 1; i <= 5; ++i)
    for (int j = 1; j <= 5; ++j)
      aPoles(i, j) = gp_Pnt((i - 1) / 4.0, (j - 1) / 4.0, 0.3 * std::sin(1.3 * i) * std::cos(0.7 * j + 0.2 * i));
  TColStd_Array1OfReal    aKnots(1, 3);
  TColStd_Array1OfInteger aMults(1, 3);
  aKnots(1) = 0.0;
  aKnots(2) = 0.5;
  aKnots(3) = 1.0;
  aMults(1) = aMults(3) = 4;
  aMults(2)             = 1;
  return new Geom_BSplineSurface(aPoles, aKnots, aKnots, aMults, aMults, 3, 3);
}

// The 2D quadratic on [w0, w0 + 1] from (0, v0) to (1, v0) whose middle pole
// is (m, v0): u = 2 m s (1 - s) + s^2 with s = w - w0.
Handle(Geom2d_BSplineCurve) makeIsoLaw(const double theW0, const double theM, const double theV0)
{
  TColgp_Array1OfPnt2d    aPoles(1, 3);
  TColStd_Array1OfReal    aKnots(1, 2);
  TColStd_Array1OfInteger aMults(1, 2);
  aPoles(1) = gp_Pnt2d(0.0, theV0);
  aPoles(2) = gp_Pnt2d(theM, theV0);
  aPoles(3) = gp_Pnt2d(1.0, theV0);
  aKnots(1) = theW0;
  aKnots(2) = theW0 + 1.0;
  aMults.Init(3);
  return new Geom2d_BSplineCurve(aPoles, aKnots, aMults, 2);
}

// The largest distance between C3d(t) and S(C2d(t)) at 2001 parameters.
double sameParameterDistance(const Handle(Geom_Curve)& theC3d, const Handle(Geom2d_Curve)& theC2d,
                             const Handle(Geom_Surface)& theS)
{
  double aMax = 0.0;
  for (int i = 0; i <= 2000; ++i)
  {
    const double   t  = i / 2000.0;
    const gp_Pnt2d uv = theC2d->Value(t);
    aMax              = std::max(aMax, theC3d->Value(t).Distance(theS->Value(uv.X(), uv.Y())));
  }
  return aMax;
}

} // namespace

TEST(Approx_SameParameter, RefitsCurvesOfOtherRangesAndParameterisations)
{
  // The 3D curve is the iso v = 0.35 of the patch, t in [0, 1]; the 2D curve
  // runs along it non-linearly, on [10, 11] or on [0, 1].
  const Handle(Geom_BSplineSurface) aSurf = makeBicubic();
  const Handle(Geom_Curve)          aC3d  = aSurf->VIso(0.35);
  const double                      aTol  = 1.e-6;
  for (const double aW0 : {10.0, 0.0})
  {
    const Approx_SameParameter aSP(aC3d, makeIsoLaw(aW0, 0.1, 0.35), aSurf, aTol);
    ASSERT_TRUE(aSP.IsDone()) << aW0;
    EXPECT_FALSE(aSP.IsSameParameter());
    const Handle(Geom2d_BSplineCurve) aC2d = aSP.Curve2d();
    ASSERT_FALSE(aC2d.IsNull());
    EXPECT_DOUBLE_EQ(aC2d->FirstParameter(), 0.0);
    EXPECT_DOUBLE_EQ(aC2d->LastParameter(), 1.0);
    // The 2D coordinates are fitted within the surface's resolutions of the
    // tolerance: in space, within a few times the tolerance.
    const double aDist = sameParameterDistance(aC3d, aC2d, aSurf);
    EXPECT_LT(aDist, 3.0 * aTol);
    EXPECT_GE(aSP.ToleranceReached(), aDist);
    EXPECT_LT(aSP.ToleranceReached(), 3.0 * aTol);
    // The new 2D curve is (t, 0.35).
    for (int i = 0; i <= 100; ++i)
    {
      const double t = i / 100.0;
      EXPECT_LT(aC2d->Value(t).Distance(gp_Pnt2d(t, 0.35)), 1.e-5) << t;
    }
  }
}

TEST(Approx_SameParameter, AffineParameterisationIsAlreadySameParameter)
{
  // The middle pole halfway: u = s, an affine image of t.
  const Handle(Geom_BSplineSurface) aSurf = makeBicubic();
  const Approx_SameParameter        aSP(aSurf->VIso(0.6), makeIsoLaw(10.0, 0.5, 0.6), aSurf, 1.e-7);
  EXPECT_TRUE(aSP.IsSameParameter());
  EXPECT_FALSE(aSP.IsDone());
  EXPECT_TRUE(aSP.Curve2d().IsNull());
  EXPECT_LT(aSP.ToleranceReached(), 1.e-12);
}

TEST(Approx_SameParameter, FailuresLeaveAnInfiniteTolerance)
{
  const Handle(Geom_BSplineSurface) aSurf = makeBicubic();
  const Handle(Geom_Curve)          aC3d  = aSurf->VIso(0.35);

  // u = s^2: the curve on surface stands still at its start.
  const Approx_SameParameter aDegenerate(aC3d, makeIsoLaw(0.0, 0.0, 0.35), aSurf, 1.e-6);
  EXPECT_FALSE(aDegenerate.IsSameParameter());
  EXPECT_FALSE(aDegenerate.IsDone());
  EXPECT_TRUE(aDegenerate.Curve2d().IsNull());
  EXPECT_TRUE(Precision::IsInfinite(aDegenerate.ToleranceReached()));

  // A polyline of 1100 spans: more corners than samples can hold.
  const int               aNb = 1100;
  TColgp_Array1OfPnt2d    aPoles(1, aNb + 1);
  TColStd_Array1OfReal    aKnots(1, aNb + 1);
  TColStd_Array1OfInteger aMults(1, aNb + 1);
  for (int i = 1; i <= aNb + 1; ++i)
  {
    aKnots(i) = double(i - 1) / aNb;
    aPoles(i) = gp_Pnt2d(aKnots(i), 0.35);
    aMults(i) = 1;
  }
  aMults(1) = aMults(aNb + 1) = 2;
  const Approx_SameParameter aTooMany(aC3d, new Geom2d_BSplineCurve(aPoles, aKnots, aMults, 1), aSurf, 1.e-6);
  EXPECT_FALSE(aTooMany.IsSameParameter());
  EXPECT_FALSE(aTooMany.IsDone());
  EXPECT_TRUE(Precision::IsInfinite(aTooMany.ToleranceReached()));
}

TEST(Approx_SameParameter, ReachedToleranceCoversTheLawNextToACorner)
{
  // Along the iso v = 0.35 with a corner of speed at w = w0 + 0.5: two
  // quadratic pieces, poles u = 0, 0.1, 0.5, 0.7, 1, on [w0, w0 + 1].  The
  // cubic law cannot follow the corner of the inverse parameterisation; the
  // reported tolerance must still cover the distance actually reached.
  const Handle(Geom_BSplineSurface) aSurf = makeBicubic();
  const Handle(Geom_Curve)          aC3d  = aSurf->VIso(0.35);
  for (const double aW0 : {0.0, 10.0})
  {
    TColgp_Array1OfPnt2d aPoles(1, 5);
    const double         aU[5] = {0.0, 0.1, 0.5, 0.7, 1.0};
    for (int i = 1; i <= 5; ++i)
      aPoles(i) = gp_Pnt2d(aU[i - 1], 0.35);
    TColStd_Array1OfReal    aKnots(1, 3);
    TColStd_Array1OfInteger aMults(1, 3);
    aKnots(1) = aW0;
    aKnots(2) = aW0 + 0.5;
    aKnots(3) = aW0 + 1.0;
    aMults(1) = aMults(3) = 3;
    aMults(2)             = 2;
    const Approx_SameParameter aSP(aC3d, new Geom2d_BSplineCurve(aPoles, aKnots, aMults, 2), aSurf, 1.e-6);
    ASSERT_TRUE(aSP.IsDone()) << aW0;
    EXPECT_FALSE(aSP.IsSameParameter());
    const double aDist = sameParameterDistance(aC3d, aSP.Curve2d(), aSurf);
    EXPECT_GE(aSP.ToleranceReached(), aDist) << aW0;
    EXPECT_LT(aDist, 1.e-3) << aW0;
  }
}

TEST(Approx_SameParameter, FitsAlikeOverRangesAwayFromZero)
{
  // A quarter of the circle of radius 5 in the plane z = 0, starting at
  // angle a0 and running over [a0, a0 + pi/2], against the rational
  // quadratic of the same quarter over the same range whose weights
  // (1, rho/sqrt(2), rho^2) give its points at other parameters.  The
  // problem is the same for every a0: so must the result be, though the law
  // meets the ends of the range only to the last bits.
  const Handle(Geom_Plane) aPlane = new Geom_Plane(gp_Ax3());
  const double             aTol   = 1.e-7;
  for (const double aRho : {2.0, 0.5})
    for (int q = 0; q < 4; ++q)
    {
      const double            a0 = q * M_PI / 2;
      TColgp_Array1OfPnt2d    aPoles(1, 3);
      TColStd_Array1OfReal    aWeights(1, 3), aKnots(1, 2);
      TColStd_Array1OfInteger aMults(1, 2);
      for (int i = 0; i < 3; ++i)
      {
        const double a = a0 + i * M_PI / 4, s = i == 1 ? std::sqrt(2.0) : 1.0;
        aPoles(i + 1)  = gp_Pnt2d(5 * s * std::cos(a), 5 * s * std::sin(a));
      }
      aWeights(1) = 1.0, aWeights(2) = aRho * std::sqrt(0.5), aWeights(3) = aRho * aRho;
      aKnots(1) = a0, aKnots(2) = a0 + M_PI / 2;
      aMults.Init(3);
      const Handle(Geom2d_Curve) aC2d = new Geom2d_BSplineCurve(aPoles, aWeights, aKnots, aMults, 2);
      const Handle(Geom_Curve)   aC3d = new Geom_TrimmedCurve(new Geom_Circle(gp_Ax2(), 5.0), a0, a0 + M_PI / 2);
      const Approx_SameParameter aSP(aC3d, aC2d, aPlane, aTol);
      ASSERT_TRUE(aSP.IsDone()) << a0 << " " << aRho;
      const Handle(Geom2d_BSplineCurve) aNew = aSP.Curve2d();
      double                            aMax = 0.0;
      for (int i = 0; i <= 2000; ++i)
      {
        const double t = a0 + M_PI / 2 * i / 2000.0;
        aMax = std::max(aMax, aC3d->Value(t).Distance(gp_Pnt(aNew->Value(t).X(), aNew->Value(t).Y(), 0.0)));
      }
      EXPECT_LT(aMax, 3.0 * aTol) << a0 << " " << aRho;
      EXPECT_GE(aSP.ToleranceReached(), aMax) << a0 << " " << aRho;
    }
}

TEST(Approx_SameParameter, FitsAStraightParameterCurveOnACylinderToAnArcAtAnotherSpeed)
{
  // The quarter circle of radius 2 at height 1 of the cylinder about z, as
  // the rational quadratic over [0, 1] with weights (1, rho cos(pi/4),
  // rho^2): rho = 2 runs it at another speed than its angle.  Its parameter
  // curve is the straight line v = 1 along the angle u, given as a line
  // over [0, pi/2] and as the degree-1 B-spline of that segment over [3, 5].
  // The answer is known: u(t) = atan2(y(t), x(t)) and v(t) = 1.
  const Handle(Geom_CylindricalSurface) aCyl = new Geom_CylindricalSurface(gp_Ax3(), 2.0);
  const Handle(Geom_Curve) aC3d = ApproxQuarterArc::Curve();

  TColgp_Array1OfPnt2d    aSegment(1, 2);
  TColStd_Array1OfReal    aKnots(1, 2);
  TColStd_Array1OfInteger aMults(1, 2);
  aSegment(1) = gp_Pnt2d(0.0, 1.0), aSegment(2) = gp_Pnt2d(M_PI / 2, 1.0);
  aKnots(1) = 3.0, aKnots(2) = 5.0;
  aMults.Init(2);
  const Handle(Geom2d_Curve) aCurves[] = {
    new Geom2d_TrimmedCurve(new Geom2d_Line(gp_Pnt2d(0.0, 1.0), gp_Dir2d(1.0, 0.0)), 0.0, M_PI / 2),
    new Geom2d_BSplineCurve(aSegment, aKnots, aMults, 1)};
  const double aTol = 1.e-7;
  for (const Handle(Geom2d_Curve)& aC2d : aCurves)
  {
    const Approx_SameParameter aSP(aC3d, aC2d, aCyl, aTol);
    ASSERT_TRUE(aSP.IsDone()) << aC2d->DynamicType()->Name();
    EXPECT_FALSE(aSP.IsSameParameter());
    const Handle(Geom2d_BSplineCurve) aNew = aSP.Curve2d();
    ASSERT_FALSE(aNew.IsNull());
    EXPECT_DOUBLE_EQ(aNew->FirstParameter(), 0.0);
    EXPECT_DOUBLE_EQ(aNew->LastParameter(), 1.0);
    double aU = 0.0, aV = 0.0, aDist = 0.0;
    for (int i = 0; i <= 2000; ++i)
    {
      const double   t  = i / 2000.0;
      const gp_Pnt   P  = aC3d->Value(t);
      const gp_Pnt2d uv = aNew->Value(t);
      aU    = std::max(aU, std::abs(uv.X() - std::atan2(P.Y(), P.X())));
      aV    = std::max(aV, std::abs(uv.Y() - 1.0));
      aDist = std::max(aDist, P.Distance(gp_Pnt(2.0 * std::cos(uv.X()), 2.0 * std::sin(uv.X()), uv.Y())));
    }
    // An angle error e moves the point by 2 e on the circle of radius 2.
    EXPECT_LT(2.0 * aU, 3.0 * aTol);
    EXPECT_LT(aV, 1.e-12);
    EXPECT_LE(aDist, aSP.ToleranceReached());
    EXPECT_LT(aSP.ToleranceReached(), 3.0 * aTol);
  }
}

TEST(Approx_SameParameter, FollowsASecondDerivativeBreakOfThe2DCurve)
{
  // The segment x = t, t in [0, 1], of the plane z = 0, against the cubic
  // u(w) along the x axis whose knot w = 1/2 is double: u is C1 there but
  // its second derivative jumps, and so does that of the inverse law.  The
  // answer is known: the fitted curve is (t, 0).
  const Handle(Geom_Plane) aPlane = new Geom_Plane(gp_Ax3());
  const Handle(Geom_Curve) aC3d   = new Geom_TrimmedCurve(new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), 0.0, 1.0);
  const double             aU[6]  = {0.0, 0.1, 0.25, 0.45, 0.8, 1.0};
  TColgp_Array1OfPnt2d     aPoles(1, 6);
  for (int i = 1; i <= 6; ++i)
    aPoles(i) = gp_Pnt2d(aU[i - 1], 0.0);
  TColStd_Array1OfReal    aKnots(1, 3);
  TColStd_Array1OfInteger aMults(1, 3);
  aKnots(1) = 0.0, aKnots(2) = 0.5, aKnots(3) = 1.0;
  aMults(1) = aMults(3) = 4;
  aMults(2)             = 2;
  const double               aTol = 1.e-7;
  const Approx_SameParameter aSP(aC3d, new Geom2d_BSplineCurve(aPoles, aKnots, aMults, 3), aPlane, aTol);
  ASSERT_TRUE(aSP.IsDone());
  const Handle(Geom2d_BSplineCurve) aNew = aSP.Curve2d();
  double                            aMax = 0.0;
  for (int i = 0; i <= 2000; ++i)
  {
    const double   t  = i / 2000.0;
    const gp_Pnt2d uv = aNew->Value(t);
    aMax              = std::max(aMax, std::hypot(uv.X() - t, uv.Y()));
  }
  EXPECT_LE(aMax, aSP.ToleranceReached());
  EXPECT_LT(aSP.ToleranceReached(), 3.0 * aTol);
}
