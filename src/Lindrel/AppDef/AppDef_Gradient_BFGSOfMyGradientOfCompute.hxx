// The minimiser of AppDef_MyGradientOfCompute.
#ifndef AppDef_Gradient_BFGSOfMyGradientOfCompute_HeaderFile
#define AppDef_Gradient_BFGSOfMyGradientOfCompute_HeaderFile

#include <AppDef_ParFunctionOfMyGradientOfCompute.hxx>
#include <AppDef_MultiLineGradientBFGS.hxx>

// Files that include this header do not instantiate the base template's non-inline members
// themselves; one source file must hold the explicit instantiation.
extern template class AppDef_MultiLineGradientBFGS<AppDef_ParFunctionOfMyGradientOfCompute>;

// Only a name of its own: the base constructors are inherited.
class AppDef_Gradient_BFGSOfMyGradientOfCompute : public AppDef_MultiLineGradientBFGS<AppDef_ParFunctionOfMyGradientOfCompute>
{
public:
  using AppDef_MultiLineGradientBFGS::AppDef_MultiLineGradientBFGS;
};

#endif
