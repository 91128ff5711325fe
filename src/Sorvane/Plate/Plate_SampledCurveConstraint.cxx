/*
 * Fills one column per sample and sets every row weight, so the sampled constraints become a
 * single linear XYZ constraint.
 */
#include <Plate_SampledCurveConstraint.hxx>

#include <cmath>

Plate_SampledCurveConstraint::Plate_SampledCurveConstraint(const Plate_SequenceOfPinpointConstraint& theSamples,
                                                           const Standard_Integer theNbRows)
    : linearXYZConstraint(theNbRows, theSamples.Length())
{
  const Standard_Integer aNbSamples = theSamples.Length();
  if (theNbRows > aNbSamples)
    Standard_DimensionMismatch::Raise("");
  for (Standard_Integer j = 1; j <= aNbSamples; ++j)
    linearXYZConstraint.SetPPC(j, theSamples(j));
  // With 1 row and 3 samples aDelta is 2 / 4 = 0.5, and the weights become 0.5, 1 and 0.5; the
  // cast keeps the division from truncating.
  const Standard_Real aDelta = static_cast<Standard_Real>(theNbRows + 1) / (aNbSamples + 1);
  for (Standard_Integer i = 1; i <= theNbRows; ++i)
    for (Standard_Integer j = 1; j <= aNbSamples; ++j)
      linearXYZConstraint.SetCoeff(i, j, std::fmax(0.0, 1.0 - std::fabs(aDelta * j - i)));
}
