/*
 * Defines TColStd_HSequenceOfReal by macro on top of the plain sequence TColStd_SequenceOfReal.
 */
#ifndef TColStd_HSequenceOfReal_HeaderFile
#define TColStd_HSequenceOfReal_HeaderFile
#include <TCollection_HSequence.hxx>
#include <TColStd_SequenceOfReal.hxx>
DEFINE_HSEQUENCE(TColStd_HSequenceOfReal, TColStd_SequenceOfReal)
#endif
