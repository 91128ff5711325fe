/*
 * Declares the sequence of GeomPlate_Aij and its node class by macro.
 */
#ifndef GeomPlate_SequenceOfAij_HeaderFile
#define GeomPlate_SequenceOfAij_HeaderFile
#include <GeomPlate_Aij.hxx>
#include <TCollection_Sequence.hxx>
DEFINE_SEQUENCE(GeomPlate_SequenceOfAij, GeomPlate_SequenceNodeOfSequenceOfAij, GeomPlate_Aij)
#endif
