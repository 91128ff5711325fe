/*
 * Supplies, by macro, the implementation of the Standard_NullValue exception.
 */
#include <Standard_NullValue.hxx>

IMPLEMENT_STANDARD_EXCEPTION(Standard_NullValue, Standard_RangeError)
