// The value of the plate function (or its derivative of orders (iu, iv)) at
// a point lies on a line: two rows N1 . dF = N1 . O and N2 . dF = N2 . O
// with N1, N2 unit normals of the line's direction.
#ifndef Plate_LineConstraint_HeaderFile
#define Plate_LineConstraint_HeaderFile

#include <Plate_LinearScalarConstraint.hxx>
#include <gp_Lin.hxx>

class Plate_LineConstraint
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Plate_LineConstraint(const gp_XY& thePoint, const gp_Lin& theLine,
                                       const Standard_Integer theIU, const Standard_Integer theIV);

  const Plate_LinearScalarConstraint& AsLinearScalar() const noexcept { return linearScalarConstraint; }

private:
  Plate_LinearScalarConstraint linearScalarConstraint;
};

#endif
