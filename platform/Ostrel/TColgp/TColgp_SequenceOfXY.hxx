/*
 * Declares an ordered sequence of gp_XY values together with its node type.
 */
#ifndef TColgp_SequenceOfXY_HeaderFile
#define TColgp_SequenceOfXY_HeaderFile
#include <TCollection_Sequence.hxx>
#include <gp_XY.hxx>
DEFINE_SEQUENCE(TColgp_SequenceOfXY, TColgp_SequenceNodeOfSequenceOfXY, gp_XY)
#endif
