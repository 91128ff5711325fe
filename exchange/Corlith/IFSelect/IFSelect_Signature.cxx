#include <IFSelect_Signature.hxx>

#include <cstdio>

IMPLEMENT_STANDARD_RTTI(IFSelect_Signature, Interface_SignType)

IFSelect_Signature::IFSelect_Signature(const Standard_CString theName) : myName(theName) {}

Standard_CString IFSelect_Signature::Name() const
{
  return myName.ToCString();
}

Standard_Boolean IFSelect_Signature::Matches(const Handle(Standard_Transient)&       theEnt,
                                             const Handle(Interface_InterfaceModel)& theModel,
                                             const TCollection_AsciiString&          theText,
                                             const Standard_Boolean                  theExact) const
{
  const TCollection_AsciiString aValue(Value(theEnt, theModel));
  if (theExact)
    return aValue.IsEqual(theText);
  return theText.Length() == 0 || aValue.Search(theText) > 0;
}

void IFSelect_Signature::SetIntCase(const Standard_Boolean theHasMin, const Standard_Integer theMin,
                                    const Standard_Boolean theHasMax, const Standard_Integer theMax)
{
  myIntCase = Standard_True;
  myHasMin  = theHasMin;
  myMin     = theHasMin ? theMin : 0;
  myHasMax  = theHasMax;
  myMax     = theHasMax ? theMax : 0;
}

Standard_Boolean IFSelect_Signature::IsIntCase(Standard_Boolean& theHasMin, Standard_Integer& theMin,
                                               Standard_Boolean& theHasMax, Standard_Integer& theMax) const
{
  theHasMin = myHasMin;
  theMin    = myMin;
  theHasMax = myHasMax;
  theMax    = myMax;
  return myIntCase;
}

Standard_CString IFSelect_Signature::IntValue(const Standard_Integer theValue)
{
  thread_local char aBuffer[16];
  std::snprintf(aBuffer, sizeof(aBuffer), "%d", theValue);
  return aBuffer;
}
