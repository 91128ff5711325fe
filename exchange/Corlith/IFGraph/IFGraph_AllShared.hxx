// The entities given and everything they share, directly or not: each
// entity once, the given ones first in their order, then the shared ones
// breadth first in the order of the shared lists.  A cycle of references
// ends where it meets an entity already taken.  Entities outside the graph
// are ignored.
#ifndef IFGraph_AllShared_HeaderFile
#define IFGraph_AllShared_HeaderFile

#include <Interface_Graph.hxx>

#include <vector>

class IFGraph_AllShared
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT explicit IFGraph_AllShared(const Interface_Graph& theGraph);
  Standard_EXPORT IFGraph_AllShared(const Interface_Graph& theGraph, const Handle(Standard_Transient)& theEnt);

  Standard_EXPORT void GetFromEntity(const Handle(Standard_Transient)& theEnt);
  Standard_EXPORT void GetFromIter(const Interface_EntityIterator& theIter);

  // The entities gathered so far (the closure is computed on request).
  Standard_EXPORT Interface_EntityIterator Result() const;
  // Their numbers in the graph, in the same order.
  Standard_EXPORT const std::vector<Standard_Integer>& Numbers() const;

private:
  void close() const;

  const Interface_Graph&                myGraph;
  mutable std::vector<char>             mySeen;
  mutable std::vector<Standard_Integer> myList;
  mutable std::size_t                   myDone = 0; // entries of myList already expanded
};

#endif
