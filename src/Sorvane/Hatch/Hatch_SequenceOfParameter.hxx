/*
 * Declares the sequence of crossings held by a hatch line, by macro.
 */
#ifndef Hatch_SequenceOfParameter_HeaderFile
#define Hatch_SequenceOfParameter_HeaderFile
#include <Hatch_Parameter.hxx>
#include <TCollection_Sequence.hxx>
DEFINE_SEQUENCE(Hatch_SequenceOfParameter, Hatch_SequenceNodeOfSequenceOfParameter, Hatch_Parameter)
#endif
