/*
 * Sets up the IGES norm for the exchange framework and fills each work session with its tools. The
 * constructor prepares what all sessions share: registered items, library, protocol, actors and
 * write modes. Init records one such controller and then installs the read side; Customise adds
 * the registered items to a session and builds a network of selections, each drawing on the one
 * before it. NewModel and ActorRead read the static parameters at every call, so a changed
 * parameter takes effect at the next model or read. The read actor is shared state, set up again
 * by each ActorRead.
 */
#include <IGESControl_Controller.hxx>

#include <IFSelect_EditForm.hxx>
#include <IFSelect_SelectModelEntities.hxx>
#include <IFSelect_SelectModelRoots.hxx>
#include <IFSelect_SelectType.hxx>
#include <IFSelect_SignCounter.hxx>
#include <IFSelect_SignMultiple.hxx>
#include <IFSelect_SignType.hxx>
#include <IGESAppli.hxx>
#include <IGESBasic_SubfigureDef.hxx>
#include <IGESControl_ActorWrite.hxx>
#include <IGESControl_AlgoContainer.hxx>
#include <IGESData_IGESModel.hxx>
#include <IGESSelect_AutoCorrect.hxx>
#include <IGESSelect_ComputeStatus.hxx>
#include <IGESSelect_CounterOfLevelNumber.hxx>
#include <IGESSelect_EditDirPart.hxx>
#include <IGESSelect_EditHeader.hxx>
#include <IGESSelect_FloatFormat.hxx>
#include <IGESSelect_IGESName.hxx>
#include <IGESSelect_IGESTypeForm.hxx>
#include <IGESSelect_RemoveCurves.hxx>
#include <IGESSelect_SelectBasicGeom.hxx>
#include <IGESSelect_SelectBypassGroup.hxx>
#include <IGESSelect_SelectBypassSubfigure.hxx>
#include <IGESSelect_SelectFaces.hxx>
#include <IGESSelect_SelectPCurves.hxx>
#include <IGESSelect_SelectSubordinate.hxx>
#include <IGESSelect_SelectVisibleStatus.hxx>
#include <IGESSelect_SetGlobalParameter.hxx>
#include <IGESSelect_SetLabel.hxx>
#include <IGESSelect_SignColor.hxx>
#include <IGESSelect_SignLevelNumber.hxx>
#include <IGESSelect_SignStatus.hxx>
#include <IGESSelect_UpdateFileName.hxx>
#include <IGESSelect_WorkLibrary.hxx>
#include <IGESSolid.hxx>
#include <IGESToBRep.hxx>
#include <IGESToBRep_Actor.hxx>
#include <Interface_Static.hxx>
#include <XSAlgo.hxx>
#include <XSControl_SelectForTransfer.hxx>
#include <XSControl_WorkSession.hxx>

IMPLEMENT_STANDARD_RTTI(IGESControl_Controller, XSControl_Controller)

namespace
{
// The text handle of a static parameter, shared with whoever holds it; an
// empty text of its own when the parameter is absent or has no value.
Handle(TCollection_HAsciiString) staticString(const Standard_CString theName)
{
  const Handle(Interface_Static) aStatic = Interface_Static::Static(theName);
  // Two cases give the empty text: no parameter of that name, and a parameter without a text.
  // Callers therefore never have to test for null.
  if (aStatic.IsNull() || aStatic->HStringValue().IsNull())
    return new TCollection_HAsciiString("");
  return aStatic->HStringValue();
}

// Whether a unit code gives a length (the codes of the IGES unit table).
Standard_Boolean isUnitCode(const Standard_Integer theFlag)
{
  return theFlag >= 1 && theFlag <= 11;
}

// The selection that the session holds under theName, taken as a Sel (null
// when it is of another class); a new one from theMake, added under that
// name, when the session has none.
template <class Sel, class Make>
Standard_Handle<Sel> baseSelection(const Handle(XSControl_WorkSession)& theWS, const Standard_CString theName, Make theMake)
{
  const Handle(Standard_Transient) aHeld = theWS->NamedItem(theName);
  // An item of another class is left in the session and gives null here, so the caller has to test
  // the result before relying on it. theMake is not called in that case.
  if (!aHeld.IsNull())
    return Standard_Handle<Sel>::DownCast(aHeld);
  const Standard_Handle<Sel> aNew = theMake();
  theWS->AddNamedItem(theName, aNew, Standard_True);
  return aNew;
}

// A selection deduced from theInput, with the direct or reversed sort.
template <class Sel, class... Args>
Standard_Handle<Sel> deduced(const Handle(IFSelect_Selection)& theInput, Args... theArgs)
{
  // The extra arguments go to the constructor of Sel as they are, so their meaning depends on the
  // class chosen.
  const Standard_Handle<Sel> aSel = new Sel(theArgs...);
  aSel->SetInput(theInput);
  return aSel;
}

template <class Sel>
Standard_Handle<Sel> reversed(const Standard_Handle<Sel>& theSel)
{
  // Changes the selection it is given and returns that same one, not a copy. Pass it a newly made
  // selection, as the calls below do, or another item holding it would be reversed as well.
  theSel->SetDirect(Standard_False);
  return theSel;
}
} // namespace

IGESControl_Controller::IGESControl_Controller(const Standard_Boolean theModeFNES)
    : XSControl_Controller(theModeFNES ? "FNES" : "IGES", theModeFNES ? "fnes" : "iges"), myModeFNES(theModeFNES)
{
  // The solid and application packages, registered by the first controller.
  static const Standard_Boolean THE_PACKAGES = []() {
    // Run inside the initialiser of a local static, so controllers built later, of either mode,
    // skip it.
    IGESSolid::Init();
    IGESAppli::Init();
    return Standard_True;
  }();
  (void)THE_PACKAGES;

  // Modifiers and values offered to every session of the norm.
  AddSessionItem(new IGESSelect_RemoveCurves(Standard_True), "iges-remove-pcurves");
  // Same class as the item above; the flag alone tells the removal of parameter curves from that
  // of 3D curves.
  AddSessionItem(new IGESSelect_RemoveCurves(Standard_False), "iges-remove-curves-3d");
  AddSessionItem(new IGESSelect_SetLabel(0, Standard_True), "iges-clear-label");
  AddSessionItem(new IGESSelect_SetLabel(1, Standard_False), "iges-set-label-dnum");
  AddSessionItem(new IGESSelect_AutoCorrect, "iges-auto-correct", "send");
  AddSessionItem(new IGESSelect_ComputeStatus, "iges-compute-status", "send");
  const Handle(IGESSelect_FloatFormat) aFloats = new IGESSelect_FloatFormat;
  // Set before the modifier is registered, so each session gets it with the 12 digits that its
  // name promises.
  aFloats->SetDefault(12);
  AddSessionItem(aFloats, "iges-float-digits-12", "send");

  // A header value and the modifier that writes it into global parameter
  // theParam; the modifier holds the value's very string.
  const auto addHeader = [this](const Standard_CString theStatic, const Standard_Integer theParam,
                                const Standard_CString theValName, const Standard_CString theSetName) {
    // One handle serves both the session item and the modifier. An absent parameter gives a new
    // empty text, but the two still share it, so text put into the item later reaches the header.
    const Handle(TCollection_HAsciiString) aValue = staticString(theStatic);
    AddSessionItem(aValue, theValName);
    const Handle(IGESSelect_SetGlobalParameter) aSet = new IGESSelect_SetGlobalParameter(theParam);
    aSet->SetValue(aValue);
    AddSessionItem(aSet, theSetName, "send");
  };
  addHeader("write.iges.header.product", 3, "iges-header-val-sender", "iges-header-set-sender");
  AddSessionItem(new IGESSelect_UpdateFileName, "iges-update-file-name", "send");
  addHeader("write.iges.header.receiver", 12, "iges-header-val-receiver", "iges-header-set-receiver");
  addHeader("write.iges.header.author", 21, "iges-header-val-author", "iges-header-set-author");
  addHeader("write.iges.header.company", 22, "iges-header-val-company", "iges-header-set-company");

  TraceStatic("read.iges.bspline.approxd1.mode", 5);
  TraceStatic("read.iges.bspline.continuity", 5);
  TraceStatic("write.iges.header.receiver", 2);
  TraceStatic("write.iges.header.author", 2);
  TraceStatic("write.iges.header.company", 2);
  TraceStatic("write.iges.unit", 6);
  TraceStatic("write.iges.brep.mode", 6);

  myAdaptorLibrary  = new IGESSelect_WorkLibrary(myModeFNES);
  myAdaptorProtocol = IGESSelect_WorkLibrary::DefineProtocol();

  const Handle(IGESToBRep_Actor) anActor = new IGESToBRep_Actor;
  // A starting value only: ActorRead overwrites it with the parameter's value before it hands the
  // actor out.
  anActor->SetContinuity(0);
  myAdaptorRead  = anActor;
  myAdaptorWrite = new IGESControl_ActorWrite;

  // The bounds 0 and 1 match the modes that IGESControl_ActorWrite::Transfer accepts; a mode added
  // here needs a branch there, or its transfers give the null result.
  SetModeWrite(0, 1, Standard_True);
  SetModeWriteHelp(0, "Faces", Standard_True);
  SetModeWriteHelp(1, "BRep", Standard_True);
}

Standard_Boolean IGESControl_Controller::Init()
{
  // Runs once; a caller that comes while it runs waits for it, and a set-up
  // interrupted by an exception is run again by the next call.
  static const Standard_Boolean THE_SETUP = []() {
    const Handle(IGESControl_Controller) aController = new IGESControl_Controller(Standard_False);
    // Recording keeps the controller available after this local handle is gone.
    aController->AutoRecord();
    XSAlgo::Init();
    IGESToBRep::Init();
    // Installed after IGESToBRep::Init, so that the container set here is the one left in place
    // when the set-up ends.
    IGESToBRep::SetAlgoContainer(new IGESControl_AlgoContainer);
    return Standard_True;
  }();
  return THE_SETUP;
}

Handle(Interface_InterfaceModel) IGESControl_Controller::NewModel() const
{
  // The cast also gives null when the template is of another class, and the model then starts
  // blank.
  Handle(IGESData_IGESModel) aModel = Handle(IGESData_IGESModel)::DownCast(Interface_InterfaceModel::Template("iges"));
  if (aModel.IsNull())
    aModel = new IGESData_IGESModel;

  // This is a local copy of the header: the changes below reach the model only through
  // SetGlobalSection at the end.
  IGESData_GlobalSection aGS = aModel->GlobalSection();
  // Set without a condition, unlike the unit: an empty or absent parameter replaces the template's
  // receiver with an empty text. The author and the company below go the same way.
  aGS.SetReceiveName(staticString("write.iges.header.receiver"));
  const Standard_Integer aFlag = Interface_Static::IVal("write.iges.unit");
  // Flag and name come from the same parameter, so they stay in step. For example, a parameter of
  // 6 gives flag 6 and that parameter's text as name; a parameter of 0 with a template flag of 1
  // changes nothing; 0 with a template flag of 0 goes to the last case and gives 2 and "MM".
  if (isUnitCode(aFlag))
  {
    aGS.SetUnitFlag(aFlag);
    aGS.SetUnitName(new TCollection_HAsciiString(Interface_Static::CVal("write.iges.unit")));
  }
  else if (!isUnitCode(aGS.UnitFlag()))
  {
    aGS.SetUnitFlag(2);
    aGS.SetUnitName(new TCollection_HAsciiString("MM"));
  }
  aGS.SetAuthorName(staticString("write.iges.header.author"));
  aGS.SetCompanyName(staticString("write.iges.header.company"));
  // A header without dates (no template) gets the current one.
  if (aGS.Date().IsNull())
    aGS.SetDate(IGESData_GlobalSection::NewDateString(0, 0, 0, 0, 0, 0, -1));
  // Comes after the creation date is settled, because it copies it: a header that had neither date
  // gets the same text for both.
  if (!aGS.HasLastChangeDate())
    aGS.SetLastChangeDate(aGS.Date());
  aModel->SetGlobalSection(aGS);
  return aModel;
}

Handle(Transfer_ActorOfTransientProcess) IGESControl_Controller::ActorRead(
  const Handle(Interface_InterfaceModel)& theModel) const
{
  const Handle(IGESToBRep_Actor) anActor = Handle(IGESToBRep_Actor)::DownCast(myAdaptorRead);
  // The model and the continuity are set only on an actor of the expected class, as another kind
  // may not have these settings.
  if (anActor.IsNull())
    return myAdaptorRead;
  const Handle(Interface_InterfaceModel) aModel =
    Handle(IGESData_IGESModel)::DownCast(theModel).IsNull() ? NewModel() : theModel;
  // The method is const but changes the shared actor: a second call with another model redirects
  // the actor that an earlier caller still holds. Finish one read before preparing the next.
  anActor->SetModel(aModel);
  anActor->SetContinuity(Interface_Static::IVal("read.iges.bspline.continuity"));
  return anActor;
}

IFSelect_ReturnStatus IGESControl_Controller::TransferWriteShape(const TopoDS_Shape&                     theShape,
                                                                 const Handle(Transfer_FinderProcess)&   theFP,
                                                                 const Handle(Interface_InterfaceModel)& theModel,
                                                                 const Standard_Integer theMode) const
{
  // Adds nothing to the base class; the mode passes through unchanged.
  return XSControl_Controller::TransferWriteShape(theShape, theFP, theModel, theMode);
}

void IGESControl_Controller::Customise(Handle(XSControl_WorkSession)& theWS)
{
  // Puts the items registered by the constructor into the session, ahead of the selections built
  // below.
  XSControl_Controller::Customise(theWS);
  if (theWS.IsNull())
    return;

  const Handle(IFSelect_SelectModelEntities) anAll = baseSelection<IFSelect_SelectModelEntities>(
    theWS, "xst-model-all", []() { return new IFSelect_SelectModelEntities; });
  const Handle(IFSelect_SelectModelRoots) aRoots = baseSelection<IFSelect_SelectModelRoots>(
    theWS, "xst-model-roots", []() { return new IFSelect_SelectModelRoots; });
  const Handle(XSControl_SelectForTransfer) aTransf =
    baseSelection<XSControl_SelectForTransfer>(theWS, "xst-transferrable-roots", [&theWS]() {
      const Handle(XSControl_SelectForTransfer) aSel = new XSControl_SelectForTransfer;
      // Only a selection made here is tied to the session's reader; one that the session already
      // held keeps the reader it has.
      aSel->SetReader(theWS->TransferReader());
      return aSel;
    });
  // Most selections below start from the roots. Leaving here keeps the base selections already
  // added and leaves the type signature as it was.
  if (aRoots.IsNull())
    return;

  // Each IGES name names one item: customising again replaces the former.
  const auto add = [&theWS](const Standard_CString theName, const Handle(Standard_Transient)& theItem) {
    theWS->ReplaceNamedItem(theName, theItem, Standard_True);
  };

  add("iges-visible-roots", deduced<IGESSelect_SelectVisibleStatus>(aRoots));
  add("iges-visible-transf-roots", deduced<IGESSelect_SelectVisibleStatus>(aTransf));
  // Built as a selection of its own, so reversing it does not touch "iges-visible-roots", which
  // has the same class and input.
  add("iges-blanked-roots", reversed(deduced<IGESSelect_SelectVisibleStatus>(aRoots)));
  add("iges-blanked-transf-roots", reversed(deduced<IGESSelect_SelectVisibleStatus>(aTransf)));
  // Starts from all entities and not from the roots, unlike its neighbours.
  add("iges-status-independant", deduced<IGESSelect_SelectSubordinate>(anAll, 0));

  add("iges-bypass-group", deduced<IGESSelect_SelectBypassGroup>(aRoots, 0));
  // Kept in a variable because it is the input of the six selections that follow, which thus work
  // on what remains once subfigures are bypassed.
  const Handle(IGESSelect_SelectBypassSubfigure) aBypassSub = deduced<IGESSelect_SelectBypassSubfigure>(aRoots, 0);
  add("iges-bypass-subfigure", aBypassSub);
  add("iges-bypass-group-subfigure", deduced<IGESSelect_SelectBypassGroup>(aBypassSub, 0));
  // This and the next three differ only in the number given to the class: 1, 2, 0 and -1 in turn.
  add("iges-curves-3d", deduced<IGESSelect_SelectBasicGeom>(aBypassSub, 1));
  add("iges-basic-curves-3d", deduced<IGESSelect_SelectBasicGeom>(aBypassSub, 2));
  add("iges-basic-geom", deduced<IGESSelect_SelectBasicGeom>(aBypassSub, 0));
  add("iges-surfaces", deduced<IGESSelect_SelectBasicGeom>(aBypassSub, -1));
  const Handle(IGESSelect_SelectFaces) aFaces = deduced<IGESSelect_SelectFaces>(aBypassSub);
  add("iges-faces", aFaces);
  // End of the longest chain: roots, subfigures bypassed, faces, then the parameter curves of
  // those faces.
  add("iges-pcurves", deduced<IGESSelect_SelectPCurves>(aFaces, Standard_True));
  // The type selection is reversed, so it lets through the roots that are not subfigure
  // definitions.
  add("iges-no-indep-subfigure-def",
      reversed(deduced<IFSelect_SelectType>(aRoots, STANDARD_TYPE(IGESBasic_SubfigureDef))));

  // One signature object is shared by the two combined signatures and the counter below, so a
  // change to it shows in all of them.
  const Handle(IGESSelect_IGESTypeForm) aType = new IGESSelect_IGESTypeForm(Standard_True);
  add("iges-type", aType);
  const Handle(IFSelect_SignMultiple) aTypeStatus = new IFSelect_SignMultiple("IGES Type Form    Status");
  // The parts appear in the order they are added, here the type and then the status, as in the
  // title.
  aTypeStatus->Add(aType, 15, Standard_False);
  aTypeStatus->Add(new IGESSelect_SignStatus, 0, Standard_False);
  add("iges-type-status", aTypeStatus);
  const Handle(IFSelect_SignMultiple) aTypeName = new IFSelect_SignMultiple("IGES Type Form  TypeName");
  aTypeName->Add(aType, 4, Standard_False);
  aTypeName->Add(new IFSelect_SignType(Standard_True), 0, Standard_False);
  add("iges-type-name", aTypeName);
  add("iges-types", new IFSelect_SignCounter(aType, Standard_False, Standard_True));
  add("iges-levels", new IGESSelect_CounterOfLevelNumber(Standard_True, Standard_False));
  add("iges-level-number", new IGESSelect_SignLevelNumber(Standard_False));
  add("iges-name", new IGESSelect_IGESName);
  // One class serves the six colour items; the number from 1 to 6 chooses the form of the answer.
  add("iges-color-number", new IGESSelect_SignColor(1));
  add("iges-color-name", new IGESSelect_SignColor(2));
  add("iges-color-rgb", new IGESSelect_SignColor(3));
  add("iges-color-red", new IGESSelect_SignColor(4));
  add("iges-color-green", new IGESSelect_SignColor(5));
  add("iges-color-blue", new IGESSelect_SignColor(6));

  const Handle(IGESSelect_EditHeader) aHeaderEdit = new IGESSelect_EditHeader;
  add("iges-header-edit", aHeaderEdit);
  // The form comes from the very editor registered above, so the two items belong together and are
  // replaced together when the session is customised again.
  add("iges-header", aHeaderEdit->Form(Standard_False, Standard_True));
  const Handle(IGESSelect_EditDirPart) aDirPartEdit = new IGESSelect_EditDirPart;
  add("iges-dir-part-edit", aDirPartEdit);
  add("iges-dir-part", aDirPartEdit->Form(Standard_False, Standard_True));

  // Held by the controller and not by the session: each session customised sets it anew, and the
  // signature of the latest one stands.
  mySignType = aTypeName;
}
