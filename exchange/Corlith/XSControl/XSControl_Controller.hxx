// The controller of a norm in the exchange framework: its names, its work
// library and protocol, its read and write actors, its write modes and the
// session items that every work session of the norm gets.
//
// Registry: AutoRecord() records the controller under its two names for the
// rest of the process (a later record under a name replaces the former
// one); Recorded(name) finds it, null when none.  Not guarded against
// concurrent use: controllers are recorded once, at set-up.
//
// Session items: AddSessionItem(item, name, applied) keeps them in the
// order of addition; applied "send" marks a modifier that is applied to
// every file sent.  A name already used by another item is refused: the
// message "Session item name already used : <name>" goes to the default
// messenger and the item is not kept.  Customise(WS) adds the items to the
// session under their names, a modifier active only when it is "send".
//
// Write: TransferWriteShape sets the write actor's ModeTrans to the mode,
// transfers a shape mapper in the finder process (which binds the result;
// a finder process without model is given the target model first) and
// adds the entity of the result, with the entities it refers to, to the
// model.  Done when an entity was produced, fail when the actor gave
// no result, error without actor or when it does not recognise the shape.
// TransferWriteTransient does the same with a transient mapper.
#ifndef XSControl_Controller_HeaderFile
#define XSControl_Controller_HeaderFile

#include <IFSelect_ReturnStatus.hxx>
#include <Interface_CheckIterator.hxx>
#include <IFSelect_Signature.hxx>
#include <IFSelect_WorkLibrary.hxx>
#include <TopoDS_Shape.hxx>
#include <Transfer_ActorOfFinderProcess.hxx>
#include <Transfer_ActorOfTransientProcess.hxx>

#include <string>
#include <vector>

class XSControl_WorkSession;
DEFINE_STANDARD_HANDLE(XSControl_WorkSession, MMgt_TShared)
DEFINE_STANDARD_HANDLE(XSControl_Controller, MMgt_TShared)

class XSControl_Controller : public MMgt_TShared
{
public:
  // The short name with theShort true, the long one otherwise.
  Standard_EXPORT Standard_CString Name(const Standard_Boolean theShort = Standard_False) const;

  const Handle(IFSelect_WorkLibrary)& WorkLibrary() const noexcept { return myAdaptorLibrary; }
  const Handle(Interface_Protocol)&   Protocol() const noexcept { return myAdaptorProtocol; }
  const Handle(IFSelect_Signature)&   SignType() const noexcept { return mySignType; }

  // --- Profiles: the values of the traced statics kept under a name
  // SettingProfile keeps the current values of the traced statics (those
  // present) under theName, replacing a former profile of that name;
  // ApplyingProfile gives them back those values, false for an unknown
  // profile or when a value is refused.
  Standard_EXPORT virtual Standard_Boolean SettingProfile(const Standard_CString theName);
  Standard_EXPORT virtual Standard_Boolean ApplyingProfile(const Standard_CString theName);

  Standard_EXPORT virtual Handle(Interface_InterfaceModel) NewModel() const = 0;
  // The read actor (the base's one, whatever the model).
  Standard_EXPORT virtual Handle(Transfer_ActorOfTransientProcess) ActorRead(
    const Handle(Interface_InterfaceModel)& theModel) const;
  Standard_EXPORT virtual Handle(Transfer_ActorOfFinderProcess) ActorWrite() const;

  // --- Write modes, for shapes (theShape true) or for other objects
  Standard_EXPORT void SetModeWrite(const Standard_Integer theMin, const Standard_Integer theMax,
                                    const Standard_Boolean theShape = Standard_True);
  // A mode outside the bounds is ignored.
  Standard_EXPORT void SetModeWriteHelp(const Standard_Integer theMode, const Standard_CString theHelp,
                                        const Standard_Boolean theShape = Standard_True);
  // False when no mode was declared.
  Standard_EXPORT Standard_Boolean ModeWriteBounds(Standard_Integer& theMin, Standard_Integer& theMax,
                                                   const Standard_Boolean theShape = Standard_True) const;
  Standard_EXPORT Standard_Boolean IsModeWrite(const Standard_Integer theMode,
                                               const Standard_Boolean theShape = Standard_True) const;
  // "" for a mode without help.
  Standard_EXPORT Standard_CString ModeWriteHelp(const Standard_Integer theMode,
                                                 const Standard_Boolean theShape = Standard_True) const;

  // Brings the norm's statics up to date for a mode; nothing by default.
  Standard_EXPORT virtual void UpdateStatics(const Standard_Integer theMode,
                                             const Standard_CString theCriter = "") const;

  Standard_EXPORT virtual Standard_Boolean RecognizeWriteTransient(const Handle(Standard_Transient)& theObj,
                                                                   const Standard_Integer theMode = 0) const;
  Standard_EXPORT virtual IFSelect_ReturnStatus TransferWriteTransient(
    const Handle(Standard_Transient)& theObj, const Handle(Transfer_FinderProcess)& theFP,
    const Handle(Interface_InterfaceModel)& theModel, const Standard_Integer theMode = 0) const;
  Standard_EXPORT virtual Standard_Boolean RecognizeWriteShape(const TopoDS_Shape&    theShape,
                                                               const Standard_Integer theMode = 0) const;
  Standard_EXPORT virtual IFSelect_ReturnStatus TransferWriteShape(
    const TopoDS_Shape& theShape, const Handle(Transfer_FinderProcess)& theFP,
    const Handle(Interface_InterfaceModel)& theModel, const Standard_Integer theMode = 0) const;

  // --- Session items
  Standard_EXPORT Standard_Boolean AddSessionItem(const Handle(Standard_Transient)& theItem,
                                                  const Standard_CString            theName,
                                                  const Standard_CString            theApplied = "");
  // Null for an unknown name.
  Standard_EXPORT Handle(Standard_Transient) SessionItem(const Standard_CString theName) const;
  // Whether the item was added with "send".
  Standard_EXPORT Standard_Boolean IsApplied(const Handle(Standard_Transient)& theItem) const;
  Standard_Integer NbSessionItems() const noexcept { return static_cast<Standard_Integer>(myItems.size()); }

  // Records a static parameter to show at the given level; in order.
  Standard_EXPORT void TraceStatic(const Standard_CString theName, const Standard_Integer theLevel);
  Standard_Integer NbTracedStatics() const noexcept { return static_cast<Standard_Integer>(myTraced.size()); }
  // Standard_OutOfRange outside 1..NbTracedStatics.
  Standard_EXPORT Standard_CString TracedStatic(const Standard_Integer theNum, Standard_Integer& theLevel) const;

  Standard_EXPORT virtual void Customise(Handle(XSControl_WorkSession)& theWS);

  // --- Clusters: a norm that writes a file from several parts gathers
  // them in a context and resolves it when the file is written.  By
  // default there is no context, and resolving one checks nothing.
  Standard_EXPORT virtual Handle(Standard_Transient) ClusterContext(const Handle(XSControl_WorkSession)& theWS) const;
  Standard_EXPORT virtual Interface_CheckIterator ResolveCluster(const Handle(XSControl_WorkSession)& theWS,
                                                                 const Handle(Standard_Transient)&    theContext) const;

  Standard_EXPORT void                                AutoRecord() const;
  Standard_EXPORT static Handle(XSControl_Controller) Recorded(const Standard_CString theName);

  DEFINE_STANDARD_RTTI(XSControl_Controller)

protected:
  Standard_EXPORT XSControl_Controller(const Standard_CString theLongName, const Standard_CString theShortName);

  // Transfers theMapper with the write actor in the mode; see above.
  Standard_EXPORT IFSelect_ReturnStatus transferWrite(const Handle(Transfer_Finder)&          theMapper,
                                                      const Handle(Transfer_FinderProcess)&   theFP,
                                                      const Handle(Interface_InterfaceModel)& theModel,
                                                      const Standard_Integer                  theMode) const;

  Handle(IFSelect_WorkLibrary)            myAdaptorLibrary;
  Handle(Interface_Protocol)              myAdaptorProtocol;
  Handle(IFSelect_Signature)              mySignType;
  Handle(Transfer_ActorOfTransientProcess) myAdaptorRead;
  Handle(Transfer_ActorOfFinderProcess)   myAdaptorWrite;

private:
  struct Modes
  {
    Standard_Boolean                     myDeclared = Standard_False;
    Standard_Integer                     myMin      = 0;
    Standard_Integer                     myMax      = -1;
    std::vector<TCollection_AsciiString> myHelps;
  };
  struct SessionEntry
  {
    Handle(Standard_Transient) myItem;
    std::string                myName;
    Standard_Boolean           mySend;
  };
  const Modes& modes(const Standard_Boolean theShape) const { return theShape ? myShapeModes : myTransientModes; }

  TCollection_AsciiString                                 myLongName;
  TCollection_AsciiString                                 myShortName;
  Modes                                                   myShapeModes;
  Modes                                                   myTransientModes;
  std::vector<SessionEntry>                               myItems;
  std::vector<std::pair<std::string, Standard_Integer>>  myTraced;
  std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> myProfiles;
};

#endif
