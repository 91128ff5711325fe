/*
 * Gives an IGESData_DirChecker rules on directory fields, applies it to small test entities and
 * compares the message keys or the changed fields with what is expected. Control runs two ways:
 * Check leaves the entity as it is and reports into an Interface_Check, which keys() turns into a
 * list of strings, while Correct changes the entity and returns whether it did. Rules are added to
 * a checker after its construction, and later calls apply the rules set so far. Lists are compared
 * whole, so an extra message or another order fails a test as much as a missing one.
 */
#include "IGESData_Core_TestKit.hxx"

#include <IGESData_DirChecker.hxx>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
DEFINE_STANDARD_HANDLE(CoreTestRefusedColour, CoreTestEntity)
// An entity whose colour was refused on reading.
class CoreTestRefusedColour : public CoreTestEntity
{
public:
  // Answers a bad reference whatever colour the entity holds, so the checker meets this state
  // without a file being read.
  IGESData_DefType DefColor() const override { return IGESData_DefTypeBadReference; }
  DEFINE_STANDARD_RTTI(CoreTestRefusedColour)
};
IMPLEMENT_STANDARD_RTTI(CoreTestRefusedColour, CoreTestEntity)

typedef std::vector<std::string> Keys;

// Lists the messages of one severity only, in the order they were added. The False argument asks
// for the original form of a message, a key such as XSTEP_71, and not its final text.
// Interface_Check counts from 1.
Keys keys(const Handle(Interface_Check)& theCheck, const Standard_Boolean theFails)
{
  Keys                   aKeys;
  const Standard_Integer aNb = theFails ? theCheck->NbFails() : theCheck->NbWarnings();
  for (Standard_Integer i = 1; i <= aNb; ++i)
    aKeys.push_back(theFails ? theCheck->CFail(i, Standard_False) : theCheck->CWarning(i, Standard_False));
  return aKeys;
}

// Makes a new Interface_Check on each call, so messages of an earlier run never mix with those
// being compared.
Handle(Interface_Check) check(const IGESData_DirChecker& theChecker, const Handle(IGESData_IGESEntity)& theEnt)
{
  Handle(Interface_Check) aCheck = new Interface_Check();
  theChecker.Check(aCheck, theEnt);
  return aCheck;
}
} // namespace

TEST(IGESData_Core_DirChecker, TypeAndForm)
{
  const IGESData_DirChecker aRange(126, 0, 5), anyForm(126), aNone;
  // The loop goes one step past each bound of the range 0 to 5: forms -1 and 6 give XSTEP_71,
  // while 0 and 5 themselves are accepted. The checker built with a type alone accepts the same
  // forms.
  for (Standard_Integer aForm = -1; aForm <= 6; ++aForm)
  {
    Handle(CoreTestEntity) anEnt = new CoreTestEntity(126, aForm);
    const Keys             anExp = (aForm < 0 || aForm > 5) ? Keys{"XSTEP_71"} : Keys{};
    EXPECT_EQ(anExp, keys(check(aRange, anEnt), Standard_True)) << aForm;
    EXPECT_EQ(Keys{}, keys(check(anyForm, anEnt), Standard_True)) << aForm;
  }
  // Both type 110 and form 9 are wrong for aRange, and the type is reported before the form. The
  // checker built without arguments has no rule to break.
  Handle(CoreTestEntity) aLine = new CoreTestEntity(110, 9);
  EXPECT_EQ(Keys({"XSTEP_58", "XSTEP_71"}), keys(check(aRange, aLine), Standard_True));
  EXPECT_EQ(Keys{}, keys(check(aNone, aLine), Standard_True));

  Handle(Interface_Check) aCheck = new Interface_Check();
  // CheckTypeAndForm called directly reports the same two keys as warnings, where Check reported
  // them as fails.
  aRange.CheckTypeAndForm(aCheck, aLine);
  EXPECT_EQ(0, aCheck->NbFails());
  EXPECT_EQ(Keys({"XSTEP_58", "XSTEP_71"}), keys(aCheck, Standard_False));
}

TEST(IGESData_Core_DirChecker, GraphicsAndStatuses)
{
  IGESData_DirChecker aChecker(116);
  // A type given at construction does not count as a set rule; IsSet becomes true only after the
  // calls below.
  EXPECT_FALSE(aChecker.IsSet());
  aChecker.Structure(IGESData_DefTypeReference);
  aChecker.LineFont(IGESData_DefTypeValue);
  aChecker.LineWeight(IGESData_DefTypeValue);
  aChecker.Color(IGESData_DefTypeValue);
  aChecker.GraphicsIgnored(1);
  EXPECT_TRUE(aChecker.IsSet());

  Handle(CoreTestEntity) anEnt = new CoreTestEntity(116);
  // Four statuses out of range give four of the fails, 7 being the first use flag refused. The
  // entity also lacks the structure its rule asks for. The unset line font, line weight and colour
  // break rules as well, but these give warnings only.
  anEnt->InitStatus(3, 4, 7, 3);
  EXPECT_EQ(Keys({"XSTEP_59", "XSTEP_65", "XSTEP_66", "XSTEP_67", "XSTEP_68"}), keys(check(aChecker, anEnt), true));
  EXPECT_EQ(Keys({"XSTEP_60", "XSTEP_69", "XSTEP_69"}), keys(check(aChecker, anEnt), false));

  // Graphics are not examined for the hierarchy the rule names.
  anEnt->InitStatus(0, 0, 0, 1);
  // Hierarchy 1 is the value given to GraphicsIgnored, so the three warnings vanish although the
  // graphic fields are still unset.
  EXPECT_EQ(Keys{}, keys(check(aChecker, anEnt), false));
  // With hierarchy 0 the graphic rules apply again, so the fields must be filled before the
  // checker falls silent.
  anEnt->InitStatus(0, 0, 0, 0);
  anEnt->InitLineFont(nullptr, 2);
  anEnt->InitColor(nullptr, 3);
  anEnt->InitMisc(new CoreTestEntity(), nullptr, 1);
  EXPECT_EQ(Keys{}, keys(check(aChecker, anEnt), false));
  EXPECT_EQ(Keys{}, keys(check(aChecker, anEnt), true));

  // A refused colour is a fail even for a checker with no colour rule. The key is the one used
  // above for warnings; only the severity differs.
  Handle(CoreTestRefusedColour) aRefused = new CoreTestRefusedColour();
  EXPECT_EQ(Keys({"XSTEP_69"}), keys(check(IGESData_DirChecker(116), aRefused), true));
}

TEST(IGESData_Core_DirChecker, UseFlagsOfTheFormat)
{
  // 0 to 6 are defined (6: construction geometry); 7 and beyond are not.
  const IGESData_DirChecker aChecker(116);
  Handle(CoreTestEntity)    anEnt = new CoreTestEntity(116);
  for (Standard_Integer aFlag = 0; aFlag <= 9; ++aFlag)
  {
    anEnt->InitStatus(0, 0, aFlag, 0);
    EXPECT_EQ(aFlag <= 6 ? Keys{} : Keys{"XSTEP_67"}, keys(check(aChecker, anEnt), Standard_True)) << aFlag;
  }
}

TEST(IGESData_Core_DirChecker, CorrectWithGraphicsIgnored)
{
  IGESData_DirChecker aChecker(116);
  // With -1 the graphics are cleared on an entity whose hierarchy status is never set here.
  aChecker.GraphicsIgnored(-1);
  Handle(CoreTestEntity) anEnt = new CoreTestEntity(116);
  anEnt->InitLineFont(nullptr, 2);
  anEnt->InitColor(nullptr, 3);
  anEnt->InitLevel(nullptr, 7);
  anEnt->InitView(new CoreTestView());
  anEnt->InitMisc(nullptr, new CoreTestLabelDisplay(), 2);
  // Number 2 with a maximum of 1.0 and one gradation makes the weight 2.0, so the zeros expected
  // below show that both the number and the weight were cleared.
  anEnt->SetLineWeight(0.0, 1.0, 1);
  EXPECT_TRUE(aChecker.Correct(anEnt));
  EXPECT_EQ(IGESData_DefTypeVoid, anEnt->DefLineFont());
  EXPECT_EQ(IGESData_DefTypeVoid, anEnt->DefColor());
  EXPECT_EQ(0, anEnt->Level());
  EXPECT_EQ(IGESData_DefListNone, anEnt->DefView());
  EXPECT_FALSE(anEnt->HasLabelDisplay());
  EXPECT_EQ(0, anEnt->LineWeightNumber());
  EXPECT_DOUBLE_EQ(0.0, anEnt->LineWeight());
  // Nothing left to clear: no change.
  EXPECT_FALSE(aChecker.Correct(anEnt));
  // An entity without graphics is left alone too, so the returned value means a change and not
  // merely a rule applied.
  EXPECT_FALSE(aChecker.Correct(new CoreTestEntity(116)));
}

TEST(IGESData_Core_DirChecker, CorrectStatusesTypeAndForm)
{
  IGESData_DirChecker aRequired(116);
  aRequired.SubordinateStatusRequired(1);
  Handle(CoreTestEntity) anEnt = new CoreTestEntity(116);
  // Only the subordinate status breaks the rule. The other three hold different non-zero values,
  // so one lost or swapped while the status is rewritten would show.
  anEnt->InitStatus(1, 0, 3, 2);
  EXPECT_TRUE(aRequired.Correct(anEnt));
  EXPECT_EQ(1, anEnt->BlankStatus());
  EXPECT_EQ(1, anEnt->SubordinateStatus());
  EXPECT_EQ(3, anEnt->UseFlag());
  EXPECT_EQ(2, anEnt->HierarchyStatus());
  EXPECT_FALSE(aRequired.Correct(anEnt));

  IGESData_DirChecker anIgnored(116);
  anIgnored.SubordinateStatusIgnored();
  anEnt->InitStatus(0, 0, 0, 0);
  EXPECT_FALSE(anIgnored.Correct(anEnt));
  EXPECT_EQ(0, anEnt->SubordinateStatus());

  // A rule with a single form leaves no doubt about the form to set: 126/0 becomes 126/1. For
  // 128/1 the form already fits and only the type changes.
  const IGESData_DirChecker aSingleForm(126, 1);
  Handle(CoreTestEntity)    aCurve = new CoreTestEntity(126, 0);
  EXPECT_TRUE(aSingleForm.Correct(aCurve));
  EXPECT_EQ(1, aCurve->FormNumber());
  Handle(CoreTestEntity) anOther = new CoreTestEntity(128, 1);
  EXPECT_TRUE(aSingleForm.Correct(anOther));
  EXPECT_EQ(126, anOther->TypeNumber());
  EXPECT_EQ(1, anOther->FormNumber());

  // A structure where the rule wants none is removed.
  IGESData_DirChecker aVoid(116);
  aVoid.SetDefault();
  Handle(CoreTestEntity) aStructured = new CoreTestEntity(116);
  // Structure and line weight number go in through the same call, so removing the structure must
  // keep the 4.
  aStructured->InitMisc(new CoreTestEntity(), nullptr, 4);
  EXPECT_TRUE(aVoid.Correct(aStructured));
  EXPECT_FALSE(aStructured->HasStructure());
  EXPECT_EQ(4, aStructured->LineWeightNumber());
}
