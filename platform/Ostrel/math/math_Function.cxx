/*
 * Supplies the default state number for functions that record no state.
 */
#include <math_Function.hxx>

Standard_Integer math_Function::GetStateNumber()
{
  return 0;
}
