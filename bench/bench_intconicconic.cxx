// Costs of conic/conic intersection (items: intersections): line/line,
// line/circle and circle/circle in closed form, and line/ellipse and
// circle/parabola through the implicit/parametric intersector, each with
// two clear crossings (one for line/line) on full or unbounded domains.
#include <ElCLib.hxx>
#include <IntCurve_IntConicConic.hxx>

#include <benchmark/benchmark.h>

namespace
{
const double  THE_TWO_PI = 6.283185307179586;
const gp_Ax2d THE_OX(gp_Pnt2d(0, 0), gp_Dir2d(1, 0));

// The domain of a closed conic: it starts and ends at the same point, at parameters 0 and 2 pi,
// and declaring these equivalent tells the intersector that the curve closes there. It does not
// suit a line or a parabola, which have no period.
template <class Conic>
IntRes2d_Domain fullTurn(const Conic& C)
{
  const gp_Pnt2d  P = ElCLib::Value(0.0, C);
  IntRes2d_Domain aD(P, 0.0, 1e-7, P, THE_TWO_PI, 1e-7);
  aD.SetEquivalentParameters(0.0, THE_TWO_PI);
  return aD;
}

// The conic types select the Perform overload at compile time. One intersector serves all
// iterations, and callers build the domains beforehand, so neither construction is timed.
template <class C1, class C2>
void run(benchmark::State& theState, const C1& c1, const IntRes2d_Domain& d1, const C2& c2,
         const IntRes2d_Domain& d2)
{
  IntCurve_IntConicConic anInter;
  for (auto _ : theState)
  {
    anInter.Perform(c1, d1, c2, d2, 1e-7, 1e-7);
    benchmark::DoNotOptimize(anInter.NbPoints());
  }
  theState.SetItemsProcessed(theState.iterations());
}

// At y = 0.5 it cuts THE_CIRCLE at x = -1.414 and 1.414, and THE_ELLIPSE at x = -1.732 and 1.732.
const gp_Lin2d   THE_LINE(gp_Pnt2d(-3, 0.5), gp_Dir2d(1, 0));
const gp_Circ2d  THE_CIRCLE(THE_OX, 1.5);
// The centres are 1.044 apart, between 1.5 - 1.0 and 1.5 + 1.0, so the circles cross twice.
const gp_Circ2d  THE_CIRCLE2(gp_Ax2d(gp_Pnt2d(1, 0.3), gp_Dir2d(0, 1)), 1.0);
const gp_Elips2d THE_ELLIPSE(THE_OX, 2.0, 1.0);
// With focal length 1 this is y^2 = 4x, which meets THE_CIRCLE at x = 0.5, y = -1.414 and 1.414.
const gp_Parab2d THE_PARABOLA(THE_OX, 1.0);
const IntRes2d_Domain THE_UNBOUNDED;

void BM_LineLine(benchmark::State& theState)
{
  // The lines meet at (2.25, 0.5).
  run(theState, THE_LINE, THE_UNBOUNDED, gp_Lin2d(gp_Pnt2d(1, -2), gp_Dir2d(1, 2)), THE_UNBOUNDED);
}

void BM_LineCircle(benchmark::State& theState)
{
  run(theState, THE_LINE, THE_UNBOUNDED, THE_CIRCLE, fullTurn(THE_CIRCLE));
}

void BM_CircleCircle(benchmark::State& theState)
{
  run(theState, THE_CIRCLE, fullTurn(THE_CIRCLE), THE_CIRCLE2, fullTurn(THE_CIRCLE2));
}

void BM_LineEllipse(benchmark::State& theState)
{
  run(theState, THE_LINE, THE_UNBOUNDED, THE_ELLIPSE, fullTurn(THE_ELLIPSE));
}

void BM_CircleParabola(benchmark::State& theState)
{
  run(theState, THE_CIRCLE, fullTurn(THE_CIRCLE), THE_PARABOLA, THE_UNBOUNDED);
}
} // namespace

BENCHMARK(BM_LineLine);
BENCHMARK(BM_LineCircle);
BENCHMARK(BM_CircleCircle);
BENCHMARK(BM_LineEllipse);
BENCHMARK(BM_CircleParabola);
