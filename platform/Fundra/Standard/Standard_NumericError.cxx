/*
 * Supplies, by macro, the implementation of the Standard_NumericError exception.
 */
#include <Standard_NumericError.hxx>

IMPLEMENT_STANDARD_EXCEPTION(Standard_NumericError, Standard_Failure)
