/*
 * Expands the implementation macro for the class its header defines over TColStd_SequenceOfReal.
 */
#include <TColStd_HSequenceOfReal.hxx>
IMPLEMENT_HSEQUENCE(TColStd_HSequenceOfReal)
