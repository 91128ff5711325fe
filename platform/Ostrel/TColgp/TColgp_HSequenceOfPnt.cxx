/*
 * Implements the handle-managed sequence of gp_Pnt declared in its header.
 */
#include <TColgp_HSequenceOfPnt.hxx>
IMPLEMENT_HSEQUENCE(TColgp_HSequenceOfPnt)
