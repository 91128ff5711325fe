/*
 * Holds the single out-of-line expansion matching the header's DEFINE_HARRAY1.
 */
#include <Approx_HArray1OfGTrsf2d.hxx>
IMPLEMENT_HARRAY1(Approx_HArray1OfGTrsf2d)
