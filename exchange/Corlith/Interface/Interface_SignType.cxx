/*
 * Serves the generic text signature by casting the context to a model and copying the text of
 * Value.
 */
#include <Interface_SignType.hxx>

IMPLEMENT_STANDARD_RTTI(Interface_SignType, MoniTool_SignText)

TCollection_AsciiString Interface_SignType::Text(const Handle(Standard_Transient)& theEnt,
                                                 const Handle(Standard_Transient)& theContext) const
{
  return TCollection_AsciiString(Value(theEnt, Handle(Interface_InterfaceModel)::DownCast(theContext)));
}
