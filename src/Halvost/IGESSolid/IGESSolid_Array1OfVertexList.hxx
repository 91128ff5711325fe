/*
 * Names the array type whose elements are handles to shared vertex lists, not copies.
 */
#ifndef IGESSolid_Array1OfVertexList_HeaderFile
#define IGESSolid_Array1OfVertexList_HeaderFile
#include <IGESSolid_VertexList.hxx>
#include <TCollection_Array1.hxx>
typedef TCollection_Array1<Handle(IGESSolid_VertexList)> IGESSolid_Array1OfVertexList;
#endif
