/*
 * Defines the sequence of Standard_Transient handles by macro, which also takes the name of its
 * node type.
 */
#ifndef TColStd_SequenceOfTransient_HeaderFile
#define TColStd_SequenceOfTransient_HeaderFile
#include <TCollection_Sequence.hxx>
#include <Standard_Transient.hxx>
DEFINE_SEQUENCE(TColStd_SequenceOfTransient, TColStd_SequenceNodeOfSequenceOfTransient, Handle(Standard_Transient))
#endif
