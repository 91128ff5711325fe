/*
 * Declares a reference-counted sequence built on TColgp_SequenceOfDir2d, shared through handles.
 */
#ifndef TColgp_HSequenceOfDir2d_HeaderFile
#define TColgp_HSequenceOfDir2d_HeaderFile
#include <TCollection_HSequence.hxx>
#include <TColgp_SequenceOfDir2d.hxx>
DEFINE_HSEQUENCE(TColgp_HSequenceOfDir2d, TColgp_SequenceOfDir2d)
#endif
