// Raised when a solution line is parallel to the reference line, so that
// it has no intersection point with it.
#ifndef Geom2dGcc_IsParallel_HeaderFile
#define Geom2dGcc_IsParallel_HeaderFile

#include <Standard_DomainError.hxx>

DEFINE_STANDARD_EXCEPTION(Geom2dGcc_IsParallel, Standard_DomainError)

#endif
