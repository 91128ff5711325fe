/*
 * Declares an ordered sequence of gp_XYZ values together with its node type.
 */
#ifndef TColgp_SequenceOfXYZ_HeaderFile
#define TColgp_SequenceOfXYZ_HeaderFile
#include <TCollection_Sequence.hxx>
#include <gp_XYZ.hxx>
DEFINE_SEQUENCE(TColgp_SequenceOfXYZ, TColgp_SequenceNodeOfSequenceOfXYZ, gp_XYZ)
#endif
