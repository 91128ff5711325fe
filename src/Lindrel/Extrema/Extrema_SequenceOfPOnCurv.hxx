/*
 * Instantiates a sequence of Extrema_POnCurv and its node type through the DEFINE_SEQUENCE macro.
 */
#ifndef Extrema_SequenceOfPOnCurv_HeaderFile
#define Extrema_SequenceOfPOnCurv_HeaderFile
#include <TCollection_Sequence.hxx>
#include <Extrema_POnCurv.hxx>
DEFINE_SEQUENCE(Extrema_SequenceOfPOnCurv, Extrema_SequenceNodeOfSequenceOfPOnCurv, Extrema_POnCurv)
#endif
