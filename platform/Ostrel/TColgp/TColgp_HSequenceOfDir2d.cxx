/*
 * Implements the handle-managed sequence of gp_Dir2d declared in its header.
 */
#include <TColgp_HSequenceOfDir2d.hxx>
IMPLEMENT_HSEQUENCE(TColgp_HSequenceOfDir2d)
