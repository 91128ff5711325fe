#include <IFSelect_SignCounter.hxx>

IMPLEMENT_STANDARD_RTTI(IFSelect_SignCounter, IFSelect_SignatureList)

IFSelect_SignCounter::IFSelect_SignCounter(const Standard_Boolean theWithMap, const Standard_Boolean theWithList)
    : IFSelect_SignatureList(theWithList), myWithMap(theWithMap)
{
}

IFSelect_SignCounter::IFSelect_SignCounter(const Handle(IFSelect_Signature)& theSign,
                                           const Standard_Boolean            theWithMap,
                                           const Standard_Boolean            theWithList)
    : IFSelect_SignatureList(theWithList), mySign(theSign), myWithMap(theWithMap)
{
  if (!theSign.IsNull())
    SetName(theSign->Name());
}

void IFSelect_SignCounter::Clear()
{
  IFSelect_SignatureList::Clear();
  myCounted.clear();
  myKeep.clear();
}

Standard_Boolean IFSelect_SignCounter::AddEntity(const Handle(Standard_Transient)&       theEnt,
                                                 const Handle(Interface_InterfaceModel)& theModel)
{
  if (theEnt.IsNull())
    return Standard_False;
  if (myWithMap)
  {
    if (!myCounted.insert(theEnt.get()).second)
      return Standard_False;
    myKeep.push_back(theEnt);
  }
  AddSign(theEnt, theModel);
  return Standard_True;
}

void IFSelect_SignCounter::AddSign(const Handle(Standard_Transient)&       theEnt,
                                   const Handle(Interface_InterfaceModel)& theModel)
{
  Add(theEnt, Sign(theEnt, theModel).ToCString());
}

TCollection_AsciiString IFSelect_SignCounter::Sign(const Handle(Standard_Transient)&       theEnt,
                                                   const Handle(Interface_InterfaceModel)& theModel) const
{
  if (mySign.IsNull() || theEnt.IsNull())
    return TCollection_AsciiString();
  return TCollection_AsciiString(mySign->Value(theEnt, theModel));
}

void IFSelect_SignCounter::AddList(const Handle(TColStd_HSequenceOfTransient)& theList,
                                   const Handle(Interface_InterfaceModel)&     theModel)
{
  if (theList.IsNull())
    return;
  for (Standard_Integer i = 1; i <= theList->Length(); ++i)
    AddEntity(theList->Value(i), theModel);
}

void IFSelect_SignCounter::AddWithGraph(const Handle(TColStd_HSequenceOfTransient)& theList,
                                        const Interface_Graph&                      theGraph)
{
  AddList(theList, theGraph.Model());
}

void IFSelect_SignCounter::AddModel(const Handle(Interface_InterfaceModel)& theModel)
{
  if (theModel.IsNull())
    return;
  for (Standard_Integer aNum = 1; aNum <= theModel->NbEntities(); ++aNum)
    AddEntity(theModel->Value(aNum), theModel);
}

void IFSelect_SignCounter::AddFromSelection(const Handle(IFSelect_Selection)& theSel,
                                            const Interface_Graph&            theGraph)
{
  if (!theSel.IsNull())
    AddWithGraph(theSel->UniqueResult(theGraph).Content(), theGraph);
}
