// Sequence of the strips of iso-curves of the approximation grid, held by
// value (copies of an element share its arrays with the value it was copied
// from).
#ifndef AdvApp2Var_SequenceOfStrip_HeaderFile
#define AdvApp2Var_SequenceOfStrip_HeaderFile

#include <AdvApp2Var_Strip.hxx>
#include <TCollection_Sequence.hxx>

DEFINE_SEQUENCE(AdvApp2Var_SequenceOfStrip, AdvApp2Var_SequenceNodeOfSequenceOfStrip, AdvApp2Var_Strip)

#endif
