#ifndef HatchGen_SequenceNodeOfPointsOnElement_HeaderFile
#define HatchGen_SequenceNodeOfPointsOnElement_HeaderFile
// The node class is declared with its sequence.
#include <HatchGen_PointsOnElement.hxx>
#endif
