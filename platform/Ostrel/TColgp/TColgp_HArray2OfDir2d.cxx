/*
 * Expands the implementation macro for the handle-managed grid of 2D directions.
 */
#include <TColgp_HArray2OfDir2d.hxx>
IMPLEMENT_HARRAY2(TColgp_HArray2OfDir2d)
