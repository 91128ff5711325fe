// Every entity of the model, in the model's order.
#ifndef IFSelect_SelectModelEntities_HeaderFile
#define IFSelect_SelectModelEntities_HeaderFile

#include <IFSelect_Selection.hxx>

DEFINE_STANDARD_HANDLE(IFSelect_SelectModelEntities, IFSelect_Selection)

class IFSelect_SelectModelEntities : public IFSelect_Selection
{
public:
  IFSelect_SelectModelEntities() = default;
  Standard_EXPORT Interface_EntityIterator RootResult(const Interface_Graph& theGraph) const override;
  // "All Entities from Model"
  Standard_EXPORT TCollection_AsciiString Label() const override;
  DEFINE_STANDARD_RTTI(IFSelect_SelectModelEntities)

protected:
  Standard_Boolean HasUniqueResult() const override { return Standard_True; }
};

#endif
