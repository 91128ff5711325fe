/*
 * Expands the implementation macro for Standard_Underflow, with base Standard_NumericError.
 */
#include <Standard_Underflow.hxx>

IMPLEMENT_STANDARD_EXCEPTION(Standard_Underflow, Standard_NumericError)
