// Least-squares fit of a multi-curve to an AppDef_MultiLine, used by the
// single-span gradient refinement of the B-spline driver.
#ifndef AppDef_ParLeastSquareOfMyGradientbisOfBSplineCompute_HeaderFile
#define AppDef_ParLeastSquareOfMyGradientbisOfBSplineCompute_HeaderFile

#include <AppDef_MultiLine.hxx>
#include <AppDef_MultiLineLeastSquare.hxx>
#include <AppDef_MyLineTool.hxx>

extern template class AppDef_MultiLineLeastSquare<AppDef_MultiLine, AppDef_MyLineTool>;

class AppDef_ParLeastSquareOfMyGradientbisOfBSplineCompute : public AppDef_MultiLineLeastSquare<AppDef_MultiLine, AppDef_MyLineTool>
{
public:
  using AppDef_MultiLineLeastSquare::AppDef_MultiLineLeastSquare;
};

#endif
