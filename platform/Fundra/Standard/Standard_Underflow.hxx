/*
 * Declares Standard_Underflow through the exception macro, based on Standard_NumericError.
 */
#ifndef Standard_Underflow_HeaderFile
#define Standard_Underflow_HeaderFile

#include <Standard_NumericError.hxx>

DEFINE_STANDARD_EXCEPTION(Standard_Underflow, Standard_NumericError)

#endif
