/*
 * Gathers one output line in a string that each move copies out and then empties, so one buffer
 * serves line after line. The maximum is not looked at when text is added; the caller must ask
 * first.
 */
#include <Interface_LineBuffer.hxx>

#include <algorithm>
#include <cstring>

Interface_LineBuffer::Interface_LineBuffer(const Standard_Integer theSize)
    : mySize(theSize > 0 ? theSize : 0),
      myMax(mySize)
{
  myLine.reserve(static_cast<std::size_t>(mySize) + 1);
}

void Interface_LineBuffer::SetMax(const Standard_Integer theMax)
{
  // With a size of 72, 60 gives 60, while 80 or -1 gives 72.
  myMax = theMax > 0 && theMax <= mySize ? theMax : mySize;
}

void Interface_LineBuffer::Move(TCollection_AsciiString& theText)
{
  theText.AssignCat(myLine.c_str());
  myLine.clear();
}

void Interface_LineBuffer::Move(const Handle(TCollection_HAsciiString)& theText)
{
  if (!theText.IsNull())
    theText->AssignCat(myLine.c_str());
  myLine.clear();
}

Handle(TCollection_HAsciiString) Interface_LineBuffer::Moved()
{
  Handle(TCollection_HAsciiString) aText = new TCollection_HAsciiString(myLine.c_str());
  myLine.clear();
  return aText;
}

void Interface_LineBuffer::Add(const Standard_CString theText, const Standard_Integer theLength)
{
  if (theText == nullptr)
    return;
  // The cut to the text's own length keeps the append inside the text: length 10 with "ABC" adds 3
  // characters.
  if (theLength < 0)
    myLine.append(theText);
  else
    myLine.append(theText, std::min<std::size_t>(static_cast<std::size_t>(theLength), std::strlen(theText)));
}

void Interface_LineBuffer::Add(const TCollection_AsciiString& theText)
{
  myLine.append(theText.ToCString(), static_cast<std::size_t>(theText.Length()));
}
