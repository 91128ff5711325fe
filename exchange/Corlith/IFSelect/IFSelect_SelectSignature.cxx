/*
 * Supplies the criterion for an extract selection by asking the signature, with the text and exact
 * flag fixed at construction. The base class applies the direct or reversed choice to the answer.
 */
#include <IFSelect_SelectSignature.hxx>

IMPLEMENT_STANDARD_RTTI(IFSelect_SelectSignature, IFSelect_SelectExtract)

IFSelect_SelectSignature::IFSelect_SelectSignature(const Handle(IFSelect_Signature)& theSign,
                                                   const TCollection_AsciiString&    theText,
                                                   const Standard_Boolean            theExact)
    : mySign(theSign), myText(theText), myExact(theExact)
{
}

Standard_Boolean IFSelect_SelectSignature::Sort(const Standard_Integer,
                                                const Handle(Standard_Transient)&       theEnt,
                                                const Handle(Interface_InterfaceModel)& theModel) const
{
  // The null test must come first, as it guards the call. Without a signature, a direct selection
  // is empty and a reversed one keeps the whole input.
  return !mySign.IsNull() && mySign->Matches(theEnt, theModel, myText, myExact);
}

TCollection_AsciiString IFSelect_SelectSignature::ExtractLabel() const
{
  TCollection_AsciiString aLabel(mySign.IsNull() ? "(no signature)" : mySign->Name());
  aLabel.AssignCat(myExact ? " matching " : " containing ");
  aLabel.AssignCat(myText);
  return aLabel;
}
