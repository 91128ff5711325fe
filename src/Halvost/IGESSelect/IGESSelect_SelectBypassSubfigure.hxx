// Looks through the subfigures of its input: subfigure definitions (308,
// 320) are replaced by their entities, singular and network instances (408,
// 420) by their definitions, rectangular and circular arrays (412, 414) by
// their base entity, each explored in turn.  Other IGES entities are taken
// unchanged; entities that are not IGES entities are dropped.
#ifndef IGESSelect_SelectBypassSubfigure_HeaderFile
#define IGESSelect_SelectBypassSubfigure_HeaderFile

#include <IFSelect_SelectExplore.hxx>

DEFINE_STANDARD_HANDLE(IGESSelect_SelectBypassSubfigure, IFSelect_SelectExplore)

class IGESSelect_SelectBypassSubfigure : public IFSelect_SelectExplore
{
public:
  Standard_EXPORT explicit IGESSelect_SelectBypassSubfigure(const Standard_Integer theLevel = 0);

  Standard_EXPORT Standard_Boolean Explore(const Standard_Integer            theLevel,
                                           const Handle(Standard_Transient)& theEnt,
                                           const Interface_Graph&            theGraph,
                                           Interface_EntityIterator&         theExplored) const override;

  // "Content of Subfigures"
  Standard_EXPORT TCollection_AsciiString ExploreLabel() const override;

  DEFINE_STANDARD_RTTI(IGESSelect_SelectBypassSubfigure)
};

#endif
