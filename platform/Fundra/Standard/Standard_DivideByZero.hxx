/*
 * Declares an exception that handlers for Standard_NumericError catch as well.
 */
#ifndef Standard_DivideByZero_HeaderFile
#define Standard_DivideByZero_HeaderFile

#include <Standard_NumericError.hxx>

DEFINE_STANDARD_EXCEPTION(Standard_DivideByZero, Standard_NumericError)

#endif
