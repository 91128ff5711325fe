/*
 * Declares an ordered sequence of gp_Pnt values together with its node type.
 */
#ifndef TColgp_SequenceOfPnt_HeaderFile
#define TColgp_SequenceOfPnt_HeaderFile
#include <TCollection_Sequence.hxx>
#include <gp_Pnt.hxx>
DEFINE_SEQUENCE(TColgp_SequenceOfPnt, TColgp_SequenceNodeOfSequenceOfPnt, gp_Pnt)
#endif
