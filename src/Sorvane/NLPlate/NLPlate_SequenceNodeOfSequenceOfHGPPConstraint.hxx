#ifndef NLPlate_SequenceNodeOfSequenceOfHGPPConstraint_HeaderFile
#define NLPlate_SequenceNodeOfSequenceOfHGPPConstraint_HeaderFile
// Declared with its sequence.
#include <NLPlate_SequenceOfHGPPConstraint.hxx>
#endif
