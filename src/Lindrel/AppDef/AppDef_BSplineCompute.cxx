/*
 * Holds the explicit instantiation of the B-spline approximation template for multi-lines, which
 * the header's extern declaration refers to.
 */
#include <AppDef_BSplineCompute.hxx>

template class AppDef_MultiLineBSplineCompute<AppDef_MultiLine, AppDef_MyLineTool,
                                              AppDef_BSpParLeastSquareOfMyBSplGradientOfBSplineCompute,
                                              AppDef_MyGradientbisOfBSplineCompute,
                                              AppDef_MyBSplGradientOfBSplineCompute>;
