/*
 * Declares StdFail_UndefinedDerivative through the exception macro, based on Standard_DomainError.
 */
#ifndef StdFail_UndefinedDerivative_HeaderFile
#define StdFail_UndefinedDerivative_HeaderFile

#include <Standard_DomainError.hxx>

DEFINE_STANDARD_EXCEPTION(StdFail_UndefinedDerivative, Standard_DomainError)

#endif
