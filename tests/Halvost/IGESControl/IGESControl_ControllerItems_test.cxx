// The session items of the IGES controller: those of its construction,
// those it adds to a work session, how they are chained, and what the
// applied ones do to a file that a session sends.
#include <BRepBuilderAPI_MakeFace.hxx>
#include <Geom_Plane.hxx>
#include <IFSelect_EditForm.hxx>
#include <IFSelect_SelectExtract.hxx>
#include <IFSelect_SelectModelEntities.hxx>
#include <IFSelect_SelectModelRoots.hxx>
#include <IFSelect_SelectType.hxx>
#include <IFSelect_Signature.hxx>
#include <IGESBasic_SubfigureDef.hxx>
#include <IGESControl_Controller.hxx>
#include <IGESData_IGESModel.hxx>
#include <IGESGeom_Line.hxx>
#include <IGESSelect_SelectBasicGeom.hxx>
#include <IGESSelect_SelectPCurves.hxx>
#include <IGESSelect_SelectSubordinate.hxx>
#include <IGESSelect_SetGlobalParameter.hxx>
#include <IGESSelect_WorkLibrary.hxx>
#include <Interface_Static.hxx>
#include <Message_Messenger.hxx>
#include <XSControl_SelectForTransfer.hxx>
#include <XSControl_WorkSession.hxx>
#include <gp_Ax3.hxx>

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
// A session of the norm whose messages are kept.
struct Session
{
  // Each session makes its own controller, so tests don't share the items a controller builds. The
  // members are initialised in this order, before the constructor body uses myWS and myOut.
  Handle(IGESControl_Controller) myController = new IGESControl_Controller;
  Handle(XSControl_WorkSession)  myWS         = new XSControl_WorkSession;
  // Collects what the session reports. A test compares it with "" to show that adding the items
  // raised no message.
  std::ostringstream             myOut;

  Session() { myWS->SetMessenger(new Message_Messenger(myOut)); }
  // Gives a null handle when the session holds no item of that name, which
  // SessionSelectionsAreKept relies on to show that items are absent.
  Handle(Standard_Transient) item(const char* theName) const { return myWS->NamedItem(theName); }
  // Follows one link of a selection chain: for "iges-pcurves" it gives the item named
  // "iges-faces". The result is null both for an item that is no deducing selection and for one
  // without an input.
  Handle(IFSelect_Selection) input(const char* theName) const
  {
    const Handle(IFSelect_SelectDeduct) aSel = Handle(IFSelect_SelectDeduct)::DownCast(item(theName));
    return aSel.IsNull() ? Handle(IFSelect_Selection)() : aSel->Input();
  }
  // How many items carry theName.
  int named(const char* theName) const
  {
    int                                           aCount = 0;
    // The null type puts no class filter on the list, so the names of all items come back.
    // Counting through the list, rather than looking the name up, also shows a name that occurs
    // twice.
    const Handle(TColStd_HSequenceOfHAsciiString) aNames = myWS->ItemNames(Handle(Standard_Type)());
    for (Standard_Integer i = 1; i <= aNames->Length(); ++i)
      aCount += aNames->Value(i)->String() == theName ? 1 : 0;
    return aCount;
  }
};

// Maps a null item to "<null>", so a missing item fails a class comparison with a readable text
// instead of a dereferenced null handle.
std::string typeName(const Handle(Standard_Transient)& theItem)
{
  return theItem.IsNull() ? std::string("<null>") : std::string(theItem->DynamicType()->Name());
}

// The items that Customise adds: name, class, and for a selection the name
// of its input and whether it is reversed; for a signature its name.
struct Expected
{
  const char* name;
  const char* type;
  // Names another item of the session, either a base selection ("xst-...") or another row of the
  // table. The test compares the objects themselves, not just their names.
  const char* input;    // "" for none
  // Compared with the negation of IsDirect(), and only where the item is an
  // IFSelect_SelectExtract. For other classes the value is not looked at.
  bool        reversed; // a reversed extraction
  const char* signName; // "" for an item that is not a signature
};
// Shared by three tests: the items must be there after a first Customise, absent when the roots
// selection has the wrong class, and renewed by a second Customise. The rows form chains, for
// example "iges-pcurves" takes "iges-faces", which takes "iges-bypass-subfigure", which takes
// "xst-model-roots". A row added or removed here also changes the 32 in the total count of
// CustomiseEquipsANewSession.
const Expected THE_ITEMS[] = {
  {"iges-visible-roots", "IGESSelect_SelectVisibleStatus", "xst-model-roots", false, ""},
  {"iges-visible-transf-roots", "IGESSelect_SelectVisibleStatus", "xst-transferrable-roots", false, ""},
  {"iges-blanked-roots", "IGESSelect_SelectVisibleStatus", "xst-model-roots", true, ""},
  {"iges-blanked-transf-roots", "IGESSelect_SelectVisibleStatus", "xst-transferrable-roots", true, ""},
  {"iges-status-independant", "IGESSelect_SelectSubordinate", "xst-model-all", false, ""},
  {"iges-bypass-group", "IGESSelect_SelectBypassGroup", "xst-model-roots", false, ""},
  {"iges-bypass-subfigure", "IGESSelect_SelectBypassSubfigure", "xst-model-roots", false, ""},
  {"iges-bypass-group-subfigure", "IGESSelect_SelectBypassGroup", "iges-bypass-subfigure", false, ""},
  {"iges-curves-3d", "IGESSelect_SelectBasicGeom", "iges-bypass-subfigure", false, ""},
  {"iges-basic-curves-3d", "IGESSelect_SelectBasicGeom", "iges-bypass-subfigure", false, ""},
  {"iges-basic-geom", "IGESSelect_SelectBasicGeom", "iges-bypass-subfigure", false, ""},
  {"iges-surfaces", "IGESSelect_SelectBasicGeom", "iges-bypass-subfigure", false, ""},
  {"iges-faces", "IGESSelect_SelectFaces", "iges-bypass-subfigure", false, ""},
  {"iges-pcurves", "IGESSelect_SelectPCurves", "iges-faces", false, ""},
  {"iges-no-indep-subfigure-def", "IFSelect_SelectType", "xst-model-roots", true, ""},
  {"iges-type", "IGESSelect_IGESTypeForm", "", false, "IGES Type & Form Numbers"},
  {"iges-type-status", "IFSelect_SignMultiple", "", false, "IGES Type Form    Status"},
  {"iges-type-name", "IFSelect_SignMultiple", "", false, "IGES Type Form  TypeName"},
  {"iges-types", "IFSelect_SignCounter", "", false, ""},
  {"iges-levels", "IGESSelect_CounterOfLevelNumber", "", false, ""},
  {"iges-level-number", "IGESSelect_SignLevelNumber", "", false, "Level Number"},
  {"iges-name", "IGESSelect_IGESName", "", false, "IGES Name (Short Label)"},
  {"iges-color-number", "IGESSelect_SignColor", "", false, "IGES Color Number"},
  {"iges-color-name", "IGESSelect_SignColor", "", false, "IGES Color Name"},
  {"iges-color-rgb", "IGESSelect_SignColor", "", false, "IGES Color R,G,B"},
  {"iges-color-red", "IGESSelect_SignColor", "", false, "IGES Color RED Value"},
  {"iges-color-green", "IGESSelect_SignColor", "", false, "IGES Color GREEN Value"},
  {"iges-color-blue", "IGESSelect_SignColor", "", false, "IGES Color BLUE Value"},
  {"iges-header-edit", "IGESSelect_EditHeader", "", false, ""},
  {"iges-header", "IFSelect_EditForm", "", false, ""},
  {"iges-dir-part-edit", "IGESSelect_EditDirPart", "", false, ""},
  {"iges-dir-part", "IFSelect_EditForm", "", false, ""},
};
} // namespace

// Looks at a controller that no session has been given, so whatever is found here comes from its
// constructor alone.
TEST(IGESControl_ControllerItems, ItemsOfTheConstruction)
{
  const Handle(IGESControl_Controller) aController = new IGESControl_Controller;
  const struct
  {
    const char* name;
    const char* type;
    // Whether the controller applies the item when a file is sent. The value strings are not
    // applied themselves; the modifiers that use them are.
    bool        send;
    // A null pointer marks a modifier whose label is not compared. It must be tested before the
    // first character is read, as the loop below does.
    const char* label; // of a modifier; "" for a value
  } anItems[] = {
    {"iges-remove-pcurves", "IGESSelect_RemoveCurves", false, "Remove Curves UV on Face"},
    {"iges-remove-curves-3d", "IGESSelect_RemoveCurves", false, "Remove Curves 3D on Face"},
    {"iges-clear-label", "IGESSelect_SetLabel", false, "Clear Short Label (enforced)"},
    {"iges-set-label-dnum", "IGESSelect_SetLabel", false, "Set Short Label to DE Number"},
    {"iges-auto-correct", "IGESSelect_AutoCorrect", true, nullptr},
    {"iges-compute-status", "IGESSelect_ComputeStatus", true, nullptr},
    {"iges-float-digits-12", "IGESSelect_FloatFormat", true, "Float Format  ZeroSup %14.12E, in range 0.1 1000.:%14.12f"},
    {"iges-header-val-sender", "TCollection_HAsciiString", false, ""},
    {"iges-header-set-sender", "IGESSelect_SetGlobalParameter", true, nullptr},
    {"iges-update-file-name", "IGESSelect_UpdateFileName", true, nullptr},
    {"iges-header-val-receiver", "TCollection_HAsciiString", false, ""},
    {"iges-header-set-receiver", "IGESSelect_SetGlobalParameter", true, nullptr},
    {"iges-header-val-author", "TCollection_HAsciiString", false, ""},
    {"iges-header-set-author", "IGESSelect_SetGlobalParameter", true, nullptr},
    {"iges-header-val-company", "TCollection_HAsciiString", false, ""},
    {"iges-header-set-company", "IGESSelect_SetGlobalParameter", true, nullptr},
  };
  // With 16 rows in the table and each looked up by name below, this count leaves no room for an
  // item the table does not list.
  EXPECT_EQ(aController->NbSessionItems(), 16);
  int aSent = 0;
  for (const auto& anItem : anItems)
  {
    SCOPED_TRACE(anItem.name);
    const Handle(Standard_Transient) aValue = aController->SessionItem(anItem.name);
    EXPECT_EQ(typeName(aValue), anItem.type);
    EXPECT_EQ(bool(aController->IsApplied(aValue)), anItem.send);
    aSent += aController->IsApplied(aValue) ? 1 : 0;
    if (anItem.label != nullptr && anItem.label[0] != '\0')
    {
      // The label is read through the common base class, since the labelled rows have different
      // modifier classes.
      EXPECT_EQ(Handle(IFSelect_GeneralModifier)::DownCast(aValue)->Label(), TCollection_AsciiString(anItem.label));
    }
  }
  // The eight are the automatic correction, the status computation, the float format, the file
  // name update and the four header setters.
  EXPECT_EQ(aSent, 8);

  // Each header modifier writes its parameter with the very string of its
  // value item, which is the parameter's text when the controller was made.
  const struct
  {
    const char* part;
    const char* staticName;
    int         param;
  } aHeaders[] = {{"sender", "write.iges.header.product", 3},
                  {"receiver", "write.iges.header.receiver", 12},
                  {"author", "write.iges.header.author", 21},
                  {"company", "write.iges.header.company", 22}};
  for (const auto& aHeader : aHeaders)
  {
    SCOPED_TRACE(aHeader.part);
    // The item names are built from the part: "author" gives "iges-header-set-author" here and
    // "iges-header-val-author" below, for parameter 21.
    const Handle(IGESSelect_SetGlobalParameter) aSet = Handle(IGESSelect_SetGlobalParameter)::DownCast(
      aController->SessionItem((std::string("iges-header-set-") + aHeader.part).c_str()));
    const Handle(Standard_Transient) aVal =
      aController->SessionItem((std::string("iges-header-val-") + aHeader.part).c_str());
    ASSERT_FALSE(aSet.IsNull());
    EXPECT_EQ(aSet->GlobalNumber(), aHeader.param);
    // Compares handles, so the modifier must hold the same string object as the value item. An
    // equal copy would not do: editing the value item in a session would then no longer reach the
    // file.
    EXPECT_EQ(Handle(Standard_Transient)(aSet->Value()), aVal);
    EXPECT_STREQ(aSet->Value()->ToCString(), Interface_Static::CVal(aHeader.staticName));
  }
}

// Setting the controller is enough to equip the session: the test never calls Customise itself,
// yet finds the base selections, the construction's items and the norm's items.
TEST(IGESControl_ControllerItems, CustomiseEquipsANewSession)
{
  Session aS;
  aS.myWS->SetController(aS.myController);
  EXPECT_EQ(aS.myOut.str(), "");

  for (const char* aBase : {"xst-model-all", "xst-model-roots", "xst-transferrable-roots"})
    EXPECT_EQ(aS.named(aBase), 1) << aBase;
  EXPECT_EQ(typeName(aS.item("xst-model-all")), "IFSelect_SelectModelEntities");
  EXPECT_EQ(typeName(aS.item("xst-model-roots")), "IFSelect_SelectModelRoots");
  const Handle(XSControl_SelectForTransfer) aTransf =
    Handle(XSControl_SelectForTransfer)::DownCast(aS.item("xst-transferrable-roots"));
  ASSERT_FALSE(aTransf.IsNull());
  // The selection has to work on the session's own transfer reader, so the object itself is
  // compared.
  EXPECT_EQ(aTransf->Reader(), aS.myWS->TransferReader());

  for (const Expected& anItem : THE_ITEMS)
  {
    SCOPED_TRACE(anItem.name);
    // A count of 1 excludes both a missing item and a name given twice.
    EXPECT_EQ(aS.named(anItem.name), 1);
    const Handle(Standard_Transient) aValue = aS.item(anItem.name);
    EXPECT_EQ(typeName(aValue), anItem.type);
    EXPECT_TRUE(aS.myWS->IsActive(aValue));
    if (anItem.input[0] != '\0')
    {
      // Object identity again: the input must be the item now held under that name, not another
      // selection of the same class.
      EXPECT_EQ(Handle(Standard_Transient)(aS.input(anItem.name)), aS.item(anItem.input));
    }
    // The condition holds only if the cast succeeds, so signatures, counters, editors and other
    // kinds of selection skip the check of the direction.
    if (const Handle(IFSelect_SelectExtract) anExtract = Handle(IFSelect_SelectExtract)::DownCast(aValue))
    {
      // "iges-visible-roots" and "iges-blanked-roots" have the same class and input, and this flag
      // alone tells them apart: the first is direct, the second reversed.
      EXPECT_EQ(bool(anExtract->IsDirect()), !anItem.reversed);
    }
    if (anItem.signName[0] != '\0')
    {
      EXPECT_STREQ(Handle(IFSelect_Signature)::DownCast(aValue)->Name(), anItem.signName);
    }
  }
  // 3 base selections, the 16 items of the construction and 32 of the norm.
  EXPECT_EQ(aS.myWS->ItemNames(Handle(Standard_Type)())->Length(), 3 + 16 + 32);
  // The construction's modifiers are active only when applied on sending.
  EXPECT_TRUE(aS.myWS->IsActive(aS.item("iges-auto-correct")));
  // This one has send false in the table of ItemsOfTheConstruction: it is in the session and can
  // be found by name, but is not active.
  EXPECT_FALSE(aS.myWS->IsActive(aS.item("iges-remove-pcurves")));

  // Settings that the table does not show.
  const std::map<std::string, int> aModes = {
    {"iges-curves-3d", 1}, {"iges-basic-curves-3d", 2}, {"iges-basic-geom", 0}, {"iges-surfaces", -1}};
  // These four rows of the table agree in class, input and direction, so the mode is what
  // distinguishes them.
  for (const auto& aMode : aModes)
    EXPECT_EQ(Handle(IGESSelect_SelectBasicGeom)::DownCast(aS.item(aMode.first.c_str()))->Mode(), aMode.second)
      << aMode.first;
  EXPECT_TRUE(Handle(IGESSelect_SelectPCurves)::DownCast(aS.item("iges-pcurves"))->IsBasic());
  EXPECT_EQ(Handle(IGESSelect_SelectSubordinate)::DownCast(aS.item("iges-status-independant"))->Status(), 0);
  // The row of this item is marked as reversed, so with this type to match the selection keeps the
  // roots that are not subfigure definitions.
  EXPECT_EQ(Handle(IFSelect_SelectType)::DownCast(aS.item("iges-no-indep-subfigure-def"))->TypeForMatch(),
            STANDARD_TYPE(IGESBasic_SubfigureDef));
  // A form and its editor are two separate items, and the form must use the very editor that the
  // session names, not a second one.
  EXPECT_EQ(Handle(IFSelect_EditForm)::DownCast(aS.item("iges-header"))->Editor(), aS.item("iges-header-edit"));
  EXPECT_EQ(Handle(IFSelect_EditForm)::DownCast(aS.item("iges-dir-part"))->Editor(), aS.item("iges-dir-part-edit"));

  // The type signature of the norm is "iges-type-name".
  EXPECT_EQ(Handle(Standard_Transient)(aS.myController->SignType()), aS.item("iges-type-name"));
  // The session must hand out the same object as the controller does, so that both describe entity
  // types alike.
  EXPECT_EQ(Handle(Standard_Transient)(aS.myWS->SignType()), aS.item("iges-type-name"));

  // The combined signatures share the type-and-form part: a line, type
  // 110 form 0, visible and independent.
  const Handle(IGESData_IGESModel) aModel = Handle(IGESData_IGESModel)::DownCast(aS.myController->NewModel());
  const Handle(IGESGeom_Line)      aLine  = new IGESGeom_Line;
  aLine->Init(gp_XYZ(0.0, 0.0, 0.0), gp_XYZ(1.0, 0.0, 0.0));
  aModel->AddEntity(aLine);
  // For signature items only, as the result of the cast is used without a test. The text is copied
  // into a string at once, so the values do not depend on later calls.
  const auto value = [&](const char* theName) {
    return std::string(Handle(IFSelect_Signature)::DownCast(aS.item(theName))->Value(aLine, aModel));
  };
  EXPECT_EQ(value("iges-type"), "110 0");
  // "110 0" takes 5 characters and the 10 blanks bring it to 15 columns. One separating blank and
  // the four status numbers follow. The type name below comes after a single blank, without this
  // padding.
  EXPECT_EQ(value("iges-type-status"), "110 0" + std::string(10, ' ') + " 0,0,0,0");
  EXPECT_EQ(value("iges-type-name"), "110 0 Line");
}

// What the session holds under "xst-model-roots" before it gets the controller decides the
// outcome: a selection of the right class is reused, another class blocks the norm's items.
TEST(IGESControl_ControllerItems, SessionSelectionsAreKept)
{
  // A roots selection the session holds is the input of the IGES items.
  {
    Session                                aS;
    const Handle(IFSelect_SelectModelRoots) aRoots = new IFSelect_SelectModelRoots;
    // Has to come before SetController, which looks for the name and would otherwise add a roots
    // selection of its own.
    aS.myWS->AddNamedItem("xst-model-roots", aRoots);
    aS.myWS->SetController(aS.myController);
    EXPECT_EQ(aS.named("xst-model-roots"), 1);
    EXPECT_EQ(aS.item("xst-model-roots"), Handle(Standard_Transient)(aRoots));
    EXPECT_EQ(aS.input("iges-visible-roots"), Handle(IFSelect_Selection)(aRoots));
    EXPECT_EQ(aS.input("iges-bypass-subfigure"), Handle(IFSelect_Selection)(aRoots));
  }
  // Under that name, a selection of another class stops the IGES items: the
  // norm's type signature is not set either.
  {
    Session aS;
    aS.myWS->AddNamedItem("xst-model-roots", new IFSelect_SelectModelEntities);
    aS.myWS->SetController(aS.myController);
    // The other two base selections are still added, so the wrong class under one name does not
    // stop this part of the equipment.
    EXPECT_EQ(typeName(aS.item("xst-model-all")), "IFSelect_SelectModelEntities");
    EXPECT_EQ(typeName(aS.item("xst-transferrable-roots")), "XSControl_SelectForTransfer");
    EXPECT_EQ(typeName(aS.item("iges-auto-correct")), "IGESSelect_AutoCorrect"); // the construction's
    for (const Expected& anItem : THE_ITEMS)
      EXPECT_TRUE(aS.item(anItem.name).IsNull()) << anItem.name;
    EXPECT_TRUE(aS.myWS->SignType().IsNull());
  }
}

TEST(IGESControl_ControllerItems, CustomiseAgainReplacesTheItems)
{
  Session aS;
  aS.myWS->SetController(aS.myController);
  // The handles keep the former items alive through the second Customise. Without them a new item
  // could be given the address of a deleted one, and the comparison of old and new would mean
  // nothing.
  std::map<std::string, Handle(Standard_Transient)> aFormer;
  for (const Expected& anItem : THE_ITEMS)
    aFormer[anItem.name] = aS.item(anItem.name);
  const Handle(Standard_Transient) aRoots  = aS.item("xst-model-roots");
  // Taken before the second call: an unchanged number afterwards shows that items were replaced
  // and not appended.
  const Standard_Integer           aNbItems = aS.myWS->NbItems();

  // SetController has already equipped the session, so this call meets names that are all in use.
  aS.myController->Customise(aS.myWS);
  // No name is refused, each names one new item, in the former's place.
  EXPECT_EQ(aS.myOut.str(), "");
  EXPECT_EQ(aS.myWS->NbItems(), aNbItems);
  for (const Expected& anItem : THE_ITEMS)
  {
    SCOPED_TRACE(anItem.name);
    EXPECT_EQ(aS.named(anItem.name), 1);
    EXPECT_NE(aS.item(anItem.name), aFormer[anItem.name]);
    // Identifier 0 means that the session no longer holds the item, so the former one is gone and
    // not merely left without a name.
    EXPECT_EQ(aS.myWS->ItemIdent(aFormer[anItem.name]), 0);
    EXPECT_EQ(typeName(aS.item(anItem.name)), anItem.type);
  }
  // The base selections stay; the new chains are made of the new items.
  EXPECT_EQ(aS.item("xst-model-roots"), aRoots);
  // As each new item differs from its former one, an input left pointing to the old "iges-faces"
  // would fail here.
  EXPECT_EQ(Handle(Standard_Transient)(aS.input("iges-pcurves")), aS.item("iges-faces"));
  EXPECT_EQ(Handle(Standard_Transient)(aS.input("iges-faces")), aS.item("iges-bypass-subfigure"));
  // The controller keeps its own reference to the type signature, which has to move to the new
  // item as well.
  EXPECT_EQ(Handle(Standard_Transient)(aS.myController->SignType()), aS.item("iges-type-name"));
}

// Follows a header text all the way: edited in the value item, written by the applied modifier,
// then read back from the file.
TEST(IGESControl_ControllerItems, HeaderItemsAppliedToAFileSent)
{
  Session aS;
  aS.myWS->SetController(aS.myController);
  aS.myWS->SetModel(aS.myController->NewModel());
  ASSERT_EQ(aS.myWS->TransferWriteShape(BRepBuilderAPI_MakeFace(new Geom_Plane(gp_Ax3()), 0.0, 1.0, 0.0, 1.0, 1e-7).Face(),
                                        0),
            IFSelect_RetDone);

  // The text of a value item is what its modifier writes.
  const Handle(TCollection_HAsciiString) anAuthor =
    Handle(TCollection_HAsciiString)::DownCast(aS.item("iges-header-val-author"));
  // A copy of the characters, not another handle to the string, so it survives the Clear below and
  // can be put back later.
  const TCollection_AsciiString aFormerAuthor = anAuthor->String();
  // The string is changed in place because the modifier holds the same object. A new string
  // assigned to the local handle would leave the modifier with the former text.
  anAuthor->Clear();
  anAuthor->AssignCat("Edited Author");
  const Handle(TCollection_HAsciiString) aReceiver =
    Handle(TCollection_HAsciiString)::DownCast(aS.item("iges-header-val-receiver"));
  const TCollection_AsciiString aFormerReceiver = aReceiver->String();
  aReceiver->Clear();
  aReceiver->AssignCat("Edited Receiver");

  // The process number keeps test runs at the same time from using one file. The whole path is
  // compared again below with the file name in the header.
  const std::string aName = "/tmp/qvr_iges_items_" + std::to_string(::getpid()) + ".igs";
  // The status is only kept here and asserted after both texts are restored. An ASSERT leaves the
  // test at once, and the edited texts would then stay in the parameters for later tests of the
  // same process.
  const IFSelect_ReturnStatus aStatus = aS.myWS->SendAll(aName.c_str());
  // The value items share the text of the parameters: give it back.
  anAuthor->Clear();
  anAuthor->AssignCat(aFormerAuthor.ToCString());
  aReceiver->Clear();
  aReceiver->AssignCat(aFormerReceiver.ToCString());
  ASSERT_EQ(aStatus, IFSelect_RetDone);

  Handle(Interface_InterfaceModel) aRead;
  const Handle(IGESSelect_WorkLibrary) aLibrary = new IGESSelect_WorkLibrary;
  // Reads the file into a model of its own, apart from the session, so the header checked below
  // comes from the file and not from the model that was sent.
  const Standard_Integer aReadStatus = aLibrary->ReadFile(aName.c_str(), aRead, IGESSelect_WorkLibrary::DefineProtocol());
  // Removed before the status is asserted, so a failed read leaves no file behind.
  std::remove(aName.c_str());
  ASSERT_EQ(aReadStatus, 0);
  // The handle made by the cast is a temporary, but aRead keeps the model alive while aGS is in
  // use.
  const IGESData_GlobalSection& aGS = Handle(IGESData_IGESModel)::DownCast(aRead)->GlobalSection();
  EXPECT_STREQ(aGS.AuthorName()->ToCString(), "Edited Author");
  EXPECT_STREQ(aGS.ReceiveName()->ToCString(), "Edited Receiver");
  // The sender was not edited, so the file must carry the parameter's own text. This shows that
  // the setters run for untouched values too.
  EXPECT_STREQ(aGS.SendName()->ToCString(), Interface_Static::CVal("write.iges.header.product"));
  // The path given to SendAll must appear in the header, which is what the applied
  // "iges-update-file-name" item provides.
  EXPECT_EQ(std::string(aGS.FileName()->ToCString()), aName);
  // The session's model is not changed by sending.
  EXPECT_STRNE(Handle(IGESData_IGESModel)::DownCast(aS.myWS->Model())->GlobalSection().AuthorName()->ToCString(),
               "Edited Author");
}
