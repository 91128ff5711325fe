/*
 * Instantiates a sequence of Extrema_POnSurf and its node type through the DEFINE_SEQUENCE macro.
 */
#ifndef Extrema_SequenceOfPOnSurf_HeaderFile
#define Extrema_SequenceOfPOnSurf_HeaderFile
#include <TCollection_Sequence.hxx>
#include <Extrema_POnSurf.hxx>
DEFINE_SEQUENCE(Extrema_SequenceOfPOnSurf, Extrema_SequenceNodeOfSequenceOfPOnSurf, Extrema_POnSurf)
#endif
