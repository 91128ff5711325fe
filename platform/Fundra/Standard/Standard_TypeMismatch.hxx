/*
 * Declares Standard_TypeMismatch through the exception macro, based on Standard_DomainError.
 */
#ifndef Standard_TypeMismatch_HeaderFile
#define Standard_TypeMismatch_HeaderFile

#include <Standard_DomainError.hxx>

DEFINE_STANDARD_EXCEPTION(Standard_TypeMismatch, Standard_DomainError)

#endif
