#include <IFSelect_SignMultiple.hxx>

#include <string>

IMPLEMENT_STANDARD_RTTI(IFSelect_SignMultiple, IFSelect_Signature)

IFSelect_SignMultiple::IFSelect_SignMultiple(const Standard_CString theName) : IFSelect_Signature(theName) {}

void IFSelect_SignMultiple::Add(const Handle(IFSelect_Signature)& theSign,
                                const Standard_Integer            theWidth,
                                const Standard_Boolean            theMaxi)
{
  if (!theSign.IsNull())
    myParts.push_back(Part{theSign, theWidth, theMaxi});
}

Standard_CString IFSelect_SignMultiple::Value(const Handle(Standard_Transient)&       theEnt,
                                              const Handle(Interface_InterfaceModel)& theModel) const
{
  std::string aText;
  for (std::size_t i = 0; i < myParts.size(); ++i)
  {
    std::string aPart(myParts[i].mySign->Value(theEnt, theModel));
    const std::size_t aWidth = myParts[i].myWidth > 0 ? static_cast<std::size_t>(myParts[i].myWidth) : 0;
    if (myParts[i].myMaxi && aWidth > 0 && aPart.size() > aWidth)
      aPart.resize(aWidth);
    if (aPart.size() < aWidth)
      aPart.append(aWidth - aPart.size(), ' ');
    aText += aPart;
    if (i + 1 < myParts.size())
      aText += ' ';
  }
  myValue = TCollection_AsciiString(aText.c_str());
  return myValue.ToCString();
}

Standard_Boolean IFSelect_SignMultiple::Matches(const Handle(Standard_Transient)&       theEnt,
                                                const Handle(Interface_InterfaceModel)& theModel,
                                                const TCollection_AsciiString&          theText,
                                                const Standard_Boolean                  theExact) const
{
  if (theExact)
    return IFSelect_Signature::Matches(theEnt, theModel, theText, Standard_True);
  for (const Part& aPart : myParts)
    if (aPart.mySign->Matches(theEnt, theModel, theText, Standard_False))
      return Standard_True;
  return Standard_False;
}
