// The common logic of the module libraries (Interface_GeneralLib,
// Interface_ReaderLib, IGESData_SpecificLib, IGESData_WriterLib): a
// process-wide registry of (module, protocol) pairs and, per library, a list
// of registry entries built from a protocol and its resources.  The
// behaviour is described in the headers of those libraries.
//
// Each library is a class derived from Interface_ModuleLibrary, its nodes are
// classes derived from Interface_ModuleRegistryNode and
// Interface_ModuleListNode (so that each keeps its own name and type
// descriptor).  The library class gives the template, as TheLibrary:
// - static Registry& registry(): its own registry and cache, one for the
//   process, defined in the library's source;
// - static const char* noCurrentMessage(): the text of Standard_NoSuchObject
//   raised by Module and Protocol at the end of the iteration.
// The library's source explicitly instantiates the template; its header
// declares that instantiation extern.
#ifndef Interface_ModuleLibrary_HeaderFile
#define Interface_ModuleLibrary_HeaderFile

#include <MMgt_TShared.hxx>
#include <Standard_DefineAlloc.hxx>
#include <Standard_Handle.hxx>
#include <Standard_NoSuchObject.hxx>
#include <Standard_Transient.hxx>

#include <algorithm>
#include <vector>

// A registry node: one (module, protocol) pair and the next node.
// TheGlobalNode is the derived node class.
template <class TheModule, class TheProtocol, class TheGlobalNode>
class Interface_ModuleRegistryNode : public Standard_Transient
{
public:
  // Records the pair in the chain that starts at this node, comparing
  // modules and protocols by identity: a node that already holds theModule
  // changes nothing (whatever its protocol); a node that holds theProtocol
  // takes theModule in place of its module; otherwise the pair goes in the
  // empty head node or in a new last node.
  void Add(const Standard_Handle<TheModule>& theModule, const Standard_Handle<TheProtocol>& theProtocol)
  {
    Interface_ModuleRegistryNode* aNode = this;
    for (;;)
    {
      if (aNode->myModule == theModule)
        return;
      if (aNode->myProtocol == theProtocol)
      {
        aNode->myModule = theModule;
        return;
      }
      if (aNode->myNext.IsNull())
      {
        if (aNode->myModule.IsNull())
        {
          aNode->myModule   = theModule;
          aNode->myProtocol = theProtocol;
        }
        else
        {
          Standard_Handle<TheGlobalNode> aNew    = new TheGlobalNode();
          Interface_ModuleRegistryNode*  aNewPtr = aNew.get();
          aNewPtr->myModule                      = theModule;
          aNewPtr->myProtocol                    = theProtocol;
          aNode->myNext                          = aNew;
        }
        return;
      }
      aNode = aNode->myNext.get();
    }
  }

  const Standard_Handle<TheModule>&     Module() const noexcept { return myModule; }
  const Standard_Handle<TheProtocol>&   Protocol() const noexcept { return myProtocol; }
  const Standard_Handle<TheGlobalNode>& Next() const noexcept { return myNext; }

protected:
  Interface_ModuleRegistryNode() = default;

private:
  Standard_Handle<TheModule>     myModule;
  Standard_Handle<TheProtocol>   myProtocol;
  Standard_Handle<TheGlobalNode> myNext;
};

// A node of the list of a library.  It designates a registry node and gives
// that node's module and protocol, so that a module that replaces another in
// the registry is seen at once by every list that designates the node.
// TheNode is the derived node class.
template <class TheModule, class TheProtocol, class TheGlobalNode, class TheNode>
class Interface_ModuleListNode : public MMgt_TShared
{
public:
  // Adds theNode at the end of the list that starts here, unless a node of
  // the list already designates it; an empty node takes it in place.
  void AddNode(const Standard_Handle<TheGlobalNode>& theNode)
  {
    if (theNode.IsNull())
      return;
    Interface_ModuleListNode* aNode = this;
    for (;;)
    {
      if (aNode->myGlobal == theNode)
        return;
      if (aNode->myNext.IsNull())
      {
        if (aNode->myGlobal.IsNull())
          aNode->myGlobal = theNode;
        else
        {
          Standard_Handle<TheNode>  aNew    = new TheNode();
          Interface_ModuleListNode* aNewPtr = aNew.get();
          aNewPtr->myGlobal                 = theNode;
          aNode->myNext                     = aNew;
        }
        return;
      }
      aNode = aNode->myNext.get();
    }
  }

  Standard_Boolean                      IsEmpty() const noexcept { return myGlobal.IsNull(); }
  const Standard_Handle<TheGlobalNode>& Global() const noexcept { return myGlobal; }

  // The module and protocol of the designated node (null for an empty node).
  const Standard_Handle<TheModule>& Module() const
  {
    static const Standard_Handle<TheModule> THE_NONE;
    return myGlobal.IsNull() ? THE_NONE : myGlobal->Module();
  }

  const Standard_Handle<TheProtocol>& Protocol() const
  {
    static const Standard_Handle<TheProtocol> THE_NONE;
    return myGlobal.IsNull() ? THE_NONE : myGlobal->Protocol();
  }

  const Standard_Handle<TheNode>& Next() const noexcept { return myNext; }

protected:
  Interface_ModuleListNode() = default;

private:
  Standard_Handle<TheGlobalNode> myGlobal;
  Standard_Handle<TheNode>       myNext;
};

// The library: TheEntity is the kind of object Select takes, TheLibrary the
// derived library class (see above).
template <class TheModule,
          class TheProtocol,
          class TheEntity,
          class TheGlobalNode,
          class TheNode,
          class TheLibrary>
class Interface_ModuleLibrary
{
public:
  DEFINE_STANDARD_ALLOC

  // The registry and the one-entry cache of one library class.
  struct Registry
  {
    Standard_Handle<TheGlobalNode> myHead;
    Standard_Handle<TheProtocol>   myLastProtocol;
    Standard_Handle<TheNode>       myLastList;
  };

  static void SetGlobal(const Standard_Handle<TheModule>& theModule, const Standard_Handle<TheProtocol>& theProtocol);

  explicit Interface_ModuleLibrary(const Standard_Handle<TheProtocol>& theProtocol);
  Interface_ModuleLibrary() = default;
  Interface_ModuleLibrary(const Interface_ModuleLibrary& theOther);
  Interface_ModuleLibrary& operator=(const Interface_ModuleLibrary& theOther);

  void AddProtocol(const Handle(Standard_Transient)& theProtocol);
  void Clear();
  void SetComplete();

  Standard_Boolean Select(const Standard_Handle<TheEntity>& theEnt,
                          Standard_Handle<TheModule>&       theModule,
                          Standard_Integer&                 theCase) const;

  void                                Start();
  Standard_Boolean                    More() const noexcept { return !myCurrent.IsNull(); }
  void                                Next();
  const Standard_Handle<TheModule>&   Module() const;
  const Standard_Handle<TheProtocol>& Protocol() const;

private:
  static Standard_Handle<TheNode> copyList(const Standard_Handle<TheNode>& theList);
  void addProtocol(const Standard_Handle<TheProtocol>& theProtocol, std::vector<const Standard_Transient*>& theVisited);

  Standard_Handle<TheNode> myList;
  Standard_Handle<TheNode> myCurrent;
  Standard_Boolean         myIsShared = Standard_False; // myList is also the cache's
};

#define Interface_ModuleLibrary_TEMPLATE                                                                   \
  template <class TheModule, class TheProtocol, class TheEntity, class TheGlobalNode, class TheNode,       \
            class TheLibrary>
#define Interface_ModuleLibrary_CLASS                                                                      \
  Interface_ModuleLibrary<TheModule, TheProtocol, TheEntity, TheGlobalNode, TheNode, TheLibrary>

Interface_ModuleLibrary_TEMPLATE
void Interface_ModuleLibrary_CLASS::SetGlobal(const Standard_Handle<TheModule>&   theModule,
                                              const Standard_Handle<TheProtocol>& theProtocol)
{
  if (theModule.IsNull() || theProtocol.IsNull())
    return;
  Registry& aReg = TheLibrary::registry();
  if (aReg.myHead.IsNull())
    aReg.myHead = new TheGlobalNode();
  aReg.myHead->Add(theModule, theProtocol);
  aReg.myLastProtocol.Nullify();
  aReg.myLastList.Nullify();
}

Interface_ModuleLibrary_TEMPLATE
Interface_ModuleLibrary_CLASS::Interface_ModuleLibrary(const Standard_Handle<TheProtocol>& theProtocol)
{
  if (theProtocol.IsNull())
    return;
  Registry& aReg = TheLibrary::registry();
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

Interface_ModuleLibrary_TEMPLATE
Standard_Handle<TheNode> Interface_ModuleLibrary_CLASS::copyList(const Standard_Handle<TheNode>& theList)
{
  if (theList.IsNull())
    return theList;
  Standard_Handle<TheNode> aCopy = new TheNode();
  for (const TheNode* aNode = theList.get(); aNode != nullptr; aNode = aNode->Next().get())
    if (!aNode->IsEmpty())
      aCopy->AddNode(aNode->Global());
  return aCopy;
}

Interface_ModuleLibrary_TEMPLATE
Interface_ModuleLibrary_CLASS::Interface_ModuleLibrary(const Interface_ModuleLibrary& theOther)
    : myList(theOther.myIsShared ? theOther.myList : copyList(theOther.myList)),
      myIsShared(theOther.myIsShared)
{
}

Interface_ModuleLibrary_TEMPLATE
Interface_ModuleLibrary_CLASS& Interface_ModuleLibrary_CLASS::operator=(const Interface_ModuleLibrary& theOther)
{
  if (this != &theOther)
  {
    myList     = theOther.myIsShared ? theOther.myList : copyList(theOther.myList);
    myIsShared = theOther.myIsShared;
    myCurrent.Nullify();
  }
  return *this;
}

Interface_ModuleLibrary_TEMPLATE
void Interface_ModuleLibrary_CLASS::AddProtocol(const Handle(Standard_Transient)& theProtocol)
{
  const Standard_Handle<TheProtocol> aProtocol = Standard_Handle<TheProtocol>::DownCast(theProtocol);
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
  Registry& aReg = TheLibrary::registry();
  aReg.myLastProtocol.Nullify();
  aReg.myLastList.Nullify();
}

Interface_ModuleLibrary_TEMPLATE
void Interface_ModuleLibrary_CLASS::addProtocol(const Standard_Handle<TheProtocol>&     theProtocol,
                                                std::vector<const Standard_Transient*>& theVisited)
{
  if (theProtocol.IsNull()
      || std::find(theVisited.begin(), theVisited.end(), theProtocol.get()) != theVisited.end())
    return;
  theVisited.push_back(theProtocol.get());
  const Handle(Standard_Type)& aType = theProtocol->DynamicType();
  for (Standard_Handle<TheGlobalNode> aNode = TheLibrary::registry().myHead; !aNode.IsNull();
       aNode                                = aNode->Next())
  {
    const Standard_Handle<TheProtocol>& aRegistered = aNode->Protocol();
    if (aRegistered.IsNull() || aRegistered->DynamicType() != aType)
      continue;
    if (myList.IsNull())
      myList = new TheNode();
    myList->AddNode(aNode);
    break;
  }
  // A resource that is not a TheProtocol is not followed.
  const Standard_Integer aNbResources = theProtocol->NbResources();
  for (Standard_Integer i = 1; i <= aNbResources; ++i)
    addProtocol(Standard_Handle<TheProtocol>::DownCast(theProtocol->Resource(i)), theVisited);
}

Interface_ModuleLibrary_TEMPLATE
void Interface_ModuleLibrary_CLASS::Clear()
{
  myList = new TheNode();
  myCurrent.Nullify();
  myIsShared = Standard_False;
}

Interface_ModuleLibrary_TEMPLATE
void Interface_ModuleLibrary_CLASS::SetComplete()
{
  myList = new TheNode();
  myCurrent.Nullify();
  myIsShared = Standard_False;
  for (Standard_Handle<TheGlobalNode> aNode = TheLibrary::registry().myHead; !aNode.IsNull();
       aNode                                = aNode->Next())
  {
    if (!aNode->Protocol().IsNull())
      myList->AddNode(aNode);
  }
}

Interface_ModuleLibrary_TEMPLATE
Standard_Boolean Interface_ModuleLibrary_CLASS::Select(const Standard_Handle<TheEntity>& theEnt,
                                                       Standard_Handle<TheModule>&       theModule,
                                                       Standard_Integer&                 theCase) const
{
  theModule.Nullify();
  theCase = 0;
  if (theEnt.IsNull())
    return Standard_False;
  for (const TheNode* aNode = myList.get(); aNode != nullptr; aNode = aNode->Next().get())
  {
    const Standard_Handle<TheProtocol>& aProtocol = aNode->Protocol();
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

Interface_ModuleLibrary_TEMPLATE
void Interface_ModuleLibrary_CLASS::Start()
{
  myCurrent = myList;
  if (!myCurrent.IsNull() && myCurrent->IsEmpty())
    myCurrent = myCurrent->Next();
}

Interface_ModuleLibrary_TEMPLATE
void Interface_ModuleLibrary_CLASS::Next()
{
  if (!myCurrent.IsNull())
    myCurrent = myCurrent->Next();
}

Interface_ModuleLibrary_TEMPLATE
const Standard_Handle<TheModule>& Interface_ModuleLibrary_CLASS::Module() const
{
  if (myCurrent.IsNull())
    Standard_NoSuchObject::Raise(TheLibrary::noCurrentMessage());
  return myCurrent->Module();
}

Interface_ModuleLibrary_TEMPLATE
const Standard_Handle<TheProtocol>& Interface_ModuleLibrary_CLASS::Protocol() const
{
  if (myCurrent.IsNull())
    Standard_NoSuchObject::Raise(TheLibrary::noCurrentMessage());
  return myCurrent->Protocol();
}

#undef Interface_ModuleLibrary_TEMPLATE
#undef Interface_ModuleLibrary_CLASS

#endif
