// The values of an editor's fields for one edit: the original value of each
// field (LoadValue / LoadList, filled by the editor's Load) and, once it is
// modified, its edited value.
//
// Modify(num, value, enforce) is a user's edit: refused (false) on a
// read-only form, on a field of mode computed, read or dynamic, on a
// protected field unless enforced, when clearing (a null value) a field of
// mode editable, when the value does not satisfy the field's typed value,
// and when the editor's Update refuses it.  Touch(num, value) is the
// editor's own change of a field (from its Update): no test.  The edited
// value of a field that is not modified is its original value.
// ClearEdit forgets the edits (of one field, or all with 0).  LoadData and
// ApplyData call the editor's Load and Apply with the form.
#ifndef IFSelect_EditForm_HeaderFile
#define IFSelect_EditForm_HeaderFile

#include <IFSelect_Editor.hxx>

#include <vector>

class IFSelect_EditForm : public MMgt_TShared
{
public:
  Standard_EXPORT IFSelect_EditForm(const Handle(IFSelect_Editor)& theEditor, const Standard_Boolean theReadOnly,
                                    const Standard_Boolean theUndoable);

  const Handle(IFSelect_Editor)& Editor() const noexcept { return myEditor; }
  Standard_Boolean               IsReadOnly() const noexcept { return myReadOnly; }
  Standard_Boolean               IsUndoable() const noexcept { return myUndoable; }
  Standard_Integer NbValues() const noexcept { return static_cast<Standard_Integer>(myValues.size()); }

  // Outside 1..NbValues these do nothing (loads, touches) or give null.
  Standard_EXPORT void LoadValue(const Standard_Integer theNum, const Handle(TCollection_HAsciiString)& theValue);
  Standard_EXPORT void LoadList(const Standard_Integer theNum, const Handle(TColStd_HSequenceOfHAsciiString)& theList);
  Standard_EXPORT Handle(TCollection_HAsciiString)        OriginalValue(const Standard_Integer theNum) const;
  Standard_EXPORT Handle(TColStd_HSequenceOfHAsciiString) OriginalList(const Standard_Integer theNum) const;
  Standard_EXPORT Handle(TCollection_HAsciiString)        EditedValue(const Standard_Integer theNum) const;
  Standard_EXPORT Handle(TColStd_HSequenceOfHAsciiString) EditedList(const Standard_Integer theNum) const;
  Standard_EXPORT Standard_Boolean                        IsModified(const Standard_Integer theNum) const;
  Standard_EXPORT Standard_Integer                        NbTouched() const;

  Standard_EXPORT Standard_Boolean Modify(const Standard_Integer theNum, const Handle(TCollection_HAsciiString)& theValue,
                                          const Standard_Boolean theEnforce = Standard_False);
  Standard_EXPORT Standard_Boolean ModifyList(const Standard_Integer theNum,
                                              const Handle(TColStd_HSequenceOfHAsciiString)& theList,
                                              const Standard_Boolean theEnforce = Standard_False);
  Standard_EXPORT Standard_Boolean Touch(const Standard_Integer theNum, const Handle(TCollection_HAsciiString)& theValue);
  Standard_EXPORT void             ClearEdit(const Standard_Integer theNum = 0);

  Standard_EXPORT Standard_Boolean LoadData(const Handle(Standard_Transient)&       theEnt,
                                            const Handle(Interface_InterfaceModel)& theModel);
  Standard_EXPORT Standard_Boolean ApplyData(const Handle(Standard_Transient)&       theEnt,
                                             const Handle(Interface_InterfaceModel)& theModel);

  DEFINE_STANDARD_RTTI(IFSelect_EditForm)

private:
  struct Value
  {
    Handle(TCollection_HAsciiString)        myOriginal;
    Handle(TCollection_HAsciiString)        myEdited;
    Handle(TColStd_HSequenceOfHAsciiString) myOriginalList;
    Handle(TColStd_HSequenceOfHAsciiString) myEditedList;
    Standard_Boolean                        myModified = Standard_False;
  };
  Value*           value(const Standard_Integer theNum);
  const Value*     value(const Standard_Integer theNum) const;
  Standard_Boolean mayModify(const Standard_Integer theNum, const Standard_Boolean theClear,
                             const Standard_Boolean theEnforce) const;

  Handle(IFSelect_Editor) myEditor;
  Standard_Boolean        myReadOnly;
  Standard_Boolean        myUndoable;
  std::vector<Value>      myValues;
};

#endif
