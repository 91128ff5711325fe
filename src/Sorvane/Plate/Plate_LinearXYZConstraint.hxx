// Vector equations on the plate function: each row i of the real matrix C
// states sum_j C(i, j) dFj = sum_j C(i, j) vj for the three coordinates
// alike.  Copies share the pinpoint array and the matrix.
//
// The array constructors raise Standard_DimensionMismatch (empty text) when
// the coefficients do not give one column per pinpoint constraint; the
// constructor with counts raises Standard_RangeError for a count below 1.
// Indices outside the arrays raise Standard_OutOfRange; the operations of a
// default constraint (no arrays) raise Standard_NullObject.
#ifndef Plate_LinearXYZConstraint_HeaderFile
#define Plate_LinearXYZConstraint_HeaderFile

#include <Plate_LinearConstraint.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColStd_HArray2OfReal.hxx>

class Plate_LinearXYZConstraint : public Plate_LinearConstraint<Standard_Real, TColStd_HArray2OfReal>
{
  typedef Plate_LinearConstraint<Standard_Real, TColStd_HArray2OfReal> base_type;

public:
  Plate_LinearXYZConstraint() noexcept {}

  Plate_LinearXYZConstraint(const Plate_Array1OfPinpointConstraint& thePPC,
                            const TColStd_Array1OfReal&             theCoeff)
      : base_type(thePPC, theCoeff)
  {
  }

  Plate_LinearXYZConstraint(const Plate_Array1OfPinpointConstraint& thePPC,
                            const TColStd_Array2OfReal&             theCoeff)
      : base_type(thePPC, theCoeff)
  {
  }

  // theNbRows x theNbPPC zero coefficients over default pinpoint constraints.
  Plate_LinearXYZConstraint(const Standard_Integer theNbRows, const Standard_Integer theNbPPC)
      : base_type(theNbRows, theNbPPC, 0.0)
  {
  }
};

#endif
