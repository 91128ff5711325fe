/*
 * Declares an ordered sequence of gp_Pnt2d values together with its node type.
 */
#ifndef TColgp_SequenceOfPnt2d_HeaderFile
#define TColgp_SequenceOfPnt2d_HeaderFile
#include <TCollection_Sequence.hxx>
#include <gp_Pnt2d.hxx>
DEFINE_SEQUENCE(TColgp_SequenceOfPnt2d, TColgp_SequenceNodeOfSequenceOfPnt2d, gp_Pnt2d)
#endif
