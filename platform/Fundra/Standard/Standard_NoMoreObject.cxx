/*
 * Supplies, by macro, the implementation of the Standard_NoMoreObject exception.
 */
#include <Standard_NoMoreObject.hxx>

IMPLEMENT_STANDARD_EXCEPTION(Standard_NoMoreObject, Standard_DomainError)
