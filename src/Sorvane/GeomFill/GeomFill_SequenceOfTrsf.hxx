/*
 * Instantiates the TCollection sequence macro for gp_Trsf items, node class included.
 */
#ifndef GeomFill_SequenceOfTrsf_HeaderFile
#define GeomFill_SequenceOfTrsf_HeaderFile
#include <TCollection_Sequence.hxx>
#include <gp_Trsf.hxx>
DEFINE_SEQUENCE(GeomFill_SequenceOfTrsf, GeomFill_SequenceNodeOfSequenceOfTrsf, gp_Trsf)
#endif
