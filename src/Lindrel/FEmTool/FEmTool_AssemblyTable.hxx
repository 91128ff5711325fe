#ifndef FEmTool_AssemblyTable_HeaderFile
#define FEmTool_AssemblyTable_HeaderFile
// The global numbers of the unknowns of every element (columns) in every
// dimension (rows).
#include <TCollection_Array2.hxx>
#include <TColStd_HArray1OfInteger.hxx>
typedef TCollection_Array2<Handle(TColStd_HArray1OfInteger)> FEmTool_AssemblyTable;
#endif
