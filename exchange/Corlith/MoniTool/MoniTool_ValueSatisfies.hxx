// A check that a text value must pass to be accepted by a typed value.
#ifndef MoniTool_ValueSatisfies_HeaderFile
#define MoniTool_ValueSatisfies_HeaderFile

#include <TCollection_HAsciiString.hxx>

typedef Standard_Boolean (*MoniTool_ValueSatisfies)(const Handle(TCollection_HAsciiString)& theValue);

#endif
