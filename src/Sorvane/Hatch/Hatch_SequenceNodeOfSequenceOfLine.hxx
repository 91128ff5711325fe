#ifndef Hatch_SequenceNodeOfSequenceOfLine_HeaderFile
#define Hatch_SequenceNodeOfSequenceOfLine_HeaderFile
// The node class is declared with its sequence.
#include <Hatch_SequenceOfLine.hxx>
#endif
