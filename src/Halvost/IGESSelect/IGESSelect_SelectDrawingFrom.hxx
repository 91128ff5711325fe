// A selection of the drawings to which the entities of its input are
// attached ("Drawings attached"), each once, in the order they are met: a
// drawing gives itself, a view the last drawing that references it, any
// other entity the drawing of its view.
#ifndef IGESSelect_SelectDrawingFrom_HeaderFile
#define IGESSelect_SelectDrawingFrom_HeaderFile

#include <IFSelect_SelectDeduct.hxx>

DEFINE_STANDARD_HANDLE(IGESSelect_SelectDrawingFrom, IFSelect_SelectDeduct)

class IGESSelect_SelectDrawingFrom : public IFSelect_SelectDeduct
{
public:
  Standard_EXPORT IGESSelect_SelectDrawingFrom();

  Standard_EXPORT Interface_EntityIterator RootResult(const Interface_Graph& theGraph) const override;
  Standard_EXPORT TCollection_AsciiString  Label() const override;

  DEFINE_STANDARD_RTTI(IGESSelect_SelectDrawingFrom)

protected:
  Standard_EXPORT Standard_Boolean HasUniqueResult() const override;
};

#endif
