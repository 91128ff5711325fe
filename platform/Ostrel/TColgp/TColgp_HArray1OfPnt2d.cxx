/*
 * Expands the implementation macro for the handle-managed array of 2D points.
 */
#include <TColgp_HArray1OfPnt2d.hxx>
IMPLEMENT_HARRAY1(TColgp_HArray1OfPnt2d)
