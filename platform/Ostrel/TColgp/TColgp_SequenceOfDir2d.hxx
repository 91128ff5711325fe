/*
 * Declares an ordered sequence of gp_Dir2d values together with its node type.
 */
#ifndef TColgp_SequenceOfDir2d_HeaderFile
#define TColgp_SequenceOfDir2d_HeaderFile
#include <TCollection_Sequence.hxx>
#include <gp_Dir2d.hxx>
DEFINE_SEQUENCE(TColgp_SequenceOfDir2d, TColgp_SequenceNodeOfSequenceOfDir2d, gp_Dir2d)
#endif
