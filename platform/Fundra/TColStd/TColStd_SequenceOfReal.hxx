/*
 * Defines the sequence of double that TColStd_HSequenceOfReal is built over.
 */
#ifndef TColStd_SequenceOfReal_HeaderFile
#define TColStd_SequenceOfReal_HeaderFile
#include <TCollection_Sequence.hxx>
#include <Standard_Real.hxx>
DEFINE_SEQUENCE(TColStd_SequenceOfReal, TColStd_SequenceNodeOfSequenceOfReal, Standard_Real)
#endif
