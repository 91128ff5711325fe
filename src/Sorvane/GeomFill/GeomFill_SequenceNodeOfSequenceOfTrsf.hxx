#ifndef GeomFill_SequenceNodeOfSequenceOfTrsf_HeaderFile
#define GeomFill_SequenceNodeOfSequenceOfTrsf_HeaderFile
// The node class is declared with its sequence.
#include <GeomFill_SequenceOfTrsf.hxx>
#endif
