#ifndef Approx_SequenceNodeOfSequenceOfHArray1OfReal_HeaderFile
#define Approx_SequenceNodeOfSequenceOfHArray1OfReal_HeaderFile
// The node class is declared with its sequence.
#include <Approx_SequenceOfHArray1OfReal.hxx>
#endif
