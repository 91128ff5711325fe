/*
 * Expands the implementation macro for the handle-managed array of coordinate pairs.
 */
#include <TColgp_HArray1OfXY.hxx>
IMPLEMENT_HARRAY1(TColgp_HArray1OfXY)
