// Objective function of the Bezier parameter optimisation, for direct use.
#ifndef AppDef_TheFunction_HeaderFile
#define AppDef_TheFunction_HeaderFile

#include <AppDef_TheLeastSquares.hxx>
#include <AppDef_MultiLineBezierFunction.hxx>
#include <AppDef_TheResol.hxx>

// Units that use the class link to the instantiation in AppDef_TheFunction.cxx; the argument lists
// in both places must change together.
extern template class AppDef_MultiLineBezierFunction<AppDef_MultiLine, AppDef_MyLineTool, AppDef_TheLeastSquares, AppDef_TheResol>;

// Inherits the constructors of the specialization and adds nothing to it.
class AppDef_TheFunction : public AppDef_MultiLineBezierFunction<AppDef_MultiLine, AppDef_MyLineTool, AppDef_TheLeastSquares, AppDef_TheResol>
{
public:
  using AppDef_MultiLineBezierFunction::AppDef_MultiLineBezierFunction;
};

#endif
