/*
 * Holds the explicit instantiation that the extern declaration in the header refers to.
 */
#include <AppDef_TheFunction.hxx>

template class AppDef_MultiLineBezierFunction<AppDef_MultiLine, AppDef_MyLineTool, AppDef_TheLeastSquares, AppDef_TheResol>;
