// Each record of the result, flow and property types of the package reads
// into the class of its case, and a well-formed record passes its
// directory rules and its own checks.
#include "IGESAppli_TestKit.hxx"

#include <IGESAppli_ReadWriteModule.hxx>
#include <IGESData_UndefinedEntity.hxx>

#include <algorithm>

using namespace IGESAppliTest;

// Six supporting entities come first and the records under test are appended behind them. The
// pointers inside the parameters are directory numbers, 2n - 1 for entity n, so a new supporting
// entity belongs at the end of the six: inserted earlier, it would shift the numbers that the
// records refer to.
TEST(IGESAppli_PropertyRules, EachRecordReadsIntoItsClassAndChecksClean)
{
  // Directory numbers 1 and 3: nodes; 5: a beam; 7: a note; 9: a connect
  // point; 11: a text template.
  std::vector<Entity> aRecs = {entity(134, 0, "134,0.,0.,0.,0;"), entity(134, 0, "134,1.,0.,0.,0;"),
                               entity(136, 0, "136,1,2,1,3,4HBEAM;"),
                               entity(212, 0, "212,1,2,1.,1.,1,0.,0.,0,0,0.,0.,0.,2HAB;"),
                               entity(132, 0, "132,1.,2.,3.,0,1,1,2HID,0,4HNAME,0,7,1,1,0;"),
                               entity(312, 0, "312,2.,3.,5,0.5,0.25,0,1,1.,2.,3.;")};
  // Taken before the loop appends anything: 6 + 1 = 7 is the number of the first record under
  // test.
  const int aFirst = static_cast<int>(aRecs.size()) + 1;
  const struct
  {
    int         myType, myForm, myUse;
    const char* myParams;
  } aRecords[] = {{148, 1, 3, "148,7,2,1.5,1,0,1,11,5,1,1,0,1,0,1,1.;"},
                  {146, 1, 3, "146,7,1,2.5,1,1,101,1,1.;"},
                  {138, 0, 0, "138,1,7,1,201,1,1.,2.,3.,0.1,0.2,0.3;"},
                  {402, 18, 3, "402,2,1,1,1,1,1,1,2,1,1,9,1,4HMAIN,11,1;"},
                  {402, 20, 3, "402,1,1,1,1,1,3,1,0,1,9,1,4HPIPE,11,11,11,1;"},
                  {406, 14, 0, "406,3,1HA,1HB,1HC;"},
                  {406, 9, 0, "406,4,3HGEN,3HMIL,4HVEND,3HINT;"},
                  {406, 8, 0, "406,1,2HP1;"},
                  {406, 7, 0, "406,1,2HR1;"},
                  {406, 6, 0, "406,5,0.8,0.7,1,1,4;"},
                  {406, 26, 0, "406,3,0.5,0.4,2;"},
                  {406, 25, 0, "406,4,5HSTACK,2,1,3;"},
                  {406, 24, 0, "406,9,2,1,3HTOP,1,4HTOPX,2,3HBOT,4,4HBOTX;"},
                  {406, 3, 0, "406,2,4,5HPOWER;"},
                  {406, 5, 0, "406,5,0.25,1,2,1,0.5;"},
                  {406, 2, 0, "406,3,0,1,2;"}};
  for (const auto& aRecord : aRecords)
  {
    Entity aRec      = entity(aRecord.myType, aRecord.myForm, aRecord.myParams);
    // Position 2 of the status is the use flag. The analysis results and the flow associativities
    // are given 3, the properties 0.
    aRec.myStatus[2] = aRecord.myUse;
    aRecs.push_back(aRec);
  }
  const Handle(IGESData_IGESModel) aModel = ReadAppli(aRecs);
  ASSERT_FALSE(aModel.IsNull());
  // With one entity for each record, 6 + 16 = 22, the number i in the loop below stands for the
  // record at that position.
  ASSERT_EQ(static_cast<int>(aRecs.size()), aModel->NbEntities());
  const Handle(IGESAppli_ReadWriteModule) aModule = new IGESAppli_ReadWriteModule();
  std::vector<int>                        aCases;
  for (int i = aFirst; i <= aModel->NbEntities(); ++i)
  {
    const Handle(IGESData_IGESEntity) anEnt = aModel->Entity(i);
    EXPECT_FALSE(anEnt->IsKind(STANDARD_TYPE(IGESData_UndefinedEntity))) << i;
    const int aCase = aModule->CaseIGES(anEnt->TypeNumber(), anEnt->FormNumber());
    // The case is found in two ways, by type and form through the module and by class through the
    // protocol. A record read into the wrong class makes them differ.
    EXPECT_EQ(aCase, AppliProtocol()->TypeNumber(anEnt->DynamicType())) << i;
    aCases.push_back(aCase);
    EXPECT_TRUE(ReadKeys(aModel, i).empty()) << i;
    EXPECT_TRUE(ReadKeys(aModel, i, true).empty()) << i;
    EXPECT_TRUE(Keys(CheckAppli(aModel, i)).empty()) << i;
    EXPECT_TRUE(Keys(CheckAppli(aModel, i), true).empty()) << i;
  }
  // The sixteen cases of these types, each once.
  std::sort(aCases.begin(), aCases.end());
  // Sorting frees the comparison from the order of the table. A missing, repeated or unknown case
  // changes the list and fails.
  EXPECT_EQ((std::vector<int>{1, 2, 4, 5, 6, 7, 8, 10, 11, 13, 14, 15, 16, 17, 18, 19}), aCases);
  // The supporting entities are copied too, so the pointers in the records must come out with the
  // same directory numbers.
  expectCopyWritesAlike(aModel);
}
