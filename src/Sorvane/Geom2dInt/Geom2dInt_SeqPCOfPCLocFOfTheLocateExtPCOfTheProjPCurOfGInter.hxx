/*
 * Declares, through the DEFINE_SEQUENCE macro, the sequence of Extrema_POnCurv2d that the
 * point/curve distance function template takes as an argument.
 */
#ifndef Geom2dInt_SeqPCOfPCLocFOfTheLocateExtPCOfTheProjPCurOfGInter_HeaderFile
#define Geom2dInt_SeqPCOfPCLocFOfTheLocateExtPCOfTheProjPCurOfGInter_HeaderFile
#include <Extrema_POnCurv2d.hxx>
#include <TCollection_Sequence.hxx>
DEFINE_SEQUENCE(Geom2dInt_SeqPCOfPCLocFOfTheLocateExtPCOfTheProjPCurOfGInter, Geom2dInt_SequenceNodeOfSeqPCOfPCLocFOfTheLocateExtPCOfTheProjPCurOfGInter,
                Extrema_POnCurv2d)
#endif
