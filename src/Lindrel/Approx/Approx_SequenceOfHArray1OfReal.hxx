/*
 * Instantiates the sequence of shared real arrays, together with its node class, by macro.
 */
#ifndef Approx_SequenceOfHArray1OfReal_HeaderFile
#define Approx_SequenceOfHArray1OfReal_HeaderFile
#include <TCollection_Sequence.hxx>
#include <TColStd_HArray1OfReal.hxx>
DEFINE_SEQUENCE(Approx_SequenceOfHArray1OfReal, Approx_SequenceNodeOfSequenceOfHArray1OfReal,
                Handle(TColStd_HArray1OfReal))
#endif
