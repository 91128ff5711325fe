// Constraint resolution of the objective function AppDef_ParFunctionOfMyGradientOfCompute.
#ifndef AppDef_ResConstraintOfMyGradientOfCompute_HeaderFile
#define AppDef_ResConstraintOfMyGradientOfCompute_HeaderFile

#include <AppDef_MultiLine.hxx>
#include <AppDef_MultiLineConstraintResolution.hxx>
#include <AppDef_MyLineTool.hxx>

// AppDef_TheResol and the other constraint classes here name this same specialization. Repeating
// the extern declaration is allowed, but the program may hold only one explicit instantiation
// definition.
extern template class AppDef_MultiLineConstraintResolution<AppDef_MultiLine, AppDef_MyLineTool>;

// A type of its own over a shared base, with inherited constructors and no added members.
class AppDef_ResConstraintOfMyGradientOfCompute : public AppDef_MultiLineConstraintResolution<AppDef_MultiLine, AppDef_MyLineTool>
{
public:
  using AppDef_MultiLineConstraintResolution::AppDef_MultiLineConstraintResolution;
};

#endif
