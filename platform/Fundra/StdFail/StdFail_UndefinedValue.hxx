/*
 * Declares StdFail_UndefinedValue through the exception macro, based on Standard_DomainError.
 */
#ifndef StdFail_UndefinedValue_HeaderFile
#define StdFail_UndefinedValue_HeaderFile

#include <Standard_DomainError.hxx>

DEFINE_STANDARD_EXCEPTION(StdFail_UndefinedValue, Standard_DomainError)

#endif
