// Constraint resolution of the objective function AppDef_TheFunction.
#ifndef AppDef_TheResol_HeaderFile
#define AppDef_TheResol_HeaderFile

#include <AppDef_MultiLine.hxx>
#include <AppDef_MultiLineConstraintResolution.hxx>
#include <AppDef_MyLineTool.hxx>

// The same specialization as in the other constraint headers, so all of them rely on one shared
// definition.
extern template class AppDef_MultiLineConstraintResolution<AppDef_MultiLine, AppDef_MyLineTool>;

// Serves as the constraint argument of AppDef_TheFunction and adds no members.
class AppDef_TheResol : public AppDef_MultiLineConstraintResolution<AppDef_MultiLine, AppDef_MyLineTool>
{
public:
  using AppDef_MultiLineConstraintResolution::AppDef_MultiLineConstraintResolution;
};

#endif
