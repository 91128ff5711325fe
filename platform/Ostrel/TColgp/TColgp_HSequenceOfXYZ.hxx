/*
 * Declares a reference-counted sequence built on TColgp_SequenceOfXYZ, shared through handles.
 */
#ifndef TColgp_HSequenceOfXYZ_HeaderFile
#define TColgp_HSequenceOfXYZ_HeaderFile
#include <TCollection_HSequence.hxx>
#include <TColgp_SequenceOfXYZ.hxx>
DEFINE_HSEQUENCE(TColgp_HSequenceOfXYZ, TColgp_SequenceOfXYZ)
#endif
