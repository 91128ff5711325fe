// The IGES controller: its parts in both modes, the one-time set-up, the
// header of its new models, its read actor and its shape write.
#include <IGESControl_AlgoContainer.hxx>
#include <IGESControl_ActorWrite.hxx>
#include <IGESControl_Controller.hxx>
#include <IGESData_IGESModel.hxx>
#include <IGESSelect_WorkLibrary.hxx>
#include <IGESToBRep.hxx>
#include <IGESToBRep_Actor.hxx>
#include <Interface_Static.hxx>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Sets static parameters for one test and gives them back their values.
class StaticValues
{
public:
  ~StaticValues()
  {
    for (auto anIt = mySaved.rbegin(); anIt != mySaved.rend(); ++anIt)
      Interface_Static::SetCVal(anIt->first.c_str(), anIt->second.c_str());
  }
  bool set(const char* theName, const char* theValue)
  {
    mySaved.emplace_back(theName, Interface_Static::CVal(theName));
    return Interface_Static::SetCVal(theName, theValue);
  }

private:
  std::vector<std::pair<std::string, std::string>> mySaved;
};

std::string text(const Handle(TCollection_HAsciiString)& theText)
{
  return theText.IsNull() ? std::string("<null>") : std::string(theText->ToCString());
}

Handle(IGESData_IGESModel) newModel(const Handle(IGESControl_Controller)& theController)
{
  return Handle(IGESData_IGESModel)::DownCast(theController->NewModel());
}
} // namespace

TEST(IGESControl_Controller, PartsInBothModes)
{
  for (const bool aFNES : {false, true})
  {
    SCOPED_TRACE(aFNES ? "scrambled" : "plain");
    const Handle(IGESControl_Controller) aController = new IGESControl_Controller(aFNES);
    EXPECT_STREQ(aController->Name(), aFNES ? "FNES" : "IGES");
    EXPECT_STREQ(aController->Name(Standard_True), aFNES ? "fnes" : "iges");
    EXPECT_STREQ(aController->DynamicType()->Name(), "IGESControl_Controller");
    EXPECT_TRUE(aController->IsKind(STANDARD_TYPE(XSControl_Controller)));

    EXPECT_TRUE(aController->WorkLibrary()->IsKind(STANDARD_TYPE(IGESSelect_WorkLibrary)));
    EXPECT_EQ(aController->Protocol(), Handle(Interface_Protocol)(IGESSelect_WorkLibrary::DefineProtocol()));
    EXPECT_TRUE(aController->ActorWrite()->IsKind(STANDARD_TYPE(IGESControl_ActorWrite)));

    Standard_Integer aMin = -1, aMax = -1;
    EXPECT_TRUE(aController->ModeWriteBounds(aMin, aMax, Standard_True));
    EXPECT_EQ(aMin, 0);
    EXPECT_EQ(aMax, 1);
    EXPECT_STREQ(aController->ModeWriteHelp(0), "Faces");
    EXPECT_STREQ(aController->ModeWriteHelp(1), "BRep");
    EXPECT_FALSE(aController->ModeWriteBounds(aMin, aMax, Standard_False));

    const std::vector<std::pair<std::string, int>> aTraced = {
      {"read.iges.bspline.approxd1.mode", 5}, {"read.iges.bspline.continuity", 5}, {"write.iges.header.receiver", 2},
      {"write.iges.header.author", 2},        {"write.iges.header.company", 2},    {"write.iges.unit", 6},
      {"write.iges.brep.mode", 6}};
    ASSERT_EQ(aController->NbTracedStatics(), static_cast<int>(aTraced.size()));
    for (int i = 1; i <= aController->NbTracedStatics(); ++i)
    {
      Standard_Integer aLevel = 0;
      EXPECT_EQ(aController->TracedStatic(i, aLevel), aTraced[i - 1].first);
      EXPECT_EQ(aLevel, aTraced[i - 1].second);
    }
  }
}

TEST(IGESControl_Controller, InitRecordsOnePlainControllerAndTheSewingContainer)
{
  EXPECT_TRUE(IGESControl_Controller::Init());
  const Handle(XSControl_Controller) aFirst = XSControl_Controller::Recorded("IGES");
  ASSERT_FALSE(aFirst.IsNull());
  EXPECT_TRUE(aFirst->IsKind(STANDARD_TYPE(IGESControl_Controller)));
  EXPECT_EQ(XSControl_Controller::Recorded("iges"), aFirst);
  EXPECT_TRUE(XSControl_Controller::Recorded("FNES").IsNull());
  EXPECT_TRUE(IGESToBRep::AlgoContainer()->IsKind(STANDARD_TYPE(IGESControl_AlgoContainer)));

  // A second call does nothing again.
  EXPECT_TRUE(IGESControl_Controller::Init());
  EXPECT_EQ(XSControl_Controller::Recorded("IGES"), aFirst);
}

TEST(IGESControl_Controller, NewModelHeaderFromTheParameters)
{
  const Handle(IGESControl_Controller) aController = new IGESControl_Controller;
  StaticValues                         aStatics;
  ASSERT_TRUE(aStatics.set("write.iges.header.receiver", "Receiving system"));
  ASSERT_TRUE(aStatics.set("write.iges.header.author", "A. Author"));
  ASSERT_TRUE(aStatics.set("write.iges.header.company", "The Company"));
  ASSERT_TRUE(aStatics.set("write.iges.header.product", "Some other product"));

  // Unit code, name and length in millimetres.
  const struct
  {
    const char* name;
    int         flag;
    double      value;
  } aUnits[] = {{"INCH", 1, 25.4}, {"MM", 2, 1.0}, {"FT", 4, 304.8}, {"M", 6, 1000.0}, {"CM", 10, 10.0}};
  for (const auto& aUnit : aUnits)
  {
    SCOPED_TRACE(aUnit.name);
    ASSERT_TRUE(aStatics.set("write.iges.unit", aUnit.name));
    const Handle(IGESData_IGESModel) aModel = newModel(aController);
    ASSERT_FALSE(aModel.IsNull());
    const IGESData_GlobalSection& aGS = aModel->GlobalSection();
    EXPECT_EQ(aGS.UnitFlag(), aUnit.flag);
    EXPECT_EQ(text(aGS.UnitName()), aUnit.name);
    EXPECT_DOUBLE_EQ(aGS.UnitValue(), aUnit.value);
    EXPECT_EQ(text(aGS.ReceiveName()), "Receiving system");
    EXPECT_EQ(text(aGS.AuthorName()), "A. Author");
    EXPECT_EQ(text(aGS.CompanyName()), "The Company");
    // The sending product stays the template's.
    EXPECT_NE(text(aGS.SendName()), "Some other product");
    EXPECT_NE(text(aGS.SendName()), "<null>");
    EXPECT_FALSE(aGS.Date().IsNull());
    EXPECT_TRUE(aGS.HasLastChangeDate());
    EXPECT_EQ(aModel->NbEntities(), 0);
  }

  // The scrambled controller makes the same header.
  const IGESData_GlobalSection aPlain     = newModel(aController)->GlobalSection();
  const IGESData_GlobalSection aScrambled = newModel(new IGESControl_Controller(Standard_True))->GlobalSection();
  EXPECT_EQ(aScrambled.UnitFlag(), aPlain.UnitFlag());
  EXPECT_EQ(text(aScrambled.SendName()), text(aPlain.SendName()));
  EXPECT_EQ(text(aScrambled.AuthorName()), text(aPlain.AuthorName()));
  EXPECT_EQ(text(aScrambled.Date()), text(aPlain.Date()));
}
