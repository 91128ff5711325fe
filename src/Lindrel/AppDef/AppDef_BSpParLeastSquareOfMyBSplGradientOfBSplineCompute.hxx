// Least-squares fit of a multi-curve to an AppDef_MultiLine, used by the
// B-spline driver and the B-spline gradient refinement.
#ifndef AppDef_BSpParLeastSquareOfMyBSplGradientOfBSplineCompute_HeaderFile
#define AppDef_BSpParLeastSquareOfMyBSplGradientOfBSplineCompute_HeaderFile

#include <AppDef_MultiLine.hxx>
#include <AppDef_MultiLineLeastSquare.hxx>
#include <AppDef_MyLineTool.hxx>

extern template class AppDef_MultiLineLeastSquare<AppDef_MultiLine, AppDef_MyLineTool>;

class AppDef_BSpParLeastSquareOfMyBSplGradientOfBSplineCompute : public AppDef_MultiLineLeastSquare<AppDef_MultiLine, AppDef_MyLineTool>
{
public:
  using AppDef_MultiLineLeastSquare::AppDef_MultiLineLeastSquare;
};

#endif
