// Explores an IGES model down to its face-like entities: faces, trimmed
// and bounded surfaces, surfaces (plane surfaces excepted) and bounded
// planes, looking through groups, single parents, solids and shells.
#ifndef IGESSelect_SelectFaces_HeaderFile
#define IGESSelect_SelectFaces_HeaderFile

#include <IFSelect_SelectExplore.hxx>

DEFINE_STANDARD_HANDLE(IGESSelect_SelectFaces, IFSelect_SelectExplore)

class IGESSelect_SelectFaces : public IFSelect_SelectExplore
{
public:
  // Explores without level limit.
  Standard_EXPORT IGESSelect_SelectFaces();

  Standard_EXPORT Standard_Boolean Explore(const Standard_Integer            theLevel,
                                           const Handle(Standard_Transient)& theEnt,
                                           const Interface_Graph&            theGraph,
                                           Interface_EntityIterator&         theExplored) const override;

  // "Faces"
  Standard_EXPORT TCollection_AsciiString ExploreLabel() const override;

  DEFINE_STANDARD_RTTI(IGESSelect_SelectFaces)
};

#endif
