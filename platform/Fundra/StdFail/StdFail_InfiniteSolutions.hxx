/*
 * Declares StdFail_InfiniteSolutions through the exception macro, based directly on
 * Standard_Failure.
 */
#ifndef StdFail_InfiniteSolutions_HeaderFile
#define StdFail_InfiniteSolutions_HeaderFile

#include <Standard_Failure.hxx>

DEFINE_STANDARD_EXCEPTION(StdFail_InfiniteSolutions, Standard_Failure)

#endif
