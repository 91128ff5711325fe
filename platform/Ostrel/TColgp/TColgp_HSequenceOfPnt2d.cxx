/*
 * Implements the handle-managed sequence of gp_Pnt2d declared in its header.
 */
#include <TColgp_HSequenceOfPnt2d.hxx>
IMPLEMENT_HSEQUENCE(TColgp_HSequenceOfPnt2d)
