/*
 * Names a sequence of GeomInt_ParameterAndOrientation items through the DEFINE_SEQUENCE macro;
 * including it also brings in the item type.
 */
#ifndef GeomInt_SequenceOfParameterAndOrientation_HeaderFile
#define GeomInt_SequenceOfParameterAndOrientation_HeaderFile
#include <GeomInt_ParameterAndOrientation.hxx>
#include <TCollection_Sequence.hxx>
DEFINE_SEQUENCE(GeomInt_SequenceOfParameterAndOrientation, GeomInt_SequenceNodeOfSequenceOfParameterAndOrientation,
                GeomInt_ParameterAndOrientation)
#endif
