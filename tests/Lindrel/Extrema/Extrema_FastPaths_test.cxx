// The inner loops of the local point/curve search and of a fresh
// point/surface solver against a slow road kept here: adaptors that
// evaluate every call by building the span (or patch) polynomial afresh
// through the exported BSplCLib / BSplSLib functions, through the virtual
// interface.  The fast roads (inline evaluation of the adaptors' own
// caches or direct evaluation at scattered parameters, the solve called
// without virtual calls, span location from a guess) must give the same
// answers to rounding, in the same order.
//
// The local search's last step carries the state of its last evaluation to
// the root instead of evaluating there: its point and distance may move in
// the last bits, never its parameter, kind or outcome.  That is checked
// against a reference that evaluates at the root: the root solve on the
// virtual interface of the distance function.

#include <BSplCLib.hxx>
#include <BSplSLib.hxx>
#include <Extrema_ExtPS.hxx>
#include <Extrema_LocateExtPC.hxx>
#include <Extrema_PCLocFOfLocEPCOfLocateExtPC.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <math_FunctionRoot.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
// The adaptors evaluate a span either through its polynomial or directly
// (scattered parameters), which agree to rounding: the fast roads answer
// as the slow one to a few units of rounding of the parameters and sizes
// here.
const Standard_Real THE_ROUNDING = 1.0e-14;

// The span [t[j], t[j+1]) of u among the flat knots t[lo .. hi + 1], by a
// plain scan; the end spans take the parameters beyond them.
Standard_Integer scanSpan(const TColStd_Array1OfReal& theFlat, const Standard_Integer theDegree,
                          const Standard_Real u)
{
  const Standard_Integer aLo = theFlat.Lower() + theDegree, aHi = theFlat.Upper() - theDegree - 1;
  Standard_Integer       j   = aLo;
  for (Standard_Integer k = aLo; k <= aHi; ++k)
    if (theFlat(k) <= u && theFlat(k) < theFlat(k + 1))
      j = k;
  return j;
}

// A B-spline curve evaluated through a span polynomial built at each call.
class SlowCurve : public GeomAdaptor_Curve
{
public:
  explicit SlowCurve(const Handle(Geom_BSplineCurve)& theC) : GeomAdaptor_Curve(theC), myC(theC) {}

  void D0(const Standard_Real U, gp_Pnt& P) const override
  {
    gp_Vec V1, V2;
    D2(U, P, V1, V2);
  }
  void D1(const Standard_Real U, gp_Pnt& P, gp_Vec& V) const override
  {
    gp_Vec V2;
    D2(U, P, V, V2);
  }
  void D2(const Standard_Real U, gp_Pnt& P, gp_Vec& V1, gp_Vec& V2) const override
  {
    const TColStd_Array1OfReal& t = myC->KnotSequence();
    const Standard_Integer      p = myC->Degree(), j = scanSpan(t, p, U);
    TColgp_Array1OfPnt          aCache(1, p + 1);
    TColStd_Array1OfReal        aCacheW(1, p + 1);
    const Standard_Boolean      isRat = myC->IsRational();
    BSplCLib::BuildCache(t(j), t(j + 1) - t(j), Standard_False, p, t, myC->Poles(),
                         isRat ? myC->WeightsArray() : nullptr, aCache, isRat ? &aCacheW : nullptr);
    BSplCLib::CacheD2(U, p, t(j), t(j + 1) - t(j), aCache, isRat ? &aCacheW : nullptr, P, V1, V2);
  }

private:
  Handle(Geom_BSplineCurve) myC;
};

// A B-spline surface evaluated through a patch polynomial built at each call.
class SlowSurface : public GeomAdaptor_Surface
{
public:
  explicit SlowSurface(const Handle(Geom_BSplineSurface)& theS) : GeomAdaptor_Surface(theS), myS(theS) {}

  gp_Pnt Value(const Standard_Real U, const Standard_Real V) const override
  {
    gp_Pnt aP;
    D0(U, V, aP);
    return aP;
  }
  void D0(const Standard_Real U, const Standard_Real V, gp_Pnt& P) const override
  {
    evaluate(U, V, [&](const Patch& c) {
      BSplSLib::CacheD0(U, V, c.p, c.q, c.u0, c.v0, c.du, c.dv, c.poles, nullptr, P);
    });
  }
  void D1(const Standard_Real U, const Standard_Real V, gp_Pnt& P, gp_Vec& D1U, gp_Vec& D1V) const override
  {
    evaluate(U, V, [&](const Patch& c) {
      BSplSLib::CacheD1(U, V, c.p, c.q, c.u0, c.v0, c.du, c.dv, c.poles, nullptr, P, D1U, D1V);
    });
  }
  void D2(const Standard_Real U, const Standard_Real V, gp_Pnt& P, gp_Vec& D1U, gp_Vec& D1V, gp_Vec& D2U,
          gp_Vec& D2V, gp_Vec& D2UV) const override
  {
    evaluate(U, V, [&](const Patch& c) {
      BSplSLib::CacheD2(U, V, c.p, c.q, c.u0, c.v0, c.du, c.dv, c.poles, nullptr, P, D1U, D1V, D2U, D2V, D2UV);
    });
  }

private:
  struct Patch
  {
    Standard_Integer   p, q;
    Standard_Real      u0, v0, du, dv;
    TColgp_Array2OfPnt poles;
  };

  template <class Eval>
  void evaluate(const Standard_Real U, const Standard_Real V, const Eval& theEval) const
  {
    const TColStd_Array1OfReal &tu = myS->UKnotSequence(), &tv = myS->VKnotSequence();
    const Standard_Integer      p = myS->UDegree(), q = myS->VDegree();
    const Standard_Integer      i = scanSpan(tu, p, U), j = scanSpan(tv, q, V);
    Patch                       c{p, q, tu(i), tv(j), tu(i + 1) - tu(i), tv(j + 1) - tv(j),
                TColgp_Array2OfPnt(1, p + 1, 1, q + 1)};
    BSplSLib::BuildCache(c.u0, c.v0, c.du, c.dv, Standard_False, Standard_False, p, q, i, j, tu, tv, myS->Poles(),
                         nullptr, c.poles, nullptr);
    theEval(c);
  }

  Handle(Geom_BSplineSurface) myS;
};

// Uniform clamped knots of a B-spline of degree p (arrays of the knot count).
void clampedKnots(const Standard_Integer p, TColStd_Array1OfReal& theKnots, TColStd_Array1OfInteger& theMults)
{
  const Standard_Integer NK = theKnots.Length();
  for (Standard_Integer i = 1; i <= NK; ++i)
  {
    theKnots(i) = double(i - 1) / (NK - 1);
    theMults(i) = (i == 1 || i == NK) ? p + 1 : 1;
  }
}

Handle(Geom_BSplineCurve) waveCurve(const Standard_Boolean theRational)
{
  const Standard_Integer  N = 50, p = 3;
  TColgp_Array1OfPnt      aPoles(1, N);
  TColStd_Array1OfReal    aWeights(1, N), aKnots(1, N - p + 1);
  TColStd_Array1OfInteger aMults(1, N - p + 1);
  for (Standard_Integer i = 1; i <= N; ++i)
  {
    aPoles(i)   = gp_Pnt(i, 3.0 * std::sin(0.4 * i), std::cos(0.25 * i));
    aWeights(i) = 1.0 + 0.3 * std::sin(0.9 * i);
  }
  clampedKnots(p, aKnots, aMults);
  if (theRational)
    return new Geom_BSplineCurve(aPoles, aWeights, aKnots, aMults, p);
  return new Geom_BSplineCurve(aPoles, aKnots, aMults, p);
}

// A closed cubic loop of 40 poles, periodic.
Handle(Geom_BSplineCurve) periodicLoop()
{
  const Standard_Integer  N = 40, p = 3;
  TColgp_Array1OfPnt      aPoles(1, N);
  TColStd_Array1OfReal    aKnots(1, N + 1);
  TColStd_Array1OfInteger aMults(1, N + 1);
  for (Standard_Integer i = 1; i <= N; ++i)
  {
    const Standard_Real a = 2.0 * M_PI * (i - 1) / N, r = 10.0 + 2.0 * std::sin(5.0 * a);
    aPoles(i)             = gp_Pnt(r * std::cos(a), r * std::sin(a), std::cos(3.0 * a));
  }
  for (Standard_Integer i = 1; i <= N + 1; ++i)
  {
    aKnots(i) = double(i - 1) / N;
    aMults(i) = 1;
  }
  return new Geom_BSplineCurve(aPoles, aKnots, aMults, p, Standard_True);
}

void expectSameLocate(const Extrema_LocateExtPC& theFast, const Extrema_LocateExtPC& theSlow)
{
  ASSERT_EQ(theFast.IsDone(), theSlow.IsDone());
  if (!theFast.IsDone())
    return;
  EXPECT_NEAR(theFast.Point().Parameter(), theSlow.Point().Parameter(), THE_ROUNDING);
  EXPECT_NEAR(theFast.SquareDistance(), theSlow.SquareDistance(), THE_ROUNDING * (1.0 + theSlow.SquareDistance()));
  EXPECT_EQ(theFast.IsMin(), theSlow.IsMin());
  EXPECT_TRUE(theFast.Point().Value().IsEqual(theSlow.Point().Value(), THE_ROUNDING * 100.0));
}
} // namespace

// Points along the whole curve, in an order that jumps from span to span,
// from starts near the answer and a span and a half away; one locator of
// each kind reused for every point, as an application does.
TEST(ExtremaFastPaths, LocalPointCurveSearchMatchesTheSlowRoad)
{
  for (const Standard_Boolean isRational : {Standard_False, Standard_True})
  {
    SCOPED_TRACE(isRational ? "rational" : "polynomial");
    const Handle(Geom_BSplineCurve) aC = waveCurve(isRational);
    const GeomAdaptor_Curve         aFastC(aC);
    const SlowCurve                 aSlowC(aC);
    Extrema_LocateExtPC             aFast, aSlow;
    aFast.Initialize(aFastC, aFastC.FirstParameter(), aFastC.LastParameter(), 1.0e-10);
    aSlow.Initialize(aSlowC, aSlowC.FirstParameter(), aSlowC.LastParameter(), 1.0e-10);
    const Standard_Real aSpan = 1.0 / 47.0;
    Standard_Integer    aNbDone = 0;
    for (Standard_Integer k = 0; k < 300; ++k)
    {
      const Standard_Real u = std::fmod(0.01 + k * 0.6180339887, 0.98);
      gp_Pnt              P;
      gp_Vec              V;
      aFastC.D1(u, P, V);
      const gp_Vec        aSide = gp_Vec(0.0, 0.0, 1.0).Crossed(V).Normalized() * (0.1 + 0.002 * k);
      const gp_Pnt        aPoint = P.Translated(aSide);
      const Standard_Real aStart = k % 3 == 0 ? u + 0.002 : (k % 3 == 1 ? u + 1.5 * aSpan : u - 1.5 * aSpan);
      aFast.Perform(aPoint, aStart);
      aSlow.Perform(aPoint, aStart);
      expectSameLocate(aFast, aSlow);
      if (aFast.IsDone())
      {
        // An extremum indeed: the chord is normal to the curve there.
        ++aNbDone;
        gp_Pnt Q;
        gp_Vec T;
        aSlowC.D1(aFast.Point().Parameter(), Q, T);
        EXPECT_NEAR(gp_Vec(aPoint, Q).Dot(T) / T.Magnitude(), 0.0, 1.0e-7);
      }
    }
    EXPECT_GT(aNbDone, 250);
  }
}

// A fresh solver per point on a bicubic surface of 20 x 20 poles, whose grid
// lines follow the knots: every extremum, in the same order.
TEST(ExtremaFastPaths, FreshPointSurfaceSolverMatchesTheSlowRoad)
{
  const Standard_Integer  N = 20, p = 3;
  TColgp_Array2OfPnt      aPoles(1, N, 1, N);
  TColStd_Array1OfReal    aKnots(1, N - p + 1);
  TColStd_Array1OfInteger aMults(1, N - p + 1);
  for (Standard_Integer i = 1; i <= N; ++i)
    for (Standard_Integer j = 1; j <= N; ++j)
      aPoles(i, j) = gp_Pnt(i, j, 0.8 * std::sin(0.7 * i) * std::cos(0.5 * j));
  clampedKnots(p, aKnots, aMults);
  const Handle(Geom_BSplineSurface) aS = new Geom_BSplineSurface(aPoles, aKnots, aKnots, aMults, aMults, p, p);
  const GeomAdaptor_Surface         aFastS(aS);
  const SlowSurface                 aSlowS(aS);
  Standard_Integer                  aNbExt = 0;
  for (Standard_Integer k = 0; k < 200; ++k)
  {
    const Standard_Real u = 0.05 + std::fmod(k * 0.6180339887, 0.9);
    const Standard_Real v = 0.05 + std::fmod(k * 0.7548776662, 0.9);
    gp_Pnt              P;
    gp_Vec              Du, Dv;
    aFastS.D1(u, v, P, Du, Dv);
    const gp_Pnt        aPoint = P.Translated(Du.Crossed(Dv).Normalized() * (k % 2 == 0 ? 0.3 : -1.5));
    const Extrema_ExtPS aFast(aPoint, aFastS, 1.0e-9, 1.0e-9);
    const Extrema_ExtPS aSlow(aPoint, aSlowS, 1.0e-9, 1.0e-9);
    ASSERT_EQ(aFast.IsDone(), aSlow.IsDone());
    if (!aFast.IsDone())
      continue;
    ASSERT_EQ(aFast.NbExt(), aSlow.NbExt()) << "point " << k;
    for (Standard_Integer n = 1; n <= aFast.NbExt(); ++n)
    {
      Standard_Real aU1, aV1, aU2, aV2;
      aFast.Point(n).Parameters(aU1, aV1);
      aSlow.Point(n).Parameters(aU2, aV2);
      EXPECT_NEAR(aU1, aU2, THE_ROUNDING) << "point " << k << " extremum " << n;
      EXPECT_NEAR(aV1, aV2, THE_ROUNDING) << "point " << k << " extremum " << n;
      EXPECT_NEAR(aFast.SquareDistance(n), aSlow.SquareDistance(n), THE_ROUNDING * (1.0 + aSlow.SquareDistance(n)));
    }
    aNbExt += aFast.NbExt();
  }
  // At least the nearest point of every point.
  EXPECT_GE(aNbExt, 200);
}

// Thousands of points around polynomial, rational and periodic cubics of
// one C2 span, with starts near the answer, a span and a half away and
// anywhere on the curve: the locator finds what a root solve that evaluates
// at its root finds (same outcome, parameter, kind), its distance the same
// to 1e-12 relative.
TEST(ExtremaFastPaths, LocalPointCurveSearchMatchesAnEvaluationAtTheRoot)
{
  const Handle(Geom_BSplineCurve) aCurves[] = {waveCurve(Standard_False), waveCurve(Standard_True), periodicLoop()};
  for (const Handle(Geom_BSplineCurve)& aC : aCurves)
  {
    SCOPED_TRACE(aC->IsPeriodic() ? "periodic" : (aC->IsRational() ? "rational" : "polynomial"));
    const GeomAdaptor_Curve aCurve(aC);
    const Standard_Real     aFirst = aCurve.FirstParameter(), aLast = aCurve.LastParameter();
    const Standard_Real     aRange = aLast - aFirst, aSpan = aRange / (aC->NbKnots() - 1), aTol = 1.0e-10;
    ASSERT_EQ(aCurve.NbIntervals(GeomAbs_C2), 1);
    Extrema_LocateExtPC aLoc;
    aLoc.Initialize(aCurve, aFirst, aLast, aTol);
    Extrema_PCLocFOfLocEPCOfLocateExtPC aRef;
    aRef.Initialize(aCurve);
    Standard_Integer aNbDone = 0, aNbMax = 0;
    for (Standard_Integer k = 0; k < 3000; ++k)
    {
      const Standard_Real u = aFirst + aRange * std::fmod(0.01 + k * 0.6180339887, 0.98);
      gp_Pnt              P;
      gp_Vec              V;
      aCurve.D1(u, P, V);
      const gp_Vec aSide = gp_Vec(0.0, 0.0, 1.0).Crossed(V).Normalized() * (0.05 + 0.001 * (k % 2000))
                           + gp_Vec(0.0, 0.0, 0.3 * std::sin(0.37 * k));
      const gp_Pnt        aPoint = P.Translated(k % 5 == 4 ? aSide.Reversed() * 3.0 : aSide);
      const Standard_Real aStart =
        k % 3 == 0 ? u + 0.002 * aRange
                   : (k % 3 == 1 ? u + (k % 2 == 0 ? 1.5 : -1.5) * aSpan
                                 : aFirst + aRange * std::fmod(k * 0.7548776662, 1.0));
      aLoc.Perform(aPoint, aStart);

      aRef.SetPoint(aPoint);
      const math_FunctionRoot aSolve(aRef, std::min(std::max(aStart, aFirst), aLast), aTol, aFirst, aLast, 100);
      Standard_Real           aF = 0.0;
      const Standard_Boolean  isRefDone =
        aSolve.IsDone() && aRef.RecordedValue(1, aF) && std::fabs(aF) < 1.0e-7;
      ASSERT_EQ(aLoc.IsDone(), isRefDone) << "point " << k;
      if (!isRefDone)
        continue;
      ++aNbDone;
      aNbMax += aRef.IsMin(1) ? 0 : 1;
      EXPECT_NEAR(aLoc.Point().Parameter(), aRef.Point(1).Parameter(), 1.0e-12 * aRange) << "point " << k;
      EXPECT_EQ(aLoc.IsMin(), aRef.IsMin(1)) << "point " << k;
      const Standard_Real aD = std::sqrt(aRef.SquareDistance(1));
      EXPECT_NEAR(std::sqrt(aLoc.SquareDistance()), aD, 1.0e-12 * aD) << "point " << k;
      EXPECT_NEAR(aLoc.Point().Value().Distance(aRef.Point(1).Value()), 0.0, 1.0e-12 * aD) << "point " << k;
    }
    EXPECT_GT(aNbDone, 2500);
    // Some starts far away end on a maximum: both kinds are compared.
    EXPECT_GT(aNbMax, 0);
  }
}
