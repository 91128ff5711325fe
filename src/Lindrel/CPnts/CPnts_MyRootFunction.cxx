#include <CPnts_MyRootFunction.hxx>

#include <math_GaussSingleIntegration.hxx>

Standard_Boolean CPnts_MyRootFunction::Value(const Standard_Real X, Standard_Real& F)
{
  // The integral keeps its sign: below X0 it is negative, which is how a
  // negative target finds a parameter before X0.
  if (myTol > 0.0)
  {
    const math_GaussSingleIntegration anInt(myFunction, myX0, X, myOrder, myTol);
    if (!anInt.IsDone())
      return Standard_False;
    F = anInt.Value() - myL;
  }
  else
  {
    const math_GaussSingleIntegration anInt(myFunction, myX0, X, myOrder);
    if (!anInt.IsDone())
      return Standard_False;
    F = anInt.Value() - myL;
  }
  return Standard_True;
}

Standard_Boolean CPnts_MyRootFunction::Derivative(const Standard_Real X, Standard_Real& D)
{
  return myFunction.Value(X, D);
}

Standard_Boolean CPnts_MyRootFunction::Values(const Standard_Real X, Standard_Real& F, Standard_Real& D)
{
  if (!Value(X, F))
    return Standard_False;
  return Derivative(X, D);
}

CPnts_MyRootFunction::~CPnts_MyRootFunction() = default;
