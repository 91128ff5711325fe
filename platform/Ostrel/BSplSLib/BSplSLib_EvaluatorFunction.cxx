/*
 * Defines the empty virtual destructor out of line, one body for all derived evaluators.
 */
#include <BSplSLib_EvaluatorFunction.hxx>

BSplSLib_EvaluatorFunction::~BSplSLib_EvaluatorFunction() {}
