/*
 * Declares a reference-counted sequence built on TColgp_SequenceOfPnt2d, shared through handles.
 */
#ifndef TColgp_HSequenceOfPnt2d_HeaderFile
#define TColgp_HSequenceOfPnt2d_HeaderFile
#include <TCollection_HSequence.hxx>
#include <TColgp_SequenceOfPnt2d.hxx>
DEFINE_HSEQUENCE(TColgp_HSequenceOfPnt2d, TColgp_SequenceOfPnt2d)
#endif
