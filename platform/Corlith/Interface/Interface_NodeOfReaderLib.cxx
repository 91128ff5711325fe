/*
 * Keeps a chain of distinct registry nodes, searched and extended in one pass by AddNode, and
 * answers Module and Protocol from the node held here.
 */
#include <Interface_NodeOfReaderLib.hxx>

IMPLEMENT_STANDARD_RTTI(Interface_NodeOfReaderLib, MMgt_TShared)

Interface_NodeOfReaderLib::Interface_NodeOfReaderLib() {}

void Interface_NodeOfReaderLib::AddNode(const Handle(Interface_GlobalNodeOfReaderLib)& theNode)
{
  if (theNode.IsNull())
    return;
  Interface_NodeOfReaderLib* aNode = this;
  for (;;)
  {
    // Tested before the end of the chain, so that a duplicate held by the last node is found too.
    if (aNode->myGlobal == theNode)
      return;
    if (aNode->myNext.IsNull())
    {
      if (aNode->myGlobal.IsNull())
        aNode->myGlobal = theNode;
      else
      {
        Handle(Interface_NodeOfReaderLib) aNew = new Interface_NodeOfReaderLib();
        aNew->myGlobal = theNode;
        aNode->myNext  = aNew;
      }
      return;
    }
    aNode = aNode->myNext.get();
  }
}

const Handle(Interface_ReaderModule)& Interface_NodeOfReaderLib::Module() const
{
  // Static because a reference to it is returned for an empty node.
  static const Handle(Interface_ReaderModule) THE_NONE;
  return myGlobal.IsNull() ? THE_NONE : myGlobal->Module();
}

const Handle(Interface_Protocol)& Interface_NodeOfReaderLib::Protocol() const
{
  static const Handle(Interface_Protocol) THE_NONE;
  return myGlobal.IsNull() ? THE_NONE : myGlobal->Protocol();
}
