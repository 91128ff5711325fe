/*
 * Supplies, by macro, the implementation of the Standard_OutOfMemory exception.
 */
#include <Standard_OutOfMemory.hxx>

IMPLEMENT_STANDARD_EXCEPTION(Standard_OutOfMemory, Standard_ProgramError)
