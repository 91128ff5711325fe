/*
 * Declares the handle-managed form of the two-dimensional array FEmTool_AssemblyTable.
 */
#ifndef FEmTool_HAssemblyTable_HeaderFile
#define FEmTool_HAssemblyTable_HeaderFile
#include <TCollection_HArray2.hxx>
#include <FEmTool_AssemblyTable.hxx>
DEFINE_HARRAY2(FEmTool_HAssemblyTable, FEmTool_AssemblyTable)
#endif
