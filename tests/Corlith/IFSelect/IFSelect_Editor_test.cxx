// Editors and edit forms: loading from an entity, the access modes, the
// typed values' constraints, the editor's own refusals and derived fields,
// and applying the edits.
#include "IFSelectTestKit.hxx"

#include <IFSelect_EditForm.hxx>
#include <IFSelect_ListEditor.hxx>

#include <gtest/gtest.h>

namespace
{
// Fields of a node: 1 its value (integer, editable), 2 twice the value
// (derived), 3 its kind (shown only), 4 a note (text of at most 5
// characters, optional), 5 the labels of its references (a list of at most
// 2, optional), 6 a protected integer.  The editor refuses the value 13.
class NodeEditor : public IFSelect_Editor
{
public:
  // The count of 6 fixes the field numbers 1 to 6. Load, Update, Apply and the tests use these
  // numbers as literals, so renumbering a field here means changing them there too.
  NodeEditor() : IFSelect_Editor(6)
  {
    SetValue(1, new Interface_TypedValue("Value", Interface_ParamInteger), "V", IFSelect_Editable);
    SetValue(2, new Interface_TypedValue("Twice", Interface_ParamInteger), "T", IFSelect_EditDynamic);
    SetValue(3, new Interface_TypedValue("Kind"), "K", IFSelect_EditRead);
    // Held in a handle first, because the length limit is set on the typed value itself, not
    // through SetValue.
    Handle(Interface_TypedValue) aNote = new Interface_TypedValue("Note");
    aNote->SetMaxLength(5);
    SetValue(4, aNote, "N", IFSelect_Optional);
    SetValue(5, new Interface_TypedValue("Refs"), "R", IFSelect_Optional);
    // Turns field 5, set just above, into a list. The maximum of 2 bounds edits but not loading: G
    // loads three references, while ModifyList refuses three items.
    SetList(5, 2);
    SetValue(6, new Interface_TypedValue("Locked", Interface_ParamInteger), "L", IFSelect_EditProtected);
  }
  TCollection_AsciiString Label() const override { return "Node Editor"; }
  // Takes every form; the check that the entity is a node is made in Load and Apply.
  Standard_Boolean Recognize(const Handle(IFSelect_EditForm)&) const override { return Standard_True; }
  Handle(TCollection_HAsciiString) StringValue(const Handle(IFSelect_EditForm)&, const Standard_Integer theNum) const override
  {
    return TypedValue(theNum)->HStringValue();
  }
  // Fills the form's original values. An entity that is not a node is refused before anything is
  // loaded. Fields 4 and 6 get no value here. For A the form receives 10, 20, "node" and one
  // reference label.
  Standard_Boolean Load(const Handle(IFSelect_EditForm)& theForm, const Handle(Standard_Transient)& theEnt,
                        const Handle(Interface_InterfaceModel)& theModel) const override
  {
    const Handle(KitNode) aNode = Handle(KitNode)::DownCast(theEnt);
    if (aNode.IsNull())
      return Standard_False;
    theForm->LoadValue(1, new TCollection_HAsciiString(aNode->myValue));
    theForm->LoadValue(2, new TCollection_HAsciiString(2 * aNode->myValue));
    theForm->LoadValue(3, new TCollection_HAsciiString(aNode->myValue < 0 ? "group" : "node"));
    // One label per reference, in the order of myRefs and with self references kept, so G gives
    // three items, the last being its own label "#4".
    Handle(TColStd_HSequenceOfHAsciiString) aRefs = new TColStd_HSequenceOfHAsciiString();
    for (const Handle(Standard_Transient)& aRef : aNode->myRefs)
      aRefs->Append(theModel->StringLabel(aRef));
    theForm->LoadList(5, aRefs);
    return Standard_True;
  }
  // Has its say on an edit before it is accepted: returning false makes Modify fail and leaves the
  // field unmodified. Only field 1 has a rule; the other fields pass.
  Standard_Boolean Update(const Handle(IFSelect_EditForm)& theForm, const Standard_Integer theNum,
                          const Handle(TCollection_HAsciiString)& theNewValue, const Standard_Boolean) const override
  {
    if (theNum != 1)
      return Standard_True;
    if (theNewValue->IntegerValue() == 13)
      return Standard_False;
    // Field 2 is dynamic, so Modify refuses it and the editor sets it through Touch. Setting field
    // 1 to 7 puts 14 here, and two fields then count as touched. The result of Touch decides
    // whether the edit of field 1 stands.
    return theForm->Touch(2, new TCollection_HAsciiString(2 * theNewValue->IntegerValue()));
  }
  // Writes only field 1 back to the node. Edits of the note, the references or the locked integer
  // are accepted by the form but do not reach the entity, and the result is still true.
  Standard_Boolean Apply(const Handle(IFSelect_EditForm)& theForm, const Handle(Standard_Transient)& theEnt,
                         const Handle(Interface_InterfaceModel)&) const override
  {
    const Handle(KitNode) aNode = Handle(KitNode)::DownCast(theEnt);
    if (aNode.IsNull())
      return Standard_False;
    // Without this test an unedited form would write its loaded value over whatever the node holds
    // by now.
    if (theForm->IsModified(1))
      aNode->myValue = theForm->EditedValue(1)->IntegerValue();
    return Standard_True;
  }
};

// Builds the sequence in the order of the texts; its items are then numbered from 1.
Handle(TColStd_HSequenceOfHAsciiString) listOf(const std::vector<const char*>& theTexts)
{
  Handle(TColStd_HSequenceOfHAsciiString) aList = new TColStd_HSequenceOfHAsciiString();
  for (const char* aText : theTexts)
    aList->Append(new TCollection_HAsciiString(aText));
  return aList;
}
} // namespace

TEST(IFSelect_Editor, LoadEditDerivedFieldAndApply)
{
  GroupModel                    aM;
  const Handle(IFSelect_Editor) anEditor = new NodeEditor();
  // A field is found by its short name as well as by its full one; 0 means that no field has the
  // name.
  EXPECT_EQ(anEditor->NameNumber("V"), 1);
  EXPECT_EQ(anEditor->NameNumber("Twice"), 2);
  EXPECT_EQ(anEditor->NameNumber("X"), 0);
  EXPECT_STREQ(anEditor->Name(4, Standard_True), "N");
  EXPECT_TRUE(anEditor->IsList(5));
  EXPECT_FALSE(anEditor->IsList(4));

  const Handle(IFSelect_EditForm) aForm = anEditor->Form(Standard_False, Standard_True);
  EXPECT_FALSE(aForm->LoadData(aM.myL1, aM.myModel)); // not a node
  ASSERT_TRUE(aForm->LoadData(aM.myG, aM.myModel));
  EXPECT_STREQ(aForm->OriginalValue(1)->ToCString(), "-1");
  EXPECT_STREQ(aForm->EditedValue(3)->ToCString(), "group");
  ASSERT_EQ(aForm->OriginalList(5)->Length(), 3);
  EXPECT_STREQ(aForm->OriginalList(5)->Value(3)->ToCString(), "#4"); // G holds itself

  ASSERT_TRUE(aForm->Modify(1, new TCollection_HAsciiString("7")));
  EXPECT_TRUE(aForm->IsModified(1));
  EXPECT_STREQ(aForm->EditedValue(2)->ToCString(), "14"); // derived by the editor
  EXPECT_EQ(aForm->NbTouched(), 2);
  EXPECT_EQ(aM.myG->myValue, -1); // nothing written before Apply
  ASSERT_TRUE(aForm->ApplyData(aM.myG, aM.myModel));
  EXPECT_EQ(aM.myG->myValue, 7);

  // Clearing the edits goes back to the values loaded earlier and does not read the entity again:
  // the form shows -1 although the node now holds 7.
  aForm->ClearEdit();
  EXPECT_EQ(aForm->NbTouched(), 0);
  EXPECT_STREQ(aForm->EditedValue(1)->ToCString(), "-1");

  // A read-only form changes nothing.
  const Handle(IFSelect_EditForm) aView = anEditor->Form(Standard_True);
  aView->LoadData(aM.myA, aM.myModel);
  EXPECT_FALSE(aView->Modify(1, new TCollection_HAsciiString("5")));
  EXPECT_FALSE(aView->ApplyData(aM.myA, aM.myModel));
  EXPECT_EQ(aM.myA->myValue, 10);
}

TEST(IFSelect_Editor, EditsRefusedByModeConstraintOrEditor)
{
  GroupModel                      aM;
  const Handle(IFSelect_Editor)   anEditor = new NodeEditor();
  const Handle(IFSelect_EditForm) aForm    = anEditor->Form(Standard_False);
  ASSERT_TRUE(aForm->LoadData(aM.myA, aM.myModel));

  struct Case
  {
    const char*      aName;
    Standard_Integer myNum;
    const char*      myValue; // nullptr clears
    // Passed as the third argument of Modify. It opens the protected field 6, but not field 3,
    // which is only shown.
    Standard_Boolean myEnforce;
    Standard_Boolean myAccepted;
  };
  // Each refusal has its own cause: the access mode, the integer type, the editor's rule on 13, or
  // the length limit ("short" has 5 characters, "longer" has 6).
  const Case aCases[] = {
    {"editable value", 1, "12", Standard_False, Standard_True},
    {"editable cleared", 1, nullptr, Standard_False, Standard_False},
    {"not an integer", 1, "abc", Standard_False, Standard_False},
    {"refused by the editor", 1, "13", Standard_False, Standard_False},
    {"derived field", 2, "3", Standard_False, Standard_False},
    {"shown only", 3, "x", Standard_True, Standard_False},
    {"text within its length", 4, "short", Standard_False, Standard_True},
    {"text too long", 4, "longer", Standard_False, Standard_False},
    {"optional cleared", 4, nullptr, Standard_False, Standard_True},
    {"protected, not enforced", 6, "1", Standard_False, Standard_False},
    {"protected, enforced", 6, "1", Standard_True, Standard_True},
    {"no such field", 7, "1", Standard_True, Standard_False},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.aName);
    // Each case must start from the loaded values; otherwise the accepted 12 of the first case
    // would leave field 1 modified and break the IsModified check of the refused cases after it.
    aForm->ClearEdit();
    const Handle(TCollection_HAsciiString) aValue =
      aCase.myValue == nullptr ? Handle(TCollection_HAsciiString)() : new TCollection_HAsciiString(aCase.myValue);
    EXPECT_EQ(aForm->Modify(aCase.myNum, aValue, aCase.myEnforce), aCase.myAccepted);
    // Clearing an optional field counts as a modification, even for the note, which was never
    // loaded. For the unknown number 7 the answer is simply false.
    EXPECT_EQ(aForm->IsModified(aCase.myNum), aCase.myAccepted);
  }
  // The value 13 was refused: the derived field kept its loaded value.
  EXPECT_STREQ(aForm->EditedValue(2)->ToCString(), "20");

  // Lists: at most 2 items; a plain field takes no list.
  EXPECT_FALSE(aForm->ModifyList(5, listOf({"#1", "#2", "#3"})));
  ASSERT_TRUE(aForm->ModifyList(5, listOf({"#2"})));
  EXPECT_EQ(aForm->EditedList(5)->Length(), 1);
  EXPECT_EQ(aForm->OriginalList(5)->Length(), 1); // A -> L1
  EXPECT_FALSE(aForm->ModifyList(4, listOf({"a"})));
}

TEST(IFSelect_Editor, ListEditorOfAListField)
{
  const Handle(IFSelect_Editor) anEditor = new NodeEditor();
  // A null handle is the answer both for a field that is not a list and for a number beyond the
  // six fields.
  EXPECT_TRUE(anEditor->ListEditor(1).IsNull()); // not a list
  EXPECT_TRUE(anEditor->ListEditor(9).IsNull());
  const Handle(IFSelect_ListEditor) aRefs = anEditor->ListEditor(5); // at most 2 values
  ASSERT_FALSE(aRefs.IsNull());

  Handle(TColStd_HSequenceOfHAsciiString) aValues = new TColStd_HSequenceOfHAsciiString();
  aValues->Append(new TCollection_HAsciiString("a"));
  aRefs->LoadValues(aValues);
  EXPECT_FALSE(aRefs->IsTouched());
  // The second argument is the rank to insert at, so the values become b, a. Without it the value
  // goes to the end.
  EXPECT_TRUE(aRefs->AddValue(new TCollection_HAsciiString("b"), 1)); // before "a"
  EXPECT_FALSE(aRefs->AddValue(new TCollection_HAsciiString("c"))); // beyond 2
  EXPECT_EQ(aRefs->NbValues(), 2);
  EXPECT_STREQ(aRefs->Value(1)->ToCString(), "b");
  EXPECT_TRUE(aRefs->IsAdded(1));
  // The marks follow the value, not its rank: "a" moved from 1 to 2 and still counts as unchanged.
  EXPECT_FALSE(aRefs->IsChanged(2));
  EXPECT_TRUE(aRefs->SetValue(2, new TCollection_HAsciiString("a2")));
  EXPECT_TRUE(aRefs->IsModified(2));
  // There are two values, so rank 3 is refused: SetValue replaces and does not append.
  EXPECT_FALSE(aRefs->SetValue(3, new TCollection_HAsciiString("x")));
  // Two values from rank 2 would need a rank 3. Nothing is removed, not even the value at rank 2,
  // as the next removal still leaves one value.
  EXPECT_FALSE(aRefs->Remove(2, 2)); // runs past the end
  EXPECT_TRUE(aRefs->Remove());       // the last one
  EXPECT_EQ(aRefs->NbValues(), 1);
  // With false, the loaded values are counted instead of the edited ones. Both counts are 1, but
  // the edited list holds "b" and the loaded one "a".
  EXPECT_EQ(aRefs->NbValues(Standard_False), 1);
  EXPECT_STREQ(aRefs->Value(1, Standard_False)->ToCString(), "a");
  EXPECT_TRUE(aRefs->IsTouched());
  aRefs->ClearEdit();
  EXPECT_STREQ(aRefs->EditedValues()->Value(1)->ToCString(), "a");
  EXPECT_FALSE(aRefs->IsTouched());

  // A list of integers refuses other texts; a whole list beyond the maximum
  // is refused and changes nothing.
  Handle(Interface_TypedValue) anInt = new Interface_TypedValue("Numbers", Interface_ParamInteger);
  IFSelect_ListEditor          aNumbers(anInt, 2);
  EXPECT_FALSE(aNumbers.AddValue(new TCollection_HAsciiString("x")));
  EXPECT_TRUE(aNumbers.AddValue(new TCollection_HAsciiString("12")));
  aValues->Append(new TCollection_HAsciiString("3"));
  aValues->Append(new TCollection_HAsciiString("4"));
  // The list now holds a, 3 and 4: three values for a maximum of 2, the first of them not an
  // integer. The 12 added before stays as the only value.
  EXPECT_FALSE(aNumbers.LoadEdited(aValues));
  EXPECT_EQ(aNumbers.NbValues(), 1);
}
