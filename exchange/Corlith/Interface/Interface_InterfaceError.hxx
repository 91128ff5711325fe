// Raised by the exchange framework and its users for a call that the state
// of an object does not allow (a writer step out of order, a missing unique
// item...).  Bad data in a file is never raised: it goes to checks.
#ifndef Interface_InterfaceError_HeaderFile
#define Interface_InterfaceError_HeaderFile

#include <Standard_Failure.hxx>

DEFINE_STANDARD_EXCEPTION(Interface_InterfaceError, Standard_Failure)

#endif
