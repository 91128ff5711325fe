/*
 * Declares the sequence type in which section lines and tangent zones keep their points.
 */
#ifndef Intf_SeqOfSectionPoint_HeaderFile
#define Intf_SeqOfSectionPoint_HeaderFile
#include <Intf_SectionPoint.hxx>
#include <TCollection_Sequence.hxx>
DEFINE_SEQUENCE(Intf_SeqOfSectionPoint, Intf_SequenceNodeOfSeqOfSectionPoint, Intf_SectionPoint)
#endif
