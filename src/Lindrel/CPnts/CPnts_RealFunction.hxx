// A real function of a real parameter and an untyped data pointer, as the
// arc-length integrand is given to CPnts_MyGaussFunction.
#ifndef CPnts_RealFunction_HeaderFile
#define CPnts_RealFunction_HeaderFile

#include <Standard_TypeDef.hxx>

typedef Standard_Real (*CPnts_RealFunction)(const Standard_Real, const Standard_Address);

#endif
