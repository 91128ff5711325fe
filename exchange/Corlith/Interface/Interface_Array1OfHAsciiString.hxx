/*
 * Names the one-dimensional array type whose items are handles to strings, not the strings
 * themselves.
 */
#ifndef Interface_Array1OfHAsciiString_HeaderFile
#define Interface_Array1OfHAsciiString_HeaderFile

#include <TCollection_Array1.hxx>
#include <TCollection_HAsciiString.hxx>

typedef TCollection_Array1<Handle(TCollection_HAsciiString)> Interface_Array1OfHAsciiString;

#endif
