// The function of two parameters that a two-variable approximation
// approximates, supplied by the caller (who owns it).
//
// Evaluate receives every argument by address:
//  Dimension   number of real components;
//  UStartEnd   the true U bounds (first, last) of the domain being worked on;
//  VStartEnd   the true V bounds (always U first, then V);
//  FavorIso    1: U is held at ConstParam and Parameters are values of V;
//              2: V is held and Parameters are values of U;
//  ConstParam  the fixed parameter;
//  NbParams    the number of parameters, at least 1;
//  Parameters  the parameters;
//  UOrder, VOrder  orders of derivation in U and in V (0: the value), with
//              respect to the true parameters;
//  Result      for the l-th parameter (from 1), the components of the
//              derivative at positions (l - 1) Dimension + 1 .. l Dimension;
//  ErrorCode   0 on success, positive on failure.
#ifndef AdvApp2Var_EvaluatorFunc2Var_HeaderFile
#define AdvApp2Var_EvaluatorFunc2Var_HeaderFile

#include <Standard_TypeDef.hxx>

class AdvApp2Var_EvaluatorFunc2Var
{
public:
  virtual ~AdvApp2Var_EvaluatorFunc2Var() {}

  virtual void Evaluate(Standard_Integer* Dimension, Standard_Real* UStartEnd, Standard_Real* VStartEnd,
                        Standard_Integer* FavorIso, Standard_Real* ConstParam, Standard_Integer* NbParams,
                        Standard_Real* Parameters, Standard_Integer* UOrder, Standard_Integer* VOrder,
                        Standard_Real* Result, Standard_Integer* ErrorCode) const = 0;
};

#endif
