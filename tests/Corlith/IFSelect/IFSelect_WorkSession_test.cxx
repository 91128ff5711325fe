// The work session: items and their names, reports in the order of
// insertion, selections through the session, and modifiers applied to a
// copy of the model when it is sent.
#include "IFSelectTestKit.hxx"

#include <IFSelect_Modifier.hxx>
#include <IFSelect_SelectModelEntities.hxx>
#include <IFSelect_SelectModelRoots.hxx>
#include <IFSelect_SelectSignature.hxx>
#include <IFSelect_SelectType.hxx>
#include <IFSelect_Transformer.hxx>
#include <IFSelect_WorkSession.hxx>
#include <Standard_DomainError.hxx>

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace
{
using Items = std::vector<Handle(Standard_Transient)>;

// Adds theAdd to the value of each applicable node, then multiplies it by
// theFactor; a negative theAdd makes it fail without changing anything.
class ChangeValues : public IFSelect_Modifier
{
public:
  ChangeValues(const Standard_Integer theAdd, const Standard_Integer theFactor)
      : IFSelect_Modifier(Standard_False), myAdd(theAdd), myFactor(theFactor)
  {
  }
  // Works on the entities of the copy that the context pairs with the selected originals. It
  // reports through the context's checks and does not throw, so a failure here leaves the sending
  // to go on.
  void Perform(IFSelect_ContextModif& theCtx, const Handle(Interface_InterfaceModel)& theTarget,
               const Handle(Interface_Protocol)&, Interface_CopyTool&) const override
  {
    // Noted before the failure test, so a modifier that fails is still traced as having run.
    theCtx.TraceModifier(this);
    if (myAdd < 0)
    {
      // Check 0 is the one for the model as a whole, not for one entity; the test finds the fail
      // again in LastSendChecks().Check(0).
      theCtx.CCheck(0)->AddFail("cannot change values", "");
      return;
    }
    for (theCtx.Start(); theCtx.More(); theCtx.Next())
    {
      const Handle(KitNode) aNode = Handle(KitNode)::DownCast(theCtx.ValueResult());
      // Three kinds are passed over: leaves, which have no value; entities that are not in the
      // target model; and a result that is its own original, as changing that one would change the
      // source.
      if (aNode.IsNull() || theTarget->Number(aNode) == 0 || aNode.get() == theCtx.ValueOriginal().get())
        continue;
      // The addition comes first: with 100 and 2, a value of 10 becomes (10 + 100) * 2 = 220, not
      // 120.
      aNode->myValue = (aNode->myValue + myAdd) * myFactor;
      // Marks the entity as changed. It is called after the tests above, so the ones passed over
      // are not traced.
      theCtx.Trace();
    }
  }
  TCollection_AsciiString Label() const override { return "Change values"; }
  Standard_Integer        myAdd, myFactor;
};

// Changes no entity, having no Perform; it is a modifier for the file, which the library finds
// through the write context and knows by its label.
class FileNote : public IFSelect_GeneralModifier
{
public:
  explicit FileNote(const char* theText) : IFSelect_GeneralModifier(Standard_False), myText(theText) {}
  TCollection_AsciiString Label() const override { return myText; }
  TCollection_AsciiString myText;
};

// Keeps what it is given to write: the model, and per file modifier its
// label with the number of entities it applies to.
class KitLibrary : public IFSelect_WorkLibrary
{
public:
  Standard_Integer ReadFile(const Standard_CString, Handle(Interface_InterfaceModel)&,
                            const Handle(Interface_Protocol)&) const override
  {
    // A negative result stands for a failed reading; the session turns it into IFSelect_RetVoid
    // and keeps the model it had.
    return -1;
  }
  Standard_Boolean WriteFile(IFSelect_ContextWrite& theCtx) const override
  {
    // Holding the handle keeps the sent copy alive after the call, so the tests can look into it.
    myWritten = theCtx.Model();
    myFile    = theCtx.FileName();
    // One entry per file, in the order written, while the other members keep just the last file.
    // The split test needs the whole list.
    myFiles.emplace_back(myFile, myWritten);
    // Emptied for each file, so the notes never mix the modifiers of two packets.
    myNotes.clear();
    for (Standard_Integer i = 1; i <= theCtx.NbModifiers(); ++i)
    {
      // Has to come before the three questions below: they answer for the modifier set last.
      theCtx.SetModifier(i);
      // Gives "label:count;" with " all" after the count when no selection restricts the modifier,
      // as in "first:7 all;leaves:2;".
      myNotes += std::string(theCtx.FileModifier()->Label().ToCString()) + ":"
               + std::to_string(theCtx.NbEntities()) + (theCtx.IsForAll() ? " all;" : ";");
    }
    return Standard_True;
  }
  void DumpEntity(const Handle(Interface_InterfaceModel)&, const Handle(Interface_Protocol)&,
                  const Handle(Standard_Transient)&, const Handle(Message_Messenger)&,
                  const Standard_Integer) const override
  {
  }
  // Mutable because WriteFile is const in the interface, yet has to leave behind what it was
  // given.
  mutable Handle(Interface_InterfaceModel) myWritten;
  mutable std::string                      myFile;
  mutable std::string                      myNotes;
  mutable std::vector<std::pair<std::string, Handle(Interface_InterfaceModel)>> myFiles;
};

struct Session
{
  GroupModel                   myM;
  // Comes before the session, so it is destroyed after myWS has let go of the session writing to
  // it.
  std::ostringstream           myOut;
  Standard_Handle<KitLibrary>           myLib = new KitLibrary();
  Handle(IFSelect_WorkSession) myWS  = new IFSelect_WorkSession();
  Session()
  {
    myWS->SetMessenger(new Message_Messenger(myOut));
    myWS->SetLibrary(myLib);
    myWS->SetModel(myM.myModel);
  }
  // Reads the node values in model order and skips the leaves, so the seven entities of the source
  // give five numbers. The position in the result is therefore not the entity's number.
  std::vector<Standard_Integer> values(const Handle(Interface_InterfaceModel)& theModel) const
  {
    std::vector<Standard_Integer> aValues;
    for (Standard_Integer i = 1; i <= theModel->NbEntities(); ++i)
      if (const Handle(KitNode) aNode = Handle(KitNode)::DownCast(theModel->Value(i)))
        aValues.push_back(aNode->myValue);
    return aValues;
  }
};

std::vector<std::string> namesOf(const Handle(TColStd_HSequenceOfHAsciiString)& theList)
{
  std::vector<std::string> aNames;
  for (Standard_Integer i = 1; i <= theList->Length(); ++i)
    aNames.emplace_back(theList->Value(i)->ToCString());
  return aNames;
}
} // namespace

// Follows names and identifiers through adding, refusing and removing. A refused addition returns
// 0, which is never an item's identifier here, and leaves the session as it was.
TEST(IFSelect_WorkSession, NameAlreadyUsedIsRefusedWithAMessage)
{
  Session                          aS;
  const Handle(IFSelect_Selection) anAll   = new IFSelect_SelectModelEntities();
  const Handle(IFSelect_Selection) aRoots  = new IFSelect_SelectModelRoots();
  const Handle(IFSelect_Selection) aLeaves = new IFSelect_SelectType(STANDARD_TYPE(KitLeaf));

  EXPECT_EQ(aS.myWS->AddNamedItem("xst-model-all", anAll), 1);
  EXPECT_EQ(aS.myWS->AddNamedItem("xst-model-all", anAll), 1); // its own name again
  EXPECT_TRUE(aS.myOut.str().empty());

  // The name belongs to another item, so aRoots is refused altogether: it is not taken in without
  // the name, as its identifier of 0 shows.
  EXPECT_EQ(aS.myWS->AddNamedItem("xst-model-all", aRoots), 0);
  EXPECT_EQ(aS.myOut.str(), "Name already used : xst-model-all\n");
  EXPECT_EQ(aS.myWS->NamedItem("xst-model-all"), Handle(Standard_Transient)(anAll));
  EXPECT_EQ(aS.myWS->ItemIdent(aRoots), 0);

  // An item without name takes one; an item with a name keeps it.
  EXPECT_EQ(aS.myWS->AddItem(aRoots), 2);
  EXPECT_FALSE(aS.myWS->HasName(aRoots));
  // The item is known already, so it gets the name and keeps identifier 2; no second entry is
  // made.
  EXPECT_EQ(aS.myWS->AddNamedItem("xst-model-roots", aRoots), 2);
  EXPECT_STREQ(aS.myWS->Name(aRoots)->ToCString(), "xst-model-roots");
  aS.myOut.str("");
  EXPECT_EQ(aS.myWS->AddNamedItem("roots-again", aRoots), 0);
  EXPECT_EQ(aS.myOut.str(), "Item already named xst-model-roots : roots-again\n");

  // A removed name can be given again; identifiers are never reused.
  EXPECT_TRUE(aS.myWS->RemoveNamedItem("xst-model-all"));
  EXPECT_TRUE(aS.myWS->NamedItem("xst-model-all").IsNull());
  // The removal freed identifier 1, but the new item gets 3. An identifier noted earlier can thus
  // not come to mean another item.
  EXPECT_EQ(aS.myWS->AddNamedItem("xst-model-all", aLeaves), 3);
  EXPECT_EQ(aS.myWS->NbItems(), 2);
  EXPECT_EQ(aS.myWS->AddNamedItem("nothing", nullptr), 0);
}

TEST(IFSelect_WorkSession, ReplaceNamedItemTakesTheNameAndThePlace)
{
  Session                          aS;
  const Handle(IFSelect_Selection) anAll   = new IFSelect_SelectModelEntities();
  const Handle(IFSelect_Selection) aRoots  = new IFSelect_SelectModelRoots();
  const Handle(IFSelect_Selection) aLeaves = new IFSelect_SelectType(STANDARD_TYPE(KitLeaf));
  EXPECT_EQ(aS.myWS->ReplaceNamedItem("first", anAll), 1); // a new name: added
  EXPECT_EQ(aS.myWS->AddNamedItem("second", aRoots), 2);

  // The new item takes the name and the identifier; the former one leaves.
  EXPECT_EQ(aS.myWS->ReplaceNamedItem("first", aLeaves, Standard_False), 1);
  EXPECT_EQ(aS.myWS->NamedItem("first"), Handle(Standard_Transient)(aLeaves));
  EXPECT_EQ(aS.myWS->ItemIdent(anAll), 0);
  EXPECT_FALSE(aS.myWS->IsActive(aLeaves));
  EXPECT_EQ(aS.myWS->NbItems(), 2);
  // A null type stands for no filter. "first" still comes before "second", because the new item
  // took over the place and was not put at the end.
  EXPECT_EQ(namesOf(aS.myWS->ItemNames(Handle(Standard_Type)())), (std::vector<std::string>{"first", "second"}));
  EXPECT_TRUE(aS.myOut.str().empty());

  // An item the session holds under another name is refused as by AddNamedItem.
  EXPECT_EQ(aS.myWS->ReplaceNamedItem("first", aRoots), 0);
  EXPECT_EQ(aS.myOut.str(), "Name already used : first\n");
  EXPECT_EQ(aS.myWS->NamedItem("first"), Handle(Standard_Transient)(aLeaves));
}

TEST(IFSelect_WorkSession, ReportsListItemsInTheOrderOfInsertion)
{
  Session aS;
  // The names are chosen so that alphabetical order differs from the order of adding; a sorted
  // report would put "aa-text" first.
  aS.myWS->AddNamedItem("zz-roots", new IFSelect_SelectModelRoots());
  aS.myWS->AddNamedItem("aa-text", new TCollection_HAsciiString("hello"));
  // Has no name, so it is missing from ItemNames but present in ItemIdents and in the listing,
  // where its name column stays empty.
  aS.myWS->AddItem(new IFSelect_SelectModelEntities());
  aS.myWS->AddNamedItem("mm-all", new IFSelect_SelectModelEntities());

  EXPECT_EQ(namesOf(aS.myWS->ItemNames(nullptr)), (std::vector<std::string>{"zz-roots", "aa-text", "mm-all"}));
  // The type filter takes derived classes too: both names belong to subclasses of
  // IFSelect_Selection, and the text is left out.
  EXPECT_EQ(namesOf(aS.myWS->ItemNames(STANDARD_TYPE(IFSelect_Selection))),
            (std::vector<std::string>{"zz-roots", "mm-all"}));
  const Handle(TColStd_HSequenceOfInteger) anIdents = aS.myWS->ItemIdents(STANDARD_TYPE(IFSelect_Selection));
  ASSERT_EQ(anIdents->Length(), 3);
  // The identifiers are 1, 3 and 4: the text holds 2, and the unnamed selection counts here.
  EXPECT_EQ(anIdents->Value(3), 4);

  aS.myWS->ListItems();
  EXPECT_EQ(aS.myOut.str(), "#1  zz-roots  : IFSelect_SelectModelRoots  Root (not shared) Entities from Model\n"
                            "#2  aa-text  : TCollection_HAsciiString  hello\n"
                            "#3    : IFSelect_SelectModelEntities  All Entities from Model\n"
                            "#4  mm-all  : IFSelect_SelectModelEntities  All Entities from Model\n");
}

TEST(IFSelect_WorkSession, SelectionsAndListsThroughTheSession)
{
  Session aS;
  const Standard_Handle<BypassGroups> aBypass = new BypassGroups();
  aBypass->SetInput(new IFSelect_SelectModelRoots());
  aS.myWS->AddNamedItem("bypass", aBypass);

  const Handle(TColStd_HSequenceOfTransient) aResult = aS.myWS->SelectionResult(aBypass);
  ASSERT_EQ(aResult->Length(), 4);
  // The bypassed roots give S, L1, A and L2 in the order they are reached, which is not the order
  // of the model.
  EXPECT_EQ(aResult->Value(1), Handle(Standard_Transient)(aS.myM.myS));
  EXPECT_EQ(aS.myWS->GiveList("bypass")->Length(), 4);
  // Numbers are those of the entities in the model: 1 is L1 and 3 is A.
  const Handle(TColStd_HSequenceOfTransient) aNumbers = aS.myWS->GiveList("1,3");
  ASSERT_EQ(aNumbers->Length(), 2);
  EXPECT_EQ(aNumbers->Value(2), Handle(Standard_Transient)(aS.myM.myA));
  // What entity 4 (G) shares: A and L2.
  EXPECT_EQ(aS.myWS->GiveList("4", "shared")->Length(), 2);
  EXPECT_EQ(aS.myWS->GiveList("#5")->Length(), 1); // by label
  EXPECT_EQ(aS.myWS->NbStartingEntities(), 7);
  // One past the last of the seven entities gives null instead of an exception.
  EXPECT_TRUE(aS.myWS->StartingEntity(8).IsNull());

  EXPECT_EQ(aS.myWS->ReadFile("missing.kit"), IFSelect_RetVoid);
  // The failed reading must not drop the model that was loaded before.
  EXPECT_EQ(aS.myWS->Model(), Handle(Interface_InterfaceModel)(aS.myM.myModel));
  const Handle(IFSelect_WorkSession) anEmpty = new IFSelect_WorkSession();
  // Without a model the graph cannot be built and asking for it throws, whereas a selection result
  // is just an empty list.
  EXPECT_THROW(anEmpty->Graph(), Standard_DomainError);
  EXPECT_EQ(anEmpty->SelectionResult(aBypass)->Length(), 0);
}

// Sends the model twice with different active modifiers and compares copy and source. The second
// sending would start from changed values if the first had touched the source.
TEST(IFSelect_WorkSession, ModifiersChangeACopyNeverTheSource)
{
  Session aS;
  // Node values in model order: A 10, G -1, H -2, S 20, E -3.
  const std::vector<Standard_Integer> anOriginal{10, -1, -2, 20, -3};

  // Two active modifiers whose order shows in the result: 10 gives (10 + 100) * 2 = 220 in the
  // order added, and 10 * 2 + 100 = 120 the other way round.
  const Standard_Handle<ChangeValues> aPlus  = new ChangeValues(100, 1);
  const Standard_Handle<ChangeValues> aTwice = new ChangeValues(0, 2);
  const Standard_Handle<ChangeValues> anIdle = new ChangeValues(1000, 1);
  aS.myWS->AddNamedItem("plus-100", aPlus);
  aS.myWS->AddNamedItem("twice", aTwice);
  aS.myWS->AddNamedItem("idle", anIdle, Standard_False); // offered, not sent
  aS.myWS->AddNamedItem("note-1", new FileNote("first"));
  aS.myWS->AddNamedItem("note-2", new FileNote("second"), Standard_False);
  const Standard_Handle<FileNote> aLeafNote = new FileNote("leaves");
  aLeafNote->SetSelection(new IFSelect_SelectType(STANDARD_TYPE(KitLeaf)));
  // The modifier hands its selection back under the base type, which has no SetInput, hence the
  // cast to the class that has one. Without an input the type filter would have nothing to choose
  // from.
  Handle(IFSelect_SelectDeduct)::DownCast(aLeafNote->Selection())->SetInput(new IFSelect_SelectModelEntities());
  aS.myWS->AddNamedItem("note-3", aLeafNote);

  ASSERT_EQ(aS.myWS->SendAll("out.kit"), IFSelect_RetDone);
  const Handle(Interface_InterfaceModel) aWritten = aS.myLib->myWritten;
  ASSERT_FALSE(aWritten.IsNull());
  EXPECT_NE(aWritten, Handle(Interface_InterfaceModel)(aS.myM.myModel));
  EXPECT_EQ(aWritten->NbEntities(), 7);
  // (v + 100) * 2, in the order of addition; "idle" is not applied.
  EXPECT_EQ(aS.values(aWritten), (std::vector<Standard_Integer>{220, 198, 196, 240, 194}));
  EXPECT_EQ(aS.values(aS.myM.myModel), anOriginal);
  EXPECT_EQ(aS.myM.myA->myValue, 10);
  // The copy's references lead to the copy's entities.
  const Handle(KitNode) aCopyA = Handle(KitNode)::DownCast(aWritten->Value(3));
  ASSERT_EQ(aCopyA->myRefs.size(), 1u);
  EXPECT_EQ(aCopyA->myRefs[0], aWritten->Value(1));
  EXPECT_NE(aCopyA->myRefs[0], Handle(Standard_Transient)(aS.myM.myL1));
  // The active file modifiers in their order; the third on the 2 leaves.
  EXPECT_EQ(aS.myLib->myNotes, "first:7 all;leaves:2;");
  EXPECT_EQ(aS.myLib->myFile, "out.kit");

  // Restricted by a selection: only S (value 20) is changed.
  aS.myWS->SetActive(aTwice, Standard_False);
  const Handle(IFSelect_SelectSignature) aValue20 = new IFSelect_SelectSignature(new SignValue(), "20");
  aValue20->SetInput(new IFSelect_SelectModelEntities());
  // The selection picks S in the source, and the context leads to its copy: 20 + 100 = 120, while
  // the other four values stay.
  aPlus->SetSelection(aValue20);
  ASSERT_EQ(aS.myWS->SendAll("out2.kit"), IFSelect_RetDone);
  EXPECT_EQ(aS.values(aS.myLib->myWritten), (std::vector<Standard_Integer>{10, -1, -2, 120, -3}));
  EXPECT_EQ(aS.values(aS.myM.myModel), anOriginal);
}

TEST(IFSelect_WorkSession, ModifierContextAndChecks)
{
  Session aS;
  // A negative first number makes ChangeValues fail without touching a value.
  const Standard_Handle<ChangeValues> aFailing = new ChangeValues(-1, 1);
  aS.myWS->AddNamedItem("failing", aFailing);
  // The file is still written: a failing modifier does not stop the sending, so a caller has to
  // look at LastSendChecks as well as at the status.
  ASSERT_EQ(aS.myWS->SendAll("out.kit"), IFSelect_RetDone);
  const Handle(Interface_Check) aGlobal = aS.myWS->LastSendChecks().Check(0);
  ASSERT_EQ(aGlobal->NbFails(), 1);
  EXPECT_STREQ(aGlobal->CFail(1), "cannot change values");
  EXPECT_EQ(aS.values(aS.myLib->myWritten), (std::vector<Standard_Integer>{10, -1, -2, 20, -3}));

  // A context on a copy: originals and results pair up in model order,
  // and a selection restricts them.
  std::unique_ptr<Interface_CopyTool> aTC;
  Interface_CheckIterator             aChecks;
  // Switched off so that the copy made next carries neither a change nor a fail.
  aS.myWS->SetActive(aFailing, Standard_False);
  // Fills aTC with the tool that made the copy, which knows what each original became. The context
  // below is built on it, so it is declared first and outlives the context.
  const Handle(Interface_InterfaceModel) aCopy = aS.myWS->ModifiedCopy(aTC, aChecks);
  ASSERT_FALSE(aCopy.IsNull());
  IFSelect_ContextModif aCtx(aS.myWS->Graph(), *aTC, "f.kit");
  EXPECT_TRUE(aCtx.IsForAll());
  EXPECT_EQ(aCtx.SelectedCount(), 7);
  // With no selection the results are the whole copy, in its own order.
  EXPECT_EQ(aCtx.SelectedResult().Items(), aCopy->Entities().Items());
  Interface_EntityIterator aPick;
  // Given in the order S, L2, yet SelectedOriginal returns L2 (entity 2) before S (entity 6): the
  // order of picking is lost.
  aPick.AddItem(aS.myM.myS);
  aPick.AddItem(aS.myM.myL2);
  aCtx.Select(aPick);
  EXPECT_FALSE(aCtx.IsForAll());
  EXPECT_EQ(aCtx.SelectedOriginal().Items(), (Items{aS.myM.myL2, aS.myM.myS}));
  aCtx.Start();
  // The first selected original is L2, so the first result is entity 2 of the copy.
  EXPECT_EQ(aCtx.ValueResult(), aCopy->Value(2));
  aCtx.Trace();
  // Traced gives originals, although the modifier works on the copies.
  EXPECT_EQ(aCtx.Traced().Items(), (Items{aS.myM.myL2}));
  // The warning is given for the copied S, and the context leads it back to the original's number,
  // 6.
  aCtx.AddWarning(aCopy->Value(6), "about S");
  EXPECT_EQ(aCtx.CCheck(6)->NbWarnings(), 1); // filed under the original number
  EXPECT_TRUE(aCtx.HasFileName());
  EXPECT_STREQ(aCtx.FileName(), "f.kit");
  aCtx.TraceModifier(aFailing);
  ASSERT_EQ(aCtx.NbTracedModifiers(), 1);
  EXPECT_EQ(aCtx.TracedModifier(1), Handle(IFSelect_GeneralModifier)(aFailing));
}

// One dispatch is active and one idle, with a modifier for any packet and two bound to a dispatch
// each. The files, sizes, values and notes together show which modifier reached which packet.
TEST(IFSelect_WorkSession, ShareOutWritesOneFilePerPacket)
{
  Session aS;
  // Without an active dispatch there is nothing to write.
  EXPECT_EQ(aS.myWS->SendSplit("out_", ".kit"), IFSelect_RetVoid);

  const Standard_Handle<DispPerRootWithShared> aPerRoot = new DispPerRootWithShared();
  aPerRoot->SetFinalSelection(new IFSelect_SelectModelRoots());
  const Standard_Handle<DispPerRootWithShared> anIdle = new DispPerRootWithShared();
  anIdle->SetFinalSelection(new IFSelect_SelectModelEntities());
  aS.myWS->AddNamedItem("per-root", aPerRoot);
  aS.myWS->AddNamedItem("idle", anIdle, Standard_False);
  // Applied to every packet; only to the idle dispatch's packets; a file
  // modifier for the dispatch.
  const Standard_Handle<ChangeValues> anAll = new ChangeValues(100, 2);
  const Standard_Handle<ChangeValues> aForIdle = new ChangeValues(1, 1);
  // Bound to a dispatch that is not sent, so this active modifier must leave no trace; had it run,
  // the values below would be off by one.
  aForIdle->SetDispatch(anIdle);
  const Standard_Handle<FileNote> aNote = new FileNote("note");
  aNote->SetDispatch(aPerRoot);
  // Added without names: modifiers are applied for being active items, named or not.
  aS.myWS->AddItem(anAll);
  aS.myWS->AddItem(aForIdle);
  aS.myWS->AddItem(aNote);

  ASSERT_EQ(aS.myWS->SendSplit("out_", ".kit"), IFSelect_RetDone);
  // Roots H, S, E: H shares G, L1, A and L2; S shares L2; E nothing.
  ASSERT_EQ(aS.myLib->myFiles.size(), 3u);
  const Handle(TColStd_HSequenceOfHAsciiString) aSent = aS.myWS->SentFiles();
  // The name is the prefix, the number of the packet from 1, and the suffix.
  EXPECT_EQ(namesOf(aSent), (std::vector<std::string>{"out_1.kit", "out_2.kit", "out_3.kit"}));
  std::vector<std::string> aFiles;
  std::vector<Standard_Integer> aSizes;
  for (const auto& aFile : aS.myLib->myFiles)
  {
    aFiles.push_back(aFile.first);
    aSizes.push_back(aFile.second->NbEntities());
  }
  EXPECT_EQ(aFiles, (std::vector<std::string>{"out_1.kit", "out_2.kit", "out_3.kit"}));
  // Each root with what it shares: H, G, L1, A and L2 make 5, S and L2 make 2, and E is alone. L2
  // is copied into two files.
  EXPECT_EQ(aSizes, (std::vector<Standard_Integer>{5, 2, 1}));
  // The copy keeps the model's order: A (10), G (-1), H (-2), each changed
  // once by the modifier for all, never by the idle dispatch's one.
  EXPECT_EQ(aS.values(aS.myLib->myFiles[0].second), (std::vector<Standard_Integer>{220, 198, 196}));
  EXPECT_EQ(aS.values(aS.myLib->myFiles[1].second), (std::vector<Standard_Integer>{240}));
  EXPECT_EQ(aS.values(aS.myLib->myFiles[2].second), (std::vector<Standard_Integer>{194}));
  EXPECT_EQ(aS.myLib->myNotes, "note:1 all;"); // the last file: E alone
  // The source is as it was.
  EXPECT_EQ(aS.values(aS.myM.myModel), (std::vector<Standard_Integer>{10, -1, -2, 20, -3}));
}

// Runs the same transformer twice, first made to refuse and then to succeed, to show that the
// session changes its model just in the second case.
TEST(IFSelect_WorkSession, TransformersGiveANewModelOrFail)
{
  // Keeps the nodes of positive value, negated, in a new model; refuses a
  // model holding a node of value 20 when theRefuse20.
  class KeepPositive : public IFSelect_Transformer
  {
  public:
    explicit KeepPositive(const Standard_Boolean theRefuse20) : myRefuse20(theRefuse20) {}
    // On success gives a new model and fills the map that Updated reads, so Updated makes sense
    // only after a run.
    Standard_Boolean Perform(const Interface_Graph& theGraph, const Handle(Interface_Protocol)&,
                             Interface_CheckIterator& theChecks, Handle(Interface_InterfaceModel)& theNewModel) override
    {
      // Starts afresh, or a second run would keep pairs that lead to entities of an earlier
      // result.
      myMap.clear();
      const Handle(Interface_InterfaceModel) aNew = theGraph.Model()->NewEmptyModel();
      for (Standard_Integer i = 1; i <= theGraph.Model()->NbEntities(); ++i)
      {
        const Handle(KitNode) aNode = Handle(KitNode)::DownCast(theGraph.Model()->Value(i));
        if (aNode.IsNull() || aNode->myValue <= 0)
          continue;
        // A (10) has already been copied when S (20) is refused. That does no harm, as theNewModel
        // is assigned at the very end, so the caller gets no half-filled model.
        if (myRefuse20 && aNode->myValue == 20)
        {
          Handle(Interface_Check) aCheck = new Interface_Check(aNode);
          aCheck->AddFail("value 20 refused", "");
          // Filed under the number of the entity in the source model, 6 for S.
          theChecks.Add(aCheck, i);
          return Standard_False;
        }
        const Handle(KitNode) aCopy = InterfaceTestKit::Node(-aNode->myValue);
        aNew->AddEntity(aCopy);
        myMap.emplace_back(aNode, aCopy);
      }
      theNewModel = aNew;
      return Standard_True;
    }
    // Searches the pairs of the last run. False means that the entity has no counterpart in the
    // new model, as for the leaves and the negative nodes.
    Standard_Boolean Updated(const Handle(Standard_Transient)& theEnt, Handle(Standard_Transient)& theResult) const override
    {
      for (const auto& aPair : myMap)
        if (aPair.first == theEnt)
        {
          theResult = aPair.second;
          return Standard_True;
        }
      return Standard_False;
    }
    TCollection_AsciiString Label() const override { return "Keep positive"; }
    Standard_Boolean        myRefuse20;
    std::vector<std::pair<Handle(Standard_Transient), Handle(Standard_Transient)>> myMap;
  };

  Session aS;
  const Handle(Interface_InterfaceModel) aFormer = aS.myWS->Model();
  EXPECT_EQ(aS.myWS->RunTransformer(new KeepPositive(Standard_True)), IFSelect_RetFail);
  // After the refusal the session still has the very same model, not a copy of it.
  EXPECT_EQ(aS.myWS->Model(), aFormer);
  EXPECT_EQ(aS.myWS->LastRunChecks().NbChecks(), 1);
  EXPECT_EQ(aS.myWS->RunTransformer(new KeepPositive(Standard_False)), IFSelect_RetDone);
  EXPECT_NE(aS.myWS->Model(), aFormer);
  // The two positive nodes, A and S, in model order and with their sign turned.
  EXPECT_EQ(aS.values(aS.myWS->Model()), (std::vector<Standard_Integer>{-10, -20}));
  EXPECT_EQ(aS.myWS->LastRunUpdated(), 2); // A and S
  // The graph follows the new model; one kept from before would still count seven entities.
  EXPECT_EQ(aS.myWS->Graph().Size(), 2);
  // The local handle keeps the former model alive after the session has let go of it. Its values
  // show that the transformer made new nodes and did not negate the old ones.
  EXPECT_EQ(aS.values(aFormer), (std::vector<Standard_Integer>{10, -1, -2, 20, -3}));
}
