// Checks collecting keyed and literal messages, and lists of checks.
#include "InterfaceTestKit.hxx"

#include <Interface_Check.hxx>
#include <Interface_CheckIterator.hxx>
#include <Message_MsgFile.hxx>
#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

#include <sstream>

// Builds checks in memory, reads them back and compares counts, texts and printed output with
// literal values. A message has two forms, a final text and an original, and the flag given to
// CFail, CWarning or CInfoMsg picks one of them. The last test puts checks in an
// Interface_CheckIterator, which files them under the entity numbers of a model. Assertions rest
// on the state left by earlier calls of the same test, so statements can't be reordered freely.
TEST(InterfaceCheck, LiteralAndKeyedMessagesKeepFinalTextAndOriginal)
{
  // The text must be registered before a Message_Msg is built from the key, as the message looks
  // it up on construction.
  Message_MsgFile::AddMsg("KIT_CHECK_1", "Entity %d has a bad radius %s");
  Handle(Interface_Check) aCheck = new Interface_Check();
  aCheck->AddFail("Radius : 0.5 too small", "Radius : %f too small");
  aCheck->AddFail("plain fail"); // no original: the text itself
  Message_Msg aKnown("KIT_CHECK_1");
  aKnown.Arg(12).Arg("-1");
  aCheck->SendFail(aKnown);
  // A key without text: the key itself is the text, arguments ignored.
  Message_Msg anUnknown("KIT_NO_TEXT");
  anUnknown.Arg(3);
  aCheck->SendWarning(anUnknown);
  aCheck->AddWarning(Handle(TCollection_HAsciiString)(new TCollection_HAsciiString("literal warning")));
  aCheck->SendMsg(Message_Msg("KIT_CHECK_1"));

  ASSERT_EQ(aCheck->NbFails(), 3);
  ASSERT_EQ(aCheck->NbWarnings(), 2);
  ASSERT_EQ(aCheck->NbInfoMsgs(), 1);
  EXPECT_TRUE(aCheck->HasFailed());
  EXPECT_EQ(aCheck->Status(), Interface_CheckFail);

  struct Expected
  {
    Standard_CString myFinal, myOriginal;
  };
  const Expected aFails[] = {{"Radius : 0.5 too small", "Radius : %f too small"},
                             {"plain fail", "plain fail"},
                             {"Entity 12 has a bad radius -1", "KIT_CHECK_1"}};
  for (Standard_Integer i = 1; i <= 3; ++i)
  {
    EXPECT_STREQ(aCheck->CFail(i, Standard_True), aFails[i - 1].myFinal) << i;
    EXPECT_STREQ(aCheck->CFail(i, Standard_False), aFails[i - 1].myOriginal) << i;
  }
  EXPECT_STREQ(aCheck->CWarning(1), "KIT_NO_TEXT");
  EXPECT_STREQ(aCheck->CWarning(1, Standard_False), "KIT_NO_TEXT");
  EXPECT_STREQ(aCheck->CWarning(2), "literal warning");
  EXPECT_STREQ(aCheck->CInfoMsg(1, Standard_False), "KIT_CHECK_1");
  // Matches the original: the final text of that fail, "Entity 12 has a bad radius -1", doesn't
  // hold the key.
  EXPECT_TRUE(aCheck->HasFail("KIT_CHECK_1"));
  EXPECT_FALSE(aCheck->HasWarning("plain fail"));
  EXPECT_THROW(aCheck->CFail(4), Standard_OutOfRange);
  EXPECT_THROW(aCheck->CWarning(0), Standard_OutOfRange);

  // GetMessages copies everything in order; a check given itself doubles.
  Handle(Interface_Check) aCopy = new Interface_Check();
  aCopy->AddWarning("first", "");
  aCopy->GetMessages(aCheck);
  EXPECT_EQ(aCopy->NbFails(), 3);
  EXPECT_EQ(aCopy->NbWarnings(), 3);
  EXPECT_STREQ(aCopy->CWarning(1), "first");
  EXPECT_STREQ(aCopy->CFail(3, Standard_False), "KIT_CHECK_1");
  // Source and target are the same lists here, so the copying must stop at the 3 fails present at
  // the start: 3 + 3 = 6.
  aCopy->GetMessages(aCopy);
  EXPECT_EQ(aCopy->NbFails(), 6);
}

TEST(InterfaceCheck, MendTurnsFailsIntoPrefixedWarnings)
{
  Handle(Interface_Check) aCheck = new Interface_Check();
  aCheck->AddFail("one", "");
  aCheck->AddFail("two", "two %d");
  aCheck->AddWarning("older", "");

  EXPECT_FALSE(aCheck->Mend("x", 3)); // no fail 3
  EXPECT_TRUE(aCheck->Mend("fixed", 2));
  ASSERT_EQ(aCheck->NbFails(), 1);
  ASSERT_EQ(aCheck->NbWarnings(), 2);
  // The mended fail goes behind "older" as warning 2. Only the final text takes the prefix; the
  // original stays "two %d".
  EXPECT_STREQ(aCheck->CWarning(2), "fixed: two");
  EXPECT_STREQ(aCheck->CWarning(2, Standard_False), "two %d");

  // Number 0 names no single fail: the remaining one becomes warning 3, and without fails the
  // status drops to warning.
  EXPECT_TRUE(aCheck->Mend("", 0));
  EXPECT_FALSE(aCheck->HasFailed());
  EXPECT_STREQ(aCheck->CWarning(3), "one");
  EXPECT_EQ(aCheck->Status(), Interface_CheckWarning);
}

TEST(InterfaceCheck, PrintShowsTheLevelsAskedFor)
{
  Handle(Interface_Check) aCheck = new Interface_Check();
  aCheck->AddFail("bad", "bad %d");
  aCheck->AddWarning("odd", "");
  aCheck->AddInfo("note", "");
  // Indexed by level, and not in order of detail: level 1 shows less than level 0, and infos
  // appear only at level 2.
  const char* const anExpected[] = {
    "  Fail    : bad\n  Warning : odd\n",                   // level 0
    "  Fail    : bad\n",                                    // level 1
    "  Fail    : bad\n  Warning : odd\n  Info    : note\n", // level 2
  };
  for (Standard_Integer aLevel = 0; aLevel <= 2; ++aLevel)
  {
    std::ostringstream        aStream;
    Handle(Message_Messenger) aMessenger = new Message_Messenger(aStream);
    aCheck->Print(aMessenger, aLevel, 0);
    EXPECT_EQ(aStream.str(), anExpected[aLevel]) << aLevel;
  }
  std::ostringstream        aStream;
  Handle(Message_Messenger) aMessenger = new Message_Messenger(aStream);
  // Both calls write to one stream. The -1 as last argument asks for originals, hence "bad %d";
  // level -1 prints nothing, otherwise a second line would follow.
  aCheck->Print(aMessenger, 1, -1);
  aCheck->Print(aMessenger, -1, 1);
  EXPECT_EQ(aStream.str(), "  Fail    : bad %d\n");
}

TEST(InterfaceCheckIterator, ChecksAreListedByNumberAndMerged)
{
  const Handle(KitModel)           aModel = InterfaceTestKit::NewModel();
  const Handle(Standard_Transient) anEnt  = new KitLeaf(1);
  aModel->AddEntity(new KitLeaf(0));
  aModel->AddEntity(anEnt);

  Interface_CheckIterator aList;
  aList.SetModel(aModel);
  aList.Add(new Interface_Check(), 1); // empty: not listed
  EXPECT_EQ(aList.NbChecks(), 0);

  Handle(Interface_Check) anEntCheck = new Interface_Check(anEnt);
  anEntCheck->AddWarning("w", "");
  aList.Add(anEntCheck); // number taken from the entity
  Handle(Interface_Check) aMore = new Interface_Check();
  aMore->AddFail("f", "");
  aList.Add(aMore, 2); // merged into the check of entity 2
  // Number 0 is the global check, tied to no entity. CCheck hands out the check held in the list,
  // so the fail added to it counts below.
  aList.CCheck(0)->AddFail("global", "");

  ASSERT_EQ(aList.NbChecks(), 2);
  EXPECT_EQ(aList.Check(2)->NbWarnings(), 1);
  EXPECT_EQ(aList.Check(2)->NbFails(), 1);
  EXPECT_EQ(aList.Check(anEnt), aList.Check(2));
  // A number with no check of its own yields an empty check, not a null handle, so the call
  // through it is valid.
  EXPECT_TRUE(aList.Check(1)->IsEmpty());
  EXPECT_EQ(aList.Status(), Interface_CheckFail);
  EXPECT_EQ(aList.Extract(Interface_CheckFail).NbChecks(), 2);
  EXPECT_EQ(aList.Checkeds(Standard_True, Standard_False).NbEntities(), 1);

  std::vector<Standard_Integer> aNumbers;
  for (aList.Start(); aList.More(); aList.Next())
    aNumbers.push_back(aList.Number());
  EXPECT_EQ(aNumbers, (std::vector<Standard_Integer>{2, 0}));

  std::ostringstream        aStream;
  Handle(Message_Messenger) aMessenger = new Message_Messenger(aStream);
  // The last argument keeps to fails, so warning "w" of entity 2 is left out.
  aList.Print(aMessenger, aModel, Standard_True);
  EXPECT_EQ(aStream.str(), " --  Entity 2 : #2  --\n  Fail    : f\n --  Global Check  --\n  Fail    : global\n");
}
