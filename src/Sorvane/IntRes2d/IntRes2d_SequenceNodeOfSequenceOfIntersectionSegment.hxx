#ifndef IntRes2d_SequenceNodeOfSequenceOfIntersectionSegment_HeaderFile
#define IntRes2d_SequenceNodeOfSequenceOfIntersectionSegment_HeaderFile
// The node class is declared with its sequence.
#include <IntRes2d_SequenceOfIntersectionSegment.hxx>
#endif
