// Gradient refinement of a Bezier multi-curve fitted to an AppDef_MultiLine.
#ifndef AppDef_TheGradient_HeaderFile
#define AppDef_TheGradient_HeaderFile

#include <AppDef_Gradient_BFGSOfTheGradient.hxx>
#include <AppDef_MultiLineGradient.hxx>

// The matching definition is in AppDef_TheGradient.cxx; changing an argument on one side only
// would leave users of the header without the code they link to.
extern template class AppDef_MultiLineGradient<AppDef_MultiLine, AppDef_MyLineTool, AppDef_ParFunctionOfTheGradient, AppDef_Gradient_BFGSOfTheGradient>;

// A plain class name over the specialization, with its constructors inherited.
class AppDef_TheGradient : public AppDef_MultiLineGradient<AppDef_MultiLine, AppDef_MyLineTool, AppDef_ParFunctionOfTheGradient, AppDef_Gradient_BFGSOfTheGradient>
{
public:
  using AppDef_MultiLineGradient::AppDef_MultiLineGradient;
};

#endif
