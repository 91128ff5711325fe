/*
 * Declares by macro the exception Standard_ImmutableObject, based on Standard_DomainError.
 */
#ifndef Standard_ImmutableObject_HeaderFile
#define Standard_ImmutableObject_HeaderFile

#include <Standard_DomainError.hxx>

DEFINE_STANDARD_EXCEPTION(Standard_ImmutableObject, Standard_DomainError)

#endif
