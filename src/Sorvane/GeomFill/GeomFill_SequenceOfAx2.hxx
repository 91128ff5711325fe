/*
 * Instantiates the TCollection sequence macro for gp_Ax2 items, node class included.
 */
#ifndef GeomFill_SequenceOfAx2_HeaderFile
#define GeomFill_SequenceOfAx2_HeaderFile
#include <TCollection_Sequence.hxx>
#include <gp_Ax2.hxx>
DEFINE_SEQUENCE(GeomFill_SequenceOfAx2, GeomFill_SequenceNodeOfSequenceOfAx2, gp_Ax2)
#endif
