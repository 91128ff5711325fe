/*
 * Declares a reference-counted sequence built on TColgp_SequenceOfVec, shared through handles.
 */
#ifndef TColgp_HSequenceOfVec_HeaderFile
#define TColgp_HSequenceOfVec_HeaderFile
#include <TCollection_HSequence.hxx>
#include <TColgp_SequenceOfVec.hxx>
DEFINE_HSEQUENCE(TColgp_HSequenceOfVec, TColgp_SequenceOfVec)
#endif
