// A named value of a declared kind: integer, real, text, enumeration...
//
// The value is held as a text (HStringValue), and for integers and
// enumerations also as a number.  A new value is accepted only when it
// satisfies the definition (Satisfies): its kind, the bounds, the maximum
// length, the cases of an enumeration and the optional check function.  A
// refused value leaves the former one in place.
//
// Enumerations: StartEnum(start, match) opens the list, AddEnum gives the
// next case its number (start, start + 1, ...), AddEnumValue gives a case an
// explicit number.  A value is given by the text of a case or by its number
// in decimal digits; the text is always stored.  With match true the text of
// a case must be given exactly; with match false it may differ in case
// (upper or lower letters), and the stored text is the case's own.
//
// The text handle is replaced by a new string at each change, never edited
// in place: a holder of HStringValue keeps the text it took.  A handle given
// to SetHStringValue is stored as it is, so that several holders share it.
#ifndef MoniTool_TypedValue_HeaderFile
#define MoniTool_TypedValue_HeaderFile

#include <MMgt_TShared.hxx>
#include <MoniTool_ValueSatisfies.hxx>
#include <MoniTool_ValueType.hxx>
#include <TCollection_AsciiString.hxx>
#include <TCollection_HAsciiString.hxx>

#include <utility>
#include <vector>

DEFINE_STANDARD_HANDLE(MoniTool_TypedValue, MMgt_TShared)

class MoniTool_TypedValue : public MMgt_TShared
{
public:
  // A value named theName, of kind theType; theInit, when not empty, is set
  // as the first value (if it satisfies the kind).
  Standard_EXPORT MoniTool_TypedValue(const Standard_CString   theName,
                                      const MoniTool_ValueType theType = MoniTool_ValueText,
                                      const Standard_CString   theInit = "");

  Standard_CString                Name() const noexcept { return myName.ToCString(); }
  const TCollection_AsciiString&  CName() const noexcept { return myName; }
  MoniTool_ValueType              ValueType() const noexcept { return myType; }

  // A text describing the kind and its constraints, for example
  // "Integer >= 0 <= 2" or "Enum ematch 0 0:Off 1:On".
  Standard_EXPORT TCollection_AsciiString Definition() const;

  // A free title; empty unless set.
  void                           SetLabel(const Standard_CString theLabel) { myLabel = theLabel; }
  const TCollection_AsciiString& Label() const noexcept { return myLabel; }

  // Maximum length of a text value; 0 (the default) or less means none.
  void             SetMaxLength(const Standard_Integer theMax) { myMaxLength = theMax > 0 ? theMax : 0; }
  Standard_Integer MaxLength() const noexcept { return myMaxLength; }

  // Bounds of integer (and enumeration number) values and of real values:
  // theMax false sets the lower bound, true the upper one.
  Standard_EXPORT void             SetIntegerLimit(const Standard_Boolean theMax, const Standard_Integer theValue);
  Standard_EXPORT Standard_Boolean IntegerLimit(const Standard_Boolean theMax, Standard_Integer& theValue) const;
  Standard_EXPORT void             SetRealLimit(const Standard_Boolean theMax, const Standard_Real theValue);
  Standard_EXPORT Standard_Boolean RealLimit(const Standard_Boolean theMax, Standard_Real& theValue) const;

  // Enumerations (see the head of this file).  StartEnum forgets the cases
  // given before.  A text or a number already used is refused (false).
  Standard_EXPORT void             StartEnum(const Standard_Integer theStart = 0,
                                             const Standard_Boolean theMatch = Standard_True);
  Standard_EXPORT Standard_Boolean AddEnum(const Standard_CString theText);
  Standard_EXPORT Standard_Boolean AddEnumValue(const Standard_CString theText, const Standard_Integer theValue);
  // The lowest and highest case numbers and the match mode; false when the
  // value is not an enumeration.  An enumeration without case gives the
  // start number for both bounds.
  Standard_EXPORT Standard_Boolean EnumDef(Standard_Integer& theStart,
                                           Standard_Integer& theEnd,
                                           Standard_Boolean& theMatch) const;
  // The text of case theNum, "" when there is none.
  Standard_EXPORT Standard_CString EnumVal(const Standard_Integer theNum) const;
  // The number of the case named theText (compared as the match mode says);
  // when none, a number below every case (the lowest number minus 1).
  Standard_EXPORT Standard_Integer EnumCase(const Standard_CString theText) const;

  // An additional check of text values, with a name for the definition.
  Standard_EXPORT void SetSatisfies(const MoniTool_ValueSatisfies theFunc, const Standard_CString theName);
  const TCollection_AsciiString& SatisfiesName() const noexcept { return mySatisfiesName; }

  // True when theValue would be accepted.
  Standard_EXPORT Standard_Boolean Satisfies(const Handle(TCollection_HAsciiString)& theValue) const;

  Standard_Boolean IsSetValue() const noexcept { return !myValue.IsNull(); }
  // The text of the value, "" when none is set.
  Standard_CString CStringValue() const noexcept { return myValue.IsNull() ? "" : myValue->ToCString(); }
  // The text handle of the value, null when none is set.
  const Handle(TCollection_HAsciiString)& HStringValue() const noexcept { return myValue; }
  // The value as an integer: the number of an integer or an enumeration, the
  // truncated value of a real, the leading integer of a text, else 0.
  Standard_EXPORT Standard_Integer IntegerValue() const;
  // The value as a real: the value of a real or of an integer or enumeration
  // number, the leading real of a text, else 0.
  Standard_EXPORT Standard_Real RealValue() const;

  // Each answers whether the value was accepted.  For an enumeration, an
  // integer selects the case of that number and a text the case so named.
  Standard_EXPORT virtual Standard_Boolean SetCStringValue(const Standard_CString theValue);
  Standard_EXPORT virtual Standard_Boolean SetHStringValue(const Handle(TCollection_HAsciiString)& theValue);
  Standard_EXPORT virtual Standard_Boolean SetIntegerValue(const Standard_Integer theValue);
  Standard_EXPORT virtual Standard_Boolean SetRealValue(const Standard_Real theValue);
  Standard_EXPORT virtual void             ClearValue();

  DEFINE_STANDARD_RTTI(MoniTool_TypedValue)

private:
  // The case of theText, or -1 (an index into myEnums).
  Standard_Integer enumIndex(const Standard_CString theText) const;
  Standard_Integer enumIndexOf(const Standard_Integer theNum) const;
  // Checks theText and gives the text to store and its number.
  Standard_Boolean accept(const TCollection_AsciiString& theText,
                          TCollection_AsciiString&       theStored,
                          Standard_Integer&              theInt) const;

  TCollection_AsciiString myName;
  TCollection_AsciiString myLabel;
  MoniTool_ValueType      myType;
  Standard_Integer        myMaxLength   = 0;
  Standard_Boolean        myHasIntMin   = Standard_False;
  Standard_Boolean        myHasIntMax   = Standard_False;
  Standard_Integer        myIntMin      = 0;
  Standard_Integer        myIntMax      = 0;
  Standard_Boolean        myHasRealMin  = Standard_False;
  Standard_Boolean        myHasRealMax  = Standard_False;
  Standard_Real           myRealMin     = 0.0;
  Standard_Real           myRealMax     = 0.0;
  Standard_Integer        myEnumStart   = 0;
  Standard_Boolean        myEnumMatch   = Standard_True;
  Standard_Integer        myEnumNext    = 0;
  std::vector<std::pair<Standard_Integer, TCollection_AsciiString>> myEnums;
  MoniTool_ValueSatisfies mySatisfies = nullptr;
  TCollection_AsciiString mySatisfiesName;
  Handle(TCollection_HAsciiString) myValue;
  Standard_Integer                 myIntValue = 0;
};

#endif
