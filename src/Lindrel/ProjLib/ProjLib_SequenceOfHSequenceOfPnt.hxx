// A sequence of shared point sequences: one item per continuous part of a
// composite projection, each point holding (t, u, v) as (X, Y, Z).
#ifndef ProjLib_SequenceOfHSequenceOfPnt_HeaderFile
#define ProjLib_SequenceOfHSequenceOfPnt_HeaderFile
#include <TCollection_Sequence.hxx>
#include <TColgp_HSequenceOfPnt.hxx>
DEFINE_SEQUENCE(ProjLib_SequenceOfHSequenceOfPnt, ProjLib_SequenceNodeOfSequenceOfHSequenceOfPnt,
                Handle(TColgp_HSequenceOfPnt))
#endif
