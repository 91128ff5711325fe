/*
 * Gives the abstract evaluator's virtual destructor its out-of-line, empty body.
 */
#include <BSplCLib_EvaluatorFunction.hxx>

BSplCLib_EvaluatorFunction::~BSplCLib_EvaluatorFunction() {}
