#include <IFSelect_Transformer.hxx>

IMPLEMENT_STANDARD_RTTI(IFSelect_Transformer, MMgt_TShared)

Standard_Boolean IFSelect_Transformer::ChangeProtocol(Handle(Interface_Protocol)& theNewProtocol) const
{
  theNewProtocol.Nullify();
  return Standard_False;
}
