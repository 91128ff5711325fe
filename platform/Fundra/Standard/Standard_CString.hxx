// Functions on C texts.
#ifndef Standard_CString_HeaderFile
#define Standard_CString_HeaderFile

#include <Standard_TypeDef.hxx>

#include <cstring>

inline Standard_Boolean IsEqual(const Standard_CString theOne, const Standard_CString theOther) noexcept
{
  return std::strcmp(theOne, theOther) == 0;
}

// A bucket number in 1..theUpper for a text.
Standard_EXPORT Standard_Integer HashCode(const Standard_CString theText, const Standard_Integer theUpper);

#endif
