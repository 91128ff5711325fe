/*
 * Answers true for every entity, so nothing is dropped: when AddGroup lists members they replace
 * the group, and when it lists nothing the entity itself is the result.
 */
#include <IGESSelect_SelectBypassGroup.hxx>

#include <IGESSelect_Structure.hxx>

IMPLEMENT_STANDARD_RTTI(IGESSelect_SelectBypassGroup, IFSelect_SelectExplore)

IGESSelect_SelectBypassGroup::IGESSelect_SelectBypassGroup(const Standard_Integer theLevel)
    : IFSelect_SelectExplore(theLevel)
{
}

Standard_Boolean IGESSelect_SelectBypassGroup::Explore(const Standard_Integer,
                                                       const Handle(Standard_Transient)& theEnt,
                                                       const Interface_Graph&,
                                                       Interface_EntityIterator& theList) const
{
  // The answer of AddGroup is not used, as passing on a refusal would drop the entity.
  IGESSelect_Structure::AddGroup(theEnt, theList);
  return Standard_True;
}

TCollection_AsciiString IGESSelect_SelectBypassGroup::ExploreLabel() const
{
  return TCollection_AsciiString("Content of Groups");
}
