/*
 * Out-of-line default bodies that concrete functions inherit unless they override them.
 */
#include <math_MultipleVarFunction.hxx>

Standard_Integer math_MultipleVarFunction::GetStateNumber()
{
  return 0;
}

math_MultipleVarFunction::~math_MultipleVarFunction() {}
