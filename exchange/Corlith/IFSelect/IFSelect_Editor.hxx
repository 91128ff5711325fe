// An editor: a table of fields (numbered from 1), each a typed value with a
// short name and an access mode (IFSelect_EditValue), possibly a list.
// Form(readOnly, undoable) makes an edit form on the editor; the derived
// editor loads a form from an entity and a model (Load), is told of each
// edit (Update, which may refuse it and may touch other fields) and writes
// the edited values back (Apply).
//
// SetValue with a number outside 1..NbValues, or a null typed value, is
// ignored.  SetList(num, max) declares field num a list of at most max
// items (0: no limit).  NameNumber finds a field by its short name or its
// typed value's name, 0 when none.
#ifndef IFSelect_Editor_HeaderFile
#define IFSelect_Editor_HeaderFile

#include <IFSelect_EditValue.hxx>
#include <IFSelect_ListEditor.hxx>
#include <Interface_InterfaceModel.hxx>
#include <Interface_TypedValue.hxx>
#include <TColStd_HSequenceOfHAsciiString.hxx>

#include <vector>

class IFSelect_EditForm;
DEFINE_STANDARD_HANDLE(IFSelect_EditForm, MMgt_TShared)
DEFINE_STANDARD_HANDLE(IFSelect_Editor, MMgt_TShared)

class IFSelect_Editor : public MMgt_TShared
{
public:
  Standard_EXPORT void SetValue(const Standard_Integer theNum, const Handle(Interface_TypedValue)& theTypedValue,
                                const Standard_CString theShortName = "",
                                const IFSelect_EditValue theAccessMode = IFSelect_Editable);
  Standard_EXPORT void SetList(const Standard_Integer theNum, const Standard_Integer theMax = 0);

  Standard_Integer NbValues() const noexcept { return static_cast<Standard_Integer>(myFields.size()); }
  // Null outside 1..NbValues (and for a field not set).
  Standard_EXPORT Handle(Interface_TypedValue) TypedValue(const Standard_Integer theNum) const;
  Standard_EXPORT Standard_Boolean             IsList(const Standard_Integer theNum) const;
  Standard_EXPORT Standard_Integer             MaxList(const Standard_Integer theNum) const;
  // The short name (theShort) or the typed value's name; "" when unknown.
  Standard_EXPORT Standard_CString   Name(const Standard_Integer theNum, const Standard_Boolean theShort = Standard_False) const;
  Standard_EXPORT IFSelect_EditValue EditMode(const Standard_Integer theNum) const;
  Standard_EXPORT Standard_Integer   NameNumber(const Standard_CString theName) const;

  Standard_EXPORT virtual TCollection_AsciiString Label() const = 0;
  Standard_EXPORT virtual Handle(IFSelect_EditForm) Form(const Standard_Boolean theReadOnly,
                                                         const Standard_Boolean theUndoable = Standard_True) const;
  Standard_EXPORT virtual Standard_Boolean Recognize(const Handle(IFSelect_EditForm)& theForm) const = 0;
  Standard_EXPORT virtual Handle(TCollection_HAsciiString) StringValue(const Handle(IFSelect_EditForm)& theForm,
                                                                      const Standard_Integer theNum) const = 0;
  // An editor for the list field theNum, defined by its typed value and
  // limited to its maximum length; null for a field that is not a list.
  Standard_EXPORT virtual Handle(IFSelect_ListEditor) ListEditor(const Standard_Integer theNum) const;
  // The list value of a list field; null by default.
  Standard_EXPORT virtual Handle(TColStd_HSequenceOfHAsciiString) ListValue(const Handle(IFSelect_EditForm)& theForm,
                                                                           const Standard_Integer theNum) const;
  Standard_EXPORT virtual Standard_Boolean Load(const Handle(IFSelect_EditForm)&        theForm,
                                                const Handle(Standard_Transient)&       theEnt,
                                                const Handle(Interface_InterfaceModel)& theModel) const = 0;
  // Accepts every edit by default.
  Standard_EXPORT virtual Standard_Boolean Update(const Handle(IFSelect_EditForm)&        theForm,
                                                  const Standard_Integer                  theNum,
                                                  const Handle(TCollection_HAsciiString)& theNewValue,
                                                  const Standard_Boolean                  theEnforce) const;
  Standard_EXPORT virtual Standard_Boolean UpdateList(const Handle(IFSelect_EditForm)&               theForm,
                                                      const Standard_Integer                         theNum,
                                                      const Handle(TColStd_HSequenceOfHAsciiString)& theNewList,
                                                      const Standard_Boolean                         theEnforce) const;
  Standard_EXPORT virtual Standard_Boolean Apply(const Handle(IFSelect_EditForm)&        theForm,
                                                 const Handle(Standard_Transient)&       theEnt,
                                                 const Handle(Interface_InterfaceModel)& theModel) const = 0;

  DEFINE_STANDARD_RTTI(IFSelect_Editor)

protected:
  Standard_EXPORT explicit IFSelect_Editor(const Standard_Integer theNbFields);

private:
  struct Field
  {
    Handle(Interface_TypedValue) myValue;
    TCollection_AsciiString      myShortName;
    IFSelect_EditValue           myMode = IFSelect_Editable;
    Standard_Integer             myMaxList = -1; // -1: not a list
  };
  const Field* field(const Standard_Integer theNum) const;

  std::vector<Field> myFields;
};

#endif
