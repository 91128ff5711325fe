#ifndef Hatch_SequenceNodeOfSequenceOfParameter_HeaderFile
#define Hatch_SequenceNodeOfSequenceOfParameter_HeaderFile
// The node class is declared with its sequence.
#include <Hatch_SequenceOfParameter.hxx>
#endif
