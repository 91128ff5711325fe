/*
 * Evaluates the stored function on the stored data pointer; with no function set, it reports
 * failure and leaves F unchanged.
 */
#include <CPnts_MyGaussFunction.hxx>

Standard_Boolean CPnts_MyGaussFunction::Value(const Standard_Real X, Standard_Real& F)
{
  if (myFunction == nullptr)
    return Standard_False;
  F = myFunction(X, myData);
  return Standard_True;
}
