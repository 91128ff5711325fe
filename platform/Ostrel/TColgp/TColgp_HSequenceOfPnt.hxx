/*
 * Declares a reference-counted sequence built on TColgp_SequenceOfPnt, shared through handles.
 */
#ifndef TColgp_HSequenceOfPnt_HeaderFile
#define TColgp_HSequenceOfPnt_HeaderFile
#include <TCollection_HSequence.hxx>
#include <TColgp_SequenceOfPnt.hxx>
DEFINE_HSEQUENCE(TColgp_HSequenceOfPnt, TColgp_SequenceOfPnt)
#endif
