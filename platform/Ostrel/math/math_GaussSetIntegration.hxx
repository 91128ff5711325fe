// The integrals of the NbEquations components of a function set over a box
// of its NbVariables variables, by tensor products of Gauss-Legendre rules
// (Order(i) points along variable i).
//
// The function receives X numbered from 1 and F of exactly NbEquations
// entries, numbered from 1.  The integration is not done as soon as one
// evaluation fails, or when an order is outside 1..math::GaussPointsMax();
// Value then raises StdFail_NotDone "Integration ".  The bounds may come in
// either order: each reversed pair changes the sign.
#ifndef math_GaussSetIntegration_HeaderFile
#define math_GaussSetIntegration_HeaderFile

#include <math_FunctionSet.hxx>
#include <math_IntegerVector.hxx>

#include <Standard_OStream.hxx>

class math_GaussSetIntegration
{
public:
  DEFINE_STANDARD_ALLOC

  // theLower, theUpper, theOrder: NbVariables entries each.
  Standard_EXPORT math_GaussSetIntegration(math_FunctionSet& theF, const math_Vector& theLower,
                                           const math_Vector& theUpper, const math_IntegerVector& theOrder);

  Standard_Boolean IsDone() const noexcept { return myDone; }

  // One integral per equation, numbered from 1.
  Standard_EXPORT const math_Vector& Value() const;

  Standard_EXPORT void Dump(Standard_OStream& theStream) const;

private:
  math_Vector      myValue;
  Standard_Boolean myDone;
};

#endif
