/*
 * Declares the ordered sequence of constraint handles, through which the solver shares the
 * constraints with its caller.
 */
#ifndef NLPlate_SequenceOfHGPPConstraint_HeaderFile
#define NLPlate_SequenceOfHGPPConstraint_HeaderFile
#include <NLPlate_HGPPConstraint.hxx>
#include <TCollection_Sequence.hxx>
DEFINE_SEQUENCE(NLPlate_SequenceOfHGPPConstraint, NLPlate_SequenceNodeOfSequenceOfHGPPConstraint,
                Handle(NLPlate_HGPPConstraint))
#endif
