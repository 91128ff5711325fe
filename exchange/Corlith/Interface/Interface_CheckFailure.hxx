// Raised by Interface_CheckTool::CheckSuccess when a model holds fails.
#ifndef Interface_CheckFailure_HeaderFile
#define Interface_CheckFailure_HeaderFile

#include <Interface_InterfaceError.hxx>

DEFINE_STANDARD_EXCEPTION(Interface_CheckFailure, Interface_InterfaceError)

#endif
