/*
 * Expands the implementation macro for the handle-managed array of 2D lines.
 */
#include <TColgp_HArray1OfLin2d.hxx>
IMPLEMENT_HARRAY1(TColgp_HArray1OfLin2d)
