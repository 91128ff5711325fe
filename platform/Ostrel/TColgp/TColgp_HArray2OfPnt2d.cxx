/*
 * Expands the implementation macro for the handle-managed grid of 2D points.
 */
#include <TColgp_HArray2OfPnt2d.hxx>
IMPLEMENT_HARRAY2(TColgp_HArray2OfPnt2d)
