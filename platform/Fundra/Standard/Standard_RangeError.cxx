/*
 * Supplies, by macro, the implementation of the Standard_RangeError exception.
 */
#include <Standard_RangeError.hxx>

IMPLEMENT_STANDARD_EXCEPTION(Standard_RangeError, Standard_DomainError)
