/*
 * Writes session items of the IGES classes to a session file and builds them again from it. Both
 * directions go through one table, whose rows tie a type to its writer, its reader and the fewest
 * parameters that reader needs. WriteOwn finds the row by the type of the item, ReadOwn by the
 * type name, and both answer false for a class without a row. A writer and its reader must agree
 * on the order of the parameters, which are told apart only by position.
 */
#include <IGESSelect_Dumper.hxx>

#include <IFSelect_IntParam.hxx>
#include <IFSelect_SessionFile.hxx>
#include <IGESSelect_AutoCorrect.hxx>
#include <IGESSelect_ChangeLevelList.hxx>
#include <IGESSelect_ChangeLevelNumber.hxx>
#include <IGESSelect_ComputeStatus.hxx>
#include <IGESSelect_DispPerDrawing.hxx>
#include <IGESSelect_DispPerSingleView.hxx>
#include <IGESSelect_FloatFormat.hxx>
#include <IGESSelect_RebuildDrawings.hxx>
#include <IGESSelect_RebuildGroups.hxx>
#include <IGESSelect_SelectBypassGroup.hxx>
#include <IGESSelect_SelectDrawingFrom.hxx>
#include <IGESSelect_SelectFromDrawing.hxx>
#include <IGESSelect_SelectFromSingleView.hxx>
#include <IGESSelect_SelectLevelNumber.hxx>
#include <IGESSelect_SelectName.hxx>
#include <IGESSelect_SelectSingleViewFrom.hxx>
#include <IGESSelect_SelectVisibleStatus.hxx>
#include <IGESSelect_SetGlobalParameter.hxx>
#include <IGESSelect_SetVersion5.hxx>
#include <IGESSelect_SplineToBSpline.hxx>
#include <IGESSelect_UpdateCreationDate.hxx>
#include <IGESSelect_UpdateLastChange.hxx>
#include <Standard_Real.hxx>
#include <TCollection_HAsciiString.hxx>

#include <cstdio>
#include <cstdlib>
#include <string>

IMPLEMENT_STANDARD_RTTI(IGESSelect_Dumper, IFSelect_SessionDumper)

namespace
{
// How one class is written and read back.  The reader gives the new item,
// or null to refuse the parameters.
struct DumpedClass
{
  // Held as a function rather than a handle, so the type is fetched at lookup and the table does
  // not depend on the order in which static objects are built.
  const Handle(Standard_Type)& (*myType)();
  // ReadOwn checks this before it calls myRead, so a reader may use the parameters 1 to
  // myMinParams without counting them.
  Standard_Integer myMinParams;
  // Receives only items whose exact type is that of the row, which is why the writers use the
  // result of their DownCast without a null test.
  void (*myWrite)(IFSelect_SessionFile&, const Handle(Standard_Transient)&);
  Handle(Standard_Transient) (*myRead)(IFSelect_SessionFile&);
};

// A real in the "%f" form, however long that is.
std::string fixedText(const Standard_Real theValue)
{
  // This first call only measures: 2.5 gives 8, for "2.500000", while a value near 1e300 needs
  // over three hundred characters.
  const int   aLength = std::snprintf(nullptr, 0, "%f", theValue);
  std::string aText(static_cast<std::size_t>(aLength > 0 ? aLength : 0), '\0');
  // The extra one is for the closing null, which falls on the terminator the string already has. A
  // negative length, for a failed measure, leaves the text empty.
  if (aLength > 0)
    std::snprintf(&aText[0], aText.size() + 1, "%f", theValue);
  return aText;
}

// An item of another type comes back as null. The readers pass that null on to the setter and do
// not refuse it.
template <class TheItem>
Standard_Handle<TheItem> itemAs(IFSelect_SessionFile& theFile, const Standard_Integer theNum)
{
  return Standard_Handle<TheItem>::DownCast(theFile.ItemValue(theNum));
}

// For classes whose type name alone is enough to build them again.
void writeNothing(IFSelect_SessionFile&, const Handle(Standard_Transient)&) {}

template <class TheClass>
Handle(Standard_Transient) readPlain(IFSelect_SessionFile&)
{
  return new TheClass();
}

// Has its own reader because readPlain cannot pass the constructor argument.
Handle(Standard_Transient) readBypassGroup(IFSelect_SessionFile&)
{
  return new IGESSelect_SelectBypassGroup(0);
}

// The level goes out as a reference to its parameter item, not as a number, so the selection read
// back is tied to that item again.
void writeLevelNumber(IFSelect_SessionFile& theFile, const Handle(Standard_Transient)& theItem)
{
  theFile.SendItem(Handle(IGESSelect_SelectLevelNumber)::DownCast(theItem)->LevelNumber());
}

Handle(Standard_Transient) readLevelNumber(IFSelect_SessionFile& theFile)
{
  const Handle(IGESSelect_SelectLevelNumber) aSel = new IGESSelect_SelectLevelNumber();
  aSel->SetLevelNumber(itemAs<IFSelect_IntParam>(theFile, 1));
  return aSel;
}

void writeName(IFSelect_SessionFile& theFile, const Handle(Standard_Transient)& theItem)
{
  theFile.SendItem(Handle(IGESSelect_SelectName)::DownCast(theItem)->Name());
}

Handle(Standard_Transient) readName(IFSelect_SessionFile& theFile)
{
  const Handle(IGESSelect_SelectName) aSel = new IGESSelect_SelectName();
  aSel->SetName(itemAs<TCollection_HAsciiString>(theFile, 1));
  return aSel;
}

// Sends two texts without a range and five with one, in the order mode, main format, range format,
// minimum, maximum. The reader learns from the number of parameters whether there is a range.
void writeFloatFormat(IFSelect_SessionFile& theFile, const Handle(Standard_Transient)& theItem)
{
  Standard_Boolean        aZeroSup = Standard_False, aHasRange = Standard_False;
  TCollection_AsciiString aMain, aRange;
  Standard_Real           aMin = 0.0, aMax = 0.0;
  Handle(IGESSelect_FloatFormat)::DownCast(theItem)->Format(aZeroSup, aMain, aHasRange, aRange, aMin, aMax);
  theFile.SendText(aZeroSup ? "zerosup" : "nozerosup");
  theFile.SendText(aMain.ToCString());
  if (!aHasRange)
    return;
  theFile.SendText(aRange.ToCString());
  theFile.SendText(fixedText(aMin).c_str());
  theFile.SendText(fixedText(aMax).c_str());
}

Handle(Standard_Transient) readFloatFormat(IFSelect_SessionFile& theFile)
{
  // Only the first letter counts, in lower case: 'z' turns zero suppression on, 'n' turns it off,
  // and anything else refuses the item. The empty text is tested first because it has no character
  // 1.
  const TCollection_AsciiString aMode = theFile.ParamValue(1);
  const char                    aFirst = aMode.IsEmpty() ? '\0' : aMode.Value(1);
  if (aFirst != 'z' && aFirst != 'n')
    return nullptr;
  const Handle(IGESSelect_FloatFormat) aFormat = new IGESSelect_FloatFormat();
  aFormat->SetFormat(theFile.ParamValue(2).ToCString());
  aFormat->SetZeroSuppress(aFirst == 'z');
  // The range is read whole or not at all: with three or four parameters it is ignored and only
  // the main format is set.
  if (theFile.NbParams() >= 5)
    aFormat->SetFormatForRange(theFile.ParamValue(3).ToCString(), Atof(theFile.ParamValue(4).ToCString()),
                               Atof(theFile.ParamValue(5).ToCString()));
  return aFormat;
}

// The number travels as text and the value as an item. The temporary string lives until the end of
// the statement, long enough for the call.
void writeGlobalParameter(IFSelect_SessionFile& theFile, const Handle(Standard_Transient)& theItem)
{
  const Handle(IGESSelect_SetGlobalParameter) aSet = Handle(IGESSelect_SetGlobalParameter)::DownCast(theItem);
  theFile.SendText(std::to_string(aSet->GlobalNumber()).c_str());
  theFile.SendItem(aSet->Value());
}

Handle(Standard_Transient) readGlobalParameter(IFSelect_SessionFile& theFile)
{
  const Handle(IGESSelect_SetGlobalParameter) aSet =
    new IGESSelect_SetGlobalParameter(std::atoi(theFile.ParamValue(1).ToCString()));
  aSet->SetValue(itemAs<TCollection_HAsciiString>(theFile, 2));
  return aSet;
}

// The two level changes share their parameters.
template <class TheChange>
void writeLevelChange(IFSelect_SessionFile& theFile, const Handle(Standard_Transient)& theItem)
{
  const Standard_Handle<TheChange> aChange = Standard_Handle<TheChange>::DownCast(theItem);
  // Old number first, new number second, as readLevelChange expects. Either may be null, for a
  // change made without that number.
  theFile.SendItem(aChange->OldNumber());
  theFile.SendItem(aChange->NewNumber());
}

template <class TheChange>
Handle(Standard_Transient) readLevelChange(IFSelect_SessionFile& theFile)
{
  const Standard_Handle<TheChange> aChange = new TheChange();
  aChange->SetOldNumber(itemAs<IFSelect_IntParam>(theFile, 1));
  aChange->SetNewNumber(itemAs<IFSelect_IntParam>(theFile, 2));
  return aChange;
}

// The reader looks only at the first letter, so these two words must keep different ones.
void writeSplineToBSpline(IFSelect_SessionFile& theFile, const Handle(Standard_Transient)& theItem)
{
  theFile.SendText(Handle(IGESSelect_SplineToBSpline)::DownCast(theItem)->OptionTryC2() ? "TryC2" : "Normal");
}

Handle(Standard_Transient) readSplineToBSpline(IFSelect_SessionFile& theFile)
{
  const TCollection_AsciiString aMode  = theFile.ParamValue(1);
  // 'T' asks for the C2 attempt and 'N' for the normal conversion. The letters are capitals here,
  // unlike those of the float format, and any other start refuses the item.
  const char                    aFirst = aMode.IsEmpty() ? '\0' : aMode.Value(1);
  if (aFirst != 'T' && aFirst != 'N')
    return nullptr;
  return new IGESSelect_SplineToBSpline(aFirst == 'T');
}

// A row for a class without parameters, which needs a default constructor. The name is pasted to
// that of its type function: IGESSelect_SetVersion5 gives IGESSelect_SetVersion5_Type_.
#define IGESSELECT_PLAIN(Class) {&Class##_Type_, 0, &writeNothing, &readPlain<Class>}

// A class becomes writable and readable by getting a row here. The number is the least its writer
// sends: the float format sends two or five, so its row says 2.
const DumpedClass THE_CLASSES[] = {
  IGESSELECT_PLAIN(IGESSelect_DispPerSingleView),
  IGESSELECT_PLAIN(IGESSelect_DispPerDrawing),
  IGESSELECT_PLAIN(IGESSelect_SelectVisibleStatus),
  {&IGESSelect_SelectLevelNumber_Type_, 1, &writeLevelNumber, &readLevelNumber},
  {&IGESSelect_SelectName_Type_, 1, &writeName, &readName},
  IGESSELECT_PLAIN(IGESSelect_SelectFromSingleView),
  IGESSELECT_PLAIN(IGESSelect_SelectFromDrawing),
  IGESSELECT_PLAIN(IGESSelect_SelectSingleViewFrom),
  IGESSELECT_PLAIN(IGESSelect_SelectDrawingFrom),
  {&IGESSelect_SelectBypassGroup_Type_, 0, &writeNothing, &readBypassGroup},
  {&IGESSelect_FloatFormat_Type_, 2, &writeFloatFormat, &readFloatFormat},
  IGESSELECT_PLAIN(IGESSelect_UpdateCreationDate),
  IGESSELECT_PLAIN(IGESSelect_UpdateLastChange),
  IGESSELECT_PLAIN(IGESSelect_SetVersion5),
  {&IGESSelect_SetGlobalParameter_Type_, 2, &writeGlobalParameter, &readGlobalParameter},
  IGESSELECT_PLAIN(IGESSelect_AutoCorrect),
  IGESSELECT_PLAIN(IGESSelect_ComputeStatus),
  IGESSELECT_PLAIN(IGESSelect_RebuildDrawings),
  IGESSELECT_PLAIN(IGESSelect_RebuildGroups),
  {&IGESSelect_ChangeLevelList_Type_, 2, &writeLevelChange<IGESSelect_ChangeLevelList>,
   &readLevelChange<IGESSelect_ChangeLevelList>},
  {&IGESSelect_ChangeLevelNumber_Type_, 2, &writeLevelChange<IGESSelect_ChangeLevelNumber>,
   &readLevelChange<IGESSelect_ChangeLevelNumber>},
  {&IGESSelect_SplineToBSpline_Type_, 1, &writeSplineToBSpline, &readSplineToBSpline},
};

#undef IGESSELECT_PLAIN
} // namespace

IGESSelect_Dumper::IGESSelect_Dumper() = default;

Standard_Boolean IGESSelect_Dumper::WriteOwn(IFSelect_SessionFile&             theFile,
                                             const Handle(Standard_Transient)& theItem) const
{
  if (theItem.IsNull())
    return Standard_False;
  const Handle(Standard_Type)& aType = theItem->DynamicType();
  // Types are compared by identity, so an item of a class derived from a listed one finds no row
  // and nothing is written for it.
  for (const DumpedClass& aClass : THE_CLASSES)
    if (aClass.myType() == aType)
    {
      aClass.myWrite(theFile, theItem);
      return Standard_True;
    }
  return Standard_False;
}

// theItem is assigned only on success. False stands alike for an unknown type name, too few
// parameters and values the reader refused.
Standard_Boolean IGESSelect_Dumper::ReadOwn(IFSelect_SessionFile&          theFile,
                                            const TCollection_AsciiString& theType,
                                            Handle(Standard_Transient)&    theItem) const
{
  for (const DumpedClass& aClass : THE_CLASSES)
  {
    if (!theType.IsEqual(aClass.myType()->Name()))
      continue;
    // A level change with one parameter stops here, as its row asks for 2. Parameters beyond the
    // minimum are accepted, which lets the float format carry its range.
    if (theFile.NbParams() < aClass.myMinParams)
      return Standard_False;
    const Handle(Standard_Transient) anItem = aClass.myRead(theFile);
    if (anItem.IsNull())
      return Standard_False;
    theItem = anItem;
    return Standard_True;
  }
  return Standard_False;
}
