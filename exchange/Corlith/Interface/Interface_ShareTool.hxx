// Answers the sharing questions of the module operations (checks, names,
// categories) over one model, through its graph (Interface_Graph).
#ifndef Interface_ShareTool_HeaderFile
#define Interface_ShareTool_HeaderFile

#include <Interface_Graph.hxx>

class Interface_ShareTool
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Interface_ShareTool(const Handle(Interface_InterfaceModel)& theModel,
                                      const Interface_GeneralLib&             theLib);
  Standard_EXPORT Interface_ShareTool(const Handle(Interface_InterfaceModel)& theModel,
                                      const Handle(Interface_Protocol)&       theProtocol);
  // With the model's own protocol.
  Standard_EXPORT explicit Interface_ShareTool(const Handle(Interface_InterfaceModel)& theModel);
  Standard_EXPORT explicit Interface_ShareTool(const Interface_Graph& theGraph);

  const Handle(Interface_InterfaceModel)& Model() const noexcept { return myGraph.Model(); }
  const Interface_Graph&                  Graph() const noexcept { return myGraph; }

  // Whether an entity of the model refers to theEnt.
  Standard_EXPORT Standard_Boolean         IsShared(const Handle(Standard_Transient)& theEnt) const;
  Standard_EXPORT Interface_EntityIterator Sharings(const Handle(Standard_Transient)& theEnt) const;
  Standard_EXPORT Interface_EntityIterator Shareds(const Handle(Standard_Transient)& theEnt) const;
  Standard_EXPORT Interface_EntityIterator RootEntities() const;
  Standard_EXPORT Standard_Integer         NbTypedSharings(const Handle(Standard_Transient)& theEnt,
                                                           const Handle(Standard_Type)&      theType) const;
  // The only sharing of kind theType, null when there is none or several.
  Standard_EXPORT Handle(Standard_Transient) TypedSharing(const Handle(Standard_Transient)& theEnt,
                                                          const Handle(Standard_Type)&      theType) const;

private:
  Interface_Graph myGraph;
};

#endif
