// A TCollection_AsciiString shared by handle.
//
// Every operation works as the one of TCollection_AsciiString with the same
// name (positions from 1, the same exceptions, the same text form of
// numbers); those that give a new string give it as a new handle.
#ifndef TCollection_HAsciiString_HeaderFile
#define TCollection_HAsciiString_HeaderFile

#include <MMgt_TShared.hxx>
#include <TCollection_AsciiString.hxx>

#include <utility>

DEFINE_STANDARD_HANDLE(TCollection_HAsciiString, MMgt_TShared)

class TCollection_HAsciiString : public MMgt_TShared
{
public:
  TCollection_HAsciiString() = default;
  TCollection_HAsciiString(const Standard_CString theText) : myString(theText) {}
  explicit TCollection_HAsciiString(const Standard_Character theChar) : myString(theChar) {}
  explicit TCollection_HAsciiString(const Standard_Integer theValue) : myString(theValue) {}
  explicit TCollection_HAsciiString(const Standard_Real theValue) : myString(theValue) {}
  TCollection_HAsciiString(const TCollection_AsciiString& theString) : myString(theString) {}
  // Takes the characters of theString, which is left empty.
  TCollection_HAsciiString(TCollection_AsciiString&& theString) noexcept : myString(std::move(theString)) {}
  // A new string with the characters of theString; a null handle raises
  // Standard_NullObject.
  Standard_EXPORT TCollection_HAsciiString(const Handle(TCollection_HAsciiString)& theString);

  // The held string.
  const TCollection_AsciiString& String() const noexcept { return myString; }

  Standard_Integer   Length() const noexcept { return myString.Length(); }
  Standard_Boolean   IsEmpty() const noexcept { return myString.IsEmpty(); }
  Standard_CString   ToCString() const noexcept { return myString.ToCString(); }
  Standard_Character Value(const Standard_Integer theWhere) const { return myString.Value(theWhere); }
  void SetValue(const Standard_Integer theWhere, const Standard_Character theChar)
  {
    myString.SetValue(theWhere, theChar);
  }
  void Clear() noexcept { myString.Clear(); }

  void AssignCat(const Standard_CString theText) { myString.AssignCat(theText); }
  // Appends the characters of theOther (nothing for a null handle).
  Standard_EXPORT void AssignCat(const Handle(TCollection_HAsciiString)& theOther);
  Standard_EXPORT Handle(TCollection_HAsciiString) Cat(const Standard_CString theText) const;
  Standard_EXPORT Handle(TCollection_HAsciiString) Cat(const Handle(TCollection_HAsciiString)& theOther) const;

  // Comparisons with the characters of theOther (which must not be null).
  Standard_EXPORT Standard_Boolean IsSameString(const Handle(TCollection_HAsciiString)& theOther) const;
  Standard_EXPORT Standard_Boolean IsSameString(const Handle(TCollection_HAsciiString)& theOther,
                                                const Standard_Boolean theCaseSensitive) const;
  Standard_EXPORT Standard_Boolean IsDifferent(const Handle(TCollection_HAsciiString)& theOther) const;
  Standard_EXPORT Standard_Boolean IsLess(const Handle(TCollection_HAsciiString)& theOther) const;
  Standard_EXPORT Standard_Boolean IsGreater(const Handle(TCollection_HAsciiString)& theOther) const;

  Standard_Integer Search(const Standard_CString theWhat) const { return myString.Search(theWhat); }
  Standard_EXPORT Standard_Integer Search(const Handle(TCollection_HAsciiString)& theWhat) const;
  Standard_Integer SearchFromEnd(const Standard_CString theWhat) const
  {
    return myString.SearchFromEnd(theWhat);
  }
  Standard_EXPORT Standard_Integer SearchFromEnd(const Handle(TCollection_HAsciiString)& theWhat) const;
  Standard_EXPORT Standard_Integer Location(const Handle(TCollection_HAsciiString)& theWhat,
                                            const Standard_Integer                  theFrom,
                                            const Standard_Integer                  theTo) const;
  Standard_Integer Location(const Standard_Integer   theCount,
                            const Standard_Character theChar,
                            const Standard_Integer   theFrom,
                            const Standard_Integer   theTo) const
  {
    return myString.Location(theCount, theChar, theFrom, theTo);
  }
  Standard_EXPORT Handle(TCollection_HAsciiString) Token(const Standard_CString theSeparators = " \t",
                                                         const Standard_Integer theWhich      = 1) const;
  Standard_EXPORT Handle(TCollection_HAsciiString) SubString(const Standard_Integer theFrom,
                                                             const Standard_Integer theTo) const;

  void Insert(const Standard_Integer theWhere, const Standard_Character theChar)
  {
    myString.Insert(theWhere, theChar);
  }
  void Insert(const Standard_Integer theWhere, const Standard_CString theText)
  {
    myString.Insert(theWhere, theText);
  }
  Standard_EXPORT void Insert(const Standard_Integer theWhere, const Handle(TCollection_HAsciiString)& theText);
  void Remove(const Standard_Integer theWhere, const Standard_Integer theHowMany = 1)
  {
    myString.Remove(theWhere, theHowMany);
  }
  void Trunc(const Standard_Integer theLength) { myString.Trunc(theLength); }
  void LeftAdjust() { myString.LeftAdjust(); }
  void RightAdjust() { myString.RightAdjust(); }
  void UpperCase() { myString.UpperCase(); }
  void LowerCase() { myString.LowerCase(); }

  Standard_Boolean IsIntegerValue() const { return myString.IsIntegerValue(); }
  Standard_Integer IntegerValue() const { return myString.IntegerValue(); }
  Standard_Boolean IsRealValue() const { return myString.IsRealValue(); }
  Standard_Real    RealValue() const { return myString.RealValue(); }

  Standard_Integer HashCode(const Standard_Integer theUpper) const { return myString.HashCode(theUpper); }
  void Print(Standard_OStream& theStream) const { myString.Print(theStream); }

  DEFINE_STANDARD_RTTI(TCollection_HAsciiString)

private:
  TCollection_AsciiString myString;
};

#endif
