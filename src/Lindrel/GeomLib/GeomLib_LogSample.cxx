/*
 * Spreads sample points in geometric progression by fixing a logarithmic step at construction and
 * applying it to each interior index.
 */
#include <GeomLib_LogSample.hxx>

#include <Standard_OutOfRange.hxx>

#include <cmath>

GeomLib_LogSample::GeomLib_LogSample(const Standard_Real A, const Standard_Real B, const Standard_Integer N)
    : math_FunctionSample(A, B, N), myLogStep(0.0)
{
  if (A > 0.0 && B > A && N > 1)
    myLogStep = std::log(B / A) / (N - 1);
}

Standard_Real GeomLib_LogSample::GetParameter(const Standard_Integer Index) const
{
  const Standard_Integer n = NbPoints();
  if (Index < 1 || Index > n)
    throw Standard_OutOfRange("GeomLib_LogSample::GetParameter");
  Standard_Real A = 0.0, B = 0.0;
  Bounds(A, B);
  if (Index == 1)
    return A;
  if (Index == n)
    return B;
  // The step is still 0 when the constructor's test failed; otherwise A = 1, B = 100, N = 3 gives
  // 10 for index 2.
  if (myLogStep == 0.0)
    return math_FunctionSample::GetParameter(Index);
  // Kept inside [A, B] whatever the rounding.
  return std::min(B, std::max(A, A * std::exp((Index - 1) * myLogStep)));
}
