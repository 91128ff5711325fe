/*
 * Declares by macro the exception Standard_ProgramError, based directly on Standard_Failure.
 */
#ifndef Standard_ProgramError_HeaderFile
#define Standard_ProgramError_HeaderFile

#include <Standard_Failure.hxx>

DEFINE_STANDARD_EXCEPTION(Standard_ProgramError, Standard_Failure)

#endif
