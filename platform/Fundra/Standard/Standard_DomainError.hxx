/*
 * Declares an exception, itself the base of narrower ones, under Standard_Failure.
 */
#ifndef Standard_DomainError_HeaderFile
#define Standard_DomainError_HeaderFile

#include <Standard_Failure.hxx>

DEFINE_STANDARD_EXCEPTION(Standard_DomainError, Standard_Failure)

#endif
