/*
 * Expands the implementation macro for StdFail_UndefinedValue, with base Standard_DomainError.
 */
#include <StdFail_UndefinedValue.hxx>

IMPLEMENT_STANDARD_EXCEPTION(StdFail_UndefinedValue, Standard_DomainError)
