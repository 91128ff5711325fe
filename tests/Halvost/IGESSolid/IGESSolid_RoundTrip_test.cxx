// One file with every primitive, construction and analytic surface: each
// record reads without message, passes its checks, is written back to the
// same record, and its copy dumps as the original.
#include "IGESSolid_CsgKit.hxx"

using namespace IGESSolidCsgTest;

namespace {
Entity withStatus(Entity theEnt, const int theSub, const int theUse)
{
  theEnt.myStatus[1] = theSub;
  theEnt.myStatus[2] = theUse;
  return theEnt;
}

std::vector<Entity> EveryEntity()
{
  return {entity(100, 0, "100,0.,0.,0.,1.,0.,1.,0.;"),                         // 1 (D1)
          entity(116, 0, "116,1.,2.,3.;"),                                     // 2 (D3)
          entity(123, 0, "123,0.,0.,1.;"),                                     // 3 (D5)
          entity(123, 0, "123,1.,0.,0.;"),                                     // 4 (D7)
          entity(124, 0, THE_TURN),                                            // 5 (D9)
          entity(150, 0, "150,1.,2.,3.,1.,1.,1.,0.,1.,0.,0.,0.,1.;", 9),        // 6 (D11)
          entity(152, 0, "152,4.,2.,3.,1.,0.,0.,0.,1.,0.,0.,0.,0.,1.;"),        // 7 (D13)
          entity(154, 0, "154,5.,2.,0.,0.,1.,1.,0.,0.;"),                       // 8 (D15)
          entity(156, 0, "156,5.,3.,1.,0.,0.,0.,0.,0.,1.;"),                    // 9 (D17)
          entity(158, 0, "158,2.,1.,1.,1.;"),                                   // 10 (D19)
          entity(160, 0, "160,5.,1.,0.,0.,0.,0.,1.,0.;"),                       // 11 (D21)
          entity(168, 0, "168,3.,2.,1.,0.,0.,0.,1.,0.,0.,0.,0.,1.;"),           // 12 (D23)
          entity(162, 1, "162,1,0.5,0.,0.,0.,1.,0.,0.;"),                       // 13 (D25)
          entity(164, 0, "164,1,2.,0.,0.,1.;"),                                 // 14 (D27)
          entity(180, 0, "180,5,-11,-13,1,-19,3;"),                             // 15 (D29)
          withStatus(entity(182, 0, "182,29,1.,2.,3.;"), 0, 3),                 // 16 (D31)
          withStatus(entity(184, 1, "184,2,15,29,9,0;"), 0, 2),                 // 17 (D33)
          entity(430, 1, "430,15;"),                                            // 18 (D35)
          entity(190, 1, "190,3,5,7;"),                                         // 19 (D37)
          withStatus(entity(192, 1, "192,3,5,2.,7;"), 1, 0),                    // 20 (D39)
          withStatus(entity(194, 0, "194,3,5,1.,30.;"), 1, 0),                  // 21 (D41)
          withStatus(entity(196, 1, "196,3,2.,5,7;"), 1, 0),                    // 22 (D43)
          withStatus(entity(198, 1, "198,3,5,5.,1.,7;"), 1, 0)};                // 23 (D45)
}

TEST(IGESSolidRoundTrip, EveryEntityReadWrittenCheckedCopied)
{
  const std::vector<Entity>        aFile  = EveryEntity();
  const Handle(IGESData_IGESModel) aModel = ReadSolids(aFile);
  ASSERT_FALSE(aModel.IsNull());
  ASSERT_EQ(23, aModel->NbEntities());
  const std::map<int, std::string> aWritten = Written(aModel);
  const Handle(IGESData_IGESModel) aCopy    = CopyOf(aModel);
  std::vector<Entity>              aBack    = aFile;
  for (Standard_Integer i = 6; i <= 23; ++i)
  {
    const std::string& aRecord = aFile[i - 1].myParams;
    EXPECT_TRUE(ReadKeys(aModel, i).empty()) << aRecord;
    EXPECT_TRUE(ReadKeys(aModel, i, true).empty()) << aRecord;
    EXPECT_TRUE(CheckFails(aModel, i).empty()) << aRecord;
    EXPECT_EQ(aFile[i - 1].myForm, aModel->Entity(i)->FormNumber()) << aRecord;
    EXPECT_EQ(aRecord, aWritten.at(i));
    EXPECT_EQ(aModel->Entity(i)->FormNumber(), aCopy->Entity(i)->FormNumber()) << aRecord;
    for (const int aLevel : {4, 5, 6})
      EXPECT_EQ(Dump(aModel, i, aLevel), Dump(aCopy, i, aLevel)) << aRecord << " at level " << aLevel;
    aBack[i - 1].myParams = aWritten.at(i);
  }
  // read back, the written records give the same records again
  const Handle(IGESData_IGESModel) aSecond = ReadSolids(aBack);
  ASSERT_FALSE(aSecond.IsNull());
  EXPECT_EQ(aWritten, Written(aSecond));
}
} // namespace
