// Cost of the n-variable root finder on a small system, the shape of the
// problems the extrema and intersection algorithms solve in their inner loops.
#include <math_FunctionSetRoot.hxx>
#include <math_FunctionSetWithDerivatives.hxx>
#include <math_Matrix.hxx>
#include <math_Vector.hxx>

#include <benchmark/benchmark.h>

#include <cmath>

namespace
{
// Intersection of the circle x² + y² = 4 with the curve y = eˣ − 1.
class CircleAndExponential : public math_FunctionSetWithDerivatives
{
public:
  Standard_Integer NbVariables() const override { return 2; }
  Standard_Integer NbEquations() const override { return 2; }

  Standard_Boolean Value(const math_Vector& theX, math_Vector& theF) override
  {
    const double x = theX(1), y = theX(2);
    theF(1) = x * x + y * y - 4.0;
    theF(2) = std::exp(x) - 1.0 - y;
    return Standard_True;
  }

  Standard_Boolean Derivatives(const math_Vector& theX, math_Matrix& theD) override
  {
    const double x = theX(1), y = theX(2);
    theD(1, 1) = 2.0 * x;
    theD(1, 2) = 2.0 * y;
    theD(2, 1) = std::exp(x);
    theD(2, 2) = -1.0;
    return Standard_True;
  }

  Standard_Boolean Values(const math_Vector& theX, math_Vector& theF, math_Matrix& theD) override
  {
    return Value(theX, theF) && Derivatives(theX, theD);
  }
};

void FunctionSetRoot2x2(benchmark::State& theState)
{
  CircleAndExponential aFunction;
  math_Vector          aTolerance(1, 2, 1.0e-10);
  math_FunctionSetRoot aSolver(aFunction, aTolerance);
  math_Vector          aStart(1, 2), aLower(1, 2, -3.0), anUpper(1, 2, 3.0);
  aStart(1) = 1.0;
  aStart(2) = 1.0;
  for (auto _ : theState)
  {
    aSolver.Perform(aFunction, aStart, aLower, anUpper);
    benchmark::DoNotOptimize(aSolver.IsDone());
  }
  theState.SetItemsProcessed(theState.iterations());
}
BENCHMARK(FunctionSetRoot2x2);
} // namespace
