/*
 * Declares by macro the exception Standard_Overflow, based on Standard_NumericError.
 */
#ifndef Standard_Overflow_HeaderFile
#define Standard_Overflow_HeaderFile

#include <Standard_NumericError.hxx>

DEFINE_STANDARD_EXCEPTION(Standard_Overflow, Standard_NumericError)

#endif
