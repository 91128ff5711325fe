// The line being written by a file writer, with a maximum length.
//
// The writer asks CanGet(n) before adding n characters and moves the line
// out when it cannot take them.  Adding beyond the maximum is not refused:
// the line grows, so that no text is ever lost.  The maximum is the size
// given at construction unless SetMax sets a smaller one; SetMax(0), or a
// value above the size, gives back the size.
#ifndef Interface_LineBuffer_HeaderFile
#define Interface_LineBuffer_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <TCollection_AsciiString.hxx>
#include <TCollection_HAsciiString.hxx>

#include <string>

class Interface_LineBuffer
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT explicit Interface_LineBuffer(const Standard_Integer theSize = 10);

  Standard_EXPORT void SetMax(const Standard_Integer theMax);
  Standard_Integer     Max() const noexcept { return myMax; }
  Standard_Integer     Size() const noexcept { return mySize; }

  Standard_Integer Length() const noexcept { return static_cast<Standard_Integer>(myLine.size()); }
  Standard_Boolean IsEmpty() const noexcept { return myLine.empty(); }
  Standard_CString Content() const noexcept { return myLine.c_str(); }

  // Whether theMore characters still fit within the maximum.
  Standard_Boolean CanGet(const Standard_Integer theMore) const noexcept
  {
    return Length() + (theMore > 0 ? theMore : 0) <= myMax;
  }

  void Clear() { myLine.clear(); }

  // Appends the line to theText, then clears it.
  Standard_EXPORT void Move(TCollection_AsciiString& theText);
  Standard_EXPORT void Move(const Handle(TCollection_HAsciiString)& theText);
  // A new string holding the line, which is then cleared.
  Standard_EXPORT Handle(TCollection_HAsciiString) Moved();

  // The first theLength characters of theText (all of it when theLength is
  // negative).
  Standard_EXPORT void Add(const Standard_CString theText, const Standard_Integer theLength = -1);
  Standard_EXPORT void Add(const TCollection_AsciiString& theText);
  void                 Add(const Standard_Character theChar) { myLine.push_back(theChar); }

private:
  std::string      myLine;
  Standard_Integer mySize;
  Standard_Integer myMax;
};

#endif
