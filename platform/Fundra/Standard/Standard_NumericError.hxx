/*
 * Declares by macro the exception Standard_NumericError, based directly on Standard_Failure.
 */
#ifndef Standard_NumericError_HeaderFile
#define Standard_NumericError_HeaderFile

#include <Standard_Failure.hxx>

DEFINE_STANDARD_EXCEPTION(Standard_NumericError, Standard_Failure)

#endif
