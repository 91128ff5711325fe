// Fitting of points of the plane by B-spline curves.
#include <Geom2dAPI_PointsToBSpline.hxx>

#include <Standard_ConstructionError.hxx>
#include <Standard_DomainError.hxx>
#include <Standard_OutOfRange.hxx>
#include <StdFail_NotDone.hxx>

#include "Geom2dAPI_TestKit.hxx"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{

// n points of y = sin x for x in [0, 3].
TColgp_Array1OfPnt2d sine(const int n, const int theLower = 1)
{
  TColgp_Array1OfPnt2d aP(theLower, theLower + n - 1);
  for (int i = 0; i < n; ++i)
  {
    const double x         = 3.0 * i / (n - 1);
    aP(theLower + i) = gp_Pnt2d(x, std::sin(x));
  }
  return aP;
}

// Largest distance from the points to the curve, by a fine sampling of the
// curve refined around the best sample with a golden section.
double maxDeviation(const Handle(Geom2d_BSplineCurve)& theC, const TColgp_Array1OfPnt2d& theP)
{
  const double a = theC->FirstParameter(), b = theC->LastParameter();
  const int    N = 2000;
  double       aMax = 0.0;
  for (int i = theP.Lower(); i <= theP.Upper(); ++i)
  {
    int    kBest = 0;
    double dBest = 1e300;
    for (int k = 0; k <= N; ++k)
    {
      const double d = theP(i).Distance(theC->Value(a + (b - a) * k / N));
      if (d < dBest)
      {
        dBest = d;
        kBest = k;
      }
    }
    double lo = a + (b - a) * std::max(0, kBest - 1) / N, hi = a + (b - a) * std::min(N, kBest + 1) / N;
    for (int it = 0; it < 100; ++it)
    {
      const double m1 = lo + (hi - lo) * 0.381966, m2 = hi - (hi - lo) * 0.381966;
      if (theP(i).Distance(theC->Value(m1)) < theP(i).Distance(theC->Value(m2)))
        hi = m2;
      else
        lo = m1;
    }
    aMax = std::max(aMax, std::min(dBest, theP(i).Distance(theC->Value(0.5 * (lo + hi)))));
  }
  return aMax;
}
} // namespace

TEST(Geom2dAPI_PointsToBSpline, FitsWithinTolerance)
{
  const TColgp_Array1OfPnt2d aP = sine(30);
  for (Approx_ParametrizationType aType : {Approx_ChordLength, Approx_Centripetal, Approx_IsoParametric})
  {
    Geom2dAPI_PointsToBSpline aFit(aP, aType, 3, 8, GeomAbs_C2, 1e-5);
    ASSERT_TRUE(aFit.IsDone());
    EXPECT_LE(maxDeviation(aFit.Curve(), aP), 1e-5) << aType;
    EXPECT_LE(aFit.Curve()->Degree(), 8);
  }
  // Chord length by default; points numbered from 0 are read alike.
  const TColgp_Array1OfPnt2d aP0 = sine(30, 0);
  Geom2dAPI_PointsToBSpline  aFit(aP0, 3, 8, GeomAbs_C2, 1e-5);
  ASSERT_TRUE(aFit.IsDone());
  EXPECT_LE(maxDeviation(aFit.Curve(), aP0), 1e-5);
  EXPECT_NEAR(aFit.Curve()->Value(aFit.Curve()->FirstParameter()).Distance(aP0(0)), 0.0, 1e-5);
}

TEST(Geom2dAPI_PointsToBSpline, ContinuityOrders)
{
  // The interior knots of the fit carry degree - order: C0 0, G1 and C1 1,
  // G2 and C2 2, above 3.
  const TColgp_Array1OfPnt2d aP = sine(100);
  const struct
  {
    GeomAbs_Shape myShape;
    int           myOrder;
  } aCases[] = {{GeomAbs_C0, 0}, {GeomAbs_G1, 1}, {GeomAbs_C1, 1}, {GeomAbs_G2, 2},
                {GeomAbs_C2, 2}, {GeomAbs_C3, 3}, {GeomAbs_CN, 3}};
  for (const auto& aCase : aCases)
  {
    Geom2dAPI_PointsToBSpline aFit(aP, 5, 5, aCase.myShape, 1e-7);
    ASSERT_TRUE(aFit.IsDone());
    const Handle(Geom2d_BSplineCurve)& aC = aFit.Curve();
    ASSERT_GT(aC->NbKnots(), 2) << aCase.myShape;
    for (int k = 2; k < aC->NbKnots(); ++k)
      EXPECT_EQ(aC->Degree() - aC->Multiplicity(k), aCase.myOrder) << aCase.myShape;
  }
}

TEST(Geom2dAPI_PointsToBSpline, GivenParametersAreNormalised)
{
  // Points of the line (q, 2q + 1) at q = 10, 20, 40: the curve runs on
  // [0, 1] and is the line at q = 10 + 30 t.
  TColgp_Array1OfPnt2d aP(1, 3);
  TColStd_Array1OfReal aQ(1, 3);
  const double         q[] = {10, 20, 40};
  for (int i = 1; i <= 3; ++i)
  {
    aQ(i) = q[i - 1];
    aP(i) = gp_Pnt2d(q[i - 1], 2 * q[i - 1] + 1);
  }
  Geom2dAPI_PointsToBSpline aFit(aP, aQ, 3, 8, GeomAbs_C2, 1e-6);
  ASSERT_TRUE(aFit.IsDone());
  const Handle(Geom2d_BSplineCurve)& aC = aFit.Curve();
  EXPECT_DOUBLE_EQ(aC->FirstParameter(), 0.0);
  EXPECT_DOUBLE_EQ(aC->LastParameter(), 1.0);
  for (double t : {0.0, 1.0 / 3.0, 0.5, 0.9})
  {
    EXPECT_NEAR(aC->Value(t).X(), 10 + 30 * t, 1e-6);
    EXPECT_NEAR(aC->Value(t).Y(), 21 + 60 * t, 1e-6);
  }

  TColStd_Array1OfReal aTwo(1, 2);
  aTwo.Init(1.0);
  EXPECT_EQ(messageOf<Standard_OutOfRange>([&] { Geom2dAPI_PointsToBSpline(aP, aTwo); }), "");
  // Equal end parameters leave nothing to normalise by.
  TColStd_Array1OfReal aSame(1, 3);
  aSame(1) = aSame(3) = 5.0;
  aSame(2)            = 7.0;
  EXPECT_THROW(Geom2dAPI_PointsToBSpline(aP, aSame), Standard_ConstructionError);
}

TEST(Geom2dAPI_PointsToBSpline, Ordinates)
{
  // 1, 2, 5, 10 at x = 10, 12, 14, 16 (numbered from 0 here): the curve is
  // parameterised by its abscissa.
  TColStd_Array1OfReal aY(0, 3);
  const double         y[] = {1, 2, 5, 10};
  for (int i = 0; i < 4; ++i)
    aY(i) = y[i];
  Geom2dAPI_PointsToBSpline aFit(aY, 10.0, 2.0, 3, 8, GeomAbs_C2, 1e-6);
  ASSERT_TRUE(aFit.IsDone());
  const Handle(Geom2d_BSplineCurve)& aC = aFit.Curve();
  EXPECT_NEAR(aC->FirstParameter(), 10.0, 1e-12);
  EXPECT_NEAR(aC->LastParameter(), 16.0, 1e-12);
  for (double x : {10.0, 11.3, 13.0, 15.5, 16.0})
    EXPECT_NEAR(aC->Value(x).X(), x, 1e-12);
  for (int i = 0; i < 4; ++i)
    EXPECT_NEAR(aC->Value(10.0 + 2 * i).Y(), y[i], 1e-6);

  // No abscissa range: a single value, or a null step.
  TColStd_Array1OfReal aOne(1, 1);
  aOne(1) = 3.0;
  EXPECT_THROW(Geom2dAPI_PointsToBSpline(aOne, 0.0, 1.0), Standard_ConstructionError);
  EXPECT_THROW(Geom2dAPI_PointsToBSpline(aY, 0.0, 0.0), Standard_ConstructionError);
}

TEST(Geom2dAPI_PointsToBSpline, VariationalSmoothing)
{
  const TColgp_Array1OfPnt2d aP = sine(40);
  Geom2dAPI_PointsToBSpline  aFit(aP, 1.0, 0.0, 0.0, 8, GeomAbs_C2, 1e-4);
  ASSERT_TRUE(aFit.IsDone());
  EXPECT_LE(maxDeviation(aFit.Curve(), aP), 1e-3);

  EXPECT_EQ(messageOf<Standard_DomainError>([&] { Geom2dAPI_PointsToBSpline(aP, -1.0, 0.0, 0.0); }), "");
  EXPECT_EQ(messageOf<Standard_ConstructionError>([&] { Geom2dAPI_PointsToBSpline(aP, 1.0, 0.0, 0.0, 8, GeomAbs_G1); }),
            "");
}

TEST(Geom2dAPI_PointsToBSpline, StateAfterFailure)
{
  Geom2dAPI_PointsToBSpline aFit;
  EXPECT_FALSE(aFit.IsDone());
  EXPECT_EQ(messageOf<StdFail_NotDone>([&] { aFit.Curve(); }), " ");
  EXPECT_TRUE(static_cast<Handle(Geom2d_BSplineCurve)>(aFit).IsNull());

  aFit.Init(sine(20), 1.0, 0.0, 0.0);
  ASSERT_TRUE(aFit.IsDone());
  // A smoothing that fails (here the engine cannot parameterise points
  // that all coincide) leaves neither the done flag nor the old curve.
  TColgp_Array1OfPnt2d aSame(1, 5);
  aSame.Init(gp_Pnt2d(1, 1));
  EXPECT_ANY_THROW(aFit.Init(aSame, 1.0, 0.0, 0.0));
  EXPECT_FALSE(aFit.IsDone());
  EXPECT_THROW(aFit.Curve(), StdFail_NotDone);
  EXPECT_TRUE(static_cast<Handle(Geom2d_BSplineCurve)>(aFit).IsNull());
}

TEST(Geom2dAPI_PointsToBSpline, NonFiniteInputAndFailedFitsLeaveItNotDone)
{
  const double aNaN = std::nan(""), anInf = HUGE_VAL;
  TColStd_Array1OfReal aPar(1, 20), aY(1, 20);
  for (int i = 1; i <= 20; ++i)
  {
    aPar(i) = i;
    aY(i)   = std::sin(0.3 * i);
  }
  for (const double aBad : {aNaN, anInf})
  {
    SCOPED_TRACE(aBad);
    TColgp_Array1OfPnt2d aPoints = sine(20);
    aPoints(7).SetY(aBad);
    Geom2dAPI_PointsToBSpline aFit(sine(20));
    ASSERT_TRUE(aFit.IsDone());
    aFit.Init(aPoints);
    EXPECT_FALSE(aFit.IsDone());
    EXPECT_TRUE(static_cast<Handle(Geom2d_BSplineCurve)>(aFit).IsNull());
    aFit.Init(sine(20), 3, 8, GeomAbs_C2, aBad);
    EXPECT_FALSE(aFit.IsDone());
    aFit.Init(aPoints, aPar);
    EXPECT_FALSE(aFit.IsDone());
    TColStd_Array1OfReal aBadPar = aPar;
    aBadPar(5)                   = aBad;
    aFit.Init(sine(20), aBadPar);
    EXPECT_FALSE(aFit.IsDone());
    TColStd_Array1OfReal aBadY = aY;
    aBadY(3)                   = aBad;
    aFit.Init(aBadY, 0.0, 0.1);
    EXPECT_FALSE(aFit.IsDone());
    aFit.Init(aY, aBad, 0.1);
    EXPECT_FALSE(aFit.IsDone());
    aFit.Init(sine(20), 1.0, aBad, 0.0);
    EXPECT_FALSE(aFit.IsDone());
    aFit.Init(aPoints, 1.0, 0.0, 0.0);
    EXPECT_FALSE(aFit.IsDone());
  }

  // Points repeated in a row, in a zigzag: the fit ends done within its
  // tolerance or not done, never with an exception.
  TColgp_Array1OfPnt2d aZigzag(1, 366);
  for (int i = 0; i < 366; ++i)
    aZigzag(i + 1) = gp_Pnt2d((i / 2) % 2, (i / 2) % 3);
  Geom2dAPI_PointsToBSpline aFit;
  EXPECT_NO_THROW(aFit.Init(aZigzag, 3, 8, GeomAbs_C2, 1e-2));
  if (aFit.IsDone())
    for (int i = 1; i <= 366; ++i)
    {
      double aBest = 1.0e300;
      const Handle(Geom2d_BSplineCurve)& aC = aFit.Curve();
      for (int k = 0; k <= 20000; ++k)
      {
        const double t = aC->FirstParameter() + (aC->LastParameter() - aC->FirstParameter()) * k / 20000;
        aBest          = std::min(aBest, aC->Value(t).Distance(aZigzag(i)));
      }
      EXPECT_LE(aBest, 1.1e-2) << i;
    }
  else
    EXPECT_THROW(aFit.Curve(), StdFail_NotDone);
}
