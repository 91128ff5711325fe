/*
 * Implements the handle-managed sequence of gp_Dir declared in its header.
 */
#include <TColgp_HSequenceOfDir.hxx>
IMPLEMENT_HSEQUENCE(TColgp_HSequenceOfDir)
