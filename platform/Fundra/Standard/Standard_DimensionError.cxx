/*
 * Defines the type descriptor and DynamicType of Standard_DimensionError, with parent
 * Standard_DomainError.
 */
#include <Standard_DimensionError.hxx>

IMPLEMENT_STANDARD_EXCEPTION(Standard_DimensionError, Standard_DomainError)
