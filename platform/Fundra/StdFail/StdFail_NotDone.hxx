/*
 * Declares StdFail_NotDone through the exception macro, based directly on Standard_Failure.
 */
#ifndef StdFail_NotDone_HeaderFile
#define StdFail_NotDone_HeaderFile

#include <Standard_Failure.hxx>

DEFINE_STANDARD_EXCEPTION(StdFail_NotDone, Standard_Failure)

#endif
