// A string of 16-bit characters (UTF-16 code units) held by value.
//
// Positions are counted from 1 to Length(), in code units; a position outside
// the range an operation states raises Standard_OutOfRange.  A C text given
// to a constructor is read as UTF-8 (plain ASCII is a special case); a byte
// sequence that is not valid UTF-8 gives U+FFFD for each offending byte.
// Numbers take the text form of TCollection_AsciiString.
#ifndef TCollection_ExtendedString_HeaderFile
#define TCollection_ExtendedString_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <Standard_OStream.hxx>
#include <Standard_TypeDef.hxx>

#include <string>

class TCollection_AsciiString;

class TCollection_ExtendedString
{
public:
  DEFINE_STANDARD_ALLOC

  TCollection_ExtendedString() = default;

  // theText read as UTF-8 (empty for a null text).
  Standard_EXPORT TCollection_ExtendedString(const Standard_CString theText);
  // A copy of the zero-terminated UTF-16 text (empty for a null text).
  Standard_EXPORT TCollection_ExtendedString(const Standard_ExtString theText);
  // One character.
  explicit TCollection_ExtendedString(const Standard_Character theChar)
      : myString(1, static_cast<char16_t>(static_cast<unsigned char>(theChar)))
  {
  }
  explicit TCollection_ExtendedString(const Standard_ExtCharacter theChar) : myString(1, theChar) {}
  Standard_EXPORT explicit TCollection_ExtendedString(const Standard_Integer theValue);
  Standard_EXPORT explicit TCollection_ExtendedString(const Standard_Real theValue);
  // The characters of theString read as UTF-8.
  Standard_EXPORT TCollection_ExtendedString(const TCollection_AsciiString& theString);

  TCollection_ExtendedString(const TCollection_ExtendedString&)                = default;
  TCollection_ExtendedString(TCollection_ExtendedString&&) noexcept            = default;
  TCollection_ExtendedString& operator=(const TCollection_ExtendedString&)     = default;
  TCollection_ExtendedString& operator=(TCollection_ExtendedString&&) noexcept = default;

  Standard_Integer Length() const noexcept { return static_cast<Standard_Integer>(myString.size()); }
  Standard_Boolean IsEmpty() const noexcept { return myString.empty(); }
  // The code units followed by a terminating zero; valid until the string changes.
  Standard_ExtString ToExtString() const noexcept { return myString.c_str(); }
  // True when every character is below 128.
  Standard_EXPORT Standard_Boolean IsAscii() const noexcept;

  Standard_ExtCharacter Value(const Standard_Integer theWhere) const
  {
    checkPosition(theWhere, "TCollection_ExtendedString::Value");
    return myString[static_cast<std::size_t>(theWhere - 1)];
  }
  void SetValue(const Standard_Integer theWhere, const Standard_ExtCharacter theChar)
  {
    checkPosition(theWhere, "TCollection_ExtendedString::SetValue");
    myString[static_cast<std::size_t>(theWhere - 1)] = theChar;
  }

  void Clear() noexcept { myString.clear(); }

  void AssignCat(const TCollection_ExtendedString& theOther) { myString.append(theOther.myString); }
  void AssignCat(const Standard_ExtCharacter theChar) { myString.push_back(theChar); }
  TCollection_ExtendedString Cat(const TCollection_ExtendedString& theOther) const
  {
    TCollection_ExtendedString aResult(*this);
    aResult.AssignCat(theOther);
    return aResult;
  }
  TCollection_ExtendedString& operator+=(const TCollection_ExtendedString& theOther)
  {
    AssignCat(theOther);
    return *this;
  }

  Standard_Boolean IsEqual(const TCollection_ExtendedString& theOther) const noexcept
  {
    return myString == theOther.myString;
  }
  Standard_Boolean IsDifferent(const TCollection_ExtendedString& theOther) const noexcept
  {
    return myString != theOther.myString;
  }
  // Order of the code units.
  Standard_Boolean IsLess(const TCollection_ExtendedString& theOther) const noexcept
  {
    return myString < theOther.myString;
  }

  // Position of the first / last occurrence of theWhat, -1 when absent or empty.
  Standard_EXPORT Standard_Integer Search(const TCollection_ExtendedString& theWhat) const;
  Standard_EXPORT Standard_Integer SearchFromEnd(const TCollection_ExtendedString& theWhat) const;

  // Inserts so that the inserted text starts at theWhere (1..Length+1).
  Standard_EXPORT void Insert(const Standard_Integer theWhere, const TCollection_ExtendedString& theWhat);
  // Removes theHowMany (>= 0) characters from theWhere, within 1..Length.
  Standard_EXPORT void Remove(const Standard_Integer theWhere, const Standard_Integer theHowMany = 1);
  // Keeps the first theLength characters (0..Length).
  Standard_EXPORT void Trunc(const Standard_Integer theLength);

  // A bucket number in 1..theUpper; equal strings give equal numbers.
  Standard_EXPORT Standard_Integer HashCode(const Standard_Integer theUpper) const;

  // Writes the string in UTF-8.
  Standard_EXPORT void Print(Standard_OStream& theStream) const;

private:
  void checkPosition(const Standard_Integer theWhere, const char* theWhat) const
  {
    if (theWhere < 1 || theWhere > Length())
      raiseOutOfRange(theWhat);
  }
  Standard_NORETURN Standard_EXPORT static void raiseOutOfRange(const char* theWhat);

  std::u16string myString;
};

inline TCollection_ExtendedString operator+(const TCollection_ExtendedString& theLeft,
                                            const TCollection_ExtendedString& theRight)
{
  return theLeft.Cat(theRight);
}
inline bool operator==(const TCollection_ExtendedString& theLeft,
                       const TCollection_ExtendedString& theRight) noexcept
{
  return theLeft.IsEqual(theRight);
}
inline bool operator!=(const TCollection_ExtendedString& theLeft,
                       const TCollection_ExtendedString& theRight) noexcept
{
  return theLeft.IsDifferent(theRight);
}
inline bool operator<(const TCollection_ExtendedString& theLeft,
                      const TCollection_ExtendedString& theRight) noexcept
{
  return theLeft.IsLess(theRight);
}
inline Standard_OStream& operator<<(Standard_OStream& theStream, const TCollection_ExtendedString& theString)
{
  theString.Print(theStream);
  return theStream;
}
inline Standard_Integer HashCode(const TCollection_ExtendedString& theString, const Standard_Integer theUpper)
{
  return theString.HashCode(theUpper);
}
inline Standard_Boolean IsEqual(const TCollection_ExtendedString& theOne,
                                const TCollection_ExtendedString& theOther) noexcept
{
  return theOne.IsEqual(theOther);
}

#endif
