/*
 * Declares the sequence of intersection points and its node class through one macro that receives
 * both names.
 */
#ifndef IntRes2d_SequenceOfIntersectionPoint_HeaderFile
#define IntRes2d_SequenceOfIntersectionPoint_HeaderFile
#include <IntRes2d_IntersectionPoint.hxx>
#include <TCollection_Sequence.hxx>
DEFINE_SEQUENCE(IntRes2d_SequenceOfIntersectionPoint, IntRes2d_SequenceNodeOfSequenceOfIntersectionPoint,
                IntRes2d_IntersectionPoint)
#endif
