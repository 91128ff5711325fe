/*
 * Declares by macro the exception Standard_OutOfRange, based on Standard_RangeError.
 */
#ifndef Standard_OutOfRange_HeaderFile
#define Standard_OutOfRange_HeaderFile

#include <Standard_RangeError.hxx>

DEFINE_STANDARD_EXCEPTION(Standard_OutOfRange, Standard_RangeError)

#endif
