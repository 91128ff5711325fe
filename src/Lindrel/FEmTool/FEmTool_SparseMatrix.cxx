/*
 * Ties the abstract matrix class into the run-time type system under MMgt_TShared.
 */
#include <FEmTool_SparseMatrix.hxx>

IMPLEMENT_STANDARD_RTTI(FEmTool_SparseMatrix, MMgt_TShared)
