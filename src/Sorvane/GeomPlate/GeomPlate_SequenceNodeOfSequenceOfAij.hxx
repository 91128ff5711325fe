#ifndef GeomPlate_SequenceNodeOfSequenceOfAij_HeaderFile
#define GeomPlate_SequenceNodeOfSequenceOfAij_HeaderFile
// Declared with its sequence.
#include <GeomPlate_SequenceOfAij.hxx>
#endif
