// Scalar equations on the plate function: each row i of the gp_XYZ matrix S
// states sum_j S(i, j) . dFj = sum_j S(i, j) . vj with the dot product, so a
// row couples the three coordinates.  Copies share the pinpoint array and the
// matrix.  Errors as for Plate_LinearXYZConstraint.
#ifndef Plate_LinearScalarConstraint_HeaderFile
#define Plate_LinearScalarConstraint_HeaderFile

#include <Plate_LinearConstraint.hxx>
#include <TColgp_Array1OfXYZ.hxx>
#include <TColgp_Array2OfXYZ.hxx>
#include <TColgp_HArray2OfXYZ.hxx>

class Plate_LinearScalarConstraint : public Plate_LinearConstraint<gp_XYZ, TColgp_HArray2OfXYZ>
{
  typedef Plate_LinearConstraint<gp_XYZ, TColgp_HArray2OfXYZ> base_type;

public:
  Plate_LinearScalarConstraint() noexcept {}

  // One pinpoint constraint and one row.
  Plate_LinearScalarConstraint(const Plate_PinpointConstraint& thePPC, const gp_XYZ& theCoeff)
      : base_type(1, 1, theCoeff)
  {
    SetPPC(1, thePPC);
  }

  Plate_LinearScalarConstraint(const Plate_Array1OfPinpointConstraint& thePPC,
                               const TColgp_Array1OfXYZ&               theCoeff)
      : base_type(thePPC, theCoeff)
  {
  }

  Plate_LinearScalarConstraint(const Plate_Array1OfPinpointConstraint& thePPC,
                               const TColgp_Array2OfXYZ&               theCoeff)
      : base_type(thePPC, theCoeff)
  {
  }

  // theNbRows x theNbPPC coefficients (0, 0, 0) over default pinpoint
  // constraints.
  Plate_LinearScalarConstraint(const Standard_Integer theNbRows, const Standard_Integer theNbPPC)
      : base_type(theNbRows, theNbPPC, gp_XYZ(0.0, 0.0, 0.0))
  {
  }
};

#endif
