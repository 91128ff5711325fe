/*
 * Wraps the colour array in a class that handles can share.
 */
#ifndef IGESGraph_HArray1OfColor_HeaderFile
#define IGESGraph_HArray1OfColor_HeaderFile
#include <IGESGraph_Array1OfColor.hxx>
#include <TCollection_HArray1.hxx>
DEFINE_HARRAY1(IGESGraph_HArray1OfColor, IGESGraph_Array1OfColor)
#endif
