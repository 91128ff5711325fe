/*
 * Names the array type for mesh edges, an instance of IntPolyh_Array.
 */
#ifndef IntPolyh_ArrayOfEdges_HeaderFile
#define IntPolyh_ArrayOfEdges_HeaderFile
#include <IntPolyh_Array.hxx>
#include <IntPolyh_Edge.hxx>
typedef IntPolyh_Array<IntPolyh_Edge> IntPolyh_ArrayOfEdges;
#endif
