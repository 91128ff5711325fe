/*
 * Supplies, by macro, the implementation of the Standard_Overflow exception.
 */
#include <Standard_Overflow.hxx>

IMPLEMENT_STANDARD_EXCEPTION(Standard_Overflow, Standard_NumericError)
