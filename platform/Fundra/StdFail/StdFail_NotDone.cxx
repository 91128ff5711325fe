/*
 * Expands the implementation macro for StdFail_NotDone, with base Standard_Failure.
 */
#include <StdFail_NotDone.hxx>

IMPLEMENT_STANDARD_EXCEPTION(StdFail_NotDone, Standard_Failure)
