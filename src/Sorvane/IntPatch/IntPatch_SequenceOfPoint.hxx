/*
 * Instantiates a TCollection sequence of intersection points, held by value in its nodes.
 */
#ifndef IntPatch_SequenceOfPoint_HeaderFile
#define IntPatch_SequenceOfPoint_HeaderFile
#include <IntPatch_Point.hxx>
#include <TCollection_Sequence.hxx>
DEFINE_SEQUENCE(IntPatch_SequenceOfPoint, IntPatch_SequenceNodeOfSequenceOfPoint, IntPatch_Point)
#endif
