/*
 * Implements the exception as a Standard_DomainError, so handlers of that type catch it.
 */
#include <Geom2dGcc_IsParallel.hxx>

IMPLEMENT_STANDARD_EXCEPTION(Geom2dGcc_IsParallel, Standard_DomainError)
