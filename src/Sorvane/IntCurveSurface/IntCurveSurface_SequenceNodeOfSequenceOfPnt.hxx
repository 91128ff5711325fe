#ifndef IntCurveSurface_SequenceNodeOfSequenceOfPnt_HeaderFile
#define IntCurveSurface_SequenceNodeOfSequenceOfPnt_HeaderFile
// The node class is declared with its sequence.
#include <IntCurveSurface_SequenceOfPnt.hxx>
#endif
