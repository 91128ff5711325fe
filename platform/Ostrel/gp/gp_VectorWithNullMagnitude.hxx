// Raised, with the message " ", by the angle operations of vectors when a
// vector's magnitude is not above gp::Resolution().
#ifndef gp_VectorWithNullMagnitude_HeaderFile
#define gp_VectorWithNullMagnitude_HeaderFile

#include <Standard_DomainError.hxx>

DEFINE_STANDARD_EXCEPTION(gp_VectorWithNullMagnitude, Standard_DomainError)

#endif
