#include <AppDef_MultiLineConstraintResolution.hxx>

#include <AppDef_MultiLine.hxx>
#include <AppDef_MyLineTool.hxx>

// The one instance on the multi-line of this package; the named resolutions
// derive from it.
template class AppDef_MultiLineConstraintResolution<AppDef_MultiLine, AppDef_MyLineTool>;
