// Sequence of the iso-curves of one strip of the approximation grid, held by
// value (copies of an element share its arrays with the value it was copied
// from).
#ifndef AdvApp2Var_Strip_HeaderFile
#define AdvApp2Var_Strip_HeaderFile

#include <AdvApp2Var_Iso.hxx>
#include <TCollection_Sequence.hxx>

DEFINE_SEQUENCE(AdvApp2Var_Strip, AdvApp2Var_SequenceNodeOfStrip, AdvApp2Var_Iso)

#endif
