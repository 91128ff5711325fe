// Raised by the constrained-circle and constrained-line solvers for a
// qualifier that does not apply to its argument.
#ifndef GccEnt_BadQualifier_HeaderFile
#define GccEnt_BadQualifier_HeaderFile

#include <Standard_DomainError.hxx>

DEFINE_STANDARD_EXCEPTION(GccEnt_BadQualifier, Standard_DomainError)

#endif
