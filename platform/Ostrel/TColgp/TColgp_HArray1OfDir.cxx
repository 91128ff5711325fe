/*
 * Expands the implementation macro for the handle-managed array of 3D directions.
 */
#include <TColgp_HArray1OfDir.hxx>
IMPLEMENT_HARRAY1(TColgp_HArray1OfDir)
