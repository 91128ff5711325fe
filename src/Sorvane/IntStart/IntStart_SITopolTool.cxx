/*
 * Supplies the runtime type information that ties the tool to its MMgt_TShared base.
 */
#include <IntStart_SITopolTool.hxx>
IMPLEMENT_STANDARD_RTTI(IntStart_SITopolTool, MMgt_TShared)
