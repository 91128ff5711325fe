// A handle array of strings, with the bounds given at creation;
// Standard_OutOfRange outside them.
#ifndef Interface_HArray1OfHAsciiString_HeaderFile
#define Interface_HArray1OfHAsciiString_HeaderFile

#include <Interface_Array1OfHAsciiString.hxx>
#include <TCollection_HArray1.hxx>

DEFINE_HARRAY1(Interface_HArray1OfHAsciiString, Interface_Array1OfHAsciiString)

#endif
