/*
 * Expands the implementation macro for the handle-managed array of 2D directions.
 */
#include <TColgp_HArray1OfDir2d.hxx>
IMPLEMENT_HARRAY1(TColgp_HArray1OfDir2d)
