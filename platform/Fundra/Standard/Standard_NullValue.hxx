/*
 * Declares by macro the exception Standard_NullValue, based on Standard_RangeError.
 */
#ifndef Standard_NullValue_HeaderFile
#define Standard_NullValue_HeaderFile

#include <Standard_RangeError.hxx>

DEFINE_STANDARD_EXCEPTION(Standard_NullValue, Standard_RangeError)

#endif
