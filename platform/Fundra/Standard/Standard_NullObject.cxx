/*
 * Supplies, by macro, the implementation of the Standard_NullObject exception.
 */
#include <Standard_NullObject.hxx>

IMPLEMENT_STANDARD_EXCEPTION(Standard_NullObject, Standard_DomainError)
