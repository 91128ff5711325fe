// The roots of the model: the entities that no other entity of the model
// shares, in the model's order.  An entity that refers only to itself (a
// group holding itself) is a root.
#ifndef IFSelect_SelectModelRoots_HeaderFile
#define IFSelect_SelectModelRoots_HeaderFile

#include <IFSelect_Selection.hxx>

DEFINE_STANDARD_HANDLE(IFSelect_SelectModelRoots, IFSelect_Selection)

class IFSelect_SelectModelRoots : public IFSelect_Selection
{
public:
  IFSelect_SelectModelRoots() = default;
  Standard_EXPORT Interface_EntityIterator RootResult(const Interface_Graph& theGraph) const override;
  // "Root (not shared) Entities from Model"
  Standard_EXPORT TCollection_AsciiString Label() const override;
  DEFINE_STANDARD_RTTI(IFSelect_SelectModelRoots)

protected:
  Standard_Boolean HasUniqueResult() const override { return Standard_True; }
};

#endif
