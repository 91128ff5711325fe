/*
 * Implements the handle-managed sequence of gp_Vec declared in its header.
 */
#include <TColgp_HSequenceOfVec.hxx>
IMPLEMENT_HSEQUENCE(TColgp_HSequenceOfVec)
