// Raised when a geometric quantity has no value at the point asked, such as
// the normal of a surface where it degenerates.
#ifndef Geom_UndefinedValue_HeaderFile
#define Geom_UndefinedValue_HeaderFile

#include <Standard_DomainError.hxx>

DEFINE_STANDARD_EXCEPTION(Geom_UndefinedValue, Standard_DomainError)

#endif
