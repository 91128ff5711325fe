#ifndef IntWalk_TheInt2S_HeaderFile
#define IntWalk_TheInt2S_HeaderFile
// The point solver of the walking, on surface adaptor handles.
#include <IntImp_Int2S.hxx>
#include <IntWalk_TheFunctionOfTheInt2S.hxx>
typedef IntImp_Int2S IntWalk_TheInt2S;
#endif
