#ifndef HatchGen_SequenceNodeOfPointsOnHatching_HeaderFile
#define HatchGen_SequenceNodeOfPointsOnHatching_HeaderFile
// The node class is declared with its sequence.
#include <HatchGen_PointsOnHatching.hxx>
#endif
