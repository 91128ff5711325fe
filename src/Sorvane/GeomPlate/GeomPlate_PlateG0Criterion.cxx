/*
 * Scores a patch by its worst distance to the target points, then accepts or rejects it on that
 * score. Value must run before IsSatisfied, which only reads the score stored in the patch. The
 * two sequences are parallel: entry k of one belongs to entry k of the other.
 */
#include <GeomPlate_PlateG0Criterion.hxx>
#include <GeomPlate_PatchPolynomial.hxx>

#include <AdvApp2Var_Patch.hxx>

#include <algorithm>
#include <cmath>

GeomPlate_PlateG0Criterion::GeomPlate_PlateG0Criterion(const TColgp_SequenceOfXY&            theData,
                                                       const TColgp_SequenceOfXYZ&           theG0Data,
                                                       const Standard_Real                   theMaximum,
                                                       const AdvApp2Var_CriterionType        theType,
                                                       const AdvApp2Var_CriterionRepartition theRepart)
    : parameters(theData), targets(theG0Data)
{
  myMaxValue  = theMaximum;
  myType      = theType;
  myPartition = theRepart;
}

void GeomPlate_PlateG0Criterion::Value(AdvApp2Var_Patch& P, const AdvApp2Var_Context& C) const
{
  const GeomPlate_PatchPolynomial aPoly(P, C);
  double                          aMax = 0.0;
  for (int k = 1; k <= parameters.Length(); ++k)
  {
    const gp_XY& aUV = parameters.Value(k);
    if (!aPoly.Contains(aUV))
      continue;
    const gp_XYZ aP = aPoly.Value(aUV, 0, 0).XYZ();
    // Squares order the same way as distances, so one square root after the loop is enough.
    aMax            = std::max(aMax, (aP - targets.Value(k)).SquareModulus());
  }
  P.SetCritValue(std::sqrt(aMax));
}

Standard_Boolean GeomPlate_PlateG0Criterion::IsSatisfied(const AdvApp2Var_Patch& P) const
{
  // The test is strict: a score equal to the maximum fails.
  return P.CritValue() < MaxValue();
}
