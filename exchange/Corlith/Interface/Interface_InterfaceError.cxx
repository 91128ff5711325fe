/*
 * Generates the out-of-class part of the exception, derived from Standard_Failure.
 */
#include <Interface_InterfaceError.hxx>

IMPLEMENT_STANDARD_EXCEPTION(Interface_InterfaceError, Standard_Failure)
