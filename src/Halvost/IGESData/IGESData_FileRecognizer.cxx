#include <IGESData_FileRecognizer.hxx>

#include <Standard_NoSuchObject.hxx>

#include <algorithm>
#include <vector>

IMPLEMENT_STANDARD_RTTI(IGESData_FileRecognizer, Standard_Transient)

IGESData_FileRecognizer::IGESData_FileRecognizer()
    : myHasNext(Standard_False)
{
}

Standard_Boolean IGESData_FileRecognizer::Evaluate(const IGESData_IGESType& theType, Handle(IGESData_IGESEntity)& theEnt)
{
  std::vector<const IGESData_FileRecognizer*> aVisited;
  for (IGESData_FileRecognizer* aReco = this; aReco != nullptr;)
  {
    if (std::find(aVisited.begin(), aVisited.end(), aReco) != aVisited.end())
      break;
    aVisited.push_back(aReco);
    aReco->myResult.Nullify();
    aReco->Eval(theType);
    if (!aReco->myResult.IsNull())
    {
      theEnt = aReco->myResult;
      return Standard_True;
    }
    aReco = aReco->myHasNext ? aReco->myNext.get() : nullptr;
  }
  return Standard_False;
}

Handle(IGESData_IGESEntity) IGESData_FileRecognizer::Result() const
{
  std::vector<const IGESData_FileRecognizer*> aVisited;
  for (const IGESData_FileRecognizer* aReco = this; aReco != nullptr;)
  {
    if (std::find(aVisited.begin(), aVisited.end(), aReco) != aVisited.end())
      break;
    aVisited.push_back(aReco);
    if (!aReco->myResult.IsNull())
      return aReco->myResult;
    aReco = aReco->myHasNext ? aReco->myNext.get() : nullptr;
  }
  Standard_NoSuchObject::Raise("Recognizer evaluation has failed");
  return Handle(IGESData_IGESEntity)();
}

void IGESData_FileRecognizer::Add(const Handle(IGESData_FileRecognizer)& theNext)
{
  myNext    = theNext;
  myHasNext = !theNext.IsNull();
}

void IGESData_FileRecognizer::SetOK(const Handle(IGESData_IGESEntity)& theEnt)
{
  myResult = theEnt;
}

void IGESData_FileRecognizer::SetKO()
{
  myResult.Nullify();
}
