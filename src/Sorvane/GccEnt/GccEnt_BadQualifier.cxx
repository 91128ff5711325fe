/*
 * Supplies the out-of-line part of the exception, catchable as Standard_DomainError.
 */
#include <GccEnt_BadQualifier.hxx>

IMPLEMENT_STANDARD_EXCEPTION(GccEnt_BadQualifier, Standard_DomainError)
