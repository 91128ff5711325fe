/*
 * Declares the sequence of hatch lines and its node class by macro.
 */
#ifndef Hatch_SequenceOfLine_HeaderFile
#define Hatch_SequenceOfLine_HeaderFile
#include <Hatch_Line.hxx>
#include <TCollection_Sequence.hxx>
DEFINE_SEQUENCE(Hatch_SequenceOfLine, Hatch_SequenceNodeOfSequenceOfLine, Hatch_Line)
#endif
