/*
 * Expands the implementation half of the array class its header declares.
 */
#include <Approx_HArray1OfAdHSurface.hxx>
IMPLEMENT_HARRAY1(Approx_HArray1OfAdHSurface)
