/*
 * Expands the implementation macro for the handle-managed array of 3D vectors.
 */
#include <TColgp_HArray1OfVec.hxx>
IMPLEMENT_HARRAY1(TColgp_HArray1OfVec)
