// The value of the plate function (or its derivative of orders (iu, iv)) at
// a point lies on a plane: one row N . dF = N . O.
#ifndef Plate_PlaneConstraint_HeaderFile
#define Plate_PlaneConstraint_HeaderFile

#include <Plate_LinearScalarConstraint.hxx>
#include <gp_Pln.hxx>

class Plate_PlaneConstraint
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Plate_PlaneConstraint(const gp_XY& thePoint, const gp_Pln& thePlane,
                                        const Standard_Integer theIU, const Standard_Integer theIV);

  const Plate_LinearScalarConstraint& AsLinearScalar() const noexcept { return linearScalarConstraint; }

private:
  Plate_LinearScalarConstraint linearScalarConstraint;
};

#endif
