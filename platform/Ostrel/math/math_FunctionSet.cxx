/*
 * Supplies the default state number and the empty virtual destructor.
 */
#include <math_FunctionSet.hxx>

Standard_Integer math_FunctionSet::GetStateNumber()
{
  return 0;
}

math_FunctionSet::~math_FunctionSet() {}
