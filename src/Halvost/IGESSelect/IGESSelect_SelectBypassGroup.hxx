// Looks through the groups of its input: a group (any of the four group
// classes) is replaced by its members, explored in turn; every other
// entity, IGES or not, is taken unchanged.
#ifndef IGESSelect_SelectBypassGroup_HeaderFile
#define IGESSelect_SelectBypassGroup_HeaderFile

#include <IFSelect_SelectExplore.hxx>

DEFINE_STANDARD_HANDLE(IGESSelect_SelectBypassGroup, IFSelect_SelectExplore)

class IGESSelect_SelectBypassGroup : public IFSelect_SelectExplore
{
public:
  Standard_EXPORT explicit IGESSelect_SelectBypassGroup(const Standard_Integer theLevel = 0);

  Standard_EXPORT Standard_Boolean Explore(const Standard_Integer            theLevel,
                                           const Handle(Standard_Transient)& theEnt,
                                           const Interface_Graph&            theGraph,
                                           Interface_EntityIterator&         theExplored) const override;

  // "Content of Groups"
  Standard_EXPORT TCollection_AsciiString ExploreLabel() const override;

  DEFINE_STANDARD_RTTI(IGESSelect_SelectBypassGroup)
};

#endif
