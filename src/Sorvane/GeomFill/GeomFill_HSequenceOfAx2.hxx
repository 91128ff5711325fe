/*
 * Declares, through the library macro, a sequence of Ax2 shared by handle.
 */
#ifndef GeomFill_HSequenceOfAx2_HeaderFile
#define GeomFill_HSequenceOfAx2_HeaderFile
#include <GeomFill_SequenceOfAx2.hxx>
#include <TCollection_HSequence.hxx>
DEFINE_HSEQUENCE(GeomFill_HSequenceOfAx2, GeomFill_SequenceOfAx2)
#endif
