/*
 * Declares by macro the exception Standard_RangeError, based on Standard_DomainError.
 */
#ifndef Standard_RangeError_HeaderFile
#define Standard_RangeError_HeaderFile

#include <Standard_DomainError.hxx>

DEFINE_STANDARD_EXCEPTION(Standard_RangeError, Standard_DomainError)

#endif
