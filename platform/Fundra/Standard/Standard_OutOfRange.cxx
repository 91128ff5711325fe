/*
 * Supplies, by macro, the implementation of the Standard_OutOfRange exception.
 */
#include <Standard_OutOfRange.hxx>

IMPLEMENT_STANDARD_EXCEPTION(Standard_OutOfRange, Standard_RangeError)
