/*
 * Declares an exception type directly under Standard_Failure, whose handlers catch it too.
 */
#ifndef Standard_AbortiveTransaction_HeaderFile
#define Standard_AbortiveTransaction_HeaderFile

#include <Standard_Failure.hxx>

DEFINE_STANDARD_EXCEPTION(Standard_AbortiveTransaction, Standard_Failure)

#endif
