/*
 * Holds the single explicit instantiation that the header's extern declaration relies on.
 */
#include <AppDef_Compute.hxx>

template class AppDef_MultiLineBezierCompute<AppDef_MultiLine, AppDef_MyLineTool,
                                             AppDef_ParLeastSquareOfMyGradientOfCompute, AppDef_MyGradientOfCompute>;
