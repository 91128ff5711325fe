// One parameter of a record read from a file: its text as read, its kind and
// the number of the record it designates (0 when it designates none).
//
// A file holds millions of parameters and nearly all of them are short: a
// text of up to THE_INLINE - 1 characters is kept inside the object, a longer
// one in a block of its own.  Copies are deep.
#ifndef Interface_FileParameter_HeaderFile
#define Interface_FileParameter_HeaderFile

#include <Interface_ParamType.hxx>
#include <Standard_DefineAlloc.hxx>
#include <TCollection_AsciiString.hxx>

#include <climits>
#include <cstring>

class Interface_FileParameter
{
public:
  DEFINE_STANDARD_ALLOC

  // An empty text of kind miscellaneous, designating no record.
  Interface_FileParameter() noexcept { myText.myInline[0] = '\0'; }

  Interface_FileParameter(const Interface_FileParameter& theOther)
      : myType(theOther.myType),
        myEntityNumber(theOther.myEntityNumber)
  {
    myText.myInline[0] = '\0';
    assign(theOther.CValue(), theOther.myLength);
  }

  Interface_FileParameter(Interface_FileParameter&& theOther) noexcept
      : myText(theOther.myText),
        myLength(theOther.myLength),
        myType(theOther.myType),
        myEntityNumber(theOther.myEntityNumber)
  {
    theOther.myLength          = 0;
    theOther.myText.myInline[0] = '\0';
  }

  Interface_FileParameter& operator=(const Interface_FileParameter& theOther)
  {
    if (this != &theOther)
    {
      assign(theOther.CValue(), theOther.myLength);
      myType         = theOther.myType;
      myEntityNumber = theOther.myEntityNumber;
    }
    return *this;
  }

  Interface_FileParameter& operator=(Interface_FileParameter&& theOther) noexcept
  {
    if (this != &theOther)
    {
      release();
      myText                      = theOther.myText;
      myLength                    = theOther.myLength;
      myType                      = theOther.myType;
      myEntityNumber              = theOther.myEntityNumber;
      theOther.myLength           = 0;
      theOther.myText.myInline[0] = '\0';
    }
    return *this;
  }

  ~Interface_FileParameter() { release(); }

  // Replaces the text and the kind; the designated record is kept.
  void Init(const TCollection_AsciiString& theValue, const Interface_ParamType theType)
  {
    assign(theValue.ToCString(), theValue.Length());
    myType = theType;
  }
  void Init(const Standard_CString theValue, const Interface_ParamType theType)
  {
    if (theValue == nullptr)
      assign("", 0);
    else
      assign(theValue, static_cast<Standard_Integer>(std::strlen(theValue)));
    myType = theType;
  }
  // The first theLength characters of theValue (which holds at least that
  // many).
  void Init(const char* theValue, const Standard_Integer theLength, const Interface_ParamType theType)
  {
    assign(theValue, theLength);
    myType = theType;
  }

  // Appends the first theLength characters of theText to the text; a text
  // that keeps growing is stored with room to spare, so that appending piece
  // after piece costs linear time.
  void Append(const char* theText, const Standard_Integer theLength)
  {
    if (theLength <= 0 || theLength > INT_MAX - 1 - myLength)
      return;
    const Standard_Integer aNewLength = myLength + theLength;
    if (aNewLength < THE_INLINE)
    {
      std::memcpy(myText.myInline + myLength, theText, static_cast<std::size_t>(theLength));
      myText.myInline[aNewLength] = '\0';
    }
    else if (!isInline() && aNewLength + 1 <= static_cast<Standard_Integer>(capacityFor(myLength)))
    {
      std::memcpy(myText.myHeap + myLength, theText, static_cast<std::size_t>(theLength));
      myText.myHeap[aNewLength] = '\0';
    }
    else
    {
      char* aBlock = new char[capacityFor(aNewLength)];
      std::memcpy(aBlock, CValue(), static_cast<std::size_t>(myLength));
      std::memcpy(aBlock + myLength, theText, static_cast<std::size_t>(theLength));
      aBlock[aNewLength] = '\0';
      release();
      myText.myHeap = aBlock;
    }
    myLength = aNewLength;
  }

  Standard_CString        CValue() const noexcept { return isInline() ? myText.myInline : myText.myHeap; }
  Standard_Integer        Length() const noexcept { return myLength; }
  TCollection_AsciiString Value() const { return TCollection_AsciiString(CValue()); }
  Interface_ParamType     ParamType() const noexcept { return myType; }

  void             SetEntityNumber(const Standard_Integer theNum) noexcept { myEntityNumber = theNum; }
  Standard_Integer EntityNumber() const noexcept { return myEntityNumber; }

  // Empty text, kind miscellaneous, no record.
  void Clear()
  {
    assign("", 0);
    myType         = Interface_ParamMisc;
    myEntityNumber = 0;
  }

private:
  static constexpr Standard_Integer THE_INLINE = 24;

  bool isInline() const noexcept { return myLength < THE_INLINE; }

  void release() noexcept
  {
    if (!isInline())
      delete[] myText.myHeap;
  }

  // The size of the block of a text of theLength characters (beyond the
  // inline room): a power of two, so that it follows from the length.
  static std::size_t capacityFor(const Standard_Integer theLength) noexcept
  {
    std::size_t aCapacity = 2 * THE_INLINE;
    while (aCapacity < static_cast<std::size_t>(theLength) + 1)
      aCapacity *= 2;
    return aCapacity;
  }

  void assign(const char* theValue, const Standard_Integer theLength)
  {
    const Standard_Integer aLength = theLength > 0 ? theLength : 0;
    if (aLength < THE_INLINE)
    {
      if (isInline())
        std::memmove(myText.myInline, theValue, static_cast<std::size_t>(aLength));
      else
      {
        // theValue may lie in this object's own block: copy before freeing.
        char aCopy[THE_INLINE];
        std::memcpy(aCopy, theValue, static_cast<std::size_t>(aLength));
        release();
        std::memcpy(myText.myInline, aCopy, static_cast<std::size_t>(aLength));
      }
      myText.myInline[aLength] = '\0';
    }
    else
    {
      char* aBlock = new char[capacityFor(aLength)];
      std::memcpy(aBlock, theValue, static_cast<std::size_t>(aLength));
      aBlock[aLength] = '\0';
      release();
      myText.myHeap = aBlock;
    }
    myLength = aLength;
  }

  union Text
  {
    char* myHeap;
    char  myInline[THE_INLINE];
  };

  Text                myText;
  Standard_Integer    myLength       = 0;
  Interface_ParamType myType         = Interface_ParamMisc;
  Standard_Integer    myEntityNumber = 0;
};

#endif
