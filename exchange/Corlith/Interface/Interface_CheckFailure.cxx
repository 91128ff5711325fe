/*
 * Supplies the implementation part of the exception declared in the header.
 */
#include <Interface_CheckFailure.hxx>

IMPLEMENT_STANDARD_EXCEPTION(Interface_CheckFailure, Interface_InterfaceError)
