/*
 * Implements the handle-managed sequence of gp_XYZ declared in its header.
 */
#include <TColgp_HSequenceOfXYZ.hxx>
IMPLEMENT_HSEQUENCE(TColgp_HSequenceOfXYZ)
