#ifndef IntCurveSurface_SequenceNodeOfSequenceOfSeg_HeaderFile
#define IntCurveSurface_SequenceNodeOfSequenceOfSeg_HeaderFile
// The node class is declared with its sequence.
#include <IntCurveSurface_SequenceOfSeg.hxx>
#endif
