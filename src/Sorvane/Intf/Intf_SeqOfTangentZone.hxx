/*
 * Declares the sequence type that holds tangent zones, through the DEFINE_SEQUENCE macro.
 */
#ifndef Intf_SeqOfTangentZone_HeaderFile
#define Intf_SeqOfTangentZone_HeaderFile
#include <Intf_TangentZone.hxx>
#include <TCollection_Sequence.hxx>
DEFINE_SEQUENCE(Intf_SeqOfTangentZone, Intf_SequenceNodeOfSeqOfTangentZone, Intf_TangentZone)
#endif
