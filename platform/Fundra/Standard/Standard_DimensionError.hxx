/*
 * Declares an exception that handlers for Standard_DomainError catch as well.
 */
#ifndef Standard_DimensionError_HeaderFile
#define Standard_DimensionError_HeaderFile

#include <Standard_DomainError.hxx>

DEFINE_STANDARD_EXCEPTION(Standard_DimensionError, Standard_DomainError)

#endif
