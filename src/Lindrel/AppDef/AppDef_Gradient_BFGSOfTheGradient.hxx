// The minimiser of AppDef_TheGradient.
#ifndef AppDef_Gradient_BFGSOfTheGradient_HeaderFile
#define AppDef_Gradient_BFGSOfTheGradient_HeaderFile

#include <AppDef_ParFunctionOfTheGradient.hxx>
#include <AppDef_MultiLineGradientBFGS.hxx>

// Pairs with the explicit instantiation in the source file of the same name, so the template's
// non-inline members are compiled there once.
extern template class AppDef_MultiLineGradientBFGS<AppDef_ParFunctionOfTheGradient>;

// Adds no state; construction goes straight to the base.
class AppDef_Gradient_BFGSOfTheGradient : public AppDef_MultiLineGradientBFGS<AppDef_ParFunctionOfTheGradient>
{
public:
  using AppDef_MultiLineGradientBFGS::AppDef_MultiLineGradientBFGS;
};

#endif
