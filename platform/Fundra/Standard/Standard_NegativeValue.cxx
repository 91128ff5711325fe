/*
 * Supplies, by macro, the implementation of the Standard_NegativeValue exception.
 */
#include <Standard_NegativeValue.hxx>

IMPLEMENT_STANDARD_EXCEPTION(Standard_NegativeValue, Standard_RangeError)
