/*
 * Implements the handle-managed sequence of gp_Vec2d declared in its header.
 */
#include <TColgp_HSequenceOfVec2d.hxx>
IMPLEMENT_HSEQUENCE(TColgp_HSequenceOfVec2d)
