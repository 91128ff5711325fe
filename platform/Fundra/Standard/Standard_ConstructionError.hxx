/*
 * Declares an exception that handlers for Standard_DomainError or Standard_Failure also catch.
 */
#ifndef Standard_ConstructionError_HeaderFile
#define Standard_ConstructionError_HeaderFile

#include <Standard_DomainError.hxx>

DEFINE_STANDARD_EXCEPTION(Standard_ConstructionError, Standard_DomainError)

#endif
