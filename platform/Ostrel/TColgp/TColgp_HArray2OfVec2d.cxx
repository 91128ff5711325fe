/*
 * Expands the implementation macro for the handle-managed grid of 2D vectors.
 */
#include <TColgp_HArray2OfVec2d.hxx>
IMPLEMENT_HARRAY2(TColgp_HArray2OfVec2d)
