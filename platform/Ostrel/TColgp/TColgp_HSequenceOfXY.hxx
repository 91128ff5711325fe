/*
 * Declares a reference-counted sequence built on TColgp_SequenceOfXY, shared through handles.
 */
#ifndef TColgp_HSequenceOfXY_HeaderFile
#define TColgp_HSequenceOfXY_HeaderFile
#include <TCollection_HSequence.hxx>
#include <TColgp_SequenceOfXY.hxx>
DEFINE_HSEQUENCE(TColgp_HSequenceOfXY, TColgp_SequenceOfXY)
#endif
