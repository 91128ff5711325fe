// For each entity of a model, whether another entity of the model refers to
// it (through the shared lists of the general modules, as Interface_Graph
// computes them).  The entities that no one shares are the roots.
#ifndef Interface_ShareFlags_HeaderFile
#define Interface_ShareFlags_HeaderFile

#include <Interface_Graph.hxx>

#include <vector>

class Interface_ShareFlags
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Interface_ShareFlags(const Handle(Interface_InterfaceModel)& theModel,
                                       const Interface_GeneralLib&             theLib);
  Standard_EXPORT Interface_ShareFlags(const Handle(Interface_InterfaceModel)& theModel,
                                       const Handle(Interface_Protocol)&       theProtocol);
  // With the model's own protocol.
  Standard_EXPORT explicit Interface_ShareFlags(const Handle(Interface_InterfaceModel)& theModel);
  Standard_EXPORT explicit Interface_ShareFlags(const Interface_Graph& theGraph);

  const Handle(Interface_InterfaceModel)& Model() const noexcept { return myModel; }

  // False for an entity that the model does not hold.
  Standard_EXPORT Standard_Boolean IsShared(const Handle(Standard_Transient)& theEnt) const;

  Standard_EXPORT Interface_EntityIterator RootEntities() const;
  Standard_Integer NbRoots() const noexcept { return static_cast<Standard_Integer>(myRoots.size()); }
  // Root theNum, from 1 (Standard_OutOfRange otherwise).
  Standard_EXPORT const Handle(Standard_Transient)& Root(const Standard_Integer theNum = 1) const;

private:
  void fill(const Interface_Graph& theGraph);

  Handle(Interface_InterfaceModel) myModel;
  std::vector<char>                myShared; // by entity number, from 1
  std::vector<Standard_Integer>    myRoots;
};

#endif
