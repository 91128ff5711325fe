/*
 * Defines the type descriptor and DynamicType of Standard_DomainError, with parent
 * Standard_Failure.
 */
#include <Standard_DomainError.hxx>

IMPLEMENT_STANDARD_EXCEPTION(Standard_DomainError, Standard_Failure)
