/*
 * Measures how far a patch's normal tilts from the target normals and keeps the largest angle, in
 * radians, as the patch's score. Value stores the score in the patch and must run before
 * IsSatisfied, which only compares it with the maximum. Entry k of the parameters belongs to entry
 * k of the targets.
 */
#include <GeomPlate_PlateG1Criterion.hxx>
#include <GeomPlate_PatchPolynomial.hxx>

#include <AdvApp2Var_Patch.hxx>

#include <algorithm>
#include <cmath>

GeomPlate_PlateG1Criterion::GeomPlate_PlateG1Criterion(const TColgp_SequenceOfXY&            theData,
                                                       const TColgp_SequenceOfXYZ&           theG1Data,
                                                       const Standard_Real                   theMaximum,
                                                       const AdvApp2Var_CriterionType        theType,
                                                       const AdvApp2Var_CriterionRepartition theRepart)
    : parameters(theData), targets(theG1Data)
{
  myMaxValue  = theMaximum;
  myType      = theType;
  myPartition = theRepart;
}

void GeomPlate_PlateG1Criterion::Value(AdvApp2Var_Patch& P, const AdvApp2Var_Context& C) const
{
  const GeomPlate_PatchPolynomial aPoly(P, C);
  double                          aMax = 0.0;
  for (int k = 1; k <= parameters.Length(); ++k)
  {
    const gp_XY& aUV = parameters.Value(k);
    if (!aPoly.Contains(aUV))
      continue;
    // Normalised parameters scale each derivative by a positive factor, so the direction of the
    // normal is not affected.
    const gp_Vec aNormal = aPoly.Value(aUV, 1, 0).Crossed(aPoly.Value(aUV, 0, 1));
    double       anAngle = aNormal.Angle(gp_Vec(targets.Value(k)));
    // Opposite normals describe the same tangent plane: an angle of 3.0 becomes about 0.14.
    if (anAngle > M_PI / 2)
      anAngle = M_PI - anAngle;
    aMax = std::max(aMax, anAngle);
  }
  P.SetCritValue(aMax);
}

Standard_Boolean GeomPlate_PlateG1Criterion::IsSatisfied(const AdvApp2Var_Patch& P) const
{
  return P.CritValue() < MaxValue();
}
