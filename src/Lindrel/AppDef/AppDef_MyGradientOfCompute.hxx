// Gradient refinement of a Bezier multi-curve fitted to an AppDef_MultiLine.
#ifndef AppDef_MyGradientOfCompute_HeaderFile
#define AppDef_MyGradientOfCompute_HeaderFile

#include <AppDef_Gradient_BFGSOfMyGradientOfCompute.hxx>
#include <AppDef_MultiLineGradient.hxx>

// Keeps units that include this header from instantiating the template themselves; they link to
// one explicit instantiation, whose arguments must match these exactly.
extern template class AppDef_MultiLineGradient<AppDef_MultiLine, AppDef_MyLineTool, AppDef_ParFunctionOfMyGradientOfCompute, AppDef_Gradient_BFGSOfMyGradientOfCompute>;

// Adds no state or behaviour: it gives the specialization a class name of its own and inherits its
// constructors.
class AppDef_MyGradientOfCompute : public AppDef_MultiLineGradient<AppDef_MultiLine, AppDef_MyLineTool, AppDef_ParFunctionOfMyGradientOfCompute, AppDef_Gradient_BFGSOfMyGradientOfCompute>
{
public:
  using AppDef_MultiLineGradient::AppDef_MultiLineGradient;
};

#endif
