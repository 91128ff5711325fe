/*
 * Holds the directory rules of one kind of entity and applies them either to report or to repair.
 * The constructors pass through init, which gives every rule a neutral value; the setters then
 * replace these one at a time and mark the checker as set. The checking methods read the rules and
 * send messages without changing the entity, while Correct writes to it through its Init methods.
 * The two sides do not cover the same rules: required statuses act in Correct alone, and status
 * ranges are tested in Check alone.
 */
#include <IGESData_DirChecker.hxx>

#include <IGESData_LabelDisplayEntity.hxx>
#include <IGESData_LevelListEntity.hxx>
#include <IGESData_LineFontEntity.hxx>
#include <IGESData_ColorEntity.hxx>
#include <IGESData_ViewKindEntity.hxx>
#include <Message_Msg.hxx>

namespace
{
// Both markers are negative, so the test for a required status (0 or more) passes over them. They
// must also differ from -1, which in the graphics rule means ignored.
const Standard_Integer THE_NO_RULE = -100;
const Standard_Integer THE_IGNORED = -10;
} // namespace

IGESData_DirChecker::IGESData_DirChecker()
{
  // Type 0 turns off the type and form tests, so these two zeros are not read as a form range.
  init(0, 0, 0);
}

IGESData_DirChecker::IGESData_DirChecker(const Standard_Integer theType)
{
  // An upper bound below the lower one stands for any form: 0 and -1 fail the test that the range
  // is in order, and being unequal they give Correct no form to impose.
  init(theType, 0, -1);
}

IGESData_DirChecker::IGESData_DirChecker(const Standard_Integer theType, const Standard_Integer theForm)
{
  init(theType, theForm, theForm);
}

IGESData_DirChecker::IGESData_DirChecker(const Standard_Integer theType,
                                         const Standard_Integer theLower,
                                         const Standard_Integer theUpper)
{
  init(theType, theLower, theUpper);
}

void IGESData_DirChecker::init(const Standard_Integer theType,
                               const Standard_Integer theLower,
                               const Standard_Integer theUpper)
{
  myIsSet       = Standard_False;
  myType        = theType;
  myMinForm     = theLower;
  myMaxForm     = theUpper;
  // This kind serves as the neutral value: the rules are compared only with void, value and
  // reference, so it neither demands nor clears anything.
  myStructure   = IGESData_DefTypeBadReference;
  myLineFont    = IGESData_DefTypeBadReference;
  myLineWeight  = IGESData_DefTypeBadReference;
  myColor       = IGESData_DefTypeBadReference;
  myGraphics    = THE_NO_RULE;
  myBlank       = THE_NO_RULE;
  mySubordinate = THE_NO_RULE;
  myUseFlag     = THE_NO_RULE;
  myHierarchy   = THE_NO_RULE;
}

void IGESData_DirChecker::SetDefault()
{
  // Also marks the checker as set, as it goes through the setter; the other rules keep their
  // values.
  Structure(IGESData_DefTypeVoid);
}

void IGESData_DirChecker::Structure(const IGESData_DefType theType)
{
  myIsSet     = Standard_True;
  myStructure = theType;
}

void IGESData_DirChecker::LineFont(const IGESData_DefType theType)
{
  myIsSet    = Standard_True;
  myLineFont = theType;
}

void IGESData_DirChecker::LineWeight(const IGESData_DefType theType)
{
  myIsSet      = Standard_True;
  myLineWeight = theType;
}

void IGESData_DirChecker::Color(const IGESData_DefType theType)
{
  myIsSet = Standard_True;
  myColor = theType;
}

// The argument matters beyond Check: with -1, Correct also clears the graphic fields, whereas a
// hierarchy such as 1 has no effect in Correct.
void IGESData_DirChecker::GraphicsIgnored(const Standard_Integer theHierarchy)
{
  myIsSet    = Standard_True;
  myGraphics = theHierarchy;
}

// Shares its field with BlankStatusRequired, so the last of the two calls decides; the other
// status pairs work alike.
void IGESData_DirChecker::BlankStatusIgnored()
{
  myIsSet = Standard_True;
  myBlank = THE_IGNORED;
}

void IGESData_DirChecker::BlankStatusRequired(const Standard_Integer theValue)
{
  myIsSet = Standard_True;
  myBlank = theValue;
}

void IGESData_DirChecker::SubordinateStatusIgnored()
{
  myIsSet       = Standard_True;
  mySubordinate = THE_IGNORED;
}

void IGESData_DirChecker::SubordinateStatusRequired(const Standard_Integer theValue)
{
  myIsSet       = Standard_True;
  mySubordinate = theValue;
}

void IGESData_DirChecker::UseFlagIgnored()
{
  myIsSet   = Standard_True;
  myUseFlag = THE_IGNORED;
}

void IGESData_DirChecker::UseFlagRequired(const Standard_Integer theValue)
{
  myIsSet   = Standard_True;
  myUseFlag = theValue;
}

void IGESData_DirChecker::HierarchyStatusIgnored()
{
  myIsSet     = Standard_True;
  myHierarchy = THE_IGNORED;
}

void IGESData_DirChecker::HierarchyStatusRequired(const Standard_Integer theValue)
{
  myIsSet     = Standard_True;
  myHierarchy = theValue;
}

// Type and form are judged separately, so one entity can give both messages. The flag changes only
// their severity, not the tests.
void IGESData_DirChecker::checkTypeAndForm(const Handle(Interface_Check)&     theCheck,
                                           const Handle(IGESData_IGESEntity)& theEnt,
                                           const Standard_Boolean             theAsFail) const
{
  if (myType == 0)
    return;
  if (theEnt->TypeNumber() != myType)
  {
    if (theAsFail)
      theCheck->SendFail(Message_Msg("XSTEP_58"));
    else
      theCheck->SendWarning(Message_Msg("XSTEP_58"));
  }
  // Skipped when the bounds are out of order, the any-form case. With bounds 0 and 3, form 3
  // passes and form 4 is reported.
  if (myMaxForm >= myMinForm && (theEnt->FormNumber() < myMinForm || theEnt->FormNumber() > myMaxForm))
  {
    if (theAsFail)
      theCheck->SendFail(Message_Msg("XSTEP_71"));
    else
      theCheck->SendWarning(Message_Msg("XSTEP_71"));
  }
}

void IGESData_DirChecker::Check(const Handle(Interface_Check)& theCheck, const Handle(IGESData_IGESEntity)& theEnt) const
{
  if (theEnt.IsNull() || theCheck.IsNull())
    return;
  checkTypeAndForm(theCheck, theEnt, Standard_True);

  // Only a missing structure is reported here; one that is present against a void rule is dealt
  // with by Correct.
  if (myStructure == IGESData_DefTypeReference && !theEnt->HasStructure())
    theCheck->SendFail(Message_Msg("XSTEP_59"));

  // Without a rule, -100 equals neither -1 nor a valid hierarchy, so the block runs. With rule 1,
  // an entity of hierarchy 1 skips it, while one of hierarchy 0 or 2 is examined.
  if (myGraphics != -1 && myGraphics != theEnt->HierarchyStatus())
  {
    const IGESData_DefType aFont = theEnt->DefLineFont();
    // A refused field fails whatever the rule says; a void or a reference where a value is asked
    // for gives just a warning.
    if (aFont == IGESData_DefTypeBadValue || aFont == IGESData_DefTypeBadReference)
      theCheck->SendFail(Message_Msg("XSTEP_60"));
    else if (myLineFont == IGESData_DefTypeValue && aFont != IGESData_DefTypeValue)
      theCheck->SendWarning(Message_Msg("XSTEP_60"));

    if (myLineWeight == IGESData_DefTypeValue && theEnt->LineWeightNumber() == 0)
      theCheck->SendWarning(Message_Msg("XSTEP_69"));

    const IGESData_DefType aColor = theEnt->DefColor();
    if (aColor == IGESData_DefTypeBadValue || aColor == IGESData_DefTypeBadReference)
      theCheck->SendFail(Message_Msg("XSTEP_69"));
    else if (myColor == IGESData_DefTypeValue && aColor != IGESData_DefTypeValue)
      theCheck->SendWarning(Message_Msg("XSTEP_69"));
  }

  // The status ranges below apply to every entity, even when its graphics were skipped or a status
  // rule says ignored.
  const Standard_Integer aBlank = theEnt->BlankStatus();
  if (aBlank != 0 && aBlank != 1)
    theCheck->SendFail(Message_Msg("XSTEP_65"));
  const Standard_Integer aSubordinate = theEnt->SubordinateStatus();
  if (aSubordinate < 0 || aSubordinate > 3)
    theCheck->SendFail(Message_Msg("XSTEP_66"));
  // Use flags 0 to 6: 6 is construction geometry.
  const Standard_Integer aUseFlag = theEnt->UseFlag();
  if (aUseFlag < 0 || aUseFlag > 6)
    theCheck->SendFail(Message_Msg("XSTEP_67"));
  const Standard_Integer aHierarchy = theEnt->HierarchyStatus();
  if (aHierarchy < 0 || aHierarchy > 2)
    theCheck->SendFail(Message_Msg("XSTEP_68"));
}

void IGESData_DirChecker::CheckTypeAndForm(const Handle(Interface_Check)&     theCheck,
                                           const Handle(IGESData_IGESEntity)& theEnt) const
{
  if (theEnt.IsNull() || theCheck.IsNull())
    return;
  checkTypeAndForm(theCheck, theEnt, Standard_False);
}

// Of the structure, font and colour rules, only void changes the entity: a missing value or
// reference is not made up. A null entity returns false.
Standard_Boolean IGESData_DirChecker::Correct(const Handle(IGESData_IGESEntity)& theEnt) const
{
  if (theEnt.IsNull())
    return Standard_False;
  Standard_Boolean aChanged = Standard_False;

  if (myType != 0)
  {
    // A single allowed form is imposed together with the type. This branch looks at the form
    // alone, so an entity with the right form but the wrong type is caught by the next one.
    if (myMinForm >= 0 && myMinForm == myMaxForm && theEnt->FormNumber() != myMinForm)
    {
      theEnt->InitTypeAndForm(myType, myMinForm);
      aChanged = Standard_True;
    }
    else if (theEnt->TypeNumber() != myType)
    {
      // Changes the type and keeps the entity's present form, since a range names no single form
      // to set.
      theEnt->InitTypeAndForm(myType, theEnt->FormNumber());
      aChanged = Standard_True;
    }
  }

  // InitMisc, further down, sets structure, label display and line weight in one call. The three
  // are therefore read here, and whatever is not to be cleared is handed back; a null handle or 0
  // stands for what the rules drop.
  const Handle(IGESData_IGESEntity) aStructure =
    myStructure != IGESData_DefTypeVoid ? theEnt->Structure() : Handle(IGESData_IGESEntity)();
  const Handle(IGESData_LabelDisplayEntity) aLabelDisplay =
    myGraphics != -1 ? theEnt->LabelDisplay() : Handle(IGESData_LabelDisplayEntity)();
  const Standard_Integer aWeightNum =
    (myGraphics != -1 && myLineWeight != IGESData_DefTypeVoid) ? theEnt->LineWeightNumber() : 0;

  // Ignored graphics are cleared; only a field that held something counts
  // as a change.
  if (myGraphics == -1 || (theEnt->RankLineFont() != 0 && myLineFont == IGESData_DefTypeVoid))
  {
    if (theEnt->DefLineFont() != IGESData_DefTypeVoid)
      aChanged = Standard_True;
    theEnt->InitLineFont(Handle(IGESData_LineFontEntity)(), 0);
  }
  if (myGraphics == -1 || (theEnt->RankColor() != 0 && myColor == IGESData_DefTypeVoid))
  {
    if (theEnt->DefColor() != IGESData_DefTypeVoid)
      aChanged = Standard_True;
    theEnt->InitColor(Handle(IGESData_ColorEntity)(), 0);
  }
  // View and level have no void rule of their own, so only ignored graphics clear them. If either
  // is filled both are reset; if neither is, the entity is not written and no change is reported.
  if (myGraphics == -1 && (!theEnt->DirFieldEntity(6).IsNull() || theEnt->Level() != 0))
  {
    theEnt->InitView(Handle(IGESData_ViewKindEntity)());
    theEnt->InitLevel(Handle(IGESData_LevelListEntity)(), 0);
    aChanged = Standard_True;
  }
  if ((myGraphics == -1 && (theEnt->HasLabelDisplay() || theEnt->LineWeightNumber() != 0))
      || (theEnt->HasStructure() && myStructure == IGESData_DefTypeVoid))
  {
    theEnt->InitMisc(aStructure, aLabelDisplay, aWeightNum);
    aChanged = Standard_True;
  }

  // InitStatus takes all four statuses at once, so the present ones are read first and those
  // without a required value are passed back as they were.
  Standard_Integer aBlank       = theEnt->BlankStatus();
  Standard_Integer aSubordinate = theEnt->SubordinateStatus();
  Standard_Integer aUseFlag     = theEnt->UseFlag();
  Standard_Integer aHierarchy   = theEnt->HierarchyStatus();
  Standard_Boolean aStatus      = Standard_False;
  // The first test keeps out -100 and -10. With 1 required and 0 present, the status becomes 1;
  // with 1 present nothing is marked.
  if (myBlank >= 0 && myBlank != aBlank)
  {
    aBlank  = myBlank;
    aStatus = Standard_True;
  }
  if (mySubordinate >= 0 && mySubordinate != aSubordinate)
  {
    aSubordinate = mySubordinate;
    aStatus      = Standard_True;
  }
  if (myUseFlag >= 0 && myUseFlag != aUseFlag)
  {
    aUseFlag = myUseFlag;
    aStatus  = Standard_True;
  }
  if (myHierarchy >= 0 && myHierarchy != aHierarchy)
  {
    aHierarchy = myHierarchy;
    aStatus    = Standard_True;
  }
  // An entity whose statuses already agree is not written, so it does not count as changed.
  if (aStatus)
  {
    theEnt->InitStatus(aBlank, aSubordinate, aUseFlag, aHierarchy);
    aChanged = Standard_True;
  }
  return aChanged;
}
