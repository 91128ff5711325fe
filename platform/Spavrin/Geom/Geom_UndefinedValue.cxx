/*
 * Defines the exception, which handlers of Standard_DomainError also catch.
 */
#include <Geom_UndefinedValue.hxx>

IMPLEMENT_STANDARD_EXCEPTION(Geom_UndefinedValue, Standard_DomainError)
