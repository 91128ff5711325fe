/*
 * Declares the sequence class of IntSurf_Couple items and its node class through the
 * DEFINE_SEQUENCE macro.
 */
#ifndef IntSurf_SequenceOfCouple_HeaderFile
#define IntSurf_SequenceOfCouple_HeaderFile
#include <IntSurf_Couple.hxx>
#include <TCollection_Sequence.hxx>
DEFINE_SEQUENCE(IntSurf_SequenceOfCouple, IntSurf_SequenceNodeOfSequenceOfCouple, IntSurf_Couple)
#endif
