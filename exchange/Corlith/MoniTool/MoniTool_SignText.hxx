// A signature: gives a short text that characterises an object, for sorting
// and counting objects by that text.
#ifndef MoniTool_SignText_HeaderFile
#define MoniTool_SignText_HeaderFile

#include <MMgt_TShared.hxx>
#include <TCollection_AsciiString.hxx>

DEFINE_STANDARD_HANDLE(MoniTool_SignText, MMgt_TShared)

class MoniTool_SignText : public MMgt_TShared
{
public:
  // The name of the signature.
  Standard_EXPORT virtual Standard_CString Name() const = 0;

  // The text of theEnt, given a context object (a model for instance).
  Standard_EXPORT virtual TCollection_AsciiString Text(const Handle(Standard_Transient)& theEnt,
                                                       const Handle(Standard_Transient)& theContext) const = 0;

  // Text with a null context.
  Standard_EXPORT virtual TCollection_AsciiString TextAlone(const Handle(Standard_Transient)& theEnt) const;

  DEFINE_STANDARD_RTTI(MoniTool_SignText)
};

#endif
