/*
 * Gives the abstract function class its virtual destructor, which does nothing.
 */
#include <AdvApprox_EvaluatorFunction.hxx>

AdvApprox_EvaluatorFunction::~AdvApprox_EvaluatorFunction() {}
