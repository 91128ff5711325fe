/*
 * Supplies, by macro, the implementation of the Standard_ImmutableObject exception.
 */
#include <Standard_ImmutableObject.hxx>

IMPLEMENT_STANDARD_EXCEPTION(Standard_ImmutableObject, Standard_DomainError)
