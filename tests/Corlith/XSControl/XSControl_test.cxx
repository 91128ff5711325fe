// A controller of the test norm "KIT": reading and transferring roots into
// shapes, writing shapes into a model, session items and their naming, the
// shape-processing hook.
#include "../IFSelect/IFSelectTestKit.hxx"

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <IFSelect_Modifier.hxx>
#include <IFSelect_SelectModelRoots.hxx>
#include <IFSelect_SignType.hxx>
#include <Interface_Static.hxx>
#include <Message.hxx>
#include <Message_PrinterOStream.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Vertex.hxx>
#include <TransferBRep_ShapeBinder.hxx>
#include <TransferBRep_ShapeMapper.hxx>
#include <XSAlgo.hxx>
#include <XSControl_Reader.hxx>
#include <XSControl_SelectForTransfer.hxx>
#include <XSControl_TransferWriter.hxx>

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

namespace
{
// The x coordinate carries the number under test: the actors put a value in or take it out there,
// and the tests compare it.
TopoDS_Vertex vertexAt(const Standard_Real theX)
{
  TopoDS_Vertex aV;
  BRep_Builder().MakeVertex(aV, gp_Pnt(theX, 0., 0.), 1.e-7);
  return aV;
}

// Reads nodes into vertices at x = value; leaves are not recognised.
class KitReadActor : public Transfer_ActorOfTransientProcess
{
public:
  // This type check is what lets Transfer use its DownCast without testing for null.
  Standard_Boolean Recognize(const Handle(Standard_Transient)& theEnt) override
  {
    return theEnt->IsKind(STANDARD_TYPE(KitNode));
  }
  Handle(Transfer_Binder) Transfer(const Handle(Standard_Transient)&        theEnt,
                                   const Handle(Transfer_TransientProcess)&) override
  {
    return new TransferBRep_ShapeBinder(vertexAt(Handle(KitNode)::DownCast(theEnt)->myValue));
  }
};

// Writes a vertex as a leaf whose value is the write mode times 10 plus x.
class KitWriteActor : public Transfer_ActorOfFinderProcess
{
public:
  // Accepts a mapper of any shape, compounds included; the shape type is only tested in Transfer,
  // so an unsuitable shape is recognised and then gives no result.
  Standard_Boolean Recognize(const Handle(Transfer_Finder)& theStart) override
  {
    return !Handle(TransferBRep_ShapeMapper)::DownCast(theStart).IsNull();
  }
  Handle(Transfer_Binder) Transfer(const Handle(Transfer_Finder)& theStart,
                                   const Handle(Transfer_FinderProcess)&) override
  {
    const TopoDS_Shape& aShape = Handle(TransferBRep_ShapeMapper)::DownCast(theStart)->Value();
    // The null binder is how the actor reports that it made nothing; TransferWriteShape turns it
    // into IFSelect_RetFail.
    if (aShape.ShapeType() != TopAbs_VERTEX)
      return nullptr;
    const Standard_Real aX = BRep_Tool::Pnt(TopoDS::Vertex(aShape)).X();
    // The mode goes into the tens so that one integer shows both inputs: mode 2 and x = 4 give 10
    // * 2 + 4 = 24. The cast drops any fraction of x, so tests should use whole numbers, and x
    // from 0 to 9 keeps the two parts apart.
    return TransientResult(new KitLeaf(10 * ModeTrans() + static_cast<Standard_Integer>(aX)));
  }
};

// Reading gives a copy of the group model (its file name is not read).
class KitReadLibrary : public IFSelect_WorkLibrary
{
public:
  Standard_Integer ReadFile(const Standard_CString theName, Handle(Interface_InterfaceModel)& theModel,
                            const Handle(Interface_Protocol)&) const override
  {
    // The name decides only between failure and success. A non-zero status makes the reader answer
    // IFSelect_RetVoid, and theModel is left as it came in.
    if (std::string(theName) == "missing")
      return -1;
    // A new group model for each read, so an entity that a test adds to its model does not show up
    // in the next reading.
    myGroups.reset(new GroupModel());
    theModel = myGroups->myModel;
    return 0;
  }
  Standard_Boolean WriteFile(IFSelect_ContextWrite&) const override { return Standard_True; }
  void DumpEntity(const Handle(Interface_InterfaceModel)&, const Handle(Interface_Protocol)&,
                  const Handle(Standard_Transient)&, const Handle(Message_Messenger)&,
                  const Standard_Integer) const override
  {
  }
  // Mutable because ReadFile is const; it holds the groups of the latest successful read only.
  mutable std::shared_ptr<GroupModel> myGroups;
};

// Does nothing when performed; it serves as a session item whose identity and active state can be
// checked.
class Noop : public IFSelect_Modifier
{
public:
  // False tells the base class that this modifier does not change the entity graph.
  Noop() : IFSelect_Modifier(Standard_False) {}
  void Perform(IFSelect_ContextModif&, const Handle(Interface_InterfaceModel)&, const Handle(Interface_Protocol)&,
               Interface_CopyTool&) const override
  {
  }
  TCollection_AsciiString Label() const override { return "No change"; }
};

// Fills the base class's adaptor fields and item list in its constructor; sessions and readers
// then get everything about the norm through the base class. The tests share one instance, so a
// change to the items, modes or traced statics here shifts the counts expected in several of them.
class KitController : public XSControl_Controller
{
public:
  KitController() : XSControl_Controller("KIT", "kit")
  {
    myAdaptorLibrary  = new KitReadLibrary();
    myAdaptorProtocol = InterfaceTestKit::Protocol();
    myAdaptorRead     = new KitReadActor();
    myAdaptorWrite    = new KitWriteActor();
    mySignType        = new IFSelect_SignType();
    // Write modes run from 0 to 2, so 3 is the first value refused by IsModeWrite.
    SetModeWrite(0, 2);
    SetModeWriteHelp(1, "Leaves");
    AddSessionItem(new IFSelect_SelectModelRoots(), "kit-roots");
    // The handles are kept so that tests can compare the session's items with these very objects.
    // The third argument sets the state in a session: with "send" the modifier becomes active,
    // with an empty string it is only available by name.
    AddSessionItem(mySent = new Noop(), "kit-sent", "send");
    AddSessionItem(myOffered = new Noop(), "kit-offered", "");
    // Only the name and its level are noted here. The static itself is created later, in the
    // profile test, so tracing must not depend on its existence.
    TraceStatic("read.kit.mode", 5);
  }
  Handle(Interface_InterfaceModel) NewModel() const override { return InterfaceTestKit::NewModel(); }
  Handle(Standard_Transient)       mySent, myOffered;
};

// Builds and records the controller on the first call only, as the static is initialised once. A
// test must call this before it selects the norm by name, even if it ignores the result, because
// the name is looked up among recorded controllers; this also lets each test run alone.
const Handle(XSControl_Controller)& kitController()
{
  static const Handle(XSControl_Controller) theController = [] {
    Handle(XSControl_Controller) aController = new KitController();
    aController->AutoRecord();
    return aController;
  }();
  return theController;
}
} // namespace

TEST(XSControl_Controller, NamesModesRegistryAndSessionItems)
{
  const Handle(XSControl_Controller)& aController = kitController();
  EXPECT_STREQ(aController->Name(), "KIT");
  EXPECT_STREQ(aController->Name(Standard_True), "kit");
  EXPECT_EQ(XSControl_Controller::Recorded("KIT"), aController);
  // The long and the short name both lead to the same controller.
  EXPECT_EQ(XSControl_Controller::Recorded("kit"), aController);
  EXPECT_TRUE(XSControl_Controller::Recorded("STEP").IsNull());

  Standard_Integer aMin = -1, aMax = -1;
  EXPECT_TRUE(aController->ModeWriteBounds(aMin, aMax));
  EXPECT_EQ(aMin, 0);
  EXPECT_EQ(aMax, 2);
  // The bounds were set with the default flag, so the other kind of transfer has none.
  EXPECT_FALSE(aController->ModeWriteBounds(aMin, aMax, Standard_False));
  EXPECT_STREQ(aController->ModeWriteHelp(1), "Leaves");
  EXPECT_STREQ(aController->ModeWriteHelp(3), "");
  EXPECT_FALSE(aController->IsModeWrite(3));
  Standard_Integer aLevel = 0;
  EXPECT_STREQ(aController->TracedStatic(1, aLevel), "read.kit.mode");
  EXPECT_EQ(aLevel, 5);

  // A session item under a name already used is refused with a message.
  std::ostringstream              aStream;
  // The default messenger is shared by the whole process. Its printer is kept in a handle of its
  // own and put back before aStream goes out of scope; otherwise later messages would go to a
  // destroyed stream.
  const Handle(Message_Messenger)& aDefault = Message::DefaultMessenger();
  const Handle(Message_Printer)    aPrinter = aDefault->Printer();
  aDefault->SetPrinter(new Message_PrinterOStream(aStream));
  const Handle(Standard_Transient) aFormer = aController->SessionItem("kit-roots");
  EXPECT_FALSE(aController->AddSessionItem(new IFSelect_SelectModelRoots(), "kit-roots"));
  aDefault->SetPrinter(aPrinter);
  EXPECT_EQ(aStream.str(), "Session item name already used : kit-roots\n");
  // The refused item has not displaced the first one, and the count stays at the three added by
  // the constructor.
  EXPECT_EQ(aController->SessionItem("kit-roots"), aFormer);
  EXPECT_EQ(aController->NbSessionItems(), 3);
}

TEST(XSControl_WorkSession, CustomiseAddsTheItemsOnceWithTheirSendFlags)
{
  const Handle(XSControl_Controller)& aController = kitController();
  const Handle(XSControl_WorkSession) aWS         = new XSControl_WorkSession();
  std::ostringstream                  aStream;
  // Messages are collected so that the end of the test can show that nothing was reported.
  aWS->SetMessenger(new Message_Messenger(aStream));
  EXPECT_FALSE(aWS->SelectNorm("STEP"));
  ASSERT_TRUE(aWS->SelectNorm("kit"));
  EXPECT_EQ(aWS->NormAdaptor(), aController);
  EXPECT_EQ(aWS->WorkLibrary(), aController->WorkLibrary());
  EXPECT_EQ(aWS->Protocol(), aController->Protocol());
  EXPECT_EQ(aWS->SignType(), aController->SignType());
  EXPECT_EQ(aWS->NbItems(), 3);
  // The cast is needed because mySent and myOffered exist only in the derived class.
  const KitController* aKit = dynamic_cast<const KitController*>(aController.get());
  ASSERT_NE(aKit, nullptr);
  EXPECT_EQ(aWS->NamedItem("kit-sent"), aKit->mySent);
  EXPECT_TRUE(aWS->IsActive(aKit->mySent));
  EXPECT_FALSE(aWS->IsActive(aKit->myOffered));
  // Of the two modifiers in the session, only the one added with "send" is counted.
  EXPECT_EQ(aWS->Modifiers(Standard_True, Standard_True).size(), 1u);

  // Customising again finds the same items under their names: nothing new,
  // nothing refused.
  aWS->SetController(aController);
  EXPECT_EQ(aWS->NbItems(), 3);
  EXPECT_TRUE(aStream.str().empty());
}

TEST(XSControl_Reader, RootsRecognisedAndTransferredIntoShapes)
{
  kitController();
  XSControl_Reader aReader;
  ASSERT_TRUE(aReader.SetNorm("KIT"));
  EXPECT_EQ(aReader.NbRootsForTransfer(), 0); // no model yet
  EXPECT_EQ(aReader.ReadFile("missing"), IFSelect_RetVoid);
  ASSERT_EQ(aReader.ReadFile("groups.kit"), IFSelect_RetDone);
  const Handle(Interface_InterfaceModel) aModel = aReader.Model();
  ASSERT_EQ(aModel->NbEntities(), 7);

  // Roots H, S, E (values -2, 20, -3), all nodes.
  ASSERT_EQ(aReader.NbRootsForTransfer(), 3);
  // Root ranks are not entity numbers: root 2 is entity 6 of the model.
  EXPECT_EQ(aReader.RootForTransfer(2), aModel->Value(6));
  // A rank past the last root gives a null handle, not an exception.
  EXPECT_TRUE(aReader.RootForTransfer(4).IsNull());
  // Computed once: a new free node is not seen until the next read.
  aModel->AddEntity(InterfaceTestKit::Node(7));
  EXPECT_EQ(aReader.NbRootsForTransfer(), 3);

  EXPECT_EQ(aReader.TransferRoots(), 3);
  ASSERT_EQ(aReader.NbShapes(), 3);
  // KitReadActor puts each node's value in x, so these numbers also prove that the shapes come in
  // root order.
  const Standard_Real anX[] = {-2., 20., -3.};
  for (Standard_Integer i = 1; i <= 3; ++i)
    EXPECT_DOUBLE_EQ(BRep_Tool::Pnt(TopoDS::Vertex(aReader.Shape(i))).X(), anX[i - 1]);
  // With several shapes transferred, OneShape gathers them in a compound with one direct child for
  // each root.
  const TopoDS_Shape aOne = aReader.OneShape();
  EXPECT_EQ(aOne.ShapeType(), TopAbs_COMPOUND);
  Standard_Integer aNb = 0;
  for (TopoDS_Iterator anIt(aOne); anIt.More(); anIt.Next())
    ++aNb;
  EXPECT_EQ(aNb, 3);

  // The results are in the session's read process, one root each.
  const Handle(Transfer_TransientProcess) aTP = aReader.WS()->MapReader();
  EXPECT_EQ(aTP->NbRoots(), 3);
  EXPECT_TRUE(aTP->IsBound(aModel->Value(5)));
  // Only roots were transferred, so another entity of the same model has no binding.
  EXPECT_FALSE(aTP->IsBound(aModel->Value(3)));
  // A leaf is not recognised: nothing is transferred.
  EXPECT_FALSE(aReader.TransferEntity(aModel->Value(1)));

  // The transferable roots, as a selection of the session.
  const Handle(XSControl_SelectForTransfer) aSel = new XSControl_SelectForTransfer(aReader.WS()->TransferReader());
  // The selection is evaluated on the model as it is now, so it finds one more than the reader's
  // stored list of three.
  EXPECT_EQ(aReader.WS()->SelectionResult(aSel)->Length(), 4); // H, S, E and the new node
  EXPECT_EQ(aSel->Label(), "Picked: Recognized for Transfer (current actor)");
}

// The first reading must succeed and its roots be computed, so that there is a stored list which
// the failure has to clear.
TEST(XSControl_Reader, AFailedReadingLeavesNothingOfTheFileBefore)
{
  kitController();
  XSControl_Reader aReader;
  ASSERT_TRUE(aReader.SetNorm("KIT"));
  ASSERT_EQ(aReader.ReadFile("groups.kit"), IFSelect_RetDone);
  ASSERT_EQ(aReader.NbRootsForTransfer(), 3);
  // The next file cannot be read: its roots are none, not the last file's.
  EXPECT_EQ(aReader.ReadFile("missing"), IFSelect_RetVoid);
  EXPECT_TRUE(aReader.Model().IsNull());
  EXPECT_EQ(aReader.NbRootsForTransfer(), 0);
  // Transferring with no model is a plain zero, with no shapes left over.
  EXPECT_EQ(aReader.TransferRoots(), 0);
  EXPECT_EQ(aReader.NbShapes(), 0);
}

TEST(XSControl_WorkSession, ShapesWrittenIntoANewModelOfTheNorm)
{
  kitController();
  const Handle(XSControl_WorkSession) aWS = new XSControl_WorkSession();
  ASSERT_TRUE(aWS->SelectNorm("KIT"));
  EXPECT_EQ(aWS->TransferWriteShape(vertexAt(4.), 2), IFSelect_RetDone);
  ASSERT_TRUE(aWS->HasModel());
  ASSERT_EQ(aWS->Model()->NbEntities(), 1);
  EXPECT_EQ(Handle(KitLeaf)::DownCast(aWS->Model()->Value(1))->myValue, 24);
  // A null shape is answered with IFSelect_RetVoid, as nothing was asked, unlike the failure below
  // where the actor was tried.
  EXPECT_EQ(aWS->TransferWriteShape(TopoDS_Shape()), IFSelect_RetVoid);

  // A compound is not a vertex: the actor gives no result.
  TopoDS_Compound aCompound;
  BRep_Builder().MakeCompound(aCompound);
  EXPECT_EQ(aWS->TransferWriteShape(aCompound), IFSelect_RetFail);
  EXPECT_EQ(aWS->Model()->NbEntities(), 1);

  std::ostringstream aStream;
  aWS->MapWriter()->SetMessenger(new Message_Messenger(aStream));
  // The counts show the vertex alone: the compound got no binder, so it appears neither as mapped
  // nor as a fail.
  XSControl_TransferWriter::PrintStatsProcess(aWS->MapWriter(), 0);
  EXPECT_EQ(aStream.str(), "*******  Statistics of the transfer (write)  *******\n"
                           "  Nb mapped : 1\n"
                           "  Nb with result : 1\n"
                           "  Nb fails : 0  Nb warnings : 0\n");
}

TEST(XSAlgo, DefaultContainerGivesTheShapeBack)
{
  XSAlgo::Init();
  const Handle(XSAlgo_AlgoContainer) aContainer = XSAlgo::AlgoContainer();
  ASSERT_FALSE(aContainer.IsNull());
  XSAlgo::Init();
  // A second Init keeps the container already in place.
  EXPECT_EQ(XSAlgo::AlgoContainer(), aContainer);
  aContainer->PrepareForTransfer();
  const TopoDS_Vertex        aV = vertexAt(1.);
  // Starts out non-null so that the null check below proves that ProcessShape cleared it.
  Handle(Standard_Transient) anInfo = new KitLeaf();
  const TopoDS_Shape         aResult =
    aContainer->ProcessShape(aV, 1.e-7, 1., "read.kit.resource.name", "read.kit.sequence", anInfo, nullptr);
  EXPECT_TRUE(aResult.IsSame(aV));
  EXPECT_TRUE(anInfo.IsNull());

  const Handle(XSAlgo_AlgoContainer) aMine = new XSAlgo_AlgoContainer();
  XSAlgo::SetAlgoContainer(aMine);
  EXPECT_EQ(XSAlgo::AlgoContainer(), aMine);
  // Setting null does not leave the package without a container: the next request still gets one.
  XSAlgo::SetAlgoContainer(nullptr);
  EXPECT_FALSE(XSAlgo::AlgoContainer().IsNull());
}

TEST(XSControl_Controller, ProfilesKeepAndGiveBackTheTracedStatics)
{
  const Handle(XSControl_Controller)& aController = kitController();
  ASSERT_TRUE(Interface_Static::Init("KIT", "read.kit.mode", 'i', "1"));
  EXPECT_FALSE(aController->ApplyingProfile("saved")); // unknown profile
  // A profile stores the values of the traced statics at the moment of the call, so "saved" holds
  // 1 and "four", taken after the change below, holds 4.
  EXPECT_TRUE(aController->SettingProfile("saved"));
  ASSERT_TRUE(Interface_Static::SetIVal("read.kit.mode", 4));
  EXPECT_TRUE(aController->SettingProfile("four"));
  EXPECT_TRUE(aController->ApplyingProfile("saved"));
  EXPECT_EQ(Interface_Static::IVal("read.kit.mode"), 1);
  EXPECT_TRUE(aController->ApplyingProfile("four"));
  EXPECT_EQ(Interface_Static::IVal("read.kit.mode"), 4);
  // Setting a profile again replaces it.
  ASSERT_TRUE(Interface_Static::SetIVal("read.kit.mode", 2));
  EXPECT_TRUE(aController->SettingProfile("four"));
  // Moves the static away from 2 first; without this the check would pass even if applying the
  // profile did nothing.
  ASSERT_TRUE(Interface_Static::SetIVal("read.kit.mode", 0));
  EXPECT_TRUE(aController->ApplyingProfile("four"));
  EXPECT_EQ(Interface_Static::IVal("read.kit.mode"), 2);
  // No cluster by default.
  EXPECT_TRUE(aController->ClusterContext(nullptr).IsNull());
  // KitController does not override these cluster methods, so the base class answers, and it
  // accepts null arguments with an empty check list.
  EXPECT_EQ(aController->ResolveCluster(nullptr, nullptr).NbChecks(), 0);
}
