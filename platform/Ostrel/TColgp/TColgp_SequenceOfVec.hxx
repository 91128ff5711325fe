/*
 * Declares an ordered sequence of gp_Vec values together with its node type.
 */
#ifndef TColgp_SequenceOfVec_HeaderFile
#define TColgp_SequenceOfVec_HeaderFile
#include <TCollection_Sequence.hxx>
#include <gp_Vec.hxx>
DEFINE_SEQUENCE(TColgp_SequenceOfVec, TColgp_SequenceNodeOfSequenceOfVec, gp_Vec)
#endif
