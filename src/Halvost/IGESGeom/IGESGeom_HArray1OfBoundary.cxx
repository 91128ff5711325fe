/*
 * Generates the method bodies of the handle-managed array of boundaries.
 */
#include <IGESGeom_HArray1OfBoundary.hxx>
IMPLEMENT_HARRAY1(IGESGeom_HArray1OfBoundary)
