/*
 * Holds original and edited texts for the values an editor describes, and lets the editor judge
 * changes before they are kept. Loading sets the originals; Modify() and ModifyList() pass through
 * mayModify() and the editor, then store the edit and raise myModified. The Edited getters choose
 * between the two sides by that flag, and ApplyData() hands the form to the editor. Values are
 * numbered from 1.
 */
#include <IFSelect_EditForm.hxx>

IMPLEMENT_STANDARD_RTTI(IFSelect_EditForm, MMgt_TShared)

IFSelect_EditForm::IFSelect_EditForm(const Handle(IFSelect_Editor)& theEditor, const Standard_Boolean theReadOnly,
                                     const Standard_Boolean theUndoable)
    : myEditor(theEditor), myReadOnly(theReadOnly), myUndoable(theUndoable),
      myValues(theEditor.IsNull() ? 0 : static_cast<std::size_t>(theEditor->NbValues()))
{
}

// Without an editor myValues is empty, so every number is out of range and gives null. mayModify()
// relies on this to return before it uses myEditor.
IFSelect_EditForm::Value* IFSelect_EditForm::value(const Standard_Integer theNum)
{
  return theNum < 1 || theNum > NbValues() ? nullptr : &myValues[theNum - 1];
}

const IFSelect_EditForm::Value* IFSelect_EditForm::value(const Standard_Integer theNum) const
{
  return theNum < 1 || theNum > NbValues() ? nullptr : &myValues[theNum - 1];
}

void IFSelect_EditForm::LoadValue(const Standard_Integer theNum, const Handle(TCollection_HAsciiString)& theValue)
{
  // Only the original changes; an edit already made stays and still wins in EditedValue().
  if (Value* aValue = value(theNum))
    aValue->myOriginal = theValue;
}

void IFSelect_EditForm::LoadList(const Standard_Integer theNum, const Handle(TColStd_HSequenceOfHAsciiString)& theList)
{
  if (Value* aValue = value(theNum))
    aValue->myOriginalList = theList;
}

Handle(TCollection_HAsciiString) IFSelect_EditForm::OriginalValue(const Standard_Integer theNum) const
{
  const Value* aValue = value(theNum);
  return aValue == nullptr ? Handle(TCollection_HAsciiString)() : aValue->myOriginal;
}

Handle(TColStd_HSequenceOfHAsciiString) IFSelect_EditForm::OriginalList(const Standard_Integer theNum) const
{
  const Value* aValue = value(theNum);
  return aValue == nullptr ? Handle(TColStd_HSequenceOfHAsciiString)() : aValue->myOriginalList;
}

Handle(TCollection_HAsciiString) IFSelect_EditForm::EditedValue(const Standard_Integer theNum) const
{
  const Value* aValue = value(theNum);
  if (aValue == nullptr)
    return nullptr;
  // The flag decides, not a null test, because a value cleared by an edit has a null myEdited and
  // must not fall back to the original.
  return aValue->myModified ? aValue->myEdited : aValue->myOriginal;
}

Handle(TColStd_HSequenceOfHAsciiString) IFSelect_EditForm::EditedList(const Standard_Integer theNum) const
{
  const Value* aValue = value(theNum);
  if (aValue == nullptr)
    return nullptr;
  return aValue->myModified ? aValue->myEditedList : aValue->myOriginalList;
}

Standard_Boolean IFSelect_EditForm::IsModified(const Standard_Integer theNum) const
{
  const Value* aValue = value(theNum);
  return aValue != nullptr && aValue->myModified;
}

Standard_Integer IFSelect_EditForm::NbTouched() const
{
  Standard_Integer aNb = 0;
  for (const Value& aValue : myValues)
    aNb += aValue.myModified ? 1 : 0;
  return aNb;
}

Standard_Boolean IFSelect_EditForm::mayModify(const Standard_Integer theNum, const Standard_Boolean theClear,
                                              const Standard_Boolean theEnforce) const
{
  if (myReadOnly || value(theNum) == nullptr)
    return Standard_False;
  // theClear means the new value is null. An editable value accepts a new text but not clearing,
  // an optional one accepts both, and a protected one accepts either only when enforced.
  switch (myEditor->EditMode(theNum))
  {
    case IFSelect_Optional:
      return Standard_True;
    case IFSelect_Editable:
      return !theClear;
    case IFSelect_EditProtected:
      return theEnforce;
    default:
      return Standard_False;
  }
}

Standard_Boolean IFSelect_EditForm::Modify(const Standard_Integer theNum, const Handle(TCollection_HAsciiString)& theValue,
                                           const Standard_Boolean theEnforce)
{
  if (!mayModify(theNum, theValue.IsNull(), theEnforce))
    return Standard_False;
  const Handle(Interface_TypedValue) aTyped = myEditor->TypedValue(theNum);
  // A null value skips the type check, since mayModify() has already judged the clearing.
  if (!theValue.IsNull() && !aTyped.IsNull() && !aTyped->Satisfies(theValue))
    return Standard_False;
  // The editor can still refuse, so the new value is stored only after it agrees.
  if (!myEditor->Update(this, theNum, theValue, theEnforce))
    return Standard_False;
  return Touch(theNum, theValue);
}

Standard_Boolean IFSelect_EditForm::ModifyList(const Standard_Integer                         theNum,
                                               const Handle(TColStd_HSequenceOfHAsciiString)& theList,
                                               const Standard_Boolean                         theEnforce)
{
  // The null test only guards the IsList() call; without an editor, mayModify() then refuses.
  if (!myEditor.IsNull() && !myEditor->IsList(theNum))
    return Standard_False;
  if (!mayModify(theNum, theList.IsNull(), theEnforce))
    return Standard_False;
  const Standard_Integer aMax = myEditor->MaxList(theNum);
  // A limit of 0 or less means no limit. With a limit of 3, a list of 3 passes and one of 4 is
  // refused.
  if (aMax > 0 && !theList.IsNull() && theList->Length() > aMax)
    return Standard_False;
  if (!myEditor->UpdateList(this, theNum, theList, theEnforce))
    return Standard_False;
  Value* aValue         = value(theNum);
  aValue->myEditedList = theList;
  aValue->myModified   = Standard_True;
  return Standard_True;
}

Standard_Boolean IFSelect_EditForm::Touch(const Standard_Integer theNum, const Handle(TCollection_HAsciiString)& theValue)
{
  Value* aValue = value(theNum);
  if (aValue == nullptr)
    return Standard_False;
  // Stored directly, without the read-only, mode, type and editor checks that Modify() makes
  // first.
  aValue->myEdited   = theValue;
  aValue->myModified = Standard_True;
  return Standard_True;
}

void IFSelect_EditForm::ClearEdit(const Standard_Integer theNum)
{
  // 0 clears all edits, and a number that matches no value clears none. The originals stay, so the
  // Edited getters return to them.
  for (Standard_Integer aNum = 1; aNum <= NbValues(); ++aNum)
    if (theNum == 0 || theNum == aNum)
    {
      Value& aValue = myValues[aNum - 1];
      aValue.myEdited.Nullify();
      aValue.myEditedList.Nullify();
      aValue.myModified = Standard_False;
    }
}

Standard_Boolean IFSelect_EditForm::LoadData(const Handle(Standard_Transient)&       theEnt,
                                             const Handle(Interface_InterfaceModel)& theModel)
{
  return !myEditor.IsNull() && myEditor->Load(this, theEnt, theModel);
}

Standard_Boolean IFSelect_EditForm::ApplyData(const Handle(Standard_Transient)&       theEnt,
                                              const Handle(Interface_InterfaceModel)& theModel)
{
  // A read-only form can be loaded but not applied.
  if (myReadOnly || myEditor.IsNull())
    return Standard_False;
  return myEditor->Apply(this, theEnt, theModel);
}
