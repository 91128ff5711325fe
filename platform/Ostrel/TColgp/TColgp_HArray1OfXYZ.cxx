/*
 * Expands the implementation macro for the handle-managed array of coordinate triples.
 */
#include <TColgp_HArray1OfXYZ.hxx>
IMPLEMENT_HARRAY1(TColgp_HArray1OfXYZ)
