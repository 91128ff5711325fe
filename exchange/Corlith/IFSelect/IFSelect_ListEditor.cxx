#include <IFSelect_ListEditor.hxx>

IMPLEMENT_STANDARD_RTTI(IFSelect_ListEditor, MMgt_TShared)

namespace
{
Handle(TColStd_HSequenceOfHAsciiString) toList(const std::vector<Handle(TCollection_HAsciiString)>& theValues)
{
  Handle(TColStd_HSequenceOfHAsciiString) aList = new TColStd_HSequenceOfHAsciiString();
  for (const Handle(TCollection_HAsciiString)& aValue : theValues)
    aList->Append(aValue);
  return aList;
}
} // namespace

IFSelect_ListEditor::IFSelect_ListEditor(const Handle(Interface_TypedValue)& theDef, const Standard_Integer theMax)
    : myDef(theDef), myMax(theMax > 0 ? theMax : 0)
{
}

Standard_Boolean IFSelect_ListEditor::accepts(const Handle(TCollection_HAsciiString)& theValue) const
{
  return !theValue.IsNull() && (myDef.IsNull() || myDef->Satisfies(theValue));
}

const IFSelect_ListEditor::Entry* IFSelect_ListEditor::edited(const Standard_Integer theNum) const
{
  if (theNum < 1 || theNum > static_cast<Standard_Integer>(myEdited.size()))
    return nullptr;
  return &myEdited[static_cast<std::size_t>(theNum - 1)];
}

void IFSelect_ListEditor::LoadValues(const Handle(TColStd_HSequenceOfHAsciiString)& theValues)
{
  myOriginal.clear();
  if (!theValues.IsNull())
    for (Standard_Integer i = 1; i <= theValues->Length(); ++i)
      myOriginal.push_back(theValues->Value(i));
  ClearEdit();
}

void IFSelect_ListEditor::ClearEdit()
{
  myEdited.clear();
  for (const Handle(TCollection_HAsciiString)& aValue : myOriginal)
    myEdited.push_back(Entry{aValue, State::Original});
  myTouched = Standard_False;
}

Standard_Boolean IFSelect_ListEditor::LoadEdited(const Handle(TColStd_HSequenceOfHAsciiString)& theList)
{
  const Standard_Integer aNb = theList.IsNull() ? 0 : theList->Length();
  if (myMax > 0 && aNb > myMax)
    return Standard_False;
  for (Standard_Integer i = 1; i <= aNb; ++i)
    if (!accepts(theList->Value(i)))
      return Standard_False;
  myEdited.clear();
  for (Standard_Integer i = 1; i <= aNb; ++i)
    myEdited.push_back(Entry{theList->Value(i), State::Added});
  myTouched = Standard_True;
  return Standard_True;
}

Standard_Boolean IFSelect_ListEditor::SetValue(const Standard_Integer                  theNum,
                                               const Handle(TCollection_HAsciiString)& theValue)
{
  if (edited(theNum) == nullptr || !accepts(theValue))
    return Standard_False;
  Entry& anEntry  = myEdited[static_cast<std::size_t>(theNum - 1)];
  anEntry.myValue = theValue;
  if (anEntry.myState == State::Original)
    anEntry.myState = State::Modified;
  myTouched = Standard_True;
  return Standard_True;
}

Standard_Boolean IFSelect_ListEditor::AddValue(const Handle(TCollection_HAsciiString)& theValue,
                                               const Standard_Integer                  theAtNum)
{
  const Standard_Integer aNb = static_cast<Standard_Integer>(myEdited.size());
  if ((myMax > 0 && aNb >= myMax) || theAtNum < 0 || theAtNum > aNb || !accepts(theValue))
    return Standard_False;
  const std::size_t aPos = theAtNum == 0 ? myEdited.size() : static_cast<std::size_t>(theAtNum - 1);
  myEdited.insert(myEdited.begin() + static_cast<std::ptrdiff_t>(aPos), Entry{theValue, State::Added});
  myTouched = Standard_True;
  return Standard_True;
}

Standard_Boolean IFSelect_ListEditor::Remove(const Standard_Integer theNum, const Standard_Integer theHowMany)
{
  const Standard_Integer aNb = static_cast<Standard_Integer>(myEdited.size());
  if (theHowMany < 1 || theNum < 0 || theNum > aNb || theHowMany > aNb)
    return Standard_False;
  const Standard_Integer aFirst = theNum == 0 ? aNb - theHowMany + 1 : theNum;
  if (aFirst + theHowMany - 1 > aNb)
    return Standard_False;
  myEdited.erase(myEdited.begin() + (aFirst - 1), myEdited.begin() + (aFirst - 1 + theHowMany));
  myTouched = Standard_True;
  return Standard_True;
}

Handle(TColStd_HSequenceOfHAsciiString) IFSelect_ListEditor::OriginalValues() const
{
  return toList(myOriginal);
}

Handle(TColStd_HSequenceOfHAsciiString) IFSelect_ListEditor::EditedValues() const
{
  std::vector<Handle(TCollection_HAsciiString)> aValues;
  for (const Entry& anEntry : myEdited)
    aValues.push_back(anEntry.myValue);
  return toList(aValues);
}

Standard_Integer IFSelect_ListEditor::NbValues(const Standard_Boolean theEdited) const
{
  return static_cast<Standard_Integer>(theEdited ? myEdited.size() : myOriginal.size());
}

Handle(TCollection_HAsciiString) IFSelect_ListEditor::Value(const Standard_Integer theNum,
                                                            const Standard_Boolean theEdited) const
{
  if (theEdited)
  {
    const Entry* anEntry = edited(theNum);
    return anEntry == nullptr ? nullptr : anEntry->myValue;
  }
  if (theNum < 1 || theNum > static_cast<Standard_Integer>(myOriginal.size()))
    return nullptr;
  return myOriginal[static_cast<std::size_t>(theNum - 1)];
}

Standard_Boolean IFSelect_ListEditor::IsChanged(const Standard_Integer theNum) const
{
  const Entry* anEntry = edited(theNum);
  return anEntry != nullptr && anEntry->myState != State::Original;
}

Standard_Boolean IFSelect_ListEditor::IsModified(const Standard_Integer theNum) const
{
  const Entry* anEntry = edited(theNum);
  return anEntry != nullptr && anEntry->myState == State::Modified;
}

Standard_Boolean IFSelect_ListEditor::IsAdded(const Standard_Integer theNum) const
{
  const Entry* anEntry = edited(theNum);
  return anEntry != nullptr && anEntry->myState == State::Added;
}
