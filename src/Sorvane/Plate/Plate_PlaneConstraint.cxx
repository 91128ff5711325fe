/*
 * Turns a plane into a one-row scalar equation: its location becomes the imposed value and its
 * unit normal the single coefficient.
 */
#include <Plate_PlaneConstraint.hxx>

Plate_PlaneConstraint::Plate_PlaneConstraint(const gp_XY& thePoint, const gp_Pln& thePlane,
                                             const Standard_Integer theIU, const Standard_Integer theIV)
    : linearScalarConstraint(1, 1)
{
  // The row uses the value only through its dot product with the normal.
  linearScalarConstraint.SetPPC(1, Plate_PinpointConstraint(thePoint, thePlane.Location().XYZ(), theIU, theIV));
  linearScalarConstraint.SetCoeff(1, 1, thePlane.Axis().Direction().XYZ().Normalized());
}
