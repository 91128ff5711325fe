/*
 * Implements the handle-managed array of loops declared in its header.
 */
#include <IGESSolid_HArray1OfLoop.hxx>
IMPLEMENT_HARRAY1(IGESSolid_HArray1OfLoop)
