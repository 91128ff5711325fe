/*
 * Holds the explicit instantiation behind AppDef_TheGradient, emitted once for the program.
 */
#include <AppDef_TheGradient.hxx>

template class AppDef_MultiLineGradient<AppDef_MultiLine, AppDef_MyLineTool, AppDef_ParFunctionOfTheGradient, AppDef_Gradient_BFGSOfTheGradient>;
