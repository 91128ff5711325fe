// Raised when an operation needs the inverse of a matrix that is singular.
#ifndef math_SingularMatrix_HeaderFile
#define math_SingularMatrix_HeaderFile

#include <Standard_Failure.hxx>

DEFINE_STANDARD_EXCEPTION(math_SingularMatrix, Standard_Failure)

#endif
