/*
 * Compiles the one shared instantiation that the header declares extern.
 */
#include <Approx_FitAndDivide.hxx>

template class Approx_GenFitAndDivide<AppCont_Function>;
