/*
 * Declares by macro the exception Standard_OutOfMemory, based on Standard_ProgramError.
 */
#ifndef Standard_OutOfMemory_HeaderFile
#define Standard_OutOfMemory_HeaderFile

#include <Standard_ProgramError.hxx>

DEFINE_STANDARD_EXCEPTION(Standard_OutOfMemory, Standard_ProgramError)

#endif
