/*
 * Implements the GeomPlate_Aij sequence and its node, where that header exists.
 */
#if __has_include(<GeomPlate_Aij.hxx>)
#include <GeomPlate_SequenceOfAij.hxx>
IMPLEMENT_SEQUENCE(GeomPlate_SequenceOfAij, GeomPlate_SequenceNodeOfSequenceOfAij)
#endif
