// Point/curve extrema found numerically: the distance function, the
// sampling solver, the global solver and the local locator, in space and in
// the plane.  References come from closed forms or from a dense brute-force
// scan of the squared distance refined by golden-section search.

#include <Extrema_Curve2dTool.hxx>
#include <Extrema_CurveTool.hxx>
#include <Extrema_EPCOfExtPC2d.hxx>
#include <Extrema_ExtPC.hxx>
#include <Extrema_ExtPC2d.hxx>
#include <Extrema_LocateExtPC.hxx>
#include <Extrema_LocateExtPC2d.hxx>
#include <Extrema_PCFOfEPCOfExtPC.hxx>
#include <Extrema_PCFOfEPCOfExtPC2d.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_OffsetCurve.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_OutOfRange.hxx>
#include <Standard_TypeMismatch.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax22d.hxx>

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <vector>

namespace
{

const gp_Ax2   THE_XOY(gp_Pnt(0.0, 0.0, 0.0), gp_Dir(0.0, 0.0, 1.0), gp_Dir(1.0, 0.0, 0.0));
const gp_Ax22d THE_XY2D(gp_Pnt2d(0.0, 0.0), gp_Dir2d(1.0, 0.0), gp_Dir2d(0.0, 1.0));

// A wavy cubic B-spline of 10 poles with uneven knots, in space.
Handle(Geom_BSplineCurve) wavyCurve()
{
  TColgp_Array1OfPnt aPoles(1, 10);
  for (Standard_Integer i = 1; i <= 10; ++i)
    aPoles(i) = gp_Pnt(i, 2.0 * std::sin(1.3 * i), std::cos(0.7 * i));
  TColStd_Array1OfReal    aKnots(1, 8);
  TColStd_Array1OfInteger aMults(1, 8);
  const Standard_Real     aK[] = {0.0, 0.7, 1.5, 2.0, 3.1, 4.0, 4.6, 6.0};
  for (Standard_Integer i = 1; i <= 8; ++i)
  {
    aKnots(i) = aK[i - 1];
    aMults(i) = (i == 1 || i == 8) ? 4 : 1;
  }
  return new Geom_BSplineCurve(aPoles, aKnots, aMults, 3);
}

// Its projection on the plane z = 0.
Handle(Geom2d_BSplineCurve) wavyCurve2d()
{
  const Handle(Geom_BSplineCurve) aC = wavyCurve();
  TColgp_Array1OfPnt2d            aPoles(1, aC->NbPoles());
  for (Standard_Integer i = 1; i <= aC->NbPoles(); ++i)
    aPoles(i) = gp_Pnt2d(aC->Pole(i).X(), aC->Pole(i).Y());
  TColStd_Array1OfInteger aMults(1, aC->NbKnots());
  for (Standard_Integer i = 1; i <= aC->NbKnots(); ++i)
    aMults(i) = aC->Multiplicity(i);
  return new Geom2d_BSplineCurve(aPoles, aC->Knots(), aMults, 3);
}

// A periodic cubic star of eight lobes, period 8 over the knots 0..8.
Handle(Geom2d_BSplineCurve) periodicStar()
{
  TColgp_Array1OfPnt2d    aPoles(1, 8);
  TColStd_Array1OfReal    aKnots(1, 9);
  TColStd_Array1OfInteger aMults(1, 9);
  for (Standard_Integer i = 1; i <= 8; ++i)
  {
    const Standard_Real r = 2.0 + ((i % 2) != 0 ? 0.8 : -0.8);
    const Standard_Real a = 2.0 * M_PI * (i - 1) / 8.0;
    aPoles(i)             = gp_Pnt2d(r * std::cos(a), r * std::sin(a));
  }
  for (Standard_Integer i = 1; i <= 9; ++i)
  {
    aKnots(i) = i - 1.0;
    aMults(i) = 1;
  }
  return new Geom2d_BSplineCurve(aPoles, aKnots, aMults, 3, Standard_True);
}

// A quadratic B-spline along the x axis with four spans [0,1] .. [3,4],
// each a C2 interval of its own.
Handle(Geom2d_BSplineCurve) quadraticLine()
{
  TColgp_Array1OfPnt2d    aPoles(1, 6);
  TColStd_Array1OfReal    aKnots(1, 5);
  TColStd_Array1OfInteger aMults(1, 5);
  for (Standard_Integer i = 1; i <= 6; ++i)
    aPoles(i) = gp_Pnt2d(i - 1.0, 0.0);
  for (Standard_Integer i = 1; i <= 5; ++i)
  {
    aKnots(i) = i - 1.0;
    aMults(i) = (i == 1 || i == 5) ? 3 : 1;
  }
  return new Geom2d_BSplineCurve(aPoles, aKnots, aMults, 2);
}

struct Reference
{
  std::vector<Standard_Real> Minima; // interior local minima of the distance
  Standard_Real              GlobalMin;   // over the whole range, ends included
  Standard_Real              InteriorMin; // over the interior minima
};

// Dense scan of |C(u) - P|^2 over [a, b]; each sampled interior local
// minimum is refined by golden-section search.
template <class Adaptor, class Pnt>
Reference bruteForce(const Adaptor& C, const Pnt& P, const Standard_Real a, const Standard_Real b)
{
  const Standard_Integer aN = 20000;
  auto                   d  = [&](const Standard_Real u) { return P.SquareDistance(C.Value(u)); };
  std::vector<Standard_Real> aD(aN + 1);
  for (Standard_Integer i = 0; i <= aN; ++i)
    aD[i] = d(a + (b - a) * i / aN);
  Reference aRef;
  aRef.GlobalMin   = std::min(aD[0], aD[aN]);
  aRef.InteriorMin = DBL_MAX;
  for (Standard_Integer i = 1; i < aN; ++i)
  {
    if (!(aD[i] < aD[i - 1] && aD[i] <= aD[i + 1]))
      continue;
    Standard_Real       lo = a + (b - a) * (i - 1) / aN, hi = a + (b - a) * (i + 1) / aN;
    const Standard_Real g  = (std::sqrt(5.0) - 1.0) / 2.0;
    while (hi - lo > 1.0e-13 * (1.0 + std::fabs(hi)))
    {
      const Standard_Real x1 = hi - g * (hi - lo), x2 = lo + g * (hi - lo);
      if (d(x1) < d(x2))
        hi = x2;
      else
        lo = x1;
    }
    const Standard_Real u = 0.5 * (lo + hi);
    aRef.Minima.push_back(u);
    aRef.GlobalMin   = std::min(aRef.GlobalMin, d(u));
    aRef.InteriorMin = std::min(aRef.InteriorMin, d(u));
  }
  return aRef;
}

// Every brute-force minimum is among the results, flagged as a minimum and
// with its true squared distance; every result is a true extremum (the
// distance function vanishes there) or a range end on the point.
template <class ExtPC, class Adaptor, class Pnt>
void expectAllMinima(const ExtPC& theExt, const Adaptor& C, const Pnt& P, const Standard_Real a,
                     const Standard_Real b, const Standard_Real thePeriod = 0.0)
{
  ASSERT_TRUE(theExt.IsDone());
  const Reference aRef = bruteForce(C, P, a, b);
  ASSERT_FALSE(aRef.Minima.empty());
  Standard_Real aBest = DBL_MAX;
  for (Standard_Integer i = 1; i <= theExt.NbExt(); ++i)
  {
    const Standard_Real U = theExt.Point(i).Parameter();
    EXPECT_GE(U, a - 1.0e-9);
    EXPECT_LE(U, b + 1.0e-9);
    EXPECT_LT(theExt.Point(i).Value().Distance(C.Value(U)), 1.0e-9);
    EXPECT_NEAR(theExt.SquareDistance(i), P.SquareDistance(theExt.Point(i).Value()), 1.0e-12);
    typename Adaptor::value_point Q;
    typename Adaptor::value_vec   V;
    C.D1(U, Q, V);
    const Standard_Real f = typename Adaptor::value_vec(P, Q).Dot(V) / V.Magnitude();
    const Standard_Boolean isEnd = (std::fabs(U - a) < 1.0e-9 || std::fabs(U - b) < 1.0e-9)
                                   && theExt.SquareDistance(i) < 1.0e-14;
    EXPECT_TRUE(std::fabs(f) < 1.0e-6 || isEnd) << "result " << i << " at " << U << ": f = " << f;
    aBest = std::min(aBest, theExt.SquareDistance(i));
  }
  for (const Standard_Real u : aRef.Minima)
  {
    Standard_Boolean isFound = Standard_False;
    for (Standard_Integer i = 1; i <= theExt.NbExt() && !isFound; ++i)
    {
      Standard_Real aGap = std::fabs(theExt.Point(i).Parameter() - u);
      if (thePeriod > 0.0)
        aGap = std::min(aGap, std::fabs(aGap - thePeriod));
      isFound = aGap < 1.0e-6 && theExt.IsMin(i)
                && std::fabs(theExt.SquareDistance(i) - P.SquareDistance(C.Value(u))) < 1.0e-10;
    }
    EXPECT_TRUE(isFound) << "minimum at " << u << " not found";
  }
  // Nothing nearer than the curve itself allows, nothing missed inside.
  EXPECT_GE(aBest, aRef.GlobalMin - 1.0e-10);
  EXPECT_LE(aBest, aRef.InteriorMin + 1.0e-10);
}

// Adaptors that name their point and vector types, for the helpers above.
struct Curve3d : GeomAdaptor_Curve
{
  typedef gp_Pnt value_point;
  typedef gp_Vec value_vec;
  using GeomAdaptor_Curve::GeomAdaptor_Curve;
};

struct Curve2d : Geom2dAdaptor_Curve
{
  typedef gp_Pnt2d value_point;
  typedef gp_Vec2d value_vec;
  using Geom2dAdaptor_Curve::Geom2dAdaptor_Curve;
};

template <class E>
void expectEmptyText(const E& theExc)
{
  ASSERT_NE(theExc.GetMessageString(), nullptr);
  EXPECT_STREQ(theExc.GetMessageString(), "");
}

} // namespace

// ---- Curve tools ---------------------------------------------------------------

TEST(Extrema_PointCurve_Tools, PeriodicityOfCirclesAndEllipses)
{
  // Adaptors that deny being periodic whatever their curve.
  struct Closed3d : Curve3d
  {
    using Curve3d::Curve3d;
    Standard_Boolean IsPeriodic() const override { return Standard_False; }
  };
  struct Closed2d : Curve2d
  {
    using Curve2d::Curve2d;
    Standard_Boolean IsPeriodic() const override { return Standard_False; }
  };
  // Space circles and ellipses are periodic for the solvers anyway.
  EXPECT_TRUE(Extrema_CurveTool::IsPeriodic(Closed3d(new Geom_Circle(THE_XOY, 1.0))));
  EXPECT_TRUE(Extrema_CurveTool::IsPeriodic(Closed3d(new Geom_Ellipse(THE_XOY, 2.0, 1.0))));
  EXPECT_FALSE(Extrema_CurveTool::IsPeriodic(Closed3d(wavyCurve())));
  EXPECT_FALSE(Extrema_CurveTool::IsPeriodic(Curve3d(wavyCurve())));
  // In the plane the adaptor decides.
  EXPECT_FALSE(Extrema_Curve2dTool::IsPeriodic(Closed2d(new Geom2d_Circle(THE_XY2D, 1.0))));
  EXPECT_TRUE(Extrema_Curve2dTool::IsPeriodic(Curve2d(new Geom2d_Circle(THE_XY2D, 1.0))));
}

// ---- Distance function -----------------------------------------------------

TEST(Extrema_PointCurve_Function, UseBeforeInitRaises)
{
  Extrema_PCFOfEPCOfExtPC aF;
  EXPECT_EQ(aF.NbExt(), 0);
  Standard_Real F = 0.0, D = 0.0;
  try
  {
    aF.Value(0.0, F);
    ADD_FAILURE();
  }
  catch (const Standard_TypeMismatch& anExc)
  {
    EXPECT_STREQ(anExc.GetMessageString(), "No init");
  }
  EXPECT_THROW(aF.Values(0.0, F, D), Standard_TypeMismatch);
  EXPECT_THROW(aF.Derivative(0.0, D), Standard_TypeMismatch);
  EXPECT_THROW(aF.GetStateNumber(), Standard_TypeMismatch);
  // A curve without a point is not enough.
  const Curve3d aLine(new Geom_Line(gp_Pnt(0.0, 0.0, 0.0), gp_Dir(1.0, 0.0, 0.0)));
  aF.Initialize(aLine);
  EXPECT_THROW(aF.Value(0.0, F), Standard_TypeMismatch);
}

TEST(Extrema_PointCurve_Function, LineValuesAndRecordedStates)
{
  // O + u D with |D| = 1: f(u) = u - D . (P - O), f' = 1.
  const gp_Pnt            O(1.0, 2.0, 3.0);
  const gp_Dir            aDir(1.0, 2.0, 2.0);
  const Curve3d           aLine(new Geom_Line(O, aDir));
  const gp_Pnt            P(4.0, -1.0, 5.0);
  const Standard_Real     aFoot = gp_Vec(aDir).Dot(gp_Vec(O, P));
  Extrema_PCFOfEPCOfExtPC aF(P, aLine);
  for (const Standard_Real u : {-3.0, 0.0, 2.5})
  {
    Standard_Real F = 0.0, D = 0.0;
    ASSERT_TRUE(aF.Values(u, F, D));
    EXPECT_NEAR(F, u - aFoot, 1.0e-12);
    EXPECT_NEAR(D, 1.0, 1.0e-12);
  }
  Standard_Real F = 0.0;
  ASSERT_TRUE(aF.Value(aFoot, F));
  aF.GetStateNumber();
  aF.GetStateNumber(); // every call records one more extremum
  ASSERT_EQ(aF.NbExt(), 2);
  const gp_Pnt aFootPoint = O.Translated(gp_Vec(aDir) * aFoot);
  for (Standard_Integer i = 1; i <= 2; ++i)
  {
    EXPECT_TRUE(aF.IsMin(i));
    EXPECT_NEAR(aF.SquareDistance(i), P.SquareDistance(aFootPoint), 1.0e-12);
    EXPECT_NEAR(aF.Point(i).Parameter(), aFoot, 1.0e-15);
    EXPECT_LT(aF.Point(i).Value().Distance(aFootPoint), 1.0e-12);
  }
  EXPECT_THROW(aF.Point(3), Standard_OutOfRange);
  aF.SubIntervalInitialize(0.0, 1.0);
  EXPECT_EQ(aF.NbExt(), 2);
  aF.SetPoint(gp_Pnt(0.0, 0.0, 0.0));
  EXPECT_EQ(aF.NbExt(), 0);
}

TEST(Extrema_PointCurve_Function, CircleMinimumFlags)
{
  // Circle of radius R, P = (d, 0): f(u) = d sin u, f'(u) = d cos u.
  const Standard_Real       d = 5.0;
  const Curve2d             aCircle(new Geom2d_Circle(THE_XY2D, 2.0));
  Extrema_PCFOfEPCOfExtPC2d aF(gp_Pnt2d(d, 0.0), aCircle);
  for (const Standard_Real u : {0.3, 1.7, 4.0})
  {
    Standard_Real F = 0.0, D = 0.0;
    ASSERT_TRUE(aF.Values(u, F, D));
    EXPECT_NEAR(F, d * std::sin(u), 1.0e-12);
    EXPECT_NEAR(D, d * std::cos(u), 1.0e-12);
  }
  Standard_Real F = 0.0;
  aF.Value(0.0, F);
  aF.GetStateNumber();
  aF.Value(M_PI, F);
  aF.GetStateNumber();
  ASSERT_EQ(aF.NbExt(), 2);
  EXPECT_TRUE(aF.IsMin(1));
  EXPECT_NEAR(aF.SquareDistance(1), 9.0, 1.0e-12);
  EXPECT_FALSE(aF.IsMin(2));
  EXPECT_NEAR(aF.SquareDistance(2), 49.0, 1.0e-12);
}

TEST(Extrema_PointCurve_Function, DegenerateTangentUsesSecondDerivative)
{
  // Cubic Bezier with its first two poles equal: C'(0) = 0 and
  // C''(0) = 6 (P2 - P0) = (6, 0), so f(0) = (C(0) - P) . (1, 0) = -Px.
  TColgp_Array1OfPnt2d aPoles(1, 4);
  aPoles(1) = gp_Pnt2d(0.0, 0.0);
  aPoles(2) = gp_Pnt2d(0.0, 0.0);
  aPoles(3) = gp_Pnt2d(1.0, 0.0);
  aPoles(4) = gp_Pnt2d(1.0, 1.0);
  const Curve2d             aCusp(new Geom2d_BezierCurve(aPoles));
  Extrema_PCFOfEPCOfExtPC2d aF(gp_Pnt2d(0.3, 2.0), aCusp);
  Standard_Real             F = 0.0;
  ASSERT_TRUE(aF.Value(0.0, F));
  EXPECT_NEAR(F, -0.3, 1.0e-12);
  // There f' comes from differences of f.  With C(u) = (3u^2 - 2u^3, u^3),
  // f(u) = -0.3 - u + O(u^2) near 0, so f'(0+) = -1.
  aF.Value(0.5, F); // the function now holds the point at 0.5
  Standard_Real D = 0.0;
  ASSERT_TRUE(aF.Values(0.0, F, D));
  EXPECT_NEAR(F, -0.3, 1.0e-12);
  EXPECT_NEAR(D, -1.0, 2.0e-3);
  // The state recorded afterwards is that of u = 0: its point, its distance.
  aF.GetStateNumber();
  EXPECT_EQ(aF.Point(1).Parameter(), 0.0);
  EXPECT_NEAR(aF.SquareDistance(1), 0.3 * 0.3 + 4.0, 1.0e-12);
  EXPECT_LT(aF.Point(1).Value().Distance(gp_Pnt2d(0.0, 0.0)), 1.0e-15);
}

// ---- Sampling solver ---------------------------------------------------------

TEST(Extrema_PointCurve_Sampler, CircleIntervals)
{
  const Curve2d        aCircle(new Geom2d_Circle(THE_XY2D, 2.0));
  Extrema_EPCOfExtPC2d aDefault;
  EXPECT_THROW(aDefault.NbExt(), StdFail_NotDone);

  // Nearest (u = 0) and farthest (u = pi) strictly inside [-1, 4].
  Extrema_EPCOfExtPC2d aS(gp_Pnt2d(5.0, 0.0), aCircle, 17, -1.0, 4.0, 1.0e-10, 1.0e-10);
  ASSERT_TRUE(aS.IsDone());
  ASSERT_EQ(aS.NbExt(), 2);
  EXPECT_NEAR(aS.Point(1).Parameter(), 0.0, 1.0e-9);
  EXPECT_TRUE(aS.IsMin(1));
  EXPECT_NEAR(aS.SquareDistance(1), 9.0, 1.0e-12);
  EXPECT_NEAR(aS.Point(2).Parameter(), M_PI, 1.0e-9);
  EXPECT_FALSE(aS.IsMin(2));
  EXPECT_NEAR(aS.SquareDistance(2), 49.0, 1.0e-12);

  // Another point: only its own extrema.
  aS.Perform(gp_Pnt2d(0.0, 3.0));
  ASSERT_TRUE(aS.IsDone());
  ASSERT_EQ(aS.NbExt(), 1);
  EXPECT_NEAR(aS.Point(1).Parameter(), 0.5 * M_PI, 1.0e-9);

  // A new curve for the function: still done, nothing recorded.
  aS.Initialize(aCircle);
  EXPECT_TRUE(aS.IsDone());
  EXPECT_EQ(aS.NbExt(), 0);

  // No extremum in [0.5, 2.5] for P = (5, 0): done, empty.
  aS.Initialize(17, 0.5, 2.5, 1.0e-10, 1.0e-10);
  aS.Perform(gp_Pnt2d(5.0, 0.0));
  ASSERT_TRUE(aS.IsDone());
  EXPECT_EQ(aS.NbExt(), 0);

  // The centre: the function is null everywhere.
  aS.Initialize(17, -1.0, 4.0, 1.0e-10, 1.0e-10);
  aS.Perform(gp_Pnt2d(0.0, 0.0));
  EXPECT_FALSE(aS.IsDone());
  try
  {
    aS.NbExt();
    ADD_FAILURE();
  }
  catch (const StdFail_NotDone& anExc)
  {
    expectEmptyText(anExc);
  }
}

// ---- Global point/curve extrema --------------------------------------------

TEST(Extrema_ExtPC, ElementaryCurves)
{
  // A bounded segment: the foot only; the ends are reported through
  // TrimmedSquareDistances.
  const Curve3d aSegment(new Geom_Line(gp_Pnt(0.0, 0.0, 0.0), gp_Dir(1.0, 0.0, 0.0)), 0.0, 10.0);
  Extrema_ExtPC anExt(gp_Pnt(3.0, 4.0, 0.0), aSegment, 1.0e-10);
  ASSERT_TRUE(anExt.IsDone());
  ASSERT_EQ(anExt.NbExt(), 1);
  EXPECT_NEAR(anExt.Point(1).Parameter(), 3.0, 1.0e-12);
  EXPECT_NEAR(anExt.SquareDistance(1), 16.0, 1.0e-12);
  Standard_Real d1, d2;
  gp_Pnt        P1, P2;
  anExt.TrimmedSquareDistances(d1, d2, P1, P2);
  EXPECT_NEAR(d1, 25.0, 1.0e-12);
  EXPECT_NEAR(d2, 49.0 + 16.0, 1.0e-12);
  EXPECT_TRUE(P2.IsEqual(gp_Pnt(10.0, 0.0, 0.0), 1.0e-12));
  EXPECT_THROW(anExt.Point(0), Standard_OutOfRange);
  EXPECT_THROW(anExt.Point(2), Standard_OutOfRange);

  // An infinite line: no end point is computed.
  const Curve3d aLine(new Geom_Line(gp_Pnt(0.0, 0.0, 0.0), gp_Dir(1.0, 0.0, 0.0)));
  anExt.Initialize(aLine, aLine.FirstParameter(), aLine.LastParameter(), 1.0e-10);
  anExt.Perform(gp_Pnt(-3.0, 1.0, 1.0));
  ASSERT_EQ(anExt.NbExt(), 1);
  anExt.TrimmedSquareDistances(d1, d2, P1, P2);
  EXPECT_EQ(d1, DBL_MAX);
  EXPECT_EQ(d2, DBL_MAX);

  // A full circle searched over [2 pi, 4 pi].
  const Curve3d aCircle(new Geom_Circle(THE_XOY, 2.0));
  anExt.Initialize(aCircle, 2.0 * M_PI, 4.0 * M_PI, 1.0e-10);
  anExt.Perform(gp_Pnt(0.0, 5.0, 0.0));
  ASSERT_TRUE(anExt.IsDone());
  ASSERT_EQ(anExt.NbExt(), 2);
  EXPECT_NEAR(anExt.Point(1).Parameter(), 2.5 * M_PI, 1.0e-12);
  EXPECT_TRUE(anExt.IsMin(1));
  EXPECT_NEAR(anExt.Point(2).Parameter(), 3.5 * M_PI, 1.0e-12);
  EXPECT_FALSE(anExt.IsMin(2));

  // Ranges across 0: the parameters stay in the range.
  const gp_Pnt Q(5.0 * std::cos(0.2), 5.0 * std::sin(0.2), 1.0);
  anExt.Initialize(aCircle, 5.0, 7.0, 1.0e-10);
  anExt.Perform(Q);
  ASSERT_EQ(anExt.NbExt(), 1);
  EXPECT_NEAR(anExt.Point(1).Parameter(), 2.0 * M_PI + 0.2, 1.0e-12);
  EXPECT_NEAR(anExt.SquareDistance(1), 9.0 + 1.0, 1.0e-12);
  anExt.Initialize(aCircle, -1.0, 1.0, 1.0e-10);
  anExt.Perform(Q);
  ASSERT_EQ(anExt.NbExt(), 1);
  EXPECT_NEAR(anExt.Point(1).Parameter(), 0.2, 1.0e-12);
  const Curve2d   aCircle2d(new Geom2d_Circle(THE_XY2D, 2.0));
  Extrema_ExtPC2d anExt2d(gp_Pnt2d(Q.X(), Q.Y()), aCircle2d, 5.0, 7.0, 1.0e-10);
  ASSERT_TRUE(anExt2d.IsDone());
  ASSERT_EQ(anExt2d.NbExt(), 1);
  EXPECT_NEAR(anExt2d.Point(1).Parameter(), 2.0 * M_PI + 0.2, 1.0e-12);
  EXPECT_TRUE(anExt2d.IsMin(1));

  // A point on its axis: not done.
  anExt.Initialize(aCircle, 0.0, 2.0 * M_PI, 1.0e-10);
  anExt.Perform(gp_Pnt(0.0, 0.0, 3.0));
  EXPECT_FALSE(anExt.IsDone());
  try
  {
    anExt.NbExt();
    ADD_FAILURE();
  }
  catch (const StdFail_NotDone& anExc)
  {
    expectEmptyText(anExc);
  }
  EXPECT_THROW(Extrema_ExtPC().NbExt(), StdFail_NotDone);
}

TEST(Extrema_ExtPC, BSplineAgainstBruteForce)
{
  const Curve3d aCurve(wavyCurve());
  const Curve2d aCurve2d(wavyCurve2d());
  const gp_Pnt  aPoints[] = {gp_Pnt(4.0, 0.0, 0.0), gp_Pnt(2.0, 3.0, 1.0), gp_Pnt(7.0, -1.0, 2.0),
                             gp_Pnt(5.5, 0.3, -0.2)};
  // One solver serves every point: each Perform replaces all results.
  Extrema_ExtPC   anExt;
  Extrema_ExtPC2d anExt2d;
  anExt.Initialize(aCurve, 0.0, 6.0, 1.0e-10);
  anExt2d.Initialize(aCurve2d, 0.0, 6.0, 1.0e-10);
  for (const gp_Pnt& P : aPoints)
  {
    SCOPED_TRACE(testing::Message() << P.X() << " " << P.Y() << " " << P.Z());
    anExt.Perform(P);
    expectAllMinima(anExt, aCurve, P, 0.0, 6.0);
    // A range inside one knot span, one across a few spans.
    const Extrema_ExtPC aShort(P, aCurve, 3.2, 3.9, 1.0e-10);
    ASSERT_TRUE(aShort.IsDone());
    for (Standard_Integer i = 1; i <= aShort.NbExt(); ++i)
      EXPECT_TRUE(aShort.Point(i).Parameter() >= 3.2 - 1.0e-9 && aShort.Point(i).Parameter() <= 3.9 + 1.0e-9);
    const Reference aRef = bruteForce(aCurve, P, 3.2, 3.9);
    for (const Standard_Real u : aRef.Minima)
    {
      Standard_Boolean isFound = Standard_False;
      for (Standard_Integer i = 1; i <= aShort.NbExt(); ++i)
        isFound = isFound || std::fabs(aShort.Point(i).Parameter() - u) < 1.0e-6;
      EXPECT_TRUE(isFound) << u;
    }

    const gp_Pnt2d P2d(P.X(), P.Y());
    anExt2d.Perform(P2d);
    expectAllMinima(anExt2d, aCurve2d, P2d, 0.0, 6.0);
    const Extrema_ExtPC2d aMiddle(P2d, aCurve2d, 1.0, 4.3, 1.0e-10);
    expectAllMinima(aMiddle, aCurve2d, P2d, 1.0, 4.3);
  }
}

TEST(Extrema_ExtPC, BezierAgainstBruteForce)
{
  TColgp_Array1OfPnt aPoles(1, 6);
  aPoles(1) = gp_Pnt(0.0, 0.0, 0.0);
  aPoles(2) = gp_Pnt(1.0, 3.0, 0.5);
  aPoles(3) = gp_Pnt(2.0, -2.0, 1.0);
  aPoles(4) = gp_Pnt(3.0, 3.0, -1.0);
  aPoles(5) = gp_Pnt(4.0, -1.0, 0.0);
  aPoles(6) = gp_Pnt(5.0, 1.0, 0.5);
  const Curve3d aCurve(new Geom_BezierCurve(aPoles));
  Extrema_ExtPC anExt;
  anExt.Initialize(aCurve, 0.0, 1.0, 1.0e-10);
  for (const gp_Pnt& P : {gp_Pnt(2.5, 0.0, 0.0), gp_Pnt(1.0, 2.0, 3.0), gp_Pnt(4.0, -2.0, 0.0)})
  {
    SCOPED_TRACE(testing::Message() << P.X() << " " << P.Y() << " " << P.Z());
    anExt.Perform(P);
    expectAllMinima(anExt, aCurve, P, 0.0, 1.0);
    // From a start next to each minimum the locator lands on it.
    for (const Standard_Real u : bruteForce(aCurve, P, 0.0, 1.0).Minima)
    {
      const Extrema_LocateExtPC aLoc(P, aCurve, u - 0.01, 1.0e-10);
      ASSERT_TRUE(aLoc.IsDone());
      EXPECT_NEAR(aLoc.Point().Parameter(), u, 1.0e-7);
      EXPECT_TRUE(aLoc.IsMin());
    }
  }
}

TEST(Extrema_ExtPC, BSplineRangeEndsOnThePoint)
{
  const Curve3d aCurve(wavyCurve());
  // The start point: first result, parameter Uinf, a minimum.
  {
    const gp_Pnt        P = aCurve.Value(0.0);
    const Extrema_ExtPC anExt(P, aCurve, 1.0e-10);
    ASSERT_TRUE(anExt.IsDone());
    ASSERT_GE(anExt.NbExt(), 1);
    EXPECT_NEAR(anExt.Point(1).Parameter(), 0.0, 1.0e-9);
    EXPECT_LT(anExt.SquareDistance(1), 1.0e-14);
    EXPECT_TRUE(anExt.IsMin(1));
    for (Standard_Integer i = 2; i <= anExt.NbExt(); ++i)
      EXPECT_GT(std::fabs(anExt.Point(i).Parameter()), 1.0e-9) << "start reported twice";
  }
  // The end point of a range: the last result.
  {
    const gp_Pnt        P = aCurve.Value(5.0);
    const Extrema_ExtPC anExt(P, aCurve, 1.0, 5.0, 1.0e-10);
    ASSERT_TRUE(anExt.IsDone());
    const Standard_Integer N = anExt.NbExt();
    ASSERT_GE(N, 1);
    Standard_Integer aNbAtEnd = 0;
    for (Standard_Integer i = 1; i <= N; ++i)
      aNbAtEnd += std::fabs(anExt.Point(i).Parameter() - 5.0) < 1.0e-9 ? 1 : 0;
    EXPECT_GE(aNbAtEnd, 1);
    EXPECT_LT(anExt.SquareDistance(N), 1.0e-14);
    EXPECT_TRUE(anExt.IsMin(N));
  }
}

TEST(Extrema_ExtPC, PeriodicBSplineRangesShiftedByWholePeriods)
{
  // Knots 0..8, period 8.  The ranges start one period above the knots and
  // one period below them (an exact negative multiple): the knots are moved
  // by a whole number of periods before the spans are sampled.
  const Curve2d  aStar(periodicStar());
  const gp_Pnt2d aPoints[] = {gp_Pnt2d(0.3, 0.1), gp_Pnt2d(4.0, 1.0), gp_Pnt2d(-2.5, -1.0)};
  for (const gp_Pnt2d& P : aPoints)
  {
    // Whole periods, then ranges across the seam at 8 and at 0.
    const Standard_Real aRanges[][2] = {{8.0, 16.0}, {-8.0, 0.0}, {-16.0, -8.0}, {0.0, 8.0}, {6.0, 10.0},
                                        {-1.5, 2.5}};
    for (const auto& aRange : aRanges)
    {
      SCOPED_TRACE(testing::Message() << P.X() << " " << P.Y() << " range " << aRange[0] << " " << aRange[1]);
      const Extrema_ExtPC2d anExt(P, aStar, aRange[0], aRange[1], 1.0e-10);
      expectAllMinima(anExt, aStar, P, aRange[0], aRange[1], 8.0);
    }
  }
}

TEST(Extrema_ExtPC, PeriodicOtherCurveOnARangeShorterThanItsInterval)
{
  // An offset circle is a curve of no elementary type with a single C2
  // interval [0, 2 pi].  From P at angle 1.5 the nearest point is at 1.5,
  // the farthest at 1.5 + pi, outside the ranges searched.
  const Handle(Geom_Circle)   aBasis = new Geom_Circle(THE_XOY, 3.0);
  const Curve3d               anOffset(new Geom_OffsetCurve(aBasis, 1.0, gp_Dir(0.0, 0.0, 1.0)));
  const Handle(Geom2d_Circle) aBasis2d = new Geom2d_Circle(THE_XY2D, 3.0);
  const Curve2d               anOffset2d(new Geom2d_OffsetCurve(aBasis2d, 1.0));
  ASSERT_EQ(anOffset.GetType(), GeomAbs_OtherCurve);
  ASSERT_EQ(anOffset.NbIntervals(GeomAbs_C2), 1);
  ASSERT_TRUE(anOffset.IsPeriodic());
  const Standard_Real r   = anOffset.Value(0.0).Distance(gp_Pnt(0.0, 0.0, 0.0));
  const Standard_Real r2d = anOffset2d.Value(0.0).Distance(gp_Pnt2d(0.0, 0.0));
  // {angle of P, range start}: ranges of length 2 inside the interval, one
  // period above it, and across 0 with the nearest point below 0.
  const Standard_Real aCases[][2] = {{1.5, 0.5}, {1.5, 2.0 * M_PI + 0.5}, {-0.3, -1.0}};
  for (const auto& aCase : aCases)
  {
    const Standard_Real a      = aCase[0];
    const Standard_Real aStart = aCase[1];
    // The expected parameter: the angle of P brought into the range.
    const Standard_Real aShift = 2.0 * M_PI * std::floor((aStart + 2.0 - a) / (2.0 * M_PI));
    SCOPED_TRACE(aStart);
    const gp_Pnt        P(10.0 * std::cos(a), 10.0 * std::sin(a), 0.0);
    const Extrema_ExtPC anExt(P, anOffset, aStart, aStart + 2.0, 1.0e-10);
    ASSERT_TRUE(anExt.IsDone());
    ASSERT_EQ(anExt.NbExt(), 1);
    EXPECT_NEAR(anExt.Point(1).Parameter(), aShift + a, 1.0e-8);
    EXPECT_NEAR(anExt.SquareDistance(1), (10.0 - r) * (10.0 - r), 1.0e-9);
    EXPECT_TRUE(anExt.IsMin(1));

    const gp_Pnt2d        P2d(10.0 * std::cos(a), 10.0 * std::sin(a));
    const Extrema_ExtPC2d anExt2d(P2d, anOffset2d, aStart, aStart + 2.0, 1.0e-10);
    ASSERT_TRUE(anExt2d.IsDone());
    ASSERT_EQ(anExt2d.NbExt(), 1);
    EXPECT_NEAR(anExt2d.Point(1).Parameter(), aShift + a, 1.0e-8);
    EXPECT_NEAR(anExt2d.SquareDistance(1), (10.0 - r2d) * (10.0 - r2d), 1.0e-9);
  }
}

// ---- Local extremum from a start parameter -----------------------------------

TEST(Extrema_LocateExtPC, ElementaryCurvesKeepTheNearestParameter)
{
  // Circle of radius 2 and P = (5, 0): a minimum at 0, a maximum at pi.
  const Curve3d       aCircle(new Geom_Circle(THE_XOY, 2.0));
  const gp_Pnt        P(5.0, 0.0, 0.0);
  Extrema_LocateExtPC aLoc(P, aCircle, 2.9, 1.0e-10);
  ASSERT_TRUE(aLoc.IsDone());
  EXPECT_NEAR(aLoc.Point().Parameter(), M_PI, 1.0e-12);
  EXPECT_FALSE(aLoc.IsMin());
  EXPECT_NEAR(aLoc.SquareDistance(), 49.0, 1.0e-12);
  aLoc.Perform(P, 0.4);
  EXPECT_NEAR(aLoc.Point().Parameter(), 0.0, 1.0e-12);
  EXPECT_TRUE(aLoc.IsMin());

  // Equally far from both: the later one, which is the opposite point in
  // space (nearest first) and the nearest point in the plane (farthest
  // first).
  aLoc.Perform(P, 0.5 * M_PI);
  EXPECT_NEAR(aLoc.Point().Parameter(), M_PI, 1.0e-12);
  const Curve2d         aCircle2d(new Geom2d_Circle(THE_XY2D, 2.0));
  Extrema_LocateExtPC2d aLoc2d(gp_Pnt2d(5.0, 0.0), aCircle2d, 0.5 * M_PI, 1.0e-10);
  ASSERT_TRUE(aLoc2d.IsDone());
  EXPECT_NEAR(aLoc2d.Point().Parameter(), 0.0, 1.0e-12);

  // A segment whose foot lies outside it: nothing.
  const Curve3d aSegment(new Geom_Line(gp_Pnt(0.0, 0.0, 0.0), gp_Dir(1.0, 0.0, 0.0)), 0.0, 1.0);
  aLoc.Initialize(aSegment, 0.0, 1.0, 1.0e-10);
  aLoc.Perform(gp_Pnt(5.0, 1.0, 0.0), 0.5);
  EXPECT_FALSE(aLoc.IsDone());
  try
  {
    aLoc.Point();
    ADD_FAILURE();
  }
  catch (const StdFail_NotDone& anExc)
  {
    expectEmptyText(anExc);
  }
  EXPECT_FALSE(Extrema_LocateExtPC().IsDone());
}

TEST(Extrema_LocateExtPC, BSplineFromAGoodStart)
{
  const Curve3d aCurve(wavyCurve());
  const gp_Pnt  aPoints[] = {gp_Pnt(4.0, 0.0, 0.0), gp_Pnt(2.0, 3.0, 1.0), gp_Pnt(7.0, -1.0, 2.0)};
  for (const gp_Pnt& P : aPoints)
  {
    const Reference aRef = bruteForce(aCurve, P, 0.0, 6.0);
    for (const Standard_Real u : aRef.Minima)
    {
      SCOPED_TRACE(u);
      const Extrema_LocateExtPC aLoc(P, aCurve, u + 0.01, 1.0e-10);
      ASSERT_TRUE(aLoc.IsDone());
      EXPECT_NEAR(aLoc.Point().Parameter(), u, 1.0e-7);
      EXPECT_TRUE(aLoc.IsMin());
      EXPECT_NEAR(aLoc.SquareDistance(), P.SquareDistance(aCurve.Value(u)), 1.0e-12);
    }
  }
}

TEST(Extrema_LocateExtPC, SpanSearchAndWidening)
{
  // Spans [0,1] .. [3,4] along the x axis; P stands over the curve point at
  // u = 2.5, so the distance function has its only root in span 3.
  const Curve2d       aLine(quadraticLine());
  const Standard_Real uFoot = 2.5;
  const gp_Pnt2d      P(aLine.Value(uFoot).X(), 1.0);
  ASSERT_EQ(aLine.NbIntervals(GeomAbs_C2), 4);

  struct Case
  {
    Standard_Real    U0;
    Standard_Boolean IsDone;
  };
  const Case aCases[] = {
    {2.2, Standard_True},   // in the span of the root
    {3.999, Standard_True}, // the last span fails, span 3 is tried next
    {4.0, Standard_False},  // the range end: the last span only, no widening
    {-5.0, Standard_False}, // clamped into the first span: only span 2 is tried next
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.U0);
    const Extrema_LocateExtPC2d aLoc(P, aLine, aCase.U0, 1.0e-10);
    ASSERT_EQ(aLoc.IsDone(), aCase.IsDone);
    if (!aCase.IsDone)
      continue;
    EXPECT_NEAR(aLoc.Point().Parameter(), uFoot, 1.0e-8);
    EXPECT_TRUE(aLoc.IsMin());
    EXPECT_NEAR(aLoc.SquareDistance(), 1.0, 1.0e-12);
  }

  // A start below Umin is clamped: the same result as from Umin.
  const Extrema_LocateExtPC2d aLow(P, aLine, 0.0, 2.1, 2.9, 1.0e-10);
  const Extrema_LocateExtPC2d aClamped(P, aLine, 2.1, 2.1, 2.9, 1.0e-10);
  ASSERT_TRUE(aLow.IsDone());
  ASSERT_TRUE(aClamped.IsDone());
  EXPECT_EQ(aLow.Point().Parameter(), aClamped.Point().Parameter());
}

namespace
{
// A circle of radius 2 about (1, -1, 0.5) in the plane z = 0.5, as a
// rational quadratic B-spline of four quarters on the knots 0 .. 4: nine
// poles with a double knot between quarters (clamped), or eight and
// periodic.
Handle(Geom_BSplineCurve) circleBSpline(const Standard_Boolean thePeriodic)
{
  const Standard_Integer N  = thePeriodic ? 8 : 9;
  const Standard_Real    c[8][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
  TColgp_Array1OfPnt      aPoles(1, N);
  TColStd_Array1OfReal    aWeights(1, N), aKnots(1, 5);
  TColStd_Array1OfInteger aMults(1, 5);
  for (Standard_Integer i = 1; i <= N; ++i)
  {
    aPoles(i)   = gp_Pnt(1.0 + 2.0 * c[(i - 1) % 8][0], -1.0 + 2.0 * c[(i - 1) % 8][1], 0.5);
    aWeights(i) = i % 2 == 0 ? std::sqrt(0.5) : 1.0;
  }
  for (Standard_Integer k = 1; k <= 5; ++k)
  {
    aKnots(k) = k - 1;
    aMults(k) = !thePeriodic && (k == 1 || k == 5) ? 3 : 2;
  }
  return new Geom_BSplineCurve(aPoles, aWeights, aKnots, aMults, 2, thePeriodic);
}
} // namespace

// A circle and a line given as B-splines, against their closed forms: the
// nearest point of the circle from P is the centre moved by the radius
// towards P's foot in the plane, the farthest the opposite one; the line
// C(u) = A + u D (poles at the Greville abscissae) has its foot at
// u = AP.D / D.D.  Starts on and next to knots, at and beyond the range
// ends, across the seam of the periodic circle and in other spans than the
// answer.
TEST(Extrema_LocateExtPC, BSplineCircleAndLineAgainstClosedForms)
{
  const gp_Pnt aCentre(1.0, -1.0, 0.5);
  const Standard_Real R = 2.0;
  for (const Standard_Boolean isPeriodic : {Standard_False, Standard_True})
  {
    SCOPED_TRACE(isPeriodic ? "periodic circle" : "clamped circle");
    const Curve3d aCircle(circleBSpline(isPeriodic));
    ASSERT_EQ(aCircle.NbIntervals(GeomAbs_C2), 4);
    Extrema_LocateExtPC aLoc;
    aLoc.Initialize(aCircle, 0.0, 4.0, 1.0e-10);
    struct Case
    {
      Standard_Real    Angle, Rho, Height; // P about the centre
      Standard_Real    U0;
      Standard_Boolean IsMin;             // the start lies in the nearest point's quarter
    };
    const Case aCases[] = {
      {0.4, 3.0, 0.0, 0.3, Standard_True},        // outside, start near the answer
      {0.4, 0.5, 1.0, 0.45, Standard_True},       // inside the circle and above its plane
      {0.5 * M_PI, 3.5, -0.3, 1.0, Standard_True}, // the answer on the knot 1, start on it
      {0.5 * M_PI, 3.5, 0.0, 1.0 - 1.0e-9, Standard_True},
      {M_PI + 0.2, 2.5, 0.2, 2.0 + 1.0e-9, Standard_True},
      {2.0 * M_PI - 0.1, 4.0, 0.0, 3.999, Standard_True}, // next to the end (the seam)
      {0.1, 4.0, 0.0, 0.0, Standard_True},        // the start at the range start
      {0.1, 4.0, 0.5, -3.0, Standard_True},       // clamped to the range start
      {2.0 * M_PI - 0.1, 4.0, 0.0, 4.0, Standard_True}, // the range end: its span only
      {2.0 * M_PI - 0.1, 1.5, 0.0, 7.5, Standard_True}, // clamped to the range end
      {1.1, 3.0, 0.0, 3.2, Standard_False},       // from the far quarter: either kind
      {2.6, 5.0, 1.0, 0.2, Standard_False},
    };
    for (const Case& aCase : aCases)
    {
      SCOPED_TRACE(testing::Message() << "angle " << aCase.Angle << " start " << aCase.U0);
      const gp_Vec aDir(std::cos(aCase.Angle), std::sin(aCase.Angle), 0.0);
      const gp_Pnt P = aCentre.Translated(aDir * aCase.Rho + gp_Vec(0.0, 0.0, aCase.Height));
      aLoc.Perform(P, aCase.U0);
      ASSERT_TRUE(aLoc.IsDone());
      if (aCase.IsMin)
      {
        EXPECT_TRUE(aLoc.IsMin());
      }
      const Standard_Real s = aLoc.IsMin() ? 1.0 : -1.0;
      const gp_Pnt        Q = aCentre.Translated(aDir * (s * R));
      const Standard_Real aD2 =
        (aCase.Rho - s * R) * (aCase.Rho - s * R) + aCase.Height * aCase.Height;
      EXPECT_NEAR(aLoc.Point().Value().Distance(Q), 0.0, 1.0e-12);
      EXPECT_NEAR(aLoc.SquareDistance(), aD2, 1.0e-12 * aD2);
      EXPECT_GE(aLoc.Point().Parameter(), 0.0);
      EXPECT_LE(aLoc.Point().Parameter(), 4.0);
    }
  }

  // The line, cubic with a double knot at 2: two C2 spans, [0, 2] and [2, 4].
  const gp_Pnt            A(0.5, -1.0, 2.0);
  const gp_Vec            D(0.5, 1.0, 1.0);
  const Standard_Real     aFlat[] = {0, 0, 0, 0, 1, 2, 2, 3, 4, 4, 4, 4};
  TColgp_Array1OfPnt      aPoles(1, 8);
  TColStd_Array1OfReal    aKnots(1, 5);
  TColStd_Array1OfInteger aMults(1, 5);
  for (Standard_Integer i = 0; i < 8; ++i)
    aPoles(i + 1) = A.Translated(D * ((aFlat[i + 1] + aFlat[i + 2] + aFlat[i + 3]) / 3.0));
  const Standard_Integer aM[] = {4, 1, 2, 1, 4};
  for (Standard_Integer k = 1; k <= 5; ++k)
  {
    aKnots(k) = k - 1;
    aMults(k) = aM[k - 1];
  }
  const Curve3d aLine(new Geom_BSplineCurve(aPoles, aKnots, aMults, 3));
  ASSERT_EQ(aLine.NbIntervals(GeomAbs_C2), 2);
  Extrema_LocateExtPC aLoc;
  aLoc.Initialize(aLine, 0.0, 4.0, 1.0e-10);
  const gp_Vec aSide = D.Crossed(gp_Vec(0.0, 0.0, 1.0)).Normalized() * 0.7;
  struct LineCase
  {
    Standard_Real    Foot, U0;
    Standard_Boolean IsDone;
  };
  const LineCase aLineCases[] = {
    {1.3, 0.2, Standard_True},          // in the start's span
    {1.3, 3.5, Standard_True},          // the next span, by widening
    {1.3, 4.0, Standard_False},         // the range end: the last span only
    {2.0, 2.0 + 1.0e-9, Standard_True}, // on the double knot
    {2.0, 2.0 - 1.0e-9, Standard_True},
    {3.7, -1.0, Standard_True},         // clamped into the first span, found in the second
    {-0.5, 1.0, Standard_False},        // the foot before the range
  };
  for (const LineCase& aCase : aLineCases)
  {
    SCOPED_TRACE(testing::Message() << "line foot " << aCase.Foot << " start " << aCase.U0);
    const gp_Pnt P = A.Translated(D * aCase.Foot + aSide);
    aLoc.Perform(P, aCase.U0);
    ASSERT_EQ(aLoc.IsDone(), aCase.IsDone);
    if (!aCase.IsDone)
      continue;
    const gp_Vec        AP(A, P);
    const Standard_Real u = AP.Dot(D) / D.SquareMagnitude();
    EXPECT_NEAR(aLoc.Point().Parameter(), u, 1.0e-12);
    EXPECT_TRUE(aLoc.IsMin());
    EXPECT_NEAR(aLoc.SquareDistance(), AP.SquareMagnitude() - u * u * D.SquareMagnitude(), 1.0e-12);
  }
}

namespace
{
// A wavy clamped B-spline of theNb poles and degree theDeg on uneven knots
// (steps from 0.4 to 1.6 times their mean), poles following
// (i, 3 sin 0.4 i, cos 0.25 i).
Handle(Geom_BSplineCurve) longWave(const Standard_Integer theNb, const Standard_Integer theDeg)
{
  const Standard_Integer  aNbKnots = theNb - theDeg + 1;
  TColgp_Array1OfPnt      aPoles(1, theNb);
  TColStd_Array1OfReal    aKnots(1, aNbKnots);
  TColStd_Array1OfInteger aMults(1, aNbKnots);
  for (Standard_Integer i = 1; i <= theNb; ++i)
    aPoles(i) = gp_Pnt(i, 3.0 * std::sin(0.4 * i), std::cos(0.25 * i));
  Standard_Real u = 0.0;
  for (Standard_Integer k = 1; k <= aNbKnots; ++k)
  {
    aKnots(k) = u;
    aMults(k) = (k == 1 || k == aNbKnots) ? theDeg + 1 : 1;
    u += 1.0 + 0.6 * std::sin(2.1 * k);
  }
  return new Geom_BSplineCurve(aPoles, aKnots, aMults, theDeg);
}

// Every local extremum of the squared distance inside [a, b] by a dense scan
// (theNb samples), each refined by golden-section search on the distance
// (minima) or its opposite (maxima).
template <class Adaptor, class Pnt>
std::vector<std::pair<Standard_Real, Standard_Boolean>> scanExtrema(const Adaptor& C, const Pnt& P,
                                                                    const Standard_Real a, const Standard_Real b,
                                                                    const Standard_Integer theNb)
{
  auto d = [&](const Standard_Real u) { return P.SquareDistance(C.Value(u)); };
  std::vector<Standard_Real> aD(theNb + 1);
  for (Standard_Integer i = 0; i <= theNb; ++i)
    aD[i] = d(a + (b - a) * i / theNb);
  std::vector<std::pair<Standard_Real, Standard_Boolean>> aRes;
  for (Standard_Integer i = 1; i < theNb; ++i)
  {
    const Standard_Boolean isMin = aD[i] < aD[i - 1] && aD[i] <= aD[i + 1];
    const Standard_Boolean isMax = aD[i] > aD[i - 1] && aD[i] >= aD[i + 1];
    if (!isMin && !isMax)
      continue;
    const Standard_Real s  = isMin ? 1.0 : -1.0;
    Standard_Real       lo = a + (b - a) * (i - 1) / theNb, hi = a + (b - a) * (i + 1) / theNb;
    const Standard_Real g  = (std::sqrt(5.0) - 1.0) / 2.0;
    while (hi - lo > 1.0e-12 * (1.0 + std::fabs(hi)))
    {
      const Standard_Real x1 = hi - g * (hi - lo), x2 = lo + g * (hi - lo);
      if (s * d(x1) < s * d(x2))
        hi = x2;
      else
        lo = x1;
    }
    aRes.emplace_back(0.5 * (lo + hi), isMin);
  }
  return aRes;
}
} // namespace

// Long wavy B-splines of degrees 2, 3 and 5, in space and in the plane, with
// points near the curve, on it at a knot, and far from it: every extremum of
// a dense scan is found with its kind, and every result is a true one.
TEST(Extrema_ExtPC, LongBSplinesAgainstAScan)
{
  struct Case
  {
    Standard_Integer nb;
    Standard_Integer deg;
  };
  for (const Case& aCase : {Case{200, 2}, Case{400, 3}, Case{120, 5}})
  {
    const Handle(Geom_BSplineCurve) aBS = longWave(aCase.nb, aCase.deg);
    const Curve3d                   aCurve(aBS);
    const Standard_Real             a = aCurve.FirstParameter(), b = aCurve.LastParameter();
    // The plane twin: the projection on z = 0.
    TColgp_Array1OfPnt2d aPoles2d(1, aBS->NbPoles());
    for (Standard_Integer i = 1; i <= aBS->NbPoles(); ++i)
      aPoles2d(i) = gp_Pnt2d(aBS->Pole(i).X(), aBS->Pole(i).Y());
    const Curve2d aCurve2d(
      new Geom2d_BSplineCurve(aPoles2d, aBS->Knots(), aBS->Multiplicities(), aCase.deg));

    const gp_Pnt aOnKnot = aCurve.Value(aBS->Knot(aBS->NbKnots() / 3));
    gp_Pnt       aNear;
    gp_Vec       aTangent;
    aCurve.D1(a + 0.61 * (b - a), aNear, aTangent);
    const gp_Pnt aPoints[] = {aNear.Translated(gp_Vec(0.0, 0.0, 1.0).Crossed(aTangent).Normalized() * 0.3),
                              aOnKnot, gp_Pnt(0.5 * aCase.nb, 0.7, 9.0), gp_Pnt(-30.0, 2.0, 0.0)};
    Extrema_ExtPC   anExt;
    Extrema_ExtPC2d anExt2d;
    anExt.Initialize(aCurve, a, b, 1.0e-10);
    anExt2d.Initialize(aCurve2d, a, b, 1.0e-10);
    for (const gp_Pnt& P : aPoints)
    {
      SCOPED_TRACE(testing::Message() << aCase.nb << " poles, degree " << aCase.deg << ", point " << P.X() << " "
                                      << P.Y() << " " << P.Z());
      const gp_Pnt2d P2d(P.X(), P.Y());
      anExt.Perform(P);
      anExt2d.Perform(P2d);
      ASSERT_TRUE(anExt.IsDone());
      ASSERT_TRUE(anExt2d.IsDone());
      const auto check = [&](const auto& theExt, const auto& C, const auto& Q) {
        for (Standard_Integer i = 1; i <= theExt.NbExt(); ++i)
        {
          const Standard_Real U = theExt.Point(i).Parameter();
          typename std::decay_t<decltype(C)>::value_point R;
          typename std::decay_t<decltype(C)>::value_vec   V;
          C.D1(U, R, V);
          const Standard_Real f = typename std::decay_t<decltype(C)>::value_vec(Q, R).Dot(V) / V.Magnitude();
          EXPECT_TRUE(std::fabs(f) < 1.0e-7 || theExt.SquareDistance(i) < 1.0e-14) << "result at " << U;
        }
        for (const auto& anExtremum : scanExtrema(C, Q, a, b, 40 * aCase.nb))
        {
          Standard_Boolean isFound = Standard_False;
          for (Standard_Integer i = 1; i <= theExt.NbExt() && !isFound; ++i)
            isFound = std::fabs(theExt.Point(i).Parameter() - anExtremum.first) < 1.0e-6
                      && theExt.IsMin(i) == anExtremum.second
                      && std::fabs(theExt.SquareDistance(i) - Q.SquareDistance(C.Value(anExtremum.first)))
                           < 1.0e-9;
          EXPECT_TRUE(isFound) << (anExtremum.second ? "minimum" : "maximum") << " at " << anExtremum.first;
        }
      };
      check(anExt, aCurve, P);
      check(anExt2d, aCurve2d, P2d);
    }
  }
}

// Curves with breaks (interior knots of multiplicity degree + 1) and
// corners (multiplicity degree): the search gives what it gives on the same
// curve made rational with unit weights, which it samples span by span
// without the bound of the poles.
TEST(Extrema_ExtPC, BreaksAndCornersAsOnTheRationalTwin)
{
  for (const Standard_Integer aDeg : {1, 2, 3})
    for (const Standard_Integer aMult : {aDeg, aDeg + 1})
    {
      const Standard_Integer  aNbKnots = 11, aNbPoles = aNbKnots - 2 + 2 * aDeg + aMult - 1 - aDeg + 1;
      TColStd_Array1OfReal    aKnots(1, aNbKnots);
      TColStd_Array1OfInteger aMults(1, aNbKnots);
      for (Standard_Integer k = 1; k <= aNbKnots; ++k)
      {
        const Standard_Real x = (k - 1) / (aNbKnots - 1.0);
        aKnots(k)             = x + 0.3 * x * (1.0 - x) * std::sin(7.0 * x);
        aMults(k) = (k == 1 || k == aNbKnots) ? aDeg + 1 : (k == 6 ? aMult : 1);
      }
      TColgp_Array1OfPnt   aPoles(1, aNbPoles);
      TColStd_Array1OfReal aWeights(1, aNbPoles);
      for (Standard_Integer i = 1; i <= aNbPoles; ++i)
      {
        aPoles(i)   = gp_Pnt(i, 3.0 * std::sin(0.4 * i), std::cos(0.25 * i));
        aWeights(i) = 1.0;
      }
      const Curve3d aCurve(new Geom_BSplineCurve(aPoles, aKnots, aMults, aDeg));
      const Curve3d aTwin(new Geom_BSplineCurve(aPoles, aWeights, aKnots, aMults, aDeg, Standard_False,
                                                Standard_False));
      ASSERT_TRUE(aTwin.BSpline()->IsRational());
      const Standard_Real a = aCurve.FirstParameter(), b = aCurve.LastParameter();
      // Points on the curve's side at a few places along it, near and far.
      std::vector<gp_Pnt> aPoints = {gp_Pnt(-20.0, 0.0, 0.0), aCurve.Value(aKnots(6))};
      for (const Standard_Real aFraction : {0.1, 0.3, 0.5, 0.7, 0.8841})
        for (const Standard_Real anOffset : {0.3, 2.5, 40.0})
        {
          gp_Pnt Q;
          gp_Vec V;
          aCurve.D1(a + aFraction * (b - a), Q, V);
          aPoints.push_back(Q.Translated(gp_Vec(0.0, 0.0, 1.0).Crossed(V).Normalized() * anOffset));
        }
      for (const gp_Pnt& P : aPoints)
      {
        SCOPED_TRACE(testing::Message() << "degree " << aDeg << ", multiplicity " << aMult << ", point " << P.X());
        const Extrema_ExtPC anExt(P, aCurve, a, b, 1.0e-10);
        const Extrema_ExtPC aRef(P, aTwin, a, b, 1.0e-10);
        ASSERT_TRUE(anExt.IsDone());
        ASSERT_TRUE(aRef.IsDone());
        ASSERT_EQ(anExt.NbExt(), aRef.NbExt());
        for (Standard_Integer i = 1; i <= anExt.NbExt(); ++i)
        {
          // The rational evaluation rounds otherwise: the roots agree to
          // the search's own parameter tolerance.
          EXPECT_NEAR(anExt.Point(i).Parameter(), aRef.Point(i).Parameter(), 1.0e-7);
          EXPECT_NEAR(anExt.SquareDistance(i), aRef.SquareDistance(i), 1.0e-10 * (1.0 + aRef.SquareDistance(i)));
          EXPECT_EQ(anExt.IsMin(i), aRef.IsMin(i));
        }
      }
    }
}

// A polyline (degree 1) that runs out along a long straight span, then
// turns back: the foot of a point of the long span is found.  Evaluated
// at the corner, the slope of the distance is that of the next span, of
// the sign of the long span's at its start, and the samples of the spans
// fall the whole way to the corner and past it: the foot is seen only
// from the slopes of the span itself at its two ends.
TEST(Extrema_ExtPC, PolylineFootOnAStraightSpanBeforeATurn)
{
  TColgp_Array1OfPnt aPoles(1, 6);
  aPoles(1) = gp_Pnt(0.0, 0.05, 0), aPoles(2) = gp_Pnt(0, 0, 0), aPoles(3) = gp_Pnt(10, 0, 0);
  aPoles(4) = gp_Pnt(9.9, -0.2, 0), aPoles(5) = gp_Pnt(10, 0, 0), aPoles(6) = gp_Pnt(10.1, 0.2, 0);
  TColStd_Array1OfReal    aKnots(1, 6);
  TColStd_Array1OfInteger aMults(1, 6);
  const double aK[] = {0.0, 0.05, 10.05, 10.17, 10.29, 10.41};
  for (int i = 1; i <= 6; ++i)
  {
    aKnots(i) = aK[i - 1];
    aMults(i) = i == 1 || i == 6 ? 2 : 1;
  }
  const Curve3d aCurve(new Geom_BSplineCurve(aPoles, aKnots, aMults, 1));
  for (const double x : {1.5, 3.0, 5.0, 6.3, 7.7, 8.2, 9.2})
  {
    const Extrema_ExtPC anExt(gp_Pnt(x, 0, 0), aCurve, 1.0e-10);
    ASSERT_TRUE(anExt.IsDone()) << x;
    double aBest = DBL_MAX, aAt = 0.0;
    for (Standard_Integer i = 1; i <= anExt.NbExt(); ++i)
      if (anExt.SquareDistance(i) < aBest)
      {
        aBest = anExt.SquareDistance(i);
        aAt   = anExt.Point(i).Parameter();
      }
    EXPECT_LT(aBest, 1.0e-20) << x;
    EXPECT_NEAR(aAt, x + 0.05, 1.0e-9) << x;
  }
}
