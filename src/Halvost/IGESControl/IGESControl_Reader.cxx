/*
 * Picks the entities of an IGES model that a transfer starts from, and reports how past transfers
 * went. The constructors tie a work session to the IGES norm. After a read, NbRootsForTransfer
 * fills the root list once, and later calls answer from that list. PrintTransferInfo starts from
 * the session's read process instead: it first gathers results and check messages into
 * dictionaries keyed by ready-made text, then prints the tables of the mode asked for. The helpers
 * above the class code build those keys, count under them and send the lines.
 */
#include <IGESControl_Reader.hxx>

#include <Dico_DictionaryOfInteger.hxx>
#include <Dico_DictionaryOfTransient.hxx>
#include <Dico_IteratorOfDictionaryOfInteger.hxx>
#include <IGESControl_Controller.hxx>
#include <IGESData_IGESEntity.hxx>
#include <Interface_CheckIterator.hxx>
#include <Interface_ShareFlags.hxx>
#include <Interface_Static.hxx>
#include <Message_Messenger.hxx>
#include <Message_Msg.hxx>
#include <Standard_AllocationFailure.hxx>
#include <Standard_OutOfMemory.hxx>
#include <TColStd_HSequenceOfInteger.hxx>
#include <Transfer_IteratorOfProcessForTransient.hxx>
#include <Transfer_TransientProcess.hxx>
#include <XSControl_WorkSession.hxx>

#include <map>
#include <utility>

namespace
{
// The type and form of an entity, 0 and 0 for anything but an IGES entity.
void typeAndForm(const Handle(Standard_Transient)& theEnt, Standard_Integer& theType, Standard_Integer& theForm)
{
  const Handle(IGESData_IGESEntity) anEnt = Handle(IGESData_IGESEntity)::DownCast(theEnt);
  theType                                 = anEnt.IsNull() ? 0 : anEnt->TypeNumber();
  theForm                                 = anEnt.IsNull() ? 0 : anEnt->FormNumber();
}

// "<type>\t<form><theSep>\t%d\t<theName>": the "%d" stands for the count.
TCollection_AsciiString mappingKey(const Standard_Integer theType, const Standard_Integer theForm,
                                   const Standard_CString theSep, const Standard_CString theName)
{
  // The key is both the sorting key and the template of the printed line. Type 110, form 0, an
  // empty theSep and the name X give "110\t0\t%d\tX", which a count of 12 turns into
  // "110\t0\t12\tX". The "%d" is replaced by hand in PrintTransferInfo, not by a format function.
  TCollection_AsciiString aKey(theType);
  aKey.AssignCat("\t");
  aKey.AssignCat(TCollection_AsciiString(theForm));
  aKey.AssignCat(theSep);
  aKey.AssignCat("\t%d\t");
  aKey.AssignCat(theName);
  return aKey;
}

// "\t <W|F>\t<type>\t<form>\t<text>".
TCollection_AsciiString messageKey(const Standard_CString theKind, const Standard_Integer theType,
                                   const Standard_Integer theForm, const Standard_CString theText)
{
  // Type, form and text are all in the key, so the same text on two entities of one type and form
  // makes one line with count 2, while another form starts a line of its own. As keys are walked
  // in byte order, the "F" lines come before the "W" lines.
  TCollection_AsciiString aKey("\t ");
  aKey.AssignCat(theKind);
  aKey.AssignCat("\t");
  aKey.AssignCat(TCollection_AsciiString(theType));
  aKey.AssignCat("\t");
  aKey.AssignCat(TCollection_AsciiString(theForm));
  aKey.AssignCat("\t");
  aKey.AssignCat(theText);
  return aKey;
}

// NewItem hands back a reference to the count stored under the key, so the increment changes the
// dictionary itself and nothing has to be put back.
void addCount(const Handle(Dico_DictionaryOfInteger)& theCounts, const TCollection_AsciiString& theKey)
{
  Standard_Boolean anExisted = Standard_False;
  ++theCounts->NewItem(theKey, anExisted);
}

void sendMsg(const Handle(Message_Messenger)& theMessenger, const Standard_CString theKey)
{
  theMessenger->Send(Message_Msg(theKey), Message_Info);
}

// As above, for a message whose text has a place for one integer; Arg must fill it before the
// message is sent.
void sendMsg(const Handle(Message_Messenger)& theMessenger, const Standard_CString theKey,
             const Standard_Integer theValue)
{
  Message_Msg aMsg(theKey);
  aMsg.Arg(theValue);
  theMessenger->Send(aMsg, Message_Info);
}

// One line "<count><key>" per key, in the dictionary's order.
void sendCounts(const Handle(Message_Messenger)& theMessenger, const Handle(Dico_DictionaryOfInteger)& theCounts,
                const Handle(Dico_DictionaryOfTransient)& theLists)
{
  for (Dico_IteratorOfDictionaryOfInteger anIter(theCounts); anIter.More(); anIter.Next())
  {
    // The integer constructor writes the count as decimal text. The key brings its own leading
    // tab, so count 3 and key "\tX" give "3\tX" with no separator added here.
    TCollection_AsciiString aLine(anIter.Value());
    aLine.AssignCat(anIter.Name());
    theMessenger->Send(aLine, Message_Info, Standard_True);
    // A null theLists asks for the counts alone; otherwise the numbers are looked up under the
    // same key as the count, so both dictionaries must be filled with identical keys.
    if (theLists.IsNull())
      continue;
    sendMsg(theMessenger, "IGES_3035");
    Handle(Standard_Transient) aList;
    theLists->GetItem(anIter.Name(), aList);
    const Handle(TColStd_HSequenceOfInteger) aNums = Handle(TColStd_HSequenceOfInteger)::DownCast(aList);
    TCollection_AsciiString                  aNumLine("\t\t\t");
    const Standard_Integer                   aNb = aNums.IsNull() ? 0 : aNums->Length();
    // Numbers are broken into rows of six, each row starting with three tabs. With seven numbers,
    // the break is added after the sixth and the seventh stands alone on the second row. A missing
    // or empty list leaves just the tabs.
    for (Standard_Integer i = 1; i <= aNb; ++i)
    {
      aNumLine.AssignCat("\t ");
      aNumLine.AssignCat(TCollection_AsciiString(aNums->Value(i)));
      if (i % 6 == 0)
        aNumLine.AssignCat("\n\t\t\t");
    }
    theMessenger->Send(aNumLine, Message_Info, Standard_True);
  }
}
} // namespace

// Init must come before SetNorm, because the norm "IGES" is found by name among the controllers
// that have been set up.
IGESControl_Reader::IGESControl_Reader() : myReadOnlyVisible(Standard_False)
{
  IGESControl_Controller::Init();
  SetWS(new XSControl_WorkSession(), Standard_True);
  SetNorm("IGES");
}

// Works in a session the caller already has, which may be shared with other tools; theScratch is
// handed on to SetWS. The order of the calls matters as in the constructor above.
IGESControl_Reader::IGESControl_Reader(const Handle(XSControl_WorkSession)& theWS, const Standard_Boolean theScratch)
    : myReadOnlyVisible(Standard_False)
{
  IGESControl_Controller::Init();
  SetWS(theWS, theScratch);
  SetNorm("IGES");
}

IGESControl_Reader::~IGESControl_Reader() = default;

Handle(IGESData_IGESModel) IGESControl_Reader::IGESModel() const
{
  return Handle(IGESData_IGESModel)::DownCast(Model());
}

// Builds the root list in one pass over the model and returns its length. The scan runs under a
// memory guard: if memory runs out, the answer comes from rootsOutOfMemory instead of the list.
Standard_Integer IGESControl_Reader::NbRootsForTransfer()
{
  if (myRootsComputed)
    return myRoots->Length();
  // Set before the model is looked at, so that an answer of 0 for a missing model is remembered as
  // well and later calls do not scan again.
  myRootsComputed                        = Standard_True;
  const Handle(IGESData_IGESModel) aModel = IGESModel();
  if (aModel.IsNull())
    return 0;

  return Standard_AllocationFailure::Guard(
    [&] {
      const Handle(XSControl_WorkSession)&           aWS         = WS();
      const Handle(Interface_Protocol)&              aProtocol   = aWS->Protocol();
      const Handle(XSControl_Controller)&            aController = aWS->NormAdaptor();
      // Without a controller there is no actor, and the loop below then treats each unshared
      // entity as left out.
      const Handle(Transfer_ActorOfTransientProcess) anActor =
        aController.IsNull() ? Handle(Transfer_ActorOfTransientProcess)() : aController->ActorRead(aModel);
      const Interface_ShareFlags aFlags =
        aProtocol.IsNull() ? Interface_ShareFlags(aModel) : Interface_ShareFlags(aModel, aProtocol);
      // Static parameters are shared by the whole process, not held by this reader. The flag is
      // written as 1 or 0 each time roots are computed, so that a value left by another reader
      // does not persist.
      Interface_Static::SetIVal("read.iges.onlyvisible", myReadOnlyVisible ? 1 : 0);

      // The kinds (type, form) of the unshared entities the actor leaves out,
      // with their counts, in increasing order.
      std::map<std::pair<Standard_Integer, Standard_Integer>, Standard_Integer> aLeftOut;
      Handle(IGESData_IGESEntity)                                               aFirstLeftOut;
      // A root of a kind the actor takes, visible or not.
      Standard_Boolean       isAnyTaken = Standard_False;
      const Standard_Integer aNb        = aModel->NbEntities();
      for (Standard_Integer i = 1; i <= aNb; ++i)
      {
        const Handle(IGESData_IGESEntity) anEnt = aModel->Entity(i);
        // An entity that another one refers to is reached through its owner; taking it as a root
        // too would translate it twice.
        if (anEnt.IsNull() || aFlags.IsShared(anEnt))
          continue;
        if (anActor.IsNull() || !anActor->Recognize(anEnt))
        {
          // A kind met for the first time starts at 0 in the map, so the increment makes it 1. The
          // pair as key sorts by type first and then by form.
          ++aLeftOut[{anEnt->TypeNumber(), anEnt->FormNumber()}];
          if (aFirstLeftOut.IsNull())
            aFirstLeftOut = anEnt;
          continue;
        }
        // Set before the visibility test: a model whose recognised roots are all blanked gives no
        // roots, yet gets no warning, since its kinds could be translated.
        isAnyTaken = Standard_True;
        if (myReadOnlyVisible && anEnt->BlankStatus() != 0)
          continue;
        myRoots->Append(anEnt);
      }
      // Nothing of a kind to translate: the transfer would end without a shape
      // and without a word, so the kinds left out are named on the first of
      // them.
      const Handle(Transfer_TransientProcess) aTP = aWS->MapReader();
      if (!isAnyTaken && !aFirstLeftOut.IsNull() && !aTP.IsNull())
      {
        TCollection_AsciiString aKinds;
        // Builds one text for all kinds. Three entities of type 212 form 0 and one of type 430
        // form 0 give "type 212 form 0 (3), type 430 form 0 (1)".
        for (const auto& aKind : aLeftOut)
        {
          if (!aKinds.IsEmpty())
            aKinds += ", ";
          aKinds += TCollection_AsciiString("type ") + aKind.first.first + " form " + aKind.first.second + " ("
                  + aKind.second + ")";
        }
        aTP->SendWarning(aFirstLeftOut, Message_Msg("IGES_1018").Arg(aKinds));
      }
      return myRoots->Length();
    },
    [&] { return rootsOutOfMemory(); });
}

// Works in two stages: the results and checks are counted into dictionaries whatever the mode,
// then the switch prints what the mode needs. Nothing in the session or its read process is meant
// to change here.
void IGESControl_Reader::PrintTransferInfo(const IFSelect_PrintFail  theFailWarn,
                                           const IFSelect_PrintCount theMode) const
{
  const Handle(XSControl_WorkSession)& aWS = WS();
  if (aWS.IsNull())
    return;
  const Handle(Transfer_TransientProcess) aTP = aWS->MapReader();
  if (aTP.IsNull() || aTP->Model().IsNull())
    return;
  const Handle(Message_Messenger)&        aTF    = aTP->Messenger();
  const Handle(Interface_InterfaceModel)& aModel = aTP->Model();
  if (aTF.IsNull())
    return;

  const Standard_Integer aNbEntities = aModel->NbEntities();
  const Standard_Integer aNbRoots    = aTP->NbRoots();
  Standard_Integer       aNbResults  = 0;
  const Handle(Dico_DictionaryOfInteger) aCountResult  = new Dico_DictionaryOfInteger();
  const Handle(Dico_DictionaryOfInteger) aCountMapping = new Dico_DictionaryOfInteger();
  // The argument asks for the starting entities along with the results; the mapping mode needs
  // them to read type and form.
  Transfer_IteratorOfProcessForTransient anIter        = aTP->RootResult(Standard_True);
  for (anIter.Start(); anIter.More(); anIter.Next())
  {
    ++aNbResults;
    if (theMode == IFSelect_ResultCount)
    {
      TCollection_AsciiString aKey("\t");
      aKey.AssignCat(anIter.ResultTypeName());
      addCount(aCountResult, aKey);
    }
    else if (theMode == IFSelect_Mapping)
    {
      // typeAndForm leaves 0 and 0 for a starting object that is no IGES entity, so such results
      // are still counted, under type 0 form 0.
      Standard_Integer aType = 0, aForm = 0;
      typeAndForm(anIter.Starting(), aType, aForm);
      addCount(aCountMapping, mappingKey(aType, aForm, "", anIter.ResultTypeName()));
    }
  }

  // The messages of the checks, with the directory-entry numbers of the
  // entities that carry them.
  const Handle(Dico_DictionaryOfInteger)   aCount    = new Dico_DictionaryOfInteger();
  const Handle(Dico_DictionaryOfTransient) aList     = new Dico_DictionaryOfTransient();
  Standard_Integer                         aNbWarns  = 0;
  Standard_Integer                         aNbFails  = 0;
  // False asks for the checks with warnings as well as those with fails; with True the warnings
  // alone would be passed over.
  const Interface_CheckIterator            aChecks   = aTP->CheckList(Standard_False);
  for (aChecks.Start(); aChecks.More(); aChecks.Next())
  {
    const Handle(Interface_Check)& aCheck = aChecks.Value();
    const Standard_Integer         aNum   = aChecks.Number();
    // Model numbers run from 1 to aNbEntities. A check outside that range, such as a global one
    // with number 0, must not be used to index the model.
    const Standard_Boolean         isInModel = aNum >= 1 && aNum <= aNbEntities;
    Standard_Integer               aType = 0, aForm = 0;
    if (isInModel)
      typeAndForm(aModel->Value(aNum), aType, aForm);
    // Counts one message and notes who carries it. The list is made on the first use of the key,
    // even when no number follows, so each counted key has a list. In the directory section of an
    // IGES file an entity takes two lines, so entity 1 is at 1, entity 2 at 3 and entity 5 at 9.
    const auto record = [&](const TCollection_AsciiString& theKey) {
      addCount(aCount, theKey);
      Standard_Boolean            anExisted = Standard_False;
      Handle(Standard_Transient)& anItem    = aList->NewItem(theKey, anExisted);
      if (anItem.IsNull())
        anItem = new TColStd_HSequenceOfInteger();
      if (isInModel)
        Handle(TColStd_HSequenceOfInteger)::DownCast(anItem)->Append(2 * aNum - 1);
    };
    // The filter applies to the lines by message alone. The totals further down add up warnings in
    // either case, so the general report gives their number even when fails alone were asked for.
    if (theFailWarn == IFSelect_FailAndWarn)
      for (Standard_Integer j = 1; j <= aCheck->NbWarnings(); ++j)
        record(messageKey("W", aType, aForm, aCheck->CWarning(j, Standard_True)));
    for (Standard_Integer j = 1; j <= aCheck->NbFails(); ++j)
      record(messageKey("F", aType, aForm, aCheck->CFail(j, Standard_True)));
    aNbWarns += aCheck->NbWarnings();
    aNbFails += aCheck->NbFails();
  }

  // This heading is sent for each mode, including one the switch does not handle.
  sendMsg(aTF, "IGES_3000");
  switch (theMode)
  {
    case IFSelect_CountByItem:
    case IFSelect_ListByItem:
      sendMsg(aTF, "IGES_3030");
      // The two modes share their lines; the null handle is what makes sendCounts leave out the
      // entity numbers.
      sendCounts(aTF, aCount, theMode == IFSelect_ListByItem ? aList : Handle(Dico_DictionaryOfTransient)());
      break;
    case IFSelect_GeneralInfo:
      sendMsg(aTF, "IGES_3005");
      sendMsg(aTF, "IGES_3010", aNbEntities);
      sendMsg(aTF, "IGES_3011", aNbRoots);
      sendMsg(aTF, "IGES_3015", aNbResults);
      sendMsg(aTF, "IGES_3020", aNbWarns);
      sendMsg(aTF, "IGES_3025", aNbFails);
      break;
    case IFSelect_Mapping: {
      sendMsg(aTF, "IGES_3050");
      sendMsg(aTF, "IGES_3011", aNbRoots);
      sendMsg(aTF, "IGES_3015", aNbResults);
      sendMsg(aTF, "IGES_3055");
      // Equal totals skip the search for roots without a result. Otherwise each unbound root is
      // counted into the same dictionary as the results, so that one loop prints both.
      if (aNbRoots != aNbResults)
        for (Standard_Integer k = 1; k <= aNbRoots; ++k)
        {
          const Handle(Standard_Transient)& aRoot = aTP->Root(k);
          if (aTP->IsBound(aRoot))
            continue;
          Standard_Integer aType = 0, aForm = 0;
          typeAndForm(aRoot, aType, aForm);
          // The space after the form keeps these keys apart from result keys. Type 110 form 0
          // gives "110\t0 \t%d\tFailed", and since a tab sorts before a space, it is printed after
          // the results of that type and form.
          addCount(aCountMapping, mappingKey(aType, aForm, " ", "Failed"));
        }
      for (Dico_IteratorOfDictionaryOfInteger aMap(aCountMapping); aMap.More(); aMap.Next())
      {
        TCollection_AsciiString       aLine  = aMap.Name();
        // Positions start at 1. In "110\t0\t%d\tX" the mark is at 7, so the tail is taken from 9
        // and the head cut to 6 characters. The tail must be copied before Trunc shortens the
        // line.
        const Standard_Integer        aPlace = aLine.Search("%d");
        const TCollection_AsciiString aTail  = aLine.SubString(aPlace + 2, aLine.Length());
        aLine.Trunc(aPlace - 1);
        aLine.AssignCat(TCollection_AsciiString(aMap.Value()));
        aLine.AssignCat(aTail);
        aTF->Send(aLine, Message_Info, Standard_True);
      }
      break;
    }
    case IFSelect_ResultCount:
      sendMsg(aTF, "IGES_3040");
      sendMsg(aTF, "IGES_3011", aNbRoots);
      sendMsg(aTF, "IGES_3015", aNbResults);
      sendMsg(aTF, "IGES_3045");
      sendCounts(aTF, aCountResult, Handle(Dico_DictionaryOfTransient)());
      break;
    default:
      break;
  }
}
