/*
 * Expands the member definitions of the handle-managed table declared in the header.
 */
#include <FEmTool_HAssemblyTable.hxx>
IMPLEMENT_HARRAY2(FEmTool_HAssemblyTable)
