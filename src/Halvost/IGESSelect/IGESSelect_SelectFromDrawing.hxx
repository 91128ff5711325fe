// A selection of what the drawings of its input hold ("Entities attached to
// a Drawing"): each drawing of the input (others are passed over) followed
// by the entities it references (its views, its annotations, the entities
// of its directory entry), then, in the order of the graph, every entity
// drawn in one of the views these drawings reference.  An entity may come
// twice (an annotation drawn in a view of its drawing).
#ifndef IGESSelect_SelectFromDrawing_HeaderFile
#define IGESSelect_SelectFromDrawing_HeaderFile

#include <IFSelect_SelectDeduct.hxx>

DEFINE_STANDARD_HANDLE(IGESSelect_SelectFromDrawing, IFSelect_SelectDeduct)

class IGESSelect_SelectFromDrawing : public IFSelect_SelectDeduct
{
public:
  Standard_EXPORT IGESSelect_SelectFromDrawing();

  Standard_EXPORT Interface_EntityIterator RootResult(const Interface_Graph& theGraph) const override;
  Standard_EXPORT TCollection_AsciiString  Label() const override;

  DEFINE_STANDARD_RTTI(IGESSelect_SelectFromDrawing)
};

#endif
