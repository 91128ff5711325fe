/*
 * Expands the implementation macro for StdFail_InfiniteSolutions, with base Standard_Failure.
 */
#include <StdFail_InfiniteSolutions.hxx>

IMPLEMENT_STANDARD_EXCEPTION(StdFail_InfiniteSolutions, Standard_Failure)
