/*
 * Holds the model to be written and steps through its file modifiers one at a time. SetModifier()
 * chooses a modifier and fills myEntities, which Start(), More(), Next() and Value() then walk.
 */
#include <IFSelect_ContextWrite.hxx>

#include <Standard_NoSuchObject.hxx>

IFSelect_ContextWrite::IFSelect_ContextWrite(const Handle(Interface_InterfaceModel)&              theModel,
                                             const Handle(Interface_Protocol)&                    theProtocol,
                                             const std::vector<Handle(IFSelect_GeneralModifier)>& theModifiers,
                                             const Standard_CString                               theFileName)
    : IFSelect_ContextChecks(theModel), myModel(theModel), myProtocol(theProtocol), myFileName(theFileName),
      myModifiers(theModifiers)
{
}

const Interface_Graph& IFSelect_ContextWrite::Graph()
{
  // Built once and shared by later modifiers. SetModifier() asks for the graph only when a
  // modifier has a selection.
  if (!myGraph)
    myGraph.reset(myProtocol.IsNull() ? new Interface_Graph(myModel) : new Interface_Graph(myModel, myProtocol));
  return *myGraph;
}

Standard_Boolean IFSelect_ContextWrite::SetModifier(const Standard_Integer theNum)
{
  // The previous list and position go first, so a refused number leaves no current modifier and an
  // empty walk.
  myEntities.clear();
  myCurrent = 0;
  if (theNum < 1 || theNum > NbModifiers())
  {
    myModifNum = 0;
    return Standard_False;
  }
  myModifNum                                      = theNum;
  const Handle(IFSelect_GeneralModifier)& aModif = myModifiers[theNum - 1];
  myForAll                                        = !aModif->HasSelection();
  if (myForAll)
  {
    for (Standard_Integer aNum = 1; aNum <= myModel->NbEntities(); ++aNum)
      myEntities.push_back(myModel->Value(aNum));
  }
  else
    myEntities = aModif->Selection()->UniqueResult(Graph()).Items();
  return Standard_True;
}

Handle(IFSelect_GeneralModifier) IFSelect_ContextWrite::FileModifier() const
{
  // 0 stands for no current modifier, so modifier 1 is at index 0.
  return myModifNum == 0 ? Handle(IFSelect_GeneralModifier)() : myModifiers[myModifNum - 1];
}

const Handle(Standard_Transient)& IFSelect_ContextWrite::Value() const
{
  if (!More())
    throw Standard_NoSuchObject("IFSelect_ContextWrite::Value");
  return myEntities[myCurrent];
}

Standard_Integer IFSelect_ContextWrite::checkNumber(const Handle(Standard_Transient)& theEnt) const
{
  return myModel.IsNull() ? 0 : myModel->Number(theEnt);
}
