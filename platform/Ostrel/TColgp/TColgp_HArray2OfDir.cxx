/*
 * Expands the implementation macro for the handle-managed grid of 3D directions.
 */
#include <TColgp_HArray2OfDir.hxx>
IMPLEMENT_HARRAY2(TColgp_HArray2OfDir)
