/*
 * Expands the implementation macro for the handle-managed grid of 2D circles.
 */
#include <TColgp_HArray2OfCirc2d.hxx>
IMPLEMENT_HARRAY2(TColgp_HArray2OfCirc2d)
