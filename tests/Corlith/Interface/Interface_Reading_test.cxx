// The reading loop: records recognised through the libraries, read in the
// order of the reader data, with records that fail or raise.
#include "InterfaceTestKit.hxx"

#include <Interface_CheckFailure.hxx>
#include <Interface_CheckTool.hxx>
#include <Interface_ParamList.hxx>
#include <Standard_DomainError.hxx>
#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace InterfaceTestKit;

namespace
{
// 1 LEAF 5; 2 NODE that fails; 3 NODE 7 referring to 1 and 2; 4 NODE that
// raises, referring to 3; 5 an unknown kind referring to 1; 6 NODE -1 with a
// warning of its reading.
Handle(KitReaderData) sixRecords(const std::vector<Standard_Integer>& theOrder = {})
{
  Handle(KitReaderData) aData = new KitReaderData(6, theOrder);
  aData->AddRecord(1, {"LEAF", "5"});
  aData->AddRecord(2, {"NODE", "FAIL"});
  aData->AddRecord(3, {"NODE", "7", "@1", "@2"});
  aData->AddRecord(4, {"NODE", "RAISE", "@3"});
  aData->AddRecord(5, {"THING", "x", "@1"});
  aData->AddRecord(6, {"NODE", "WARN"});
  return aData;
}
} // namespace

TEST(InterfaceReading, EachRecordIsReadIntoACheckOfItsOwn)
{
  // Sound records between checks that are kept by the reader or reported:
  // each record's check is about its own entity, a check kept elsewhere is
  // never handed to another record, and only the records with messages get
  // a report.
  const Handle(KitReaderData) aData = new KitReaderData(6);
  aData->AddRecord(1, {"LEAF", "1"});
  aData->AddRecord(2, {"LEAF", "KEEP"});
  aData->AddRecord(3, {"LEAF", "2"});
  aData->AddRecord(4, {"LEAF", "WARN"});
  aData->AddRecord(5, {"LEAF", "KEEP"});
  aData->AddRecord(6, {"LEAF", "3"});
  KitReaderTool aTool(aData, Protocol());
  aTool.SetEntities();
  const Handle(KitModel) aModel = NewModel();
  aTool.LoadModel(aModel);
  ASSERT_EQ(aModel->NbEntities(), 6);
  ASSERT_EQ(aTool.myKept.size(), 2u);
  EXPECT_NE(aTool.myKept[0], aTool.myKept[1]);
  EXPECT_EQ(aTool.myKept[0]->Entity(), aModel->Value(2));
  EXPECT_EQ(aTool.myKept[1]->Entity(), aModel->Value(5));
  for (const Handle(Interface_Check)& aKept : aTool.myKept)
    EXPECT_EQ(aKept->NbFails() + aKept->NbWarnings() + aKept->NbInfoMsgs(), 0);
  for (Standard_Integer i = 1; i <= 6; ++i)
    EXPECT_EQ(aModel->ReportEntity(i).IsNull(), i != 4) << i;
  const Handle(Interface_Check) aWarned = aModel->ReportEntity(4)->Check();
  EXPECT_EQ(aWarned->Entity(), aModel->Value(4));
  EXPECT_EQ(aWarned->NbWarnings(), 1);
  EXPECT_NE(aWarned, aTool.myKept[0]);
}

TEST(InterfaceReading, FailingAndRaisingRecordsAreRecordedAndNothingIsLost)
{
  const Handle(KitReaderData) aData = sixRecords();
  KitReaderTool               aTool(aData, Protocol());
  aTool.SetEntities();
  aTool.SetErrorHandle(Standard_True);
  const Handle(KitModel) aModel = NewModel();
  aTool.LoadModel(aModel);

  EXPECT_EQ(aTool.myCalls, "begin;read 1;read 2;read 2;read 3;read 4;read 4;read 5;read 6;end;");
  ASSERT_EQ(aModel->NbEntities(), 6);
  for (Standard_Integer i = 1; i <= 6; ++i)
    EXPECT_EQ(aModel->Value(i), aData->BoundEntity(i)) << i;

  // The records that read well.
  EXPECT_EQ(Handle(KitLeaf)::DownCast(aModel->Value(1))->myValue, 5);
  const Handle(KitNode) aThree = Handle(KitNode)::DownCast(aModel->Value(3));
  ASSERT_FALSE(aThree.IsNull());
  EXPECT_EQ(aThree->myValue, 7);
  ASSERT_EQ(aThree->myRefs.size(), 2u);
  EXPECT_EQ(aThree->myRefs[0], aModel->Value(1));
  // The reference to the failed record designates the entity the model holds.
  EXPECT_EQ(aThree->myRefs[1], aModel->Value(2));
  EXPECT_TRUE(aModel->Value(5)->IsKind(STANDARD_TYPE(KitRaw)));
  for (const Standard_Integer aGood : {1, 3, 5})
  {
    EXPECT_FALSE(aModel->IsErrorEntity(aGood)) << aGood;
    EXPECT_FALSE(aModel->IsReportEntity(aGood)) << aGood;
  }

  // Record 2 answered false with its own fail; record 4 raised.
  EXPECT_TRUE(aModel->IsErrorEntity(2));
  EXPECT_TRUE(aModel->ReportEntity(2)->Check()->HasFail("value refused"));
  EXPECT_EQ(aModel->ReportEntity(2)->Check()->NbFails(), 1);
  EXPECT_TRUE(aModel->IsErrorEntity(4));
  const Handle(Interface_Check) aRaised = aModel->ReportEntity(4)->Check();
  ASSERT_EQ(aRaised->NbFails(), 1);
  EXPECT_STREQ(aRaised->CFail(1), "Record 4 : Standard_DomainError raised : bad record");
  EXPECT_STREQ(aRaised->CFail(1, Standard_False), "Record %d : %s raised : %s");
  EXPECT_EQ(aRaised->Entity(), aModel->Value(4));

  // Their raw content is kept as the content of their reports.
  for (const Standard_Integer aBad : {2, 4})
  {
    EXPECT_TRUE(aModel->IsRedefinedContent(aBad)) << aBad;
    EXPECT_EQ(aModel->ReportEntity(aBad)->Concerned(), aModel->Value(aBad));
  }
  const Handle(KitRaw) aRawFour = Handle(KitRaw)::DownCast(aModel->ReportEntity(4)->Content());
  ASSERT_FALSE(aRawFour.IsNull());
  ASSERT_EQ(aRawFour->myContent->NbParams(), 3);
  EXPECT_STREQ(aRawFour->myContent->ParamValue(1)->ToCString(), "NODE");
  EXPECT_STREQ(aRawFour->myContent->ParamValue(2)->ToCString(), "RAISE");
  EXPECT_EQ(aRawFour->myContent->ParamEntity(3), aModel->Value(3));

  // A warning of the reading is kept, the entity is not in error.
  EXPECT_FALSE(aModel->IsErrorEntity(6));
  ASSERT_TRUE(aModel->IsReportEntity(6));
  EXPECT_TRUE(aModel->ReportEntity(6)->Check()->HasWarning("value doubtful"));
  EXPECT_FALSE(aModel->IsRedefinedContent(6));
}

TEST(InterfaceReading, CompleteCheckListJoinsTheReadingAndTheEntityChecks)
{
  const Handle(KitReaderData) aData = sixRecords();
  KitReaderTool               aTool(aData, Protocol());
  aTool.SetEntities();
  const Handle(KitModel) aModel = NewModel();
  aTool.LoadModel(aModel);
  aModel->GlobalCheck()->AddWarning("global note", "");

  const Interface_CheckTool     aCheckTool(aModel);
  const Interface_CheckIterator aList = aCheckTool.CompleteCheckList();
  EXPECT_TRUE(aList.Check(0)->HasWarning("global note"));
  EXPECT_TRUE(aList.Check(1)->IsEmpty());
  // Record 2: its reading fail, then the check of its raw content.
  EXPECT_TRUE(aList.Check(2)->HasFail("value refused"));
  EXPECT_TRUE(aList.Check(2)->HasWarning("raw entity"));
  EXPECT_TRUE(aList.Check(5)->HasWarning("raw entity"));
  // Record 6: the warning of its reading and the one of its check.
  EXPECT_TRUE(aList.Check(6)->HasWarning("value doubtful"));
  EXPECT_TRUE(aList.Check(4)->HasFail("Record 4 : Standard_DomainError raised : bad record"));
  Standard_Integer aFails = 0;
  for (aList.Start(); aList.More(); aList.Next())
    aFails += aList.Value()->NbFails();
  EXPECT_EQ(aFails, 2);
  EXPECT_FALSE(aList.IsEmpty(Standard_True));
  EXPECT_THROW(aCheckTool.CheckSuccess(), Interface_CheckFailure);
  // The model's own checks are not changed by the check tool.
  EXPECT_EQ(aModel->GlobalCheck()->NbWarnings(), 1);
  EXPECT_EQ(aModel->ReportEntity(2)->Check()->NbWarnings(), 0);
}

TEST(InterfaceReading, WithoutErrorHandlingAFailureLeavesTheLoop)
{
  const Handle(KitReaderData) aData = sixRecords();
  KitReaderTool               aTool(aData, Protocol());
  aTool.SetEntities();
  aTool.SetErrorHandle(Standard_False);
  const Handle(KitModel) aModel = NewModel();
  EXPECT_THROW(aTool.LoadModel(aModel), Standard_DomainError);
  EXPECT_EQ(aModel->NbEntities(), 4); // records 1 to 4 were added
  EXPECT_TRUE(aModel->IsErrorEntity(2));
}

TEST(InterfaceReading, ModelNumbersFollowTheRecordOrderOfTheData)
{
  const Handle(KitReaderData) aData = sixRecords({3, 1, 2});
  KitReaderTool               aTool(aData, Protocol());
  aTool.SetEntities();
  const Handle(KitModel) aModel = NewModel();
  aTool.LoadModel(aModel);
  ASSERT_EQ(aModel->NbEntities(), 3);
  EXPECT_EQ(aModel->Value(1), aData->BoundEntity(3));
  EXPECT_EQ(aModel->Value(3), aData->BoundEntity(2));
  EXPECT_TRUE(aModel->IsErrorEntity(3)); // record 2, third read
  EXPECT_FALSE(aModel->IsErrorEntity(2));
}

TEST(InterfaceReading, ReaderDataLocatesTheParametersOfEachRecord)
{
  // Record 2 has no parameter and is never closed; record 4 is closed empty.
  Handle(KitReaderData) aData = new KitReaderData(5);
  aData->AddRecord(1, {"LEAF", "1"});
  aData->AddRecord(3, {"NODE", "2", "@1"});
  aData->InitParams(4);
  aData->AddRecord(5, {"LEAF", "3", "x"});

  struct Expected
  {
    Standard_Integer myRecord, myNbParams, myLastRank;
  };
  for (const Expected& anExp : {Expected{1, 2, 2}, Expected{2, 0, 2}, Expected{3, 3, 5}, Expected{4, 0, 5},
                                Expected{5, 3, 8}})
  {
    EXPECT_EQ(aData->NbParams(anExp.myRecord), anExp.myNbParams) << anExp.myRecord;
    EXPECT_EQ(aData->ParamFirstRank(anExp.myRecord), anExp.myLastRank) << anExp.myRecord;
  }
  EXPECT_EQ(aData->ParamFirstRank(0), 0);
  // The whole list, read in place: the first parameter of record 5.
  const Handle(Interface_ParamList) aList = aData->Params(0);
  EXPECT_EQ(aList->Length(), 8);
  EXPECT_STREQ(aList->Value(aData->ParamFirstRank(4) + 1).CValue(), "LEAF");
  EXPECT_EQ(aData->ParamNumber(3, 3), 1);
  EXPECT_EQ(aData->ParamType(3, 3), Interface_ParamIdent);
  EXPECT_FALSE(aData->IsParamDefined(3, 4));
  EXPECT_THROW(aData->Param(3, 4), Standard_OutOfRange);
  EXPECT_THROW(aData->NbParams(6), Standard_OutOfRange);

  // Bound entities: none outside 1..NbRecords, and no exception.
  aData->BindEntity(1, new KitLeaf(1));
  EXPECT_FALSE(aData->BoundEntity(1).IsNull());
  EXPECT_TRUE(aData->BoundEntity(0).IsNull());
  EXPECT_TRUE(aData->BoundEntity(6).IsNull());
  EXPECT_TRUE(aData->BoundEntity(-3).IsNull());
  EXPECT_EQ(aData->NbEntities(), 5);
}

TEST(InterfaceParamList, LongListsShortAndLongTextsAndRelease)
{
  // Thousands of parameters over many pages: each reads back; texts longer
  // than what a parameter keeps inside itself too, copied and grown.
  Handle(Interface_ParamList) aList = new Interface_ParamList();
  const Standard_Integer      aNb   = 5000;
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    const std::string aText = (i % 7 == 0) ? std::string(static_cast<std::size_t>(i % 97) + 30, 'a' + i % 26)
                                           : std::to_string(i) + ".25";
    EXPECT_EQ(aList->Append(aText.c_str(), static_cast<Standard_Integer>(aText.size()), Interface_ParamReal, i), i);
  }
  ASSERT_EQ(aList->Length(), aNb);
  for (const Standard_Integer i : {1, 7, 255, 256, 257, 4998, 4999, 5000})
  {
    const std::string anExp = (i % 7 == 0) ? std::string(static_cast<std::size_t>(i % 97) + 30, 'a' + i % 26)
                                           : std::to_string(i) + ".25";
    EXPECT_EQ(aList->Value(i).CValue(), anExp) << i;
    EXPECT_EQ(aList->Value(i).Length(), static_cast<Standard_Integer>(anExp.size()));
    EXPECT_EQ(aList->Value(i).EntityNumber(), i);
  }

  // Growing a text a little at a time, from inline to a block of its own.
  Interface_FileParameter aParam;
  aParam.Init("12H", 3, Interface_ParamText);
  std::string anExp = "12H";
  for (int k = 0; k < 40; ++k)
  {
    aParam.Append("abcdefghij", 10);
    anExp += "abcdefghij";
  }
  EXPECT_EQ(aParam.CValue(), anExp);
  Interface_FileParameter aCopy = aParam;
  aParam.Init(aParam.CValue() + 3, 5, Interface_ParamMisc); // from its own text
  EXPECT_STREQ(aParam.CValue(), "abcde");
  EXPECT_EQ(aCopy.CValue(), anExp);
  const Interface_FileParameter& aSame = aCopy;
  aCopy                                = aSame;
  EXPECT_EQ(aCopy.CValue(), anExp);

  // Released parameters are gone; the others stay.
  aList->ReleaseTo(600);
  EXPECT_THROW(aList->Value(1), Standard_OutOfRange);
  EXPECT_THROW(aList->Value(512), Standard_OutOfRange);
  EXPECT_EQ(aList->Value(513).EntityNumber(), 513); // shares its page with unreleased ones
  EXPECT_EQ(aList->Value(aNb).EntityNumber(), aNb);
  aList->ReleaseTo(100); // never takes back
  EXPECT_EQ(aList->Value(600).EntityNumber(), 600);
}

// Appends the same parameters, grown the same way, to a plain list and to a
// packed one: short, long (a length of 4 bytes) and block-sized texts,
// record numbers, a text grown in place, one grown past the 255 characters
// of a short length and one grown a little at a time far beyond a block.
namespace
{
void fillPlainAndPacked(const Handle(Interface_ParamList)& thePlain, const Handle(Interface_ParamList)& thePacked)
{
  const auto append = [&](const std::string& theText, const Interface_ParamType theType, const Standard_Integer theNum) {
    const Standard_Integer aLength = static_cast<Standard_Integer>(theText.size());
    EXPECT_EQ(thePacked->Append(theText.c_str(), aLength, theType, theNum), thePlain->Append(theText.c_str(), aLength, theType, theNum));
  };
  const auto grow = [&](const std::string& theText) {
    thePlain->AppendToLast(theText.c_str(), static_cast<Standard_Integer>(theText.size()));
    thePacked->AppendToLast(theText.c_str(), static_cast<Standard_Integer>(theText.size()));
  };
  for (Standard_Integer i = 1; i <= 3000; ++i)
  {
    switch (i % 11)
    {
      case 0: append(std::string(static_cast<std::size_t>(254 + i % 3), 'a' + i % 26), Interface_ParamText, 0); break;
      case 1: append("", Interface_ParamVoid, 0); break;
      case 2: append(std::to_string(2 * i + 1), Interface_ParamInteger, i + 1); break;
      case 3:
        append("3HAB", Interface_ParamText, 0);
        grow("C");
        break;
      case 4:
        append(std::string(250, 'h'), Interface_ParamText, -i);
        grow(std::string(10, 'k'));
        break;
      default: append(std::to_string(i) + ".5E-3", Interface_ParamReal, 0); break;
    }
    if (i == 1500)
    {
      append(std::string(70000, 'x'), Interface_ParamMisc, 7); // longer than a block
      append("1000H", Interface_ParamText, 0);
      for (int k = 0; k < 2000; ++k)
        grow("0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz");
    }
  }
}
} // namespace

TEST(InterfaceParamList, PackedListReadsAsAPlainOne)
{
  Handle(Interface_ParamList) aPlain  = new Interface_ParamList();
  Handle(Interface_ParamList) aPacked = new Interface_ParamList();
  aPacked->SetPacked();
  ASSERT_TRUE(aPacked->IsPacked());
  EXPECT_FALSE(aPlain->IsPacked());
  fillPlainAndPacked(aPlain, aPacked);
  const auto append = [&](const std::string& theText, const Interface_ParamType theType, const Standard_Integer theNum) {
    const Standard_Integer aLength = static_cast<Standard_Integer>(theText.size());
    EXPECT_EQ(aPacked->Append(theText.c_str(), aLength, theType, theNum), aPlain->Append(theText.c_str(), aLength, theType, theNum));
  };
  const auto grow = [&](const std::string& theText) {
    aPlain->AppendToLast(theText.c_str(), static_cast<Standard_Integer>(theText.size()));
    aPacked->AppendToLast(theText.c_str(), static_cast<Standard_Integer>(theText.size()));
  };
  ASSERT_EQ(aPacked->Length(), aPlain->Length());
  const auto same = [&](const Standard_Integer theFrom) {
    for (Standard_Integer i = theFrom; i <= aPlain->Length(); ++i)
    {
      const Interface_FileParameter& anExp = aPlain->Value(i);
      const Interface_FileParameter& aGot  = aPacked->Value(i);
      ASSERT_EQ(aGot.Length(), anExp.Length()) << i;
      ASSERT_STREQ(aGot.CValue(), anExp.CValue()) << i;
      ASSERT_EQ(aGot.ParamType(), anExp.ParamType()) << i;
      ASSERT_EQ(aGot.EntityNumber(), anExp.EntityNumber()) << i;
    }
  };
  // The last page read before more parameters come: it takes them too.
  EXPECT_EQ(aPacked->Value(aPacked->Length()).Length(), aPlain->Value(aPlain->Length()).Length());
  append("9HLAST", Interface_ParamText, 0);
  grow("TEXTS");
  same(1);
  EXPECT_EQ(aPacked->Value(1502).Length(), 5 + 2000 * 72);

  // Changes stay; released parameters are gone and the others read on.
  aPacked->ChangeValue(2000).Init("changed", Interface_ParamMisc);
  aPlain->ChangeValue(2000).Init("changed", Interface_ParamMisc);
  aPacked->ReleaseTo(1800);
  aPlain->ReleaseTo(1800);
  EXPECT_THROW(aPacked->Value(1500), Standard_OutOfRange);
  EXPECT_THROW(aPacked->Value(aPacked->Length() + 1), Standard_OutOfRange);
  same(1793); // the first parameter of the page that 1800 lies in
  aPacked->SetValue(aPacked->Length() + 2, aPlain->Value(2000));
  aPlain->SetValue(aPlain->Length() + 2, aPlain->Value(2000));
  same(1793);
  aPacked->Clear();
  EXPECT_EQ(aPacked->Length(), 0);
  EXPECT_EQ(aPacked->Append("1", 1, Interface_ParamInteger, 0), 1);
  EXPECT_STREQ(aPacked->Value(1).CValue(), "1");
}

TEST(InterfaceParamList, ViewsInPlaceReadAsTheValues)
{
  // Views of a packed list read in place, in any order (forward, again,
  // backward, from a mark, across blocks and pages), give what the values
  // of a plain list give; a page made by a change is read from its objects.
  Handle(Interface_ParamList) aPlain  = new Interface_ParamList();
  Handle(Interface_ParamList) aPacked = new Interface_ParamList();
  aPacked->SetPacked();
  fillPlainAndPacked(aPlain, aPacked);
  const auto same = [&](const Standard_Integer theIndex) {
    const Interface_FileParameter&       anExp = aPlain->Value(theIndex);
    const Interface_ParamList::ParamView aGot  = aPacked->View(theIndex);
    ASSERT_EQ(aGot.Length(), anExp.Length()) << theIndex;
    ASSERT_STREQ(aGot.CValue(), anExp.CValue()) << theIndex;
    ASSERT_EQ(aGot.ParamType(), anExp.ParamType()) << theIndex;
    ASSERT_EQ(aGot.EntityNumber(), anExp.EntityNumber()) << theIndex;
  };
  const Standard_Integer aNb = aPlain->Length();
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    same(i);
    same(i);
  }
  for (Standard_Integer i = aNb; i >= 1; i -= 7)
    same(i);
  aPacked->SetMark(1490);
  for (Standard_Integer aPass = 0; aPass < 2; ++aPass)
    for (Standard_Integer i = 1490; i <= 1520; ++i)
      same(i);
  for (Standard_Integer i = 1; i <= aNb; i += 97)
  {
    same(i + 300 <= aNb ? i + 300 : aNb);
    same(i);
  }

  // The last parameter grows after it was viewed; a change makes its page.
  same(aNb);
  aPlain->AppendToLast("MORE", 4);
  aPacked->AppendToLast("MORE", 4);
  same(aNb);
  same(aNb - 1);
  aPlain->ChangeValue(1000).Init("changed", Interface_ParamMisc);
  aPacked->ChangeValue(1000).Init("changed", Interface_ParamMisc);
  for (Standard_Integer i = 990; i <= 1010; ++i)
    same(i);

  // Released parameters cannot be viewed, the others read on.
  aPacked->SetMark(1700);
  aPacked->ReleaseTo(1800);
  aPlain->ReleaseTo(1800);
  EXPECT_THROW(aPacked->View(1700), Standard_OutOfRange);
  EXPECT_THROW(aPacked->View(aNb + 1), Standard_OutOfRange);
  for (Standard_Integer i = 1793; i <= aNb; i += 3)
    same(i);
}

TEST(InterfaceParamList, RangesOfViewsReadAsTheValues)
{
  // Ranges read at once, of every length and from every start (across
  // blocks, the block of a long text, pages made by a change and pages not
  // made), give what the values of a plain list give; the last parameter of
  // a range is where single views step from.  A range outside the list
  // raises and reads nothing.
  Handle(Interface_ParamList) aPlain  = new Interface_ParamList();
  Handle(Interface_ParamList) aPacked = new Interface_ParamList();
  aPacked->SetPacked();
  fillPlainAndPacked(aPlain, aPacked);
  aPlain->ChangeValue(1000).Init("changed", Interface_ParamMisc);
  aPacked->ChangeValue(1000).Init("changed", Interface_ParamMisc);
  const Standard_Integer aNb = aPlain->Length();
  const auto same = [&](const Interface_ParamList::ParamView& theGot, const Standard_Integer theIndex) {
    const Interface_FileParameter& anExp = aPlain->Value(theIndex);
    ASSERT_EQ(theGot.Length(), anExp.Length()) << theIndex;
    ASSERT_STREQ(theGot.CValue(), anExp.CValue()) << theIndex;
    ASSERT_EQ(theGot.ParamType(), anExp.ParamType()) << theIndex;
    ASSERT_EQ(theGot.EntityNumber(), anExp.EntityNumber()) << theIndex;
  };
  std::vector<Interface_ParamList::ParamView> aViews(static_cast<std::size_t>(aNb));
  for (const Standard_Integer aCount : {1, 2, 7, 255, 256, 257, 600, aNb})
    for (Standard_Integer aFirst = 1; aFirst + aCount - 1 <= aNb; aFirst += aCount < 100 ? 89 : 211)
    {
      aPacked->Views(aFirst, aCount, aViews.data());
      for (Standard_Integer i = 0; i < aCount; ++i)
        same(aViews[static_cast<std::size_t>(i)], aFirst + i);
      if (aFirst + aCount <= aNb)
        same(aPacked->View(aFirst + aCount), aFirst + aCount);
      same(aPacked->View(aFirst + aCount - 1), aFirst + aCount - 1);
    }
  aViews[0] = Interface_ParamList::ParamView{"kept", 4, Interface_ParamMisc, 0};
  EXPECT_THROW(aPacked->Views(aNb - 2, 4, aViews.data()), Standard_OutOfRange);
  EXPECT_THROW(aPacked->Views(0, 2, aViews.data()), Standard_OutOfRange);
  EXPECT_STREQ(aViews[0].CValue(), "kept");
  aPacked->ReleaseTo(1800);
  EXPECT_THROW(aPacked->Views(1790, 20, aViews.data()), Standard_OutOfRange);
  aPacked->Views(1801, aNb - 1800, aViews.data());
  for (Standard_Integer i = 1801; i <= aNb; ++i)
    same(aViews[static_cast<std::size_t>(i - 1801)], i);
}
