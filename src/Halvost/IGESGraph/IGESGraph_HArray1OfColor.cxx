/*
 * Supplies the implementation part of the handle-managed colour array class.
 */
#include <IGESGraph_HArray1OfColor.hxx>
IMPLEMENT_HARRAY1(IGESGraph_HArray1OfColor)
