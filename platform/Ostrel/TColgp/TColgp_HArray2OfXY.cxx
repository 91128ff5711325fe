/*
 * Implements the handle-managed two-dimensional array of gp_XY declared in its header.
 */
#include <TColgp_HArray2OfXY.hxx>
IMPLEMENT_HARRAY2(TColgp_HArray2OfXY)
