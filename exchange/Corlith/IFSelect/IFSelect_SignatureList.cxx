#include <IFSelect_SignatureList.hxx>

#include <cstdio>

IMPLEMENT_STANDARD_RTTI(IFSelect_SignatureList, MMgt_TShared)

IFSelect_SignatureList::IFSelect_SignatureList(const Standard_Boolean theWithList)
    : myName("..."), myWithList(theWithList)
{
}

Standard_CString IFSelect_SignatureList::Name() const
{
  return myName.ToCString();
}

void IFSelect_SignatureList::Clear()
{
  myNbNulls = 0;
  myTotal   = 0;
  myLast    = TCollection_AsciiString();
  myTexts.clear();
  myIndex.clear();
}

void IFSelect_SignatureList::Add(const Handle(Standard_Transient)& theEnt, const Standard_CString theSign)
{
  ++myTotal;
  if (theSign == nullptr || theSign[0] == '\0')
  {
    myLast = TCollection_AsciiString();
    ++myNbNulls;
    return;
  }
  myLast = TCollection_AsciiString(theSign);
  auto anIt = myIndex.find(theSign);
  if (anIt == myIndex.end())
  {
    anIt = myIndex.emplace(theSign, myTexts.size()).first;
    myTexts.emplace_back();
    myTexts.back().myText = theSign;
  }
  Entry& anEntry = myTexts[anIt->second];
  ++anEntry.myCount;
  if (myWithList && !theEnt.IsNull())
  {
    if (anEntry.myEntities.IsNull())
      anEntry.myEntities = new TColStd_HSequenceOfTransient();
    anEntry.myEntities->Append(theEnt);
  }
}

Standard_Integer IFSelect_SignatureList::NbTimes(const Standard_CString theSign) const
{
  const auto anIt = theSign == nullptr ? myIndex.end() : myIndex.find(theSign);
  return anIt == myIndex.end() ? 0 : myTexts[anIt->second].myCount;
}

Handle(TColStd_HSequenceOfTransient) IFSelect_SignatureList::Entities(const Standard_CString theSign) const
{
  const auto anIt = theSign == nullptr ? myIndex.end() : myIndex.find(theSign);
  if (!myWithList || anIt == myIndex.end())
    return nullptr;
  const Entry& anEntry = myTexts[anIt->second];
  return anEntry.myEntities.IsNull() ? new TColStd_HSequenceOfTransient() : anEntry.myEntities;
}

Handle(TColStd_HSequenceOfHAsciiString) IFSelect_SignatureList::List(const Standard_CString theRoot) const
{
  Handle(TColStd_HSequenceOfHAsciiString) aList = new TColStd_HSequenceOfHAsciiString();
  const std::string                       aRoot(theRoot == nullptr ? "" : theRoot);
  for (const Entry& anEntry : myTexts)
    if (aRoot.empty() || anEntry.myText.find(aRoot) != std::string::npos)
      aList->Append(new TCollection_HAsciiString(anEntry.myText.c_str()));
  return aList;
}

namespace
{
TCollection_AsciiString countText(const Standard_Integer theCount)
{
  char aBuffer[32];
  std::snprintf(aBuffer, sizeof(aBuffer), "%6d", theCount);
  return TCollection_AsciiString(aBuffer);
}
} // namespace

void IFSelect_SignatureList::PrintCount(const Handle(Message_Messenger)& theMessenger) const
{
  if (theMessenger.IsNull())
    return;
  theMessenger << "Count of " << Name() << ":" << Message_EndLine;
  theMessenger << "  Nb Total:" << myTotal << "  for " << NbTexts() << " items" << Message_EndLine;
  for (const Entry& anEntry : myTexts)
    theMessenger << countText(anEntry.myCount) << "  " << anEntry.myText.c_str() << Message_EndLine;
  if (myNbNulls > 0)
    theMessenger << "  Nulls : " << myNbNulls << Message_EndLine;
}

void IFSelect_SignatureList::PrintList(const Handle(Message_Messenger)&        theMessenger,
                                       const Handle(Interface_InterfaceModel)& theModel) const
{
  if (theMessenger.IsNull())
    return;
  theMessenger << "List of " << Name() << ":" << Message_EndLine;
  for (const Entry& anEntry : myTexts)
  {
    theMessenger << anEntry.myText.c_str() << " : " << anEntry.myCount << Message_EndLine;
    if (anEntry.myEntities.IsNull())
      continue;
    theMessenger << " ";
    for (Standard_Integer i = 1; i <= anEntry.myEntities->Length(); ++i)
    {
      const Handle(Standard_Transient)& anEnt = anEntry.myEntities->Value(i);
      Handle(TCollection_HAsciiString) aLabel;
      if (!theModel.IsNull())
        aLabel = theModel->StringLabel(anEnt);
      theMessenger << " ";
      if (!aLabel.IsNull())
        theMessenger << aLabel;
      else if (!theModel.IsNull())
        theMessenger << theModel->Number(anEnt);
    }
    theMessenger << Message_EndLine;
  }
}

void IFSelect_SignatureList::PrintSum(const Handle(Message_Messenger)& theMessenger) const
{
  if (theMessenger.IsNull())
    return;
  theMessenger << "Summary of " << Name() << ":" << Message_EndLine;
  for (const Entry& anEntry : myTexts)
    theMessenger << anEntry.myText.c_str() << " : " << anEntry.myCount << Message_EndLine;
  theMessenger << "Total : " << myTotal << Message_EndLine;
}
