/*
 * Implements the math_SingularMatrix exception through the macro, based on Standard_Failure.
 */
#include <math_SingularMatrix.hxx>

IMPLEMENT_STANDARD_EXCEPTION(math_SingularMatrix, Standard_Failure)
