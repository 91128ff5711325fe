// A selection: computes a list of entities of a model from its graph.
//
// RootResult(G) is the derived class's own result, which may hold an entity
// several times.  UniqueResult(G) gives that result with each entity once,
// in the order of first appearance (HasUniqueResult true says the root
// result has no duplicates and is taken as it is).  CompleteResult(G) adds
// to the unique result every entity that its entities share, directly or
// not, each once, after them (entities outside the graph are left out).
// FillIterator lists the selections this one
// takes as input (none for a selection computed from the model alone).
#ifndef IFSelect_Selection_HeaderFile
#define IFSelect_Selection_HeaderFile

#include <Interface_EntityIterator.hxx>
#include <Interface_Graph.hxx>
#include <MMgt_TShared.hxx>
#include <TCollection_AsciiString.hxx>

class IFSelect_SelectionIterator;

DEFINE_STANDARD_HANDLE(IFSelect_Selection, MMgt_TShared)

class IFSelect_Selection : public MMgt_TShared
{
public:
  Standard_EXPORT virtual Interface_EntityIterator RootResult(const Interface_Graph& theGraph) const = 0;
  Standard_EXPORT Interface_EntityIterator UniqueResult(const Interface_Graph& theGraph) const;
  Standard_EXPORT virtual Interface_EntityIterator CompleteResult(const Interface_Graph& theGraph) const;
  // The input selections are appended to theIter (a list of selections).
  Standard_EXPORT virtual void FillIterator(IFSelect_SelectionIterator& theIter) const;
  Standard_EXPORT virtual TCollection_AsciiString Label() const = 0;

  DEFINE_STANDARD_RTTI(IFSelect_Selection)

protected:
  Standard_EXPORT virtual Standard_Boolean HasUniqueResult() const;
};

#endif
