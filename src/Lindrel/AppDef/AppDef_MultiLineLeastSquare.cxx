#include <AppDef_MultiLineLeastSquare.hxx>

#include <AppDef_MultiLine.hxx>
#include <AppDef_MyLineTool.hxx>

// The one instance on the multi-line of this package; the named engines
// derive from it.
template class AppDef_MultiLineLeastSquare<AppDef_MultiLine, AppDef_MyLineTool>;
