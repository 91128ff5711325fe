#ifndef FEmTool_SequenceNodeOfSeqOfLinConstr_HeaderFile
#define FEmTool_SequenceNodeOfSeqOfLinConstr_HeaderFile
// Declared with its sequence.
#include <FEmTool_SeqOfLinConstr.hxx>
#endif
