// Edits a list of texts: the original values, loaded once, and the edited
// list, which starts as a copy of them.  Each edited value remembers
// whether it is an original one (unchanged or set again) or an added one.
//
// A value is accepted when the typed value that defines the list (if any)
// is satisfied by it; the list never grows beyond its maximum length
// (0: no limit).  Refused edits answer false and change nothing.
#ifndef IFSelect_ListEditor_HeaderFile
#define IFSelect_ListEditor_HeaderFile

#include <Interface_InterfaceModel.hxx>
#include <Interface_TypedValue.hxx>
#include <TColStd_HSequenceOfHAsciiString.hxx>

#include <vector>

DEFINE_STANDARD_HANDLE(IFSelect_ListEditor, MMgt_TShared)

class IFSelect_ListEditor : public MMgt_TShared
{
public:
  IFSelect_ListEditor() = default;
  Standard_EXPORT IFSelect_ListEditor(const Handle(Interface_TypedValue)& theDef, const Standard_Integer theMax = 0);

  void                                    LoadModel(const Handle(Interface_InterfaceModel)& theModel) { myModel = theModel; }
  const Handle(Interface_InterfaceModel)& Model() const noexcept { return myModel; }
  // The original values (none with a null list); the edit starts again.
  Standard_EXPORT void LoadValues(const Handle(TColStd_HSequenceOfHAsciiString)& theValues);
  // Marks the list as edited although no value changed.
  void SetTouched() noexcept { myTouched = Standard_True; }
  // Back to the original values.
  Standard_EXPORT void ClearEdit();
  // Replaces the edited list as a whole (values taken as added).
  Standard_EXPORT Standard_Boolean LoadEdited(const Handle(TColStd_HSequenceOfHAsciiString)& theList);
  Standard_EXPORT Standard_Boolean SetValue(const Standard_Integer theNum, const Handle(TCollection_HAsciiString)& theValue);
  // Inserts before theAtNum, at the end with 0.
  Standard_EXPORT Standard_Boolean AddValue(const Handle(TCollection_HAsciiString)& theValue,
                                            const Standard_Integer                  theAtNum = 0);
  // Removes theHowMany values from theNum on (theNum 0: the last ones).
  Standard_EXPORT Standard_Boolean Remove(const Standard_Integer theNum = 0, const Standard_Integer theHowMany = 1);

  Standard_EXPORT Handle(TColStd_HSequenceOfHAsciiString) OriginalValues() const;
  Standard_EXPORT Handle(TColStd_HSequenceOfHAsciiString) EditedValues() const;
  Standard_EXPORT Standard_Integer NbValues(const Standard_Boolean theEdited = Standard_True) const;
  // Null outside the list.
  Standard_EXPORT Handle(TCollection_HAsciiString) Value(const Standard_Integer theNum,
                                                        const Standard_Boolean theEdited = Standard_True) const;
  // An edited value set again or added.
  Standard_EXPORT Standard_Boolean IsChanged(const Standard_Integer theNum) const;
  // An original value set again.
  Standard_EXPORT Standard_Boolean IsModified(const Standard_Integer theNum) const;
  Standard_EXPORT Standard_Boolean IsAdded(const Standard_Integer theNum) const;
  Standard_Boolean                 IsTouched() const noexcept { return myTouched; }

  DEFINE_STANDARD_RTTI(IFSelect_ListEditor)

private:
  enum class State
  {
    Original,
    Modified,
    Added
  };
  struct Entry
  {
    Handle(TCollection_HAsciiString) myValue;
    State                            myState = State::Original;
  };
  Standard_Boolean accepts(const Handle(TCollection_HAsciiString)& theValue) const;
  const Entry*     edited(const Standard_Integer theNum) const;

  Handle(Interface_TypedValue)            myDef;
  Standard_Integer                        myMax = 0;
  Handle(Interface_InterfaceModel)        myModel;
  std::vector<Handle(TCollection_HAsciiString)> myOriginal;
  std::vector<Entry>                      myEdited;
  Standard_Boolean                        myTouched = Standard_False;
};

#endif
