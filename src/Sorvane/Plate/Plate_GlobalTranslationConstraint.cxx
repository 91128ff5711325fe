/*
 * Ties the values at all the points together without fixing the common value, by subtracting the
 * first from each later one.
 */
#include <Plate_GlobalTranslationConstraint.hxx>

Plate_GlobalTranslationConstraint::Plate_GlobalTranslationConstraint(const TColgp_SequenceOfXY& thePoints)
    : linearXYZConstraint(thePoints.Length() - 1, thePoints.Length())
{
  const Standard_Integer aNb = thePoints.Length();
  for (Standard_Integer j = 1; j <= aNb; ++j)
    linearXYZConstraint.SetPPC(j, Plate_PinpointConstraint(thePoints(j), gp_XYZ(0.0, 0.0, 0.0), 0, 0));
  for (Standard_Integer i = 1; i < aNb; ++i)
  {
    // Three points give the rows (-1, 1, 0) and (-1, 0, 1).
    linearXYZConstraint.SetCoeff(i, 1, -1.0);
    linearXYZConstraint.SetCoeff(i, i + 1, 1.0);
  }
}
