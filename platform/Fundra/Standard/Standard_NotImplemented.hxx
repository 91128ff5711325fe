/*
 * Declares by macro the exception Standard_NotImplemented, based on Standard_ProgramError.
 */
#ifndef Standard_NotImplemented_HeaderFile
#define Standard_NotImplemented_HeaderFile

#include <Standard_ProgramError.hxx>

DEFINE_STANDARD_EXCEPTION(Standard_NotImplemented, Standard_ProgramError)

#endif
