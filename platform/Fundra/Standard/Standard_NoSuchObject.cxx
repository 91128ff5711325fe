/*
 * Supplies, by macro, the implementation of the Standard_NoSuchObject exception.
 */
#include <Standard_NoSuchObject.hxx>

IMPLEMENT_STANDARD_EXCEPTION(Standard_NoSuchObject, Standard_DomainError)
