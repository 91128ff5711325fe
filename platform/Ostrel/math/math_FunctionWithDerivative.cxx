/*
 * Holds the out-of-line definition of the empty virtual destructor.
 */
#include <math_FunctionWithDerivative.hxx>

math_FunctionWithDerivative::~math_FunctionWithDerivative() {}
