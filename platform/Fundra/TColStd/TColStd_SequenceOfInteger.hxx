/*
 * Defines the sequence of int by macro, which also takes the name of its node type.
 */
#ifndef TColStd_SequenceOfInteger_HeaderFile
#define TColStd_SequenceOfInteger_HeaderFile
#include <TCollection_Sequence.hxx>
#include <Standard_Integer.hxx>
DEFINE_SEQUENCE(TColStd_SequenceOfInteger, TColStd_SequenceNodeOfSequenceOfInteger, Standard_Integer)
#endif
