/*
 * Instantiates the fit-function base once per curve kind, which the header's extern declarations
 * rely on.
 */
#include <AppDef_MultiLineFitFunction.hxx>

template class AppDef_MultiLineFitFunction<AppParCurves_MultiCurve>;
template class AppDef_MultiLineFitFunction<AppParCurves_MultiBSpCurve>;
