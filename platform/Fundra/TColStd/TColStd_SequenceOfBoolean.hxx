/*
 * Defines the sequence of bool by macro, which also takes the name of its node type.
 */
#ifndef TColStd_SequenceOfBoolean_HeaderFile
#define TColStd_SequenceOfBoolean_HeaderFile
#include <TCollection_Sequence.hxx>
#include <Standard_Boolean.hxx>
DEFINE_SEQUENCE(TColStd_SequenceOfBoolean, TColStd_SequenceNodeOfSequenceOfBoolean, Standard_Boolean)
#endif
