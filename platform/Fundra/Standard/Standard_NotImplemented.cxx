/*
 * Supplies, by macro, the implementation of the Standard_NotImplemented exception.
 */
#include <Standard_NotImplemented.hxx>

IMPLEMENT_STANDARD_EXCEPTION(Standard_NotImplemented, Standard_ProgramError)
