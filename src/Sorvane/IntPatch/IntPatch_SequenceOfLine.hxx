/*
 * Instantiates a TCollection sequence of line handles; copying it shares the lines themselves.
 */
#ifndef IntPatch_SequenceOfLine_HeaderFile
#define IntPatch_SequenceOfLine_HeaderFile
#include <IntPatch_Line.hxx>
#include <TCollection_Sequence.hxx>
DEFINE_SEQUENCE(IntPatch_SequenceOfLine, IntPatch_SequenceNodeOfSequenceOfLine, Handle_IntPatch_Line)
#endif
