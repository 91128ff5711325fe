// Small text services of the dumps.
//
// Blanks(value, width) gives the blanks that, printed before the decimal
// form of value, make it width characters wide; none when the value already
// takes width characters or more.  Blanks(count) gives count blanks.  At
// most 76 blanks are given.  The texts are constant and live for the whole
// process.
#ifndef Interface_MSG_HeaderFile
#define Interface_MSG_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <Standard_TypeDef.hxx>

class Interface_MSG
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT static Standard_CString Blanks(const Standard_Integer theValue, const Standard_Integer theWidth);
  // The same for a text: blanks that pad it to theWidth characters.
  Standard_EXPORT static Standard_CString Blanks(const Standard_CString theValue, const Standard_Integer theWidth);
  Standard_EXPORT static Standard_CString Blanks(const Standard_Integer theCount);
};

#endif
