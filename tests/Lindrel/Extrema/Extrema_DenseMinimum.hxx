// The minimum of a function of one variable over an interval, found
// independently of the solvers: dense sampling, then golden section about the
// best sample.  For the expected values of the point / surface of revolution
// tests.
#ifndef Extrema_DenseMinimum_HeaderFile
#define Extrema_DenseMinimum_HeaderFile

#include <Standard_TypeDef.hxx>

#include <algorithm>
#include <cmath>
#include <functional>

namespace
{

// The minimum over t in [t0, t1] of f, by sampling then golden section.
Standard_Real minimise(const std::function<Standard_Real(Standard_Real)>& f, const Standard_Real t0,
                       const Standard_Real t1)
{
  const Standard_Integer aNb = 20000;
  Standard_Integer       aBest = 0;
  for (Standard_Integer i = 1; i <= aNb; ++i)
    if (f(t0 + (t1 - t0) * i / aNb) < f(t0 + (t1 - t0) * aBest / aNb))
      aBest = i;
  Standard_Real a = t0 + (t1 - t0) * std::max(aBest - 1, 0) / aNb;
  Standard_Real b = t0 + (t1 - t0) * std::min(aBest + 1, aNb) / aNb;
  const Standard_Real g = (std::sqrt(5.0) - 1.0) / 2.0;
  for (Standard_Integer k = 0; k < 200; ++k)
  {
    const Standard_Real c = b - g * (b - a), d = a + g * (b - a);
    if (f(c) < f(d))
      b = d;
    else
      a = c;
  }
  return f(0.5 * (a + b));
}

} // namespace

#endif
