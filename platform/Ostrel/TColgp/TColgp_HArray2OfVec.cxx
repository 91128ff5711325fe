/*
 * Expands the implementation macro for the handle-managed grid of 3D vectors.
 */
#include <TColgp_HArray2OfVec.hxx>
IMPLEMENT_HARRAY2(TColgp_HArray2OfVec)
