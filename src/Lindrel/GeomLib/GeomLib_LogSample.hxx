// A sample of N parameters on [A, B] for the all-roots search, its interior
// points spread geometrically: point i is A (B / A)^((i - 1) / (N - 1)), so
// that every point lies in [A, B] and the points crowd towards A.  When A is
// not positive or B not above A the points are spread evenly.
#ifndef GeomLib_LogSample_HeaderFile
#define GeomLib_LogSample_HeaderFile

#include <math_FunctionSample.hxx>

class GeomLib_LogSample : public math_FunctionSample
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT GeomLib_LogSample(const Standard_Real A, const Standard_Real B, const Standard_Integer N);

  // Index 1 gives A, Index N gives B; outside 1..N raises Standard_OutOfRange
  // "GeomLib_LogSample::GetParameter".
  Standard_EXPORT Standard_Real GetParameter(const Standard_Integer Index) const override;

private:
  Standard_Real myLogStep; // ln(B / A) / (N - 1), 0 for the even spread
};

#endif
