#include <IFSelect_Editor.hxx>

#include <IFSelect_EditForm.hxx>

IMPLEMENT_STANDARD_RTTI(IFSelect_Editor, MMgt_TShared)

IFSelect_Editor::IFSelect_Editor(const Standard_Integer theNbFields)
    : myFields(theNbFields > 0 ? static_cast<std::size_t>(theNbFields) : 0)
{
}

const IFSelect_Editor::Field* IFSelect_Editor::field(const Standard_Integer theNum) const
{
  return theNum < 1 || theNum > NbValues() ? nullptr : &myFields[theNum - 1];
}

void IFSelect_Editor::SetValue(const Standard_Integer theNum, const Handle(Interface_TypedValue)& theTypedValue,
                               const Standard_CString theShortName, const IFSelect_EditValue theAccessMode)
{
  if (field(theNum) == nullptr || theTypedValue.IsNull())
    return;
  Field& aField      = myFields[theNum - 1];
  aField.myValue     = theTypedValue;
  aField.myShortName = TCollection_AsciiString(theShortName);
  aField.myMode      = theAccessMode;
}

void IFSelect_Editor::SetList(const Standard_Integer theNum, const Standard_Integer theMax)
{
  if (field(theNum) != nullptr)
    myFields[theNum - 1].myMaxList = theMax < 0 ? 0 : theMax;
}

Handle(Interface_TypedValue) IFSelect_Editor::TypedValue(const Standard_Integer theNum) const
{
  const Field* aField = field(theNum);
  return aField == nullptr ? Handle(Interface_TypedValue)() : aField->myValue;
}

Standard_Boolean IFSelect_Editor::IsList(const Standard_Integer theNum) const
{
  const Field* aField = field(theNum);
  return aField != nullptr && aField->myMaxList >= 0;
}

Standard_Integer IFSelect_Editor::MaxList(const Standard_Integer theNum) const
{
  const Field* aField = field(theNum);
  return aField == nullptr ? -1 : aField->myMaxList;
}

Standard_CString IFSelect_Editor::Name(const Standard_Integer theNum, const Standard_Boolean theShort) const
{
  const Field* aField = field(theNum);
  if (aField == nullptr)
    return "";
  if (theShort)
    return aField->myShortName.ToCString();
  return aField->myValue.IsNull() ? "" : aField->myValue->Name();
}

IFSelect_EditValue IFSelect_Editor::EditMode(const Standard_Integer theNum) const
{
  const Field* aField = field(theNum);
  return aField == nullptr ? IFSelect_EditRead : aField->myMode;
}

Standard_Integer IFSelect_Editor::NameNumber(const Standard_CString theName) const
{
  if (theName == nullptr || theName[0] == '\0')
    return 0;
  for (Standard_Integer aNum = 1; aNum <= NbValues(); ++aNum)
  {
    const Field& aField = myFields[aNum - 1];
    if (aField.myShortName.IsEqual(theName) || (!aField.myValue.IsNull() && aField.myValue->CName().IsEqual(theName)))
      return aNum;
  }
  return 0;
}

Handle(IFSelect_EditForm) IFSelect_Editor::Form(const Standard_Boolean theReadOnly,
                                                const Standard_Boolean theUndoable) const
{
  return new IFSelect_EditForm(this, theReadOnly, theUndoable);
}

Handle(IFSelect_ListEditor) IFSelect_Editor::ListEditor(const Standard_Integer theNum) const
{
  if (!IsList(theNum))
    return nullptr;
  return new IFSelect_ListEditor(TypedValue(theNum), MaxList(theNum));
}

Handle(TColStd_HSequenceOfHAsciiString) IFSelect_Editor::ListValue(const Handle(IFSelect_EditForm)&,
                                                                   const Standard_Integer) const
{
  return nullptr;
}

Standard_Boolean IFSelect_Editor::Update(const Handle(IFSelect_EditForm)&, const Standard_Integer,
                                         const Handle(TCollection_HAsciiString)&, const Standard_Boolean) const
{
  return Standard_True;
}

Standard_Boolean IFSelect_Editor::UpdateList(const Handle(IFSelect_EditForm)&, const Standard_Integer,
                                             const Handle(TColStd_HSequenceOfHAsciiString)&,
                                             const Standard_Boolean) const
{
  return Standard_True;
}
