// Constraint resolution of the objective function AppDef_ParFunctionOfTheGradient.
#ifndef AppDef_ResConstraintOfTheGradient_HeaderFile
#define AppDef_ResConstraintOfTheGradient_HeaderFile

#include <AppDef_MultiLine.hxx>
#include <AppDef_MultiLineConstraintResolution.hxx>
#include <AppDef_MyLineTool.hxx>

// Shares its single explicit instantiation with the other constraint classes, so a second
// definition for this class would break the one-definition rule.
extern template class AppDef_MultiLineConstraintResolution<AppDef_MultiLine, AppDef_MyLineTool>;

// Lets AppDef_ParFunctionOfTheGradient name its own constraint type without any added code.
class AppDef_ResConstraintOfTheGradient : public AppDef_MultiLineConstraintResolution<AppDef_MultiLine, AppDef_MyLineTool>
{
public:
  using AppDef_MultiLineConstraintResolution::AppDef_MultiLineConstraintResolution;
};

#endif
