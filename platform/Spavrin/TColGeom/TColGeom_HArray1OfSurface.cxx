/*
 * Expands the implementation macro that pairs with the header's DEFINE_HARRAY1.
 */
#include <TColGeom_HArray1OfSurface.hxx>
IMPLEMENT_HARRAY1(TColGeom_HArray1OfSurface)
