/*
 * Declares a reference-counted sequence built on TColgp_SequenceOfVec2d, shared through handles.
 */
#ifndef TColgp_HSequenceOfVec2d_HeaderFile
#define TColgp_HSequenceOfVec2d_HeaderFile
#include <TCollection_HSequence.hxx>
#include <TColgp_SequenceOfVec2d.hxx>
DEFINE_HSEQUENCE(TColgp_HSequenceOfVec2d, TColgp_SequenceOfVec2d)
#endif
