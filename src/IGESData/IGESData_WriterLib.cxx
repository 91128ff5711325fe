/*
 * Keeps one registry of module and protocol pairs for the whole process and builds from it the
 * list a library searches. A library built for a protocol walks that protocol and its resources,
 * then leaves its list in a one-entry cache that the next library for the same protocol object
 * reuses. Select scans the list for the first protocol that recognises an entity, while Start and
 * Next move a cursor over the same list. A list marked as shared is copied before it is extended.
 */
#include <IGESData_WriterLib.hxx>

#include <Standard_NoSuchObject.hxx>

#include <algorithm>

namespace
{
// The registry and the one-entry cache, for the whole process.
struct Registry
{
  Handle(IGESData_GlobalNodeOfWriterLib) myHead;
  Handle(IGESData_Protocol)                myLastProtocol;
  Handle(IGESData_NodeOfWriterLib)       myLastList;
};

Registry& registry()
{
  // A static local to the function is built on first use, so registrations made during static
  // initialisation find it ready in whatever order the units start.
  static Registry THE_REGISTRY;
  return THE_REGISTRY;
}
} // namespace

void IGESData_WriterLib::SetGlobal(const Handle(IGESData_ReadWriteModule)& theModule,
                                     const Handle(IGESData_Protocol)&       theProtocol)
{
  if (theModule.IsNull() || theProtocol.IsNull())
    return;
  Registry& aReg = registry();
  if (aReg.myHead.IsNull())
    aReg.myHead = new IGESData_GlobalNodeOfWriterLib();
  aReg.myHead->Add(theModule, theProtocol);
  // The cached list may lack the new pair, so the cache is dropped and the next library is built
  // from the registry.
  aReg.myLastProtocol.Nullify();
  aReg.myLastList.Nullify();
}

IGESData_WriterLib::IGESData_WriterLib() {}

IGESData_WriterLib::IGESData_WriterLib(const Handle(IGESData_Protocol)& theProtocol)
{
  if (theProtocol.IsNull())
    return;
  Registry& aReg = registry();
  // The match is on the protocol object, not its class. A hit may bring a null list, when the
  // first build found no registered protocol.
  if (!aReg.myLastProtocol.IsNull() && aReg.myLastProtocol == theProtocol)
  {
    myList     = aReg.myLastList;
    myIsShared = Standard_True;
    return;
  }
  AddProtocol(theProtocol);
  // The cache is filled after AddProtocol because that call empties it.
  aReg.myLastProtocol = theProtocol;
  aReg.myLastList     = myList;
  myIsShared          = Standard_True;
}

Handle(IGESData_NodeOfWriterLib) IGESData_WriterLib::copyList(const Handle(IGESData_NodeOfWriterLib)& theList)
{
  if (theList.IsNull())
    return theList;
  Handle(IGESData_NodeOfWriterLib) aCopy = new IGESData_NodeOfWriterLib();
  for (const IGESData_NodeOfWriterLib* aNode = theList.get(); aNode != nullptr; aNode = aNode->Next().get())
    if (!aNode->IsEmpty())
      aCopy->AddNode(aNode->Global());
  return aCopy;
}

// A shared list can be held by both libraries, as AddProtocol copies it before writing; an
// unshared one is extended in place and must be duplicated here. The cursor is not carried over.
IGESData_WriterLib::IGESData_WriterLib(const IGESData_WriterLib& theOther)
    : myList(theOther.myIsShared ? theOther.myList : copyList(theOther.myList)),
      myIsShared(theOther.myIsShared)
{
}

IGESData_WriterLib& IGESData_WriterLib::operator=(const IGESData_WriterLib& theOther)
{
  if (this != &theOther)
  {
    myList     = theOther.myIsShared ? theOther.myList : copyList(theOther.myList);
    myIsShared = theOther.myIsShared;
    myCurrent.Nullify();
  }
  return *this;
}

void IGESData_WriterLib::AddProtocol(const Handle(Standard_Transient)& theProtocol)
{
  const Handle(IGESData_Protocol) aProtocol = Handle(IGESData_Protocol)::DownCast(theProtocol);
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

void IGESData_WriterLib::addProtocol(const Handle(IGESData_Protocol)&        theProtocol,
                                       std::vector<const Standard_Transient*>& theVisited)
{
  if (theProtocol.IsNull()
      || std::find(theVisited.begin(), theVisited.end(), theProtocol.get()) != theVisited.end())
    return;
  // Marking before the recursion stops a cycle of resources. Two instances of one class are both
  // followed, but AddNode keeps their common registry entry single.
  theVisited.push_back(theProtocol.get());
  const Handle(Standard_Type)& aType = theProtocol->DynamicType();
  for (Handle(IGESData_GlobalNodeOfWriterLib) aNode = registry().myHead; !aNode.IsNull(); aNode = aNode->Next())
  {
    const Handle(IGESData_Protocol)& aRegistered = aNode->Protocol();
    if (aRegistered.IsNull() || aRegistered->DynamicType() != aType)
      continue;
    if (myList.IsNull())
      myList = new IGESData_NodeOfWriterLib();
    myList->AddNode(aNode);
    break;
  }
  const Standard_Integer aNbResources = theProtocol->NbResources();
  for (Standard_Integer i = 1; i <= aNbResources; ++i)
    addProtocol(Handle(IGESData_Protocol)::DownCast(theProtocol->Resource(i)), theVisited);
}

void IGESData_WriterLib::Clear()
{
  // A new list is made instead of emptying the old one, which the cache or another library may
  // still hold.
  myList = new IGESData_NodeOfWriterLib();
  myCurrent.Nullify();
  myIsShared = Standard_False;
}

void IGESData_WriterLib::SetComplete()
{
  myList = new IGESData_NodeOfWriterLib();
  myCurrent.Nullify();
  myIsShared = Standard_False;
  for (Handle(IGESData_GlobalNodeOfWriterLib) aNode = registry().myHead; !aNode.IsNull(); aNode = aNode->Next())
    if (!aNode->Protocol().IsNull())
      myList->AddNode(aNode);
}

Standard_Boolean IGESData_WriterLib::Select(const Handle(IGESData_IGESEntity)& theEnt,
                                              Handle(IGESData_ReadWriteModule)&   theModule,
                                              Standard_Integer&                  theCase) const
{
  theModule.Nullify();
  theCase = 0;
  if (theEnt.IsNull())
    return Standard_False;
  for (const IGESData_NodeOfWriterLib* aNode = myList.get(); aNode != nullptr; aNode = aNode->Next().get())
  {
    const Handle(IGESData_Protocol)& aProtocol = aNode->Protocol();
    if (aProtocol.IsNull())
      continue;
    theCase = aProtocol->CaseNumber(theEnt);
    if (theCase > 0)
    {
      theModule = aNode->Module();
      return Standard_True;
    }
  }
  theCase = 0;
  return Standard_False;
}

void IGESData_WriterLib::Start()
{
  myCurrent = myList;
  // Clear leaves a list made of one empty node, which must not count as an entry. AddNode fills
  // that node first, so only the head can be empty.
  if (!myCurrent.IsNull() && myCurrent->IsEmpty())
    myCurrent = myCurrent->Next();
}

void IGESData_WriterLib::Next()
{
  if (!myCurrent.IsNull())
    myCurrent = myCurrent->Next();
}

const Handle(IGESData_ReadWriteModule)& IGESData_WriterLib::Module() const
{
  if (myCurrent.IsNull())
    Standard_NoSuchObject::Raise("Library from LibCtl");
  return myCurrent->Module();
}

const Handle(IGESData_Protocol)& IGESData_WriterLib::Protocol() const
{
  if (myCurrent.IsNull())
    Standard_NoSuchObject::Raise("Library from LibCtl");
  return myCurrent->Protocol();
}
