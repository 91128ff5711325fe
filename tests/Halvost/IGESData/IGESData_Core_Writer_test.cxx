#include "IGESData_Core_TestKit.hxx"

#include <IGESData_IGESWriter.hxx>
#include <Interface_InterfaceError.hxx>

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace
{
std::vector<std::string> lines(const std::string& theText)
{
  std::vector<std::string> aLines;
  std::istringstream       aStream(theText);
  std::string              aLine;
  while (std::getline(aStream, aLine))
    aLines.push_back(aLine);
  return aLines;
}

std::vector<std::string> strings(const Handle(TColStd_HSequenceOfHAsciiString)& theSeq)
{
  std::vector<std::string> aRes;
  for (Standard_Integer i = 1; !theSeq.IsNull() && i <= theSeq->Length(); ++i)
    aRes.push_back(theSeq->Value(i)->ToCString());
  return aRes;
}

// Writes every entity of theModel, its own parameters sent by theOwn.
void writeAll(IGESData_IGESWriter&                                                   theIW,
              const Handle(IGESData_IGESModel)&                                      theModel,
              const std::function<void(IGESData_IGESWriter&, Standard_Integer)>&     theOwn,
              const std::vector<std::string>&                                        theStart = {})
{
  theIW.SectionS();
  for (const std::string& aLine : theStart)
    theIW.SendStartLine(aLine.c_str());
  theIW.SectionG(theModel->GlobalSection());
  theIW.SectionsDP();
  for (Standard_Integer i = 1; i <= theModel->NbEntities(); ++i)
  {
    const Handle(IGESData_IGESEntity) anEnt = theModel->Entity(i);
    theIW.DirPart(anEnt);
    theIW.OwnParams(anEnt);
    theOwn(theIW, i);
    theIW.Associativities(anEnt);
    theIW.Properties(anEnt);
    theIW.EndEntity();
  }
  theIW.SectionT();
}

std::string blanks(const std::size_t theNb)
{
  return std::string(theNb, ' ');
}
} // namespace

TEST(IGESData_Core_Writer, RecordsOfASmallModel)
{
  Handle(IGESData_IGESModel) aModel = new IGESData_IGESModel();
  Handle(CoreTestEntity)     aLine  = new CoreTestEntity(110, 0);
  Handle(CoreTestEntity)     aPoint = new CoreTestEntity(116, 0);
  aPoint->SetLabel(new TCollection_HAsciiString("PT"), 12);
  aPoint->InitColor(nullptr, 3);
  aPoint->InitLevel(nullptr, 7);
  aPoint->InitStatus(0, 1, 2, 0);
  aPoint->InitMisc(nullptr, nullptr, 2);
  aLine->AddProperty(aPoint);
  aModel->AddEntity(aLine);
  aModel->AddEntity(aPoint);

  IGESData_IGESWriter anIW(aModel);
  writeAll(anIW, aModel, [&](IGESData_IGESWriter& theIW, const Standard_Integer theNum) {
    if (theNum == 1)
    {
      theIW.Send(0.0);
      theIW.Send(1.5);
      theIW.SendVoid();
      theIW.Send(Handle(IGESData_IGESEntity)(aPoint));
    }
    else
    {
      theIW.Send(5);
      theIW.Send(new TCollection_HAsciiString("ABC"));
    }
  });
  std::ostringstream aStream;
  ASSERT_TRUE(anIW.Print(aStream));
  EXPECT_TRUE(anIW.Check()->IsEmpty());

  const std::vector<std::string> aRecords = lines(aStream.str());
  const std::size_t              aNbG     = strings(anIW.SectionStrings(2)).size();
  ASSERT_EQ(1 + aNbG + 4 + 2 + 1, aRecords.size());
  for (const std::string& aRecord : aRecords)
    EXPECT_EQ(80u, aRecord.size()) << aRecord;

  EXPECT_EQ(blanks(72) + "S0000001", aRecords[0]);
  EXPECT_EQ('G', aRecords[1][72]);
  const std::size_t aD = 1 + aNbG;
  EXPECT_EQ("     110       1       0       0       0       0       0       000000000D0000001", aRecords[aD]);
  EXPECT_EQ("     110       0       0       1       0" + blanks(31) + "0D0000002", aRecords[aD + 1]);
  EXPECT_EQ("     116       2       0       0       7       0       0       000010200D0000003", aRecords[aD + 2]);
  EXPECT_EQ("     116       2       3       1       0" + blanks(16) + "PT      " + blanks(6) + "12D0000004",
            aRecords[aD + 3]);
  EXPECT_EQ("110,0.,1.5,,3,0,1,3;" + blanks(44) + " 0000001P0000001", aRecords[aD + 4]);
  EXPECT_EQ("116,5,3HABC;" + blanks(52) + " 0000003P0000002", aRecords[aD + 5]);
  char aT[81];
  std::snprintf(aT, sizeof(aT), "S      1G%7dD      4P      2%40sT0000001", static_cast<int>(aNbG), "");
  EXPECT_EQ(std::string(aT), aRecords.back());
}

TEST(IGESData_Core_Writer, GlobalLinesHoldTheHeaderParameters)
{
  Handle(IGESData_IGESModel) aModel = new IGESData_IGESModel();
  IGESData_GlobalSection     aG;
  aG.SetSeparator('/');
  aG.SetSendName(new TCollection_HAsciiString(std::string(100, 'n').c_str()));
  aG.SetUnitFlag(2);
  aG.SetUnitName(new TCollection_HAsciiString("MM"));
  aModel->SetGlobalSection(aG);
  IGESData_IGESWriter anIW(aModel);
  writeAll(anIW, aModel, [](IGESData_IGESWriter&, Standard_Integer) {});

  std::string aJoined;
  for (const std::string& aLine : strings(anIW.SectionStrings(2)))
  {
    EXPECT_LE(aLine.size(), 72u);
    aJoined += aLine;
  }
  const Handle(Interface_ParamSet) aParams = aG.Params();
  std::string                      anExpected;
  for (Standard_Integer i = 1; i <= aParams->NbParams(); ++i)
    anExpected += std::string(aParams->Param(i).CValue()) + (i < aParams->NbParams() ? "/" : ";");
  EXPECT_EQ(anExpected, aJoined);
  // The separator itself is a Hollerith text: "1H/" then the separator.
  EXPECT_EQ("1H///100H", aJoined.substr(0, 9));
}

TEST(IGESData_Core_Writer, LongValuesAreCutIntoFullLines)
{
  Handle(IGESData_IGESModel) aModel = new IGESData_IGESModel();
  Handle(CoreTestEntity)     anEnt  = new CoreTestEntity(212, 0);
  aModel->AddEntity(anEnt);
  std::string aText;
  for (Standard_Integer i = 0; i < 70; ++i)
    aText += static_cast<char>('a' + i % 26);
  IGESData_IGESWriter anIW(aModel);
  writeAll(
    anIW, aModel,
    [&](IGESData_IGESWriter& theIW, Standard_Integer) { theIW.Send(new TCollection_HAsciiString(aText.c_str())); },
    {std::string(150, 's')});

  const std::string aHollerith = "70H" + aText;
  EXPECT_EQ(std::vector<std::string>({"212,", aHollerith.substr(0, 64), aHollerith.substr(64) + ";"}),
            strings(anIW.SectionStrings(3)));
  EXPECT_EQ(std::vector<std::string>({std::string(72, 's'), std::string(72, 's'), std::string(6, 's')}),
            strings(anIW.SectionStrings(1)));

  std::ostringstream aStream;
  ASSERT_TRUE(anIW.Print(aStream));
  const std::vector<std::string> aRecords = lines(aStream.str());
  EXPECT_EQ(std::string(6, 's') + blanks(66) + "S0000003", aRecords[2]);
  EXPECT_EQ("S      3G", aRecords.back().substr(0, 9));
  EXPECT_EQ("P      3", aRecords.back().substr(24, 8));
}

TEST(IGESData_Core_Writer, VoidParametersAndListGroups)
{
  Handle(IGESData_IGESModel) aModel = new IGESData_IGESModel();
  Handle(CoreTestEntity)     anEnt  = new CoreTestEntity(110, 0);
  Handle(CoreTestEntity)     aProp1 = new CoreTestEntity(406, 15);
  Handle(CoreTestEntity)     aProp2 = new CoreTestEntity(406, 15);
  anEnt->AddProperty(aProp1);
  anEnt->AddProperty(aProp2);
  aModel->AddEntity(anEnt);
  aModel->AddEntity(aProp1);
  aModel->AddEntity(aProp2);
  IGESData_IGESWriter anIW(aModel);
  writeAll(anIW, aModel, [](IGESData_IGESWriter& theIW, const Standard_Integer theNum) {
    if (theNum == 1)
    {
      theIW.Send(Handle(TCollection_HAsciiString)(new TCollection_HAsciiString("")));
      theIW.SendVoid();
      theIW.SendBoolean(Standard_True);
    }
  });
  EXPECT_EQ(std::vector<std::string>({"110,,,1,0,2,3,5;", "406;", "406;"}), strings(anIW.SectionStrings(3)));
}

TEST(IGESData_Core_Writer, StepsOutOfOrderRaise)
{
  Handle(IGESData_IGESModel) aModel = new IGESData_IGESModel();
  IGESData_IGESWriter        anIW(aModel);
  try
  {
    anIW.SectionG(aModel->GlobalSection());
    FAIL() << "SectionG before SectionS";
  }
  catch (const Interface_InterfaceError& theError)
  {
    EXPECT_STREQ("IGESWriter : SectionG", theError.GetMessageString());
  }
  anIW.SectionS();
  anIW.SectionG(aModel->GlobalSection());
  anIW.SectionsDP();
  std::ostringstream aStream;
  try
  {
    anIW.Print(aStream);
    FAIL() << "Print before SectionT";
  }
  catch (const Interface_InterfaceError& theError)
  {
    EXPECT_STREQ("IGESWriter not ready for Print", theError.GetMessageString());
  }
  EXPECT_THROW(IGESData_IGESWriter(aModel).DirPart(new CoreTestEntity()), Interface_InterfaceError);
  anIW.SectionT();
  EXPECT_TRUE(anIW.Print(aStream));
}

TEST(IGESData_Core_Writer, ScrambledRecords)
{
  Handle(IGESData_IGESModel) aModel = new IGESData_IGESModel();
  aModel->AddEntity(new CoreTestEntity(110, 0));
  std::ostringstream aPlain, aScrambled;
  for (Standard_Integer aMode : {0, 10})
  {
    IGESData_IGESWriter anIW(aModel);
    anIW.WriteMode() = aMode;
    writeAll(anIW, aModel, [](IGESData_IGESWriter& theIW, Standard_Integer) { theIW.Send(1); });
    ASSERT_TRUE(anIW.Print(aMode == 0 ? aPlain : aScrambled));
  }
  std::vector<std::string> aPlainLines = lines(aPlain.str());
  std::vector<std::string> aScrLines   = lines(aScrambled.str());
  ASSERT_EQ(aPlainLines.size() + 1, aScrLines.size());
  EXPECT_EQ(blanks(30) + "***  Korvat/Baniq  DESKTOP CLIPBOARD  ***", aScrLines[0]);
  for (std::size_t i = 0; i < aPlainLines.size(); ++i)
  {
    const std::string& aScr = aScrLines[i + 1];
    ASSERT_EQ(80u, aScr.size());
    EXPECT_NE(aPlainLines[i], aScr);
    // Every character has its high bit set; the low seven bits are the
    // plain character shifted by 37.
    std::string aBack;
    for (const char aChar : aScr)
    {
      const unsigned aCode = static_cast<unsigned char>(aChar);
      EXPECT_NE(0u, aCode & 0x80);
      aBack += static_cast<char>(((aCode & 0x7F) + 128 - 37) % 128);
    }
    EXPECT_EQ(aPlainLines[i], aBack);
  }
}

TEST(IGESData_Core_Writer, DirectoryFieldsAtTheWidthOfTheirColumns)
{
  // Fields that fill their eight columns, a label of eight characters and
  // status flags of two digits: the records the C library prints from the
  // same values.
  Handle(IGESData_IGESModel) aModel = new IGESData_IGESModel();
  Handle(CoreTestEntity)     anEnt  = new CoreTestEntity(110, 0);
  anEnt->InitLevel(nullptr, 99999999);
  anEnt->InitColor(nullptr, 12345678);
  anEnt->SetLabel(new TCollection_HAsciiString("ABCDEFGH"), 87654321);
  anEnt->InitStatus(1, 1, 3, 1);
  anEnt->InitMisc(nullptr, nullptr, 99999999);
  aModel->AddEntity(anEnt);
  IGESData_IGESWriter anIW(aModel);
  writeAll(anIW, aModel, [](IGESData_IGESWriter& theIW, Standard_Integer) { theIW.Send(1); });
  std::ostringstream aStream;
  ASSERT_TRUE(anIW.Print(aStream));
  const std::vector<std::string> aRecords = lines(aStream.str());
  const std::size_t              aD       = 1 + strings(anIW.SectionStrings(2)).size();
  char                           anExp[2][96];
  std::snprintf(anExp[0], sizeof(anExp[0]), "%8d%8d%8d%8d%8d%8d%8d%8d%2.2d%2.2d%2.2d%2.2dD%7.7d", 110, 1, 0, 0, 99999999, 0, 0,
                0, 1, 1, 3, 1, 1);
  std::snprintf(anExp[1], sizeof(anExp[1]), "%8d%8d%8d%8d%8d%8s%8s%8s%8sD%7.7d", 110, 99999999, 12345678, 1, 0, "", "",
                "ABCDEFGH", "87654321", 2);
  EXPECT_EQ(std::string(anExp[0]), aRecords[aD]);
  EXPECT_EQ(std::string(anExp[1]), aRecords[aD + 1]);
}

TEST(IGESData_Core_Writer, FieldsTooWideAreRefused)
{
  Handle(IGESData_IGESModel) aModel = new IGESData_IGESModel();
  Handle(CoreTestEntity)     anEnt  = new CoreTestEntity(110, 0);
  anEnt->InitColor(nullptr, 123456789);
  aModel->AddEntity(anEnt);
  IGESData_IGESWriter anIW(aModel);
  writeAll(anIW, aModel, [](IGESData_IGESWriter&, Standard_Integer) {});
  std::ostringstream aStream;
  EXPECT_FALSE(anIW.Print(aStream));
  EXPECT_TRUE(aStream.str().empty());
  EXPECT_EQ(1, anIW.Check()->NbFails());

  anEnt->InitColor(nullptr, 0);
  anEnt->InitStatus(0, 0, 0, 0);
  anEnt->SetLabel(nullptr, 123456789);
  IGESData_IGESWriter aSecond(aModel);
  writeAll(aSecond, aModel, [](IGESData_IGESWriter&, Standard_Integer) {});
  EXPECT_EQ(1, aSecond.Check()->NbFails());

  // A line end inside a string would cut its record in two.
  anEnt->SetLabel(nullptr, -1);
  IGESData_IGESWriter aThird(aModel);
  writeAll(aThird, aModel, [](IGESData_IGESWriter& theIW, Standard_Integer) {
    theIW.Send(new TCollection_HAsciiString("two\nlines"));
  });
  std::ostringstream aThirdStream;
  EXPECT_FALSE(aThird.Print(aThirdStream));
  EXPECT_TRUE(aThirdStream.str().empty());
  EXPECT_EQ(1, aThird.Check()->NbFails());
}

TEST(IGESData_Core_Writer, ReferencesOutsideTheModelAreReported)
{
  Handle(IGESData_IGESModel) aModel    = new IGESData_IGESModel();
  Handle(CoreTestEntity)     anEnt     = new CoreTestEntity(110, 0);
  Handle(CoreTestEntity)     aStranger = new CoreTestEntity(116, 0);
  aModel->AddEntity(anEnt);
  IGESData_IGESWriter anIW(aModel);
  writeAll(anIW, aModel, [&](IGESData_IGESWriter& theIW, Standard_Integer) {
    theIW.Send(Handle(IGESData_IGESEntity)(aStranger), Standard_True);
    theIW.Send(Handle(IGESData_IGESEntity)());
  });
  EXPECT_EQ(std::vector<std::string>({"110,0,0;"}), strings(anIW.SectionStrings(3)));
  // The null reference is no loss; the stranger is.
  EXPECT_EQ(1, anIW.Check()->NbFails());
}

TEST(IGESData_Core_Writer, DirectoryFieldsOfAnotherKindKeepTheirReference)
{
  Handle(IGESData_IGESModel) aModel = new IGESData_IGESModel();
  Handle(CoreTestEntity)     anEnt  = new CoreTestEntity(110, 0);
  Handle(CoreTestEntity)     aPoint = new CoreTestEntity(116, 0);
  anEnt->InitDirFieldEntity(4, aPoint);
  anEnt->InitDirFieldEntity(5, aPoint);
  anEnt->InitDirFieldEntity(6, aPoint);
  anEnt->InitDirFieldEntity(7, aPoint);
  anEnt->InitDirFieldEntity(13, aPoint);
  aModel->AddEntity(aPoint);
  aModel->AddEntity(anEnt);
  IGESData_IGESWriter anIW(aModel);
  writeAll(anIW, aModel, [](IGESData_IGESWriter&, Standard_Integer) {});
  std::ostringstream aStream;
  ASSERT_TRUE(anIW.Print(aStream));
  const std::vector<std::string> aRecords = lines(aStream.str());
  const std::size_t              aD       = 1 + strings(anIW.SectionStrings(2)).size() + 2;
  EXPECT_EQ("     110       2       0      -1      -1       1       1       000000000D0000003", aRecords[aD]);
  EXPECT_EQ("     110       0      -1       1       0", aRecords[aD + 1].substr(0, 40));
}
