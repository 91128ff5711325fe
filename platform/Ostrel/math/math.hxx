// Static services of the mathematics package: the nodes and weights of the
// Gauss-Legendre rules on [-1, 1].
//
// The n nodes come in this order: the non-negative nodes first, from the
// largest down, then the negative nodes from the most negative up (for
// n = 4: x1, x2, -x1, -x2 with x1 > x2 > 0).  The weights follow the same
// order and sum to 2.  The n-point rule integrates every polynomial of
// degree up to 2n - 1 exactly.
#ifndef math_HeaderFile
#define math_HeaderFile

#include <math_Vector.hxx>

class math
{
public:
  DEFINE_STANDARD_ALLOC

  // The largest number of points of a rule.
  static constexpr Standard_Integer GaussPointsMax() noexcept { return 64; }

  // The theN nodes written at thePoints(thePoints.Lower() + k), k from 0;
  // false, with nothing written, when theN is outside 1..GaussPointsMax().
  // A vector shorter than theN raises Standard_DimensionError.
  Standard_EXPORT static Standard_Boolean GaussPoints(const Standard_Integer theN, math_Vector& thePoints);

  // The theN weights, in the order of the nodes.
  Standard_EXPORT static Standard_Boolean GaussWeights(const Standard_Integer theN, math_Vector& theWeights);
};

#endif
