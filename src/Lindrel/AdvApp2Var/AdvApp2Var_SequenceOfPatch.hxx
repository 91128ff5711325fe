// Sequence of the patches of the approximation grid, held by value (copies of
// an element share its arrays with the value it was copied from).
#ifndef AdvApp2Var_SequenceOfPatch_HeaderFile
#define AdvApp2Var_SequenceOfPatch_HeaderFile

#include <AdvApp2Var_Patch.hxx>
#include <TCollection_Sequence.hxx>

DEFINE_SEQUENCE(AdvApp2Var_SequenceOfPatch, AdvApp2Var_SequenceNodeOfSequenceOfPatch, AdvApp2Var_Patch)

#endif
