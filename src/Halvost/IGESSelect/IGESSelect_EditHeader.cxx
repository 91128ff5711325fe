/*
 * Edits the header of an IGES model, that is its start section and global section, through a form
 * of 30 fields; the entity passed to Load and Apply is ignored. Load fills the form from a copy of
 * the global section, and Update keeps the flags, names and unit value consistent while the user
 * edits. Apply changes another copy by way of a table of setters and stores it in the model. When
 * the units were edited, it then sets the unit through IGESData_BasicEditor and rescales the
 * lengths of the section, which needs the new section to be in the model already.
 */
#include <IGESSelect_EditHeader.hxx>

#include <IFSelect_EditForm.hxx>
#include <IGESData_BasicEditor.hxx>
#include <IGESData_IGESModel.hxx>
#include <IGESData_Protocol.hxx>

#include <cstdlib>
#include <cstring>

IMPLEMENT_STANDARD_RTTI(IGESSelect_EditHeader, IFSelect_Editor)

namespace
{
Handle(Interface_TypedValue) typedValue(const Standard_CString theTitle, const Interface_ParamType theType)
{
  return new Interface_TypedValue(theTitle, theType, "");
}

// Both limits are always set here, so a bound of 0 or below is a real bound.
Handle(Interface_TypedValue) bounded(const Standard_CString theTitle,
                                     const Standard_Integer theMin,
                                     const Standard_Integer theMax)
{
  Handle(Interface_TypedValue) aValue = typedValue(theTitle, Interface_ParamInteger);
  aValue->SetIntegerLimit(Standard_False, theMin);
  aValue->SetIntegerLimit(Standard_True, theMax);
  return aValue;
}

// theNames is any callable that turns a number into a text, here the static functions of
// IGESData_BasicEditor. The enum number equals the flag, so theFirst must be the lowest flag
// offered.
template <class Names>
Handle(Interface_TypedValue) enumValue(const Standard_CString theTitle,
                                       const Standard_Integer theFirst,
                                       const Standard_Integer theLast,
                                       Names                  theNames)
{
  Handle(Interface_TypedValue) aValue = typedValue(theTitle, Interface_ParamEnum);
  aValue->StartEnum(theFirst, Standard_True);
  for (Standard_Integer i = theFirst; i <= theLast; ++i)
    aValue->AddEnumValue(theNames(i), i);
  return aValue;
}

// Attaches IsIGESDate as the test of the value, under the name given as second argument.
Handle(Interface_TypedValue) dateValue(const Standard_CString theTitle)
{
  Handle(Interface_TypedValue) aValue = typedValue(theTitle, Interface_ParamText);
  aValue->SetSatisfies(IGESSelect_EditHeader::IsIGESDate, "IsIGESDate");
  return aValue;
}

Handle(TCollection_HAsciiString) text(const Standard_CString theText)
{
  return new TCollection_HAsciiString(theText);
}

// Turns one character into a string of length 1; the buffer needs its closing zero. Load depends
// on overload choice here, as the separator and end mark are characters and would otherwise be
// taken as numbers.
Handle(TCollection_HAsciiString) text(const Standard_Character theChar)
{
  const char aText[2] = {theChar, '\0'};
  return new TCollection_HAsciiString(aText);
}

Handle(TCollection_HAsciiString) text(const Standard_Integer theValue)
{
  return new TCollection_HAsciiString(theValue);
}

Handle(TCollection_HAsciiString) text(const Standard_Real theValue)
{
  return new TCollection_HAsciiString(theValue);
}

// theMax narrows the range for a leading or dependent digit: isDigit(c, '5') accepts '0' to '5',
// as for the tens of minutes.
bool isDigit(const char theChar, const char theMax = '9')
{
  return theChar >= '0' && theChar <= theMax;
}

// The fields that Apply writes, by kind.
enum class Kind
{
  Text,
  Integer,
  Real
};

// One row of the table that Apply walks: the form field, how a cleared value is treated, and the
// function that stores the text in the section. The functions capture nothing, so they convert to
// plain pointers.
struct Setter
{
  Standard_Integer myField;
  Kind             myKind;
  void (*mySet)(IGESData_GlobalSection&, const Handle(TCollection_HAsciiString)&);
};

// A text setter receives the handle as it is, null included, so clearing a text field clears the
// parameter.
#define QVR_GS_TEXT(theField, theSetter)                                                                 \
  {theField, Kind::Text, [](IGESData_GlobalSection& theGS, const Handle(TCollection_HAsciiString)& theV) { \
     theGS.theSetter(theV);                                                                              \
   }}
// The handle is used without a test, here and in the real variant. Apply must therefore skip a
// cleared field of these two kinds before it calls the setter.
#define QVR_GS_INT(theField, theSetter)                                                                     \
  {theField, Kind::Integer, [](IGESData_GlobalSection& theGS, const Handle(TCollection_HAsciiString)& theV) { \
     theGS.theSetter(theV->IntegerValue());                                                                 \
   }}
#define QVR_GS_REAL(theField, theSetter)                                                                 \
  {theField, Kind::Real, [](IGESData_GlobalSection& theGS, const Handle(TCollection_HAsciiString)& theV) { \
     theGS.theSetter(theV->RealValue());                                                                 \
   }}

// Fields 1 to 3 are missing because Apply treats them separately, and 17 because the unit value
// follows from the units. A new parameter needs a row here as well as a definition in the
// constructor and a line in Load.
const Setter THE_SETTERS[] = {
  QVR_GS_TEXT(4, SetSendName),          QVR_GS_TEXT(5, SetFileName),        QVR_GS_TEXT(6, SetSystemId),
  QVR_GS_TEXT(7, SetInterfaceVersion),  QVR_GS_INT(8, SetIntegerBits),      QVR_GS_INT(9, SetMaxPower10Single),
  QVR_GS_INT(10, SetMaxDigitsSingle),   QVR_GS_INT(11, SetMaxPower10Double), QVR_GS_INT(12, SetMaxDigitsDouble),
  QVR_GS_TEXT(13, SetReceiveName),      QVR_GS_REAL(14, SetScale),          QVR_GS_INT(15, SetUnitFlag),
  QVR_GS_TEXT(16, SetUnitName),         QVR_GS_INT(18, SetLineWeightGrad),  QVR_GS_REAL(19, SetMaxLineWeight),
  QVR_GS_TEXT(20, SetDate),             QVR_GS_REAL(21, SetResolution),
  // A cleared maximum coordinate leaves the section without one.
  {22, Kind::Text, [](IGESData_GlobalSection& theGS, const Handle(TCollection_HAsciiString)& theV) {
     // The row is marked as text although the value is a number: with Kind::Real, Apply would skip
     // a cleared field and this null test would not be reached.
     theGS.SetMaxCoord(theV.IsNull() ? 0.0 : theV->RealValue());
   }},
  QVR_GS_TEXT(23, SetAuthorName),
  QVR_GS_TEXT(24, SetCompanyName),      QVR_GS_INT(25, SetIGESVersion),     QVR_GS_INT(27, SetDraftingStandard),
  QVR_GS_TEXT(29, SetLastChangeDate),   QVR_GS_TEXT(30, SetApplicationProtocol),
};

#undef QVR_GS_TEXT
#undef QVR_GS_INT
#undef QVR_GS_REAL
} // namespace

// Field numbers run two ahead of the global parameter numbers in the short names, so G14 is field
// 15. Field 1 is the start section and field 2 is G1. Fields whose short name starts with V show a
// value or name that goes with a nearby parameter.
IGESSelect_EditHeader::IGESSelect_EditHeader()
    : IFSelect_Editor(30)
{
  Handle(Interface_TypedValue) aStart = typedValue("Start Section", Interface_ParamText);
  // The limit applies to one line of the start section, 72 being the number of text columns in an
  // IGES record of that section.
  aStart->SetMaxLength(72);
  SetValue(1, aStart, "Start", IFSelect_Editable);
  // Makes field 1 a list of lines, with 0 for no maximum count.
  SetList(1, 0);
  Handle(Interface_TypedValue) aSep = typedValue("Parameter Delimiter", Interface_ParamText);
  // Delimiters are single characters; Apply likewise takes just the first one.
  aSep->SetMaxLength(1);
  SetValue(2, aSep, "G1:Separator", IFSelect_Optional);
  Handle(Interface_TypedValue) anEnd = typedValue("Record Delimiter", Interface_ParamText);
  anEnd->SetMaxLength(1);
  SetValue(3, anEnd, "G2:EndMark", IFSelect_Optional);
  SetValue(4, typedValue("Sender Product Id", Interface_ParamText), "G3:SendName", IFSelect_Optional);
  SetValue(5, typedValue("File Name", Interface_ParamText), "G4:FileName", IFSelect_Editable);
  SetValue(6, typedValue("Native System Id", Interface_ParamText), "G5:SystemId", IFSelect_Editable);
  SetValue(7, typedValue("Preprocessor Version", Interface_ParamText), "G6:Version", IFSelect_Editable);
  SetValue(8, typedValue("Integer Binary Bits", Interface_ParamInteger), "G7:IntBits", IFSelect_Editable);
  SetValue(9, typedValue("Single Precision Magnitude", Interface_ParamInteger), "G8:SingleMag", IFSelect_Editable);
  SetValue(10, typedValue("Single Precision Significance", Interface_ParamInteger), "G9:SingDigits",
           IFSelect_Editable);
  SetValue(11, typedValue("Double Precision Magnitude", Interface_ParamInteger), "G10:DoubleMag", IFSelect_Editable);
  SetValue(12, typedValue("Double Precision Significance", Interface_ParamInteger), "G11:DoubDigits",
           IFSelect_Editable);
  SetValue(13, typedValue("Receiver Product Id", Interface_ParamText), "G12:Receiver", IFSelect_Optional);
  SetValue(14, typedValue("Model Space Scale", Interface_ParamReal), "G13:Scale", IFSelect_Optional);
  SetValue(15, bounded("Units Flag", 1, 11), "G14:UnitFlag", IFSelect_Optional);
  // The names cover the same range 1 to 11 as the flag in field 15, so Update can go from one to
  // the other.
  SetValue(16, enumValue("Units Name", 1, 11, IGESData_BasicEditor::UnitFlagName), "G15:UnitName",
           IFSelect_Optional);
  SetValue(17, typedValue("Computed Unit Value", Interface_ParamReal), "V15:UnitValue", IFSelect_EditDynamic);
  SetValue(18, typedValue("Max Line Weight Gradation", Interface_ParamInteger), "G16:LineWGrad", IFSelect_Optional);
  SetValue(19, typedValue("Width of Max Line Weight", Interface_ParamReal), "G17:MaxLineW", IFSelect_Editable);
  SetValue(20, dateValue("Date of File Creation"), "G18:FileDate", IFSelect_Editable);
  SetValue(21, typedValue("Max Resolution", Interface_ParamReal), "G19:Resolution", IFSelect_Editable);
  SetValue(22, typedValue("Max Coordinates", Interface_ParamReal), "G20:MaxCoord", IFSelect_Optional);
  SetValue(23, typedValue("Name of Author", Interface_ParamText), "G21:Author", IFSelect_Editable);
  SetValue(24, typedValue("Author Organization", Interface_ParamText), "G22:Company", IFSelect_Editable);
  SetValue(25, bounded("Version Flag", 1, IGESData_BasicEditor::IGESVersionMax()), "G23:IGESVersion",
           IFSelect_Editable);
  SetValue(26,
           enumValue("IGES Version Name", 0, IGESData_BasicEditor::IGESVersionMax(),
                     IGESData_BasicEditor::IGESVersionName),
           "V23:VersionName", IFSelect_Editable);
  SetValue(27, bounded("Drafting Standard Flag", 0, IGESData_BasicEditor::DraftingMax()), "G24:Drafting",
           IFSelect_Editable);
  SetValue(28,
           enumValue("Drafting Standard Name", 0, IGESData_BasicEditor::DraftingMax(),
                     IGESData_BasicEditor::DraftingName),
           "V24:DraftingName", IFSelect_Editable);
  SetValue(29, dateValue("Date of Creation/Change"), "G25:ChangeDate", IFSelect_Optional);
  SetValue(30, typedValue("Application Protocol/Subset Id", Interface_ParamText), "G26:Protocol",
           IFSelect_Optional);
}

TCollection_AsciiString IGESSelect_EditHeader::Label() const
{
  return TCollection_AsciiString("IGES Header");
}

Standard_Boolean IGESSelect_EditHeader::Recognize(const Handle(IFSelect_EditForm)&) const
{
  return Standard_True;
}

// Answers from the field definition alone; the form plays no part.
Handle(TCollection_HAsciiString) IGESSelect_EditHeader::StringValue(const Handle(IFSelect_EditForm)&,
                                                                    const Standard_Integer theNum) const
{
  const Handle(Interface_TypedValue) aValue = TypedValue(theNum);
  return aValue.IsNull() ? Handle(TCollection_HAsciiString)() : aValue->HStringValue();
}

// Fails only when the model is not an IGES model. Text parameters are handed over as the section
// gives them, while numbers and characters go through the text overloads.
Standard_Boolean IGESSelect_EditHeader::Load(const Handle(IFSelect_EditForm)& theForm,
                                             const Handle(Standard_Transient)&,
                                             const Handle(Interface_InterfaceModel)& theModel) const
{
  const Handle(IGESData_IGESModel) aModel = Handle(IGESData_IGESModel)::DownCast(theModel);
  if (aModel.IsNull())
    return Standard_False;
  const IGESData_GlobalSection aGS = aModel->GlobalSection();
  theForm->LoadList(1, aModel->StartSection());
  theForm->LoadValue(2, text(aGS.Separator()));
  theForm->LoadValue(3, text(aGS.EndMark()));
  theForm->LoadValue(4, aGS.SendName());
  theForm->LoadValue(5, aGS.FileName());
  theForm->LoadValue(6, aGS.SystemId());
  theForm->LoadValue(7, aGS.InterfaceVersion());
  theForm->LoadValue(8, text(aGS.IntegerBits()));
  theForm->LoadValue(9, text(aGS.MaxPower10Single()));
  theForm->LoadValue(10, text(aGS.MaxDigitsSingle()));
  theForm->LoadValue(11, text(aGS.MaxPower10Double()));
  theForm->LoadValue(12, text(aGS.MaxDigitsDouble()));
  theForm->LoadValue(13, aGS.ReceiveName());
  theForm->LoadValue(14, text(aGS.Scale()));
  theForm->LoadValue(15, text(aGS.UnitFlag()));
  theForm->LoadValue(16, aGS.UnitName());
  theForm->LoadValue(17, text(aGS.UnitValue()));
  theForm->LoadValue(18, text(aGS.LineWeightGrad()));
  theForm->LoadValue(19, text(aGS.MaxLineWeight()));
  theForm->LoadValue(20, aGS.Date());
  theForm->LoadValue(21, text(aGS.Resolution()));
  // A section without a maximum coordinate leaves field 22 empty rather than showing a number.
  if (aGS.HasMaxCoord())
    theForm->LoadValue(22, text(aGS.MaxCoord()));
  theForm->LoadValue(23, aGS.AuthorName());
  theForm->LoadValue(24, aGS.CompanyName());
  theForm->LoadValue(25, text(aGS.IGESVersion()));
  // The names in 26 and 28 are worked out from the flags, as Update does after an edit.
  theForm->LoadValue(26, text(IGESData_BasicEditor::IGESVersionName(aGS.IGESVersion())));
  theForm->LoadValue(27, text(aGS.DraftingStandard()));
  theForm->LoadValue(28, text(IGESData_BasicEditor::DraftingName(aGS.DraftingStandard())));
  theForm->LoadValue(29, aGS.LastChangeDate());
  theForm->LoadValue(30, aGS.ApplicationProtocol());
  return Standard_True;
}

Standard_Boolean IGESSelect_EditHeader::Update(const Handle(IFSelect_EditForm)&        theForm,
                                               const Standard_Integer                  theNum,
                                               const Handle(TCollection_HAsciiString)& theNewValue,
                                               const Standard_Boolean                  theEnforce) const
{
  switch (theNum)
  {
    case 15:
    case 16: {
      // Units can be changed but not cleared, and only when the caller enforces the edit.
      if (!theEnforce || theNewValue.IsNull())
        return Standard_False;
      // Both fields are brought to a flag first, so one path serves both. Entering 2 in field 15
      // puts "MM" in field 16; entering "MM" in field 16 puts 2 in field 15. Either way field 17
      // gets the value of that unit.
      const Standard_Integer aFlag = theNum == 15 ? theNewValue->IntegerValue()
                                                  : IGESData_BasicEditor::UnitNameFlag(theNewValue->ToCString());
      const Standard_CString aName = IGESData_BasicEditor::UnitFlagName(aFlag);
      // Refuses a name that gives flag 0 and a flag that has no name. Nothing has been touched
      // yet, so a refused edit leaves the partner fields alone.
      if (aFlag == 0 || aName[0] == '\0')
        return Standard_False;
      if (theNum == 15)
        theForm->Touch(16, text(aName));
      else
        theForm->Touch(15, text(aFlag));
      theForm->Touch(17, text(IGESData_BasicEditor::UnitFlagValue(aFlag)));
      return Standard_True;
    }
    case 25:
    case 27: {
      // A cleared flag takes the name of flag 3 for the version and of flag 0 for the drafting
      // standard. Text that does not start with a number counts as 0.
      const Standard_Integer aFlag =
        theNewValue.IsNull() ? (theNum == 25 ? 3 : 0) : std::atoi(theNewValue->ToCString());
      const Standard_CString aName = theNum == 25 ? IGESData_BasicEditor::IGESVersionName(aFlag)
                                                  : IGESData_BasicEditor::DraftingName(aFlag);
      if (aName[0] == '\0')
        return Standard_False;
      // The name field directly follows its flag field, 26 after 25 and 28 after 27; renumbering
      // must keep them adjacent.
      theForm->Touch(theNum + 1, text(aName));
      return Standard_True;
    }
    default:
      return Standard_True;
  }
}

Standard_Boolean IGESSelect_EditHeader::Apply(const Handle(IFSelect_EditForm)& theForm,
                                              const Handle(Standard_Transient)&,
                                              const Handle(Interface_InterfaceModel)& theModel) const
{
  const Handle(IGESData_IGESModel) aModel = Handle(IGESData_IGESModel)::DownCast(theModel);
  if (aModel.IsNull())
    return Standard_False;
  // This is a copy, so the setters below have no effect on the model until SetGlobalSection. The
  // old unit has to be read before they run, since fields 15 and 16 change it.
  IGESData_GlobalSection aGS = aModel->GlobalSection();
  // The unit in which the lengths of the section are given before the edit.
  const Standard_Real anOldUnit = aGS.UnitValue();

  // The start section goes straight into the model, not through aGS. Standard_True asks for a copy
  // of the lines, so the model does not share them with the form.
  if (theForm->IsModified(1))
    aModel->SetStartSection(theForm->EditedList(1), Standard_True);
  for (Standard_Integer aField = 2; aField <= 3; ++aField)
  {
    if (!theForm->IsModified(aField))
      continue;
    const Handle(TCollection_HAsciiString) aText = theForm->EditedValue(aField);
    // Value(1) needs at least one character, so a cleared or empty delimiter keeps the former one.
    if (aText.IsNull() || aText->Length() == 0)
      continue;
    if (aField == 2)
      aGS.SetSeparator(aText->Value(1));
    else
      aGS.SetEndMark(aText->Value(1));
  }
  for (const Setter& aSetter : THE_SETTERS)
  {
    if (!theForm->IsModified(aSetter.myField))
      continue;
    const Handle(TCollection_HAsciiString) aText = theForm->EditedValue(aSetter.myField);
    if (aText.IsNull() && aSetter.myKind != Kind::Text)
      continue; // a cleared number leaves the parameter as it is
    aSetter.mySet(aGS, aText);
  }
  // Must come before the unit step: the editor below works on the section held by the model. The
  // other edits are therefore kept even if the unit is then refused.
  aModel->SetGlobalSection(aGS);

  if (!theForm->IsModified(15) && !theForm->IsModified(16))
    return Standard_True;
  IGESData_BasicEditor anEditor(aModel, Handle(IGESData_Protocol)::DownCast(aModel->Protocol()));
  if (!anEditor.SetUnitValue(aGS.UnitValue()))
    return Standard_False;
  // The lengths go from the former unit to the new one.
  IGESData_GlobalSection aNewGS   = aModel->GlobalSection();
  const Standard_Real    aNewUnit = aNewGS.UnitValue();
  // Positive units keep the division below meaningful, and equal units need no conversion.
  if (anOldUnit > 0.0 && aNewUnit > 0.0 && anOldUnit != aNewUnit)
  {
    // If the unit value goes from 25.4 to 1, the ratio is 25.4 and a line width of 0.5 becomes
    // 12.7. A length edited in the same form is already in the section, so it is converted too and
    // counts as given in the former unit.
    const Standard_Real aRatio = anOldUnit / aNewUnit;
    aNewGS.SetMaxLineWeight(aNewGS.MaxLineWeight() * aRatio);
    aNewGS.SetResolution(aNewGS.Resolution() * aRatio);
    if (aNewGS.HasMaxCoord())
      aNewGS.SetMaxCoord(aNewGS.MaxCoord() * aRatio);
    // aNewGS is a copy again, so the rescaled lengths must be stored explicitly.
    aModel->SetGlobalSection(aNewGS);
  }
  return Standard_True;
}

// Accepts the two IGES forms YYMMDD.HHNNSS (13 characters) and YYYYMMDD.HHNNSS (15). The test goes
// digit by digit and changes nothing; null is refused.
Standard_Boolean IGESSelect_EditHeader::IsIGESDate(const Handle(TCollection_HAsciiString)& theDate)
{
  if (theDate.IsNull())
    return Standard_False;
  const Standard_Integer aLength = theDate->Length();
  if (aLength != 13 && aLength != 15)
    return Standard_False;
  const char* const aText = theDate->ToCString();
  // Either 0 or 2, the number of century digits ahead of the part common to both forms. With 2,
  // the first must be '1' or '2' and the second any digit.
  const int         k     = aLength - 13;
  if (k == 2 && ((aText[0] != '1' && aText[0] != '2') || !isDigit(aText[1])))
    return Standard_False;
  const char* const d = aText + k; // d[0] is character k+1
  // The limit of a second digit depends on the first: after a month digit '1' at most '2', after a
  // day digit '3' at most '1', after an hour digit '2' at most '3'. Month 13 and hour 24 thus
  // fail. The length was checked above, so d[12] is the last character.
  return isDigit(d[0]) && isDigit(d[1]) && isDigit(d[2], '1') && isDigit(d[3], d[2] == '1' ? '2' : '9')
      && isDigit(d[4], '3') && isDigit(d[5], d[4] == '3' ? '1' : '9') && d[6] == '.' && isDigit(d[7], '2')
      && isDigit(d[8], d[7] == '2' ? '3' : '9') && isDigit(d[9], '5') && isDigit(d[10]) && isDigit(d[11], '5')
      && isDigit(d[12]);
}
