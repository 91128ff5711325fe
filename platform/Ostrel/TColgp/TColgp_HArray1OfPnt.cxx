/*
 * Expands the implementation macro for the handle-managed array of 3D points.
 */
#include <TColgp_HArray1OfPnt.hxx>
IMPLEMENT_HARRAY1(TColgp_HArray1OfPnt)
