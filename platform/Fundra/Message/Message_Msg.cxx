#include <Message_Msg.hxx>

#include <Message_MsgFile.hxx>

void Message_Msg::Set(const TCollection_AsciiString& theKey)
{
  myKey     = theKey;
  myIsKnown = Message_MsgFile::HasMsg(theKey);
  if (myIsKnown)
  {
    myOriginal   = Message_MsgFile::Msg(theKey);
    mySearchFrom = 1;
  }
  else
  {
    myOriginal   = TCollection_ExtendedString(theKey);
    mySearchFrom = myOriginal.Length() + 1; // nothing to fill
  }
  myValue = myOriginal;
}

void Message_Msg::fill(const TCollection_ExtendedString& theText)
{
  const Standard_Integer aLength = myValue.Length();
  for (Standard_Integer i = mySearchFrom; i < aLength; ++i)
  {
    if (myValue.Value(i) != u'%')
      continue;
    const Standard_ExtCharacter aLetter = myValue.Value(i + 1);
    if (aLetter != u's' && aLetter != u'd' && aLetter != u'f')
      continue;
    myValue.Remove(i, 2);
    myValue.Insert(i, theText);
    mySearchFrom = i + theText.Length();
    return;
  }
  mySearchFrom = aLength + 1;
}

Message_Msg& Message_Msg::Arg(const Standard_CString theText)
{
  fill(TCollection_ExtendedString(theText));
  return *this;
}

Message_Msg& Message_Msg::Arg(const TCollection_AsciiString& theText)
{
  fill(TCollection_ExtendedString(theText));
  return *this;
}

Message_Msg& Message_Msg::Arg(const Handle(TCollection_HAsciiString)& theText)
{
  fill(theText.IsNull() ? TCollection_ExtendedString() : TCollection_ExtendedString(theText->String()));
  return *this;
}

Message_Msg& Message_Msg::Arg(const TCollection_ExtendedString& theText)
{
  fill(theText);
  return *this;
}

Message_Msg& Message_Msg::Arg(const Standard_Integer theValue)
{
  fill(TCollection_ExtendedString(theValue));
  return *this;
}

Message_Msg& Message_Msg::Arg(const Standard_Real theValue)
{
  fill(TCollection_ExtendedString(theValue));
  return *this;
}
