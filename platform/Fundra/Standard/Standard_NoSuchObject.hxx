/*
 * Declares by macro the exception Standard_NoSuchObject, based on Standard_DomainError.
 */
#ifndef Standard_NoSuchObject_HeaderFile
#define Standard_NoSuchObject_HeaderFile

#include <Standard_DomainError.hxx>

DEFINE_STANDARD_EXCEPTION(Standard_NoSuchObject, Standard_DomainError)

#endif
