/*
 * Compares two flags by value, as the Standard_Boolean overload of IsEqual.
 */
#ifndef Standard_Boolean_HeaderFile
#define Standard_Boolean_HeaderFile
#include <Standard_TypeDef.hxx>
inline Standard_Boolean IsEqual(const Standard_Boolean theOne, const Standard_Boolean theOther) noexcept
{
  return theOne == theOther;
}
#endif
