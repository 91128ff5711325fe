/*
 * Names the array of colour handles that IGESGraph_HArray1OfColor builds on.
 */
#ifndef IGESGraph_Array1OfColor_HeaderFile
#define IGESGraph_Array1OfColor_HeaderFile
#include <IGESGraph_Color.hxx>
#include <TCollection_Array1.hxx>
typedef TCollection_Array1<Handle(IGESGraph_Color)> IGESGraph_Array1OfColor;
#endif
