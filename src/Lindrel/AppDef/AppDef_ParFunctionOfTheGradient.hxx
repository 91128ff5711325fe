// Objective function of the gradient refinement AppDef_TheGradient.
#ifndef AppDef_ParFunctionOfTheGradient_HeaderFile
#define AppDef_ParFunctionOfTheGradient_HeaderFile

#include <AppDef_ParLeastSquareOfTheGradient.hxx>
#include <AppDef_MultiLineBezierFunction.hxx>
#include <AppDef_ResConstraintOfTheGradient.hxx>

// Suppresses implicit instantiation in the including units. The least-squares and constraint
// classes are template arguments, so this specialization is distinct from that of
// AppDef_TheFunction.
extern template class AppDef_MultiLineBezierFunction<AppDef_MultiLine, AppDef_MyLineTool, AppDef_ParLeastSquareOfTheGradient, AppDef_ResConstraintOfTheGradient>;

// Only names the specialization and inherits its constructors; the evaluation itself is in the
// template.
class AppDef_ParFunctionOfTheGradient : public AppDef_MultiLineBezierFunction<AppDef_MultiLine, AppDef_MyLineTool, AppDef_ParLeastSquareOfTheGradient, AppDef_ResConstraintOfTheGradient>
{
public:
  using AppDef_MultiLineBezierFunction::AppDef_MultiLineBezierFunction;
};

#endif
