// A selection that explores the entities of its input level by level.
//
// For each entity of the current level, Explore(level, e, G, list) decides:
// false drops e; true with nothing added to list keeps e in the result; true
// with entities added replaces e by them, and they form the next level.  The
// input result is level 1.
//
// Each entity is explored once: an entity met again (at the same level or a
// later one) is ignored, so a cycle of references (a group that holds
// itself, two groups that hold each other) ends, and the result holds each
// entity once, in the order in which entities were kept.  A group whose
// only member is itself is replaced by nothing.
//
// Level limit: 0 or a negative value explores without limit; n > 0 explores
// n levels, and the entities reached beyond level n are kept as they are.
#ifndef IFSelect_SelectExplore_HeaderFile
#define IFSelect_SelectExplore_HeaderFile

#include <IFSelect_SelectDeduct.hxx>

DEFINE_STANDARD_HANDLE(IFSelect_SelectExplore, IFSelect_SelectDeduct)

class IFSelect_SelectExplore : public IFSelect_SelectDeduct
{
public:
  Standard_Integer Level() const noexcept { return myLevel; }

  Standard_EXPORT Interface_EntityIterator RootResult(const Interface_Graph& theGraph) const override;

  Standard_EXPORT virtual Standard_Boolean Explore(const Standard_Integer            theLevel,
                                                   const Handle(Standard_Transient)& theEnt,
                                                   const Interface_Graph&            theGraph,
                                                   Interface_EntityIterator&         theExplored) const = 0;

  // "<ExploreLabel> (Recursive)" without limit, "<ExploreLabel> (Level n)".
  Standard_EXPORT TCollection_AsciiString Label() const override;
  Standard_EXPORT virtual TCollection_AsciiString ExploreLabel() const = 0;

  DEFINE_STANDARD_RTTI(IFSelect_SelectExplore)

protected:
  explicit IFSelect_SelectExplore(const Standard_Integer theLevel) : myLevel(theLevel) {}
  Standard_Boolean HasUniqueResult() const override { return Standard_True; }

private:
  Standard_Integer myLevel;
};

#endif
