/*
 * Defines a sequence whose items are handles to TCollection_HAsciiString, not the strings
 * themselves; the macro also names its node type.
 */
#ifndef TColStd_SequenceOfHAsciiString_HeaderFile
#define TColStd_SequenceOfHAsciiString_HeaderFile
#include <TCollection_Sequence.hxx>
#include <TCollection_HAsciiString.hxx>
DEFINE_SEQUENCE(TColStd_SequenceOfHAsciiString, TColStd_SequenceNodeOfSequenceOfHAsciiString,
                Handle(TCollection_HAsciiString))
#endif
