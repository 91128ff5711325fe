#ifndef GeomFill_SequenceNodeOfSequenceOfAx2_HeaderFile
#define GeomFill_SequenceNodeOfSequenceOfAx2_HeaderFile
// The node class is declared with its sequence.
#include <GeomFill_SequenceOfAx2.hxx>
#endif
