/*
 * Supplies, by macro, the implementation of the Standard_ProgramError exception.
 */
#include <Standard_ProgramError.hxx>

IMPLEMENT_STANDARD_EXCEPTION(Standard_ProgramError, Standard_Failure)
