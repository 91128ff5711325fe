/*
 * Holds what a norm brings to an exchange session and runs its writes through the write actor.
 * Names, write modes, session items, traced statics and profiles are plain members filled by the
 * setters, while the actors and the protocol stay null until a derived class assigns them. Both
 * public write methods wrap their object in a mapper and go through transferWrite, which sets the
 * actor's mode, checks recognition, runs the finder process and puts the result in the model.
 * Customise hands the kept items to a session, and a registry shared by the whole process finds
 * controllers by name.
 */
#include <XSControl_Controller.hxx>
#include <Interface_Static.hxx>

#include <IFSelect_GeneralModifier.hxx>
#include <Message.hxx>
#include <Standard_OutOfRange.hxx>
#include <TransferBRep_ShapeMapper.hxx>
#include <Transfer_SimpleBinderOfTransient.hxx>
#include <Transfer_TransientMapper.hxx>
#include <XSControl_WorkSession.hxx>

#include <cstring>
#include <unordered_map>

IMPLEMENT_STANDARD_RTTI(XSControl_Controller, MMgt_TShared)

namespace
{
// The map is a function-local static, so it is built on the first call; a controller recorded
// while other static objects are still being initialised finds it ready.
std::unordered_map<std::string, Handle(XSControl_Controller)>& registry()
{
  static std::unordered_map<std::string, Handle(XSControl_Controller)> theRegistry;
  return theRegistry;
}
} // namespace

// Only the names are set here. Until a derived class assigns myAdaptorWrite, the recognition
// methods answer false and a write of a non-null object returns IFSelect_RetError.
XSControl_Controller::XSControl_Controller(const Standard_CString theLongName, const Standard_CString theShortName)
    : myLongName(theLongName), myShortName(theShortName)
{
}

// The pointer refers to the controller's own string, so it must not be kept longer than the
// controller.
Standard_CString XSControl_Controller::Name(const Standard_Boolean theShort) const
{
  return theShort ? myShortName.ToCString() : myLongName.ToCString();
}

Handle(Transfer_ActorOfTransientProcess) XSControl_Controller::ActorRead(const Handle(Interface_InterfaceModel)&) const
{
  return myAdaptorRead;
}

Handle(Transfer_ActorOfFinderProcess) XSControl_Controller::ActorWrite() const
{
  return myAdaptorWrite;
}

// Declares the modes theMin to theMax, both included, and drops every help text set before, so
// help must be given after this call. Bounds 0 and 4 make five empty help slots; a minimum above
// the maximum, such as 1 and 0, makes the modes undeclared with no slot.
void XSControl_Controller::SetModeWrite(const Standard_Integer theMin, const Standard_Integer theMax,
                                        const Standard_Boolean theShape)
{
  Modes& aModes     = theShape ? myShapeModes : myTransientModes;
  aModes.myDeclared = theMin <= theMax;
  aModes.myMin      = theMin;
  aModes.myMax      = theMax;
  aModes.myHelps.assign(aModes.myDeclared ? static_cast<std::size_t>(theMax - theMin) + 1 : 0,
                        TCollection_AsciiString());
}

// The bounds test comes before the indexing and keeps it inside myHelps, whose slot 0 belongs to
// myMin: with bounds 1 to 3, mode 3 goes to slot 2.
void XSControl_Controller::SetModeWriteHelp(const Standard_Integer theMode, const Standard_CString theHelp,
                                            const Standard_Boolean theShape)
{
  Modes& aModes = theShape ? myShapeModes : myTransientModes;
  if (IsModeWrite(theMode, theShape))
    aModes.myHelps[theMode - aModes.myMin] = TCollection_AsciiString(theHelp);
}

// Both bounds are written even when the answer is false. They are then 0 and -1 if nothing was
// ever declared, so a loop from minimum to maximum runs zero times.
Standard_Boolean XSControl_Controller::ModeWriteBounds(Standard_Integer& theMin, Standard_Integer& theMax,
                                                       const Standard_Boolean theShape) const
{
  const Modes& aModes = modes(theShape);
  theMin              = aModes.myMin;
  theMax              = aModes.myMax;
  return aModes.myDeclared;
}

Standard_Boolean XSControl_Controller::IsModeWrite(const Standard_Integer theMode, const Standard_Boolean theShape) const
{
  const Modes& aModes = modes(theShape);
  return aModes.myDeclared && theMode >= aModes.myMin && theMode <= aModes.myMax;
}

// The text returned is the stored string itself; a later SetModeWrite or SetModeWriteHelp for the
// same kind of object can make the pointer invalid.
Standard_CString XSControl_Controller::ModeWriteHelp(const Standard_Integer theMode,
                                                     const Standard_Boolean theShape) const
{
  if (!IsModeWrite(theMode, theShape))
    return "";
  const Modes& aModes = modes(theShape);
  return aModes.myHelps[theMode - aModes.myMin].ToCString();
}

// Though const, this changes the shared write actor: the mode is set first because recognition may
// depend on it, and it stays set after the call.
Standard_Boolean XSControl_Controller::RecognizeWriteTransient(const Handle(Standard_Transient)& theObj,
                                                               const Standard_Integer            theMode) const
{
  if (myAdaptorWrite.IsNull())
    return Standard_False;
  myAdaptorWrite->ModeTrans() = theMode;
  return myAdaptorWrite->Recognize(new Transfer_TransientMapper(theObj));
}

Standard_Boolean XSControl_Controller::RecognizeWriteShape(const TopoDS_Shape&    theShape,
                                                           const Standard_Integer theMode) const
{
  if (myAdaptorWrite.IsNull())
    return Standard_False;
  myAdaptorWrite->ModeTrans() = theMode;
  return myAdaptorWrite->Recognize(new TransferBRep_ShapeMapper(theShape));
}

// Common path of both write methods. The null tests come first, then recognition, so an object the
// actor refuses leaves the finder process and the model untouched.
IFSelect_ReturnStatus XSControl_Controller::transferWrite(const Handle(Transfer_Finder)&          theMapper,
                                                          const Handle(Transfer_FinderProcess)&   theFP,
                                                          const Handle(Interface_InterfaceModel)& theModel,
                                                          const Standard_Integer                  theMode) const
{
  if (myAdaptorWrite.IsNull() || theFP.IsNull() || theModel.IsNull())
    return IFSelect_RetError;
  myAdaptorWrite->ModeTrans() = theMode;
  if (!myAdaptorWrite->Recognize(theMapper))
    return IFSelect_RetError;
  // The actor translates into the finder process's model: one without
  // model translates into the target model.
  if (!theFP->HasModel())
    theFP->SetModel(theModel);
  // The actor must be in place before Transfer, which relies on it to translate the mapper.
  theFP->SetActor(myAdaptorWrite);
  // A binder of another kind becomes null in the down-cast and counts as no result, just like a
  // missing binder.
  const Handle(Transfer_SimpleBinderOfTransient) aBinder =
    Handle(Transfer_SimpleBinderOfTransient)::DownCast(theFP->Transfer(theMapper));
  if (aBinder.IsNull() || !aBinder->HasResult())
    return IFSelect_RetFail;
  // The controller's own protocol comes before the model's. A protocol is needed to find the
  // entities that the result refers to; with neither, the result is added alone.
  const Handle(Interface_Protocol) aProtocol = myAdaptorProtocol.IsNull() ? theModel->Protocol() : myAdaptorProtocol;
  if (aProtocol.IsNull())
    theModel->AddEntity(aBinder->Result());
  else
    theModel->AddWithRefs(aBinder->Result(), aProtocol, 0, Standard_False);
  return IFSelect_RetDone;
}

// A null object gives IFSelect_RetVoid before anything else is looked at, so nothing to write is
// told apart from a failed write.
IFSelect_ReturnStatus XSControl_Controller::TransferWriteTransient(const Handle(Standard_Transient)&       theObj,
                                                                   const Handle(Transfer_FinderProcess)&   theFP,
                                                                   const Handle(Interface_InterfaceModel)& theModel,
                                                                   const Standard_Integer theMode) const
{
  if (theObj.IsNull())
    return IFSelect_RetVoid;
  return transferWrite(new Transfer_TransientMapper(theObj), theFP, theModel, theMode);
}

IFSelect_ReturnStatus XSControl_Controller::TransferWriteShape(const TopoDS_Shape&                     theShape,
                                                               const Handle(Transfer_FinderProcess)&   theFP,
                                                               const Handle(Interface_InterfaceModel)& theModel,
                                                               const Standard_Integer                  theMode) const
{
  if (theShape.IsNull())
    return IFSelect_RetVoid;
  return transferWrite(new TransferBRep_ShapeMapper(theShape), theFP, theModel, theMode);
}

// Names are compared exactly, and the first item under a name stays. The same item may be added
// under several names, since only names are checked.
Standard_Boolean XSControl_Controller::AddSessionItem(const Handle(Standard_Transient)& theItem,
                                                      const Standard_CString            theName,
                                                      const Standard_CString            theApplied)
{
  if (theItem.IsNull() || theName == nullptr || theName[0] == '\0')
    return Standard_False;
  for (const SessionEntry& anEntry : myItems)
    if (anEntry.myName == theName)
    {
      Message::DefaultMessenger()->Send(TCollection_AsciiString("Session item name already used : ") + theName,
                                        Message_Warning, Standard_True);
      return Standard_False;
    }
  // Only the exact lower-case word "send" sets the flag; null, an empty text or another word
  // leaves it false.
  const Standard_Boolean aSend = theApplied != nullptr && std::strcmp(theApplied, "send") == 0;
  myItems.push_back(SessionEntry{theItem, theName, aSend});
  return Standard_True;
}

Handle(Standard_Transient) XSControl_Controller::SessionItem(const Standard_CString theName) const
{
  for (const SessionEntry& anEntry : myItems)
    if (theName != nullptr && anEntry.myName == theName)
      return anEntry.myItem;
  return nullptr;
}

// Items are compared by handle, not by content. One added under two names answers with the flag of
// its first addition.
Standard_Boolean XSControl_Controller::IsApplied(const Handle(Standard_Transient)& theItem) const
{
  for (const SessionEntry& anEntry : myItems)
    if (anEntry.myItem == theItem)
      return anEntry.mySend;
  return Standard_False;
}

void XSControl_Controller::TraceStatic(const Standard_CString theName, const Standard_Integer theLevel)
{
  if (theName != nullptr)
    myTraced.emplace_back(theName, theLevel);
}

// Numbers start at 1, so number 1 reads slot 0. The name points into the stored list, and a later
// TraceStatic may move it.
Standard_CString XSControl_Controller::TracedStatic(const Standard_Integer theNum, Standard_Integer& theLevel) const
{
  if (theNum < 1 || theNum > NbTracedStatics())
    throw Standard_OutOfRange("XSControl_Controller::TracedStatic");
  theLevel = myTraced[theNum - 1].second;
  return myTraced[theNum - 1].first.c_str();
}

void XSControl_Controller::Customise(Handle(XSControl_WorkSession)& theWS)
{
  if (theWS.IsNull())
    return;
  for (const SessionEntry& anEntry : myItems)
  {
    const Standard_Boolean aModifier = anEntry.myItem->IsKind(STANDARD_TYPE(IFSelect_GeneralModifier));
    // The last argument is false just for a modifier added without "send"; a selection or another
    // item that is not a modifier gets true whatever its flag.
    theWS->AddNamedItem(anEntry.myName.c_str(), anEntry.myItem, !aModifier || anEntry.mySend);
  }
}

// Values are collected in full before the profile is touched and are kept as string copies, so
// later changes to a static do not alter the profile. A traced static that is not present is left
// out, and ApplyingProfile will not touch it.
Standard_Boolean XSControl_Controller::SettingProfile(const Standard_CString theName)
{
  if (theName == nullptr)
    return Standard_False;
  std::vector<std::pair<std::string, std::string>> aValues;
  for (const auto& aTraced : myTraced)
    if (Interface_Static::IsPresent(aTraced.first.c_str()))
    {
      const Standard_CString aValue = Interface_Static::CVal(aTraced.first.c_str());
      aValues.emplace_back(aTraced.first, aValue == nullptr ? "" : aValue);
    }
  for (auto& aProfile : myProfiles)
    if (aProfile.first == theName)
    {
      aProfile.second = std::move(aValues);
      return Standard_True;
    }
  myProfiles.emplace_back(theName, std::move(aValues));
  return Standard_True;
}

Standard_Boolean XSControl_Controller::ApplyingProfile(const Standard_CString theName)
{
  if (theName == nullptr)
    return Standard_False;
  for (const auto& aProfile : myProfiles)
    if (aProfile.first == theName)
    {
      Standard_Boolean anAll = Standard_True;
      // A refused value does not stop the loop: the remaining values are still set and those
      // already set stay, so false can mean a profile applied in part.
      for (const auto& aValue : aProfile.second)
        if (!Interface_Static::SetCVal(aValue.first.c_str(), aValue.second.c_str()))
          anAll = Standard_False;
      return anAll;
    }
  return Standard_False;
}

void XSControl_Controller::UpdateStatics(const Standard_Integer, const Standard_CString) const {}

Handle(Standard_Transient) XSControl_Controller::ClusterContext(const Handle(XSControl_WorkSession)&) const
{
  return nullptr;
}

Interface_CheckIterator XSControl_Controller::ResolveCluster(const Handle(XSControl_WorkSession)&,
                                                             const Handle(Standard_Transient)&) const
{
  return Interface_CheckIterator();
}

void XSControl_Controller::AutoRecord() const
{
  // The handle is counted in the object itself, so the controller must be created with new. The
  // const is cast away because the registry gives out handles that can be modified.
  const Handle(XSControl_Controller) aThis(const_cast<XSControl_Controller*>(this));
  registry()[myLongName.ToCString()]  = aThis;
  registry()[myShortName.ToCString()] = aThis;
}

Handle(XSControl_Controller) XSControl_Controller::Recorded(const Standard_CString theName)
{
  if (theName == nullptr)
    return nullptr;
  // Looking up with find rather than the index operator keeps an unknown name from adding a null
  // entry to the registry.
  const auto anIt = registry().find(theName);
  return anIt == registry().end() ? Handle(XSControl_Controller)() : anIt->second;
}
