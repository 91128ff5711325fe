// Gradient refinement of a Bezier multi-curve fitted to an AppDef_MultiLine.
#ifndef AppDef_MyGradientbisOfBSplineCompute_HeaderFile
#define AppDef_MyGradientbisOfBSplineCompute_HeaderFile

#include <AppDef_Gradient_BFGSOfMyGradientbisOfBSplineCompute.hxx>
#include <AppDef_MultiLineGradient.hxx>

// The arguments differ from those of AppDef_MyGradientOfCompute, so this is a separate
// specialization and needs its own explicit instantiation, exactly one in the program.
extern template class AppDef_MultiLineGradient<AppDef_MultiLine, AppDef_MyLineTool, AppDef_ParFunctionOfMyGradientbisOfBSplineCompute, AppDef_Gradient_BFGSOfMyGradientbisOfBSplineCompute>;

// A named class over that specialization with inherited constructors and nothing added, so any
// change of behaviour belongs in the template.
class AppDef_MyGradientbisOfBSplineCompute : public AppDef_MultiLineGradient<AppDef_MultiLine, AppDef_MyLineTool, AppDef_ParFunctionOfMyGradientbisOfBSplineCompute, AppDef_Gradient_BFGSOfMyGradientbisOfBSplineCompute>
{
public:
  using AppDef_MultiLineGradient::AppDef_MultiLineGradient;
};

#endif
