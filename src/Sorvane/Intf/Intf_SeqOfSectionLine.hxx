/*
 * Declares the sequence type that holds section lines, through the DEFINE_SEQUENCE macro.
 */
#ifndef Intf_SeqOfSectionLine_HeaderFile
#define Intf_SeqOfSectionLine_HeaderFile
#include <Intf_SectionLine.hxx>
#include <TCollection_Sequence.hxx>
DEFINE_SEQUENCE(Intf_SeqOfSectionLine, Intf_SequenceNodeOfSeqOfSectionLine, Intf_SectionLine)
#endif
