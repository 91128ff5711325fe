#ifndef IntRes2d_SequenceNodeOfSequenceOfIntersectionPoint_HeaderFile
#define IntRes2d_SequenceNodeOfSequenceOfIntersectionPoint_HeaderFile
// The node class is declared with its sequence.
#include <IntRes2d_SequenceOfIntersectionPoint.hxx>
#endif
