// Least-squares fit of a multi-curve to an AppDef_MultiLine, used by the
// objective function of AppDef_TheGradient.
#ifndef AppDef_ParLeastSquareOfTheGradient_HeaderFile
#define AppDef_ParLeastSquareOfTheGradient_HeaderFile

#include <AppDef_MultiLine.hxx>
#include <AppDef_MultiLineLeastSquare.hxx>
#include <AppDef_MyLineTool.hxx>

extern template class AppDef_MultiLineLeastSquare<AppDef_MultiLine, AppDef_MyLineTool>;

class AppDef_ParLeastSquareOfTheGradient : public AppDef_MultiLineLeastSquare<AppDef_MultiLine, AppDef_MyLineTool>
{
public:
  using AppDef_MultiLineLeastSquare::AppDef_MultiLineLeastSquare;
};

#endif
