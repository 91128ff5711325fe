/*
 * Implements the handle-managed sequence of gp_XY declared in its header.
 */
#include <TColgp_HSequenceOfXY.hxx>
IMPLEMENT_HSEQUENCE(TColgp_HSequenceOfXY)
