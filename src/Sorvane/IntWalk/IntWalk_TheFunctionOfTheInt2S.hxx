#ifndef IntWalk_TheFunctionOfTheInt2S_HeaderFile
#define IntWalk_TheFunctionOfTheInt2S_HeaderFile
// The zero function of the walking's point solver, on surface adaptor handles.
#include <IntImp_ZerParFunc.hxx>
typedef IntImp_ZerParFunc IntWalk_TheFunctionOfTheInt2S;
#endif
