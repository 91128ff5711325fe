#ifndef FEmTool_SeqOfLinConstr_HeaderFile
#define FEmTool_SeqOfLinConstr_HeaderFile
// The linear constraints of an assembly, each a list of coefficient vectors.
#include <TCollection_Sequence.hxx>
#include <FEmTool_ListOfVectors.hxx>
DEFINE_SEQUENCE(FEmTool_SeqOfLinConstr, FEmTool_SequenceNodeOfSeqOfLinConstr, FEmTool_ListOfVectors)
#endif
