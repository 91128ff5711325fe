// Curve/curve extrema on parameter ranges, in space and in the plane.
#include <Extrema_ExtCC.hxx>
#include <Extrema_ExtCC2d.hxx>

#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Line.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_NullObject.hxx>
#include <Standard_OutOfRange.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax22d.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <functional>
#include <vector>

namespace
{
const double THE_2PI = 2.0 * M_PI;

Handle(Geom_Line) line(const gp_Pnt& theP, const gp_Dir& theD)
{
  return new Geom_Line(theP, theD);
}

Handle(Geom_Circle) circle(const gp_Pnt& theO, const gp_Dir& theN, const gp_Dir& theX, const double theR)
{
  return new Geom_Circle(gp_Ax2(theO, theN, theX), theR);
}

gp_Ax22d frame2d(const gp_Pnt2d& theO)
{
  return gp_Ax22d(theO, gp_Dir2d(1, 0), gp_Dir2d(0, 1));
}

// A clamped cubic plane B-spline with uniform knots through the poles f(i).
Handle(Geom2d_BSplineCurve) cubicBSpline2d(const int theNbPoles, const std::function<gp_Pnt2d(int)>& thePole)
{
  TColgp_Array1OfPnt2d aPoles(1, theNbPoles);
  for (int i = 0; i < theNbPoles; ++i)
    aPoles(i + 1) = thePole(i);
  const int               aNbKnots = theNbPoles - 2;
  TColStd_Array1OfReal    aKnots(1, aNbKnots);
  TColStd_Array1OfInteger aMults(1, aNbKnots);
  for (int k = 1; k <= aNbKnots; ++k)
  {
    aKnots(k) = k - 1;
    aMults(k) = (k == 1 || k == aNbKnots) ? 4 : 1;
  }
  return new Geom2d_BSplineCurve(aPoles, aKnots, aMults, 3);
}

// Least squared distance between two plane curves over a box, from a fine
// grid refined by alternate golden-section searches.
double bruteForceMin2d(const Adaptor2d_Curve2d& theC1, const Adaptor2d_Curve2d& theC2, const double u1,
                       const double u2, const double v1, const double v2, double& theU, double& theV)
{
  const int N    = 600;
  double    aMin = 1e300;
  for (int i = 0; i <= N; ++i)
    for (int j = 0; j <= N; ++j)
    {
      const double u = u1 + (u2 - u1) * i / N, v = v1 + (v2 - v1) * j / N;
      const double d = theC1.Value(u).SquareDistance(theC2.Value(v));
      if (d < aMin)
      {
        aMin = d;
        theU = u;
        theV = v;
      }
    }
  auto aGolden = [](const std::function<double(double)>& f, double a, double b) {
    const double r = 0.5 * (std::sqrt(5.0) - 1.0);
    for (int k = 0; k < 200 && b - a > 1e-15; ++k)
    {
      const double c = b - r * (b - a), d = a + r * (b - a);
      if (f(c) < f(d))
        b = d;
      else
        a = c;
    }
    return 0.5 * (a + b);
  };
  const double hu = (u2 - u1) / N, hv = (v2 - v1) / N;
  for (int anIter = 0; anIter < 60; ++anIter)
  {
    theU = aGolden([&](double u) { return theC1.Value(u).SquareDistance(theC2.Value(theV)); },
                   std::fmax(u1, theU - 2 * hu), std::fmin(u2, theU + 2 * hu));
    theV = aGolden([&](double v) { return theC1.Value(theU).SquareDistance(theC2.Value(v)); },
                   std::fmax(v1, theV - 2 * hv), std::fmin(v2, theV + 2 * hv));
  }
  return theC1.Value(theU).SquareDistance(theC2.Value(theV));
}

template <class ExtCC, class POnC>
void expectPairsOnCurves(const ExtCC& theExt, const std::function<double(const POnC&, const POnC&)>& theCheck)
{
  for (int i = 1; i <= theExt.NbExt(); ++i)
  {
    POnC aP1, aP2;
    theExt.Points(i, aP1, aP2);
    EXPECT_NEAR(theExt.SquareDistance(i), aP1.Value().SquareDistance(aP2.Value()), 1e-9);
    EXPECT_LT(theCheck(aP1, aP2), 1e-9) << "pair " << i;
  }
}
} // namespace

//=============================================================================
// Space: closed forms trimmed to the ranges
//=============================================================================

TEST(Extrema_CurveCurve_ExtCC, SkewSegmentsInsideAndOutsideTheRanges)
{
  // The x axis and the line through (5, 7, 3) along Y: common perpendicular
  // from (5, 0, 0) (u = 5) to (5, 0, 3) (v = -7).
  GeomAdaptor_Curve aC1(line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)));
  GeomAdaptor_Curve aC2(line(gp_Pnt(5, 7, 3), gp_Dir(0, 1, 0)));
  Extrema_ExtCC     anInside(aC1, aC2, 0, 10, -10, 0);
  ASSERT_TRUE(anInside.IsDone());
  EXPECT_FALSE(anInside.IsParallel());
  ASSERT_EQ(anInside.NbExt(), 1);
  EXPECT_NEAR(anInside.SquareDistance(1), 9.0, 1e-12);
  Extrema_POnCurv aP1, aP2;
  anInside.Points(1, aP1, aP2);
  EXPECT_NEAR(aP1.Parameter(), 5.0, 1e-12);
  EXPECT_NEAR(aP2.Parameter(), -7.0, 1e-12);

  Extrema_ExtCC anOutside(aC1, aC2, 0, 4.9, -10, 0);
  ASSERT_TRUE(anOutside.IsDone());
  EXPECT_EQ(anOutside.NbExt(), 0);
  EXPECT_THROW(anOutside.SquareDistance(1), Standard_OutOfRange);
}

TEST(Extrema_CurveCurve_ExtCC, CircleParametersAreBroughtIntoItsRange)
{
  // Unit circle and the line y = 0.5 of its plane: the crossings are at
  // pi/6 and 5 pi/6, reported in [4, 4 + 2 pi] as pi/6 + 2 pi and 5 pi/6 + 2 pi.
  GeomAdaptor_Curve aC(circle(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0), 1.0));
  GeomAdaptor_Curve aL(line(gp_Pnt(-3, 0.5, 0), gp_Dir(1, 0, 0)));
  Extrema_ExtCC     anExt(aC, aL, 4.0, 4.0 + THE_2PI, -10, 10);
  ASSERT_TRUE(anExt.IsDone());
  ASSERT_EQ(anExt.NbExt(), 4);
  std::vector<double> aU;
  for (int i = 1; i <= 4; ++i)
  {
    Extrema_POnCurv aP1, aP2;
    anExt.Points(i, aP1, aP2);
    // The circle was given first: its point comes first.
    EXPECT_NEAR(aP1.Value().Distance(gp_Pnt(0, 0, 0)), 1.0, 1e-12);
    EXPECT_NEAR(aP2.Value().Y(), 0.5, 1e-12);
    aU.push_back(aP1.Parameter());
  }
  std::sort(aU.begin(), aU.end());
  const double anExpected[4] = {3 * M_PI / 2, M_PI / 6 + THE_2PI, M_PI / 2 + THE_2PI,
                                5 * M_PI / 6 + THE_2PI};
  for (int i = 0; i < 4; ++i)
    EXPECT_NEAR(aU[i], anExpected[i], 1e-7) << i;
}

TEST(Extrema_CurveCurve_ExtCC, ParallelLines)
{
  GeomAdaptor_Curve aL1(line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)));
  GeomAdaptor_Curve aL2(line(gp_Pnt(0, 2, 0), gp_Dir(1, 0, 0)));

  // Overlapping segments: C1(U1) = (0, 0, 0) falls outside [5, 20]; the
  // next end, C1(U2) = (10, 0, 0), gives the pair.
  Extrema_ExtCC anOverlap(aL1, aL2, 0, 10, 5, 20);
  ASSERT_TRUE(anOverlap.IsDone());
  ASSERT_TRUE(anOverlap.IsParallel());
  ASSERT_EQ(anOverlap.NbExt(), 1);
  EXPECT_NEAR(anOverlap.SquareDistance(1), 4.0, 1e-12);
  Extrema_POnCurv aP1, aP2;
  anOverlap.Points(1, aP1, aP2);
  EXPECT_DOUBLE_EQ(aP1.Parameter(), 10.0);
  EXPECT_NEAR(aP2.Parameter(), 10.0, 1e-12);

  // Apart: done, not parallel, no pair.
  Extrema_ExtCC anApart(aL1, aL2, 0, 10, 15, 20);
  ASSERT_TRUE(anApart.IsDone());
  EXPECT_FALSE(anApart.IsParallel());
  EXPECT_EQ(anApart.NbExt(), 0);

  // Unbounded lines: the pair from C1(0).
  Extrema_ExtCC anInfinite(aL1, aL2);
  ASSERT_TRUE(anInfinite.IsParallel());
  ASSERT_EQ(anInfinite.NbExt(), 1);
  anInfinite.Points(1, aP1, aP2);
  EXPECT_EQ(aP1.Parameter(), 0.0);
  EXPECT_NEAR(aP2.Value().Distance(gp_Pnt(0, 2, 0)), 0.0, 1e-12);
  // Every end distance involves an infinite bound.
  double d11, d12, d21, d22;
  gp_Pnt P11, P12, P21, P22;
  anInfinite.TrimmedSquareDistances(d11, d12, d21, d22, P11, P12, P21, P22);
  EXPECT_EQ(d11, DBL_MAX);
  EXPECT_EQ(d22, DBL_MAX);

  // A finite first segment and an unbounded second line: only the
  // distances between two finite ends are real.
  Extrema_ExtCC aHalf(aL1, aL2, 0, 10, -1e101, 3);
  aHalf.TrimmedSquareDistances(d11, d12, d21, d22, P11, P12, P21, P22);
  EXPECT_EQ(d11, DBL_MAX);
  EXPECT_EQ(d21, DBL_MAX);
  EXPECT_NEAR(d12, 9.0 + 4.0, 1e-12);
  EXPECT_NEAR(d22, 49.0 + 4.0, 1e-12);
}

TEST(Extrema_CurveCurve_ExtCC, LineOnACircleAxisAndConcentricArcs)
{
  // Circle of radius 2 first, its axis second: (C1(U1), foot), R^2.
  GeomAdaptor_Curve aC(circle(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0), 2.0));
  GeomAdaptor_Curve aAxis(line(gp_Pnt(0, 0, -5), gp_Dir(0, 0, 1)));
  Extrema_ExtCC     anAxis(aC, aAxis, 1.0, 2.0, 0.0, 10.0);
  ASSERT_TRUE(anAxis.IsParallel());
  ASSERT_EQ(anAxis.NbExt(), 1);
  EXPECT_NEAR(anAxis.SquareDistance(1), 4.0, 1e-12);
  Extrema_POnCurv aP1, aP2;
  anAxis.Points(1, aP1, aP2);
  EXPECT_EQ(aP1.Parameter(), 1.0);
  EXPECT_NEAR(aP2.Value().Distance(gp_Pnt(0, 0, 0)), 0.0, 1e-12);

  // Concentric coplanar arcs, radii 1 and 3.  Quarter arcs: only the
  // nearest points lie in both ranges, one pair at (R1 - R2)^2 = 4.
  GeomAdaptor_Curve aC1(circle(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0), 1.0));
  GeomAdaptor_Curve aC3(circle(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0), 3.0));
  Extrema_ExtCC     aQuarter(aC1, aC3, 0, M_PI / 2, 0, M_PI / 2);
  ASSERT_TRUE(aQuarter.IsParallel());
  ASSERT_EQ(aQuarter.NbExt(), 1);
  EXPECT_NEAR(aQuarter.SquareDistance(1), 4.0, 1e-12);
  // A whole circle against a half: from C1(0) both the nearest (4) and
  // the opposite point (16 = (R1 + R2)^2) of the half circle.
  Extrema_ExtCC aHalf(aC1, aC3, 0, THE_2PI, 0, M_PI);
  ASSERT_TRUE(aHalf.IsParallel());
  ASSERT_EQ(aHalf.NbExt(), 2);
  EXPECT_NEAR(aHalf.SquareDistance(1), 4.0, 1e-12);
  EXPECT_NEAR(aHalf.SquareDistance(2), 16.0, 1e-12);
}

TEST(Extrema_CurveCurve_ExtCC, EllipseFirstStillListsItsPointFirst)
{
  // Ellipse A = 3, B = 1 and the line x = 1 along Z (extrema at u = 0, pi,
  // +-acos(0.375)).
  GeomAdaptor_Curve anE(new Geom_Ellipse(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)), 3.0, 1.0));
  GeomAdaptor_Curve aL(line(gp_Pnt(1, 0, -4), gp_Dir(0, 0, 1)));
  Extrema_ExtCC     anExt(anE, aL);
  ASSERT_TRUE(anExt.IsDone());
  ASSERT_EQ(anExt.NbExt(), 4);
  // The ellipse point first, then the line point.
  expectPairsOnCurves<Extrema_ExtCC, Extrema_POnCurv>(
    anExt, [&](const Extrema_POnCurv& a, const Extrema_POnCurv& b) {
      return a.Value().Distance(anE.Value(a.Parameter())) + b.Value().Distance(aL.Value(b.Parameter()));
    });
}

//=============================================================================
// Space: global search
//=============================================================================

TEST(Extrema_CurveCurve_ExtCC, CirclesInDifferentPlanesUseTheGlobalSearch)
{
  // C1: unit circle in z = 0; C2: unit circle in the plane x = 3 centred at
  // (3, 0, 0).  The squared distance is 11 - 6 cos u - 2 sin u cos v with
  // its least value 11 - 2 sqrt(10) at (atan(1/3), 0) and
  // (-atan(1/3), pi).
  GeomAdaptor_Curve aC1(circle(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0), 1.0));
  GeomAdaptor_Curve aC2(circle(gp_Pnt(3, 0, 0), gp_Dir(1, 0, 0), gp_Dir(0, 1, 0), 1.0));
  const double      aMin = 11.0 - 2.0 * std::sqrt(10.0);
  const double      a    = std::atan(1.0 / 3.0);

  struct Case
  {
    double U1, U2;
    int    NbExt;
  };
  // The whole circle; a range crossing 0; the range [4, 4 + 2 pi]; a range
  // holding one of the two minima.
  const Case aCases[] = {{0, THE_2PI, 2}, {-1, 1, 2}, {4, 4 + THE_2PI, 2}, {5, 6.2, 1}};
  for (const Case& aCase : aCases)
  {
    Extrema_ExtCC anExt(aC1, aC2, aCase.U1, aCase.U2, 0, THE_2PI);
    ASSERT_TRUE(anExt.IsDone()) << aCase.U1;
    ASSERT_EQ(anExt.NbExt(), aCase.NbExt) << aCase.U1;
    for (int i = 1; i <= anExt.NbExt(); ++i)
    {
      EXPECT_NEAR(anExt.SquareDistance(i), aMin, 1e-10);
      Extrema_POnCurv aP1, aP2;
      anExt.Points(i, aP1, aP2);
      const double u = aP1.Parameter();
      EXPECT_GE(u, aCase.U1 - 1e-12);
      EXPECT_LE(u, aCase.U2 + 1e-12);
      // u is +-a modulo 2 pi.
      const double r = std::remainder(u, THE_2PI);
      EXPECT_NEAR(std::fabs(r), a, 1e-6) << u;
      EXPECT_NEAR(aP2.Value().Distance(aC2.Value(aP2.Parameter())), 0.0, 1e-12);
    }
  }

  // A range without either minimum: the least distance is at its end u = 2
  // (squared distance 11 - 6 cos 2 - 2 sin 2, with v = 0).
  Extrema_ExtCC anEnd(aC1, aC2, 2.0, 3.0, 0, THE_2PI);
  ASSERT_TRUE(anEnd.IsDone());
  ASSERT_EQ(anEnd.NbExt(), 1);
  EXPECT_NEAR(anEnd.SquareDistance(1), 11.0 - 6.0 * std::cos(2.0) - 2.0 * std::sin(2.0), 1e-10);
}

TEST(Extrema_CurveCurve_ExtCC, CircleAndEllipseInSpaceGiveOnlyTheLeastDistance)
{
  // Concentric: circle of radius 1, ellipse 3 x 2.  Least distance 1, at
  // the minor vertices.
  GeomAdaptor_Curve aC(circle(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0), 1.0));
  GeomAdaptor_Curve anE(new Geom_Ellipse(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)), 3.0, 2.0));
  Extrema_ExtCC     anExt(aC, anE);
  ASSERT_TRUE(anExt.IsDone());
  ASSERT_EQ(anExt.NbExt(), 2);
  for (int i = 1; i <= 2; ++i)
  {
    EXPECT_NEAR(anExt.SquareDistance(i), 1.0, 1e-10);
    Extrema_POnCurv aP1, aP2;
    anExt.Points(i, aP1, aP2);
    EXPECT_NEAR(std::fabs(aP2.Value().Y()), 2.0, 1e-7);
  }
}

TEST(Extrema_CurveCurve_ExtCC, SettersAndErrors)
{
  Extrema_ExtCC anEmpty;
  EXPECT_FALSE(anEmpty.IsDone());
  EXPECT_THROW(anEmpty.IsParallel(), StdFail_NotDone);
  EXPECT_THROW(anEmpty.NbExt(), StdFail_NotDone);
  try
  {
    anEmpty.Perform();
    FAIL() << "no exception";
  }
  catch (const Standard_NullObject& anE)
  {
    EXPECT_STREQ(anE.GetMessageString(), "Extrema_ExtCC::Perform()");
  }
  GeomAdaptor_Curve aL1(line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)));
  GeomAdaptor_Curve aL2(line(gp_Pnt(0, 0, 1), gp_Dir(0, 1, 0)));
  const char*       aTexts[] = {"Extrema_ExtCC::SetCurve()", "Extrema_ExtCC::SetRange()",
                                "Extrema_ExtCC::SetTolerance()"};
  for (int k = 0; k < 3; ++k)
  {
    try
    {
      if (k == 0)
        anEmpty.SetCurve(3, aL1);
      else if (k == 1)
        anEmpty.SetRange(0, 0, 1);
      else
        anEmpty.SetTolerance(3, 1e-7);
      FAIL() << "no exception";
    }
    catch (const Standard_OutOfRange& anE)
    {
      EXPECT_STREQ(anE.GetMessageString(), aTexts[k]);
    }
  }

  anEmpty.SetCurve(1, aL1, -1, 1);
  anEmpty.SetCurve(2, aL2, -1, 1);
  anEmpty.Perform();
  ASSERT_TRUE(anEmpty.IsDone());
  ASSERT_EQ(anEmpty.NbExt(), 1);
  EXPECT_NEAR(anEmpty.SquareDistance(1), 1.0, 1e-12);
  Extrema_POnCurv aP1, aP2;
  EXPECT_THROW(anEmpty.Points(2, aP1, aP2), Standard_OutOfRange);
  anEmpty.SetRange(2, 2, 3);
  anEmpty.Perform();
  EXPECT_EQ(anEmpty.NbExt(), 0);
}

//=============================================================================
// Plane
//=============================================================================

TEST(Extrema_CurveCurve_ExtCC2d, ParallelLinesHaveNoPair)
{
  Geom2dAdaptor_Curve aL1(new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 0, 10);
  Geom2dAdaptor_Curve aL2(new Geom2d_Line(gp_Pnt2d(0, 3), gp_Dir2d(1, 0)), 2, 5);
  Extrema_ExtCC2d     anExt(aL1, aL2);
  ASSERT_TRUE(anExt.IsDone());
  ASSERT_TRUE(anExt.IsParallel());
  EXPECT_EQ(anExt.NbExt(), 0);
  EXPECT_THROW(anExt.SquareDistance(1), Standard_OutOfRange);
  double   d11, d12, d21, d22;
  gp_Pnt2d P11, P12, P21, P22;
  anExt.TrimmedSquareDistances(d11, d12, d21, d22, P11, P12, P21, P22);
  EXPECT_NEAR(d11, 4 + 9, 1e-12);
  EXPECT_NEAR(d12, 25 + 9, 1e-12);
  EXPECT_NEAR(d21, 64 + 9, 1e-12);
  EXPECT_NEAR(d22, 25 + 9, 1e-12);
  EXPECT_NEAR(P12.X(), 10.0, 1e-12);

  const Extrema_ExtCC2d aNone;
  EXPECT_THROW(aNone.IsParallel(), StdFail_NotDone);
  EXPECT_THROW(aNone.NbExt(), StdFail_NotDone);
}

TEST(Extrema_CurveCurve_ExtCC2d, UnboundedRangesGiveTheLargestDistance)
{
  Geom2dAdaptor_Curve aL1(new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)));
  Geom2dAdaptor_Curve aC(new Geom2d_Circle(frame2d(gp_Pnt2d(0, 5)), 1.0));
  Extrema_ExtCC2d     anExt(aL1, aC);
  ASSERT_TRUE(anExt.IsDone());
  // The two tangent-parallel points (0, 4) and (0, 6), feet at u = 0.
  ASSERT_EQ(anExt.NbExt(), 2);
  EXPECT_NEAR(anExt.SquareDistance(1) + anExt.SquareDistance(2), 16 + 36, 1e-12);
  double   d11, d12, d21, d22;
  gp_Pnt2d P11, P12, P21, P22;
  anExt.TrimmedSquareDistances(d11, d12, d21, d22, P11, P12, P21, P22);
  EXPECT_EQ(d11, DBL_MAX);
  EXPECT_EQ(d12, DBL_MAX);
  EXPECT_EQ(d21, DBL_MAX);
  EXPECT_EQ(d22, DBL_MAX);
  // The circle's ends are finite.
  EXPECT_NEAR(P21.Distance(gp_Pnt2d(1, 5)), 0.0, 1e-12);
}

TEST(Extrema_CurveCurve_ExtCC2d, CircleAndEllipseGiveEveryExtremum)
{
  // Circle of radius 1.5 and ellipse 2 x 1 sharing their centre: the closed
  // form gives 8 pairs; the ellipse given first still comes first.
  Geom2dAdaptor_Curve aC(new Geom2d_Circle(frame2d(gp_Pnt2d(0, 0)), 1.5));
  Geom2dAdaptor_Curve anE(new Geom2d_Ellipse(frame2d(gp_Pnt2d(0, 0)), 2.0, 1.0));
  Extrema_ExtCC2d     anExt(anE, aC);
  ASSERT_TRUE(anExt.IsDone());
  ASSERT_EQ(anExt.NbExt(), 8);
  for (int i = 1; i <= 8; ++i)
  {
    Extrema_POnCurv2d aP1, aP2;
    anExt.Points(i, aP1, aP2);
    EXPECT_NEAR(aP1.Value().Distance(anE.Value(aP1.Parameter())), 0.0, 1e-12);
    EXPECT_NEAR(aP2.Value().Distance(gp_Pnt2d(0, 0)), 1.5, 1e-12);
    EXPECT_NEAR(aP2.Value().Distance(aC.Value(aP2.Parameter())), 0.0, 1e-12);
  }

  // The circle on [pi/4, 3 pi/4]: only its points near (0, 1.5), reached
  // from the vertices (0, 1) (nearest) and (0, -1) (farthest).
  Extrema_ExtCC2d anArc(anE, aC, 0, THE_2PI, M_PI / 4, 3 * M_PI / 4);
  ASSERT_EQ(anArc.NbExt(), 2);
  std::vector<double> aD = {anArc.SquareDistance(1), anArc.SquareDistance(2)};
  std::sort(aD.begin(), aD.end());
  EXPECT_NEAR(aD[0], 0.25, 1e-12);
  EXPECT_NEAR(aD[1], 6.25, 1e-12);
}

TEST(Extrema_CurveCurve_ExtCC2d, BSplinesOnRangesFindTheMinimumWithinThem)
{
  // A wavy curve over a gently tilted one: several local minima.  On the
  // whole curves the global one is reported; on a window of the first
  // curve around another valley, the minimum in that window.
  Geom2dAdaptor_Curve aW(cubicBSpline2d(9, [](int i) { return gp_Pnt2d(i, (i % 2) ? 0.2 : 1.0); }));
  Geom2dAdaptor_Curve aF(cubicBSpline2d(9, [](int i) { return gp_Pnt2d(i, -0.5 - 0.02 * i); }));
  double              u = 0, v = 0;
  const double        aGlobal = bruteForceMin2d(aW, aF, 0, 6, 0, 6, u, v);
  Extrema_ExtCC2d     anAll(aW, aF);
  ASSERT_TRUE(anAll.IsDone());
  ASSERT_EQ(anAll.NbExt(), 1);
  EXPECT_NEAR(anAll.SquareDistance(1), aGlobal, 1e-10);
  Extrema_POnCurv2d aP1, aP2;
  anAll.Points(1, aP1, aP2);
  EXPECT_NEAR(aP1.Parameter(), u, 1e-4);
  ASSERT_FALSE(u > 3.2 && u < 4.6);

  const double    aLocal = bruteForceMin2d(aW, aF, 3.2, 4.6, 0, 6, u, v);
  Extrema_ExtCC2d aWindow(aW, aF, 3.2, 4.6, 0, 6);
  ASSERT_TRUE(aWindow.IsDone());
  ASSERT_EQ(aWindow.NbExt(), 1);
  EXPECT_NEAR(aWindow.SquareDistance(1), aLocal, 1e-10);
  EXPECT_GT(aLocal, aGlobal + 1e-4);
  aWindow.Points(1, aP1, aP2);
  EXPECT_NEAR(aP1.Parameter(), u, 1e-4);
  EXPECT_NEAR(aP2.Parameter(), v, 1e-4);
}
