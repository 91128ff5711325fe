/*
 * Pairs entities of an original model with their results and walks the subset a modifier applies
 * to. The constructors fill myPairs, which then stays fixed; Select() only rebuilds mySelected, a
 * list of ascending indices into it. The walk, the Selected lists and Trace() go through those
 * indices, while checks and traces are kept by original-model number.
 */
#include <IFSelect_ContextModif.hxx>

#include <IFSelect_GeneralModifier.hxx>
#include <Standard_NoSuchObject.hxx>
#include <Standard_OutOfRange.hxx>

IFSelect_ContextModif::IFSelect_ContextModif(const Interface_Graph& theGraph, const Interface_CopyTool& theTC,
                                             const Standard_CString theFileName)
    : IFSelect_ContextChecks(theGraph.Model()), myGraph(theGraph), myFileName(theFileName)
{
  for (Standard_Integer aNum = 1; aNum <= theGraph.Size(); ++aNum)
  {
    Handle(Standard_Transient) aResult;
    // An entity without a copy gets no pair, so pair indices and entity numbers can differ: if
    // only entities 1, 3 and 4 were copied, they sit at indices 0, 1 and 2.
    if (theTC.Search(theGraph.Entity(aNum), aResult) && !aResult.IsNull())
    {
      mySelected.push_back(myPairs.size());
      myPairs.push_back(Pair{aNum, aResult});
    }
  }
}

IFSelect_ContextModif::IFSelect_ContextModif(const Interface_Graph& theGraph, const Standard_CString theFileName)
    : IFSelect_ContextChecks(theGraph.Model()), myGraph(theGraph), myFileName(theFileName)
{
  for (Standard_Integer aNum = 1; aNum <= theGraph.Size(); ++aNum)
  {
    mySelected.push_back(myPairs.size());
    myPairs.push_back(Pair{aNum, theGraph.Entity(aNum)});
  }
}

void IFSelect_ContextModif::Select(const Interface_EntityIterator& theList)
{
  std::vector<char> aWanted(static_cast<std::size_t>(myGraph.Size()) + 1, 0);
  // Entities outside the graph mark slot 0, which is not read below because pair numbers start at
  // 1. The marks drop repeats and keep model order: with pairs for 1, 3 and 4, the list 4, 1, 4
  // selects indices 0 and 2.
  for (const Handle(Standard_Transient)& anEnt : theList.Items())
    aWanted[myGraph.EntityNumber(anEnt)] = 1;
  // Rebuilt from all pairs, not from the previous selection, so a later call can widen it again.
  mySelected.clear();
  for (std::size_t i = 0; i < myPairs.size(); ++i)
    if (aWanted[myPairs[i].myNum])
      mySelected.push_back(i);
  myCurrent = 0;
}

Standard_Boolean IFSelect_ContextModif::IsSelected(const Handle(Standard_Transient)& theEnt) const
{
  const Standard_Integer aNum = myGraph.EntityNumber(theEnt);
  for (const std::size_t anIndex : mySelected)
    if (myPairs[anIndex].myNum == aNum)
      return aNum > 0;
  return Standard_False;
}

Interface_EntityIterator IFSelect_ContextModif::SelectedOriginal() const
{
  Interface_EntityIterator anIter;
  for (const std::size_t anIndex : mySelected)
    anIter.AddItem(myGraph.Entity(myPairs[anIndex].myNum));
  return anIter;
}

Interface_EntityIterator IFSelect_ContextModif::SelectedResult() const
{
  Interface_EntityIterator anIter;
  for (const std::size_t anIndex : mySelected)
    anIter.AddItem(myPairs[anIndex].myResult);
  return anIter;
}

Handle(Standard_Transient) IFSelect_ContextModif::ValueOriginal() const
{
  if (!More())
    throw Standard_NoSuchObject("IFSelect_ContextModif::ValueOriginal");
  return myGraph.Entity(myPairs[mySelected[myCurrent]].myNum);
}

Handle(Standard_Transient) IFSelect_ContextModif::ValueResult() const
{
  if (!More())
    throw Standard_NoSuchObject("IFSelect_ContextModif::ValueResult");
  return myPairs[mySelected[myCurrent]].myResult;
}

void IFSelect_ContextModif::TraceModifier(const Handle(IFSelect_GeneralModifier)& theModif)
{
  if (!theModif.IsNull())
    myModifiers.push_back(theModif);
}

void IFSelect_ContextModif::Trace(const Standard_CString)
{
  // An entity traced twice is listed twice; past the end of the walk nothing is recorded.
  if (More())
    myTraced.push_back(myPairs[mySelected[myCurrent]].myNum);
}

Handle(IFSelect_GeneralModifier) IFSelect_ContextModif::TracedModifier(const Standard_Integer theNum) const
{
  if (theNum < 1 || theNum > NbTracedModifiers())
    throw Standard_OutOfRange("IFSelect_ContextModif::TracedModifier");
  return myModifiers[theNum - 1];
}

Interface_EntityIterator IFSelect_ContextModif::Traced() const
{
  Interface_EntityIterator anIter;
  for (const Standard_Integer aNum : myTraced)
    anIter.AddItem(myGraph.Entity(aNum));
  return anIter;
}

Standard_Integer IFSelect_ContextModif::checkNumber(const Handle(Standard_Transient)& theEnt) const
{
  if (theEnt.IsNull())
    return 0;
  const Standard_Integer aNum = myGraph.EntityNumber(theEnt);
  if (aNum > 0)
    return aNum;
  // Not in the original model, so it is looked up as a result, over all pairs and not just the
  // selected ones.
  for (const Pair& aPair : myPairs)
    if (aPair.myResult == theEnt)
      return aPair.myNum;
  return 0;
}
