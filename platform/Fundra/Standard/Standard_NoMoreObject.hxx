/*
 * Declares by macro the exception Standard_NoMoreObject, based on Standard_DomainError.
 */
#ifndef Standard_NoMoreObject_HeaderFile
#define Standard_NoMoreObject_HeaderFile

#include <Standard_DomainError.hxx>

DEFINE_STANDARD_EXCEPTION(Standard_NoMoreObject, Standard_DomainError)

#endif
