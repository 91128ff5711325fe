/*
 * Implements the handle-managed two-dimensional array of gp_XYZ declared in its header.
 */
#include <TColgp_HArray2OfXYZ.hxx>
IMPLEMENT_HARRAY2(TColgp_HArray2OfXYZ)
