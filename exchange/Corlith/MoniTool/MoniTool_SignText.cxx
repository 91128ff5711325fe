/*
 * Lets a signature be taken without a context, through the subclass's Text.
 */
#include <MoniTool_SignText.hxx>

IMPLEMENT_STANDARD_RTTI(MoniTool_SignText, MMgt_TShared)

TCollection_AsciiString MoniTool_SignText::TextAlone(const Handle(Standard_Transient)& theEnt) const
{
  return Text(theEnt, Handle(Standard_Transient)());
}
