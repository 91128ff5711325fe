// A selection that keeps the entities of its input that meet a criterion:
// those whose Sort answers true, or, reversed (SetDirect(false)), those
// whose Sort answers false.  Sort gets the rank of the entity in the input
// result (from 1).  SortInGraph is the form with the graph; by default it
// asks Sort with the graph's model.
//
// Label: "Picked: <ExtractLabel>" when direct, "Removed: <ExtractLabel>"
// when reversed.
#ifndef IFSelect_SelectExtract_HeaderFile
#define IFSelect_SelectExtract_HeaderFile

#include <IFSelect_SelectDeduct.hxx>

DEFINE_STANDARD_HANDLE(IFSelect_SelectExtract, IFSelect_SelectDeduct)

class IFSelect_SelectExtract : public IFSelect_SelectDeduct
{
public:
  Standard_Boolean IsDirect() const noexcept { return myDirect; }
  void             SetDirect(const Standard_Boolean theDirect) noexcept { myDirect = theDirect; }

  Standard_EXPORT Interface_EntityIterator RootResult(const Interface_Graph& theGraph) const override;

  Standard_EXPORT virtual Standard_Boolean Sort(const Standard_Integer                  theRank,
                                                const Handle(Standard_Transient)&       theEnt,
                                                const Handle(Interface_InterfaceModel)& theModel) const = 0;
  Standard_EXPORT virtual Standard_Boolean SortInGraph(const Standard_Integer            theRank,
                                                       const Handle(Standard_Transient)& theEnt,
                                                       const Interface_Graph&            theGraph) const;

  Standard_EXPORT TCollection_AsciiString Label() const override;
  Standard_EXPORT virtual TCollection_AsciiString ExtractLabel() const = 0;

  DEFINE_STANDARD_RTTI(IFSelect_SelectExtract)

protected:
  IFSelect_SelectExtract() = default;

private:
  Standard_Boolean myDirect = Standard_True;
};

#endif
