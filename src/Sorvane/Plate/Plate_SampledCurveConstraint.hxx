// m sampled pinpoint constraints met through n <= m hat-weighted averages:
// sample j sits at abscissa delta j, delta = (n + 1) / (m + 1), and row i
// weights it by max(0, 1 - |delta j - i|).  n > m raises
// Standard_DimensionMismatch (empty text); an empty sequence or n < 1 the
// range errors of the arrays.
#ifndef Plate_SampledCurveConstraint_HeaderFile
#define Plate_SampledCurveConstraint_HeaderFile

#include <Plate_LinearXYZConstraint.hxx>
#include <Plate_SequenceOfPinpointConstraint.hxx>

class Plate_SampledCurveConstraint
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Plate_SampledCurveConstraint(const Plate_SequenceOfPinpointConstraint& theSamples,
                                               const Standard_Integer                    theNbRows);

  const Plate_LinearXYZConstraint& AsLinearXYZ() const noexcept { return linearXYZConstraint; }

private:
  Plate_LinearXYZConstraint linearXYZConstraint;
};

#endif
