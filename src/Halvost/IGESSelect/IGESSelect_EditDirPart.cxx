/*
 * Presents the directory entry of one IGES entity as 23 form fields and writes the edited ones
 * back. The constructor fixes the number, value type, short name and access mode of each field;
 * Load copies the entity into the form, Update adjusts the kind field that goes with an edited
 * number or reference, and Apply stores the modified fields. The editor holds nothing about the
 * entity: edits live in the form, and the entity and model are passed in. References travel as
 * labels of the model, so Load and Apply need the same model. The field numbers are repeated as
 * literals in these methods and must agree with the constructor.
 */
#include <IGESSelect_EditDirPart.hxx>

#include <IFSelect_EditForm.hxx>
#include <IGESData_ColorEntity.hxx>
#include <IGESData_IGESModel.hxx>
#include <IGESData_LabelDisplayEntity.hxx>
#include <IGESData_LevelListEntity.hxx>
#include <IGESData_LineFontEntity.hxx>
#include <IGESData_TransfEntity.hxx>
#include <IGESData_ViewKindEntity.hxx>

IMPLEMENT_STANDARD_RTTI(IGESSelect_EditDirPart, IFSelect_Editor)

namespace
{
const char* defTypeText(const Standard_Integer theKind)
{
  switch (theKind)
  {
    case 0:
      return "Void";
    case 1:
      return "Value";
    case 2:
      return "Entity";
    default:
      return "???";
  }
}

// The counterpart for IGESData_DefList, used for level and view: 2 is IGESData_DefListSeveral and
// reads "List".
const char* defListText(const Standard_Integer theKind)
{
  switch (theKind)
  {
    case 0:
      return "None";
    case 1:
      return "One";
    case 2:
      return "List";
    default:
      return "???";
  }
}

// Builds the value of a kind field, with theList choosing the None/One/List texts over the
// Void/Value/Entity ones. Standard_True asks for a match, so a text outside the enum does not
// satisfy the definition.
Handle(Interface_TypedValue) kindValue(const Standard_CString theTitle, const Standard_Boolean theList)
{
  Handle(Interface_TypedValue) aValue = new Interface_TypedValue(theTitle, Interface_ParamEnum, "");
  aValue->StartEnum(0, Standard_True);
  for (Standard_Integer i = 0; i <= 2; ++i)
    aValue->AddEnumValue(theList ? defListText(i) : defTypeText(i), i);
  return aValue;
}

// A negative bound means no bound, which is why the defaults are -1 and why 0 still counts as a
// limit. For example, (0, 1) allows 0 and 1, while a lone 0 sets a minimum without a maximum.
Handle(Interface_TypedValue) intValue(const Standard_CString theTitle,
                                      const Standard_Integer theMin = -1,
                                      const Standard_Integer theMax = -1)
{
  Handle(Interface_TypedValue) aValue = new Interface_TypedValue(theTitle, Interface_ParamInteger, "");
  if (theMin >= 0)
    aValue->SetIntegerLimit(Standard_False, theMin);
  if (theMax >= 0)
    aValue->SetIntegerLimit(Standard_True, theMax);
  return aValue;
}

// The field holds a label as plain text. Whether it names an entity, and one of the right kind, is
// decided only in resolve, when the form is applied.
Handle(Interface_TypedValue) entValue(const Standard_CString theTitle)
{
  return new Interface_TypedValue(theTitle, Interface_ParamIdent, "");
}

Handle(TCollection_HAsciiString) number(const Standard_Integer theValue)
{
  return new TCollection_HAsciiString(theValue);
}

// The entity named by the edited label of field theNum: theNum becomes -1
// for a cleared field, else the number of the entity that carries the
// label (0 when none does); the entity is null unless of theType.
Handle(IGESData_IGESEntity) resolve(const Handle(IFSelect_EditForm)&  theForm,
                                    const Standard_Integer            theField,
                                    const Handle(IGESData_IGESModel)& theModel,
                                    const Handle(Standard_Type)&      theType,
                                    Standard_Integer&                 theNum)
{
  const Handle(TCollection_HAsciiString) aText = theForm->EditedValue(theField);
  // The search starts after number 0, so it covers the model from its first entity, and the exact
  // flag keeps "D1" from matching "D11".
  theNum = aText.IsNull() ? -1 : theModel->NextNumberForLabel(aText->ToCString(), 0, Standard_True);
  // Value must not be reached with -1 or 0, as entity numbers start at 1. The caller tells the two
  // cases apart through theNum.
  if (theNum <= 0)
    return Handle(IGESData_IGESEntity)();
  Handle(IGESData_IGESEntity) anEnt = Handle(IGESData_IGESEntity)::DownCast(theModel->Value(theNum));
  // theNum stays positive here, so the caller can tell a label of the wrong kind from a label that
  // was not found.
  if (!anEnt.IsNull() && !anEnt->IsKind(theType))
    anEnt.Nullify();
  return anEnt;
}

// A cleared field reads as 0, which Apply then writes as the line font, level, line weight or
// colour number.
Standard_Integer editedInteger(const Handle(IFSelect_EditForm)& theForm, const Standard_Integer theField)
{
  const Handle(TCollection_HAsciiString) aText = theForm->EditedValue(theField);
  return aText.IsNull() ? 0 : aText->IntegerValue();
}
} // namespace

// The count given to the base must cover the highest field number. Fields of one property stand
// together, kind first: 4 is the kind of the line font, 5 its number and 6 its entity. Update
// relies on these positions when it picks the kind field.
IGESSelect_EditDirPart::IGESSelect_EditDirPart()
    : IFSelect_Editor(23)
{
  SetValue(1, intValue("Type Number"), "D1:Type", IFSelect_EditRead);
  SetValue(2, intValue("Form Number"), "D15:Form", IFSelect_EditRead);
  SetValue(3, entValue("Structure"), "D3:Struct", IFSelect_Optional);
  SetValue(4, kindValue("Line Font Pattern", Standard_False), "D4:LineFont", IFSelect_EditDynamic);
  SetValue(5, intValue("Line Font Number", 0), "N4:LineFont", IFSelect_Optional);
  SetValue(6, entValue("Line Font Entity"), "E4:LineFont", IFSelect_Optional);
  SetValue(7, kindValue("Level", Standard_True), "D5:Level", IFSelect_EditDynamic);
  SetValue(8, intValue("Level Number", 0), "N5:Level", IFSelect_Optional);
  SetValue(9, entValue("Level List Entity"), "L5:Level", IFSelect_Optional);
  SetValue(10, kindValue("View", Standard_True), "D6:View", IFSelect_EditDynamic);
  SetValue(11, entValue("View Entity"), "E6:View", IFSelect_Optional);
  SetValue(12, entValue("Transformation"), "D7:Transf", IFSelect_Optional);
  SetValue(13, entValue("Label Display Associativity"), "D8:LabelDisp", IFSelect_Optional);
  // Fields 14 to 17 must stay consecutive and in this order, because Apply reaches them as 14 + i
  // and pairs them with the arguments of InitStatus.
  SetValue(14, intValue("Blank Status", 0, 1), "D9-1:Blank", IFSelect_Editable);
  SetValue(15, intValue("Subordinate Status", 0, 3), "D9-2:Subordinate", IFSelect_EditProtected);
  SetValue(16, intValue("Use Flag", 0, 6), "D9-3:UseFlag", IFSelect_Editable);
  SetValue(17, intValue("Hierarchy", 0, 2), "D9-4:Hierarchy", IFSelect_EditProtected);
  SetValue(18, intValue("Line Weight Number", 0), "D12:LineWeight", IFSelect_Editable);
  SetValue(19, kindValue("Color", Standard_False), "D13:Color", IFSelect_EditDynamic);
  SetValue(20, intValue("Color Number", 0), "N13:Color", IFSelect_Optional);
  SetValue(21, entValue("Color Entity"), "E13:Color", IFSelect_Optional);
  SetValue(22, new Interface_TypedValue("Entity Label", Interface_ParamText, ""), "D18:Label", IFSelect_Editable);
  SetValue(23, intValue("Subscript Number"), "D19:Subscript", IFSelect_Optional);
}

TCollection_AsciiString IGESSelect_EditDirPart::Label() const
{
  return TCollection_AsciiString("IGES Header");
}

// Accepts any form; the kind of model and entity is tested in Load and Apply instead.
Standard_Boolean IGESSelect_EditDirPart::Recognize(const Handle(IFSelect_EditForm)&) const
{
  return Standard_True;
}

// Gives the text held by the field's own definition, not a value of the form or of an entity, and
// null when there is no such definition.
Handle(TCollection_HAsciiString) IGESSelect_EditDirPart::StringValue(const Handle(IFSelect_EditForm)&,
                                                                     const Standard_Integer theNum) const
{
  const Handle(Interface_TypedValue) aValue = TypedValue(theNum);
  return aValue.IsNull() ? Handle(TCollection_HAsciiString)() : aValue->HStringValue();
}

Standard_Boolean IGESSelect_EditDirPart::Load(const Handle(IFSelect_EditForm)&        theForm,
                                              const Handle(Standard_Transient)&       theEnt,
                                              const Handle(Interface_InterfaceModel)& theModel) const
{
  const Handle(IGESData_IGESModel)  aModel = Handle(IGESData_IGESModel)::DownCast(theModel);
  const Handle(IGESData_IGESEntity) anEnt  = Handle(IGESData_IGESEntity)::DownCast(theEnt);
  if (aModel.IsNull() || anEnt.IsNull())
    return Standard_False;
  // The label comes from the same model that resolve searches later, so an untouched reference
  // text leads back to the same entity.
  const auto aLabel = [&](const Handle(Standard_Transient)& theRef) { return aModel->StringLabel(theRef); };

  theForm->LoadValue(1, number(anEnt->TypeNumber()));
  theForm->LoadValue(2, number(anEnt->FormNumber()));
  // An absent reference is simply not loaded, so its field stays without a value. The other
  // optional references and the subscript follow the same pattern.
  if (anEnt->HasStructure())
    theForm->LoadValue(3, aLabel(anEnt->Structure()));
  theForm->LoadValue(4, new TCollection_HAsciiString(defTypeText(anEnt->DefLineFont())));
  theForm->LoadValue(5, number(anEnt->RankLineFont()));
  // The entity is asked for only when the font is defined by reference; the rank above is loaded
  // in either case.
  if (anEnt->DefLineFont() == IGESData_DefTypeReference)
    theForm->LoadValue(6, aLabel(anEnt->LineFont()));
  theForm->LoadValue(7, new TCollection_HAsciiString(defListText(anEnt->DefLevel())));
  theForm->LoadValue(8, number(anEnt->Level()));
  if (anEnt->DefLevel() == IGESData_DefListSeveral)
    theForm->LoadValue(9, aLabel(anEnt->LevelList()));
  theForm->LoadValue(10, new TCollection_HAsciiString(defListText(anEnt->DefView())));
  // Unlike the level, where a single value is a number, a single view is itself an entity, so both
  // "One" and "List" have a label to load.
  if (anEnt->DefView() != IGESData_DefListNone)
    theForm->LoadValue(11, aLabel(anEnt->View()));
  if (anEnt->HasTransf())
    theForm->LoadValue(12, aLabel(anEnt->Transf()));
  if (anEnt->HasLabelDisplay())
    theForm->LoadValue(13, aLabel(anEnt->LabelDisplay()));
  theForm->LoadValue(14, number(anEnt->BlankStatus()));
  theForm->LoadValue(15, number(anEnt->SubordinateStatus()));
  theForm->LoadValue(16, number(anEnt->UseFlag()));
  theForm->LoadValue(17, number(anEnt->HierarchyStatus()));
  theForm->LoadValue(18, number(anEnt->LineWeightNumber()));
  theForm->LoadValue(19, new TCollection_HAsciiString(defTypeText(anEnt->DefColor())));
  theForm->LoadValue(20, number(anEnt->RankColor()));
  if (anEnt->DefColor() == IGESData_DefTypeReference)
    theForm->LoadValue(21, aLabel(anEnt->Color()));
  theForm->LoadValue(22, anEnt->ShortLabel());
  if (anEnt->HasSubScriptNumber())
    theForm->LoadValue(23, number(anEnt->SubScriptNumber()));
  return Standard_True;
}

// Maps the edited field to its kind field and to the text that field must now show. Clearing field
// 5 puts "Void" in field 4, while giving field 6 a label puts "Entity" there. The label is not
// looked up at this stage, and fields without a kind partner pass through untouched.
Standard_Boolean IGESSelect_EditDirPart::Update(const Handle(IFSelect_EditForm)&        theForm,
                                                const Standard_Integer                  theNum,
                                                const Handle(TCollection_HAsciiString)& theNewValue,
                                                const Standard_Boolean) const
{
  Standard_Integer aKind   = 0;
  const char*      aText   = nullptr;
  const bool       aNull   = theNewValue.IsNull();
  switch (theNum)
  {
    case 5:
      aKind = 4, aText = aNull ? "Void" : "Value";
      break;
    case 6:
      aKind = 4, aText = aNull ? "Void" : "Entity";
      break;
    case 8:
      aKind = 7, aText = aNull ? "None" : "One";
      break;
    case 9:
      aKind = 7, aText = aNull ? "None" : "List";
      break;
    case 11:
      aKind = 10, aText = aNull ? "None" : "One";
      break;
    case 20:
      aKind = 19, aText = aNull ? "Void" : "Value";
      break;
    case 21:
      aKind = 19, aText = aNull ? "Void" : "Entity";
      break;
    default:
      break;
  }
  // aText is set in each case that sets aKind, so it is never null here.
  if (aKind > 0)
    theForm->Touch(aKind, new TCollection_HAsciiString(aText));
  return Standard_True;
}

// Works field by field, skipping what was not modified. The order matters where two fields feed
// one property: the number (5, 8, 20) is written before the entity (6, 9, 21), so the entity has
// the last word when both write.
Standard_Boolean IGESSelect_EditDirPart::Apply(const Handle(IFSelect_EditForm)&        theForm,
                                               const Handle(Standard_Transient)&       theEnt,
                                               const Handle(Interface_InterfaceModel)& theModel) const
{
  const Handle(IGESData_IGESModel)  aModel = Handle(IGESData_IGESModel)::DownCast(theModel);
  const Handle(IGESData_IGESEntity) anEnt  = Handle(IGESData_IGESEntity)::DownCast(theEnt);
  if (aModel.IsNull() || anEnt.IsNull())
    return Standard_False;
  // An entity field: the label resolved to an entity of theType, written
  // by theSet.  With theClearOnly, a label naming an entity of another kind
  // leaves the field unchanged (it is cleared only by a cleared field);
  // otherwise it removes the reference.  A label found nowhere never
  // changes anything.
  const auto applyEntity = [&](const Standard_Integer theField, const Handle(Standard_Type)& theType,
                               const Standard_Boolean theClearOnly, const auto& theSet) {
    if (!theForm->IsModified(theField))
      return;
    Standard_Integer                  aNum = 0;
    const Handle(IGESData_IGESEntity) aRef = resolve(theForm, theField, aModel, theType, aNum);
    // Suppose the label names entity 3 but of the wrong kind, so aRef is null and aNum is 3. Field
    // 12 (theClearOnly false) then calls theSet with null and loses its transformation, while
    // field 6 (true) keeps its font. With aNum 0 neither calls theSet; with -1 both do.
    if (!aRef.IsNull() || aNum < 0 || (aNum > 0 && !theClearOnly))
      theSet(aRef);
  };
  using Ref = Handle(IGESData_IGESEntity);

  applyEntity(3, STANDARD_TYPE(IGESData_IGESEntity), Standard_False,
              [&](const Ref& theRef) { anEnt->InitDirFieldEntity(3, theRef); });
  // The null entity makes the number the definition of the font, replacing a former reference.
  if (theForm->IsModified(5))
    anEnt->InitLineFont(Handle(IGESData_LineFontEntity)(), editedInteger(theForm, 5));
  applyEntity(6, STANDARD_TYPE(IGESData_LineFontEntity), Standard_True,
              [&](const Ref& theRef) { anEnt->InitLineFont(Handle(IGESData_LineFontEntity)::DownCast(theRef), 0); });
  if (theForm->IsModified(8))
    anEnt->InitLevel(Handle(IGESData_LevelListEntity)(), editedInteger(theForm, 8));
  applyEntity(9, STANDARD_TYPE(IGESData_LevelListEntity), Standard_True,
              [&](const Ref& theRef) { anEnt->InitLevel(Handle(IGESData_LevelListEntity)::DownCast(theRef), 0); });
  applyEntity(11, STANDARD_TYPE(IGESData_ViewKindEntity), Standard_False,
              [&](const Ref& theRef) { anEnt->InitView(Handle(IGESData_ViewKindEntity)::DownCast(theRef)); });
  applyEntity(12, STANDARD_TYPE(IGESData_TransfEntity), Standard_False,
              [&](const Ref& theRef) { anEnt->InitTransf(Handle(IGESData_TransfEntity)::DownCast(theRef)); });
  // Form field 13 is directory field 8, the number that InitDirFieldEntity expects.
  applyEntity(13, STANDARD_TYPE(IGESData_LabelDisplayEntity), Standard_False,
              [&](const Ref& theRef) { anEnt->InitDirFieldEntity(8, theRef); });

  // The four status values are written together; a value cleared in the
  // form keeps the entity's own.
  Standard_Integer aStatus[4] = {anEnt->BlankStatus(), anEnt->SubordinateStatus(), anEnt->UseFlag(),
                                 anEnt->HierarchyStatus()};
  Standard_Boolean aStatusModified = Standard_False;
  for (Standard_Integer i = 0; i < 4; ++i)
  {
    if (!theForm->IsModified(14 + i))
      continue;
    const Handle(TCollection_HAsciiString) aText = theForm->EditedValue(14 + i);
    if (aText.IsNull())
      continue;
    // Starting from the entity's own values lets one edit go through alone: with 0, 1, 0, 2 and
    // only field 16 set to 5, InitStatus receives 0, 1, 5, 2.
    aStatus[i]      = aText->IntegerValue();
    aStatusModified = Standard_True;
  }
  if (aStatusModified)
    anEnt->InitStatus(aStatus[0], aStatus[1], aStatus[2], aStatus[3]);

  // InitMisc sets three things at once, so the structure and label display are read back from the
  // entity and passed again. They already include the changes from fields 3 and 13.
  if (theForm->IsModified(18))
    anEnt->InitMisc(anEnt->Structure(), anEnt->LabelDisplay(), editedInteger(theForm, 18));
  if (theForm->IsModified(20))
    anEnt->InitColor(Handle(IGESData_ColorEntity)(), editedInteger(theForm, 20));
  applyEntity(21, STANDARD_TYPE(IGESData_ColorEntity), Standard_True,
              [&](const Ref& theRef) { anEnt->InitColor(Handle(IGESData_ColorEntity)::DownCast(theRef), 0); });

  // SetLabel takes label and subscript together, so editing one must carry the other over from the
  // entity. A subscript of -1 stands for none, whether the entity had none or field 23 was
  // cleared.
  if (theForm->IsModified(22) || theForm->IsModified(23))
  {
    Standard_Integer aSub = anEnt->HasSubScriptNumber() ? anEnt->SubScriptNumber() : -1;
    if (theForm->IsModified(23))
    {
      const Handle(TCollection_HAsciiString) aText = theForm->EditedValue(23);
      aSub = aText.IsNull() ? -1 : aText->IntegerValue();
    }
    Handle(TCollection_HAsciiString) aLabel = anEnt->ShortLabel();
    // A cleared label field hands a null label to SetLabel.
    if (theForm->IsModified(22))
      aLabel = theForm->EditedValue(22);
    anEnt->SetLabel(aLabel, aSub);
  }
  return Standard_True;
}
