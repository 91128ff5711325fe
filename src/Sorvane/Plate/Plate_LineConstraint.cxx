/*
 * Restricts a value to a line by fixing its components along two perpendicular unit normals,
 * leaving movement along the line free.
 */
#include <Plate_LineConstraint.hxx>

Plate_LineConstraint::Plate_LineConstraint(const gp_XY& thePoint, const gp_Lin& theLine,
                                           const Standard_Integer theIU, const Standard_Integer theIV)
    : linearScalarConstraint(2, 1)
{
  const gp_XYZ& aD = theLine.Direction().XYZ();
  linearScalarConstraint.SetPPC(1, Plate_PinpointConstraint(thePoint, theLine.Location().XYZ(), theIU, theIV));
  gp_XYZ       aA = gp_XYZ(1.0, 0.0, 0.0).Crossed(aD);
  const gp_XYZ aB = gp_XYZ(0.0, 1.0, 0.0).Crossed(aD);
  // The longer product avoids a near-null vector: for a direction along X, aA is zero while aB is
  // (0, 0, -1).
  if (aB.SquareModulus() > aA.SquareModulus())
    aA = aB;
  const gp_XYZ aN1 = aA.Normalized();
  const gp_XYZ aN2 = aD.Crossed(aN1).Normalized();
  linearScalarConstraint.SetCoeff(1, 1, aN1);
  linearScalarConstraint.SetCoeff(2, 1, aN2);
}
