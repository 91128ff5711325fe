/*
 * Supplies, by macro, the implementation of the Standard_MultiplyDefined exception.
 */
#include <Standard_MultiplyDefined.hxx>

IMPLEMENT_STANDARD_EXCEPTION(Standard_MultiplyDefined, Standard_DomainError)
