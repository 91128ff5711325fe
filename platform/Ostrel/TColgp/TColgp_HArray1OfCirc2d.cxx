/*
 * Expands the implementation macro for the handle-managed array of 2D circles.
 */
#include <TColgp_HArray1OfCirc2d.hxx>
IMPLEMENT_HARRAY1(TColgp_HArray1OfCirc2d)
