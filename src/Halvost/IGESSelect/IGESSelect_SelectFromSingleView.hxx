// A selection of the entities drawn in the single views of its input
// ("Entities attached to a single View"), in the order of the graph.  Input
// entities that are not single views (lists of views, drawings, others)
// hold nothing.
#ifndef IGESSelect_SelectFromSingleView_HeaderFile
#define IGESSelect_SelectFromSingleView_HeaderFile

#include <IFSelect_SelectDeduct.hxx>

DEFINE_STANDARD_HANDLE(IGESSelect_SelectFromSingleView, IFSelect_SelectDeduct)

class IGESSelect_SelectFromSingleView : public IFSelect_SelectDeduct
{
public:
  Standard_EXPORT IGESSelect_SelectFromSingleView();

  Standard_EXPORT Interface_EntityIterator RootResult(const Interface_Graph& theGraph) const override;
  Standard_EXPORT TCollection_AsciiString  Label() const override;

  DEFINE_STANDARD_RTTI(IGESSelect_SelectFromSingleView)
};

#endif
