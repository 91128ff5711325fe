/*
 * Declares by macro the exception Standard_NegativeValue, based on Standard_RangeError.
 */
#ifndef Standard_NegativeValue_HeaderFile
#define Standard_NegativeValue_HeaderFile

#include <Standard_RangeError.hxx>

DEFINE_STANDARD_EXCEPTION(Standard_NegativeValue, Standard_RangeError)

#endif
