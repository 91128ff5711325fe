/*
 * Defines the type descriptor and DynamicType of Standard_DivideByZero, with parent
 * Standard_NumericError.
 */
#include <Standard_DivideByZero.hxx>

IMPLEMENT_STANDARD_EXCEPTION(Standard_DivideByZero, Standard_NumericError)
