// Copies entities of a model, each at most once, through the general
// modules: the copy of an entity is made by NewCopiedCase, or else by
// NewVoid then CopyCase; the pair is recorded before CopyCase runs, so that
// an entity met again while its copy is being filled (a cycle of references)
// gives the copy under construction.
//
// Transferred(e) gives the copy of e, made on the first request and the
// same object afterwards; a null handle gives a null handle; an entity that
// no module can copy raises Interface_InterfaceError.  Search(e, res) only
// looks: it never makes a copy.  Bind(e, res) records a result given by the
// caller; binding an entity already bound to another result raises
// Interface_InterfaceError.
//
// An entity of the model that keeps a redefined content (an entity read with
// errors) is copied as itself, like any other: its copy keeps its class and
// the references to it.
//
// Copying an entity copies its references through Transferred, one call
// within the other: a chain of references THE_DEEP_CHAIN copies deep does
// not go deeper on the call stack.  There, the references of the entity to
// copy that have no copy yet are copied first, each after its own
// references, by a walk with a stack of its own; for files without such
// chains the order of the copies is the same as without it.
//
// FillModel(target) gives the target the header of the model
// (GetFromAnother), copies every entity of the model, renews the implied
// references, then adds to the target the copies of the model's entities in
// the model's order.  Referenced entities that the model does not hold are
// copied but not added to the target.  An entity that keeps a redefined
// content gets in the target a report of its own: the messages of its check
// and a copy of the content (not recorded as a copy: CompleteResult does not
// list it).
#ifndef Interface_CopyTool_HeaderFile
#define Interface_CopyTool_HeaderFile

#include <Interface_EntityIterator.hxx>
#include <Interface_GeneralLib.hxx>
#include <Interface_InterfaceModel.hxx>

#include <unordered_map>
#include <vector>

class Interface_CopyTool
{
public:
  DEFINE_STANDARD_ALLOC

  // The depth of nested copies from which references are copied first.
  static constexpr Standard_Integer THE_DEEP_CHAIN = 256;

  Standard_EXPORT Interface_CopyTool(const Handle(Interface_InterfaceModel)& theModel,
                                     const Interface_GeneralLib&             theLib);
  Standard_EXPORT Interface_CopyTool(const Handle(Interface_InterfaceModel)& theModel,
                                     const Handle(Interface_Protocol)&       theProtocol);
  // With the model's own protocol.
  Standard_EXPORT explicit Interface_CopyTool(const Handle(Interface_InterfaceModel)& theModel);
  Standard_EXPORT virtual ~Interface_CopyTool();

  const Handle(Interface_InterfaceModel)& Model() const noexcept { return myModel; }

  // Forgets every copy and binding.
  Standard_EXPORT void Clear();

  // Makes a copy of theEntFrom into theEntTo; with theMapped true the pair is
  // recorded (before the copy is filled).  False when no module can copy it.
  Standard_EXPORT virtual Standard_Boolean Copy(const Handle(Standard_Transient)& theEntFrom,
                                                Handle(Standard_Transient)&       theEntTo,
                                                const Standard_Boolean            theMapped = Standard_True);

  Standard_EXPORT Handle(Standard_Transient) Transferred(const Handle(Standard_Transient)& theEnt);
  Standard_EXPORT void Bind(const Handle(Standard_Transient)& theEnt, const Handle(Standard_Transient)& theRes);
  Standard_EXPORT Standard_Boolean Search(const Handle(Standard_Transient)& theEnt,
                                          Handle(Standard_Transient)&       theRes) const;

  // RenewImpliedCase for each copy made by this tool, in the order of copy.
  Standard_EXPORT void RenewImpliedRefs();

  Standard_EXPORT void FillModel(const Handle(Interface_InterfaceModel)& theTarget);

  // Every result (copies and bindings), in the order they were recorded.
  Standard_EXPORT Interface_EntityIterator CompleteResult() const;
  Standard_Integer NbCopied() const noexcept { return static_cast<Standard_Integer>(myPairs.size()); }

private:
  Interface_CopyTool(const Interface_CopyTool&)            = delete;
  Interface_CopyTool& operator=(const Interface_CopyTool&) = delete;

  // The references of theEnt that have no copy yet, copied deepest first.
  void copyReferencesFirst(const Handle(Standard_Transient)& theEnt);

  struct Pair
  {
    Handle(Standard_Transient) myFrom;
    Handle(Standard_Transient) myTo;
    Standard_Boolean           myCopied; // made by this tool (not given to Bind)
  };

  Handle(Interface_InterfaceModel)                           myModel;
  Interface_GeneralLib                                       myLib;
  std::vector<Pair>                                          myPairs;
  std::unordered_map<const Standard_Transient*, std::size_t> myIndex;
  Standard_Integer                                           myDepth    = 0; // nested calls of Transferred
  Standard_Integer                                           myDeepFrom = 0; // myDepth when references were last copied first
};

#endif
