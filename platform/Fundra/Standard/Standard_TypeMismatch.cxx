/*
 * Expands the implementation macro for Standard_TypeMismatch, with base Standard_DomainError.
 */
#include <Standard_TypeMismatch.hxx>

IMPLEMENT_STANDARD_EXCEPTION(Standard_TypeMismatch, Standard_DomainError)
