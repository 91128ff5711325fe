/*
 * Declares an ordered sequence of gp_Vec2d values together with its node type.
 */
#ifndef TColgp_SequenceOfVec2d_HeaderFile
#define TColgp_SequenceOfVec2d_HeaderFile
#include <TCollection_Sequence.hxx>
#include <gp_Vec2d.hxx>
DEFINE_SEQUENCE(TColgp_SequenceOfVec2d, TColgp_SequenceNodeOfSequenceOfVec2d, gp_Vec2d)
#endif
