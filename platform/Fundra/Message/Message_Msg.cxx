/*
 * Resolves a message key to its text and fills arguments into it one at a time. Setting a key
 * resets all state through lookUp; each Arg overload then converts its argument and hands it to
 * fill, which copies the text on first use and remembers where to resume.
 */
#include <Message_Msg.hxx>

#include <Message_MsgFile.hxx>

void Message_Msg::Set(const TCollection_AsciiString& theKey)
{
  myKey = theKey;
  lookUp();
}

void Message_Msg::Set(const Standard_CString theKey)
{
  myKey = theKey;
  lookUp();
}

void Message_Msg::lookUp()
{
  myText     = Message_MsgFile::Text(myKey.ToCString());
  myIsKnown  = myText != nullptr;
  myIsFilled = Standard_False;
  myValue    = TCollection_ExtendedString();
  if (myIsKnown)
  {
    myOriginal   = TCollection_ExtendedString();
    mySearchFrom = 1;
  }
  else
  {
    myOriginal   = TCollection_ExtendedString(myKey);
    // One past the end: fill's loop does not run, so Value() stays the key whatever arguments
    // come.
    mySearchFrom = myOriginal.Length() + 1; // nothing to fill
  }
}

void Message_Msg::fill(const TCollection_ExtendedString& theText)
{
  if (!myIsFilled)
  {
    myValue    = Original();
    myIsFilled = Standard_True;
  }
  const Standard_Integer aLength = myValue.Length();
  // Positions start at 1; stopping before the last one keeps i + 1 inside the text.
  for (Standard_Integer i = mySearchFrom; i < aLength; ++i)
  {
    if (myValue.Value(i) != u'%')
      continue;
    const Standard_ExtCharacter aLetter = myValue.Value(i + 1);
    if (aLetter != u's' && aLetter != u'd' && aLetter != u'f')
      continue;
    myValue.Remove(i, 2);
    myValue.Insert(i, theText);
    // Resumes after the inserted text, so a "%s" inside an argument is not filled. For "Entity %d
    // : %s" and 12, the placeholder is at 8 and the next search starts at 10.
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
