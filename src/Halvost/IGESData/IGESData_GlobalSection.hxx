// The 26 parameters of the global section of an IGES file.
//
// Strings are handles, null when the parameter is absent, and are held
// without their Hollerith prefix.  A copy shares the strings of its source;
// CopyRefs gives the section copies of its own.
//
// Hollerith prefixes: TranslatedFromHollerith removes "nH" from the head of
// a text only when n is an integer equal to the number of characters after
// the H ("5HHello" gives Hello; "12Hours Ltd" and "12H" stay whole).  The
// string setters and Init use it.
//
// Params gives the texts to write back: a delimiter other than the default
// is written in Hollerith form ("1H/"); strings are written in Hollerith
// form whatever their length; when an application protocol follows an
// absent last change date, parameter 25 is written void so that the
// protocol keeps its place 26.
//
// Dates: the 13-character form YYMMDD.HHNNSS and the 15-character form
// YYYYMMDD.HHNNSS; NewDateString mode 0 gives the former, -1 the latter,
// 1 "YYYY-MM-DD:HH-NN-SS".  Other modes give the 15-character form.
#ifndef IGESData_GlobalSection_HeaderFile
#define IGESData_GlobalSection_HeaderFile

#include <Interface_Check.hxx>
#include <Interface_ParamSet.hxx>
#include <Standard_DefineAlloc.hxx>
#include <TCollection_HAsciiString.hxx>
#include <gp_XYZ.hxx>

class IGESData_GlobalSection
{
public:
  DEFINE_STANDARD_ALLOC

  // Every string absent; the numbers as Init starts them.
  Standard_EXPORT IGESData_GlobalSection();

  // Fills every field from the global parameters of a file, reporting the
  // problems into theCheck.
  Standard_EXPORT void Init(const Handle(Interface_ParamSet)& theParams, const Handle(Interface_Check)& theCheck);
  // Replaces each present string by a copy of its own.
  Standard_EXPORT void CopyRefs();
  // The parameter texts to write, in order.
  Standard_EXPORT Handle(Interface_ParamSet) Params() const;

  Standard_EXPORT static Handle(TCollection_HAsciiString) TranslatedFromHollerith(
    const Handle(TCollection_HAsciiString)& theText);

  Standard_Character                      Separator() const noexcept { return mySeparator; }
  Standard_Character                      EndMark() const noexcept { return myEndMark; }
  const Handle(TCollection_HAsciiString)& SendName() const noexcept { return mySendName; }
  const Handle(TCollection_HAsciiString)& FileName() const noexcept { return myFileName; }
  const Handle(TCollection_HAsciiString)& SystemId() const noexcept { return mySystemId; }
  const Handle(TCollection_HAsciiString)& InterfaceVersion() const noexcept { return myInterfaceVersion; }
  Standard_Integer                        IntegerBits() const noexcept { return myIntegerBits; }
  Standard_Integer                        MaxPower10Single() const noexcept { return myMaxPower10Single; }
  Standard_Integer                        MaxDigitsSingle() const noexcept { return myMaxDigitsSingle; }
  Standard_Integer                        MaxPower10Double() const noexcept { return myMaxPower10Double; }
  Standard_Integer                        MaxDigitsDouble() const noexcept { return myMaxDigitsDouble; }
  const Handle(TCollection_HAsciiString)& ReceiveName() const noexcept { return myReceiveName; }
  Standard_Real                           Scale() const noexcept { return myScale; }
  Standard_Integer                        UnitFlag() const noexcept { return myUnitFlag; }
  const Handle(TCollection_HAsciiString)& UnitName() const noexcept { return myUnitName; }
  Standard_Integer                        LineWeightGrad() const noexcept { return myLineWeightGrad; }
  Standard_Real                           MaxLineWeight() const noexcept { return myMaxLineWeight; }
  const Handle(TCollection_HAsciiString)& Date() const noexcept { return myDate; }
  Standard_Real                           Resolution() const noexcept { return myResolution; }
  Standard_Real                           MaxCoord() const noexcept { return myMaxCoord; }
  Standard_Boolean                        HasMaxCoord() const noexcept { return myHasMaxCoord; }
  const Handle(TCollection_HAsciiString)& AuthorName() const noexcept { return myAuthorName; }
  const Handle(TCollection_HAsciiString)& CompanyName() const noexcept { return myCompanyName; }
  Standard_Integer                        IGESVersion() const noexcept { return myIGESVersion; }
  Standard_Integer                        DraftingStandard() const noexcept { return myDraftingStandard; }
  const Handle(TCollection_HAsciiString)& LastChangeDate() const noexcept { return myLastChangeDate; }
  Standard_Boolean HasLastChangeDate() const noexcept { return !myLastChangeDate.IsNull(); }
  const Handle(TCollection_HAsciiString)& ApplicationProtocol() const noexcept { return myAppliProtocol; }
  Standard_Boolean HasApplicationProtocol() const noexcept { return !myAppliProtocol.IsNull(); }

  // The length of the file's unit in the system's length unit.
  Standard_EXPORT Standard_Real UnitValue() const;

  void SetSeparator(const Standard_Character theValue) noexcept { mySeparator = theValue; }
  void SetEndMark(const Standard_Character theValue) noexcept { myEndMark = theValue; }
  Standard_EXPORT void SetSendName(const Handle(TCollection_HAsciiString)& theValue);
  Standard_EXPORT void SetFileName(const Handle(TCollection_HAsciiString)& theValue);
  Standard_EXPORT void SetSystemId(const Handle(TCollection_HAsciiString)& theValue);
  Standard_EXPORT void SetInterfaceVersion(const Handle(TCollection_HAsciiString)& theValue);
  void SetIntegerBits(const Standard_Integer theValue) noexcept { myIntegerBits = theValue; }
  void SetMaxPower10Single(const Standard_Integer theValue) noexcept { myMaxPower10Single = theValue; }
  void SetMaxDigitsSingle(const Standard_Integer theValue) noexcept { myMaxDigitsSingle = theValue; }
  void SetMaxPower10Double(const Standard_Integer theValue) noexcept { myMaxPower10Double = theValue; }
  void SetMaxDigitsDouble(const Standard_Integer theValue) noexcept { myMaxDigitsDouble = theValue; }
  Standard_EXPORT void SetReceiveName(const Handle(TCollection_HAsciiString)& theValue);
  void SetScale(const Standard_Real theValue) noexcept { myScale = theValue; }
  void SetUnitFlag(const Standard_Integer theValue) noexcept { myUnitFlag = theValue; }
  Standard_EXPORT void SetUnitName(const Handle(TCollection_HAsciiString)& theValue);
  void SetLineWeightGrad(const Standard_Integer theValue) noexcept { myLineWeightGrad = theValue; }
  void SetMaxLineWeight(const Standard_Real theValue) noexcept { myMaxLineWeight = theValue; }
  Standard_EXPORT void SetDate(const Handle(TCollection_HAsciiString)& theValue);
  void SetResolution(const Standard_Real theValue) noexcept { myResolution = theValue; }
  // Defined when theValue is positive (the value is then theValue, else 0).
  Standard_EXPORT void SetMaxCoord(const Standard_Real theValue = 0.0);
  // Raises the maximum coordinate to |theValue| when it is larger.
  Standard_EXPORT void MaxMaxCoord(const Standard_Real theValue = 0.0);
  Standard_EXPORT void MaxMaxCoords(const gp_XYZ& theXYZ);
  Standard_EXPORT void SetAuthorName(const Handle(TCollection_HAsciiString)& theValue);
  Standard_EXPORT void SetCompanyName(const Handle(TCollection_HAsciiString)& theValue);
  void SetIGESVersion(const Standard_Integer theValue) noexcept { myIGESVersion = theValue; }
  void SetDraftingStandard(const Standard_Integer theValue) noexcept { myDraftingStandard = theValue; }
  // Sets the last change date to the current date when none is present.
  Standard_EXPORT void SetLastChangeDate();
  Standard_EXPORT void SetLastChangeDate(const Handle(TCollection_HAsciiString)& theValue);
  Standard_EXPORT void SetApplicationProtocol(const Handle(TCollection_HAsciiString)& theValue);

  // A date text; theYear 0 takes the current date and time.
  Standard_EXPORT static Handle(TCollection_HAsciiString) NewDateString(const Standard_Integer theYear,
                                                                        const Standard_Integer theMonth,
                                                                        const Standard_Integer theDay,
                                                                        const Standard_Integer theHour,
                                                                        const Standard_Integer theMinute,
                                                                        const Standard_Integer theSecond,
                                                                        const Standard_Integer theMode = -1);
  // A stored date converted to mode theMode; a text that is not a stored
  // date (or a null one) is given back unchanged.
  Standard_EXPORT static Handle(TCollection_HAsciiString) NewDateString(const Handle(TCollection_HAsciiString)& theDate,
                                                                        const Standard_Integer theMode = 1);

private:
  void setDefaults();

  Standard_Character               mySeparator;
  Standard_Character               myEndMark;
  Handle(TCollection_HAsciiString) mySendName;
  Handle(TCollection_HAsciiString) myFileName;
  Handle(TCollection_HAsciiString) mySystemId;
  Handle(TCollection_HAsciiString) myInterfaceVersion;
  Standard_Integer                 myIntegerBits;
  Standard_Integer                 myMaxPower10Single;
  Standard_Integer                 myMaxDigitsSingle;
  Standard_Integer                 myMaxPower10Double;
  Standard_Integer                 myMaxDigitsDouble;
  Handle(TCollection_HAsciiString) myReceiveName;
  Standard_Real                    myScale;
  Standard_Integer                 myUnitFlag;
  Handle(TCollection_HAsciiString) myUnitName;
  Standard_Integer                 myLineWeightGrad;
  Standard_Real                    myMaxLineWeight;
  Handle(TCollection_HAsciiString) myDate;
  Standard_Real                    myResolution;
  Standard_Real                    myMaxCoord;
  Standard_Boolean                 myHasMaxCoord;
  Handle(TCollection_HAsciiString) myAuthorName;
  Handle(TCollection_HAsciiString) myCompanyName;
  Standard_Integer                 myIGESVersion;
  Standard_Integer                 myDraftingStandard;
  Handle(TCollection_HAsciiString) myLastChangeDate;
  Handle(TCollection_HAsciiString) myAppliProtocol;
};

#endif
