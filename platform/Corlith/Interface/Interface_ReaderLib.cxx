#include <Interface_ReaderLib.hxx>

#include <Standard_NoSuchObject.hxx>

#include <algorithm>

namespace
{
// The registry and the cache of the libraries, for the whole process.
struct Registry
{
  Handle(Interface_GlobalNodeOfReaderLib) myHead;
  Handle(Interface_Protocol)               myLastProtocol;
  Handle(Interface_NodeOfReaderLib)       myLastList;
};

Registry& registry()
{
  static Registry THE_REGISTRY;
  return THE_REGISTRY;
}
} // namespace

void Interface_ReaderLib::SetGlobal(const Handle(Interface_ReaderModule)& theModule,
                                     const Handle(Interface_Protocol)&      theProtocol)
{
  if (theModule.IsNull() || theProtocol.IsNull())
    return;
  Registry& aReg = registry();
  if (aReg.myHead.IsNull())
    aReg.myHead = new Interface_GlobalNodeOfReaderLib();
  aReg.myHead->Add(theModule, theProtocol);
  aReg.myLastProtocol.Nullify();
  aReg.myLastList.Nullify();
}

Interface_ReaderLib::Interface_ReaderLib() {}

Handle(Interface_NodeOfReaderLib) Interface_ReaderLib::copyList(const Handle(Interface_NodeOfReaderLib)& theList)
{
  Handle(Interface_NodeOfReaderLib) aCopy;
  for (const Interface_NodeOfReaderLib* aNode = theList.get(); aNode != nullptr; aNode = aNode->Next().get())
  {
    if (aNode->IsEmpty())
      continue;
    if (aCopy.IsNull())
      aCopy = new Interface_NodeOfReaderLib();
    aCopy->AddNode(aNode->Global());
  }
  if (aCopy.IsNull() && !theList.IsNull())
    aCopy = new Interface_NodeOfReaderLib();
  return aCopy;
}

Interface_ReaderLib::Interface_ReaderLib(const Interface_ReaderLib& theOther)
    : myList(theOther.myIsShared ? theOther.myList : copyList(theOther.myList)),
      myIsShared(theOther.myIsShared)
{
}

Interface_ReaderLib& Interface_ReaderLib::operator=(const Interface_ReaderLib& theOther)
{
  if (this != &theOther)
  {
    myList     = theOther.myIsShared ? theOther.myList : copyList(theOther.myList);
    myIsShared = theOther.myIsShared;
    myCurrent.Nullify();
  }
  return *this;
}

Interface_ReaderLib::Interface_ReaderLib(const Handle(Interface_Protocol)& theProtocol)
{
  if (theProtocol.IsNull())
    return;
  Registry& aReg = registry();
  if (!aReg.myLastProtocol.IsNull() && aReg.myLastProtocol == theProtocol)
  {
    myList     = aReg.myLastList;
    myIsShared = Standard_True;
    return;
  }
  AddProtocol(theProtocol);
  aReg.myLastProtocol = theProtocol;
  aReg.myLastList     = myList;
  myIsShared          = Standard_True;
}

void Interface_ReaderLib::AddProtocol(const Handle(Standard_Transient)& theProtocol)
{
  const Handle(Interface_Protocol) aProtocol = Handle(Interface_Protocol)::DownCast(theProtocol);
  if (aProtocol.IsNull())
    return;
  if (myIsShared)
  {
    // Other libraries hold this list: extend a copy of it.
    myList = copyList(myList);
    myCurrent.Nullify();
    myIsShared = Standard_False;
  }
  std::vector<const Standard_Transient*> aVisited;
  addProtocol(aProtocol, aVisited);
  Registry& aReg = registry();
  aReg.myLastProtocol.Nullify();
  aReg.myLastList.Nullify();
}

void Interface_ReaderLib::addProtocol(const Handle(Interface_Protocol)&       theProtocol,
                                       std::vector<const Standard_Transient*>& theVisited)
{
  if (theProtocol.IsNull()
      || std::find(theVisited.begin(), theVisited.end(), theProtocol.get()) != theVisited.end())
    return;
  theVisited.push_back(theProtocol.get());
  const Handle(Standard_Type)& aType = theProtocol->DynamicType();
  for (Handle(Interface_GlobalNodeOfReaderLib) aNode = registry().myHead; !aNode.IsNull();
       aNode                                          = aNode->Next())
  {
    const Handle(Interface_Protocol)& aRegistered = aNode->Protocol();
    if (aRegistered.IsNull() || aRegistered->DynamicType() != aType)
      continue;
    if (myList.IsNull())
      myList = new Interface_NodeOfReaderLib();
    myList->AddNode(aNode);
    break;
  }
  const Standard_Integer aNbResources = theProtocol->NbResources();
  for (Standard_Integer i = 1; i <= aNbResources; ++i)
    addProtocol(theProtocol->Resource(i), theVisited);
}

void Interface_ReaderLib::Clear()
{
  myList = new Interface_NodeOfReaderLib();
  myCurrent.Nullify();
  myIsShared = Standard_False;
}

void Interface_ReaderLib::SetComplete()
{
  myList = new Interface_NodeOfReaderLib();
  myCurrent.Nullify();
  myIsShared = Standard_False;
  for (Handle(Interface_GlobalNodeOfReaderLib) aNode = registry().myHead; !aNode.IsNull();
       aNode                                          = aNode->Next())
  {
    if (!aNode->Protocol().IsNull())
      myList->AddNode(aNode);
  }
}

Standard_Boolean Interface_ReaderLib::Select(const Handle(Standard_Transient)& theObj,
                                              Handle(Interface_ReaderModule)&  theModule,
                                              Standard_Integer&                 theCase) const
{
  theModule.Nullify();
  theCase = 0;
  if (theObj.IsNull())
    return Standard_False;
  for (const Interface_NodeOfReaderLib* aNode = myList.get(); aNode != nullptr; aNode = aNode->Next().get())
  {
    const Handle(Interface_Protocol)& aProtocol = aNode->Protocol();
    if (aProtocol.IsNull())
      continue;
    theCase = aProtocol->CaseNumber(theObj);
    if (theCase > 0)
    {
      theModule = aNode->Module();
      return Standard_True;
    }
  }
  theCase = 0;
  return Standard_False;
}

void Interface_ReaderLib::Start()
{
  myCurrent = myList;
  if (!myCurrent.IsNull() && myCurrent->IsEmpty())
    myCurrent = myCurrent->Next();
}

void Interface_ReaderLib::Next()
{
  if (!myCurrent.IsNull())
    myCurrent = myCurrent->Next();
}

const Handle(Interface_ReaderModule)& Interface_ReaderLib::Module() const
{
  if (myCurrent.IsNull())
    Standard_NoSuchObject::Raise("Interface_ReaderLib : no current module");
  return myCurrent->Module();
}

const Handle(Interface_Protocol)& Interface_ReaderLib::Protocol() const
{
  if (myCurrent.IsNull())
    Standard_NoSuchObject::Raise("Interface_ReaderLib : no current module");
  return myCurrent->Protocol();
}
