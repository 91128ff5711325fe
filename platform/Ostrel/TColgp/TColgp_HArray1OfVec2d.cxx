/*
 * Expands the implementation macro for the handle-managed array of 2D vectors.
 */
#include <TColgp_HArray1OfVec2d.hxx>
IMPLEMENT_HARRAY1(TColgp_HArray1OfVec2d)
