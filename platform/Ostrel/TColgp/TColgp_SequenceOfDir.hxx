/*
 * Declares an ordered sequence of gp_Dir values together with its node type.
 */
#ifndef TColgp_SequenceOfDir_HeaderFile
#define TColgp_SequenceOfDir_HeaderFile
#include <TCollection_Sequence.hxx>
#include <gp_Dir.hxx>
DEFINE_SEQUENCE(TColgp_SequenceOfDir, TColgp_SequenceNodeOfSequenceOfDir, gp_Dir)
#endif
