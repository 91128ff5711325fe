// A string of 8-bit characters held by value.
//
// Positions are counted from 1 to Length().  Every operation given a position
// outside the range it states raises Standard_OutOfRange; a conversion to a
// number of a text that does not hold one raises Standard_NumericError.  A
// null C text is taken as the empty text.
//
// Text form of numbers (the one conversion used everywhere in the kernel,
// including the messenger's output of numbers):
// - an integer is written in decimal, with a leading "-" when negative;
// - a real is written in the shortest "%.Ng" form (N from 1 to 17) that reads
//   back to exactly the same double: 1 gives "1", 0.1 gives "0.1", 0.0001 gives
//   "0.0001", 1e-7 gives "1e-07", 2e100 gives "2e+100", 0.1 + 0.2 gives
//   "0.30000000000000004".  The decimal point is always "." whatever the
//   locale; an infinity is written "inf" or "-inf" and a NaN "nan".
//
// Reading numbers:
// - IsIntegerValue / IsRealValue are true when the whole text, apart from
//   blanks (spaces and tabs) at either end, is one number;
// - IntegerValue / RealValue read the number at the head of the text (after
//   leading blanks) and ignore what follows it ("12H" reads 12);
// - an integer is an optional sign and decimal digits, within the range of a
//   32-bit integer; a real is an optional sign, digits with an optional
//   decimal point (at least one digit), and an optional exponent introduced
//   by "e", "E", "d" or "D".  A real too large for a double is not a real
//   value; one too small reads as zero.
#ifndef TCollection_AsciiString_HeaderFile
#define TCollection_AsciiString_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <Standard_OStream.hxx>
#include <Standard_TypeDef.hxx>

#include <string>

class TCollection_ExtendedString;

class TCollection_AsciiString
{
public:
  DEFINE_STANDARD_ALLOC

  // The empty string.
  TCollection_AsciiString() = default;

  // A copy of theText (empty for a null text).
  TCollection_AsciiString(const Standard_CString theText)
      : myString(theText != nullptr ? theText : "")
  {
  }

  // One character.
  explicit TCollection_AsciiString(const Standard_Character theChar) : myString(1, theChar) {}

  // The decimal text of theValue.
  explicit TCollection_AsciiString(const Standard_Integer theValue)
      : myString(std::to_string(theValue))
  {
  }

  // The kernel's text form of theValue (see the header comment).
  explicit TCollection_AsciiString(const Standard_Real theValue) : myString(RealToText(theValue)) {}

  // A copy of an extended string: each character below 128 is kept; any other
  // character becomes theReplacement, or, when theReplacement is 0, its UTF-8
  // encoding.
  Standard_EXPORT explicit TCollection_AsciiString(const TCollection_ExtendedString& theString,
                                                   const Standard_Character theReplacement = 0);

  TCollection_AsciiString(const TCollection_AsciiString&)            = default;
  TCollection_AsciiString(TCollection_AsciiString&&) noexcept        = default;
  TCollection_AsciiString& operator=(const TCollection_AsciiString&) = default;
  TCollection_AsciiString& operator=(TCollection_AsciiString&&) noexcept = default;

  TCollection_AsciiString& operator=(const Standard_CString theText)
  {
    myString.assign(theText != nullptr ? theText : "");
    return *this;
  }

  // --- Access

  Standard_Integer Length() const noexcept { return static_cast<Standard_Integer>(myString.size()); }
  Standard_Boolean IsEmpty() const noexcept { return myString.empty(); }
  // The characters followed by a terminating zero; valid until the string changes.
  Standard_CString ToCString() const noexcept { return myString.c_str(); }

  // The character at theWhere (1..Length).
  Standard_Character Value(const Standard_Integer theWhere) const
  {
    checkPosition(theWhere, "TCollection_AsciiString::Value");
    return myString[static_cast<std::size_t>(theWhere - 1)];
  }

  // Replaces the character at theWhere (1..Length).
  void SetValue(const Standard_Integer theWhere, const Standard_Character theChar)
  {
    checkPosition(theWhere, "TCollection_AsciiString::SetValue");
    myString[static_cast<std::size_t>(theWhere - 1)] = theChar;
  }

  void Clear() noexcept { myString.clear(); }

  // --- Concatenation

  void AssignCat(const Standard_Character theChar) { myString.push_back(theChar); }
  void AssignCat(const Standard_CString theText)
  {
    if (theText != nullptr)
      myString.append(theText);
  }
  void AssignCat(const TCollection_AsciiString& theOther) { myString.append(theOther.myString); }
  void AssignCat(const Standard_Integer theValue) { myString.append(std::to_string(theValue)); }
  void AssignCat(const Standard_Real theValue) { myString.append(RealToText(theValue)); }

  // This string followed by the argument, as a new string.
  template <class T> TCollection_AsciiString Cat(const T& theOther) const
  {
    TCollection_AsciiString aResult(*this);
    aResult.AssignCat(theOther);
    return aResult;
  }

  template <class T> TCollection_AsciiString& operator+=(const T& theOther)
  {
    AssignCat(theOther);
    return *this;
  }

  // --- Comparisons (byte by byte, as unsigned characters)

  Standard_Boolean IsEqual(const Standard_CString theText) const
  {
    return myString.compare(theText != nullptr ? theText : "") == 0;
  }
  Standard_Boolean IsEqual(const TCollection_AsciiString& theOther) const noexcept
  {
    return myString == theOther.myString;
  }
  Standard_Boolean IsDifferent(const Standard_CString theText) const { return !IsEqual(theText); }
  Standard_Boolean IsDifferent(const TCollection_AsciiString& theOther) const noexcept
  {
    return !IsEqual(theOther);
  }
  Standard_Boolean IsLess(const Standard_CString theText) const
  {
    return myString.compare(theText != nullptr ? theText : "") < 0;
  }
  Standard_Boolean IsLess(const TCollection_AsciiString& theOther) const noexcept
  {
    return myString < theOther.myString;
  }
  Standard_Boolean IsGreater(const Standard_CString theText) const
  {
    return myString.compare(theText != nullptr ? theText : "") > 0;
  }
  Standard_Boolean IsGreater(const TCollection_AsciiString& theOther) const noexcept
  {
    return theOther.myString < myString;
  }

  // Equality ignoring the case of the letters A-Z.
  Standard_EXPORT Standard_Boolean IsSameString(const TCollection_AsciiString& theOther,
                                                const Standard_Boolean theCaseSensitive) const;

  // A bucket number in 1..theUpper; equal strings give equal numbers.
  Standard_EXPORT Standard_Integer HashCode(const Standard_Integer theUpper) const;

  // --- Searching

  // Position of the first occurrence of theWhat, -1 when absent or empty.
  Standard_EXPORT Standard_Integer Search(const Standard_CString theWhat) const;
  Standard_Integer Search(const TCollection_AsciiString& theWhat) const
  {
    return Search(theWhat.ToCString());
  }
  // Position of the last occurrence of theWhat, -1 when absent or empty.
  Standard_EXPORT Standard_Integer SearchFromEnd(const Standard_CString theWhat) const;
  Standard_Integer SearchFromEnd(const TCollection_AsciiString& theWhat) const
  {
    return SearchFromEnd(theWhat.ToCString());
  }

  // Position of the first occurrence of theWhat lying wholly within
  // theFrom..theTo, 0 when there is none.  The range must satisfy
  // 1 <= theFrom <= theTo <= Length().
  Standard_EXPORT Standard_Integer Location(const TCollection_AsciiString& theWhat,
                                            const Standard_Integer         theFrom,
                                            const Standard_Integer         theTo) const;

  // Position of the theCount-th occurrence (theCount >= 1) of theChar within
  // theFrom..theTo, 0 when there are fewer.  Range as above.
  Standard_EXPORT Standard_Integer Location(const Standard_Integer   theCount,
                                            const Standard_Character theChar,
                                            const Standard_Integer   theFrom,
                                            const Standard_Integer   theTo) const;

  // The theWhich-th token (theWhich >= 1): tokens are the maximal runs of
  // characters not in theSeparators.  The empty string when there are fewer
  // tokens.
  Standard_EXPORT TCollection_AsciiString Token(const Standard_CString theSeparators = " \t",
                                                const Standard_Integer theWhich      = 1) const;

  // Characters theFrom..theTo.  Requires 1 <= theFrom <= theTo + 1 and
  // theTo <= Length(); theFrom = theTo + 1 gives the empty string.
  Standard_EXPORT TCollection_AsciiString SubString(const Standard_Integer theFrom,
                                                    const Standard_Integer theTo) const;

  // --- Editing

  // Inserts so that the inserted text starts at theWhere (1..Length+1).
  Standard_EXPORT void Insert(const Standard_Integer theWhere, const Standard_Character theChar);
  Standard_EXPORT void Insert(const Standard_Integer theWhere, const Standard_CString theText);
  void Insert(const Standard_Integer theWhere, const TCollection_AsciiString& theText)
  {
    Insert(theWhere, theText.ToCString());
  }

  // Removes theHowMany (>= 0) characters from theWhere; the removed range must
  // lie within 1..Length.
  Standard_EXPORT void Remove(const Standard_Integer theWhere, const Standard_Integer theHowMany = 1);

  // Keeps the first theLength characters (0..Length).
  Standard_EXPORT void Trunc(const Standard_Integer theLength);

  // Removes the leading, or the trailing, blanks (spaces, tabs, line ends).
  Standard_EXPORT void LeftAdjust();
  Standard_EXPORT void RightAdjust();

  // Changes the letters A-Z / a-z; other characters are kept.
  Standard_EXPORT void UpperCase();
  Standard_EXPORT void LowerCase();

  // --- Conversion to numbers (rules in the header comment)

  Standard_EXPORT Standard_Boolean IsIntegerValue() const;
  Standard_EXPORT Standard_Integer IntegerValue() const;
  Standard_EXPORT Standard_Boolean IsRealValue() const;
  Standard_EXPORT Standard_Real    RealValue() const;

  // --- Output

  void Print(Standard_OStream& theStream) const { theStream << myString; }

  // The kernel's text form of a real number.
  Standard_EXPORT static std::string RealToText(const Standard_Real theValue);

private:
  void checkPosition(const Standard_Integer theWhere, const char* theWhat) const
  {
    if (theWhere < 1 || theWhere > Length())
      raiseOutOfRange(theWhat);
  }
  Standard_NORETURN Standard_EXPORT static void raiseOutOfRange(const char* theWhat);

  std::string myString;
};

inline TCollection_AsciiString operator+(const TCollection_AsciiString& theLeft,
                                         const TCollection_AsciiString& theRight)
{
  return theLeft.Cat(theRight);
}
inline TCollection_AsciiString operator+(const TCollection_AsciiString& theLeft,
                                         const Standard_CString         theRight)
{
  return theLeft.Cat(theRight);
}
inline TCollection_AsciiString operator+(const Standard_CString         theLeft,
                                         const TCollection_AsciiString& theRight)
{
  TCollection_AsciiString aResult(theLeft);
  aResult.AssignCat(theRight);
  return aResult;
}
inline TCollection_AsciiString operator+(const TCollection_AsciiString& theLeft,
                                         const Standard_Character       theRight)
{
  return theLeft.Cat(theRight);
}
// A number is appended as its text, as Cat and AssignCat do (without these
// an integer would convert to a character).
inline TCollection_AsciiString operator+(const TCollection_AsciiString& theLeft, const Standard_Integer theRight)
{
  return theLeft.Cat(theRight);
}
inline TCollection_AsciiString operator+(const TCollection_AsciiString& theLeft, const Standard_Real theRight)
{
  return theLeft.Cat(theRight);
}

inline bool operator==(const TCollection_AsciiString& theLeft, const TCollection_AsciiString& theRight) noexcept
{
  return theLeft.IsEqual(theRight);
}
inline bool operator==(const TCollection_AsciiString& theLeft, const Standard_CString theRight)
{
  return theLeft.IsEqual(theRight);
}
inline bool operator!=(const TCollection_AsciiString& theLeft, const TCollection_AsciiString& theRight) noexcept
{
  return !theLeft.IsEqual(theRight);
}
inline bool operator!=(const TCollection_AsciiString& theLeft, const Standard_CString theRight)
{
  return !theLeft.IsEqual(theRight);
}
inline bool operator<(const TCollection_AsciiString& theLeft, const TCollection_AsciiString& theRight) noexcept
{
  return theLeft.IsLess(theRight);
}
inline bool operator>(const TCollection_AsciiString& theLeft, const TCollection_AsciiString& theRight) noexcept
{
  return theLeft.IsGreater(theRight);
}

inline Standard_OStream& operator<<(Standard_OStream& theStream, const TCollection_AsciiString& theString)
{
  theString.Print(theStream);
  return theStream;
}

// Hasher functions for maps keyed by strings.
inline Standard_Integer HashCode(const TCollection_AsciiString& theString, const Standard_Integer theUpper)
{
  return theString.HashCode(theUpper);
}
inline Standard_Boolean IsEqual(const TCollection_AsciiString& theOne, const TCollection_AsciiString& theOther) noexcept
{
  return theOne.IsEqual(theOther);
}

#endif
