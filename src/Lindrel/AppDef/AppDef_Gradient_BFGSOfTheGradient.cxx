/*
 * Instantiates the minimiser's base template once for the whole program.
 */
#include <AppDef_Gradient_BFGSOfTheGradient.hxx>

template class AppDef_MultiLineGradientBFGS<AppDef_ParFunctionOfTheGradient>;
