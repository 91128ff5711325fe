// The plate function takes one value at every point of a set: rows
// F(p(i+1)) - F(p1) = 0, i = 1 .. m - 1.  No point raises
// Standard_RangeError, one point the range error of the coefficient matrix.
#ifndef Plate_GlobalTranslationConstraint_HeaderFile
#define Plate_GlobalTranslationConstraint_HeaderFile

#include <Plate_LinearXYZConstraint.hxx>
#include <TColgp_SequenceOfXY.hxx>

class Plate_GlobalTranslationConstraint
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Plate_GlobalTranslationConstraint(const TColgp_SequenceOfXY& thePoints);

  const Plate_LinearXYZConstraint& AsLinearXYZ() const noexcept { return linearXYZConstraint; }

private:
  Plate_LinearXYZConstraint linearXYZConstraint;
};

#endif
