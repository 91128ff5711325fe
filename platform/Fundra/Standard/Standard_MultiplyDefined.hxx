/*
 * Declares by macro the exception Standard_MultiplyDefined, based on Standard_DomainError.
 */
#ifndef Standard_MultiplyDefined_HeaderFile
#define Standard_MultiplyDefined_HeaderFile

#include <Standard_DomainError.hxx>

DEFINE_STANDARD_EXCEPTION(Standard_MultiplyDefined, Standard_DomainError)

#endif
