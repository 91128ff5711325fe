/*
 * Answers who refers to an entity, what it refers to and which entities are roots, by passing the
 * questions on to one graph held as a member. The constructors differ just in how that graph is
 * built: from a model with a library, a protocol or neither, or from an existing graph. The
 * queries keep no result, so a repeated question goes to the graph again.
 */
#include <Interface_ShareTool.hxx>

Interface_ShareTool::Interface_ShareTool(const Handle(Interface_InterfaceModel)& theModel,
                                         const Interface_GeneralLib&             theLib)
    : myGraph(theModel, theLib)
{
}

Interface_ShareTool::Interface_ShareTool(const Handle(Interface_InterfaceModel)& theModel,
                                         const Handle(Interface_Protocol)&       theProtocol)
    : myGraph(theModel, theProtocol)
{
}

Interface_ShareTool::Interface_ShareTool(const Handle(Interface_InterfaceModel)& theModel)
    : myGraph(theModel)
{
}

Interface_ShareTool::Interface_ShareTool(const Interface_Graph& theGraph)
    : myGraph(theGraph)
{
}

Standard_Boolean Interface_ShareTool::IsShared(const Handle(Standard_Transient)& theEnt) const
{
  return myGraph.Sharings(theEnt).NbEntities() > 0;
}

Interface_EntityIterator Interface_ShareTool::Sharings(const Handle(Standard_Transient)& theEnt) const
{
  return myGraph.Sharings(theEnt);
}

Interface_EntityIterator Interface_ShareTool::Shareds(const Handle(Standard_Transient)& theEnt) const
{
  return myGraph.Shareds(theEnt);
}

Interface_EntityIterator Interface_ShareTool::RootEntities() const
{
  return myGraph.RootEntities();
}

Standard_Integer Interface_ShareTool::NbTypedSharings(const Handle(Standard_Transient)& theEnt,
                                                      const Handle(Standard_Type)&      theType) const
{
  return myGraph.Sharings(theEnt).NbTyped(theType);
}

Handle(Standard_Transient) Interface_ShareTool::TypedSharing(const Handle(Standard_Transient)& theEnt,
                                                             const Handle(Standard_Type)&      theType) const
{
  // The sharings are filtered by kind before they are counted, so those of other kinds do not make
  // the answer null; front() is reached with exactly one item.
  const Interface_EntityIterator aTyped = myGraph.Sharings(theEnt).Typed(theType);
  if (aTyped.NbEntities() != 1)
    return Handle(Standard_Transient)();
  return aTyped.Items().front();
}
