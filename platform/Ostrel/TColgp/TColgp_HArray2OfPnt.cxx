/*
 * Expands the implementation macro for the handle-managed grid of 3D points.
 */
#include <TColgp_HArray2OfPnt.hxx>
IMPLEMENT_HARRAY2(TColgp_HArray2OfPnt)
