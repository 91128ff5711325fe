/*
 * Implements the handle-managed array of faces declared in its header.
 */
#include <IGESSolid_HArray1OfFace.hxx>
IMPLEMENT_HARRAY1(IGESSolid_HArray1OfFace)
