// The integral of a function of one variable from Lower to Upper by
// Gauss-Legendre quadrature.
//
// The fixed form applies the Order-point rule once: it is exact for
// polynomials of degree up to 2 Order - 1.  The form with a tolerance
// estimates the error of the rule on a piece by the rule on its two halves
// and keeps halving the piece of largest estimate until the estimates sum up
// to the tolerance (an absolute one); it reports not done when pieces would
// become too small or too many (2000).  The value is signed
// (negative when Upper < Lower) and 0 when Lower = Upper.  The integration
// is not done when Order is outside 1..math::GaussPointsMax() or when the
// function cannot be evaluated at a node; Value then raises StdFail_NotDone.
#ifndef math_GaussSingleIntegration_HeaderFile
#define math_GaussSingleIntegration_HeaderFile

#include <math_Function.hxx>
#include <math_Vector.hxx>

#include <Standard_OStream.hxx>

class math_GaussSingleIntegration
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT math_GaussSingleIntegration(math_Function& theF, const Standard_Real theLower,
                                              const Standard_Real theUpper, const Standard_Integer theOrder);

  Standard_EXPORT math_GaussSingleIntegration(math_Function& theF, const Standard_Real theLower,
                                              const Standard_Real theUpper, const Standard_Integer theOrder,
                                              const Standard_Real theTolerance);

  Standard_Boolean IsDone() const noexcept { return myDone; }

  Standard_EXPORT Standard_Real Value() const;

  Standard_EXPORT void Dump(Standard_OStream& theStream) const;

private:
  void perform(math_Function& theF, const Standard_Real theLower, const Standard_Real theUpper,
               const Standard_Integer theOrder, const Standard_Real theTolerance);

  Standard_Real    myValue;
  Standard_Boolean myDone;
};

#endif
