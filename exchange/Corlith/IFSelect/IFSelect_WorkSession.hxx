// The work session: a model with its protocol, graph and work library, and
// the items a user works with (selections, signatures, counters,
// dispatches, modifiers, editors, parameters, texts...).
//
// Items:
// - Each item gets an identifier (from 1, in the order of addition) and
//   may have a name.  AddItem(item) records an item without a name (an item
//   already recorded keeps its identifier).  AddNamedItem(name, item)
//   records it under a name; an empty name is AddItem.
// - A name is given to one item only: AddNamedItem with a name already used
//   by another item is refused, the session sends the message
//   "Name already used : <name>" (warning gravity) to its messenger and
//   answers 0; the item under that name stays as it was.  Giving an item
//   its own name again answers its identifier; an item recorded without a
//   name takes the name; an item already recorded under another name is
//   refused in the same way ("Item already named <old> : <name>").
// - ReplaceNamedItem(name, item) gives the name to the item in place of the
//   item that had it, which leaves the session; the new item takes the
//   former one's identifier (its place in the reports).  A name not used
//   yet, or an item the session already holds, is AddNamedItem.
// - Reports list the items in the order of their addition: ItemIdents,
//   ItemNames and ListItems.
// - Active items: for a modifier, active means applied to every file sent
//   (it is "sent"); SetActive changes it.  Other items keep the flag without
//   meaning.
//
// Model and graph: SetModel gives the model (and the protocol, when the
// session has none, from the model); the graph is computed on the protocol
// when first needed and dropped when the model changes.  Graph() raises
// Standard_DomainError without model.  SelectionResult(sel) is the unique
// result of sel on the graph (empty without model).
//
// Sending (SendAll): the model is copied (every entity, by the work
// library's CopyModel with a copy tool on the protocol); the active model
// modifiers, in the order of addition, each edit that copy through a modify
// context on the original graph, restricted to their selection when they
// have one (the context gives them the name of the file); the work library
// then writes the copy with the active file modifiers in their order.  The session's model is never changed by it.
// The checks of the modifiers and of the writing are kept (LastSendChecks).
//
// Share-out (SendSplit): each active dispatch item, in the order of
// addition, splits the result of its final selection into packets, and
// each packet becomes one file: the packet's entities with every entity
// they share, copied in the order of the model, edited by the active model
// modifiers that apply to the dispatch (those without a dispatch or for
// this one), written with the active file modifiers that apply to it.  A
// dispatch that can have a remainder writes it as one more file when it is
// not empty.  The files are named <prefix><n><extension>, n counting from 1
// over all the dispatches (SentFiles lists them); void without an active
// dispatch, fail when a file could not be written (the others are).
#ifndef IFSelect_WorkSession_HeaderFile
#define IFSelect_WorkSession_HeaderFile

#include <IFSelect_Dispatch.hxx>
#include <IFSelect_Modifier.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <IFSelect_Signature.hxx>
#include <IFSelect_Transformer.hxx>
#include <IFSelect_WorkLibrary.hxx>
#include <TColStd_HSequenceOfHAsciiString.hxx>
#include <TColStd_HSequenceOfInteger.hxx>
#include <TColStd_HSequenceOfTransient.hxx>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

DEFINE_STANDARD_HANDLE(IFSelect_WorkSession, MMgt_TShared)

class IFSelect_WorkSession : public MMgt_TShared
{
public:
  Standard_EXPORT IFSelect_WorkSession();

  // The messenger of the session's messages (the default one at first).
  void SetMessenger(const Handle(Message_Messenger)& theMessenger) { myMessenger = theMessenger; }
  const Handle(Message_Messenger)& Messenger() const noexcept { return myMessenger; }

  void SetLibrary(const Handle(IFSelect_WorkLibrary)& theLib) { myLibrary = theLib; }
  const Handle(IFSelect_WorkLibrary)& WorkLibrary() const noexcept { return myLibrary; }
  Standard_EXPORT void SetProtocol(const Handle(Interface_Protocol)& theProtocol);
  const Handle(Interface_Protocol)& Protocol() const noexcept { return myProtocol; }
  void SetSignType(const Handle(IFSelect_Signature)& theSign) { mySignType = theSign; }
  const Handle(IFSelect_Signature)& SignType() const noexcept { return mySignType; }

  // --- Model
  Standard_EXPORT virtual void SetModel(const Handle(Interface_InterfaceModel)& theModel);
  const Handle(Interface_InterfaceModel)& Model() const noexcept { return myModel; }
  Standard_Boolean HasModel() const noexcept { return !myModel.IsNull(); }
  // Reads a file through the work library: done (0), void (cannot open)
  // or error (reading error, or no library or protocol); the model read
  // becomes the session's model.
  Standard_EXPORT IFSelect_ReturnStatus ReadFile(const Standard_CString theName);
  Standard_EXPORT Standard_Integer           NbStartingEntities() const;
  // Null outside 1..NbStartingEntities.
  Standard_EXPORT Handle(Standard_Transient) StartingEntity(const Standard_Integer theNum) const;
  Standard_EXPORT Standard_Integer           StartingNumber(const Handle(Standard_Transient)& theEnt) const;

  // --- Graph and selections
  // Computes the graph again (with theEnforce, or when there is none).
  Standard_EXPORT Standard_Boolean ComputeGraph(const Standard_Boolean theEnforce = Standard_False);
  Standard_EXPORT const Interface_Graph& Graph();
  Standard_EXPORT Interface_EntityIterator EvalSelection(const Handle(IFSelect_Selection)& theSel);
  Standard_EXPORT Handle(TColStd_HSequenceOfTransient) SelectionResult(const Handle(IFSelect_Selection)& theSel);
  // A list from a text: the result of the selection of that name, else the
  // entities of a list of numbers separated by commas ("1,3,4"), else the
  // entity whose label is the text; theEnt given, the entities it shares.
  Standard_EXPORT Handle(TColStd_HSequenceOfTransient) GiveList(const Standard_CString theFirst,
                                                                const Standard_CString theSecond = "");
  // Prints the entities of theIter, one a line: "<number>  <label>  <type>".
  Standard_EXPORT void ListEntities(const Interface_EntityIterator& theIter, const Standard_Integer theMode = 0);

  // --- Items
  Standard_EXPORT Standard_Integer AddItem(const Handle(Standard_Transient)& theItem,
                                           const Standard_Boolean            theActive = Standard_True);
  Standard_EXPORT Standard_Integer AddNamedItem(const Standard_CString            theName,
                                                const Handle(Standard_Transient)& theItem,
                                                const Standard_Boolean            theActive = Standard_True);
  Standard_EXPORT Standard_Integer ReplaceNamedItem(const Standard_CString            theName,
                                                    const Handle(Standard_Transient)& theItem,
                                                    const Standard_Boolean            theActive = Standard_True);
  Standard_EXPORT Handle(Standard_Transient) NamedItem(const Standard_CString theName) const;
  Standard_EXPORT Handle(Standard_Transient) Item(const Standard_Integer theIdent) const;
  // 0 for an item the session does not hold.
  Standard_EXPORT Standard_Integer ItemIdent(const Handle(Standard_Transient)& theItem) const;
  Standard_EXPORT Standard_Integer NameIdent(const Standard_CString theName) const;
  Standard_EXPORT Standard_Boolean HasName(const Handle(Standard_Transient)& theItem) const;
  // Null for an item without name.
  Standard_EXPORT Handle(TCollection_HAsciiString) Name(const Handle(Standard_Transient)& theItem) const;
  Standard_EXPORT Standard_Integer NbItems() const;
  Standard_EXPORT Standard_Boolean RemoveNamedItem(const Standard_CString theName);
  Standard_EXPORT Standard_Boolean RemoveItem(const Handle(Standard_Transient)& theItem);
  Standard_EXPORT Standard_Boolean IsActive(const Handle(Standard_Transient)& theItem) const;
  Standard_EXPORT Standard_Boolean SetActive(const Handle(Standard_Transient)& theItem, const Standard_Boolean theMode);
  // The identifiers (names) of the items of kind theType (all with a null
  // type), in the order of addition; ItemNames skips items without name.
  Standard_EXPORT Handle(TColStd_HSequenceOfInteger) ItemIdents(const Handle(Standard_Type)& theType) const;
  Standard_EXPORT Handle(TColStd_HSequenceOfHAsciiString) ItemNames(const Handle(Standard_Type)& theType) const;
  // Prints "#<ident>  <name>  : <type name>  <label>" per item, in the
  // order of addition (the label of selections, dispatches, modifiers and
  // editors, the name of signatures, the text of strings); with theType,
  // only the items of that kind.
  Standard_EXPORT void ListItems(const Handle(Standard_Type)& theType = Handle(Standard_Type)());

  // --- Modifiers
  // The model modifiers (file modifiers with theModel false), in the order
  // of addition.
  Standard_EXPORT std::vector<Handle(IFSelect_GeneralModifier)> Modifiers(const Standard_Boolean theModel,
                                                                          const Standard_Boolean theActiveOnly) const;
  // Copies the model and applies the active model modifiers to the copy;
  // null without model or library.  The copy tool used is kept by theTC.
  Standard_EXPORT Handle(Interface_InterfaceModel) ModifiedCopy(std::unique_ptr<Interface_CopyTool>& theTC,
                                                                Interface_CheckIterator&             theChecks);
  Standard_EXPORT IFSelect_ReturnStatus SendAll(const Standard_CString theFileName);
  Standard_EXPORT IFSelect_ReturnStatus SendSplit(const Standard_CString thePrefix,
                                                  const Standard_CString theExtension = "");
  // Runs a transformer on the session's model: Perform on its graph, then,
  // when it gives a new model, that model (with the transformer's protocol
  // when it changes it) becomes the session's, each entity of the former
  // model being asked its result (Updated); without a new model the model
  // was changed in place and its graph is computed again.  Void without
  // model, fail when Perform fails (the model is kept), else done.  The
  // checks are kept (LastRunChecks), and the number of entities with a
  // result (LastRunUpdated).
  Standard_EXPORT IFSelect_ReturnStatus RunTransformer(const Handle(IFSelect_Transformer)& theTransformer);
  const Interface_CheckIterator& LastRunChecks() const noexcept { return myRunChecks; }
  Standard_Integer               LastRunUpdated() const noexcept { return myRunUpdated; }
  // The files written by the last SendSplit, in order.
  Standard_EXPORT Handle(TColStd_HSequenceOfHAsciiString) SentFiles() const;
  const Interface_CheckIterator& LastSendChecks() const noexcept { return mySendChecks; }

  DEFINE_STANDARD_RTTI(IFSelect_WorkSession)

private:
  struct Entry
  {
    Handle(Standard_Transient) myItem;
    std::string                myName;
    Standard_Boolean           myActive;
  };
  Standard_Integer find(const Handle(Standard_Transient)& theItem) const;
  void             refuse(const TCollection_AsciiString& theMessage) const;
  // Copies theList (in the model's order) and applies the active model
  // modifiers that apply to theDisp (all without one); their context knows
  // the name of the file to write (theFileName, "" when none).
  Handle(Interface_InterfaceModel) modifiedCopy(const Interface_EntityIterator&      theList,
                                                const Handle(IFSelect_Dispatch)&     theDisp,
                                                std::unique_ptr<Interface_CopyTool>& theTC,
                                                Interface_CheckIterator&             theChecks,
                                                const Standard_CString               theFileName = "");
  // Writes a copy of theList to theFileName; true when written.
  Standard_Boolean sendList(const Interface_EntityIterator& theList, const Handle(IFSelect_Dispatch)& theDisp,
                            const Standard_CString theFileName);

  Handle(Message_Messenger)                     myMessenger;
  Handle(IFSelect_WorkLibrary)                  myLibrary;
  Handle(Interface_Protocol)                    myProtocol;
  Handle(IFSelect_Signature)                    mySignType;
  Handle(Interface_InterfaceModel)              myModel;
  std::unique_ptr<Interface_Graph>              myGraph;
  // By identifier - 1; a removed item leaves a null entry, so identifiers
  // never change.
  std::vector<Entry>                            myItems;
  std::unordered_map<std::string, Standard_Integer> myNames;
  std::unordered_map<const Standard_Transient*, Standard_Integer> myIdents;
  Interface_CheckIterator                       mySendChecks;
  std::vector<TCollection_AsciiString>          mySentFiles;
  Interface_CheckIterator                       myRunChecks;
  Standard_Integer                              myRunUpdated = 0;
};

#endif
