// Parts of the entities of a graph, each part a list of entities: a
// dispatch fills them (one part per packet) and the work session reads them.
//
// The parts are loaded from outside: SetLoad() marks the iterator as loaded
// that way, AddPart() opens a new part (the current part for the additions),
// GetFromEntity / GetFromIter add entities of the graph to it.  An entity
// that the graph does not hold is ignored; an entity added twice to one part
// stays in it once.  An entity may belong to several parts: PartNums(e) says
// in how many it is.  Adding before any AddPart opens the first part.
//
// Walk: Start(), then while More(): Entities(), Next(); parts come in the
// order of their creation.  Entities() raises Standard_NoSuchObject when
// More() is false.
#ifndef IFGraph_SubPartsIterator_HeaderFile
#define IFGraph_SubPartsIterator_HeaderFile

#include <Interface_Graph.hxx>

#include <vector>

class IFGraph_SubPartsIterator
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT explicit IFGraph_SubPartsIterator(const Interface_Graph& theGraph);

  const Interface_Graph& Graph() const noexcept { return myGraph; }
  const Handle(Interface_InterfaceModel)& Model() const noexcept { return myGraph.Model(); }

  void             SetLoad() noexcept { myLoaded = Standard_True; }
  Standard_Boolean IsLoaded() const noexcept { return myLoaded; }

  Standard_EXPORT void AddPart();
  Standard_EXPORT void GetFromEntity(const Handle(Standard_Transient)& theEnt, const Standard_Boolean theAll);
  Standard_EXPORT void GetFromIter(const Interface_EntityIterator& theIter);

  Standard_Integer NbParts() const noexcept { return static_cast<Standard_Integer>(myParts.size()); }
  // Number of entities of part theNum (Standard_OutOfRange outside 1..NbParts).
  Standard_EXPORT Standard_Integer NbEntities(const Standard_Integer theNum) const;
  // The entities of part theNum, in the order of their addition.
  Standard_EXPORT Interface_EntityIterator Entities(const Standard_Integer theNum) const;
  // In how many parts theEnt is (0 for an entity outside the graph).
  Standard_EXPORT Standard_Integer PartNums(const Handle(Standard_Transient)& theEnt) const;
  // The entities of the graph that are in no part.
  Standard_EXPORT Interface_EntityIterator Remainder() const;

  void             Start() const noexcept { myCurrent = 0; }
  Standard_Boolean More() const noexcept { return myCurrent < myParts.size(); }
  void             Next() const noexcept
  {
    if (myCurrent < myParts.size())
      ++myCurrent;
  }
  Standard_EXPORT Interface_EntityIterator Entities() const;

private:
  void add(const Standard_Integer theNum);

  Interface_Graph                            myGraph;
  Standard_Boolean                           myLoaded = Standard_False;
  std::vector<std::vector<Standard_Integer>> myParts;   // entity numbers
  std::vector<Standard_Integer>              myCount;   // parts per entity number
  std::vector<Standard_Integer>              myLastPart; // last part an entity went to
  mutable std::size_t                        myCurrent = 0;
};

#endif
