// Constraint resolution of the objective function AppDef_ParFunctionOfMyGradientbisOfBSplineCompute.
#ifndef AppDef_ResConstraintOfMyGradientbisOfBSplineCompute_HeaderFile
#define AppDef_ResConstraintOfMyGradientbisOfBSplineCompute_HeaderFile

#include <AppDef_MultiLine.hxx>
#include <AppDef_MultiLineConstraintResolution.hxx>
#include <AppDef_MyLineTool.hxx>

// The arguments name only the line and its reader, so this is the specialization
// AppDef_ResConstraintOfMyGradientOfCompute also uses, and one definition serves both.
extern template class AppDef_MultiLineConstraintResolution<AppDef_MultiLine, AppDef_MyLineTool>;

// Distinct from its sibling classes only as a type; the base and its behaviour are the same.
class AppDef_ResConstraintOfMyGradientbisOfBSplineCompute : public AppDef_MultiLineConstraintResolution<AppDef_MultiLine, AppDef_MyLineTool>
{
public:
  using AppDef_MultiLineConstraintResolution::AppDef_MultiLineConstraintResolution;
};

#endif
