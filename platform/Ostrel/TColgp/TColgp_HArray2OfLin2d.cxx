/*
 * Expands the implementation macro for the handle-managed grid of 2D lines.
 */
#include <TColgp_HArray2OfLin2d.hxx>
IMPLEMENT_HARRAY2(TColgp_HArray2OfLin2d)
