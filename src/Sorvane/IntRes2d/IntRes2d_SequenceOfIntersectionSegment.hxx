/*
 * Declares the sequence of coincidence segments and its node class through one macro that receives
 * both names.
 */
#ifndef IntRes2d_SequenceOfIntersectionSegment_HeaderFile
#define IntRes2d_SequenceOfIntersectionSegment_HeaderFile
#include <IntRes2d_IntersectionSegment.hxx>
#include <TCollection_Sequence.hxx>
DEFINE_SEQUENCE(IntRes2d_SequenceOfIntersectionSegment, IntRes2d_SequenceNodeOfSequenceOfIntersectionSegment,
                IntRes2d_IntersectionSegment)
#endif
