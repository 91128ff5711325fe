/*
 * Implements the handle-managed array of shells declared in its header.
 */
#include <IGESSolid_HArray1OfShell.hxx>
IMPLEMENT_HARRAY1(IGESSolid_HArray1OfShell)
