// What a model modifier works with: the original model and its graph, the
// copy tool that made the target model from it, the entities the modifier
// applies to, a check list and a trace.
//
// The applicable entities are the entities of the original model that have
// a copy in the target (all of them at first; Select restricts them to a
// list, as the modifier's selection gives it).  Start/More/Next walk them in
// the original model's order; ValueOriginal is the entity of the original
// model, ValueResult its copy in the target.  Without a copy tool, each
// entity is its own result (a modifier working on the model itself).
//
// Checks (IFSelect_ContextChecks): numbered in the original model; an
// entity of the target is filed under the number of its original.
//
// Trace: TraceModifier announces the modifier that now works (each one is
// listed, in order); Trace records the current entity as modified.
#ifndef IFSelect_ContextModif_HeaderFile
#define IFSelect_ContextModif_HeaderFile

#include <IFSelect_ContextChecks.hxx>
#include <Interface_CopyTool.hxx>
#include <Interface_Graph.hxx>
#include <TCollection_AsciiString.hxx>

#include <vector>

class IFSelect_GeneralModifier;
DEFINE_STANDARD_HANDLE(IFSelect_GeneralModifier, MMgt_TShared)

class IFSelect_ContextModif : public IFSelect_ContextChecks
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT IFSelect_ContextModif(const Interface_Graph& theGraph, const Interface_CopyTool& theTC,
                                        const Standard_CString theFileName = "");
  Standard_EXPORT explicit IFSelect_ContextModif(const Interface_Graph& theGraph,
                                                 const Standard_CString theFileName = "");

  // Restricts the applicable entities to those of theList (entities of the
  // original model).
  Standard_EXPORT void Select(const Interface_EntityIterator& theList);

  const Interface_Graph&                  OriginalGraph() const noexcept { return myGraph; }
  const Handle(Interface_InterfaceModel)& OriginalModel() const noexcept { return myGraph.Model(); }
  void                                    SetProtocol(const Handle(Interface_Protocol)& theProtocol) { myProtocol = theProtocol; }
  const Handle(Interface_Protocol)&       Protocol() const noexcept { return myProtocol; }
  Standard_Boolean                        HasFileName() const noexcept { return myFileName.Length() > 0; }
  Standard_CString                        FileName() const noexcept { return myFileName.ToCString(); }

  Standard_Boolean IsForNone() const noexcept { return mySelected.empty(); }
  Standard_Boolean IsForAll() const noexcept { return mySelected.size() == myPairs.size(); }
  // Whether theEnt (of the original model) is applicable.
  Standard_EXPORT Standard_Boolean IsSelected(const Handle(Standard_Transient)& theEnt) const;
  Standard_Integer SelectedCount() const noexcept { return static_cast<Standard_Integer>(mySelected.size()); }
  Standard_EXPORT Interface_EntityIterator SelectedOriginal() const;
  Standard_EXPORT Interface_EntityIterator SelectedResult() const;

  void             Start() noexcept { myCurrent = 0; }
  Standard_Boolean More() const noexcept { return myCurrent < mySelected.size(); }
  void             Next() noexcept
  {
    if (myCurrent < mySelected.size())
      ++myCurrent;
  }
  // Standard_NoSuchObject when More() is false.
  Standard_EXPORT Handle(Standard_Transient) ValueOriginal() const;
  Standard_EXPORT Handle(Standard_Transient) ValueResult() const;

  Standard_EXPORT void TraceModifier(const Handle(IFSelect_GeneralModifier)& theModif);
  Standard_EXPORT void Trace(const Standard_CString theMessage = "");
  Standard_Integer NbTracedModifiers() const noexcept { return static_cast<Standard_Integer>(myModifiers.size()); }
  // Standard_OutOfRange outside 1..NbTracedModifiers.
  Standard_EXPORT Handle(IFSelect_GeneralModifier) TracedModifier(const Standard_Integer theNum) const;
  // The entities recorded by Trace (original model), in order.
  Standard_EXPORT Interface_EntityIterator Traced() const;

private:
  // The number in the original model of an entity of either model, 0 if none.
  Standard_Integer checkNumber(const Handle(Standard_Transient)& theEnt) const override;

  struct Pair
  {
    Standard_Integer           myNum; // in the original model
    Handle(Standard_Transient) myResult;
  };

  Interface_Graph                         myGraph;
  Handle(Interface_Protocol)              myProtocol;
  TCollection_AsciiString                 myFileName;
  std::vector<Pair>                       myPairs;
  std::vector<std::size_t>                mySelected; // indices into myPairs
  std::size_t                             myCurrent = 0;
  std::vector<Handle(IFSelect_GeneralModifier)> myModifiers;
  std::vector<Standard_Integer>           myTraced;
};

#endif
