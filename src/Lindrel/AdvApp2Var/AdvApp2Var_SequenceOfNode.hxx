// Sequence of the nodes of the approximation grid, held by value (copies of an
// element share its arrays with the value it was copied from).
#ifndef AdvApp2Var_SequenceOfNode_HeaderFile
#define AdvApp2Var_SequenceOfNode_HeaderFile

#include <AdvApp2Var_Node.hxx>
#include <TCollection_Sequence.hxx>

DEFINE_SEQUENCE(AdvApp2Var_SequenceOfNode, AdvApp2Var_SequenceNodeOfSequenceOfNode, AdvApp2Var_Node)

#endif
