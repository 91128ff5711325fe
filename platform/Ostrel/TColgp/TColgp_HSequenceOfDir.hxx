/*
 * Declares a reference-counted sequence built on TColgp_SequenceOfDir, shared through handles.
 */
#ifndef TColgp_HSequenceOfDir_HeaderFile
#define TColgp_HSequenceOfDir_HeaderFile
#include <TCollection_HSequence.hxx>
#include <TColgp_SequenceOfDir.hxx>
DEFINE_HSEQUENCE(TColgp_HSequenceOfDir, TColgp_SequenceOfDir)
#endif
