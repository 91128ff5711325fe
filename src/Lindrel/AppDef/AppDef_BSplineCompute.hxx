// Approximation of an AppDef_MultiLine by one B-spline multi-curve.
#ifndef AppDef_BSplineCompute_HeaderFile
#define AppDef_BSplineCompute_HeaderFile

#include <AppDef_BSpParLeastSquareOfMyBSplGradientOfBSplineCompute.hxx>
#include <AppDef_MultiLineBSplineCompute.hxx>
#include <AppDef_MyBSplGradientOfBSplineCompute.hxx>
#include <AppDef_MyGradientbisOfBSplineCompute.hxx>

// Stops each including file from instantiating the template implicitly; the arguments must match
// those of the explicit instantiation in the .cxx file, or the linker would lack its members.
extern template class AppDef_MultiLineBSplineCompute<AppDef_MultiLine, AppDef_MyLineTool,
                                                     AppDef_BSpParLeastSquareOfMyBSplGradientOfBSplineCompute,
                                                     AppDef_MyGradientbisOfBSplineCompute,
                                                     AppDef_MyBSplGradientOfBSplineCompute>;

// Gives the instantiated template a plain class name. It adds no state or behaviour and inherits
// the base constructors, so changes to the algorithm belong in the template.
class AppDef_BSplineCompute
    : public AppDef_MultiLineBSplineCompute<AppDef_MultiLine, AppDef_MyLineTool,
                                            AppDef_BSpParLeastSquareOfMyBSplGradientOfBSplineCompute,
                                            AppDef_MyGradientbisOfBSplineCompute, AppDef_MyBSplGradientOfBSplineCompute>
{
public:
  using AppDef_MultiLineBSplineCompute::AppDef_MultiLineBSplineCompute;
};

#endif
