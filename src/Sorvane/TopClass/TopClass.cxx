/*
 * Keeps the flag, false at start, reachable only through its setter and getter.
 */
#include <TopClass.hxx>

namespace
{
Standard_Boolean theTraceFC = Standard_False;
}

void TopClass_SettraceFC(const Standard_Boolean theFlag)
{
  theTraceFC = theFlag;
}

Standard_Boolean TopClass_GettraceFC()
{
  return theTraceFC;
}
