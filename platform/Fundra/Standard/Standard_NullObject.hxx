/*
 * Declares by macro the exception Standard_NullObject, based on Standard_DomainError.
 */
#ifndef Standard_NullObject_HeaderFile
#define Standard_NullObject_HeaderFile

#include <Standard_DomainError.hxx>

DEFINE_STANDARD_EXCEPTION(Standard_NullObject, Standard_DomainError)

#endif
