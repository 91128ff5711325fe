// A selection of the single views (or drawing frames) to which the entities
// of its input are attached ("Single Views attached"), each once, in the
// order they are met: a single view or a drawing gives itself, an entity
// drawn in a single view that view; an entity drawn in a list of views, or
// in none, gives nothing.
#ifndef IGESSelect_SelectSingleViewFrom_HeaderFile
#define IGESSelect_SelectSingleViewFrom_HeaderFile

#include <IFSelect_SelectDeduct.hxx>

DEFINE_STANDARD_HANDLE(IGESSelect_SelectSingleViewFrom, IFSelect_SelectDeduct)

class IGESSelect_SelectSingleViewFrom : public IFSelect_SelectDeduct
{
public:
  Standard_EXPORT IGESSelect_SelectSingleViewFrom();

  Standard_EXPORT Interface_EntityIterator RootResult(const Interface_Graph& theGraph) const override;
  Standard_EXPORT TCollection_AsciiString  Label() const override;

  DEFINE_STANDARD_RTTI(IGESSelect_SelectSingleViewFrom)

protected:
  Standard_EXPORT Standard_Boolean HasUniqueResult() const override;
};

#endif
